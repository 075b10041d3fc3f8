// The seven page exporters as the designer's plug-in host sees them: manifests, identity,
// capabilities and formats, the interface casts, the lifecycle lines, the entry point, and a run
// with nothing to print.
#include "ExportTestSupport.h"

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/TextKinds.h"
#include "model/Model.h"

#include <talv/plugins/IExportPlugin.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

using exporttest::HostedExporter;
using talv::plugins::IExportPlugin;
using talv::plugins::IPlugin;

namespace {

// Loads each exporter through a HostedExporter and holds what it reports against one row of a
// table. identity_data() turns the table into test rows that carry just an index, and the
// lifecycle and nothing-to-print tests reuse it, so a new table entry is covered by all three.
// entryPointKeepsOneInstance() goes round the host instead and calls the symbols of the ZPL
// library directly. A field that holds several words is split at its spaces, and the resulting
// lists are compared in order.
struct Exporter
{
    // Names the test row, the plug-in's folder and its library file; without the leading "lib" it
    // is also the stem of the Windows file.
    const char *folder;
    const char *className;
    const char *id;
    const char *name;
    const char *license;
    // Kept apart from the next field because a manifest and its running plug-in may list different
    // words: the ZPL manifest has three dpi words where the plug-in reports icc-preview-transform.
    const char *manifestCapabilities;
    // What capabilities() returns at run time; for TIFF and SVG it equals the manifest's list.
    const char *capabilities;
    const char *formats;
    const char *options; // the manifest's option names, sorted
    const char *subject; // of the two lifecycle lines
};

// An empty options text means that the manifest must have no "options" key at all, as for TIFF and
// SVG.
const Exporter exporters[] = {
    { "libtalv_plugin_export_zpl", "ZplExportPlugin", "com.talv.plugins.export.zpl", "ZPL Export",
        "Proprietary", "zpl zpl2 thermal zebra raster-label 203dpi 300dpi 600dpi",
        "zpl zpl2 thermal zebra raster-label icc-preview-transform", "ZPL ZPL2", "dpi nCopies startItem",
        "ZPL export" },
    { "libtalv_plugin_export_epl", "EplExportPlugin", "com.talv.plugins.export.epl", "EPL Export", "GPLv3",
        "epl epl2 thermal raster-label 203dpi 300dpi",
        "epl epl2 thermal raster-label 203dpi 300dpi icc-preview-transform", "EPL EPL2",
        "dpi nCopies startItem", "EPL export" },
    { "libtalv_plugin_export_tspl", "TsplExportPlugin", "com.talv.plugins.export.tspl", "TSPL Export",
        "GPLv3", "tspl tspl2 thermal tsc raster-label 203dpi 300dpi 600dpi",
        "tspl tspl2 thermal tsc raster-label 203dpi 300dpi 600dpi icc-preview-transform", "TSPL TSPL2",
        "density dpi gapMm speed", "TSPL export" },
    { "libtalv_plugin_export_cpcl", "CpclExportPlugin", "com.talv.plugins.export.cpcl", "CPCL Export",
        "GPLv3", "cpcl thermal zebra-mobile raster-label 203dpi 300dpi",
        "cpcl thermal zebra-mobile raster-label 203dpi 300dpi icc-preview-transform", "CPCL",
        "dpi speed tone", "CPCL export" },
    { "libtalv_plugin_export_sbpl", "SbplExportPlugin", "com.talv.plugins.export.sbpl", "SATO SBPL Export",
        "GPLv3", "sbpl sato thermal raster-label 203dpi 305dpi",
        "sbpl sato thermal raster-label 203dpi 305dpi icc-preview-transform", "SBPL", "darkness dpi speed",
        "SATO SBPL export" },
    { "libtalv_plugin_export_tiff", "TiffExportPlugin", "com.talv.plugins.export.tiff", "TIFF Export",
        "GPLv3", "tiff png raster high-dpi", "tiff png raster high-dpi", "TIFF TIFF_600 TIFF_1200 PNG", "",
        "TIFF export" },
    { "libtalv_plugin_export_svg", "SvgExportPlugin", "com.talv.plugins.export.svg", "SVG Export", "GPLv3",
        "svg vector single-page", "svg vector single-page", "SVG", "", "SVG export" },
};

// Skipping empty parts makes "" an empty list; otherwise it would be a list of one empty string
// and never match a manifest without options.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A value that is no array gives an empty list and an item that is no string gives an empty
// string, so a mistyped manifest shows up as a failed comparison.
QStringList strings(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list.append(item.toString());
    return list;
}

} // namespace

