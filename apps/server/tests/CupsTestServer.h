#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace talv {
namespace server {
namespace test {

// A private CUPS scheduler for tests that print: its own ServerRoot, spool, logs and Unix
// socket in a temporary folder, with file: devices allowed. Queues print to files through a
// small PPD whose filters pass every type through gziptoany unchanged, so the printed file
// holds the submitted bytes. lp, lpstat and lpadmin reach it through CUPS_SERVER, which
// environment() sets. The scheduler is stopped when the object goes.
class CupsTestServer
{
public:
    CupsTestServer();
    ~CupsTestServer();
    CupsTestServer(const CupsTestServer &) = delete;
    CupsTestServer &operator=(const CupsTestServer &) = delete;

    // Empty when this machine can run a private scheduler; else what is missing.
    static QString missingRequirement();

    bool start(QString *error);
    void stop();
    bool isRunning() const;

    // Adds an enabled queue printing to a file; `outputFile` receives that file's path.
    bool addFileQueue(const QString &name, QString *outputFile, QString *error);

    QString socketPath() const;
    QProcessEnvironment environment() const;
    // Runs a CUPS client program against this scheduler.
    int runClient(const QString &program, const QStringList &arguments, QString *output = nullptr) const;
    // Waits until the job is listed as completed; true when it was.
    bool waitForCompletedJob(const QString &queue, const QString &jobId, int timeoutMs = 30000) const;
    // The ids of every job the queue has seen, completed or not.
    QStringList jobIds(const QString &queue) const;
    // The scheduler's stored attributes of a job ("Queue-7"), as raw IPP bytes: they hold the
    // job name, copies and options that lp sent.
    QByteArray jobControlData(const QString &jobId) const;
    QString errorLog() const;

private:
    bool writeConfiguration(QString *error);

    QTemporaryDir m_root;
    QProcess m_daemon;
};

} // namespace test
} // namespace server
} // namespace talv
