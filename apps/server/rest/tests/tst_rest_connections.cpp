// Connection limits of the REST server, with short limits so that the test runs in moments:
// an idle connection is answered 408 and closed, so is one whose request head, or whole request,
// is not complete in time however its bytes trickle in; a client that may not use the API is
// refused as soon as its head has arrived; and connections above the cap are answered 503.
#include "RestServer.h"
#include "RestTestSupport.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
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
    void refusedClientsAreAnsweredAtTheHead();
    void trickledBodyKeepsItsDeadline();
    void slowClientsWithoutTokenCannotStarveTheRealServer();
    void clientsWithoutTokenCannotHoldThePlaces_data();
    void clientsWithoutTokenCannotHoldThePlaces();
    void manyClientsAtOnceEachHaveTheirAnswer();
    void serverGoesWithConnectionsUnderWay();

private:
    std::unique_ptr<QTemporaryDir> m_workspace;
    std::unique_ptr<QTcpServer> m_listener;
    RestServer *serve(int requestTimeoutMs, int maxConnections, int headTimeoutMs = 5000,
                      const QString &token = QString());
    QTcpSocket *connectClient();
    QByteArray readUntilClosed(QTcpSocket *socket);
};

void TestRestConnections::init()
{
    m_workspace = std::make_unique<QTemporaryDir>();
    m_listener = std::make_unique<QTcpServer>();
    QVERIFY(m_listener->listen(QHostAddress::LocalHost, 0));
}

RestServer *TestRestConnections::serve(int requestTimeoutMs, int maxConnections, int headTimeoutMs,
                                      const QString &token)
{
    RestServerSettings settings;
    settings.token = token;
    settings.workspace = m_workspace->path();
    settings.headTimeoutMs = headTimeoutMs;
    settings.requestTimeoutMs = requestTimeoutMs;
    settings.maxConnections = maxConnections;
    return new RestServer(m_listener.get(), settings, m_listener.get());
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
    // The oldest of them makes way for a client that sends its request.
    QCOMPARE(server.get("/health").status, 200);
    QCOMPARE(parseHttpReply(readUntilClosed(idle.first())).status, 503);
    qDeleteAll(idle);
}

void TestRestConnections::connectionsAboveTheCapAreRefused()
{
    serve(20000, 2);
    // Both places held by requests whose head is in: a third connection is refused at once.
    QTcpSocket *first = connectClient();
    QTcpSocket *second = connectClient();
    QTRY_VERIFY(first->state() == QAbstractSocket::ConnectedState
                && second->state() == QAbstractSocket::ConnectedState);
    for (QTcpSocket *socket : {first, second})
        socket->write("POST /automation/jobs/validate HTTP/1.1\r\nContent-Length: 10\r\n\r\n{");
    QTest::qWait(50);
    QTcpSocket *third = connectClient();
    const auto refused = parseHttpReply(readUntilClosed(third));
    QCOMPARE(refused.status, 503);
    QCOMPARE(refused.reason, QByteArray("Service Unavailable"));

    // A finished connection frees its place.
    first->write("\"x\": 12 }");
    QCOMPARE(parseHttpReply(readUntilClosed(first)).status, 400);
    QTest::qWait(50);
    // A connection that has sent no head yet gives its place to a newer one; the request whose
    // head is in keeps its own.
    QTcpSocket *silent = connectClient();
    QTRY_VERIFY(silent->state() == QAbstractSocket::ConnectedState);
    QTest::qWait(50);
    QTcpSocket *fourth = connectClient();
    QTRY_VERIFY(fourth->state() == QAbstractSocket::ConnectedState);
    fourth->write("GET /health HTTP/1.1\r\n\r\n");
    QCOMPARE(parseHttpReply(readUntilClosed(fourth)).status, 200);
    QCOMPARE(parseHttpReply(readUntilClosed(silent)).status, 503);
    QCOMPARE(second->state(), QAbstractSocket::ConnectedState);
    second->write("\"x\": 12 }");
    QCOMPARE(parseHttpReply(readUntilClosed(second)).status, 400);
}

