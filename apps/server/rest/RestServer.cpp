#include "RestServer.h"

#include "HttpAnswer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

namespace talv {
namespace server {

namespace {

// How long a connection that has its answer may still drain the peer's surplus bytes.
constexpr int kLingerMs = 2000;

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
    Connection(QTcpSocket *socket, int headMs, int idleMs)
        : QObject(socket)
        , socket(socket)
        , head(this)
        , idle(this)
    {
        head.setSingleShot(true);
        head.setInterval(headMs);
        idle.setSingleShot(true);
        idle.setInterval(idleMs);
    }

    // Writes the whole answer, then closes the sending side once it is out and drains what the
    // peer still sends until it closes too: closing at once with unread bytes would reset the
    // connection, and the peer could lose the answer (a refusal of an oversized request, a
    // request followed by surplus bytes).
    void finish(const QByteArray &message)
    {
        answered = true;
        head.stop();
        buffer.clear();
        socket->write(message);
        idle.start();
        QObject::connect(socket, &QTcpSocket::bytesWritten, this, [this] {
            idle.start();
            closeSendingWhenFlushed();
        });
        socket->flush();
        closeSendingWhenFlushed();
    }

    void closeSendingWhenFlushed()
    {
        if (sendingClosed || socket->bytesToWrite() > 0)
            return;
        sendingClosed = true;
        ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
        idle.start(qMin(kLingerMs, idle.interval()));
    }

    QTcpSocket *socket;
    QByteArray buffer;
    // From the accept to the end of the request head, however the bytes trickle in, so that
    // idle or slow sockets cannot hold the connection limit; a body that is arriving has the
    // idle time between its bytes.
    QTimer head;
    QTimer idle;
    bool answered = false;
    bool sendingClosed = false;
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
        auto *connection = new Connection(socket, m_settings.headTimeoutMs, m_settings.idleTimeoutMs);
        connect(&connection->head, &QTimer::timeout, this, [this, connection] {
            if (!connection->answered)
                connection->finish(refusal(408, QByteArrayLiteral("Request Timeout"),
                                           QStringLiteral("request head not completed within %1 ms.")
                                               .arg(m_settings.headTimeoutMs)));
        });
        // The server is the context of every connection: each ends when either side is gone.
        connect(&connection->idle, &QTimer::timeout, this, [this, connection] {
            if (connection->answered) {
                // The peer stopped taking the answer, or keeps its side open.
                connection->socket->abort();
                return;
            }
            connection->finish(refusal(408, QByteArrayLiteral("Request Timeout"),
                                       QStringLiteral("request not completed within %1 ms.")
                                           .arg(m_settings.idleTimeoutMs)));
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, connection] { readRequest(connection); });
        if (m_openConnections >= m_settings.maxConnections) {
            connection->finish(refusal(503, QByteArrayLiteral("Service Unavailable"),
                                       QStringLiteral("too many open connections; try again later.")));
            continue;
        }
        ++m_openConnections;
        connect(socket, &QObject::destroyed, this, [this] { --m_openConnections; });
        connection->head.start();
        connection->idle.start();
    }
}

void RestServer::readRequest(QObject *connectionObject)
{
    auto *connection = static_cast<Connection *>(connectionObject);
    QTcpSocket *socket = connection->socket;
    if (connection->answered) {
        socket->readAll();
        return;
    }
    connection->buffer += socket->readAll();
    connection->idle.start();
    if (connection->head.isActive() && connection->buffer.contains("\r\n\r\n"))
        connection->head.stop();
    const HttpParseResult parsed = parseHttpRequest(connection->buffer, m_settings.limits);
    switch (parsed.status) {
    case HttpParseStatus::NeedMore:
        return;
    case HttpParseStatus::Refused:
        connection->finish(refusal(parsed.refusalStatus, parsed.refusalReason, parsed.refusalMessage));
        return;
    case HttpParseStatus::Complete:
        connection->idle.stop();
        connection->finish(httpMessage(answerRestRequest(m_context, parsed.request)));
        return;
    }
}

} // namespace server
} // namespace talv
