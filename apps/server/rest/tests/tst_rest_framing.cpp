// How the real server reads requests and frames its answers, over a socket.
#include "RestTestSupport.h"

#include <QDir>
#include <QTcpSocket>
#include <QtTest>

using namespace talv::server::test;

namespace {

// Sends hand-made bytes to a freshly started server and checks both the answer and what is left on
// disk. The cases cover exact framing, routing, requests that arrive in pieces or with surplus
// bytes, malformed or oversized requests, and a peer that leaves early. Submissions are built from
// this small valid job, and the cases that must store nothing compare the incoming folder and the
// log with those of an untouched server. That works because each case gets its own workspace and
// process.
const QByteArray kJob = R"({"template":"labels/t.talv","printer":"p"})";

// Returns the request as bytes instead of sending it, so that callers can cut it, alter it or
// append to it first.
QByteArray submission(quint16 port, const QByteArray &body = kJob)
{
    return request("POST", "/automation/jobs", port, body);
}

} // namespace

class TestRestFraming : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void healthIsExact();
    void notFound_data();
    void notFound();
    void everyAdvertisedRouteIsServed();
    void servedWithoutVersionHostOrWithQuery();
    void requestInPiecesIsAnsweredOnce();
    void bodyIsAwaitedAndExtraBytesIgnored();
    void refusedRequestsChangeNothing_data();
    void refusedRequestsChangeNothing();
    void peerLeavingEarlyCausesNothing();

private:
    TestWorkspace *m_workspace = nullptr;
    RestServerProcess *m_server = nullptr;
};

// Qt Test runs this before each test function and again for each data row. The counts of one
// stored job or one log line rely on that: with a shared server, earlier rows would add to them.
void TestRestFraming::init()
{
    m_workspace = new TestWorkspace;
    m_server = new RestServerProcess;
    QVERIFY2(m_server->start(m_workspace->path()), m_server->standardError().constData());
}

// The server is deleted before the workspace, so its directory is not removed while the process is
// still using it.
void TestRestFraming::cleanup()
{
    delete m_server;
    delete m_workspace;
}

void TestRestFraming::healthIsExact()
{
    // The comparison covers status line, header order and body, so an added header fails as well.
    // The length of 48 is the byte count of the JSON text and has to change with it.
    const QByteArray expected = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 48\r\n"
                                "Connection: close\r\n\r\n{\"service\":\"talv-label-server\",\"status\":\"ready\"}";
    HttpReply reply = m_server->get("/health");
    QCOMPARE(reply.raw, expected);
    QVERIFY(reply.closed);

    // The same when the workspace has gone.
    QVERIFY(QDir(m_workspace->path()).removeRecursively());
    reply = m_server->get("/health");
    QCOMPARE(reply.raw, expected);
}

// Method and path are matched literally. For example, %68 encodes h, yet /%68ealth is not taken
// for /health, and a known path with the wrong method gives the same 404 as an unknown one.
void TestRestFraming::notFound_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("lower-case method") << QByteArray("get") << QByteArray("/health");
    QTest::newRow("trailing slash") << QByteArray("GET") << QByteArray("/health/");
    QTest::newRow("preview, never served") << QByteArray("POST") << QByteArray("/automation/preview");
    QTest::newRow("unknown path") << QByteArray("GET") << QByteArray("/nothing");
    QTest::newRow("GET of a POST route") << QByteArray("GET") << QByteArray("/automation/jobs/claim");
    QTest::newRow("POST of a GET route") << QByteArray("POST") << QByteArray("/health");
    QTest::newRow("other method") << QByteArray("DELETE") << QByteArray("/automation/jobs");
    QTest::newRow("encoded path") << QByteArray("GET") << QByteArray("/%68ealth");
    QTest::newRow("double slash") << QByteArray("GET") << QByteArray("//health");
}

void TestRestFraming::notFound()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    const HttpReply reply = exchange(m_server->port(), {request(method, target, m_server->port())});
    QCOMPARE(reply.status, 404);
    QCOMPARE(reply.reason, QByteArray("Not Found"));
    QCOMPARE(reply.body, QByteArray("{\"error\":\"endpoint not found.\"}"));
    QVERIFY(reply.closed);
}

