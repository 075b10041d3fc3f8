// Who may use the API: only requests that name this server in Host and Origin, and with a
// token configured only those that carry it.
#include "RestTestSupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace talv::server::test;

namespace {

// Runs a real server process against a fresh workspace in each test case and judges it by its HTTP
// replies and by what it leaves on disk. Where the Host and Origin lines are themselves under
// test, rawRequest writes the request and exchange sends it; the token tests use the server
// object's own get and post. Refusals are checked twice, by status code and by an untouched queue,
// state file or log. A request's port can be filled in only after start has succeeded.
const QByteArray kJob = R"({"template":"labels/t.talv","printer":"p"})";

// Adds no Host of its own, so the server sees just the lines given, and an empty list makes a
// request without Host. GET /health with "Host: localhost" becomes "GET /health HTTP/1.1\r\nHost:
// localhost\r\n\r\n".
QByteArray rawRequest(const QByteArray &method, const QByteArray &target, const QList<QByteArray> &headerLines,
                      const QByteArray &body = QByteArray())
{
    QByteArray text = method + ' ' + target + " HTTP/1.1\r\n";
    for (const QByteArray &line : headerLines)
        text += line + "\r\n";
    // A POST without a body still announces "Content-Length: 0", which tells the server not to
    // wait for one.
    if (method == "POST")
        text += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return text + "\r\n" + body;
}

// A token exported in the shell that runs the tests would otherwise reach the server and change
// the outcome of the cases that set their own token or none.
QProcessEnvironment environmentWithoutToken()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("TALV_LABEL_SERVER_TOKEN"));
    return environment;
}

