// Connection limits of the REST server, with short limits so that the test runs in moments:
// an idle connection is answered 408 and closed, so is one whose request head is not complete
// in time however its bytes trickle in, and connections above the cap are answered 503.
#include "RestServer.h"
#include "RestTestSupport.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace talv::server;
using talv::server::test::parseHttpReply;

class TestRestConnections : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void idleConnectionIsClosed();
    void slowRequestHeadIsClosed();
    void idleSocketsCannotHoldTheServer();
    void idleSocketsCannotHoldTheRealServer();
    void connectionsAboveTheCapAreRefused();

private:
    std::unique_ptr<QTemporaryDir> m_workspace;
    std::unique_ptr<QTcpServer> m_listener;
    void serve(int idleTimeoutMs, int maxConnections, int headTimeoutMs = 5000);
    QTcpSocket *connectClient();
    QByteArray readUntilClosed(QTcpSocket *socket);
};

void TestRestConnections::init()
{
    m_workspace = std::make_unique<QTemporaryDir>();
    m_listener = std::make_unique<QTcpServer>();
    QVERIFY(m_listener->listen(QHostAddress::LocalHost, 0));
}

void TestRestConnections::serve(int idleTimeoutMs, int maxConnections, int headTimeoutMs)
{
    RestServerSettings settings;
    settings.workspace = m_workspace->path();
    settings.headTimeoutMs = headTimeoutMs;
    settings.idleTimeoutMs = idleTimeoutMs;
    settings.maxConnections = maxConnections;
    new RestServer(m_listener.get(), settings, m_listener.get());
}

void TestRestConnections::cleanup()
{
    m_listener.reset();
    m_workspace.reset();
}

QTcpSocket *TestRestConnections::connectClient()
{
    auto *socket = new QTcpSocket(this);
    socket->connectToHost(QHostAddress::LocalHost, m_listener->serverPort());
    return socket;
}

QByteArray TestRestConnections::readUntilClosed(QTcpSocket *socket)
{
    QByteArray raw;
    QDeadlineTimer deadline(5000);
    while (socket->state() != QAbstractSocket::UnconnectedState && !deadline.hasExpired()) {
        QTest::qWait(10);
        raw += socket->readAll();
    }
    return raw + socket->readAll();
}

void TestRestConnections::idleConnectionIsClosed()
{
    serve(300, 64);
    QTcpSocket *silent = connectClient();
    QTcpSocket *partial = connectClient();
    QTRY_VERIFY(partial->state() == QAbstractSocket::ConnectedState);
    partial->write("POST /automation/jobs HTTP/1.1\r\nContent-Length: 30\r\n\r\n{\"tem");
    for (QTcpSocket *socket : {silent, partial}) {
        const auto reply = parseHttpReply(readUntilClosed(socket));
        QCOMPARE(reply.status, 408);
        QVERIFY(reply.json().value("error").toString().contains("not completed"));
    }
    QVERIFY(QDir(m_workspace->filePath("automation/incoming")).isEmpty());
}

void TestRestConnections::slowRequestHeadIsClosed()
{
    serve(20000, 64, 400);
    QTcpSocket *trickle = connectClient();
    QTcpSocket *body = connectClient();
    QTRY_VERIFY(trickle->state() == QAbstractSocket::ConnectedState && body->state() == QAbstractSocket::ConnectedState);
    // One byte of the head every 50 ms keeps the idle time from running out, never the head's.
    const QByteArray head = "GET /health HTTP/1.1\r\nX-Slow: " + QByteArray(200, 'x') + "\r\n\r\n";
    // A body may take longer than the head's time, as long as its bytes keep coming.
    body->write("GET /health HTTP/1.1\r\nContent-Length: 12\r\n\r\n");
    QByteArray trickled;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 12; ++i) {
        QTest::qWait(50);
        trickle->write(head.mid(i, 1));
        body->write("x");
        trickled += trickle->readAll();
    }
    QVERIFY(clock.elapsed() >= 600);
    const auto refused = parseHttpReply(trickled + readUntilClosed(trickle));
    QCOMPARE(refused.status, 408);
    QCOMPARE(refused.json().value("error").toString(), QStringLiteral("request head not completed within 400 ms."));
    QCOMPARE(parseHttpReply(readUntilClosed(body)).status, 200);
}

void TestRestConnections::idleSocketsCannotHoldTheServer()
{
    serve(20000, 4, 300);
    QList<QTcpSocket *> idle;
    for (int i = 0; i < 4; ++i)
        idle.append(connectClient());
    QTRY_VERIFY(std::all_of(idle.begin(), idle.end(),
                            [](QTcpSocket *socket) { return socket->state() == QAbstractSocket::ConnectedState; }));
    // Held open by their owner, they are answered and closed once the head's time is out, and
    // another client is served.
    for (QTcpSocket *socket : idle)
        QCOMPARE(parseHttpReply(readUntilClosed(socket)).status, 408);
    QTest::qWait(50);
    QTcpSocket *other = connectClient();
    QTRY_VERIFY(other->state() == QAbstractSocket::ConnectedState);
    other->write("GET /health HTTP/1.1\r\n\r\n");
    QCOMPARE(parseHttpReply(readUntilClosed(other)).status, 200);
}

void TestRestConnections::idleSocketsCannotHoldTheRealServer()
{
    // One local process holding the program's 64 connections with sockets that send nothing.
    talv::server::test::TestWorkspace workspace;
    talv::server::test::RestServerProcess server;
    QVERIFY(server.start(workspace.path()));
    QList<QTcpSocket *> idle;
    for (int i = 0; i < 64; ++i) {
        auto *socket = new QTcpSocket(this);
        socket->connectToHost(QHostAddress::LocalHost, server.port());
        idle.append(socket);
    }
    QTRY_VERIFY(std::all_of(idle.begin(), idle.end(),
                            [](QTcpSocket *socket) { return socket->state() == QAbstractSocket::ConnectedState; }));
    QTest::qWait(200);
    QCOMPARE(server.get("/health").status, 503);
    // Within the head's 5 s (and the moment the server takes to let them go) others get in,
    // long before the 30 s that a connection may stay idle.
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    while (clock.elapsed() < 15000 && (status = server.get("/health").status) != 200)
        QTest::qWait(250);
    QCOMPARE(status, 200);
    qDeleteAll(idle);
}

void TestRestConnections::connectionsAboveTheCapAreRefused()
{
    serve(20000, 2);
    QTcpSocket *first = connectClient();
    QTcpSocket *second = connectClient();
    QTRY_VERIFY(first->state() == QAbstractSocket::ConnectedState
                && second->state() == QAbstractSocket::ConnectedState);
    QTest::qWait(50);
    QTcpSocket *third = connectClient();
    const auto refused = parseHttpReply(readUntilClosed(third));
    QCOMPARE(refused.status, 503);
    QCOMPARE(refused.reason, QByteArray("Service Unavailable"));

    // A finished connection frees its place.
    first->write("GET /health HTTP/1.1\r\n\r\n");
    QCOMPARE(parseHttpReply(readUntilClosed(first)).status, 200);
    QTest::qWait(50);
    QTcpSocket *fourth = connectClient();
    QTRY_VERIFY(fourth->state() == QAbstractSocket::ConnectedState);
    fourth->write("GET /health HTTP/1.1\r\n\r\n");
    QCOMPARE(parseHttpReply(readUntilClosed(fourth)).status, 200);
}

QTEST_GUILESS_MAIN(TestRestConnections)
#include "tst_rest_connections.moc"