class PageExportersTest : public QObject
{
    Q_OBJECT

private slots:
    void identity_data();
    void identity();
    void lifecycleLines_data() { identity_data(); }
    void lifecycleLines();
    void entryPointKeepsOneInstance();
    void nothingToPrintKeepsTheOldFile_data() { identity_data(); }
    void nothingToPrintKeepsTheOldFile();
};

void PageExportersTest::identity_data()
{
    // The index is into the static table, so the struct need not be made known to Qt's meta-type
    // system.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(exporters)); ++i)
        QTest::newRow(exporters[i].folder) << i;
}

void PageExportersTest::identity()
{
    QFETCH(int, row);
    const Exporter &expected = exporters[row];
    HostedExporter hosted(QLatin1String(expected.id));
    QVERIFY2(hosted.exporter, qPrintable(hosted.entry.error));

    // The manifest beside the library, the one in the source folder and the metadata block in
    // the library are one and the same object.
    const QString folder = QLatin1String(expected.folder);
    const QJsonObject manifest = talv::plugins::testing::sourceManifest(folder);
    talv::plugins::testing::verifyCompiledManifest(hosted.entry, manifest, expected.className);

    // Drops "lib": libtalv_plugin_export_zpl becomes talv_plugin_export_zpl, the stem of the .dll.
    const QString stem = folder.mid(3);
    QCOMPARE(QFileInfo(hosted.entry.libraryPath).fileName(), folder + QStringLiteral(".so"));
    // JSON objects compare without regard to key order, but an extra or missing platform fails.
    QCOMPARE(manifest.value("binary").toObject(),
        (QJsonObject { { "linux", QString(folder + ".so") }, { "macos", QString(folder + ".dylib") },
            { "windows", QString(stem + ".dll") } }));
    QCOMPARE(manifest.value("vendor").toString(), QStringLiteral("TALV"));
    QCOMPARE(manifest.value("apiVersion").toString(), QStringLiteral("1.0"));
    QCOMPARE(manifest.value("license").toString(), QLatin1String(expected.license));
    QCOMPARE(strings(manifest.value("platforms")), (QStringList { "linux", "macos", "windows" }));
    QCOMPARE(strings(manifest.value("capabilities")), words(expected.manifestCapabilities));
    // The type is checked first because toArray() gives an empty array for a missing key too,
    // which would pass the next line.
    QVERIFY(manifest.value("dependencies").isArray());
    QVERIFY(manifest.value("dependencies").toArray().isEmpty());
    QVERIFY(!manifest.value("description").toString().isEmpty());
    const QJsonObject options = manifest.value("options").toObject();
    // QJsonObject::keys() returns the names sorted, whatever their order in the manifest, so the
    // table has to list them sorted as well.
    QCOMPARE(options.keys(), words(expected.options));
    // An "options" object that is present but empty fails here; a manifest without options leaves
    // the key out.
    QCOMPARE(manifest.contains("options"), !options.isEmpty());
    for (const QJsonValue &option : options) {
        const QString type = option.toObject().value("type").toString();
        QVERIFY2(type == "int" || type == "number", qPrintable(type));
        // JSON has one number type, so isDouble() also holds for the default of an "int" option.
        QVERIFY(option.toObject().value("default").isDouble());
        QVERIFY(!option.toObject().value("description").toString().isEmpty());
    }

    // Each identity value is compared with the table and then with the manifest, so a change to
    // one of the three has to be made in all.
    IPlugin *plugin = hosted.entry.instance;
    QCOMPARE(plugin->id(), QLatin1String(expected.id));
    QCOMPARE(plugin->id(), manifest.value("id").toString());
    QCOMPARE(plugin->name(), QLatin1String(expected.name));
    QCOMPARE(plugin->name(), manifest.value("name").toString());
    QCOMPARE(plugin->version(), QStringLiteral("1.0.0"));
    QCOMPARE(plugin->version(), manifest.value("version").toString());
    QCOMPARE(plugin->type(), QStringLiteral("export"));
    QCOMPARE(plugin->type(), manifest.value("type").toString());
    // Compared with the table alone, since the manifest's list may differ.
    QCOMPARE(plugin->capabilities(), words(expected.capabilities));
    QCOMPARE(hosted.exporter->supportedFormats(), words(expected.formats));

    talv::plugins::testing::verifyFrameCasts(
        plugin, expected.className, "talv::plugins::IExportPlugin", TALV_IEXPORTPLUGIN_IID, hosted.exporter);
}

