/*
 * Loads the calibration plug-in through the plug-in host, together with the plug-ins it depends
 * on, and checks its identity, its targets and its corrections. The test class keeps this one host
 * for all tests, and the tests work through the interface pointer taken from it. Tables of models
 * and measurements feed the data-driven tests, with small helpers that build a measurement and
 * reduce targets to their ids.
 */
#include "HostedPlugin.h"

#include <talv/plugins/ICalibrationPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QtTest>

#include <algorithm>
#include <memory>

using talv::plugins::CalibrationMeasurement;
using talv::plugins::CalibrationResult;
using talv::plugins::CalibrationTarget;
using talv::plugins::ICalibrationPlugin;
using talv::plugins::IPlugin;
using talv::plugins::PluginManager;

namespace {

const char *const pluginId = "com.talv.plugins.calibration.oki";

// The calibration tool as the designer gets it, with the plug-ins it must load after: listed
// first, loaded last.
struct HostedCalibration : talv::plugins::testing::HostedPlugin<ICalibrationPlugin>
{
    HostedCalibration()
        : HostedPlugin(QLatin1String(pluginId), true, QStringLiteral(TALV_PLUGINS_DIR),
            { QStringLiteral("com.talv.plugins.printer.oki"), QStringLiteral("com.talv.plugins.rip.external") })
        , calibration(plugin)
    { }

    // The same pointer as the base's plugin. It may be null after a failed load, which
    // initTestCase() checks before any test uses it.
    ICalibrationPlugin *calibration;
};

// Keeps the order, so comparing the ids also checks the sequence in which targets are offered.
QStringList ids(const QList<CalibrationTarget> &targets)
{
    QStringList list;
    for (const CalibrationTarget &t : targets)
        list.append(t.id);
    return list;
}

// Sets only the two fields that decide about a refusal; the others keep their defaults until a
// test fills them in.
CalibrationMeasurement measurement(const QString &model, const QString &target)
{
    CalibrationMeasurement m;
    m.printerModel = model;
    m.targetId = target;
    return m;
}

} // namespace

class CalibrationOkiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsThroughTheHost();
    void targets_data();
    void targets();
    void targetTexts();
    void corrections_data();
    void corrections();
    void refusals_data();
    void refusals();

private:
    std::unique_ptr<HostedCalibration> m_hosted;
};

void CalibrationOkiTest::initTestCase()
{
    m_hosted = std::make_unique<HostedCalibration>();
    // The load error becomes the failure message. The other tests use the pointers without
    // checking them, and Qt Test does not run them when this function fails.
    QVERIFY2(m_hosted->entry.state == PluginManager::Loaded, qPrintable(m_hosted->entry.error));
    QVERIFY(m_hosted->calibration);
}

