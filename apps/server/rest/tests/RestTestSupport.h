#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The REST tests talk to a real talv-label-server in its serving mode over a socket on
// 127.0.0.1, with raw bytes, so that the framing itself is under test.

namespace talv {
namespace server {
namespace test {

struct HttpReply
{
    bool answered = false;     // a status line arrived
    bool closed = false;       // the server closed the connection
    QByteArray raw;
    int status = 0;
    QByteArray reason;
    QList<QPair<QByteArray, QByteArray>> headers;  // in order, names as sent
    QByteArray body;

    QByteArray header(const QByteArray &name) const;  // case-insensitive; empty when absent
    QJsonObject json() const;
};

// Splits a whole answer into its parts.
HttpReply parseHttpReply(const QByteArray &raw);

// Sends `pieces` one after another (each flushed, `pauseMs` apart) and reads until the server
// closes the connection or `timeoutMs` passes.
HttpReply exchange(quint16 port, const QList<QByteArray> &pieces, int pauseMs = 0, int timeoutMs = 20000);

// A request with a Host header naming the server, and the given extra header lines.
QByteArray request(const QByteArray &method, const QByteArray &target, quint16 port,
                   const QByteArray &body = QByteArray(), const QList<QByteArray> &headerLines = {});

// The server in its serving mode on a port the system chooses.
class RestServerProcess
{
public:
    RestServerProcess() = default;
    ~RestServerProcess();
    RestServerProcess(const RestServerProcess &) = delete;
    RestServerProcess &operator=(const RestServerProcess &) = delete;

    // Starts with "--serve --port 0 --workspace <workspace>" and `extra`, and waits for the
    // printed start state. False when it ended or printed nothing usable.
    bool start(const QString &workspace, const QStringList &extra = {},
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    bool stop();

    quint16 port() const { return m_port; }
    qint64 processId() const { return m_process.processId(); }
    QJsonObject startState() const { return m_state; }
    QByteArray standardOutput();
    QByteArray standardError();

    HttpReply get(const QByteArray &target, const QList<QByteArray> &headerLines = {});
    HttpReply post(const QByteArray &target, const QByteArray &body = QByteArray(),
                   const QList<QByteArray> &headerLines = {});

private:
    QProcess m_process;
    quint16 m_port = 0;
    QJsonObject m_state;
    QByteArray m_out;
    QByteArray m_err;
};

// The template that the tests' jobs name, relative to automation/processing, where the server
// renders a job from; every TestWorkspace holds it.
constexpr const char *kTestTemplate = "labels/t.talv";

// A workspace folder with the server's 16 folders, in a temporary folder.
class TestWorkspace
{
public:
    TestWorkspace();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const;

    // An automation job file in a state folder ("automation/<state>/<fileName>").
    QString addJob(const QString &state, const QString &fileName, const QJsonObject &keys);
    QStringList files(const QString &relativeFolder) const;
    // Whether the folder holds `count` files, none of them hidden: a job moving in has its
    // sidecar waiting under a hidden name until it has left the folder it came from.
    bool holdsSettled(const QString &relativeFolder, int count) const;
    QJsonObject readJob(const QString &relativePath) const;
    QList<QJsonObject> logLines() const;
    QByteArray stateFileBytes() const;

private:
    QTemporaryDir m_dir;
};

QString serverProgramPath();
QString batchProgramPath();

// True when the raw JSON text is compact and lists the keys of every object in ascending order.
bool isCanonicalJson(const QByteArray &text);

} // namespace test
} // namespace server
} // namespace talv