// The content is written as given, so trailing newlines and blanks reach the server's own parsing.
// The file is closed on return, before a server can read it.
QString writeTokenFile(const QString &folder, const QByteArray &content)
{
    const QString path = QDir(folder).filePath(QStringLiteral("token"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs its partner once for each row, so every
// row gets its own workspace and server.
class TestRestAccess : public QObject
{
    Q_OBJECT

private slots:
    void foreignHostOrOriginIsForbidden_data();
    void foreignHostOrOriginIsForbidden();
    void ownHostAndOriginAreServed();
    void nonLoopbackWithoutTokenIsRefused_data();
    void nonLoopbackWithoutTokenIsRefused();
    void tokenIsRequiredAndNeverShown();
    void tokenFromEnvironmentOnEveryInterface();
};

void TestRestAccess::foreignHostOrOriginIsForbidden_data()
{
    QTest::addColumn<QList<QByteArray>>("headers");
    // "PORT" is replaced by the server's port.
    QTest::newRow("foreign host") << QList<QByteArray>{"Host: attacker.example:PORT"};
    QTest::newRow("rebound name") << QList<QByteArray>{"Host: attacker.example"};
    QTest::newRow("other port") << QList<QByteArray>{"Host: 127.0.0.1:1"};
    // Without a port, a Host value means the default port 80, which is not the one the server
    // listens on.
    QTest::newRow("no port") << QList<QByteArray>{"Host: localhost"};
    // Header names ignore case. A lookup that missed this spelling would take the request for one
    // without Host, and those are served.
    QTest::newRow("host name in capitals") << QList<QByteArray>{"HOST: attacker.example:PORT"};
    // A valid first Host must not hide a second one, even when the two names differ in case.
    QTest::newRow("second host in another case") << QList<QByteArray>{"Host: 127.0.0.1:PORT", "hOsT: attacker.example"};
    QTest::newRow("origin name in lower case")
        << QList<QByteArray>{"Host: 127.0.0.1:PORT", "origin: http://attacker.example"};
    QTest::newRow("second host foreign") << QList<QByteArray>{"Host: 127.0.0.1:PORT", "Host: attacker.example"};
    QTest::newRow("cross-site page") << QList<QByteArray>{"Host: 127.0.0.1:PORT", "Origin: http://attacker.example"};
    // Browsers send the literal "null" for pages with an opaque origin; it counts as an origin
    // that is not the server's, not as a missing header.
    QTest::newRow("sandboxed page") << QList<QByteArray>{"Host: 127.0.0.1:PORT", "Origin: null"};
    QTest::newRow("page on another local port")
        << QList<QByteArray>{"Host: 127.0.0.1:PORT", "Origin: http://127.0.0.1:1"};
    // Scheme, host and port together make an origin, so a match on the last two is not enough.
    QTest::newRow("other scheme") << QList<QByteArray>{"Host: 127.0.0.1:PORT", "Origin: https://127.0.0.1:PORT"};
}

void TestRestAccess::foreignHostOrOriginIsForbidden()
{
    QFETCH(QList<QByteArray>, headers);
    TestWorkspace workspace;
    RestServerProcess server;
    QVERIFY(server.start(workspace.path()));
    for (QByteArray &line : headers)
        line.replace("PORT", QByteArray::number(server.port()));
    // Taken after the start, so that anything the start wrote is on both sides of the later
    // comparison.
    const QByteArray stateBefore = workspace.stateFileBytes();

    const HttpReply submitted = exchange(server.port(), {rawRequest("POST", "/automation/jobs", headers, kJob)});
    QCOMPARE(submitted.status, 403);
    QCOMPARE(submitted.reason, QByteArray("Forbidden"));
    QVERIFY(!submitted.json().value("error").toString().isEmpty());
    const HttpReply paused =
        exchange(server.port(), {rawRequest("POST", "/automation/jobs/complete", headers)});
    QCOMPARE(paused.status, 403);
    // The health route needs no token, yet the Host and Origin check applies to it too.
    QCOMPARE(exchange(server.port(), {rawRequest("GET", "/health", headers)}).status, 403);

    QVERIFY(workspace.files("automation/incoming").isEmpty());
    QCOMPARE(workspace.stateFileBytes(), stateBefore);
    // Three refused requests add nothing to the log; a line for any of them would raise the count
    // above one.
    QCOMPARE(workspace.logLines().size(), 1);
}

void TestRestAccess::ownHostAndOriginAreServed()
{
    TestWorkspace workspace;
    RestServerProcess server;
    QVERIFY(server.start(workspace.path()));
    const QByteArray port = QByteArray::number(server.port());
    const QList<QList<QByteArray>> cases{
        {"Host: 127.0.0.1:" + port},
        {"Host: localhost:" + port},
        {"Host: LocalHost:" + port, "Origin: http://localhost:" + port},
        {"Host: 127.0.0.1:" + port, "Origin: http://127.0.0.1:" + port},
        {},  // a client that sends no Host at all
    };
    for (const QList<QByteArray> &headers : cases)
        QCOMPARE(exchange(server.port(), {rawRequest("GET", "/automation/jobs", headers)}).status, 200);
    const HttpReply submitted = exchange(
        server.port(), {rawRequest("POST", "/automation/jobs", {"Host: localhost:" + port, "Origin: http://localhost:" + port}, kJob)});
    QCOMPARE(submitted.status, 201);
}

void TestRestAccess::nonLoopbackWithoutTokenIsRefused_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QByteArray>("tokenFileContent");   // empty: no token file
    QTest::addColumn<QString>("message");
    QTest::newRow("every interface") << QStringLiteral("0.0.0.0") << QByteArray() << QStringLiteral("requires a REST token");
    // Two whitespace bytes still count as content here, so the option is passed and the server has
    // to find the token blank.
    QTest::newRow("blank token file") << QStringLiteral("0.0.0.0") << QByteArray(" \n") << QStringLiteral("is empty");
    // A malformed token stops the start even on loopback, where running without a token is
    // allowed.
    QTest::newRow("token with a space") << QStringLiteral("127.0.0.1") << QByteArray("two words")
                                        << QStringLiteral("one word");
}

void TestRestAccess::nonLoopbackWithoutTokenIsRefused()
{
    QFETCH(QString, host);
    QFETCH(QByteArray, tokenFileContent);
    QFETCH(QString, message);
    TestWorkspace workspace;
    QTemporaryDir secrets;
    QStringList arguments{QStringLiteral("--host"), host};
    if (!tokenFileContent.isEmpty())
        arguments << QStringLiteral("--token-file") << writeTokenFile(secrets.path(), tokenFileContent);
    RestServerProcess server;
    QVERIFY(!server.start(workspace.path(), arguments, environmentWithoutToken()));
    // The message may arrive after start has already returned false, so the check is retried for a
    // while.
    QTRY_VERIFY(server.standardError().contains(message.toUtf8()));
    QVERIFY(workspace.stateFileBytes().isEmpty());
    QVERIFY(workspace.logLines().isEmpty());
}

void TestRestAccess::tokenIsRequiredAndNeverShown()
{
    const QByteArray token = "s3cret-Token_42";
    TestWorkspace workspace;
    QTemporaryDir secrets;
    RestServerProcess server;
    // The file ends in a newline and the header does not; they match only if the server strips it.
    QVERIFY(server.start(workspace.path(),
                         {QStringLiteral("--token-file"), writeTokenFile(secrets.path(), token + "\n")},
                         environmentWithoutToken()));
    const QByteArray bearer = "Authorization: Bearer " + token;

    const HttpReply without = server.get("/automation/jobs");
    QCOMPARE(without.status, 401);
    QCOMPARE(without.reason, QByteArray("Unauthorized"));
    QCOMPARE(without.header("WWW-Authenticate"), QByteArray("Bearer"));
    QCOMPARE(without.headers.last().first, QByteArray("Connection"));
    QCOMPARE(server.get("/automation/jobs", {"Authorization: Bearer wrong"}).status, 401);
    QCOMPARE(server.get("/automation/jobs", {"Authorization: Basic " + token}).status, 401);
    // Two Authorization lines are refused even when both carry the right token.
    QCOMPARE(server.get("/automation/jobs", {bearer, bearer}).status, 401);
    QCOMPARE(server.post("/automation/jobs", kJob).status, 401);
    QVERIFY(workspace.files("automation/incoming").isEmpty());
    // A foreign origin is refused even with the token.
    QCOMPARE(server.get("/automation/jobs", {bearer, "Origin: http://attacker.example"}).status, 403);

    QCOMPARE(server.get("/health").status, 200);
    QCOMPARE(server.get("/automation/jobs", {bearer}).status, 200);
    // Header name and scheme ignore case; the token itself is sent unchanged.
    QCOMPARE(server.get("/automation/jobs", {"authorization: bearer " + token}).status, 200);
    QCOMPARE(server.post("/automation/jobs", kJob, {bearer}).status, 201);
    QCOMPARE(server.post("/automation/jobs/claim", QByteArray(), {bearer}).status, 200);
    // Stopping first means the output and files searched below cover the whole run.
    QVERIFY(server.stop());

    QVERIFY(!server.standardOutput().contains(token));
    QVERIFY(!server.standardError().contains(token));
    QVERIFY(!workspace.stateFileBytes().contains(token));
    QFile log(workspace.filePath(QStringLiteral("logs/jobs.jsonl")));
    // A log that failed to open would read as empty and pass the search for the wrong reason.
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(!log.readAll().contains(token));
}

void TestRestAccess::tokenFromEnvironmentOnEveryInterface()
{
    TestWorkspace workspace;
    // A stand-in renderer that writes down the environment it was given.
    const QString seen = workspace.filePath("child-environment.txt");
    const QString renderer = workspace.filePath("renderer.sh");
    QFile script(renderer);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nenv > '" + seen.toUtf8() + "'\nexit 3\n");
    // Closing flushes the script, and Linux refuses to execute a file that is still open for
    // writing.
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // Gives the render pass a job to work on; without one the script would not run and leave no
    // environment to inspect.
    workspace.addJob("processing", "r.json", {{"jobId", "R"}});

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALV_LABEL_SERVER_TOKEN"), QStringLiteral("from-env"));
    RestServerProcess server;
    QVERIFY(server.start(workspace.path(),
                         {QStringLiteral("--host"), QStringLiteral("0.0.0.0"), QStringLiteral("--batch-executable"), renderer},
                         environment));
    QCOMPARE(server.startState().value("host").toString(), QStringLiteral("0.0.0.0"));
    QCOMPARE(server.get("/automation/status").status, 401);
    QCOMPARE(server.get("/automation/status", {"Authorization: Bearer from-env"}).status, 200);

    // The server's children do not inherit the token.
    QCOMPARE(server.post("/automation/jobs/render", QByteArray(), {"Authorization: Bearer from-env"}).status, 200);
    QFile child(seen);
    QVERIFY(child.open(QIODevice::ReadOnly));
    const QByteArray childEnvironment = child.readAll();
    // Proves that a real environment was captured, so that the missing token below means
    // something.
    QVERIFY(childEnvironment.contains("PATH="));
    QVERIFY(!childEnvironment.contains("from-env"));
}

// Supplies a main without a GUI, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestRestAccess)
#include "tst_rest_access.moc"
