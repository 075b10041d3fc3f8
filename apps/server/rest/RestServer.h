#pragma once

#include "HttpRequestParser.h"
#include "RestRoutes.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class QTcpServer;
class QTcpSocket;
class QThread;

namespace talv {
namespace server {

struct RestServerSettings
{
    QString workspace;
    QString batchExecutable;
    QString token;                 // empty: no token required
    HttpLimits limits;
    // Counted from the accept; no byte that arrives moves them. A request whose head (or whole
    // request, body included) is not in by then is answered 408 and closed.
    int headTimeoutMs = 5000;
    int requestTimeoutMs = 30000;
    int idleTimeoutMs = 30000;     // an answered connection whose peer takes nothing this long is closed
    // Requests being read. At the cap a new connection takes the place of the oldest one whose
    // head has not come (answered 503); when every place holds a request whose head is in, the
    // new connection is answered 503 at once.
    int maxConnections = 64;
};

// Serves the REST API on a listening server: one request per connection. Access (Host, Origin,
// token) is decided as soon as the request head has arrived, and a refused request is answered
// then, before any body; an allowed one is handled to completion when its last byte arrives,
// answered once, then the connection is closed. A route that reads no body and needs no token
// is answered at its head, so a client without the token holds no place while it sends one.
// Connections are accepted on the thread of the listening server and served on a few threads of
// their own, so that many clients' bytes are read and written side by side; the routes run on
// threads of their own (those that may wait for a worker pass apart from the others), so that no
// request waits behind another's work or a pass it has nothing to do with.
class RestServer : public QObject
{
    Q_OBJECT
public:
    RestServer(QTcpServer *listener, const RestServerSettings &settings, QObject *parent = nullptr);
    // Waits for the routes under way; their answers go nowhere.
    ~RestServer() override;

    // Connections whose request is still being read: the ones the cap counts. An answered
    // connection that drains the peer's last bytes holds no place.
    int openConnections() const;

    struct Place;

private:
    struct Home;
    void acceptConnections();
    void serveConnection(QTcpSocket *socket, const std::shared_ptr<Place> &place);
    void readRequest(QObject *connection);
    void answer(QObject *connection, const HttpRequest &request);
    // Takes the place of the oldest connection still waiting for its head, to be answered 503 so
    // that a new one gets it; null when there is none. Called with m_placesMutex held.
    std::shared_ptr<Place> makeRoom();
    void releasePlace(Place &place);

    QTcpServer *m_listener;
    RestServerSettings m_settings;
    RestContext m_context;
    QThreadPool m_queries;
    QThreadPool m_submissions;
    QThreadPool m_passes;
    std::vector<std::unique_ptr<Home>> m_homes;
    size_t m_nextHome = 0;
    // The places, shared by the accepting thread and the connections' threads.
    mutable std::mutex m_placesMutex;
    int m_openConnections = 0;
    // Connections in the order of their accept, until their head is in or they are answered.
    std::deque<std::shared_ptr<Place>> m_awaitingHead;
};

} // namespace server
} // namespace talv