void CalibrationOkiTest::loadsThroughTheHost()
{
    IPlugin *plugin = m_hosted->entry.instance;
    QCOMPARE(plugin->id(), QLatin1String(pluginId));
    QCOMPARE(plugin->name(), QStringLiteral("OKI Calibration Tool"));
    QCOMPARE(plugin->type(), QStringLiteral("tool"));
    QCOMPARE(plugin->capabilities(),
        (QStringList { "calibration-tool", "calibration-position-target", "calibration-density-target",
            "white-spread-choke" }));
    // A cast across the object, from the plug-in interface to its QObject side, which needs the
    // run-time type and not a static cast.
    QObject *object = dynamic_cast<QObject *>(plugin);
    QCOMPARE(object->qt_metacast("CalibrationOkiPlugin"), static_cast<void *>(object));
    // The interface must be found by its class name and by its IID, and both ways have to lead to
    // the very pointer the host handed out.
    QCOMPARE(
        object->qt_metacast("talv::plugins::ICalibrationPlugin"), static_cast<void *>(m_hosted->calibration));
    QCOMPARE(object->qt_metacast(TALV_ICALIBRATIONPLUGIN_IID), static_cast<void *>(m_hosted->calibration));

    // The manifest in the source tree is compared with the one built into the library, so a
    // library built from an older plugin.json fails here.
    QFile source(QStringLiteral(TALV_SOURCE_DIR "/plugins/libtalv_plugin_calibration_oki/plugin.json"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QPluginLoader loader(m_hosted->entry.libraryPath);
    // Qt keeps the content of plugin.json under the key "MetaData", beside entries of its own such
    // as the IID. Reading it does not load the library.
    QCOMPARE(loader.metaData().value(QLatin1String("MetaData")).toObject(),
        QJsonDocument::fromJson(source.readAll()).object());
    // Loaded after the OKI profiles it depends on.
    const QList<PluginManager::PluginInfo> order = m_hosted->manager->loadedPlugins();
    QCOMPARE(order.constLast().manifest.id, QLatin1String(pluginId));
    QVERIFY(m_hosted->logger.lines().contains("INFO  OKI calibration tool plugin initialized."));
    QCOMPARE(m_hosted->calibration->supportedPrinterModels(),
        (QStringList { "OKI Pro330", "OKI Pro1050", "OKI PLAVI ES9542R" }));
}

// The last three rows give names that are not in the list. An unknown model gets an empty list,
// and "oki pro1050" is unknown because case counts.
void CalibrationOkiTest::targets_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("targets");
    const QStringList two { "position-crosshair", "density-cmyk-ramp" };
    QTest::newRow("Pro330") << "OKI Pro330" << two;
    QTest::newRow("Pro1050") << "OKI Pro1050" << two + QStringList { "density-white-ramp" };
    QTest::newRow("PLAVI") << "OKI PLAVI ES9542R" << two + QStringList { "density-white-ramp" };
    QTest::newRow("lower case") << "oki pro1050" << QStringList();
    QTest::newRow("other OKI") << "OKI Pro9541" << QStringList();
    QTest::newRow("empty") << "" << QStringList();
}

void CalibrationOkiTest::targets()
{
    QFETCH(QString, model);
    QFETCH(QStringList, targets);
    QCOMPARE(ids(m_hosted->calibration->targets(model)), targets);
}

void CalibrationOkiTest::targetTexts()
{
    // A white model, as only those get all three targets.
    const QList<CalibrationTarget> list = m_hosted->calibration->targets("OKI Pro1050");
    QCOMPARE(list.size(), 3);
    const QStringList all { "OKI Pro330", "OKI Pro1050", "OKI PLAVI ES9542R" };
    QCOMPARE(list.at(0).name, QStringLiteral("Position crosshair target"));
    QCOMPARE(list.at(0).category, QStringLiteral("position"));
    // The shared target names every supported model although just one was asked for.
    QCOMPARE(list.at(0).supportedModels, all);
    QCOMPARE(list.at(0).options,
        (QVariantMap {
            { "instruction",
                "Print this target and measure the X/Y distance between the expected and printed center "
                "lines." },
            { "measurement", "Enter the measured X/Y offset in millimeters." } }));
    QCOMPARE(list.at(1).name, QStringLiteral("CMYK density ramp"));
    QCOMPARE(list.at(1).category, QStringLiteral("density"));
    QCOMPARE(list.at(1).options.value("instruction").toString(),
        QStringLiteral("Print the CMYK ramp and compare the 10% steps for smooth density progression."));
    QCOMPARE(list.at(1).options.value("measurement").toString(),
        QStringLiteral("Enter scale corrections if the printed ramp length differs from the expected ramp."));
    QCOMPARE(list.at(2).name, QStringLiteral("White density ramp"));
    QCOMPARE(list.at(2).category, QStringLiteral("white"));
    QCOMPARE(list.at(2).supportedModels, (QStringList { "OKI Pro1050", "OKI PLAVI ES9542R" }));
    QCOMPARE(list.at(2).options,
        (QVariantMap { { "instruction",
                           "Print on transparent or dark media and inspect white opacity across the ramp." },
            { "measurement",
                "Enter white spread/choke in millimeters after comparing the printed white edge." } }));
}

void CalibrationOkiTest::corrections_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("target");
    // Passed by position: corrections() reads both lists by index, so the order given here must
    // match it.
    QTest::addColumn<QList<double>>("measured"); // offsetX, offsetY, scaleX, scaleY, whiteSpread
    QTest::addColumn<QList<double>>("corrected");

    // Both signs are covered: 0.4 becomes -0.4 and -0.25 becomes 0.25, while scales of 1 stay 1.
    QTest::newRow("offsets") << "OKI Pro1050"
                             << "position-crosshair" << QList<double> { 0.4, -0.25, 1, 1, 0 }
                             << QList<double> { -0.4, 0.25, 1, 1, 0 };
    // A print at half its length needs factor 2, and one 2 percent too long needs 1 / 1.02, about
    // 0.98.
    QTest::newRow("scales") << "OKI Pro330"
                            << "density-cmyk-ramp" << QList<double> { 0, 0, 1.02, 0.5, 0 }
                            << QList<double> { 0, 0, 1 / 1.02, 2, 0 };
    // Zero stands for "not measured" and must give the neutral factor 1 instead of a division by
    // zero.
    QTest::newRow("unmeasured scales")
        << "OKI Pro330"
        << "position-crosshair" << QList<double> { 0, 0, 0, 0, 0 } << QList<double> { 0, 0, 1, 1, 0 };
    // The white value is passed through with its sign, unlike the offsets.
    QTest::newRow("white choke") << "OKI PLAVI ES9542R"
                                 << "density-white-ramp" << QList<double> { 0, 0, 1, 1, -0.1 }
                                 << QList<double> { 0, 0, 1, 1, -0.1 };
    // Not refused: a negative scale, an unknown or blank target id, white on the Pro330.
    QTest::newRow("negative scale") << "OKI Pro1050"
                                    << "anything" << QList<double> { 12.5, 0, -2, 4, 0.2 }
                                    << QList<double> { -12.5, 0, -0.5, 0.25, 0.2 };
    // A single blank is not an empty id: the id is not trimmed before the check.
    QTest::newRow("blank target id") << "OKI Pro330"
                                     << " " << QList<double> { 0, 0, 1, 1, 0 }
                                     << QList<double> { 0, 0, 1, 1, 0 };
    QTest::newRow("white on Pro330") << "OKI Pro330"
                                     << "density-white-ramp" << QList<double> { 1, 1, 1, 1, 0.3 }
                                     << QList<double> { -1, -1, 1, 1, 0.3 };
}

