/*
 * Loads each validation and barcode plug-in and checks what it reports about itself, what its
 * manifest holds, what it logs and how it casts. A table of expected answers drives three of the
 * tests: their data functions hand over a row index, and each test looks the row up again and
 * hosts that plug-in by its id with a recording logger. The other two tests stand apart, one
 * working on a library directly through QPluginLoader and one calling the option and measure
 * helpers without a plug-in. A new plug-in of either kind is covered by adding a table row.
 */
#include "HostedPlugin.h"
#include "PrepressTestDocuments.h"

#include "LabelMeasure.h"
#include "ValidationOptions.h"

#include <talv/plugins/IBarcodePlugin.h>
#include <talv/plugins/IValidationPlugin.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QtTest>

using talv::plugins::IBarcodePlugin;
using talv::plugins::IPlugin;
using talv::plugins::IValidationPlugin;
using talv::plugins::PluginManager;
using talv::plugins::testing::HostedPlugin;
using talv::plugins::testing::RecordingLogger;
using talv::plugins::testing::sourceManifest;
using talv::plugins::testing::standardManifest;
using talv::plugins::testing::verifyCompiledManifest;
using talv::plugins::testing::verifyFrameCasts;

namespace {

// What each validation and barcode plug-in must answer and carry in its manifest.
struct Expected
{
    // Also the library's base name and the test row's name, so it must be unique in the table.
    const char *folder;
    const char *className;
    const char *id;
    const char *name;
    const char *type;
    const char *description;
    const char *license;
    const char *capabilities; // the manifest's and capabilities(), the same words
    // Goes only into the expected manifest; no call on the plug-in is compared with it.
    bool hasDependencies;
    // validationDomain() of a validator; supportedSymbologies() of the barcode plug-in.
    const char *kindAnswer;
    // Written without the level: the lifecycle test puts "INFO " in front before comparing.
    const char *initializedLine;
    const char *shutdownLine;
};

// The first row must stay a validator, because entryPointKeepsOneInstance() takes row 0 and casts
// it to IValidationPlugin without looking at its type.
const Expected expectedPlugins[] = {
    { "libtalv_plugin_validation_barcode", "BarcodeValidationPlugin", "com.talv.plugins.validation.barcode",
        "Barcode Validation", "validation",
        "Validates barcode business rules, GS1 application identifiers and common check digits.", "GPLv3",
        "barcode-validation gs1-ai-validation gtin-check-digit ean-check-digit sscc-check-digit "
        "date-ai-validation "
        "sector-rules-udi-logistics-food",
        true, "barcode", "Barcode validation plugin initialized.", "Barcode validation plugin shut down." },
    { "libtalv_plugin_validation_prepress", "PrepressValidationPlugin",
        "com.talv.plugins.validation.prepress", "Prepress Validation", "validation",
        "Checks label documents for common prepress, image, spot color, and white ink issues.", "GPLv3",
        "prepress-validation object-bounds image-resolution spot-color-validation white-ink-validation", true,
        "prepress", "Prepress validation plugin initialized.", "Prepress validation plugin shut down." },
    { "libtalv_plugin_validation_color_rip", "ColorRipValidationPlugin",
        "com.talv.plugins.validation.color-rip", "Color/RIP Audit", "validation",
        "Audits ICC/LittleCMS availability, optional ICC profiles, spot separations, white ink and "
        "underprint "
        "metadata before RIP package output.",
        "GPLv3",
        "color-rip-audit icc-validation icc-workflow-coverage littlecms spot-color-validation "
        "spot-separation-validation white-ink-validation underprint-validation",
        true, "color-rip", "Color/RIP audit plugin initialized.", "Color/RIP audit plugin shut down." },
    { "libtalv_plugin_validation_ink_coverage", "InkCoverageValidationPlugin",
        "com.talv.plugins.validation.ink-coverage", "Ink Coverage Audit", "validation",
        "Audits CMYK total area coverage, white plate coverage and spot/Pantone coverage for RIP preflight.",
        "GPLv3", "ink-coverage tac cmyk icc white-coverage spot-coverage rip-preflight", true, "ink-coverage",
        "Ink coverage audit plugin initialized.", "Ink coverage audit plugin shut down." },
    { "libtalv_plugin_barcode_zint", "ZintBarcodePlugin", "com.talv.plugins.barcode.zint", "Zint Barcode",
        "barcode", "Barcode rendering and validation plugin powered by Zint.", "GPL-3.0-or-later",
        "zint barcode-render barcode-validation gs1-ai-validation gs1-datamatrix gs1-qr-code hri-metadata "
        "modulo-10-check-digit",
        false, "AZTEC CODE128 DATAMATRIX EAN8 EAN13 GS1_128 GS1_DATAMATRIX GS1_QR_CODE PDF417 QR_CODE UPCA",
        "Zint barcode plugin initialized.", "Zint barcode plugin shut down." },
};

// Every type other than "barcode" is treated as a validator, here and in the callers.
bool isBarcodePlugin(const Expected &expected)
{
    return qstrcmp(expected.type, "barcode") == 0;
}

// Keeps the order of the words, so the list comparisons fail on a reordered answer too. Where a
// literal runs over several source lines, each piece needs its trailing space, or two words merge
// into one.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Passes the index instead of the struct, so Expected need not be registered as a meta type for
// QFETCH.
void addRows()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(expectedPlugins)); ++i)
        QTest::newRow(expectedPlugins[i].folder) << i;
}