// What /state lists and the schema names as endpoints, the server answers: no client is sent to
// a route that answers 404.
void TestRestFraming::everyAdvertisedRouteIsServed()
{
    const QJsonObject state = m_server->get("/state").json();
    QStringList advertised;
    for (const QJsonValue &endpoint : state.value("endpoints").toArray())
        advertised.append(endpoint.toString());
    const QJsonObject schema = m_server->get("/automation/schema").json();
    // Schema keys ending in Endpoint hold a method and a path in one string, the same form that
    // /state lists.
    for (auto it = schema.constBegin(); it != schema.constEnd(); ++it) {
        if (it.key().endsWith(QLatin1String("Endpoint")))
            advertised.append(it.value().toString());
    }
    // Without this floor an empty listing would let the loop below pass without sending anything.
    QVERIFY(advertised.size() > 20);
    for (const QString &endpoint : advertised) {
        // An entry such as "GET /health" must split into exactly two parts, or there is no method
        // and path to send.
        const QStringList parts = endpoint.split(QLatin1Char(' '));
        QCOMPARE(parts.size(), 2);
        const HttpReply reply = exchange(m_server->port(), {request(parts.first().toLatin1(), parts.last().toLatin1(),
                                                                    m_server->port(), "{}")});
        // A body of {} may well be refused by a route, and that is fine, as only 404 counts as not
        // served. The answered check is needed because a connection without a reply has no 404
        // either.
        QVERIFY2(reply.answered && reply.status != 404, qPrintable(endpoint));
    }
}

void TestRestFraming::servedWithoutVersionHostOrWithQuery()
{
    // This request line has no HTTP version and no Host header follows it.
    const HttpReply bare = exchange(m_server->port(), {"GET /health\r\n\r\n"});
    QCOMPARE(bare.status, 200);
    const HttpReply query = m_server->get("/health?x=1");
    QCOMPARE(query.status, 200);
    QCOMPARE(query.json().value("status").toString(), QStringLiteral("ready"));
}

void TestRestFraming::requestInPiecesIsAnsweredOnce()
{
    const QByteArray whole = submission(m_server->port());
    // The blank line is four bytes, so the body starts at blank + 4. The second piece ends after
    // the first carriage return, the third holds the next two bytes, and the fourth holds the last
    // line feed plus seven body bytes. The remaining 35 of the 42 body bytes come last.
    const qsizetype blank = whole.indexOf("\r\n\r\n");
    // Cut inside the blank line and inside the body.
    const QList<QByteArray> pieces{whole.left(10), whole.mid(10, blank + 1 - 10), whole.mid(blank + 1, 2),
                                   whole.mid(blank + 3, 8), whole.mid(blank + 11)};
    const HttpReply reply = exchange(m_server->port(), pieces, 40);
    QCOMPARE(reply.status, 201);
    // Counting status lines in the raw bytes would reveal a second answer that parsing a single
    // reply could hide.
    QCOMPARE(reply.raw.count("HTTP/1.1 "), 1);
    QCOMPARE(m_workspace->files("automation/incoming").size(), 1);
}

void TestRestFraming::bodyIsAwaitedAndExtraBytesIgnored()
{
    const quint16 port = m_server->port();
    // The length is named in lower case: header names count in any letter case.
    const QByteArray whole = submission(port).replace("Content-Length:", "content-length:");
    // Confirms that the replacement took effect, since otherwise the lower-case name would go
    // untested. The job text is 42 bytes long.
    QVERIFY(whole.contains("content-length: 42"));
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    QVERIFY(socket.waitForConnected(5000));
    socket.write(whole.left(whole.size() - 1));
    QVERIFY(socket.waitForBytesWritten(5000));
    // One body byte short: no answer, no job.
    QVERIFY(!socket.waitForReadyRead(400));
    QVERIFY(m_workspace->files("automation/incoming").isEmpty());

    // The last byte, then a second request on the same connection.
    socket.write(whole.right(1) + "garbage" + submission(port));
    QVERIFY(socket.waitForBytesWritten(5000));
    QByteArray raw;
    // Reads until the server closes the connection or stays silent for five seconds. The readAll
    // after the loop picks up bytes that were still buffered when the state changed.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
        raw += socket.readAll();
    raw += socket.readAll();
    const HttpReply reply = parseHttpReply(raw);
    QCOMPARE(reply.status, 201);
    QCOMPARE(raw.count("HTTP/1.1 "), 1);
    QCOMPARE(m_workspace->files("automation/incoming").size(), 1);
    QStringList events;
    for (const QJsonObject &line : m_workspace->logLines())
        events.append(line.value("eventType").toString());
    QCOMPARE(events.count(QStringLiteral("server.jobQueued")), 1);
    // The reply names the stored file, and its content is parsed as a whole. Had the surplus bytes
    // been saved with the body, parsing would fail and the template would come back empty.
    const QString stored = reply.json().value("queuedJob").toObject().value("path").toString();
    QFile file(stored);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value("template").toString(), QStringLiteral("labels/t.talv"));
}

