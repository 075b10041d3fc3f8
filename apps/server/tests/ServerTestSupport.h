#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

class QTemporaryDir;

// Helpers of the server tests: the real programs of the build, workspaces with job files
// written as the batch renderer and hot-folder clients write them, and reading back what the
// server left.

namespace talv {
namespace server {
namespace test {

QString serverProgram();
QString batchProgram();
QString testDataPath(const QString &name);

// Empty when the batch renderer of the build can render automation jobs; otherwise what is
// missing, for the skip message of the tests that need it.
QString missingBatchRenderer();

struct ProgramRun
{
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ProgramRun runProgram(const QString &program, const QStringList &arguments, const QString &workingFolder,
                      const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                      int timeoutMs = 60000);
ProgramRun runServer(const QStringList &arguments, const QString &workingFolder,
                     const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

QJsonObject readJson(const QString &path);
void writeJson(const QString &path, const QJsonObject &object);
void writeBytes(const QString &path, const QByteArray &data);
QByteArray readBytes(const QString &path);
// An executable shell script: "#!/bin/sh" and the body.
void writeScript(const QString &path, const QByteArray &body);
void setModified(const QString &path, const QDateTime &time);

// The folder's plain file names, sorted.
QStringList fileNames(const QString &folder);
// The text of `key` in each job object, in order.
QStringList fieldOf(const QJsonArray &jobs, const QString &key);
// A workspace "ws" with all its folders in `dir`; a test cannot go on without it.
QString makeWorkspace(const QTemporaryDir &dir);
// The event types of the job log, in order.
QStringList logEvents(const QString &workspace);
QList<QJsonObject> logLines(const QString &workspace);

// A payload and its TALV_FILE_PRINT_JOB sidecar in `folder`, the sidecar named after the
// payload with ".job.json"; `extra` keys are added to the sidecar. Returns the sidecar's path.
QString writeSpoolJob(const QString &folder, const QString &payloadName, const QByteArray &payload,
                      const QJsonObject &extra = QJsonObject());

// An automation job file with the given keys and a "format" of TALV_AUTOMATION_JOB.
QString writeAutomationJob(const QString &folder, const QString &fileName, const QJsonObject &keys);

// A long-running server started by a test, stopped by a signal at the end.
class ServerProcess
{
public:
    ServerProcess() = default;
    ~ServerProcess();
    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;

    bool start(const QStringList &arguments, const QString &workingFolder,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    // Polls until `condition` holds or the time is up; true when it held.
    static bool waitFor(const std::function<bool()> &condition, int timeoutMs = 20000);
    // Sends the signal and waits for the exit; returns the exit code (-1 when it did not end).
    int stop(int signalNumber);
    // Waits for the server to end by itself; returns its exit code (-1 when it did not end).
    int waitForExit(int timeoutMs = 20000);
    qint64 processId() const;
    QByteArray readStandardError();
    QByteArray readStandardOutput();

private:
    QProcess m_process;
    QByteArray m_err;
    QByteArray m_out;
};

} // namespace test
} // namespace server
} // namespace talv