// The kind interface of a loaded plug-in, as the host casts it.
void *kindInterface(const Expected &expected, IPlugin *plugin)
{
    // The interface pointer is returned as void * so that one function serves both kinds; callers
    // may test it for null or compare the address, but must not call through it.
    if (isBarcodePlugin(expected))
        return talv::plugins::pluginInterface<IBarcodePlugin>(plugin);
    return talv::plugins::pluginInterface<IValidationPlugin>(plugin);
}

} // namespace

class ValidationPluginsTest : public QObject
{
    Q_OBJECT

private slots:
    void identityAndManifest_data() { addRows(); }
    void identityAndManifest();
    void lifecycleLines_data() { addRows(); }
    void lifecycleLines();
    void casts_data() { addRows(); }
    void casts();
    void entryPointKeepsOneInstance();
    void optionsAndMeasures();
};

void ValidationPluginsTest::identityAndManifest()
{
    QFETCH(int, row);
    const Expected &expected = expectedPlugins[row];
    HostedPlugin<IPlugin, RecordingLogger> host(QLatin1String(expected.id));
    // Checked first because the following lines use the instance; the manager's error text then
    // explains a failed load.
    QVERIFY2(host.entry.state == PluginManager::Loaded, qPrintable(host.entry.error));
    IPlugin *plugin = host.entry.instance;
    QVERIFY(kindInterface(expected, plugin));
    QCOMPARE(plugin->id(), QLatin1String(expected.id));
    QCOMPARE(plugin->name(), QLatin1String(expected.name));
    QCOMPARE(plugin->version(), QStringLiteral("1.0.0"));
    QCOMPARE(plugin->type(), QLatin1String(expected.type));
    QCOMPARE(plugin->capabilities(), words(expected.capabilities));
    if (isBarcodePlugin(expected))
        QCOMPARE(talv::plugins::pluginInterface<IBarcodePlugin>(plugin)->supportedSymbologies(),
            words(expected.kindAnswer));
    else
        QCOMPARE(talv::plugins::pluginInterface<IValidationPlugin>(plugin)->validationDomain(),
            QLatin1String(expected.kindAnswer));

    const QJsonObject manifest = sourceManifest(QLatin1String(expected.folder));
    // Builds the whole manifest from the table row, so an extra or missing key in the source file
    // fails as well as a wrong value.
    const QJsonObject wanted = standardManifest(expected.folder, expected.id, expected.name, expected.type,
        expected.description, expected.license, words(expected.capabilities), expected.hasDependencies);
    QCOMPARE(manifest, wanted);

    // The copy beside the library and the block compiled into it are that same file.
    verifyCompiledManifest(host.entry, manifest, expected.className);
}

void ValidationPluginsTest::lifecycleLines()
{
    QFETCH(int, row);
    const Expected &expected = expectedPlugins[row];
    // Grows along with the plug-in's life: one line after loading, two after the manager is gone.
    QStringList lines { QStringLiteral("INFO ") + QLatin1String(expected.initializedLine) };
    {
        HostedPlugin<IPlugin, RecordingLogger> host(QLatin1String(expected.id));
        QVERIFY(host.entry.instance);
        QCOMPARE(host.logger.lines, lines);
        // Destroying only the manager ends the plug-in while the host's logger is still alive, so
        // the shutdown line can be read afterwards.
        host.manager.reset();
        lines << QStringLiteral("INFO ") + QLatin1String(expected.shutdownLine);
        QCOMPARE(host.logger.lines, lines);
    }
    HostedPlugin<IPlugin, RecordingLogger> silent(QLatin1String(expected.id), false);
    QVERIFY(silent.entry.instance);
    // A null context must be accepted and still give true. The two shutdown() calls and the
    // manager's reset that follow must neither fail nor log.
    QVERIFY(silent.entry.instance->initialize(nullptr));
    silent.entry.instance->shutdown();
    silent.entry.instance->shutdown();
    silent.manager.reset();
    QVERIFY(silent.logger.lines.isEmpty());
}

