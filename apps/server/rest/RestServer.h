#pragma once

#include "HttpRequestParser.h"
#include "RestRoutes.h"

#include <QObject>
#include <QString>

class QTcpServer;

namespace talv {
namespace server {

struct RestServerSettings
{
    QString workspace;
    QString batchExecutable;
    QString token;                 // empty: no token required
    HttpLimits limits;
    int headTimeoutMs = 5000;      // a connection whose request head is not complete by then is closed
    int idleTimeoutMs = 30000;     // a connection that sends (or takes) nothing this long is closed
    int maxConnections = 64;       // more are answered 503 at once
};

// Serves the REST API on a listening server: one request per connection, handled to
// completion when its last byte arrives, answered once, then the connection is closed.
class RestServer : public QObject
{
    Q_OBJECT
public:
    RestServer(QTcpServer *listener, const RestServerSettings &settings, QObject *parent = nullptr);

    int openConnections() const { return m_openConnections; }

private:
    void acceptConnections();
    void readRequest(QObject *connection);

    QTcpServer *m_listener;
    RestServerSettings m_settings;
    RestContext m_context;
    int m_openConnections = 0;
};

} // namespace server
} // namespace talv
