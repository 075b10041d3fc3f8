// Every plug-in of the tree as the designer meets them: all of the build tree's plug-in folder
// scanned and loaded by the real host in one call. Each deliverable is there once, under its
// binary's name, loads (the macOS adapter excepted) and answers the identity its manifest gives
// and the interface its kind calls for.
#include "HostedPlugin.h"

#include <talv/plugins/IAutomationPlugin.h>
#include <talv/plugins/IBarcodePlugin.h>
#include <talv/plugins/ICalibrationPlugin.h>
#include <talv/plugins/IDataSourcePlugin.h>
#include <talv/plugins/IExportPlugin.h>
#include <talv/plugins/IImportPlugin.h>
#include <talv/plugins/IPrintBackendPlugin.h>
#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/IRipPlugin.h>
#include <talv/plugins/IValidationPlugin.h>

#include <QFileInfo>
#include <QtTest>

using talv::plugins::PluginManager;

namespace {

// The deliverables: binary, type and the interface the host casts to, written out here rather
// than read from the code under test.
struct Deliverable
{
    // Without a suffix but with the leading "lib", which answersItsManifest() cuts off to get the
    // Windows name.
    const char *binary;
    // Compared letter for letter with the manifest, so spelling counts: the Excel source has
    // "datasource" where the other data sources have "data-source".
    const char *type;
    // TALV_IPLUGIN_IID marks a plug-in with the base interface alone; none of kindIds may then be
    // answered.
    const char *interfaceId;
};

// Keep the rows sorted by binary: eachDeliverableOnce() sorts only the names it found and compares
// them with this order as it stands. The underscore sorts before the small letters, so
// "print_backend_macos" comes before "printer_epson_colorworks".
const Deliverable deliverables[] = {
    { "libtalv_plugin_automation_cli", "automation", TALV_IAUTOMATIONPLUGIN_IID },
    { "libtalv_plugin_automation_hotfolder", "automation", TALV_IAUTOMATIONPLUGIN_IID },
    { "libtalv_plugin_automation_rest_api", "automation", TALV_IAUTOMATIONPLUGIN_IID },
    { "libtalv_plugin_automation_watch_csv", "automation", TALV_IAUTOMATIONPLUGIN_IID },
    { "libtalv_plugin_automation_webhook", "automation", TALV_IAUTOMATIONPLUGIN_IID },
    { "libtalv_plugin_barcode_zint", "barcode", TALV_IBARCODEPLUGIN_IID },
    { "libtalv_plugin_calibration_oki", "tool", TALV_ICALIBRATIONPLUGIN_IID },
    { "libtalv_plugin_cloud_proof_approval", "automation", TALV_IAUTOMATIONPLUGIN_IID },
    { "libtalv_plugin_datasource_csv", "data-source", TALV_IDATASOURCEPLUGIN_IID },
    { "libtalv_plugin_datasource_excel", "datasource", TALV_IDATASOURCEPLUGIN_IID },
    { "libtalv_plugin_datasource_json", "data-source", TALV_IDATASOURCEPLUGIN_IID },
    { "libtalv_plugin_datasource_odbc", "data-source", TALV_IDATASOURCEPLUGIN_IID },
    { "libtalv_plugin_datasource_rest", "data-source", TALV_IDATASOURCEPLUGIN_IID },
    { "libtalv_plugin_datasource_sqlite", "data-source", TALV_IDATASOURCEPLUGIN_IID },
    { "libtalv_plugin_datasource_xml", "data-source", TALV_IDATASOURCEPLUGIN_IID },
    { "libtalv_plugin_ecommerce_connectors", "automation", TALV_IAUTOMATIONPLUGIN_IID },
    { "libtalv_plugin_export_cmyk_plates", "export", TALV_IEXPORTPLUGIN_IID },
    { "libtalv_plugin_export_cpcl", "export", TALV_IEXPORTPLUGIN_IID },
    { "libtalv_plugin_export_cut_contour", "export", TALV_IEXPORTPLUGIN_IID },
    { "libtalv_plugin_export_epl", "export", TALV_IEXPORTPLUGIN_IID },
    { "libtalv_plugin_export_pdf", "export", TALV_IEXPORTPLUGIN_IID },
    { "libtalv_plugin_export_rip_package", "export", TALV_IEXPORTPLUGIN_IID },
    { "libtalv_plugin_export_sbpl", "export", TALV_IEXPORTPLUGIN_IID },
    { "libtalv_plugin_export_separations", "export", TALV_IEXPORTPLUGIN_IID },
    { "libtalv_plugin_export_svg", "export", TALV_IEXPORTPLUGIN_IID },
    { "libtalv_plugin_export_tiff", "export", TALV_IEXPORTPLUGIN_IID },
    { "libtalv_plugin_export_tspl", "export", TALV_IEXPORTPLUGIN_IID },
    { "libtalv_plugin_export_white_plate", "export", TALV_IEXPORTPLUGIN_IID },
    { "libtalv_plugin_export_zpl", "export", TALV_IEXPORTPLUGIN_IID },
    { "libtalv_plugin_helloworld", "tool", TALV_IPLUGIN_IID },
    { "libtalv_plugin_import_pdf", "import", TALV_IIMPORTPLUGIN_IID },
    { "libtalv_plugin_import_svg", "import", TALV_IIMPORTPLUGIN_IID },
    { "libtalv_plugin_library_templates", "library", TALV_IPLUGIN_IID },
    { "libtalv_plugin_print_backend_cups", "print-backend", TALV_IPRINTBACKENDPLUGIN_IID },
    { "libtalv_plugin_print_backend_epson_colorworks", "print-backend", TALV_IPRINTBACKENDPLUGIN_IID },
    { "libtalv_plugin_print_backend_macos", "print-backend", TALV_IPRINTBACKENDPLUGIN_IID },
    { "libtalv_plugin_printer_epson_colorworks", "printer-profile", TALV_IPRINTERPROFILEPLUGIN_IID },
    { "libtalv_plugin_printer_oki", "printer-profile", TALV_IPRINTERPROFILEPLUGIN_IID },
    { "libtalv_plugin_production_inventory", "automation", TALV_IAUTOMATIONPLUGIN_IID },
    { "libtalv_plugin_production_queue", "automation", TALV_IAUTOMATIONPLUGIN_IID },
    { "libtalv_plugin_rip_external", "rip", TALV_IRIPPLUGIN_IID },
    { "libtalv_plugin_validation_barcode", "validation", TALV_IVALIDATIONPLUGIN_IID },
    { "libtalv_plugin_validation_color_rip", "validation", TALV_IVALIDATIONPLUGIN_IID },
    { "libtalv_plugin_validation_ink_coverage", "validation", TALV_IVALIDATIONPLUGIN_IID },
    { "libtalv_plugin_validation_prepress", "validation", TALV_IVALIDATIONPLUGIN_IID },
};

// The one plug-in built for another platform only.
const char *const macosOnly = "libtalv_plugin_print_backend_macos";

// The base interface's id is left out because each loaded plug-in must answer it, whatever its
// kind; it is checked separately. An id missing from this list would not be tested against the
// plug-ins of other kinds.
const char *const kindIds[] = {
    TALV_IAUTOMATIONPLUGIN_IID,
    TALV_IBARCODEPLUGIN_IID,
    TALV_ICALIBRATIONPLUGIN_IID,
    TALV_IDATASOURCEPLUGIN_IID,
    TALV_IEXPORTPLUGIN_IID,
    TALV_IIMPORTPLUGIN_IID,
    TALV_IPRINTBACKENDPLUGIN_IID,
    TALV_IPRINTERPROFILEPLUGIN_IID,
    TALV_IRIPPLUGIN_IID,
    TALV_IVALIDATIONPLUGIN_IID,
};

// The library found for this platform; a plug-in for another platform has none, and its folder
// bears the binary's name.
QString binaryOf(const PluginManager::PluginInfo &entry)
{
    // With no library path the folder name is all there is to go by, so an entry whose folder is
    // named otherwise would match no row of the table.
    if (entry.libraryPath.isEmpty())
        return entry.directory.dirName();
    // Cuts only what follows the last dot: "libtalv_plugin_export_zpl.so" gives
    // "libtalv_plugin_export_zpl".
    return QFileInfo(entry.libraryPath).completeBaseName();
}

} // namespace