void TestRestConnections::refusedClientsAreAnsweredAtTheHead()
{
    // Deadlines far off: an answer within moments is the head's verdict, not a time-out.
    serve(60000, 64, 60000, QStringLiteral("s3cret"));
    const QByteArray port = QByteArray::number(m_listener->serverPort());
    struct Case
    {
        QByteArray head;
        int status;
    };
    const QList<Case> cases = {
        {"POST /automation/jobs HTTP/1.1\r\nHost: attacker.example\r\nContent-Length: 5000\r\n\r\n{", 403},
        {"POST /automation/jobs HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\nOrigin: http://evil.example\r\n"
         "Authorization: Bearer s3cret\r\nContent-Length: 5000\r\n\r\n{", 403},
        {"POST /automation/jobs HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\nContent-Length: 5000\r\n\r\n{", 401},
        {"POST /automation/jobs HTTP/1.1\r\nHost: 127.0.0.1:" + port
             + "\r\nAuthorization: Bearer wrong\r\nContent-Length: 5000\r\n\r\n",
         401},
    };
    QList<QTcpSocket *> sockets;
    for (const Case &c : cases) {
        QTcpSocket *socket = connectClient();
        QTRY_VERIFY(socket->state() == QAbstractSocket::ConnectedState);
        socket->write(c.head);
        sockets.append(socket);
    }
    for (int i = 0; i < cases.size(); ++i) {
        const auto reply = parseHttpReply(readUntilClosed(sockets.at(i)));
        QCOMPARE(reply.status, cases.at(i).status);
    }
    QVERIFY(QDir(m_workspace->filePath("automation/incoming")).isEmpty());

    // The token's owner still sends a body, in as many pieces as it likes.
    QTcpSocket *allowed = connectClient();
    QTRY_VERIFY(allowed->state() == QAbstractSocket::ConnectedState);
    allowed->write("POST /automation/jobs/validate HTTP/1.1\r\nHost: 127.0.0.1:" + port
                   + "\r\nAuthorization: Bearer s3cret\r\nContent-Length: 4\r\n\r\n[1");
    QTest::qWait(100);
    QCOMPARE(allowed->bytesAvailable(), 0);
    allowed->write(",2");
    const auto validated = parseHttpReply(readUntilClosed(allowed));
    QCOMPARE(validated.status, 400);
    QCOMPARE(validated.json().value("errorCode").toString(), QStringLiteral("invalid_json"));

    // The route that needs no token reads no body: it is answered at its head, so that a client
    // without the token cannot hold a place by sending one.
    QTcpSocket *health = connectClient();
    QTRY_VERIFY(health->state() == QAbstractSocket::ConnectedState);
    health->write("GET /health HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\nContent-Length: 5000\r\n\r\n{");
    const auto ready = parseHttpReply(readUntilClosed(health));
    QCOMPARE(ready.status, 200);
    QCOMPARE(ready.json().value("status").toString(), QStringLiteral("ready"));
}

void TestRestConnections::trickledBodyKeepsItsDeadline()
{
    serve(800, 64, 5000);
    QTcpSocket *trickle = connectClient();
    QTRY_VERIFY(trickle->state() == QAbstractSocket::ConnectedState);
    trickle->write("POST /automation/jobs/validate HTTP/1.1\r\nContent-Length: 100000\r\n\r\n");
    // A byte every 50 ms, each of which would restart an idle time: the answer comes while they
    // still come, at the request's deadline.
    QByteArray answer;
    QElapsedTimer clock;
    clock.start();
    while (!answer.contains("\r\n\r\n") && clock.elapsed() < 10000) {
        QTest::qWait(50);
        trickle->write("x");
        answer += trickle->readAll();
    }
    QVERIFY2(answer.contains("\r\n\r\n"), "no answer while the body trickled in");
    const auto reply = parseHttpReply(answer + readUntilClosed(trickle));
    QCOMPARE(reply.status, 408);
    QCOMPARE(reply.json().value("error").toString(), QStringLiteral("request not completed within 800 ms."));
}