void ValidationPluginsTest::casts()
{
    QFETCH(int, row);
    const Expected &expected = expectedPlugins[row];
    HostedPlugin<IPlugin, RecordingLogger> host(QLatin1String(expected.id));
    QVERIFY(host.entry.instance);
    const bool barcode = isBarcodePlugin(expected);
    // The class name, the interface name and the IID must all belong to the same kind;
    // kindInterface() supplies the address that goes with them.
    verifyFrameCasts(host.entry.instance, expected.className,
        barcode ? "talv::plugins::IBarcodePlugin" : "talv::plugins::IValidationPlugin",
        barcode ? TALV_IBARCODEPLUGIN_IID : TALV_IVALIDATIONPLUGIN_IID,
        kindInterface(expected, host.entry.instance));
}

void ValidationPluginsTest::entryPointKeepsOneInstance()
{
    // The entry point is the same code in every library; checked on one.
    const Expected &expected = expectedPlugins[0];
    // The library lies in a folder of its own name, as in
    // libtalv_plugin_validation_barcode/libtalv_plugin_validation_barcode.so.
    QPluginLoader loader(QStringLiteral(TALV_PLUGINS_DIR "/") + QLatin1String(expected.folder)
        + QLatin1Char('/') + QLatin1String(expected.folder) + QStringLiteral(".so"));
    QObject *first = loader.instance();
    QVERIFY2(first, qPrintable(loader.errorString()));
    QCOMPARE(loader.instance(), first);

    RecordingLogger logger;
    quorvel::MainWindowPluginContext context(&logger);
    qobject_cast<IValidationPlugin *>(first)->initialize(&context);
    // Deleted while logger and context still exist, since the plug-in was initialized with them.
    // The loader notices the deletion and creates a new object at the next instance() call.
    delete first;

    // A fresh object without the old context: its shutdown logs nothing.
    QObject *second = loader.instance();
    QVERIFY(second);
    // Drops what the first object logged, so that the check below sees only the second one's
    // shutdown.
    logger.lines.clear();
    qobject_cast<IValidationPlugin *>(second)->shutdown();
    QVERIFY(logger.lines.isEmpty());
    QCOMPARE(loader.instance(), second);
    // The second object is not deleted by hand: Qt deletes a plug-in's root object when its
    // library is unloaded.
    loader.unload();
}

void ValidationPluginsTest::optionsAndMeasures()
{
    using namespace talv::plugins;
    // The default counts only for an absent key, and keys are case-sensitive: "DPI" falls back to
    // 96 although "dpi" is there. A present value that is no number does not fall back: "many"
    // gives 0.0, not 280. A value that is not text is converted, so 7 reads as "7".
    const QVariantMap options { { "dpi", "300" }, { "tac", "many" }, { "bpc", QString() }, { "path", 7 } };
    QCOMPARE(validationIntOption(options, "dpi", 96), 300);
    QCOMPARE(validationIntOption(options, "DPI", 96), 96);
    QCOMPARE(validationDoubleOption(options, "tac", 280), 0.0);
    QCOMPARE(validationBoolOption(options, "bpc", true), false);
    QCOMPARE(validationBoolOption(options, "absent", true), true);
    QCOMPARE(validationTextOption(options, "path", "x"), QString("7"));

    // The design's width and height, in millimetres of the core's factor: the frame's, exchanged
    // for a rotated document.
    auto model = prepresstest::document(prepresstest::rectSheet(50, 30));
    QCOMPARE(designSizeMm(*model), QSizeF(50, 30));
    // Rotates the same model, so only the exchange of 50 and 30 can account for the second result.
    model->setRotate(true);
    QCOMPARE(designSizeMm(*model), QSizeF(30, 50));
    // 72 points are one inch, nominally 25.4 mm. QCOMPARE allows doubles a relative difference of
    // about 1e-12, here some 2.5e-11 mm, so the last digits need not match exactly.
    QCOMPARE(toMm(quorvel::model::Distance::pt(72)), 25.400000000011996);
}

// The test class is defined in a source file, not a header, so its moc output has to be included
// after it.
QTEST_MAIN(ValidationPluginsTest)
#include "tst_validation_plugins.moc"