// Loads the whole folder once and lets the test slots look at the same entries. QtTest runs
// initTestCase() before the other slots and cleanupTestCase() after them, so the slots in between
// may read m_entries but must not load, unload or change anything there.
class EveryPluginTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachDeliverableOnce();
    void answersItsManifest_data();
    void answersItsManifest();
    void cleanupTestCase();

private:
    quorvel::MainWindowExportLogger m_logger;
    // Declared after the logger it points to and before the manager that is given its address, so
    // that members are destroyed in the opposite order of their dependence.
    quorvel::MainWindowPluginContext m_context { &m_logger };
    std::unique_ptr<PluginManager> m_manager;
    // Filled by the scan; the load then leaves each entry's state, error text and instance here.
    // The instances are not to be used once the manager is gone.
    QList<PluginManager::PluginInfo> m_entries;
};

void EveryPluginTest::initTestCase()
{
    m_manager = std::make_unique<PluginManager>(&m_context);
    m_entries = m_manager->scanDirectory(QDir(QStringLiteral(TALV_PLUGINS_DIR)));
    // One call for all the entries, so that the host can order them by their dependencies. The
    // result is not judged here: each row of answersItsManifest() reports on its own plug-in.
    m_manager->loadPlugins(m_entries);
}

void EveryPluginTest::eachDeliverableOnce()
{
    QStringList expected;
    for (const Deliverable &deliverable : deliverables)
        expected.append(QLatin1String(deliverable.binary));
    QStringList found;
    QStringList ids;
    // as_const keeps the loop from detaching the shared list.
    for (const PluginManager::PluginInfo &entry : std::as_const(m_entries)) {
        found.append(binaryOf(entry));
        // A failure names the id that occurs twice. Two plug-ins could have different binaries and
        // still share an id, which the comparison of names below would not show.
        QVERIFY2(!ids.contains(entry.manifest.id), qPrintable(entry.manifest.id));
        ids.append(entry.manifest.id);
    }
    found.sort();
    // Comparing whole lists catches a missing plug-in, an extra one and a binary found twice,
    // since each of these changes the length or the order.
    QCOMPARE(found, expected);
}

