#include <talv/plugins/AutomationJob.h>
#include <talv/plugins/AutomationResult.h>
#include <talv/plugins/BarcodeRequest.h>
#include <talv/plugins/BarcodeValidationResult.h>
#include <talv/plugins/CalibrationMeasurement.h>
#include <talv/plugins/CalibrationResult.h>
#include <talv/plugins/CalibrationTarget.h>
#include <talv/plugins/DataSourceConfig.h>
#include <talv/plugins/ExportSettings.h>
#include <talv/plugins/IAutomationPlugin.h>
#include <talv/plugins/IBarcodePlugin.h>
#include <talv/plugins/ICalibrationPlugin.h>
#include <talv/plugins/IDataSourcePlugin.h>
#include <talv/plugins/IExportPlugin.h>
#include <talv/plugins/IImportPlugin.h>
#include <talv/plugins/ILogger.h>
#include <talv/plugins/IPrintBackendPlugin.h>
#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/IRipPlugin.h>
#include <talv/plugins/IValidationPlugin.h>
#include <talv/plugins/ImportResult.h>
#include <talv/plugins/ImportSettings.h>
#include <talv/plugins/MediaProfile.h>
#include <talv/plugins/PluginCast.h>
#include <talv/plugins/PluginContext.h>
#include <talv/plugins/PrintBackendDestination.h>
#include <talv/plugins/PrintJob.h>
#include <talv/plugins/PrintResult.h>
#include <talv/plugins/PrinterCapabilities.h>
#include <talv/plugins/PrinterProfile.h>
#include <talv/plugins/RipCapabilities.h>
#include <talv/plugins/RipJob.h>
#include <talv/plugins/RipResult.h>

#include <QtTest>

using namespace talv::plugins;

namespace {

// An in-process printer-profile plug-in: enough to see what moc makes of the interface
// declarations, and that the capabilities overload keeps both functions callable. The base is
// written in full, as in every plug-in, so that the class-name metacast has the full name.
class ProfileFixture : public QObject, public talv::plugins::IPrinterProfilePlugin
{
    Q_OBJECT
    Q_INTERFACES(talv::plugins::IPlugin talv::plugins::IPrinterProfilePlugin)

public:
    QString id() const override { return QStringLiteral("com.talv.plugins.printer-profile.fixture"); }
    QString name() const override { return QStringLiteral("Fixture"); }
    QString version() const override { return QStringLiteral("1.0.0"); }
    QString type() const override { return QStringLiteral("printer-profile"); }
    bool initialize(PluginContext *) override { return true; }
    void shutdown() override { }
    QStringList capabilities() const override { return { QStringLiteral("profiles") }; }
    QStringList printerModels() const override { return { QStringLiteral("M1") }; }
    PrinterCapabilities capabilities(const QString &model) const override
    {
        PrinterCapabilities caps;
        caps.model = model;
        return caps;
    }
    PrinterProfile defaultProfile(const QString &) const override { return {}; }
    QList<MediaProfile> mediaProfiles(const QString &) const override { return {}; }
};

} // namespace

class TestSdk : public QObject
{
    Q_OBJECT

private slots:
    void recordDefaults();
    void recordsAreValues();
    void mediaProfileTravelsInVariant();
    void interfaceCasts_data();
    void interfaceCasts();
    void profileOverloadsKeepBothCapabilities();
};

void TestSdk::recordDefaults()
{
    const ExportSettings exportSettings;
    QVERIFY(exportSettings.format.isEmpty());
    QCOMPARE(exportSettings.dpi, 600);
    QCOMPARE(exportSettings.pageSizeMm, QSizeF(-1, -1));
    QVERIFY(!exportSettings.pageSizeMm.isValid());

    QCOMPARE(PrintJob().copies, 1);
    QCOMPARE(PrinterProfile().dpi, 600);

    const CalibrationResult calibration;
    QCOMPARE(calibration.success, false);
    QCOMPARE(calibration.scaleX, 1.0);
    QCOMPARE(calibration.scaleY, 1.0);
    QCOMPARE(calibration.offsetXMm, 0.0);
    QCOMPARE(calibration.offsetYMm, 0.0);
    QCOMPARE(calibration.whiteSpreadMm, 0.0);

    const ValidationIssue issue;
    QCOMPARE(issue.severity, 0);
    QCOMPARE(issue.objectIndex, -1);

    QCOMPARE(ImportedAsset().sizeMm, QSizeF(-1, -1));
    QVERIFY(ImportedAsset().preview.isNull());

    // Results start failed, so a plug-in that forgets to fill one never reports success.
    QCOMPARE(AutomationResult().success, false);
    QCOMPARE(PrintResult().success, false);
    QCOMPARE(ImportResult().success, false);
    QCOMPARE(RipResult().success, false);
    QCOMPARE(BarcodeValidationResult().valid, false);
    QCOMPARE(PrinterCapabilities().whiteChannel, false);
    QCOMPARE(PrinterCapabilities().maxWidthMm, 0.0);
}

