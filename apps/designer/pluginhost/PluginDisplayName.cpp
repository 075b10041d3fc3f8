/*
 * Turns a plug-in's manifest into the text shown to the user by looking its name up in the
 * installed translations. The name is known only once a manifest has been read, so the extraction
 * tool cannot find it at the translate() call; the table of marked literals supplies those strings
 * under the same context. Nothing reads the table at run time, so a renamed plug-in needs its
 * literal here changed to match the manifest exactly.
 */
#include "pluginhost/PluginDisplayName.h"

#include <QCoreApplication>

namespace quorvel {

namespace {

// The names the shipped plug-ins give in their manifests, so that the catalogues hold them; a
// plug-in not listed here shows its own name.
[[maybe_unused]] const char *const kShippedPluginNames[] = {
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "Barcode Validation"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "CLI Automation"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "CMYK Plate Proof Export"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "CPCL Export"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "CSV Data Source"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "CSV Watch Automation"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "CUPS Print Backend"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "Cloud Proof Approval"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "Color/RIP Audit"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "Cut Contour Export"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "E-commerce Connectors"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "EPL Export"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "Epson ColorWorks Driver Backend"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "Epson ColorWorks Printer Profiles"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "Excel Data Source"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "External RIP Bridge"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "HelloWorld Plugin"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "Hot Folder Automation"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "Ink Coverage Audit"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "JSON Data Source"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "ODBC / SQL Data Source"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "OKI Calibration Tool"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "OKI Printer Profiles"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "PDF Export"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "PDF Import"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "Prepress Validation"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "Production Inventory"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "Production Queue Audit"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "REST API Automation"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "REST Data Source"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "RIP Package Export"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "SATO SBPL Export"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "SQLite Data Source"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "SVG Export"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "SVG Import"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "Separation Proof Export"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "TIFF Export"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "TSPL Export"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "Template & Asset Library"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "Webhook Automation"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "White Plate Proof Export"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "XML Data Source"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "ZPL Export"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "Zint Barcode"),
    QT_TRANSLATE_NOOP("quorvel::PluginNames", "macOS Print Backend Adapter"),
};

} // namespace

QString pluginDisplayName(const talv::plugins::PluginManifest &manifest)
{
    // PluginManager::readManifest() refuses a manifest without a name but leaves the fields it has
    // read in place, so an entry listed as Incompatible can still arrive with only an id. With no
    // id either, the result is empty.
    if (manifest.name.isEmpty())
        return manifest.id;
    // A translation is found by context and source text together, so the context must stay the one
    // used in the table: "PDF Export" can match, while "PDF export" finds no entry and comes back
    // unchanged. The temporary UTF-8 bytes live until the full expression ends, which keeps the
    // pointer valid during the call.
    return QCoreApplication::translate("quorvel::PluginNames", manifest.name.toUtf8().constData());
}

} // namespace quorvel