void EveryPluginTest::answersItsManifest_data()
{
    // Only the index travels through the test data; the row itself is looked up again in the
    // table. The binary's name labels the row in the test output.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(deliverables)); ++i)
        QTest::newRow(deliverables[i].binary) << i;
}

void EveryPluginTest::answersItsManifest()
{
    QFETCH(int, row);
    const Deliverable &deliverable = deliverables[row];
    const PluginManager::PluginInfo *entry = nullptr;
    for (const PluginManager::PluginInfo &candidate : std::as_const(m_entries)) {
        if (binaryOf(candidate) == QLatin1String(deliverable.binary))
            entry = &candidate;
    }
    // Stays null when the scan found no such binary; the check ends the row before the pointer is
    // used.
    QVERIFY(entry);

    // Named after its binary in the source tree, with the binaries of all three platforms.
    const QString stem = QLatin1String(deliverable.binary).mid(3);
    const QJsonObject source
        = talv::plugins::testing::readJsonObject(QStringLiteral(TALV_SOURCE_DIR "/plugins/")
            + QLatin1String(deliverable.binary) + QStringLiteral("/plugin.json"));
    // Ties the entry the host scanned to the manifest in the source tree. An unreadable source
    // file gives an empty object and so an empty id.
    QCOMPARE(source.value(QLatin1String("id")).toString(), entry->manifest.id);
    QCOMPARE(entry->manifest.type, QLatin1String(deliverable.type));
    QCOMPARE(entry->manifest.binaries.value(QStringLiteral("linux")),
        QLatin1String(deliverable.binary) + QStringLiteral(".so"));
    QCOMPARE(entry->manifest.binaries.value(QStringLiteral("macos")),
        QLatin1String(deliverable.binary) + QStringLiteral(".dylib"));
    // The Windows name drops the "lib": "libtalv_plugin_export_zpl" becomes
    // "talv_plugin_export_zpl.dll".
    QCOMPARE(entry->manifest.binaries.value(QStringLiteral("windows")), stem + QStringLiteral(".dll"));

    // This row ends after the manifest checks: the host is expected to refuse the plug-in, so the
    // return must come before the instance is used.
    if (qstrcmp(deliverable.binary, macosOnly) == 0) {
        QCOMPARE(entry->state, PluginManager::Incompatible);
        return;
    }
    // On failure the host's own error text is shown, which tells more than the state would.
    QVERIFY2(entry->state == PluginManager::Loaded, qPrintable(entry->error));
    talv::plugins::IPlugin *plugin = entry->instance;
    QCOMPARE(plugin->id(), entry->manifest.id);
    QCOMPARE(plugin->name(), entry->manifest.name);
    QCOMPARE(plugin->version(), entry->manifest.version);
    QCOMPARE(plugin->type(), entry->manifest.type);

    // Its own kind's interface, and no other.
    QObject *object = dynamic_cast<QObject *>(plugin);
    // IPlugin is not itself a QObject, so the object is reached by a cast across the plug-in's
    // bases, which gives null if the class has no QObject base.
    QVERIFY(object);
    // Tests both directions at once: for "libtalv_plugin_export_zpl" the export id must give a
    // pointer and the other ids null, while for "libtalv_plugin_helloworld" all of them must give
    // null.
    for (const char *id : kindIds)
        QCOMPARE(object->qt_metacast(id) != nullptr, qstrcmp(id, deliverable.interfaceId) == 0);
    // The answer must be the address of the IPlugin part, which can differ from the address of the
    // QObject part in the same plug-in.
    QCOMPARE(object->qt_metacast(TALV_IPLUGIN_IID), static_cast<void *>(plugin));
}

void EveryPluginTest::cleanupTestCase()
{
    // Shuts the plug-ins down while the logger and the context they were given still exist.
    m_manager.reset();
}

QTEST_MAIN(EveryPluginTest)
#include "tst_every_plugin.moc"
