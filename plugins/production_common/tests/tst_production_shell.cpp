/*
 * Checks what the ProductionPlugin template gives a plug-in from its catalogue row: identity,
 * capabilities, log lines and the answers of qt_metacast. Two small shells with different task
 * interfaces stand for the plug-ins, with stubs for the task operations. A context hands the
 * shells a logger that keeps its lines, and the tests compare those. The last test goes through
 * the catalogue itself, whose rows the shells are built on.
 */
#include "ProductionPlugin.h"

#include <talv/plugins/IAutomationPlugin.h>
#include <talv/plugins/ILogger.h>
#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/PluginContext.h>

#include <QtTest>

using namespace talv::plugins;

namespace {

// The level is put in front of the text, so one string comparison checks both.
class RecordingLogger : public ILogger
{
public:
    void info(const QString &message) override { lines.append(QStringLiteral("info: ") + message); }
    void warning(const QString &message) override { lines.append(QStringLiteral("warning: ") + message); }
    void error(const QString &message) override { lines.append(QStringLiteral("error: ") + message); }
    QStringList lines;
};

// Holds the logger without owning it, so the logger must outlive the context. A null logger is
// allowed and gives the case of a context that has nowhere to log.
class TestContext : public PluginContext
{
public:
    explicit TestContext(ILogger *logger)
        : m_logger(logger)
    { }
    ILogger *logger() override { return m_logger; }

private:
    ILogger *m_logger;
};

} // namespace

// Shells over the rows of two plug-ins with different task interfaces; the task operations are
// not what this test is about.
class ShellHotfolder : public ProductionPlugin<IAutomationPlugin>
{
    Q_OBJECT
public:
    ShellHotfolder()
        : ProductionPlugin("com.talv.plugins.automation.hotfolder")
    { }
    // Answered from the row and not from a literal, so the test of this value checks the
    // catalogue's entry.
    QString automationType() const override { return QString::fromLatin1(row().automationType); }
    bool prepareWorkspace(const QString &, AutomationResult &) override { return false; }
    QList<AutomationJob> pendingJobs(const QString &) const override { return {}; }
    bool processJob(const AutomationJob &, AutomationResult &) override { return false; }
};

// The capabilities() override that takes a printer model would hide the one without arguments,
// which lists the plug-in's own words. The using declaration makes both callable on this class.
class ShellOkiProfiles : public ProductionPlugin<IPrinterProfilePlugin>
{
    Q_OBJECT
public:
    using ProductionPlugin::capabilities;
    ShellOkiProfiles()
        : ProductionPlugin("com.talv.plugins.printer.oki")
    { }
    QStringList printerModels() const override { return {}; }
    PrinterCapabilities capabilities(const QString &) const override { return {}; }
    PrinterProfile defaultProfile(const QString &) const override { return {}; }
    QList<MediaProfile> mediaProfiles(const QString &) const override { return {}; }
};

class ProductionShellTest : public QObject
{
    Q_OBJECT

private slots:
    void identityFromTheRow();
    void logsOnlyThroughALogger();
    void casts_data();
    void casts();
    void catalogueIsConsistent();
};

void ProductionShellTest::identityFromTheRow()
{
    ShellHotfolder hotfolder;
    QCOMPARE(hotfolder.id(), QStringLiteral("com.talv.plugins.automation.hotfolder"));
    QCOMPARE(hotfolder.name(), QStringLiteral("Hot Folder Automation"));
    QCOMPARE(hotfolder.version(), QStringLiteral("1.0.0"));
    QCOMPARE(hotfolder.type(), QStringLiteral("automation"));
    QCOMPARE(hotfolder.automationType(), QStringLiteral("hotfolder"));
    // Eight words at run time, although its metadata block lists only five.
    QCOMPARE(hotfolder.capabilities(),
        (QStringList { "hot-folder", "job-json", "file-print-job", "archive-done", "archive-error",
            "retry-queue", "reprint-queue", "production-log" }));

    ShellOkiProfiles oki;
    // Asked through the general interface, as a caller that knows no printer types would, so the
    // overload with a model name cannot be picked by mistake.
    IPlugin *plugin = &oki;
    QCOMPARE(plugin->type(), QStringLiteral("printer-profile"));
    // Only the count and both ends are checked, which still catches a list that is cut short or
    // turned round.
    QCOMPARE(plugin->capabilities().size(), 16);
    QCOMPARE(plugin->capabilities().constFirst(), QStringLiteral("roll-label"));
    QCOMPARE(plugin->capabilities().constLast(), QStringLiteral("cmyk-sheet"));
}

void ProductionShellTest::logsOnlyThroughALogger()
{
    // Declared before the contexts and the plug-ins, so it is destroyed after them.
    RecordingLogger logger;
    TestContext withLogger(&logger);
    TestContext withoutLogger(nullptr);
    ShellHotfolder plugin;

    // Neither a null context nor a context without a logger may make initialize() fail; both
    // rounds have to pass in silence.
    QVERIFY(plugin.initialize(nullptr));
    plugin.shutdown();
    QVERIFY(plugin.initialize(&withoutLogger));
    plugin.shutdown();
    QVERIFY(logger.lines.isEmpty());

    QVERIFY(plugin.initialize(&withLogger));
    plugin.shutdown();
    plugin.shutdown(); // the context is gone: nothing more to say
    // The full list is compared: five initialize and shutdown calls after the silent round would
    // show here if one of them logged twice or at another level.
    QCOMPARE(logger.lines,
        (QStringList { "info: Hot folder automation plugin initialized.",
            "info: Hot folder automation plugin shut down." }));

    ShellOkiProfiles oki;
    QVERIFY(oki.initialize(&withLogger));
    QCOMPARE(logger.lines.constLast(), QStringLiteral("info: OKI printer profile plugin initialized."));
}

