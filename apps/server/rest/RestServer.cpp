#include "RestServer.h"

#include "HttpAnswer.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include <functional>
#include <memory>

#include <sys/socket.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace talv {
namespace server {

namespace {

constexpr qsizetype kLargeAnswer = qsizetype(1) << 20;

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

QByteArray tooManyConnections()
{
    return refusal(503, QByteArrayLiteral("Service Unavailable"),
                   QStringLiteral("too many open connections; try again later."));
}

// What one connection holds while its request arrives; it lives and dies with the socket, on
// its connection thread.
class Connection : public QObject
{
public:
    Connection(QTcpSocket *socket, int headMs, int requestMs, int idleMs)
        : QObject(socket)
        , socket(socket)
        , head(this)
        , request(this)
        , idle(this)
    {
        for (QTimer *timer : {&head, &request, &idle})
            timer->setSingleShot(true);
        head.setInterval(headMs);
        request.setInterval(requestMs);
        idle.setInterval(idleMs);
    }

    // Writes the whole answer, then closes the sending side once it is out and drains what the
    // peer still sends until it closes too: closing at once with unread bytes would reset the
    // connection, and the peer could lose the answer (a refusal of an oversized request, a
    // request followed by surplus bytes). An answered connection gives up its place at once.
    void finish(const QByteArray &message)
    {
        answered = true;
        head.stop();
        request.stop();
        if (releasePlace)
            releasePlace();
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
    // Both from the accept, however the bytes trickle in: the head must be in by the first, the
    // whole request by the second, so that slow sockets cannot hold the connection limit. Only
    // the answer has the idle time.
    QTimer head;
    QTimer request;
    QTimer idle;
    bool answered = false;
    bool handling = false; // complete, its route running
    bool accessDecided = false;
    bool sendingClosed = false;
    std::shared_ptr<RestServer::Place> place;
    std::function<void()> releasePlace;
};

} // namespace

// A connection's place, as the accepting thread and the connection's thread both see it: the
// flags under the server's places mutex; `connection` only on the connection's thread.
struct RestServer::Place
{
    QObject *home = nullptr; // of its connection's thread: what is done there is posted to it
    bool counted = false;     // holds one of the places
    bool headDecided = false; // its head is in, or it is answered or gone
    bool evicted = false;     // its place went to a newer connection: it is answered 503
    QPointer<QObject> connection;
};

// A thread that serves connections, and an object of it that what is done there is posted to.
struct RestServer::Home
{
    QThread thread;
    QObject *object = nullptr;
};

RestServer::RestServer(QTcpServer *listener, const RestServerSettings &settings, QObject *parent)
    : QObject(parent)
    , m_listener(listener)
    , m_settings(settings)
    , m_context{settings.workspace, settings.batchExecutable,
                RestAccess(listener->serverAddress(), listener->serverPort(), settings.token)}
{
    // A route that waits for a pass holds its thread meanwhile: those have a few threads of
    // their own, and queries and submissions keep theirs. A submission waits for the disk far
    // more than it computes: one thread for each connection, so that the clients' submissions
    // wait for the disk together, not one behind the other.
    m_queries.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    m_submissions.setMaxThreadCount(std::max(2, settings.maxConnections));
    m_passes.setMaxThreadCount(4);
    // Reading, writing and closing a connection is mostly the kernel's work for its socket: one
    // thread for a few cores, so that many clients' connections go side by side.
    const int homes = std::clamp(QThread::idealThreadCount() / 4, 1, 4);
    for (int i = 0; i < homes; ++i) {
        auto home = std::make_unique<Home>();
        home->thread.setObjectName(QStringLiteral("REST connections"));
        home->object = new QObject;
        home->object->moveToThread(&home->thread);
        home->thread.start();
        m_homes.push_back(std::move(home));
    }
    connect(listener, &QTcpServer::newConnection, this, &RestServer::acceptConnections);
}

RestServer::~RestServer()
{
    // No request is read once the connections' threads have stopped (their sockets go with
    // them); the routes under way then end, their answers posted to homes that take no more.
    for (const auto &home : m_homes)
        home->thread.quit();
    for (const auto &home : m_homes)
        home->thread.wait();
    m_queries.waitForDone();
    m_submissions.waitForDone();
    m_passes.waitForDone();
    for (const auto &home : m_homes)
        delete home->object;
}

int RestServer::openConnections() const
{
    const std::lock_guard<std::mutex> lock(m_placesMutex);
    return m_openConnections;
}

void RestServer::acceptConnections()
{
    while (QTcpSocket *socket = m_listener->nextPendingConnection()) {
        Home &home = *m_homes[m_nextHome++ % m_homes.size()];
        auto place = std::make_shared<Place>();
        place->home = home.object;
        std::shared_ptr<Place> evicted;
        bool full = false;
        {
            const std::lock_guard<std::mutex> lock(m_placesMutex);
            // Sockets that never finish their head would otherwise keep every place, one after
            // the other, however short each one's deadline: the oldest of them makes way.
            if (m_openConnections >= m_settings.maxConnections) {
                evicted = makeRoom();
                full = !evicted;
            }
            if (!full) {
                ++m_openConnections;
                place->counted = true;
                m_awaitingHead.erase(std::remove_if(m_awaitingHead.begin(), m_awaitingHead.end(),
                                                    [](const std::shared_ptr<Place> &waiting) {
                                                        return waiting->headDecided || !waiting->counted;
                                                    }),
                                     m_awaitingHead.end());
                m_awaitingHead.push_back(place);
            }
        }
        socket->setParent(nullptr);
        socket->moveToThread(&home.thread);
        // What is left when the server stops goes with its thread.
        connect(&home.thread, &QThread::finished, socket, &QObject::deleteLater);
        QMetaObject::invokeMethod(
            home.object, [this, socket, place] { serveConnection(socket, place); }, Qt::QueuedConnection);
        if (evicted) {
            // Posted after its own start to its own thread: its connection exists by then.
            QMetaObject::invokeMethod(
                evicted->home,
                [evicted] {
                    auto *oldest = static_cast<Connection *>(evicted->connection.data());
                    if (oldest && !oldest->answered)
                        oldest->finish(tooManyConnections());
                },
                Qt::QueuedConnection);
        }
    }
}

void RestServer::serveConnection(QTcpSocket *socket, const std::shared_ptr<Place> &place)
{
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    auto *connection = new Connection(socket, m_settings.headTimeoutMs, m_settings.requestTimeoutMs,
                                      m_settings.idleTimeoutMs);
    // Each ends when either side is gone.
    connect(&connection->head, &QTimer::timeout, connection, [this, connection] {
        if (!connection->answered)
            connection->finish(refusal(408, QByteArrayLiteral("Request Timeout"),
                                       QStringLiteral("request head not completed within %1 ms.")
                                           .arg(m_settings.headTimeoutMs)));
    });
    connect(&connection->request, &QTimer::timeout, connection, [this, connection] {
        if (!connection->answered)
            connection->finish(refusal(408, QByteArrayLiteral("Request Timeout"),
                                       QStringLiteral("request not completed within %1 ms.")
                                           .arg(m_settings.requestTimeoutMs)));
    });
    // The peer stopped taking the answer, or keeps its side open.
    connect(&connection->idle, &QTimer::timeout, socket, &QAbstractSocket::abort);
    connect(socket, &QTcpSocket::readyRead, connection, [this, connection] { readRequest(connection); });
    place->connection = connection;
    connection->place = place;
    bool counted = false;
    {
        const std::lock_guard<std::mutex> lock(m_placesMutex);
        counted = place->counted;
    }
    if (!counted) {
        // Every place held a request whose head was in, or this one's went to a newer connection.
        connection->finish(tooManyConnections());
        return;
    }
    connection->releasePlace = [this, place] {
        const std::lock_guard<std::mutex> lock(m_placesMutex);
        releasePlace(*place);
    };
    // On the socket's own thread, however it goes; the server outlives its threads.
    connect(socket, &QObject::destroyed, connection->releasePlace);
    connection->head.start();
    connection->request.start();
    if (socket->bytesAvailable() > 0)
        readRequest(connection);
}

std::shared_ptr<RestServer::Place> RestServer::makeRoom()
{
    while (!m_awaitingHead.empty()) {
        std::shared_ptr<Place> oldest = m_awaitingHead.front();
        m_awaitingHead.pop_front();
        if (oldest->counted && !oldest->headDecided) {
            oldest->evicted = true;
            releasePlace(*oldest);
            return oldest;
        }
    }
    return nullptr;
}

void RestServer::releasePlace(Place &place)
{
    place.headDecided = true;
    if (place.counted) {
        place.counted = false;
        --m_openConnections;
    }
}

void RestServer::readRequest(QObject *connectionObject)
{
    auto *connection = static_cast<Connection *>(connectionObject);
    QTcpSocket *socket = connection->socket;
    if (connection->answered || connection->handling) {
        socket->readAll();
        return;
    }
    connection->buffer += socket->readAll();
    const HttpParseResult parsed = parseHttpRequest(connection->buffer, m_settings.limits);
    // A request framed in a way the server does not read is refused first, whoever sends it.
    if (parsed.status != HttpParseStatus::Refused && parsed.headComplete) {
        connection->head.stop();
        // Who may ask is known from the head alone: a refused client is answered before it
        // sends (or trickles) a body.
        if (!connection->accessDecided) {
            {
                const std::lock_guard<std::mutex> lock(m_placesMutex);
                // Its place went to a newer connection before its head was in: its 503 is posted.
                if (connection->place->evicted)
                    return;
                connection->place->headDecided = true;
            }
            connection->accessDecided = true;
            RestAnswer denied;
            if (refuseRestAccess(m_context, parsed.request, &denied)) {
                connection->finish(httpMessage(denied));
                return;
            }
            // It reads no body and asks for no token: waiting for a body would let anyone hold
            // the place for the whole request deadline.
            if (isTokenExemptRoute(parsed.request.method, parsed.request.path)) {
                connection->finish(httpMessage(routeRestRequest(m_context, parsed.request)));
                return;
            }
        }
    }
    switch (parsed.status) {
    case HttpParseStatus::NeedMore:
        return;
    case HttpParseStatus::Refused:
        connection->finish(refusal(parsed.refusalStatus, parsed.refusalReason, parsed.refusalMessage));
        return;
    case HttpParseStatus::Complete:
        answer(connection, parsed.request);
        return;
    }
}

void RestServer::answer(QObject *connectionObject, const HttpRequest &request)
{
    auto *connection = static_cast<Connection *>(connectionObject);
    if (isTokenExemptRoute(request.method, request.path)) {
        connection->finish(httpMessage(routeRestRequest(m_context, request)));
        return;
    }
    // In: its deadlines are over, however long the route takes.
    connection->handling = true;
    connection->head.stop();
    connection->request.stop();
    const QPointer<Connection> target(connection);
    QThreadPool &pool = isPassRoute(request.method, request.path)       ? m_passes
                        : isSubmissionRoute(request.method, request.path) ? m_submissions
                                                                          : m_queries;
    QObject *const home = connection->place->home;
    pool.start([this, target, request, home] {
        const RestAnswer answer = routeRestRequest(m_context, request);
        const QByteArray message = httpMessage(answer);
        [[maybe_unused]] const bool large = message.size() >= kLargeAnswer;
        // Back on the connection's thread; a client that went meanwhile gets nothing.
        QMetaObject::invokeMethod(
            home,
            [target, message] {
                if (target)
                    target->finish(message);
            },
            Qt::QueuedConnection);
        if (answer.afterAnswer)
            answer.afterAnswer();
#ifdef __GLIBC__
        // A large answer was built from as many objects as it lists, freed by now: their
        // memory goes back, so that the server does not stay at the size of its largest answer.
        if (large)
            malloc_trim(0);
#endif
    });
}

} // namespace server
} // namespace talv
