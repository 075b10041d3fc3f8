// Ticket and render-job queueing into the label server's intake folder, checked against the
// real talv-label-server, talv-label-batch and hot folder plug-in.
#include "ProductionTestSupport.h"

#include "PrepressTestDocuments.h"
#include "SharedFileTraps.h"
#include "SyncRecord.h"

#include "production/ProductionQueue.h"
#include "production/ProductionTicket.h"
#include "production/TicketActionContext.h"

#include "automation/LabelServerWorkspace.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "format/XmlLabelParser.h"
#include "production/ProductionReadiness.h"
#include "output/PluginLookup.h"

#include <talv/plugins/AutomationJob.h>
#include <talv/plugins/AutomationResult.h>
#include <talv/plugins/IAutomationPlugin.h>
#include <talv/plugins/PluginCast.h>
#include <talv/plugins/RegularFile.h>

#include <QApplication>
#include <QJsonArray>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>

using namespace quorvel::production;

namespace {

QString intake()
{
    return quorvel::defaultLabelServerWorkspace() + QStringLiteral("/automation/incoming");
}

QString configPath()
{
    return quorvel::defaultLabelServerWorkspace() + QStringLiteral("/config/hotfolders.json");
}

// Runs one of the build's programs to its end.
int run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(TALV_BIN_DIR "/") + program, arguments);
    if (!process.waitForFinished(120000))
        return -1;
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The queueing tests that run in a child process of this program (with the sync recorder, or to
// be killed): the child's part, named by TALV_QUEUE_CHILD; it queues into the intake of the
// workspace TALV_QUEUE_WORKSPACE.
QString childMode()
{
    return qEnvironmentVariable("TALV_QUEUE_CHILD");
}

QProcessEnvironment childEnvironment(const QString &scratch, const QString &mode)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its own user data and temporary files go below the scratch folder, also when it is killed.
    environment.insert(QStringLiteral("TMPDIR"), scratch);
    environment.insert(QStringLiteral("TALV_QUEUE_CHILD"), mode);
    environment.insert(QStringLiteral("TALV_QUEUE_WORKSPACE"), scratch + QStringLiteral("/workspace"));
    environment.insert(QStringLiteral("TALV_QUEUE_ACKS"), scratch + QStringLiteral("/acks"));
    return environment;
}

bool wholeJsonObject(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && QJsonDocument::fromJson(file.readAll()).isObject();
}

} // namespace