// Each row holds complete raw bytes, because the request helper would write a proper length by
// itself. Bad lengths and transfer codings expect 400, an oversized body 413 and an oversized
// header block 431.
void TestRestFraming::refusedRequestsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    const QByteArray head = "POST /automation/jobs HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    QTest::newRow("negative length") << head + "Content-Length: -5\r\n\r\n" + kJob << 400;
    QTest::newRow("non-numeric length") << head + "Content-Length: 3x\r\n\r\n" + kJob << 400;
    QTest::newRow("repeated length") << head + "Content-Length: 35\r\nContent-Length: 35\r\n\r\n" + kJob << 400;
    QTest::newRow("transfer coding") << head + "Transfer-Encoding: chunked\r\n\r\n23\r\n" + kJob + "\r\n0\r\n\r\n"
                                     << 400;
    // Header names count in any letter case.
    QTest::newRow("repeated length in another case")
        << head + "Content-Length: 35\r\ncontent-LENGTH: 35\r\n\r\n" + kJob << 400;
    QTest::newRow("transfer coding in capitals")
        << head + "TRANSFER-ENCODING: chunked\r\n\r\n23\r\n" + kJob + "\r\n0\r\n\r\n" << 400;
    // The size is judged by the announced length: 9000000 bytes are declared while only the 42 of
    // the job follow.
    QTest::newRow("body too large") << head + "Content-Length: 9000000\r\n\r\n" + kJob << 413;
    QTest::newRow("header block too large") << head + "X-Pad: " + QByteArray(17000, 'x') + "\r\n\r\n" << 431;
}

void TestRestFraming::refusedRequestsChangeNothing()
{
    QFETCH(QByteArray, bytes);
    // The state file is compared byte for byte, so even a rewrite with other content counts as a
    // change.
    const QByteArray stateBefore = m_workspace->stateFileBytes();
    const HttpReply reply = exchange(m_server->port(), {bytes});
    QTEST(reply.status, "status");
    QVERIFY(reply.closed);
    QVERIFY(!reply.json().value("error").toString().isEmpty());
    // Refusals end their header list with Connection, the same order as in the health reply.
    QCOMPARE(reply.headers.last().first, QByteArray("Connection"));
    QVERIFY(m_workspace->files("automation/incoming").isEmpty());
    QCOMPARE(m_workspace->stateFileBytes(), stateBefore);
    QCOMPARE(m_workspace->logLines().size(), 1);  // "server.ready" alone
}

void TestRestFraming::peerLeavingEarlyCausesNothing()
{
    const QByteArray whole = submission(m_server->port());
    {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), m_server->port());
        QVERIFY(socket.waitForConnected(5000));
        // Four bytes are held back, so the server has 38 of the 42 announced and the job must not
        // be stored.
        socket.write(whole.left(whole.size() - 4));
        QVERIFY(socket.waitForBytesWritten(5000));
        socket.disconnectFromHost();
    }
    // The server is still serving, and nothing was stored.
    QCOMPARE(m_server->get("/health").status, 200);
    QVERIFY(m_workspace->files("automation/incoming").isEmpty());
    QCOMPARE(m_workspace->logLines().size(), 1);
}

QTEST_GUILESS_MAIN(TestRestFraming)
#include "tst_rest_framing.moc"
