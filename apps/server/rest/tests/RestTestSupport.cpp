/*
 * Drives a label server as a child process and speaks HTTP to it over raw sockets, with helpers to
 * fill and read the workspace folder it serves. A test builds the workspace first, since start()
 * hands its path to the server, then start() learns the port that get() and post() use. Both build
 * their bytes with request() and pass them through exchange(), which opens a new connection each
 * time and gives what came back to parseHttpReply(). What the server did to the workspace is read
 * from its files, not through the process object.
 */
#include "RestTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>

namespace talv {
namespace server {
namespace test {

// When a name is repeated the first one sent wins; tests that care about duplicates must walk the
// header list themselves.
QByteArray HttpReply::header(const QByteArray &name) const
{
    for (const auto &line : headers) {
        if (line.first.toLower() == name.toLower())
            return line.second;
    }
    return QByteArray();
}

// A body that is not a JSON object, an array included, comes back as an empty object, so a later
// value() lookup yields undefined instead of failing.
QJsonObject HttpReply::json() const
{
    return QJsonDocument::fromJson(body).object();
}

// An answer without the HTTP/1.1 prefix or the blank line that ends its headers keeps answered
// false and status 0, with the received bytes still in raw.
HttpReply parseHttpReply(const QByteArray &raw)
{
    HttpReply reply;
    reply.raw = raw;
    const qsizetype end = raw.indexOf("\r\n\r\n");
    if (!raw.startsWith("HTTP/1.1 ") || end < 0)
        return reply;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    const QList<QByteArray> lines = raw.left(end).split('\n');
    const QByteArray statusLine = lines.first().trimmed();
    reply.answered = true;
    // The prefix "HTTP/1.1 " is 9 bytes long, so in "HTTP/1.1 200 OK" the status is bytes 9 to 11
    // and the reason starts at byte 13.
    reply.status = statusLine.mid(9, 3).toInt();
    reply.reason = statusLine.mid(13);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        reply.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    // The body is not cut to Content-Length, so surplus bytes sent by the server stay visible to
    // the test.
    reply.body = raw.mid(end + 4);
    return reply;
}

// A failed connection returns a default reply, with answered and closed both false. After a
// timeout, whatever arrived is still parsed and only closed stays false.
HttpReply exchange(quint16 port, const QList<QByteArray> &pieces, int pauseMs, int timeoutMs)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000))
        return HttpReply();
    for (const QByteArray &piece : pieces) {
        socket.write(piece);
        // Flushing before the pause hands each piece to the system separately; otherwise the
        // socket could buffer several and send them together.
        socket.waitForBytesWritten(5000);
        if (pauseMs > 0)
            QThread::msleep(static_cast<unsigned long>(pauseMs));
    }
    QByteArray raw;
    QElapsedTimer clock;
    clock.start();
    bool closed = false;
    while (clock.elapsed() < timeoutMs) {
        if (socket.state() == QAbstractSocket::UnconnectedState) {
            closed = true;
            break;
        }
        // The short wait lets the loop check the connection state and the deadline about every 50
        // ms.
        socket.waitForReadyRead(50);
        raw += socket.readAll();
    }
    // The loop leaves as soon as the socket is unconnected, perhaps before reading; bytes that
    // arrived before the close are still buffered and are collected here.
    raw += socket.readAll();
    HttpReply reply = parseHttpReply(raw);
    reply.closed = closed;
    return reply;
}

QByteArray request(const QByteArray &method, const QByteArray &target, quint16 port, const QByteArray &body,
                   const QList<QByteArray> &headerLines)
{
    QByteArray text = method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
    for (const QByteArray &line : headerLines)
        text += line + "\r\n";
    // A POST without a body still states "Content-Length: 0", while a GET without one sends no
    // length. The length counts bytes, and a caller's own Content-Length line would be sent in
    // addition to this one.
    if (!body.isEmpty() || method == "POST")
        text += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return text + "\r\n" + body;
}

QString serverProgramPath()
{
    return QStringLiteral(TALV_BIN_DIR "/talv-label-server");
}

QString batchProgramPath()
{
    return QStringLiteral(TALV_BIN_DIR "/talv-label-batch");
}

// Ends a server that a failed test or a timed-out start() or stop() left running, so it does not
// outlive the test.
RestServerProcess::~RestServerProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool RestServerProcess::start(const QString &workspace, const QStringList &extra,
                              const QProcessEnvironment &environment)
{
    QProcessEnvironment env = environment;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_process.setProcessEnvironment(env);
    // With the null device as input, a read from standard input ends at once instead of waiting.
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.start(serverProgramPath(),
                    QStringList{QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("0"),
                                QStringLiteral("--workspace"), workspace}
                        + extra);
    if (!m_process.waitForStarted(10000))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        // The start state may arrive in several chunks, so output is accumulated and parsed again
        // each round; a partial object does not parse and the loop goes on.
        m_out += m_process.readAllStandardOutput();
        const QJsonDocument document = QJsonDocument::fromJson(m_out);
        if (document.isObject()) {
            m_state = document.object();
            m_port = static_cast<quint16>(m_state.value(QStringLiteral("port")).toInt());
            return m_port != 0;
        }
        if (m_process.state() == QProcess::NotRunning)
            return false;
        m_process.waitForReadyRead(50);
    }
    return false;
}

