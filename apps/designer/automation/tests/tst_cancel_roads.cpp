// One cancel rule on every road: the label server's cancel (as REST and the one-shot option call
// it), the real talv-label-server --cancel-job-id, and the designer's Cancel. The same
// workspace, the same job: every road moves the same files to error and leaves the same ones.
#include "AutomationTestSupport.h"
#include "automation/QueueJobActions.h"

#include "QueueTransitions.h"
#include "ServerTestSupport.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace st = talv::server::test;

namespace {

enum class Road { ServerCancel, CommandLine, Designer };

// Every job file and payload of the workspace below automation/ and print-spool/, as
// "<folder>/<name>", hidden files left out.
QStringList workspaceFiles(const QString &ws)
{
    QStringList files;
    for (const char *tree : { "automation", "print-spool" }) {
        QDirIterator it(ws + QLatin1Char('/') + QLatin1String(tree), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.append(QDir(ws).relativeFilePath(path));
        }
    }
    files.sort();
    return files;
}

// A spooled copy of the job "J": its payload and sidecar, with the dispatch keys given.
void spoolCopy(const QString &ws, const QString &state, const QString &name, const QJsonObject &dispatch = {})
{
    QJsonObject extra = dispatch;
    extra.insert(QStringLiteral("options"),
        QJsonObject { { "automationJobId", "J" }, { "outputRoute", "official-driver" } });
    st::writeSpoolJob(ws + QStringLiteral("/print-spool/") + state, name, "%PDF-1.4 labels", extra);
}

} // namespace

class TestCancelRoads : public QObject
{
    Q_OBJECT

private slots:
    void oneRule_data();
    void oneRule();
};

void TestCancelRoads::oneRule_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("after"); // the files afterwards
    QTest::addColumn<bool>("mayHavePrinted"); // a part that may have printed is named

    const struct
    {
        const char *name;
        QStringList after;
        bool mayHavePrinted;
    } fixtures[] = {
        // Rendered and spooled, not yet sent (the server was stopped, or between two passes):
        // the job and both copies go, and nothing of it can print.
        { "spooled, not sent",
            { "automation/error/j.json", "print-spool/error/a.pdf", "print-spool/error/a.pdf.job.json",
                "print-spool/error/b.pdf", "print-spool/error/b.pdf.job.json" },
            false },
        // Sent: nothing is filed as cancelled, and the road says why.
        { "sent",
            { "automation/done/j.json", "print-spool/done/a.pdf", "print-spool/done/a.pdf.job.json" }, true },
        // One copy printed, a second one waits: the waiting one goes, the record stays done.
        { "one sent, one waiting",
            { "automation/done/j.json", "print-spool/done/a.pdf", "print-spool/done/a.pdf.job.json",
                "print-spool/error/c.pdf", "print-spool/error/c.pdf.job.json" },
            true },
        // Cut off while lp ran: it may have printed; it stays for the operator who knows.
        { "cut off while sent",
            { "automation/done/j.json", "print-spool/processing/a.pdf", "print-spool/processing/a.pdf.job.json" },
            true },
        { "paused", { "automation/error/j.json" }, false },
        { "being rendered", { "automation/error/j.json" }, false },
    };
    for (const auto &fixture : fixtures) {
        for (const auto &road : { std::make_pair(Road::ServerCancel, "server"), std::make_pair(Road::CommandLine, "cli"),
                 std::make_pair(Road::Designer, "designer") })
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(road.second), QLatin1String(fixture.name))))
                << road.first << QString::fromLatin1(fixture.name) << fixture.after << fixture.mayHavePrinted;
    }
}

