// Requests per second of the REST API of a real talv-label-server on a workspace of 10,000
// jobs: "GET /health" (framing alone), "GET /automation/jobs" (lists and reads every job file),
// "GET /automation/jobs?jobId=..." (the same listing, filtered) and "POST /automation/jobs"
// (validates, stores, rewrites the state file and appends to the job log).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kJobs = 10000;

QByteArray exchange(quint16 port, const QByteArray &request)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000))
        return QByteArray();
    socket.write(request);
    QByteArray answer;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(60000))
        answer += socket.readAll();
    return answer + socket.readAll();
}

QByteArray request(const QByteArray &method, const QByteArray &target, quint16 port, const QByteArray &body = {})
{
    QByteArray text = method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
    if (method == "POST")
        text += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return text + "\r\n" + body;
}

bool measure(const char *name, quint16 port, const QByteArray &method, const QByteArray &target, int count,
             const QByteArray &body = {})
{
    const QByteArray message = request(method, target, port, body);
    qint64 bytes = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i) {
        const QByteArray answer = exchange(port, message);
        if (!answer.startsWith("HTTP/1.1 20")) {
            std::fprintf(stderr, "%s: unexpected answer: %s\n", name, answer.left(200).constData());
            return false;
        }
        bytes += answer.size();
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("%-34s %6d requests  %9.1f requests/s  %8.2f ms each  %9.1f KiB per answer\n", name, count,
                count / seconds, 1000.0 * seconds / count, bytes / 1024.0 / count);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString workspace = dir.filePath(QStringLiteral("ws"));
    const QStringList folders{QStringLiteral("automation/incoming"), QStringLiteral("automation/done"),
                              QStringLiteral("automation/error")};
    for (const QString &folder : folders)
        QDir(workspace).mkpath(folder);
    // Most jobs are done, some wait, a few failed: a shop's workspace after some weeks.
    for (int i = 0; i < kJobs; ++i) {
        const QString folder = i % 20 == 0 ? folders.at(0) : (i % 50 == 1 ? folders.at(2) : folders.at(1));
        QFile file(QDir(workspace).filePath(QStringLiteral("%1/order-%2.json").arg(folder).arg(i, 5, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(QJsonDocument(QJsonObject{{"format", "TALV_AUTOMATION_JOB"},
                                             {"jobId", QStringLiteral("order-%1").arg(i)},
                                             {"template", "/labels/shipping.talv"},
                                             {"printer", "Zebra-ZD421"},
                                             {"quantity", 1 + i % 5},
                                             {"receivedAt", "2026-03-01T08:00:00.000Z"}})
                       .toJson());
    }

    QProcess server;
    server.start(QStringLiteral(TALV_BIN_DIR "/talv-label-server"),
                 {QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("0"),
                  QStringLiteral("--workspace"), workspace});
    QByteArray out;
    QJsonObject state;
    while (server.waitForReadyRead(20000)) {
        out += server.readAllStandardOutput();
        const QJsonDocument document = QJsonDocument::fromJson(out);
        if (document.isObject()) {
            state = document.object();
            break;
        }
    }
    const quint16 port = static_cast<quint16>(state.value(QStringLiteral("port")).toInt());
    if (port == 0) {
        std::fprintf(stderr, "the server did not start: %s\n", server.readAllStandardError().constData());
        return 1;
    }
    std::printf("workspace of %d jobs\n", kJobs);
    const bool ok = measure("GET /health", port, "GET", "/health", 2000)
                    && measure("GET /automation/jobs", port, "GET", "/automation/jobs", 10)
                    && measure("GET /automation/jobs?jobId=order-77", port, "GET", "/automation/jobs?jobId=order-77", 10)
                    && measure("POST /automation/jobs", port, "POST", "/automation/jobs", 200,
                               R"({"template":"/labels/shipping.talv","printer":"Zebra-ZD421","data":[{"sku":"A-1"}]})");
    server.terminate();
    server.waitForFinished(10000);
    return ok ? 0 : 1;
}