void TestRestConnections::slowClientsWithoutTokenCannotStarveTheRealServer()
{
    // The program's 64 places, each taken by a client that names a foreign host, has no token and
    // sends its body a byte at a time; an authorised client keeps getting its answers.
    talv::server::test::TestWorkspace workspace;
    talv::server::test::RestServerProcess server;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALV_LABEL_SERVER_TOKEN"), QStringLiteral("s3cret"));
    QVERIFY(server.start(workspace.path(), {}, environment));
    QList<QTcpSocket *> slow;
    for (int i = 0; i < 64; ++i) {
        auto *socket = new QTcpSocket(this);
        socket->connectToHost(QHostAddress::LocalHost, server.port());
        slow.append(socket);
    }
    QTRY_VERIFY(std::all_of(slow.begin(), slow.end(),
                            [](QTcpSocket *socket) { return socket->state() == QAbstractSocket::ConnectedState; }));
    for (int i = 0; i < slow.size(); ++i) {
        slow.at(i)->write(QByteArray("POST /automation/jobs HTTP/1.1\r\n")
                          + (i % 2 ? "Host: attacker.example\r\n" : "")
                          + "Content-Length: 100000\r\n\r\n{");
    }
    // Each is refused as soon as its head is in, long before its body or any deadline.
    QByteArray answers[64];
    const auto answered = [&slow, &answers] {
        bool all = true;
        for (int i = 0; i < slow.size(); ++i) {
            answers[i] += slow.at(i)->readAll();
            all = all && parseHttpReply(answers[i]).json().contains("error");
        }
        return all;
    };
    QTRY_VERIFY_WITH_TIMEOUT(answered(), 15000);
    for (int i = 0; i < slow.size(); ++i)
        QCOMPARE(parseHttpReply(answers[i]).status, i % 2 ? 403 : 401);
    const QList<QByteArray> authorised = {"Authorization: Bearer s3cret"};
    QElapsedTimer attack;
    attack.start();
    int served = 0;
    while (attack.elapsed() < 3000) {
        for (QTcpSocket *socket : slow) {
            socket->write("x");
            socket->readAll();
        }
        // A generous bound: it shows that the places are not held, not how fast the server is.
        QElapsedTimer clock;
        clock.start();
        int status = 0;
        while ((status = server.get("/state", authorised).status) != 200 && clock.elapsed() < 20000)
            QTest::qWait(100);
        QCOMPARE(status, 200);
        ++served;
        QTest::qWait(200);
    }
    QVERIFY(served >= 2);
    qDeleteAll(slow);
}

void TestRestConnections::clientsWithoutTokenCannotHoldThePlaces_data()
{
    QTest::addColumn<QByteArray>("opening");
    // Never ends its head, a byte at a time: each place is held up to the head's deadline.
    QTest::newRow("slow head") << QByteArray("GET /state HTTP/1.1\r\nX-Slow: ");
    // The route that needs no token, with a body that never ends.
    QTest::newRow("health with a body")
        << QByteArray("GET /health HTTP/1.1\r\nHost: 127.0.0.1:%1\r\nContent-Length: 100000\r\n\r\n{");
}

void TestRestConnections::clientsWithoutTokenCannotHoldThePlaces()
{
    // The program's 64 places taken by clients without a token, each opening a new connection
    // the moment one of theirs is closed; an authorised client keeps getting its answers.
    QFETCH(QByteArray, opening);
    talv::server::test::TestWorkspace workspace;
    talv::server::test::RestServerProcess server;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALV_LABEL_SERVER_TOKEN"), QStringLiteral("s3cret"));
    QVERIFY(server.start(workspace.path(), {}, environment));
    opening.replace("%1", QByteArray::number(server.port()));
    // Owns the attackers and their timers: they end with it.
    QList<QTcpSocket *> attackers;
    std::function<void()> attack;
    int opened = 0;
    auto scope = std::make_unique<QObject>();
    attack = [&] {
        auto *socket = new QTcpSocket(scope.get());
        connect(socket, &QTcpSocket::connected, socket, [socket, opening, &opened] {
            ++opened;
            socket->write(opening);
        });
        connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
        connect(socket, &QTcpSocket::disconnected, scope.get(), [&attack, &attackers, &scope, socket] {
            attackers.removeOne(socket);
            socket->deleteLater();
            QTimer::singleShot(20, scope.get(), [&attack] { attack(); });
        });
        socket->connectToHost(QHostAddress::LocalHost, server.port());
        attackers.append(socket);
    };
    for (int i = 0; i < 64; ++i)
        attack();
    QTRY_VERIFY(opened >= 64);
    QTest::qWait(200);

    const QList<QByteArray> authorised = {"Authorization: Bearer s3cret"};
    QElapsedTimer attackClock;
    attackClock.start();
    int served = 0;
    while (attackClock.elapsed() < 3000) {
        for (QTcpSocket *socket : attackers) {
            if (socket->state() == QAbstractSocket::ConnectedState)
                socket->write("x");
        }
        // A generous bound, longer than the head's deadline: before, the places stayed taken.
        QElapsedTimer clock;
        clock.start();
        int status = 0;
        while ((status = server.get("/state", authorised).status) != 200 && clock.elapsed() < 12000)
            QTest::qWait(500);
        QCOMPARE(status, 200);
        ++served;
        QTest::qWait(200);
    }
    // The attack lasts less than the head's deadline: a client that had to wait for the
    // attackers' places to time out would be served once at most.
    QVERIFY2(served >= 2, "the authorised client waited for the attackers' deadlines");
    for (QTcpSocket *socket : attackers)
        socket->disconnect(scope.get());
    scope.reset();
}

