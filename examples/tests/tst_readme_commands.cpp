// The README's "Starting the programs" section, run as a new user runs it: from the top of a
// tree whose build/bin holds this build's programs, with a fresh home folder, each command block
// exactly as written and nothing added between them (no retry, no wait of the test's own). The
// label server is started, waited for and given the README's job; the job must come out of a
// private CUPS queue of the name the README uses, and the server's workspace must be the one the
// designer opens by default. The README's port is fixed, so the server runs in a network
// namespace of its own where one is to be had, and the test is skipped when the port is taken.

#include "../../core/print/tests/CupsSandbox.h"

#include <talv/plugins/UserDataPaths.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

const QString kIndent = QStringLiteral("      ");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The README's text from the heading up to the next one.
QString section(const QString &readme, const QString &heading)
{
    const int start = readme.indexOf(QStringLiteral("\n## ") + heading + QLatin1Char('\n'));
    if (start < 0)
        return QString();
    const int end = readme.indexOf(QStringLiteral("\n## "), start + 4);
    return readme.mid(start, end < 0 ? -1 : end - start);
}

// The code blocks of a list's items: runs of lines indented by six spaces, without the indent.
QStringList codeBlocks(const QString &text)
{
    QStringList blocks;
    QStringList block;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(kIndent) && !line.trimmed().isEmpty()) {
            block << line.mid(kIndent.size());
            continue;
        }
        if (!block.isEmpty())
            blocks << block.join(QLatin1Char('\n'));
        block.clear();
    }
    if (!block.isEmpty())
        blocks << block.join(QLatin1Char('\n'));
    return blocks;
}

QString blockWith(const QStringList &blocks, const QString &text)
{
    for (const QString &block : blocks) {
        if (block.contains(text))
            return block;
    }
    return QString();
}

bool canUseOwnNetwork()
{
    QProcess probe;
    probe.start(QStringLiteral("unshare"),
        { QStringLiteral("-rn"), QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("ip link set lo up") });
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

bool portIsFree(quint16 port)
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost, port);
}

bool processRuns(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

} // namespace

class TestReadmeCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void designerOpensTheSample();
    void serverStartsAndPrintsTheJob();
    void cleanup();

private:
    QProcessEnvironment newUser() const;

    QStringList mBlocks;
    QString mSection;
    QTemporaryDir mScratch;
    QString mTree;
    QString mHome;
    qint64 mServerPid = 0;
};

void TestReadmeCommands::initTestCase()
{
    const QString readme = QString::fromUtf8(readAll(QStringLiteral(TALV_SOURCE_DIR "/README.md")));
    mSection = section(readme, QStringLiteral("Starting the programs"));
    QVERIFY2(!mSection.isEmpty(), "the README has no \"Starting the programs\" section");
    mBlocks = codeBlocks(mSection);

    // The tree as a user has it after building: build/bin and the examples.
    QVERIFY(mScratch.isValid());
    mTree = mScratch.filePath(QStringLiteral("tree"));
    mHome = mScratch.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(mTree + QStringLiteral("/build")) && QDir().mkpath(mHome));
    QVERIFY(QFile::link(QStringLiteral(TALV_BIN_DIR), mTree + QStringLiteral("/build/bin")));
    QVERIFY(QFile::link(QStringLiteral(TALV_SOURCE_DIR "/examples"), mTree + QStringLiteral("/examples")));

    // The designer's default workspace for that user, as the designer itself works it out.
    qputenv("HOME", mHome.toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}

void TestReadmeCommands::cleanup()
{
    if (processRuns(mServerPid))
        ::kill(pid_t(mServerPid), SIGTERM);
    mServerPid = 0;
}

QProcessEnvironment TestReadmeCommands::newUser() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), mHome);
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// The designer opens the sample and keeps running, with nothing said about it.
void TestReadmeCommands::designerOpensTheSample()
{
    const QString designer = blockWith(mBlocks, QStringLiteral("build/bin/talv-quillmark "));
    QVERIFY2(designer.startsWith(QLatin1String("build/bin/talv-quillmark ")), qPrintable(mSection));

    QProcess process;
    process.setProcessEnvironment(newUser());
    process.setWorkingDirectory(mTree);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("bash"), { QStringLiteral("-c"), QStringLiteral("exec ") + designer });
    QVERIFY(process.waitForStarted());
    const bool ended = process.waitForFinished(5000);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    const QString said = QString::fromLocal8Bit(process.readAll());
    QVERIFY2(!ended, qPrintable(QStringLiteral("the designer ended: ") + said));
    static const QRegularExpression problem(
        QStringLiteral("unable to open|cannot open|error|warning"), QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!problem.match(said).hasMatch(), qPrintable(said));
}