// True means the process has ended, whatever its exit code. False means it ignored the request for
// 20 seconds and is still running.
bool RestServerProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return true;
    m_process.terminate();
    return m_process.waitForFinished(20000);
}

// Returns everything printed since the start, including the start state that start() already read
// into the same buffer.
QByteArray RestServerProcess::standardOutput()
{
    m_out += m_process.readAllStandardOutput();
    return m_out;
}

QByteArray RestServerProcess::standardError()
{
    m_err += m_process.readAllStandardError();
    return m_err;
}

HttpReply RestServerProcess::get(const QByteArray &target, const QList<QByteArray> &headerLines)
{
    return exchange(m_port, {request("GET", target, m_port, QByteArray(), headerLines)});
}

HttpReply RestServerProcess::post(const QByteArray &target, const QByteArray &body,
                                  const QList<QByteArray> &headerLines)
{
    return exchange(m_port, {request("POST", target, m_port, body, headerLines)});
}

TestWorkspace::TestWorkspace()
{
    const QStringList folders{
        QStringLiteral("automation/incoming"),  QStringLiteral("automation/processing"),
        QStringLiteral("automation/done"),      QStringLiteral("automation/error"),
        QStringLiteral("automation/hold"),      QStringLiteral("automation/deleted"),
        QStringLiteral("automation/retry"),     QStringLiteral("automation/reprint"),
        QStringLiteral("rendered"),             QStringLiteral("print-spool/incoming"),
        QStringLiteral("print-spool/processing"), QStringLiteral("print-spool/done"),
        QStringLiteral("print-spool/error"),    QStringLiteral("print-spool/hold"),
        QStringLiteral("print-spool/deleted"),  QStringLiteral("logs"),
    };
    for (const QString &folder : folders)
        QDir(m_dir.path()).mkpath(folder);
    // The template the tests' jobs name: a relative one lies beside the job file, and the server
    // renders (and so judges) a job from automation/processing.
    QDir(m_dir.path()).mkpath(QStringLiteral("automation/processing/labels"));
    QFile label(filePath(QStringLiteral("automation/processing/") + QLatin1String(kTestTemplate)));
    if (!label.open(QIODevice::WriteOnly) || label.write("<Quorvel-document/>") < 0)
        qFatal("cannot write the test template");
}

QString TestWorkspace::filePath(const QString &relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

// The given keys replace defaults or add members, but cannot remove a default. The template path
// is absolute, so the job names the same file from whichever state folder it lies in.
QString TestWorkspace::addJob(const QString &state, const QString &fileName, const QJsonObject &keys)
{
    // A job the renderer's verdict accepts, unless the keys say otherwise.
    QJsonObject job{{QStringLiteral("format"), QStringLiteral("TALV_AUTOMATION_JOB")},
                    {QStringLiteral("template"), filePath(QStringLiteral("automation/processing/") + QLatin1String(kTestTemplate))},
                    {QStringLiteral("printer"), QStringLiteral("P1")},
                    {QStringLiteral("data"), QJsonArray{QJsonObject{{QStringLiteral("sku"), QStringLiteral("A")}}}}};
    for (auto it = keys.begin(); it != keys.end(); ++it)
        job.insert(it.key(), it.value());
    const QString path = filePath(QStringLiteral("automation/") + state + QLatin1Char('/') + fileName);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(job).toJson());
    return path;
}

QStringList TestWorkspace::files(const QString &relativeFolder) const
{
    return QDir(filePath(relativeFolder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Hidden names count towards the size, so with a count of 2, "a.json" beside ".b.json" has the
// right number but is not settled.
bool TestWorkspace::holdsSettled(const QString &relativeFolder, int count) const
{
    const QStringList names = files(relativeFolder);
    return names.size() == count
        && std::none_of(names.begin(), names.end(), [](const QString &name) { return name.startsWith(QLatin1Char('.')); });
}

QJsonObject TestWorkspace::readJob(const QString &relativePath) const
{
    QFile file(filePath(relativePath));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A line that is not a JSON object becomes an empty object, keeping its place in the list; blank
// lines, such as the piece after the last line feed, are dropped.
QList<QJsonObject> TestWorkspace::logLines() const
{
    QList<QJsonObject> lines;
    QFile file(filePath(QStringLiteral("logs/jobs.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(QJsonDocument::fromJson(line).object());
    }
    return lines;
}

QByteArray TestWorkspace::stateFileBytes() const
{
    QFile file(filePath(QStringLiteral("server-state.json")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QJsonObject keeps its keys sorted, so writing the parsed text again gives the canonical form:
// {"b":1,"a":2} comes back as {"a":2,"b":1} and fails the comparison. A trailing line feed fails
// it too.
bool isCanonicalJson(const QByteArray &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return !document.isNull() && document.toJson(QJsonDocument::Compact) == text;
}

} // namespace test
} // namespace server
} // namespace talv