void TestRestConnections::manyClientsAtOnceEachHaveTheirAnswer()
{
    // More clients than the threads that serve connections, all at once, with the places just
    // enough: each gets the answer to its own request, and every place is given back.
    RestServer *server = serve(20000, 40);
    const auto body = [](int i) -> QByteArray {
        return R"({"printer":"p","template":"missing-)" + QByteArray::number(i) + R"(.talv"})";
    };
    QList<QTcpSocket *> sockets;
    for (int i = 0; i < 40; ++i)
        sockets.append(connectClient());
    QTRY_VERIFY(std::all_of(sockets.begin(), sockets.end(),
                            [](QTcpSocket *socket) { return socket->state() == QAbstractSocket::ConnectedState; }));
    for (int i = 0; i < sockets.size(); ++i) {
        if (i % 2 == 0)
            sockets.at(i)->write("GET /health HTTP/1.1\r\n\r\n");
        else
            sockets.at(i)->write("POST /automation/jobs/validate HTTP/1.1\r\nContent-Length: "
                                 + QByteArray::number(body(i).size()) + "\r\n\r\n" + body(i));
    }
    for (int i = 0; i < sockets.size(); ++i) {
        const auto reply = parseHttpReply(readUntilClosed(sockets.at(i)));
        QCOMPARE(reply.status, i % 2 == 0 ? 200 : 400);
        if (i % 2 == 1)
            QVERIFY2(reply.json().value("error").toString().contains(QStringLiteral("missing-%1.talv").arg(i)),
                     reply.body.constData());
    }
    QTRY_COMPARE(server->openConnections(), 0);
    QVERIFY(QDir(m_workspace->filePath("automation/incoming")).isEmpty());
}

void TestRestConnections::serverGoesWithConnectionsUnderWay()
{
    // Stopped with connections in every stage (no head yet, half a body, a route running, an
    // answer being drained): it goes at once and whole, and no client is answered twice.
    serve(20000, 64);
    QTcpSocket *silent = connectClient();
    QTcpSocket *half = connectClient();
    QTcpSocket *routed = connectClient();
    QTcpSocket *answered = connectClient();
    QTRY_VERIFY(silent->state() == QAbstractSocket::ConnectedState && half->state() == QAbstractSocket::ConnectedState
                && routed->state() == QAbstractSocket::ConnectedState
                && answered->state() == QAbstractSocket::ConnectedState);
    half->write("POST /automation/jobs/validate HTTP/1.1\r\nContent-Length: 40\r\n\r\n{");
    routed->write("POST /automation/jobs/validate HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}");
    answered->write("GET /health HTTP/1.1\r\n\r\n");
    QTRY_VERIFY(answered->bytesAvailable() > 0);
    QElapsedTimer clock;
    clock.start();
    m_listener.reset();
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    for (QTcpSocket *socket : {silent, half, routed, answered}) {
        const QByteArray raw = readUntilClosed(socket);
        QCOMPARE(socket->state(), QAbstractSocket::UnconnectedState);
        QVERIFY2(raw.count("HTTP/1.1 ") <= 1, raw.constData());
    }
}

QTEST_GUILESS_MAIN(TestRestConnections)
#include "tst_rest_connections.moc"