void TestCancelRoads::oneRule()
{
    QFETCH(Road, road);
    QFETCH(QString, fixture);
    QFETCH(QStringList, after);
    QFETCH(bool, mayHavePrinted);

    QTemporaryDir dir;
    const QString ws = st::makeWorkspace(dir);
    const QJsonObject job { { "jobId", "J" } };
    QString selected;
    QString queue;
    if (fixture == QLatin1String("spooled, not sent")) {
        selected = st::writeAutomationJob(ws + QStringLiteral("/automation/done"), QStringLiteral("j.json"), job);
        spoolCopy(ws, QStringLiteral("incoming"), QStringLiteral("a.pdf"));
        spoolCopy(ws, QStringLiteral("processing"), QStringLiteral("b.pdf"));
        queue = QStringLiteral("automation.done");
    } else if (fixture == QLatin1String("sent") || fixture == QLatin1String("one sent, one waiting")) {
        selected = st::writeAutomationJob(ws + QStringLiteral("/automation/done"), QStringLiteral("j.json"), job);
        spoolCopy(ws, QStringLiteral("done"), QStringLiteral("a.pdf"),
            { { "dispatchStatus", "submitted-to-official-driver" }, { "cupsJobId", "Q-7" }, { "mayHavePrinted", true } });
        if (fixture != QLatin1String("sent"))
            spoolCopy(ws, QStringLiteral("incoming"), QStringLiteral("c.pdf"));
        queue = QStringLiteral("automation.done");
    } else if (fixture == QLatin1String("cut off while sent")) {
        selected = st::writeAutomationJob(ws + QStringLiteral("/automation/done"), QStringLiteral("j.json"), job);
        spoolCopy(ws, QStringLiteral("processing"), QStringLiteral("a.pdf"), { { "dispatchStatus", "dispatching" } });
        queue = QStringLiteral("automation.done");
    } else if (fixture == QLatin1String("paused")) {
        selected = st::writeAutomationJob(ws + QStringLiteral("/automation/hold"), QStringLiteral("j.json"), job);
        queue = QStringLiteral("automation.hold");
    } else {
        selected = st::writeAutomationJob(ws + QStringLiteral("/automation/processing"), QStringLiteral("j.json"), job);
        queue = QStringLiteral("automation.processing");
    }
    // A job of another id is never touched.
    st::writeAutomationJob(ws + QStringLiteral("/automation/incoming"), QStringLiteral("other.json"), { { "jobId", "K" } });
    after.append(QStringLiteral("automation/incoming/other.json"));
    after.sort();

    bool named = false;
    switch (road) {
    case Road::ServerCancel: {
        const talv::server::QueueResult result = talv::server::cancelJobs(ws, QStringLiteral("J"), QStringLiteral("stop"));
        QVERIFY2(result.error.isEmpty() && result.errorJobs.isEmpty(), qPrintable(result.error));
        named = !result.held.isEmpty() && result.notice.contains(QLatin1String("was not cancelled"));
        for (const QJsonValue &value : result.jobs)
            QCOMPARE(value.toObject().value(QStringLiteral("cancelReason")).toString(), QStringLiteral("stop"));
        break;
    }
    case Road::CommandLine: {
        const st::ProgramRun run = st::runServer({ QStringLiteral("-w"), ws, QStringLiteral("--cancel-job-id"), QStringLiteral("J") }, dir.path());
        QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
        named = st::readJson(ws + QStringLiteral("/server-state.json")).value(QStringLiteral("heldJobs")).toArray().size() > 0;
        break;
    }
    case Road::Designer: {
        const QString refusal = quorvel::queueJobCancelRefusal(ws, queue, selected);
        const QString question = quorvel::queueJobCancelQuestion(ws, queue, selected);
        // A done job is never cancelled without a question; what may have printed is named.
        QCOMPARE(refusal.isEmpty() && question.isEmpty(), queue != QLatin1String("automation.done"));
        named = refusal.contains(QLatin1String("may already have printed"))
            || question.contains(QLatin1String("may already have printed"));
        if (refusal.isEmpty()) {
            QString error;
            QVERIFY2(quorvel::runQueueJobAction(quorvel::QueueJobAction::Cancel, ws, queue, selected,
                         QStringLiteral("stop"), &error),
                qPrintable(error));
        }
        break;
    }
    }
    QCOMPARE(workspaceFiles(ws), after);
    QCOMPARE(named, mayHavePrinted);
}

QTEST_MAIN(TestCancelRoads)
#include "tst_cancel_roads.moc"
