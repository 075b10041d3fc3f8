/*
 * Gives the server tests their common tools. Some run the built programs with a time limit and
 * collect exit code and output, others write job files and workspaces for the server to work on,
 * and others read back its files and job log. The JSON, script and job writers all go through
 * writeBytes(), and the JSON and log readers through readBytes(), where an unreadable file counts
 * as empty. ServerProcess covers a server that keeps running: start it, poll with waitFor() until
 * the expected effect shows, then end it with a signal and check the exit code.
 */
#include "ServerTestSupport.h"

#include "ServerRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace talv {
namespace server {
namespace test {

// TALV_BIN_DIR has to be defined by the build as a string literal, because it is joined with the
// program name at compile time. The same goes for TALV_TEST_DATA_DIR below.
QString serverProgram()
{
    return QStringLiteral(TALV_BIN_DIR "/talv-label-server");
}

QString batchProgram()
{
    return QStringLiteral(TALV_BIN_DIR "/talv-label-batch");
}

QString testDataPath(const QString &name)
{
    return QStringLiteral(TALV_TEST_DATA_DIR "/") + name;
}

QString missingBatchRenderer()
{
    // The probe starts a program, so its answer is kept in a static and later calls in the same
    // test process return it at once.
    static QString missing = [] {
        const QString program = batchProgram();
        if (!QFileInfo(program).isExecutable())
            return QStringLiteral("talv-label-batch is not built yet (%1)").arg(program);
        // A build with the automation mode reads the job and then fails on its template.
        QTemporaryDir dir;
        const QString job = dir.filePath(QStringLiteral("probe.json"));
        writeJson(job, QJsonObject{{QStringLiteral("format"), QStringLiteral("TALV_AUTOMATION_JOB")},
                                   {QStringLiteral("template"), dir.filePath(QStringLiteral("absent.talv"))},
                                   {QStringLiteral("printer"), QStringLiteral("P1")},
                                   {QStringLiteral("quantity"), 1},
                                   {QStringLiteral("data"), QJsonArray{QJsonObject()}}});
        const ProgramRun probe = runProgram(program, {QStringLiteral("--automation-job"), job, QStringLiteral("--output"),
                                                      dir.filePath(QStringLiteral("probe.pdf"))},
                                            dir.path(), QProcessEnvironment::systemEnvironment(), 30000);
        // A complaint about the missing template proves that the program understood the option and
        // read the job, which is all the probe wants to know. A successful run is never expected
        // here.
        if (probe.err.contains("absent.talv' does not exist"))
            return QString();
        // The last line of stderr usually says most about the failure. split() returns at least
        // one element even for empty text, so last() always has something to return.
        const QList<QByteArray> lines = probe.err.trimmed().split('\n');
        return QStringLiteral("talv-label-batch cannot render automation jobs yet (%1)")
            .arg(QString::fromLocal8Bit(lines.last()));
    }();
    return missing;
}

// Waits for the program to end and kills it when the time is up. `finished` is then false, so
// check it before trusting the exit code. An end by a signal gives the exit code -1.
ProgramRun runProgram(const QString &program, const QStringList &arguments, const QString &workingFolder,
                      const QProcessEnvironment &environment, int timeoutMs)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    QProcessEnvironment env = environment;
    // Set after copying the caller's environment, so it wins over a value in there. The offscreen
    // platform lets the programs run on machines without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    ProgramRun run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

ProgramRun runServer(const QStringList &arguments, const QString &workingFolder,
                     const QProcessEnvironment &environment)
{
    return runProgram(serverProgram(), arguments, workingFolder, environment);
}

// A missing file, broken JSON and a top-level array all give an empty object, so a test should
// check for a key it expects.
QJsonObject readJson(const QString &path)
{
    return QJsonDocument::fromJson(readBytes(path)).object();
}

void writeJson(const QString &path, const QJsonObject &object)
{
    writeBytes(path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// Creates missing parent folders and replaces an existing file. A file that cannot be opened is
// not reported to the caller.
void writeBytes(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeScript(const QString &path, const QByteArray &body)
{
    writeBytes(path, "#!/bin/sh\n" + body);
    // The mode is set after writing because a newly created file is not executable.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Qt can change the time only through an open file. ReadWrite keeps the content, where WriteOnly
// alone would empty it, but it creates the file when it is missing.
void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Hidden files are included, so leftovers that start with a dot show up too. The sort is by
// character code, with "B" before "a", so expected lists must be written in that order.
QStringList fileNames(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

// The result has one entry for each job: a missing key or a value that is not a string, such as
// the number 3, gives an empty string.
QStringList fieldOf(const QJsonArray &jobs, const QString &key)
{
    QStringList result;
    for (const QJsonValue &job : jobs)
        result.append(job.toObject().value(key).toString());
    return result;
}

// Ends the whole test process when the workspace cannot be prepared. `dir` must outlive the use of
// the workspace, as its destructor removes the folder.
QString makeWorkspace(const QTemporaryDir &dir)
{
    QString error;
    const QString workspace = dir.filePath(QStringLiteral("ws"));
    if (!prepareWorkspace(workspace, &error))
        qFatal("%s", qPrintable(error));
    return workspace;
}

// One object per non-empty line, so the newline at the end of the log adds nothing. A line that is
// not valid JSON still counts, as an empty object, and a missing log gives an empty list.
QList<QJsonObject> logLines(const QString &workspace)
{
    QList<QJsonObject> lines;
    const QList<QByteArray> raw = readBytes(QDir(workspace).filePath(QStringLiteral("logs/jobs.jsonl"))).split('\n');
    for (const QByteArray &line : raw) {
        if (!line.isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    }
    return lines;
}

QStringList logEvents(const QString &workspace)
{
    QStringList events;
    for (const QJsonObject &line : logLines(workspace))
        events.append(line.value(QStringLiteral("eventType")).toString());
    return events;
}

QString writeSpoolJob(const QString &folder, const QString &payloadName, const QByteArray &payload,
                      const QJsonObject &extra)
{
    const QString payloadPath = QFileInfo(QDir(folder).filePath(payloadName)).absoluteFilePath();
    // The payload is written before the sidecar, so a server already watching the folder does not
    // meet a sidecar whose payload is absent.
    writeBytes(payloadPath, payload);
    QJsonObject sidecar{
        {QStringLiteral("format"), QStringLiteral("TALV_FILE_PRINT_JOB")},
        {QStringLiteral("schemaVersion"), QStringLiteral("1.0")},
        {QStringLiteral("jobId"), QFileInfo(payloadName).completeBaseName()},
        {QStringLiteral("backendId"), QStringLiteral("com.talv.print.file")},
        {QStringLiteral("printerId"), QStringLiteral("file-spool")},
        {QStringLiteral("outputPath"), payloadPath},
        {QStringLiteral("payloadPath"), payloadPath},
        {QStringLiteral("payloadFileName"), payloadName},
        {QStringLiteral("payloadSizeBytes"), payload.size()},
        {QStringLiteral("payloadReady"), true},
        {QStringLiteral("copies"), 1},
        {QStringLiteral("options"), QJsonObject{{QStringLiteral("outputRoute"), QStringLiteral("talv-rip")}}},
    };
    // insert() replaces existing keys, so a test can also use `extra` to falsify a default, for
    // example a wrong payloadSizeBytes.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        sidecar.insert(it.key(), it.value());
    const QString sidecarPath = payloadPath + QStringLiteral(".job.json");
    writeJson(sidecarPath, sidecar);
    return sidecarPath;
}

QString writeAutomationJob(const QString &folder, const QString &fileName, const QJsonObject &keys)
{
    // A job the renderer's verdict accepts, unless the keys say otherwise.
    QJsonObject job{{QStringLiteral("format"), QStringLiteral("TALV_AUTOMATION_JOB")},
                    {QStringLiteral("schemaVersion"), QStringLiteral("1.0")},
                    {QStringLiteral("template"), testDataPath(QStringLiteral("order-label.talv"))},
                    {QStringLiteral("printer"), QStringLiteral("P1")},
                    {QStringLiteral("data"), QJsonArray{QJsonObject{{QStringLiteral("orderNo"), QStringLiteral("1")}}}}};
    // The given keys come last and replace the defaults, so a test names just what it wants to
    // differ.
    for (auto it = keys.begin(); it != keys.end(); ++it)
        job.insert(it.key(), it.value());
    const QString path = QDir(folder).filePath(fileName);
    writeJson(path, job);
    return path;
}

// Keeps a test that returns early from leaving a server behind. It kills at once; a test that
// cares about an orderly end calls stop() first.
ServerProcess::~ServerProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

// True means that the process was launched, not that the server is ready to work. Use waitFor() on
// something the server produces before relying on it.
bool ServerProcess::start(const QStringList &arguments, const QString &workingFolder,
                          const QProcessEnvironment &environment)
{
    m_process.setProgram(serverProgram());
    m_process.setArguments(arguments);
    m_process.setWorkingDirectory(workingFolder);
    QProcessEnvironment env = environment;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_process.setProcessEnvironment(env);
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.start();
    return m_process.waitForStarted(10000);
}

// The condition is tried before the clock is looked at, so it runs at least once even with a limit
// of 0. The limit does not interrupt a condition that is slow itself.
bool ServerProcess::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(10);
    }
    return true;
}

int ServerProcess::stop(int signalNumber)
{
    // A server that has ended has process id 0, and kill() with 0 would signal the whole process
    // group, the test included. So its exit code is returned without sending anything.
    if (m_process.state() == QProcess::NotRunning)
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    ::kill(static_cast<pid_t>(m_process.processId()), signalNumber);
    // After 30 seconds the server is left running, and the destructor kills it. A server that dies
    // from the signal instead of handling it also gives -1.
    if (!m_process.waitForFinished(30000))
        return -1;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

// Returns at once for a server that has already ended. On a timeout the process is left alone, so
// stop() can still be called.
int ServerProcess::waitForExit(int timeoutMs)
{
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(timeoutMs))
        return -1;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

qint64 ServerProcess::processId() const
{
    return m_process.processId();
}

// Reading empties the buffer of QProcess, so the text is collected in m_err and each call returns
// all that was read since the object was created. This lets a waitFor() condition search the
// output again and again without losing earlier lines.
QByteArray ServerProcess::readStandardError()
{
    m_err += m_process.readAllStandardError();
    return m_err;
}

QByteArray ServerProcess::readStandardOutput()
{
    m_out += m_process.readAllStandardOutput();
    return m_out;
}

} // namespace test
} // namespace server
} // namespace talv