class TestProductionQueue : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    productiontest::Window mWindow;
    productiontest::FakePrompter *mPrompter = nullptr;
    int mRefreshes = 0;
    ProductionTicketForm mForm;

    TicketActionContext context()
    {
        TicketActionContext context;
        context.dialog = &mWindow.window;
        static ProductionHost host;
        host = mWindow.host();
        context.host = &host;
        context.form = [this] {
            ProductionTicketForm form = mForm;
            form.document = mWindow.model.get();
            return form;
        };
        context.refreshTicket = [this] { ++mRefreshes; };
        return context;
    }

    // A saved label, a CSV of three records, no proof required: a queueable run.
    void queueableRun()
    {
        mWindow.model = productiontest::document(50, 30);
        prepresstest::addText(*mWindow.model, 2, 2, QStringLiteral("${name}"));
        QVERIFY(productiontest::save(*mWindow.model, mDir.filePath(QStringLiteral("Spring Sale (v2).talv"))));
        mForm = ProductionTicketForm();
        mForm.quantity = 2;
        mForm.targetPrinter = QStringLiteral("Other");
        mForm.routeIndex = 0;
        mForm.routeText = QStringLiteral("TALV RIP hotfolder / NanoPi");
        mForm.requireApprovedBat = false;
        mForm.dataFilePath
            = productiontest::writeFile(mDir.filePath(QStringLiteral("names.csv")), "name\nAda\nBob\nCleo\n");
        mForm.recordRangeEnabled = true;
        mForm.recordFirst = 1;
        mForm.recordLast = 3;
        mForm.recordMaximum = 3;
    }

    QStringList queued() const { return productiontest::fileNames(intake()); }

    // The child's part: queues a render job and a ticket into the parent's workspace (once, or
    // until it is killed), telling of every file reported as queued when it is reported.
    void queueInChild(bool again)
    {
        productiontest::writeFile(configPath(),
            QJsonDocument(QJsonObject { { "workspacePath", qEnvironmentVariable("TALV_QUEUE_WORKSPACE") } })
                .toJson());
        mPrompter->onMessage = [](const productiontest::FakePrompter::Message &message) {
            if (message.icon != QMessageBox::Information)
                return;
            const QString path = message.text.section(QLatin1Char('\n'), 1, 1);
            talv::testing::markSyncLog(path);
            QFile acks(qEnvironmentVariable("TALV_QUEUE_ACKS"));
            if (acks.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
                acks.write(path.toUtf8() + '\n');
        };
        for (int round = 0; round < (again ? 2000 : 1); ++round) {
            queueRenderJob(context());
            queueProductionTicket(context());
        }
    }

private slots:
    void init()
    {
        QDir(quorvel::defaultLabelServerWorkspace()).removeRecursively();
        mPrompter = new productiontest::FakePrompter;
        mRefreshes = 0;
        queueableRun();
    }

    void cleanup()
    {
        delete mPrompter;
        mPrompter = nullptr;
    }

    void queueFileNames_data()
    {
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("name");
        QTest::newRow("saved") << "Spring Sale (v2)"
                               << "20250131T235959Z-Spring-Sale-v2-.automation-job.json";
        QTest::newRow("untitled") << "Untitled1"
                                  << "20250131T235959Z-Untitled1.automation-job.json";
        QTest::newRow("blank") << "  "
                               << "20250131T235959Z-label-job.automation-job.json";
        QTest::newRow("leading blank kept") << " x"
                                            << "20250131T235959Z--x.automation-job.json";
    }

    void queueFileNames()
    {
        QFETCH(QString, shortName);
        QFETCH(QString, name);
        const QDateTime time(QDate(2025, 1, 31), QTime(23, 59, 59), Qt::UTC);
        QCOMPARE(queueFileName(shortName, QStringLiteral("automation-job"), time), name);
    }

    void intakeFolderFromTheHotFolderConfiguration_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("folder");
        // A folder of this test program's own home, outside the default workspace.
        const QString other = QDir::home().filePath(QStringLiteral("other-ws"));
        QTest::newRow("no configuration") << QByteArray() << intake();
        QTest::newRow("no members") << QByteArray("{}") << intake();
        QTest::newRow("workspace only") << QJsonDocument(QJsonObject { { "workspacePath", other } }).toJson()
                                        << other + QStringLiteral("/automation/incoming");
        // As the Hotfolder Manager writes it: the workspace's own intake.
        QTest::newRow("the workspace's own intake")
            << QJsonDocument(QJsonObject { { "workspacePath", other },
                                 { "automation", QJsonObject { { "incoming", QString(other + QStringLiteral("/automation/incoming")) } } } })
                   .toJson()
            << other + QStringLiteral("/automation/incoming");
    }

    void intakeFolderFromTheHotFolderConfiguration()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, folder);
        if (!config.isNull())
            productiontest::writeFile(configPath(), config);
        QDir(folder).removeRecursively();
        QCOMPARE(automationIntakeFolder(), folder);

        QString written;
        QVERIFY(queueFileToAutomationIncoming(nullptr, QStringLiteral("Jam"), QJsonObject { { "a", 1 } },
            QStringLiteral("production-ticket"), &written));
        QCOMPARE(QFileInfo(written).absolutePath(), folder);
        QVERIFY(QFileInfo(written).fileName().endsWith(QLatin1String("-Jam.production-ticket.json")));
        // Indented, keys in order, a final line feed; no temporary file left behind.
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("{\n    \"a\": 1\n}\n"));
        QCOMPARE(productiontest::fileNames(folder), QStringList { QFileInfo(written).fileName() });
        QDir(folder).removeRecursively();
    }

    // A configuration that cannot be used may name another intake: nothing is written to the
    // default one, and the warning says what is wrong with which file.
    void damagedHotFolderConfigurationIsRefused_data()
    {
        QTest::addColumn<QByteArray>("config"); // null: a folder where the file should be
        QTest::addColumn<QString>("problem");
        QTest::newRow("cut off naming another intake")
            << QByteArray(R"({"workspacePath": "/srv/labels", "automation": {"incoming": "/srv/lab)")
            << "is not valid JSON (unterminated string at byte 70).";
        QTest::newRow("array") << QByteArray("[]") << "holds no JSON object.";
        QTest::newRow("workspace of another type") << QByteArray(R"({"workspacePath": 7})")
                                                   << "has a \"workspacePath\" that is not a text.";
        QTest::newRow("automation of another type") << QByteArray(R"({"automation": ["/srv/in"]})")
                                                    << "has an \"automation\" entry that is not an object.";
        QTest::newRow("incoming of another type")
            << QByteArray(R"({"automation": {"incoming": {"path": "/srv/in"}}})")
            << "has an \"automation\" \"incoming\" folder that is not a text.";
        QTest::newRow("unreadable") << QByteArray() << QString();
        // An intake no label server watches: a job written there would be "queued" and never print.
        QTest::newRow("incoming outside the workspace")
            << QByteArray(R"({"workspacePath": "/srv/labels", "automation": {"incoming": "/srv/other-intake"}})")
            << "names the intake folder /srv/other-intake, which no label server watches: the label server takes "
               "jobs only from /srv/labels/automation/incoming.";
    }
    void damagedHotFolderConfigurationIsRefused()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, problem);
        if (config.isNull())
            QVERIFY(QDir().mkpath(configPath()));
        else
            productiontest::writeFile(configPath(), config);
        QString error;
        QCOMPARE(automationIntakeFolder(&error), QString());
        const QString expected = problem.isEmpty()
            ? QStringLiteral(
                "The hot folder configuration %1 cannot be opened (not a regular file but a folder).")
                  .arg(configPath())
            : QStringLiteral("The hot folder configuration %1 %2").arg(configPath(), problem);
        QVERIFY2(error.startsWith(expected), qPrintable(error));

        QString written = QStringLiteral("untouched");
        QVERIFY(!queueFileToAutomationIncoming(
            nullptr, QStringLiteral("Jam"), QJsonObject(), QStringLiteral("production-ticket"), &written));
        QCOMPARE(written, QStringLiteral("untouched"));
        QCOMPARE(mPrompter->messages.last().icon, QMessageBox::Warning);
        QCOMPARE(mPrompter->lastText(), error + QStringLiteral("\nNothing was queued."));
        QVERIFY(!QFileInfo::exists(intake()));
    }

    // The configuration lies in the workspace that the label server and outside writers share:
    // Queue Ticket and Queue Render Job take whatever is there at once, refuse with the file and
    // what it is, and queue into the intake that a valid one names.
    void intakeFromEveryKindOfConfiguration_data()
    {
        // Empty reason: queued.
        talv::testing::addSharedFileTrapRows("reason", talv::plugins::kMaxSharedSettingsFileBytes);
    }
    void intakeFromEveryKindOfConfiguration()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString workspace = mDir.filePath(QStringLiteral("named-workspace"));
        const QString named = workspace + QStringLiteral("/automation/incoming");
        QVERIFY(
            talv::testing::makeSharedFileTrap(kind, configPath(), talv::plugins::kMaxSharedSettingsFileBytes,
                QJsonDocument(QJsonObject { { "workspacePath", workspace } }).toJson()));
        const talv::testing::FifoWatchdog watchdog({ configPath() });
        queueProductionTicket(context());
        queueRenderJob(context());
        QVERIFY2(!watchdog.released(), "queueing waited for a writer of the FIFO");
        QCOMPARE(mPrompter->messages.size(), 2);
        if (reason.isEmpty()) {
            QCOMPARE(productiontest::fileNames(named).size(), 2);
            QCOMPARE(mPrompter->messages.last().icon, QMessageBox::Information);
            return;
        }
        for (const auto &message : mPrompter->messages) {
            QCOMPARE(message.icon, QMessageBox::Warning);
            QVERIFY2(message.text.contains(configPath()) && message.text.contains(reason)
                    && message.text.endsWith(QLatin1String("Nothing was queued.")),
                qPrintable(message.text));
        }
        QVERIFY(!QFileInfo::exists(named) && !QFileInfo::exists(intake()));
    }

    void blankIntakeIsRefused()
    {
        productiontest::writeFile(configPath(), R"({"automation": {"incoming": "   "}})");
        QString written = QStringLiteral("untouched");
        QVERIFY(!queueFileToAutomationIncoming(
            nullptr, QStringLiteral("Jam"), QJsonObject(), QStringLiteral("x"), &written));
        QCOMPARE(written, QStringLiteral("untouched"));
        QCOMPARE(mPrompter->lastText(), QStringLiteral("Could not prepare automation incoming folder:\n   "));
        QCOMPARE(mPrompter->messages.last().title, QStringLiteral("Production Job Ticket"));
        QVERIFY(queued().isEmpty());
    }

    void secondFileOfTheSameSecondGetsACounter()
    {
        // Retried when the clock passed a second boundary between the two writes.
        for (int attempt = 0; attempt < 5; ++attempt) {
            QString first, second;
            QVERIFY(queueFileToAutomationIncoming(
                nullptr, QStringLiteral("Sample"), {}, QStringLiteral("automation-job"), &first));
            QVERIFY(queueFileToAutomationIncoming(
                nullptr, QStringLiteral("Sample"), {}, QStringLiteral("automation-job"), &second));
            if (QFileInfo(first).fileName().left(16) != QFileInfo(second).fileName().left(16)) {
                // The next attempt's first file must not find this one's second under its name.
                QVERIFY(QFile::remove(first) && QFile::remove(second));
                continue;
            }
            QCOMPARE(second, first.chopped(5) + QStringLiteral("-1.json"));
            return;
        }
        QFAIL("clock kept changing seconds");
    }

    // What Queue Render Job and Queue Ticket report as queued is on disk for good when it is
    // reported: in a child with the sync recorder preloaded, each report follows the sync of its
    // file, the link or rename that gave it its name, and the sync of the intake folder.
    void queuedFilesAreOnDiskWhenReported()
    {
        if (childMode() == QLatin1String("record"))
            return queueInChild(false);
        if (talv::testing::syncRecorderLibrary().isEmpty())
            QSKIP("the sync recorder was not built");
        QTemporaryDir scratch;
        const QString log = scratch.filePath(QStringLiteral("sync.log"));
        QProcess child;
        child.setProcessEnvironment(talv::testing::syncRecordingEnvironment(
            childEnvironment(scratch.path(), QStringLiteral("record")), log));
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(
            QCoreApplication::applicationFilePath(), { QStringLiteral("queuedFilesAreOnDiskWhenReported") });
        QVERIFY(child.waitForFinished(120000));
        QVERIFY2(
            child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, child.readAll().constData());

        const QList<talv::testing::SyncEvent> events = talv::testing::readSyncLog(log);
        QStringList reported;
        for (qsizetype i = 0; i < events.size(); ++i) {
            if (events.at(i).call != "mark")
                continue;
            const QString path = events.at(i).text;
            reported.append(QFileInfo(path).fileName());
            const QString problem = talv::testing::durablePlacementProblem(events, path, i);
            QVERIFY2(problem.isEmpty(),
                qPrintable(problem + QLatin1Char('\n') + talv::testing::syncLogText(events)));
        }
        QCOMPARE(reported.size(), 2);
        QVERIFY2(reported.at(0).endsWith(QLatin1String(".automation-job.json"))
                && reported.at(1).endsWith(QLatin1String(".production-ticket.json")),
            qPrintable(reported.join(' ')));
    }

    // Two designers queueing into one intake at once, killed at random moments: every file
    // there is whole, every one reported as queued is there, and none is left half written.
    void killedQueueingLeavesWholeFilesOnly()
    {
        if (childMode() == QLatin1String("loop"))
            return queueInChild(true);
        QTemporaryDir scratch;
        const QString incoming = scratch.filePath(QStringLiteral("workspace/automation/incoming"));
        const quint32 seed = qEnvironmentVariableIsSet("TALV_KILL_LOOP_SEED")
            ? quint32(qEnvironmentVariableIntValue("TALV_KILL_LOOP_SEED"))
            : QRandomGenerator::global()->generate();
        qInfo("kill loop seed %u", seed);
        QRandomGenerator random(seed);
        for (int round = 0; round < 4; ++round) {
            QProcess first;
            QProcess second;
            for (QProcess *child : { &first, &second }) {
                child->setProcessEnvironment(childEnvironment(scratch.path(), QStringLiteral("loop")));
                child->setProcessChannelMode(QProcess::MergedChannels);
                child->start(QCoreApplication::applicationFilePath(),
                    { QStringLiteral("killedQueueingLeavesWholeFilesOnly") });
                QVERIFY(child->waitForStarted(10000));
            }
            QTest::qWait(random.bounded(300, 1500));
            for (QProcess *child : { &first, &second }) {
                ::kill(pid_t(child->processId()), SIGKILL);
                QVERIFY(child->waitForFinished(10000));
            }
            for (const QString &name : QDir(incoming).entryList(QDir::Files))
                QVERIFY2(
                    name.endsWith(QLatin1String(".tmp")) || wholeJsonObject(QDir(incoming).filePath(name)),
                    qPrintable(name + QStringLiteral(" is torn")));
            QFile acks(scratch.filePath(QStringLiteral("acks")));
            if (acks.open(QIODevice::ReadOnly)) {
                for (const QByteArray &line : acks.readAll().split('\n')) {
                    if (!line.isEmpty())
                        QVERIFY2(wholeJsonObject(QString::fromUtf8(line)), line.constData());
                }
            }
        }
        qInfo("%lld files queued", qlonglong(QDir(incoming).entryList(QDir::Files).size()));
        QCOMPARE(
            QDir(incoming).entryList({ QStringLiteral("*.tmp") }, QDir::Files | QDir::Hidden), QStringList());
    }

    // A file that merely has the name of the queue file's temporary is neither written through
    // nor removed.
    void fileNamedLikeTheTemporaryIsLeftAlone()
    {
        QVERIFY(QDir().mkpath(intake()));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QStringList planted;
        for (int second = 0; second < 3; ++second) {
            planted.append(QDir(intake()).filePath(
                queueFileName(QStringLiteral("Sample"), QStringLiteral("automation-job"), now.addSecs(second))
                + QStringLiteral(".tmp")));
            productiontest::writeFile(planted.last(), "mine");
        }
        QString written;
        QVERIFY(queueFileToAutomationIncoming(
            nullptr, QStringLiteral("Sample"), {}, QStringLiteral("automation-job"), &written));
        QVERIFY(QFileInfo(written).isFile());
        for (const QString &path : std::as_const(planted)) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            QCOMPARE(file.readAll(), QByteArray("mine"));
        }
        QCOMPARE(queued().size(), 4);
    }

    void recordsFromACsvFile()
    {
        mForm.dataFilePath = productiontest::writeFile(
            mDir.filePath(QStringLiteral("Rows.CSV")), "name, ,qty,name\nAda,x,2,Ann\nBob\n,,\nDan,,4,Dee\n");
        mForm.recordFirst = 1;
        mForm.recordLast = 4;
        const QJsonArray data = gatherRenderJobRecords(context().form(), nullptr);
        // As the delimited-text merge kind reads the file: a blank header drops its column, a later
        // column of the same name wins where the row has it, a short row gets empty texts; the
        // record of empty cells still counts as record 3.
        QCOMPARE(data,
            (QJsonArray { QJsonObject { { "name", "Ann" }, { "qty", "2" } },
                QJsonObject { { "name", "Bob" }, { "qty", "" } }, QJsonObject { { "name", "" }, { "qty", "" } },
                QJsonObject { { "name", "Dee" }, { "qty", "4" } } }));

        mForm.recordFirst = 4;
        mForm.recordLast = 2;
        QCOMPARE(gatherRenderJobRecords(context().form(), nullptr),
            (QJsonArray { QJsonObject { { "name", "Dee" }, { "qty", "4" } } }));
    }

    void recordsFromJsonAndExcel()
    {
        mForm.dataFilePath = productiontest::writeFile(
            mDir.filePath(QStringLiteral("rows.Json")), R"([{"n": 1}, {}, {"n": 3.0}])");
        mForm.recordFirst = 2;
        mForm.recordLast = 3;
        // Records 2 and 3 are {} and {"n": 3.0}; the empty one is left out, the number keeps the
        // text the file writes.
        QCOMPARE(gatherRenderJobRecords(context().form(), nullptr),
            (QJsonArray { QJsonObject { { "n", "3.0" } } }));

        quorvel::CommandPluginHost plugins;
        QList<talv::plugins::PluginManager::PluginInfo> found
            = plugins.manager.scanDirectory(QDir(productiontest::pluginsFolder()));
        plugins.manager.loadPlugins(found);
        mForm.dataFilePath = QStringLiteral(TALV_TEST_DATA_DIR "/orders.xlsx");
        mForm.recordFirst = 2;
        mForm.recordLast = 3;
        QCOMPARE(gatherRenderJobRecords(context().form(), &plugins.manager),
            (QJsonArray { QJsonObject { { "name", "Bob" }, { "qty", "3" } },
                QJsonObject { { "name", "Cleo" }, { "qty", "5" } } }));
    }

    void placeholderRecords()
    {
        mForm.dataFilePath = productiontest::writeFile(mDir.filePath(QStringLiteral("list.txt")), "a\nb\n");
        mForm.recordRangeEnabled = false;
        const QJsonObject job
            = buildRenderJob(context().form(), gatherRenderJobRecords(context().form(), nullptr));
        QCOMPARE(job.value(QStringLiteral("data")).toArray(),
            (QJsonArray { QJsonObject { { "_dataFile", mForm.dataFilePath } } }));
        QCOMPARE(job.value(QStringLiteral("recordLast")).toInt(), 1);
        QCOMPARE(job.value(QStringLiteral("selectedRecordCount")).toInt(), 1);
        QCOMPARE(job.value(QStringLiteral("sourceRecordTotal")).toInt(), 0);
        QCOMPARE(job.value(QStringLiteral("sourceRecordFirst")).toInt(), 1);

        mForm.dataFilePath.clear();
        QCOMPARE(gatherRenderJobRecords(context().form(), nullptr), (QJsonArray { QJsonObject() }));
    }

    void renderJobRecord()
    {
        mForm.recordFirst = 10;
        mForm.recordLast = 5;
        mForm.recordMaximum = 12;
        const QJsonObject job
            = buildRenderJob(context().form(), QJsonArray { QJsonObject { { "name", "J" } } });
        QCOMPARE(job.value(QStringLiteral("format")).toString(), QStringLiteral("TALV_AUTOMATION_JOB"));
        QCOMPARE(job.value(QStringLiteral("template")).toString(), mWindow.model->fileName());
        QCOMPARE(job.value(QStringLiteral("printer")).toString(), QStringLiteral("Other"));
        QCOMPARE(job.value(QStringLiteral("recordFirst")).toInt(), 1);
        QCOMPARE(job.value(QStringLiteral("recordLast")).toInt(), 1);
        QCOMPARE(job.value(QStringLiteral("sourceRecordFirst")).toInt(), 10);
        QCOMPARE(job.value(QStringLiteral("sourceRecordLast")).toInt(), 5);
        QCOMPARE(job.value(QStringLiteral("sourceRecordTotal")).toInt(), 12);
        QCOMPARE(job.value(QStringLiteral("estimatedLabelCount")).toInt(), 2);
        QCOMPARE(job.value(QStringLiteral("outputRoute")).toString(), QStringLiteral("talv-rip"));
        QCOMPARE(job.value(QStringLiteral("scheduledAt")), QJsonValue(QString()));
        QVERIFY(!job.contains(QStringLiteral("color")));
        QCOMPARE(job.value(QStringLiteral("productionTicket"))
                     .toObject()
                     .value(QStringLiteral("format"))
                     .toString(),
            QStringLiteral("TALV_PRODUCTION_TICKET"));

        const QStringList routes { "talv-rip", "talv-rip", "talv-rip", "official-driver", "pdf-file",
            "queue-only", "talv-rip" };
        for (int index = -1; index <= 5; ++index)
            QCOMPARE(renderJobOutputRoute(index), routes.at(index + 1));
    }

    void savingComesFirst()
    {
        mWindow.model->setModified();
        mPrompter->questionAnswers = { QMessageBox::Cancel };
        queueRenderJob(context());
        QCOMPARE(mPrompter->questions,
            QStringList { "The label must be saved before queuing a render job. Save it now?" });
        QCOMPARE(mPrompter->questionButtons.last(), QMessageBox::Save | QMessageBox::Cancel);
        QCOMPARE(mPrompter->questionDefaults.last(), QMessageBox::Save);
        QCOMPARE(mWindow.saves, 0);

        // Saving that leaves the label modified stops the job.
        mPrompter->questionAnswers = { QMessageBox::Save };
        queueRenderJob(context());
        QCOMPARE(mWindow.saves, 1);
        QCOMPARE(mPrompter->lastText(),
            QStringLiteral("Render job was not queued because the label is still unsaved or modified."));
        QVERIFY(queued().isEmpty());

        // A save that succeeds lets it go on.
        mWindow.onSave = [this] { productiontest::save(*mWindow.model, mWindow.model->fileName()); };
        mPrompter->questionAnswers = { QMessageBox::Save };
        queueRenderJob(context());
        mWindow.onSave = nullptr;
        QCOMPARE(queued().size(), 1);
    }

    void blockedRunIsRefused()
    {
        mForm.requireApprovedBat = true;
        queueRenderJob(context());
        QCOMPARE(mPrompter->lastText(),
            QStringLiteral(
                "Render job was not queued:\nApproved BAT proof is required before queueing production."));
        QCOMPARE(mPrompter->messages.last().icon, QMessageBox::Warning);
        QCOMPARE(mRefreshes, 1);
        QVERIFY(queued().isEmpty());
    }

    // 5000 labels is the short-run target: above it the job is queued when the user says Yes,
    // as the renderer prints it; at it no question is asked.
    void aboveTheShortRunTargetAsks()
    {
        mForm.quantity = 1834; // three records: 5502 labels
        queueRenderJob(context()); // no answer given: No
        QCOMPARE(mPrompter->questions,
            QStringList { "This job is estimated at 5502 labels, above the 5000-label short-run target. Queue it "
                          "anyway?" });
        QCOMPARE(mPrompter->questionButtons.last(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(mPrompter->questionDefaults.last(), QMessageBox::No);
        QVERIFY(queued().isEmpty());

        mPrompter->questionAnswers = { QMessageBox::Yes };
        queueRenderJob(context());
        QCOMPARE(queued().size(), 1);
        const QJsonObject job = productiontest::readJson(intake() + QLatin1Char('/') + queued().first());
        QCOMPARE(job.value("quantity").toInt(), 1834);
        QCOMPARE(job.value("estimatedLabelCount").toInt(), 5502);

        mPrompter->questions.clear();
        mForm.quantity = 1666;
        queueRenderJob(context());
        QVERIFY(mPrompter->questions.isEmpty());
        QCOMPARE(queued().size(), 2);
    }

    // A label with merge fields and no data file would print every field empty: the readiness
    // shows the renderer's verdict and Queue Render Job writes nothing. Without merge fields the
    // placeholder record prints the label as it is.
    void jobTheRendererRefusesIsNotQueued_data()
    {
        QTest::addColumn<QString>("mergeSource"); // "" for none
        QTest::newRow("the label's merge file there") << "names.csv";
        QTest::newRow("the label's merge file absent") << "gone.csv";
        QTest::newRow("no merge source") << QString();
    }

    // A label that reads ${name} and a ticket that names no data file: the render job would
    // print every label without its name, whatever merge file the label once had.
    void jobTheRendererRefusesIsNotQueued()
    {
        QFETCH(QString, mergeSource);
        if (!mergeSource.isEmpty()) {
            quorvel::merge::Factory::init();
            quorvel::merge::Merge *merge
                = quorvel::merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys"));
            mWindow.model->setMerge(merge);
            merge->setSource(mDir.filePath(mergeSource));
        }
        QVERIFY(productiontest::save(*mWindow.model, mWindow.model->fileName()));
        mForm.dataFilePath.clear();
        mForm.recordRangeEnabled = false;
        const QString refusal = QStringLiteral(
            "automation job records hold none of the template's merge fields (name); give their values in \"data\".");
        QCOMPARE(evaluateProductionReadiness(context().form()).blockingIssues,
            QStringList { "The label server would refuse the render job: " + refusal });
        queueRenderJob(context());
        QCOMPARE(mPrompter->lastText(), "Render job was not queued:\nThe label server would refuse the render job: " + refusal);
        QVERIFY(queued().isEmpty());

        // A label that reads no field needs no data.
        mWindow.model = productiontest::document(50, 30);
        QVERIFY(productiontest::save(*mWindow.model, mDir.filePath(QStringLiteral("plain.talv"))));
        QVERIFY(evaluateProductionReadiness(context().form()).blockingIssues.isEmpty());
        queueRenderJob(context());
        QCOMPARE(queued().size(), 1);
    }

    // Queue Ticket asks for the same save and refuses the same blocked runs as Queue Render Job.
    void queueTicketPassesTheSameGates()
    {
        mWindow.model = productiontest::document();
        mForm.requireApprovedBat = true;
        const int saves = mWindow.saves;
        mPrompter->questionAnswers = { QMessageBox::Cancel };
        queueProductionTicket(context());
        QCOMPARE(mPrompter->questions,
            QStringList { "The label must be saved before queuing a production ticket. Save it now?" });
        QCOMPARE(mPrompter->questionDefaults.last(), QMessageBox::Save);
        mPrompter->questionAnswers = { QMessageBox::Save };
        queueProductionTicket(context());
        QCOMPARE(mWindow.saves, saves + 1);
        QCOMPARE(mPrompter->lastText(),
            QStringLiteral("Production ticket was not queued because the label is still unsaved or modified."));
        QVERIFY(queued().isEmpty());

        // Saved, but no approved proof and a label wider than the media.
        QVERIFY(productiontest::save(*mWindow.model, mDir.filePath(QStringLiteral("wide.talv"))));
        talv::plugins::MediaProfile narrow;
        narrow.id = QStringLiteral("narrow");
        narrow.name = QStringLiteral("Narrow roll");
        narrow.widthMm = 40;
        mForm.mediaProfile = narrow;
        queueProductionTicket(context());
        QCOMPARE(mPrompter->lastText(),
            QStringLiteral("Production ticket was not queued:\nApproved BAT proof is required before queueing "
                           "production.\nLabel width 50.00 mm exceeds selected media width 40.00 mm."));
        QCOMPARE(mPrompter->messages.last().icon, QMessageBox::Warning);
        QCOMPARE(mRefreshes, 1);
        QVERIFY(queued().isEmpty());

        // A queueable run is queued.
        mForm.requireApprovedBat = false;
        mForm.mediaProfile.reset();
        queueProductionTicket(context());
        const QStringList files = queued();
        QCOMPARE(files.size(), 1);
        QVERIFY(files.first().endsWith(QLatin1String("-wide.production-ticket.json")));
        const QJsonObject ticket = productiontest::readJson(intake() + QLatin1Char('/') + files.first());
        QCOMPARE(
            ticket.value(QStringLiteral("readiness")).toObject().value(QStringLiteral("status")).toString(),
            QStringLiteral("queueable"));
        QCOMPARE(mWindow.status(), QStringLiteral("Production ticket queued"));
        // What happens to it is said: it is filed, and prints nothing.
        QCOMPARE(mPrompter->lastText(),
            QStringLiteral("Production ticket queued in:\n") + intake() + QLatin1Char('/') + files.first()
                + QStringLiteral("\n\nThe label server files the ticket with the run's record and prints nothing "
                                 "from it; Queue Render Job queues the labels to print."));
    }

    // A data file that cannot give the run its records stops both queueing buttons, whatever
    // the dialog read from it earlier: a placeholder run would print labels without data.
    void unusableDataFileIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // null: a folder of that name
        QTest::addColumn<QString>("problem"); // %1 is the file
        QTest::newRow("missing") << "gone.csv" << QByteArray("skip")
                                 << "not queued:\nThe selected data file %1 was not found.";
        QTest::newRow("not a regular file")
            << "folder.csv" << QByteArray()
            << "The data file %1 could not be read (not a regular file but a folder).";
        QTest::newRow("file of another kind, not a regular file")
            << "list.txt" << QByteArray()
            << "The data file %1 could not be read (not a regular file but a folder).";
        QTest::newRow("quote never closed") << "open.csv" << QByteArray("name\n\"Ada\nBob\n")
                                            << "Cannot read the merge source \"%1\": the quoted field that starts on "
                                               "line 2 is never closed.";
        // As a spreadsheet program saves plain CSV; talv-label-batch refuses it in the same words.
        QTest::newRow("Windows-1252") << "latin.csv" << QByteArray("name\nCaf\xE9 M\xFCller\nBob\n")
                                      << "%1: the text is not valid UTF-8 on line 2. Save the file as UTF-8 (or as "
                                         "UTF-16 with a byte-order mark) and read it again.";
        QTest::newRow("broken JSON") << "rows.json" << QByteArray("[{\"name\": ")
                                     << "%1: JSON parse error: ";
        QTest::newRow("emptied since the dialog read it")
            << "names.csv" << QByteArray("name\n") << "The data file %1 has no data records.";
    }
    void unusableDataFileIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        const QString path = mDir.filePath(name);
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (content.isNull())
            QVERIFY(QDir().mkpath(path));
        else if (content != "skip")
            productiontest::writeFile(path, content);
        mForm.dataFilePath = path;
        const QString expected = problem.arg(path);
        for (const auto queue : { &queueRenderJob, &queueProductionTicket }) {
            mPrompter->messages.clear();
            queue(context());
            QVERIFY(queued().isEmpty());
            QCOMPARE(mPrompter->messages.size(), 1);
            QCOMPARE(mPrompter->messages.last().icon, QMessageBox::Warning);
            const QString text = mPrompter->lastText();
            QVERIFY2(text.contains(expected), qPrintable(text));
            if (content != "skip")
                QVERIFY2(text.endsWith(QLatin1String("\nNothing was queued.")), qPrintable(text));
        }
        QDir(path).removeRecursively();
    }

    // The ticket counted 3 records; the file now gives fewer in its range: nothing is
    // queued, the user is told both counts, and the dialog reads the file again.
    void fewerRecordsThanTheTicketIsRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("gathered");
        QTest::newRow("rewritten with fewer") << QByteArray("name\nAda\n") << 1;
        QTest::newRow("one record less") << QByteArray("name\nAda\nBob\n") << 2;
    }
    void fewerRecordsThanTheTicketIsRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, gathered);
        productiontest::writeFile(mForm.dataFilePath, content);
        queueRenderJob(context());
        QVERIFY(queued().isEmpty());
        QCOMPARE(mRefreshes, 1);
        QCOMPARE(mPrompter->messages.size(), 1);
        QCOMPARE(mPrompter->lastText(),
            QStringLiteral("The ticket counts 3 records (records 1 to 3), but the data file %1 now gives %2 in "
                           "that range. The ticket has been read again; check it and queue again.\nNothing was "
                           "queued.")
                .arg(mForm.dataFilePath)
                .arg(gathered));
    }

    // A file that grew under the ticket still fills the range, but the ticket counts a total
    // the file no longer has: neither the ticket nor the job is queued, and the dialog reads it again.
    void grownFileIsRefusedForTicketAndJob()
    {
        productiontest::writeFile(mForm.dataFilePath, "name\nAda\nBob\nCleo\nDan\n");
        for (const auto queue : { &queueProductionTicket, &queueRenderJob }) {
            mPrompter->messages.clear();
            mRefreshes = 0;
            queue(context());
            QVERIFY(queued().isEmpty());
            QCOMPARE(mRefreshes, 1);
            QCOMPARE(mPrompter->lastText(),
                QStringLiteral("The ticket counts 3 records in the data file %1, but it now holds 4. The ticket "
                               "has been read again; check it and queue again.\nNothing was queued.")
                    .arg(mForm.dataFilePath));
        }
    }

    // The hand-written approval file of a shop floor mishap never lets a render job through.
    void fakeApprovalFileIsRefused()
    {
        mForm.requireApprovedBat = true;
        mForm.proofPath = productiontest::writeFile(
            mDir.filePath(QStringLiteral("ok.json")), R"({"format":"TALV_PROOF_APPROVAL","status":"approved"})");
        queueRenderJob(context());
        QCOMPARE(mPrompter->lastText(),
            QStringLiteral("Render job was not queued:\nBAT proof ok.json does not lie in the proofs/approved folder "
                           "of a proof workspace; only a proof approved in Tools > Proof Approval counts."));
        QVERIFY(queued().isEmpty());
    }

    void theLabelServerRendersAQueuedJob()
    {
        queueRenderJob(context());
        QCOMPARE(mWindow.status(), QStringLiteral("Render job queued"));
        const QStringList files = queued();
        QCOMPARE(files.size(), 1);
        QVERIFY(files.first().endsWith(QLatin1String("-Spring-Sale-v2-.automation-job.json")));
        const QJsonObject job = productiontest::readJson(intake() + QLatin1Char('/') + files.first());
        QCOMPARE(job.value(QStringLiteral("data")).toArray().size(), 3);
        QCOMPARE(job.value(QStringLiteral("data")).toArray().first().toObject(),
            (QJsonObject { { "name", "Ada" } }));

        const QString workspace = quorvel::defaultLabelServerWorkspace();
        QByteArray output;
        QCOMPARE(
            run(QStringLiteral("talv-label-server"), { "-w", workspace, "--claim-incoming" }, &output), 0);
        QCOMPARE(productiontest::fileNames(workspace + QStringLiteral("/automation/processing")), files);
        QCOMPARE(run(QStringLiteral("talv-label-server"),
                     { "-w", workspace, "--render-processing", "--batch-executable",
                         TALV_BIN_DIR "/talv-label-batch" },
                     &output),
            0);
        QVERIFY2(productiontest::fileNames(workspace + QStringLiteral("/automation/done")) == files,
            output.constData());
        const QStringList rendered = productiontest::fileNames(workspace + QStringLiteral("/rendered"));
        QCOMPARE(rendered.size(), 1);
        QVERIFY(QFileInfo(workspace + QStringLiteral("/rendered/") + rendered.first()).size() > 0);
    }

    // The bundled sample, its addresses saved by a spreadsheet program (a byte-order mark, CR LF),
    // 300 copies of each: past the short-run target, asked, queued and printed by the label
    // server, every label of it.
    void theBundledSampleQueuesAndPrints()
    {
        QVERIFY(QFile::copy(QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.talv"),
            mDir.filePath(QStringLiteral("shipping-labels.talv"))));
        QFile csv(QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        mForm.dataFilePath = productiontest::writeFile(mDir.filePath(QStringLiteral("addresses.csv")),
            "\xEF\xBB\xBF" + csv.readAll().replace("\n", "\r\n"));
        mWindow.model.reset(
            quorvel::model::XmlLabelParser::readFile(mDir.filePath(QStringLiteral("shipping-labels.talv"))));
        QVERIFY(mWindow.model);
        mForm.quantity = 300;
        mForm.recordLast = 20;
        mForm.recordMaximum = 20;
        QCOMPARE(evaluateProductionReadiness(context().form()).blockingIssues, QStringList());

        mPrompter->questionAnswers = { QMessageBox::Yes };
        queueRenderJob(context());
        QCOMPARE(mPrompter->questions,
            QStringList { "This job is estimated at 6000 labels, above the 5000-label short-run target. Queue it "
                          "anyway?" });
        const QStringList files = queued();
        QCOMPARE(files.size(), 1);
        const QJsonArray data = productiontest::readJson(intake() + QLatin1Char('/') + files.first())
                                    .value(QStringLiteral("data"))
                                    .toArray();
        QCOMPARE(data.size(), 20);
        QCOMPARE(data.at(1).toObject().value(QStringLiteral("street")).toString(), QStringLiteral("Unit 4, Harbour Park"));

        const QString workspace = quorvel::defaultLabelServerWorkspace();
        QByteArray output;
        QCOMPARE(run(QStringLiteral("talv-label-server"), { "-w", workspace, "--claim-incoming" }, &output), 0);
        QCOMPARE(run(QStringLiteral("talv-label-server"),
                     { "-w", workspace, "--render-processing", "--batch-executable", TALV_BIN_DIR "/talv-label-batch" },
                     &output),
            0);
        QVERIFY2(productiontest::fileNames(workspace + QStringLiteral("/automation/done")) == files, output.constData());
        const QStringList rendered = productiontest::fileNames(workspace + QStringLiteral("/rendered"));
        QCOMPARE(rendered.size(), 1);
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), { workspace + QStringLiteral("/rendered/") + rendered.first() });
        QVERIFY(pdfinfo.waitForFinished(60000));
        QVERIFY2(pdfinfo.readAll().contains("Pages:           600"), "10 labels a sheet: 600 sheets");
    }

    // Queue Render Job offers the label server only a route it hands off: the PDF/TIFF handoff
    // and Queue only would be filed as done with nothing handed on. Refused first, before the
    // label is saved or anything is written.
    void routesTheLabelServerDoesNotHandOffAreRefused_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("pdf handoff") << 3 << QStringLiteral("PDF/TIFF handoff");
        QTest::newRow("queue only") << 4 << QStringLiteral("Queue only");
    }

    void routesTheLabelServerDoesNotHandOffAreRefused()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        mForm.routeIndex = index;
        mForm.routeText = text;
        mWindow.model->setModified();
        queueRenderJob(context());
        QVERIFY(mPrompter->questions.isEmpty());
        QCOMPARE(mPrompter->messages.last().icon, QMessageBox::Warning);
        QCOMPARE(mPrompter->lastText(),
            QStringLiteral("Render job was not queued:\nThe label server does not hand off the route \"%1\": it prints "
                           "through the official printer driver or hands the job to the RIP. Choose one of those "
                           "routes, export the labels for a PDF or TIFF handoff, or use Queue Ticket to queue the "
                           "ticket alone.")
                .arg(text));
        QVERIFY(queued().isEmpty());
    }

    // On the designer's own server (render worker, no validation-only worker) a queued ticket is
    // filed as the ticket it is, never handed to the renderer, which takes none.
    void theDesignersOwnServerFilesAQueuedTicket()
    {
        queueProductionTicket(context());
        const QStringList files = queued();
        QCOMPARE(files.size(), 1);
        const QString workspace = quorvel::defaultLabelServerWorkspace();
        QByteArray output;
        QCOMPARE(run(QStringLiteral("talv-label-server"), { "-w", workspace, "--claim-incoming" }, &output), 0);
        QCOMPARE(run(QStringLiteral("talv-label-server"),
                     { "-w", workspace, "--render-processing", "--batch-executable", TALV_BIN_DIR "/talv-label-batch" },
                     &output),
            0);
        QCOMPARE(productiontest::fileNames(workspace + QStringLiteral("/automation/done")), files);
        QCOMPARE(productiontest::fileNames(workspace + QStringLiteral("/automation/error")), QStringList());
        QCOMPARE(productiontest::fileNames(workspace + QStringLiteral("/rendered")), QStringList());
        const QJsonObject state = QJsonDocument::fromJson(output).object();
        QCOMPARE(state.value(QStringLiteral("ticketJobs")).toArray().size(), 1);
    }

    void theLabelServerAndTheHotFolderTakeAQueuedTicket()
    {
        queueProductionTicket(context());
        const QStringList files = queued();
        QCOMPARE(files.size(), 1);
        const QString ticketPath = intake() + QLatin1Char('/') + files.first();

        // The hot folder plug-in accepts the ticket as one of its formats.
        const QString hotfolder = mDir.filePath(QStringLiteral("hotfolder"));
        quorvel::CommandPluginHost plugins;
        QList<talv::plugins::PluginManager::PluginInfo> found
            = plugins.manager.scanDirectory(QDir(productiontest::pluginsFolder()));
        plugins.manager.loadPlugins(found);
        auto *automation = talv::plugins::pluginInterface<talv::plugins::IAutomationPlugin>(
            plugins.manager.loadedPlugin(QStringLiteral("com.talv.plugins.automation.hotfolder")));
        QVERIFY(automation);
        talv::plugins::AutomationResult prepared;
        QVERIFY(automation->prepareWorkspace(hotfolder, prepared));
        QVERIFY(QFile::copy(ticketPath, hotfolder + QStringLiteral("/incoming/") + files.first()));
        const QList<talv::plugins::AutomationJob> jobs = automation->pendingJobs(hotfolder);
        QCOMPARE(jobs.size(), 1);
        talv::plugins::AutomationResult result;
        QVERIFY2(automation->processJob(jobs.first(), result), qPrintable(result.errors.join('\n')));
        QCOMPARE(result.metadata.value(QStringLiteral("format")).toString(),
            QStringLiteral("TALV_PRODUCTION_TICKET"));
        QCOMPARE(result.metadata.value(QStringLiteral("quantity")).toInt(), 2);

        // A ticket of a blocked run, should one reach the hot folder, is refused with the reason.
        ProductionTicketForm blocked = context().form();
        blocked.requireApprovedBat = true;
        const QString blockedName = QStringLiteral("blocked.production-ticket.json");
        QVERIFY(productiontest::writeFile(hotfolder + QStringLiteral("/incoming/") + blockedName,
            QJsonDocument(buildProductionTicket(blocked)).toJson())
                    .size());
        bool refused = false;
        for (const talv::plugins::AutomationJob &job : automation->pendingJobs(hotfolder)) {
            if (QFileInfo(job.inputPath).fileName() != blockedName)
                continue;
            talv::plugins::AutomationResult blockedResult;
            QVERIFY(!automation->processJob(job, blockedResult));
            QCOMPARE(blockedResult.errors,
                QStringList { "Production ticket readiness is blocked: Approved BAT proof is required before "
                              "queueing production." });
            refused = true;
        }
        QVERIFY(refused);

        // The label server claims it and its validating worker files it as done.
        const QString workspace = quorvel::defaultLabelServerWorkspace();
        QCOMPARE(run(QStringLiteral("talv-label-server"), { "-w", workspace, "--claim-incoming" }), 0);
        QCOMPARE(run(QStringLiteral("talv-label-server"), { "-w", workspace, "--process-processing" }), 0);
        QCOMPARE(productiontest::fileNames(workspace + QStringLiteral("/automation/done")), files);
    }
};

PRODUCTION_TEST_MAIN(TestProductionQueue)
#include "tst_production_queue.moc"