void CalibrationOkiTest::corrections()
{
    QFETCH(QString, model);
    QFETCH(QString, target);
    QFETCH(QList<double>, measured);
    QFETCH(QList<double>, corrected);

    CalibrationMeasurement m = measurement(model, target);
    // Has no part in the calculation and must reappear in the metadata only.
    m.mediaId = QStringLiteral("pp-gap-100");
    m.measuredOffsetXMm = measured.at(0);
    m.measuredOffsetYMm = measured.at(1);
    m.measuredScaleX = measured.at(2);
    m.measuredScaleY = measured.at(3);
    m.whiteSpreadMm = measured.at(4);

    const CalibrationResult result = m_hosted->calibration->applyMeasurement(m);
    QVERIFY(result.success);
    QVERIFY(result.errors.isEmpty() && result.warnings.isEmpty());
    // Negating an offset of 0 gives -0.0, which compares equal to the 0 in the tables.
    QCOMPARE(result.offsetXMm, corrected.at(0));
    QCOMPARE(result.offsetYMm, corrected.at(1));
    QCOMPARE(result.scaleX, corrected.at(2));
    QCOMPARE(result.scaleY, corrected.at(3));
    QCOMPARE(result.whiteSpreadMm, corrected.at(4));
    // Expects the corrected numbers from the result itself. Since the whole map is compared, extra
    // keys fail too.
    QCOMPARE(result.metadata,
        (QVariantMap { { "calibrationTargetId", target }, { "mediaId", "pp-gap-100" },
            { "offsetXMm", result.offsetXMm }, { "offsetYMm", result.offsetYMm }, { "scaleX", result.scaleX },
            { "scaleY", result.scaleY }, { "whiteSpreadMm", result.whiteSpreadMm } }));
    // Variants of different numeric types can compare equal, so the stored type is checked
    // separately.
    QCOMPARE(result.metadata.value("offsetXMm").userType(), QMetaType::Double);
}

void CalibrationOkiTest::refusals_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("error");
    QTest::newRow("no target") << "OKI Pro1050"
                               << ""
                               << "Calibration target is required.";
    // Both inputs are wrong, yet only the model is reported, because it is checked first and ends
    // the call.
    QTest::newRow("unsupported, no target") << "OKI Pro9541"
                                            << ""
                                            << "Unsupported OKI printer model.";
    QTest::newRow("other case") << "OKI pro330"
                                << "position-crosshair"
                                << "Unsupported OKI printer model.";
}

void CalibrationOkiTest::refusals()
{
    QFETCH(QString, model);
    QFETCH(QString, target);
    QFETCH(QString, error);

    CalibrationMeasurement m = measurement(model, target);
    m.mediaId = QStringLiteral("pp-gap-100");
    // Values that would leave a trace: if the refusal still calculated a correction, the offset
    // would be -3 and the X scale 0.5.
    m.measuredOffsetXMm = 3;
    m.measuredScaleX = 2;
    const CalibrationResult result = m_hosted->calibration->applyMeasurement(m);
    QVERIFY(!result.success);
    // Exactly one error, as the call returns at the first failed check.
    QCOMPARE(result.errors, QStringList { error });
    // The neutral correction.
    QCOMPARE(result.offsetXMm, 0.0);
    QCOMPARE(result.scaleX, 1.0);
    QCOMPARE(result.scaleY, 1.0);
    QCOMPARE(result.whiteSpreadMm, 0.0);
    // A refused measurement leaves no metadata either, so its target and media ids do not come
    // back to the caller.
    QVERIFY(result.metadata.isEmpty() && result.warnings.isEmpty());
}

// Runs with a QCoreApplication, as these tests draw nothing and need no display.
QTEST_GUILESS_MAIN(CalibrationOkiTest)
#include "tst_calibration_oki.moc"