void PageExportersTest::lifecycleLines()
{
    QFETCH(int, row);
    const Exporter &expected = exporters[row];
    const QString subject = QLatin1String(expected.subject);
    {
        HostedExporter hosted(QLatin1String(expected.id));
        QVERIFY(hosted.exporter);
        QCOMPARE(hosted.lines(), QStringList { QString("INFO  " + subject + " plugin initialized.") });
        // Ending the manager is what brings the shutdown line. The lines are read from the host
        // object, which outlives it, and they accumulate, so the second comparison expects both.
        hosted.manager.reset();
        QCOMPARE(hosted.lines(),
            (QStringList { QString("INFO  " + subject + " plugin initialized."),
                QString("INFO  " + subject + " plugin shut down.") }));
    }
    // With false as the second argument the same load and teardown must leave no line at all.
    HostedExporter silent(QLatin1String(expected.id), false);
    QVERIFY(silent.exporter);
    silent.manager.reset();
    QVERIFY(silent.lines().isEmpty());
}

void PageExportersTest::entryPointKeepsOneInstance()
{
    QLibrary library(
        QStringLiteral(TALV_PLUGINS_DIR "/libtalv_plugin_export_zpl/libtalv_plugin_export_zpl.so"));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using Instance = QObject *(*)();
    // qt_plugin_instance is the C function that Qt's plug-in macro exports; resolve() returns an
    // untyped function pointer, so the cast has to match its real signature.
    const auto instance = reinterpret_cast<Instance>(library.resolve("qt_plugin_instance"));
    QVERIFY(instance);
    QVERIFY(library.resolve("qt_plugin_query_metadata_v2"));

    QObject *first = instance();
    QVERIFY(first);
    // Qt keeps the root object behind a guarded pointer, so a repeated call returns the same one
    // for as long as it lives.
    QCOMPARE(instance(), first);
    QCOMPARE(first->parent(), nullptr);
    // The object has no parent, so it is deleted here; that clears Qt's guarded pointer, and the
    // next call creates a new object.
    delete first;

    // A fresh object, never initialised: its lines go nowhere, so an export that fails logs
    // nothing and does not crash.
    QObject *second = instance();
    QVERIFY(second);
    // Another view of the same object, not a second one: it ends with the delete below.
    auto *exporter = qobject_cast<IExportPlugin *>(second);
    QVERIFY(exporter);
    auto model = exporttest::singleLabel(0, 72);
    QVERIFY(!exporter->exportDocument(
        *model, exporttest::settings("ZPL", 203), QStringLiteral("/nonexistent/x.zpl")));
    // The destructor's code lies in the library, so the object must go before the library is
    // unloaded.
    delete second;
    library.unload();
}

void PageExportersTest::nothingToPrintKeepsTheOldFile()
{
    // A merge whose records are all empty: no label to print. Yesterday's file stays.
    QFETCH(int, row);
    const Exporter &expected = exporters[row];
    exporttest::initCore();
    QTemporaryDir dir;
    const QString csv = dir.filePath("empty.csv");
    QFile records(csv);
    QVERIFY(records.open(QIODevice::WriteOnly));
    // Just the header line: the column sku exists, but there is no record below it.
    records.write("sku\n");
    records.close();
    auto model = exporttest::singleLabel(144, 72);
    // The label itself has something to print, so the refusal has to come from the empty run.
    exporttest::addBox(model.get(), 0, 0, 72, 72, Qt::black);
    quorvel::merge::Merge *source = quorvel::merge::Factory::createMerge(quorvel::merge::TextCsvKeys::id());
    source->setSource(csv);
    model->setMerge(source);

    const QString path = dir.filePath("out.job");
    QFile older(path);
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("yesterday's run");
    // Closed so that the text is on disk before the export runs; the same QFile is opened again
    // afterwards and then reads whatever stands at that path.
    older.close();
    HostedExporter hosted(QLatin1String(expected.id));
    QVERIFY(hosted.exporter);
    QVERIFY(!hosted.exporter->exportDocument(*model, exporttest::settings(QString(), 203), path));
    // The error line leaves out the maker's word that the lifecycle lines carry: "SATO SBPL
    // export" without its first 5 characters is "SBPL export". The other subjects are used whole.
    const QString prefix = QLatin1String(expected.subject).startsWith(QLatin1String("SATO "))
        ? QLatin1String(expected.subject).mid(5)
        : QLatin1String(expected.subject);
    QCOMPARE(hosted.exportLines(),
        QStringList {
            "ERROR " + prefix + ": nothing to print, the run has no labels; " + path + " was not written." });
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("yesterday's run"));
    // Hidden files are listed too, so a temporary file left beside the target would fail the test.
    // QDir sorts by name by default, which gives the expected order.
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList { "empty.csv", "out.job" }));
}

QTEST_MAIN(PageExportersTest)
#include "tst_page_exporters.moc"
