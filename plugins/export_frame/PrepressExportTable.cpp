/*
 * Holds the fixed descriptions of the export plug-ins and turns them into what the frame and the
 * host ask for. The rows are static and built from string literals, so pointers into them stay
 * valid while the library is loaded. Word lists are kept as one text and split on each request.
 */
#include "PrepressExportTable.h"

#include <iterator>

namespace talv {
namespace plugins {

namespace {

// The values fill the struct by position, so a new field must be placed alike in each row. Where a
// word list runs over two literals, the blank at the end of the first keeps the words apart:
// without it "a4-sheet-finishing" and "object-bounding-box-cut-source" would become one word.
const PrepressExportRow rows[] = {
    { "PdfExportPlugin", "com.talv.plugins.export.pdf", "PDF Export",
        "pdf vector multi-page icc-metadata-contract pdf-output-intent", "PDF",
        "PDF export plugin initialized.", "PDF export plugin shut down.", nullptr },
    { "RipPackageExportPlugin", "com.talv.plugins.export.rip-package", "RIP Package Export",
        "rip-package job-json pdf tiff png icc-profile-contract", "JOB_JSON PDF TIFF PNG",
        "RIP package export plugin initialized.", "RIP package export plugin shut down.",
        "RIP package export" },
    { "SeparationsExportPlugin", "com.talv.plugins.export.separations", "Separation Proof Export",
        "separation-proof spot-separation pantone-separation rip-preflight grayscale-mask png tiff",
        "SEPARATIONS_PNG SEPARATIONS_TIFF", "Separation proof export plugin initialized.",
        "Separation proof export plugin shut down.", "Separations export" },
    { "CutContourExportPlugin", "com.talv.plugins.export.cut-contour", "Cut Contour Export",
        "cut-contour finishing hpgl gcode plotter-cut graphtec-ready summa-ready a4-sheet-finishing "
        "object-bounding-box-cut-source",
        "HPGL GCODE SVG-CUT CUTJSON", "Cut contour export plugin initialized.",
        "Cut contour export plugin shut down.", "Cut contour export" },
    { "CmykPlatesExportPlugin", "com.talv.plugins.export.cmyk-plates", "CMYK Plate Proof Export",
        "cmyk-plate-proof icc littlecms rgb-to-cmyk grayscale-mask rip-preflight png tiff",
        "CMYK_PLATES_PNG CMYK_PLATES_TIFF", "CMYK plate proof export plugin initialized.",
        "CMYK plate proof export plugin shut down.", "CMYK plates export" },
    { "WhitePlateExportPlugin", "com.talv.plugins.export.white-plate", "White Plate Proof Export",
        "white-plate-proof white-ink underprint grayscale-mask rip-preflight png tiff",
        "WHITE_PLATE_PNG WHITE_PLATE_TIFF", "White plate proof export plugin initialized.",
        "White plate proof export plugin shut down.", "White plate export" },
};

// Empty parts are dropped, so an empty text gives an empty list and not one empty word. "JOB_JSON
// PDF TIFF PNG" gives four words.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

QStringList PrepressExportRow::capabilityList() const
{
    return words(capabilities);
}

QStringList PrepressExportRow::formatList() const
{
    return words(formats);
}

PluginIdentity PrepressExportRow::identity() const
{
    return { id, name, prepressExportType, capabilities, initializedLine, shutdownLine };
}

QList<PrepressExportRow> prepressExportRows()
{
    // Copies the rows, but their texts still point to the same literals.
    return QList<PrepressExportRow>(std::begin(rows), std::end(rows));
}

const PrepressExportRow *findPrepressExportRow(const QString &id)
{
    for (const PrepressExportRow &row : rows) {
        // The comparison is exact and case-sensitive, and the first match wins, so ids must be
        // unique.
        if (id == QLatin1String(row.id))
            return &row;
    }
    return nullptr;
}

} // namespace plugins
} // namespace talv
