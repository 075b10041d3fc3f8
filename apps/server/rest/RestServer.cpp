#include "RestServer.h"

#include "HttpAnswer.h"

#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace talv {
namespace server {

namespace {

QByteArray refusal(int status, const QByteArray &reason, const QString &message)
{
    RestAnswer answer;
    answer.status = status;
    answer.reason = reason;
    answer.error = message;
    return httpJsonResponse(answer);
}

// What one connection holds while its request arrives; it lives and dies with the socket.
class Connection : public QObject
{
public:
    explicit Connection(QTcpSocket *socket)
        : QObject(socket)
        , idle(this)
    {
        idle.setSingleShot(true);
    }

    QByteArray buffer;
    QTimer idle;
    bool answered = false;
};

} // namespace

RestServer::RestServer(QTcpServer *listener, const RestServerSettings &settings, QObject *parent)
    : QObject(parent)
    , m_listener(listener)
    , m_settings(settings)
    , m_context{settings.workspace, settings.batchExecutable,
                RestAccess(listener->serverAddress(), listener->serverPort(), settings.token)}
{
    connect(listener, &QTcpServer::newConnection, this, &RestServer::acceptConnections);
}

void RestServer::acceptConnections()
{
    while (QTcpSocket *socket = m_listener->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (m_openConnections >= m_settings.maxConnections) {
            socket->write(refusal(503, QByteArrayLiteral("Service Unavailable"),
                                  QStringLiteral("too many open connections; try again.")));
            socket->disconnectFromHost();
            // A peer that never reads must not keep it open.
            QTimer::singleShot(m_settings.idleTimeoutMs, socket, [socket] { socket->abort(); });
            continue;
        }
        ++m_openConnections;
        connect(socket, &QObject::destroyed, this, [this] { --m_openConnections; });
        serve(socket);
    }
}

void RestServer::serve(QTcpSocket *socket)
{
    auto *connection = new Connection(socket);
    connection->idle.setInterval(m_settings.idleTimeoutMs);
    const auto answer = [socket, connection](const QByteArray &message) {
        connection->answered = true;
        socket->write(message);
        socket->disconnectFromHost();
        connection->idle.start();
    };

    // The server is the context of every connection: each closes when either side is gone.
    connect(&connection->idle, &QTimer::timeout, this, [socket, connection, answer, this] {
        if (connection->answered) {
            // The peer stopped taking the answer.
            socket->abort();
            return;
        }
        answer(refusal(408, QByteArrayLiteral("Request Timeout"),
                       QStringLiteral("request not completed within %1 ms.").arg(m_settings.idleTimeoutMs)));
    });
    connect(socket, &QTcpSocket::bytesWritten, this, [connection] { connection->idle.start(); });
    connect(socket, &QTcpSocket::readyRead, this, [socket, connection, answer, this] {
        if (connection->answered) {
            socket->readAll();
            return;
        }
        connection->buffer += socket->readAll();
        connection->idle.start();
        const HttpParseResult parsed = parseHttpRequest(connection->buffer, m_settings.limits);
        switch (parsed.status) {
        case HttpParseStatus::NeedMore:
            return;
        case HttpParseStatus::Refused:
            answer(refusal(parsed.refusalStatus, parsed.refusalReason, parsed.refusalMessage));
            return;
        case HttpParseStatus::Complete:
            connection->buffer.clear();
            connection->idle.stop();
            answer(httpMessage(answerRestRequest(m_context, parsed.request)));
            return;
        }
    });
    connection->idle.start();
}

} // namespace server
} // namespace talv