// Each row gives a name to ask for, the kind of pointer expected back and which of the two shells
// is asked.
void ProductionShellTest::casts_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("answer"); // "object", "interface", "plugin" or "null"
    QTest::addColumn<bool>("profile");

    QTest::newRow("class name") << QByteArray("ShellHotfolder") << QByteArray("object") << false;
    QTest::newRow("QObject") << QByteArray("QObject") << QByteArray("object") << false;
    QTest::newRow("task class name") << QByteArray("talv::plugins::IAutomationPlugin")
                                     << QByteArray("interface") << false;
    QTest::newRow("task id") << QByteArray(TALV_IAUTOMATIONPLUGIN_IID) << QByteArray("interface") << false;
    QTest::newRow("plug-in id") << QByteArray(TALV_IPLUGIN_IID) << QByteArray("plugin") << false;
    // The general interface is known by its id only, unlike the task interface, which answers to
    // its class name as well.
    QTest::newRow("plug-in class name is not answered")
        << QByteArray("talv::plugins::IPlugin") << QByteArray("null") << false;
    QTest::newRow("other task id") << QByteArray("com.talv.plugins.IRipPlugin/1.0") << QByteArray("null")
                                   << false;
    // A null byte array stands for a null pointer, which casts() passes on as such.
    QTest::newRow("null name") << QByteArray() << QByteArray("null") << false;

    QTest::newRow("profile task class name")
        << QByteArray("talv::plugins::IPrinterProfilePlugin") << QByteArray("interface") << true;
    QTest::newRow("profile task id") << QByteArray(TALV_IPRINTERPROFILEPLUGIN_IID) << QByteArray("interface")
                                     << true;
    QTest::newRow("profile plug-in id") << QByteArray(TALV_IPLUGIN_IID) << QByteArray("plugin") << true;
    // An id that is valid for the other shell must give null here, so that a caller never gets a
    // pointer to an interface the object does not have.
    QTest::newRow("profile with automation id")
        << QByteArray(TALV_IAUTOMATIONPLUGIN_IID) << QByteArray("null") << true;
}

void ProductionShellTest::casts()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, answer);
    QFETCH(bool, profile);

    ShellHotfolder hotfolder;
    ShellOkiProfiles oki;
    // With several base classes, the QObject part and the interface part of one object can lie at
    // different addresses. qt_metacast returns a bare void pointer, so a wrong address would show
    // only in this comparison.
    QObject *object = profile ? static_cast<QObject *>(&oki) : &hotfolder;
    // The cast to the interface has to come before the one to void: going straight from the shell
    // to void would keep the address of the whole object.
    void *task = profile ? static_cast<void *>(static_cast<IPrinterProfilePlugin *>(&oki))
                         : static_cast<IAutomationPlugin *>(&hotfolder);
    IPlugin *plugin = profile ? static_cast<IPlugin *>(&oki) : &hotfolder;

    void *expected = nullptr;
    if (answer == "object")
        expected = object;
    else if (answer == "interface")
        expected = task;
    else if (answer == "plugin")
        expected = plugin;
    // constData() of a null byte array points to an empty string and is not null, so the null name
    // has to be passed explicitly.
    QCOMPARE(object->qt_metacast(name.isNull() ? nullptr : name.constData()), expected);
}

void ProductionShellTest::catalogueIsConsistent()
{
    const QList<ProductionPluginRow> rows = productionPluginRows();
    QCOMPARE(rows.size(), 16);
    QSet<QString> ids;
    for (const ProductionPluginRow &row : rows) {
        const QString id = QString::fromLatin1(row.id);
        // Ids must be unique because rows are looked up by id; a second row with the same one
        // could not be told apart.
        QVERIFY2(!ids.contains(id), row.id);
        ids.insert(id);
        const ProductionPluginRow *found = findProductionPluginRow(id);
        QVERIFY(found);
        // Shows that the lookup came back with this row and not merely with some row.
        QCOMPARE(found->className, row.className);
        // The manifest test cuts three characters off this name for the Windows binary, which is
        // right only while the prefix holds.
        QVERIFY2(QByteArray(row.deliverable).startsWith("libtalv_plugin_"), row.deliverable);
        QVERIFY(row.taskInterface);
        // Only automation plug-ins have an automation type.
        const bool automation = qstrcmp(row.taskInterface->id, TALV_IAUTOMATIONPLUGIN_IID) == 0;
        // Works both ways: an automation row without a type fails, and so does any other row that
        // has one.
        QCOMPARE(qstrlen(row.automationType) > 0, automation);
        // The leading space asks for text in front of the word, as in "Hot folder automation
        // plugin initialized."
        QVERIFY2(QByteArray(row.initializedLine).endsWith(" initialized."), row.initializedLine);
        QVERIFY2(QByteArray(row.shutdownLine).endsWith(" shut down."), row.shutdownLine);
        QVERIFY(!row.capabilityList().isEmpty());
    }
    QVERIFY(!findProductionPluginRow(QStringLiteral("com.talv.plugins.automation.nothing")));
}

QTEST_GUILESS_MAIN(ProductionShellTest)
#include "tst_production_shell.moc"