void TestSdk::recordsAreValues()
{
    AutomationResult first;
    first.errors << QStringLiteral("a");
    first.metadata.insert(QStringLiteral("k"), 1);
    AutomationResult copy = first;
    copy.errors << QStringLiteral("b");
    copy.metadata.insert(QStringLiteral("k"), 2);
    QCOMPARE(first.errors, QStringList { QStringLiteral("a") });
    QCOMPARE(first.metadata.value(QStringLiteral("k")).toInt(), 1);

    ValidationReport report;
    report.issues.append(ValidationIssue());
    ValidationReport reportCopy = report;
    reportCopy.issues[0].code = QStringLiteral("changed");
    QVERIFY(report.issues.at(0).code.isEmpty());

    // Resetting an out-record by assignment, as plug-ins do.
    first = AutomationResult();
    QVERIFY(first.errors.isEmpty());
    QVERIFY(first.metadata.isEmpty());
}

void TestSdk::mediaProfileTravelsInVariant()
{
    MediaProfile media;
    media.id = QStringLiteral("gloss-100");
    media.widthMm = 100.0;
    const QVariant value = QVariant::fromValue(media);
    QVERIFY(value.canConvert<MediaProfile>());
    QCOMPARE(value.value<MediaProfile>().id, media.id);
    QCOMPARE(value.value<MediaProfile>().widthMm, 100.0);
}

void TestSdk::interfaceCasts_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("answers");
    QTest::newRow("base id") << QByteArray("com.talv.plugins.IPlugin/1.0") << true;
    QTest::newRow("kind id") << QByteArray("com.talv.plugins.IPrinterProfilePlugin/1.0") << true;
    QTest::newRow("kind class") << QByteArray("talv::plugins::IPrinterProfilePlugin") << true;
    // Only a plug-in of IPlugin alone answers the base's class name.
    QTest::newRow("base class") << QByteArray("talv::plugins::IPlugin") << false;
    QTest::newRow("other kind") << QByteArray("com.talv.plugins.IExportPlugin/1.0") << false;
    QTest::newRow("other version") << QByteArray("com.talv.plugins.IPlugin/2.0") << false;
}

void TestSdk::interfaceCasts()
{
    QFETCH(QByteArray, key);
    QFETCH(bool, answers);
    ProfileFixture fixture;
    void *answer = fixture.qt_metacast(key.constData());
    QCOMPARE(answer != nullptr, answers);
    if (!answers)
        return;
    // Every key that answers gives the one interface sub-object of the plug-in.
    QVERIFY(answer == static_cast<IPlugin *>(&fixture)
        || answer == static_cast<IPrinterProfilePlugin *>(&fixture));
    QCOMPARE(static_cast<void *>(static_cast<IPlugin *>(&fixture)),
        static_cast<void *>(static_cast<IPrinterProfilePlugin *>(&fixture)));
}

void TestSdk::profileOverloadsKeepBothCapabilities()
{
    ProfileFixture fixture;
    IPlugin *plugin = &fixture;
    IPrinterProfilePlugin *profiles = pluginInterface<IPrinterProfilePlugin>(plugin);
    QVERIFY(profiles);
    QCOMPARE(profiles->capabilities(), QStringList { QStringLiteral("profiles") });
    QCOMPARE(profiles->capabilities(QStringLiteral("M1")).model, QStringLiteral("M1"));
    QCOMPARE(pluginInterface<IExportPlugin>(plugin), nullptr);
    QCOMPARE(pluginInterface<IExportPlugin>(nullptr), nullptr);
}

QTEST_GUILESS_MAIN(TestSdk)
#include "tst_sdk.moc"