// The server starts on the designer's workspace, the README's wait finds it ready, and the
// README's job is printed.
void TestReadmeCommands::serverStartsAndPrintsTheJob()
{
    const QString server = blockWith(mBlocks, QStringLiteral("build/bin/talv-label-server "));
    const QString job = blockWith(mBlocks, QStringLiteral("/automation/jobs"));
    QVERIFY2(!server.isEmpty() && !job.isEmpty(), qPrintable(mSection));
    QVERIFY2(server.split(QLatin1Char('\n')).first().trimmed().endsWith(QLatin1Char('&')), qPrintable(server));
    static const QRegularExpression printerField(QStringLiteral("\"printer\":\\s*\"([^\"]+)\""));
    const QString printer = printerField.match(job).captured(1);
    QVERIFY2(!printer.isEmpty(), qPrintable(job));
    static const QRegularExpression jobIdField(QStringLiteral("\"jobId\":\\s*\"([^\"]+)\""));
    const QString jobId = jobIdField.match(job).captured(1);
    QVERIFY2(!jobId.isEmpty(), qPrintable(job));
    // The README's own way of asking where the job is.
    static const QRegularExpression whereCommand(QStringLiteral("`(curl [^`]*jobId=") + jobId + QStringLiteral("[^`]*)`"));
    const QString where = whereCommand.match(mSection).captured(1);
    QVERIFY2(!where.isEmpty(), qPrintable(mSection));

    const QString cupsMissing = CupsSandbox::missingRequirement();
    if (!cupsMissing.isEmpty())
        QSKIP(qPrintable(cupsMissing));
    const bool ownNetwork = canUseOwnNetwork();
    if (!ownNetwork && !portIsFree(8765))
        QSKIP("port 8765 is taken and no network namespace of its own can be made here");

    CupsSandbox cups;
    QString error;
    QString printed;
    QVERIFY2(cups.start(&error) && cups.addFileQueue(printer, &printed, &error, true), qPrintable(error));

    // The blocks in order, each as written, their output kept apart. The README's question
    // about the job runs when the test says so (a line on the script's input); the script
    // stays until the server has ended, so that everything it started is its own.
    const QString out = mScratch.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    const QString script = QStringLiteral("{\n%1\n} >'%2/server.out' 2>&1\n"
                                          "server=$!\necho \"$server\" >'%2/server.pid'\n"
                                          "{\n%3\n} >'%2/job.out' 2>&1\necho $? >'%2/job.status'\n"
                                          "read -r _\n"
                                          "{\n%4\n} >'%2/where.out' 2>&1\necho $? >'%2/where.status'\n"
                                          "wait \"$server\"\n")
                               .arg(server, out, job, where);
    const QString scriptPath = mScratch.filePath(QStringLiteral("readme.sh"));
    QVERIFY(writeAll(scriptPath, script.toUtf8()));

    QProcess shell;
    QProcessEnvironment env = newUser();
    env.insert(QStringLiteral("CUPS_SERVER"), cups.socketPath());
    shell.setProcessEnvironment(env);
    shell.setWorkingDirectory(mTree);
    shell.setProcessChannelMode(QProcess::MergedChannels);
    if (ownNetwork) {
        shell.start(QStringLiteral("unshare"),
            { QStringLiteral("-rn"), QStringLiteral("bash"), QStringLiteral("-c"),
                QStringLiteral("ip link set lo up && exec bash \"$0\""), scriptPath });
    } else {
        shell.start(QStringLiteral("bash"), { scriptPath });
    }
    QVERIFY(shell.waitForStarted());
    const auto finish = [&] {
        const qint64 pid = readAll(out + QStringLiteral("/server.pid")).trimmed().toLongLong();
        if (processRuns(pid))
            ::kill(pid_t(pid), SIGTERM);
        if (!shell.waitForFinished(20000)) {
            shell.kill();
            shell.waitForFinished();
        }
    };
    // What went wrong, with all that the commands said, once the server is stopped.
    const auto gaveUp = [&](const QString &what) {
        const QString why = QStringLiteral("%1\nscript:\n%2\nserver block said:\n%3\njob block said:\n%4\n"
                                           "shell said:\n%5\nCUPS:\n%6")
                                .arg(what, script, QString::fromLocal8Bit(readAll(out + QStringLiteral("/server.out"))),
                                    QString::fromLocal8Bit(readAll(out + QStringLiteral("/job.out"))),
                                    QString::fromLocal8Bit(shell.readAll()), cups.errorLog());
        finish();
        return why;
    };

    // The blocks have run when the job block's status is written (or the shell gave up).
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(out + QStringLiteral("/job.status")) && shell.state() != QProcess::NotRunning
           && clock.elapsed() < 120000)
        shell.waitForFinished(200);
    mServerPid = readAll(out + QStringLiteral("/server.pid")).trimmed().toLongLong();
    const QByteArray jobStatus = readAll(out + QStringLiteral("/job.status")).trimmed();
    const QByteArray serverSaid = readAll(out + QStringLiteral("/server.out"));
    const QByteArray jobSaid = readAll(out + QStringLiteral("/job.out"));
    if (jobStatus != "0" || !serverSaid.contains("\"status\":\"ready\"") || !jobSaid.contains("\"status\":\"queued\""))
        QFAIL(qPrintable(gaveUp(QStringLiteral("the README's commands did not start the server and queue the job"))));

    // The server works in the designer's default workspace.
    const QString workspace = talv::plugins::userDataPath(QStringLiteral("labelserver"));
    const QString stateFile = workspace + QStringLiteral("/server-state.json");
    if (!QFileInfo::exists(stateFile))
        QFAIL(qPrintable(gaveUp(QStringLiteral("the server did not work in the designer's workspace ") + workspace)));

    // Printed: the queue received the rendered label, with the job's record on it.
    const QByteArray document = cups.waitForOutput(printer, 90000);
    if (!document.startsWith("%PDF"))
        QFAIL(qPrintable(gaveUp(QStringLiteral("nothing was printed at \"%1\"").arg(printer))));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), { printed, QStringLiteral("-") });
    QVERIFY(text.waitForFinished(30000));
    const QString printedText = QString::fromUtf8(text.readAllStandardOutput());

    // The README's question about the job, once the print is filed as done.
    const auto doneCount = [&] {
        return QDir(workspace + QStringLiteral("/print-spool/done")).entryList(QDir::Files).size();
    };
    while (doneCount() < 2 && clock.elapsed() < 180000)
        QTest::qWait(100);
    shell.write("\n");
    while (!QFileInfo::exists(out + QStringLiteral("/where.status")) && shell.state() != QProcess::NotRunning
           && clock.elapsed() < 240000)
        shell.waitForFinished(200);
    const QByteArray answer = readAll(out + QStringLiteral("/where.out"));
    finish();

    QVERIFY2(printedText.contains(QStringLiteral("Ada Brennan")), qPrintable(printedText));
    const QJsonObject state = QJsonDocument::fromJson(readAll(stateFile)).object();
    QCOMPARE(QDir(state.value(QStringLiteral("workspace")).toString()).canonicalPath(),
        QDir(workspace).canonicalPath());
    QCOMPARE(QDir(workspace + QStringLiteral("/automation/done")).entryList(QDir::Files).size(), 1);
    QCOMPARE(doneCount(), 2);
    // And the README's question says so.
    const QJsonArray matching
        = QJsonDocument::fromJson(answer).object().value(QStringLiteral("matchingJobs")).toArray();
    QStringList states;
    for (const QJsonValue &entry : matching)
        states << entry.toObject().value(QStringLiteral("queue")).toString() + QLatin1Char(' ')
                + entry.toObject().value(QStringLiteral("state")).toString();
    states.sort();
    QVERIFY2(states == (QStringList { QStringLiteral("automation done"), QStringLiteral("printSpool done") }),
        answer.constData());
}

QTEST_GUILESS_MAIN(TestReadmeCommands)
#include "tst_readme_commands.moc"
