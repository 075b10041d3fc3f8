// Connection limits of the REST server, with short limits so that the test runs in moments:
// an idle connection is answered 408 and closed, connections above the cap are answered 503.
#include "RestServer.h"
#include "RestTestSupport.h"

#include <QTcpServer>
#include <QTcpSocket>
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
    void connectionsAboveTheCapAreRefused();

private:
    std::unique_ptr<QTemporaryDir> m_workspace;
    std::unique_ptr<QTcpServer> m_listener;
    void serve(int idleTimeoutMs, int maxConnections);
    QTcpSocket *connectClient();
    QByteArray readUntilClosed(QTcpSocket *socket);
};

void TestRestConnections::init()
{
    m_workspace = std::make_unique<QTemporaryDir>();
    m_listener = std::make_unique<QTcpServer>();
    QVERIFY(m_listener->listen(QHostAddress::LocalHost, 0));
}

void TestRestConnections::serve(int idleTimeoutMs, int maxConnections)
{
    RestServerSettings settings;
    settings.workspace = m_workspace->path();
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
