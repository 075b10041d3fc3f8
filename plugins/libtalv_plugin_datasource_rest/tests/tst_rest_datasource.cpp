#include "HostedDataSource.h"

#include <QFile>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

struct Request
{
    QByteArray method;
    QByteArray path;
    // Header names in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

struct Answer
{
    int status = 200;
    QByteArray body;
    // Never answer: the client has to give up.
    bool hold = false;
    // Sent as the Location header (with a 3xx status).
    QByteArray location;
    // Extra header lines, each ending in CRLF.
    QByteArray headers = QByteArray();
};

// A small HTTP/1.1 server on 127.0.0.1 in the test's own thread: the plug-in's nested event
// loop serves it while open() waits. One request per connection; answers by path.
class HttpServer : public QObject
{
    Q_OBJECT

public:
    HttpServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &HttpServer::accept);
        m_server.listen(QHostAddress::LocalHost);
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

    QMap<QByteArray, Answer> answers;
    QList<Request> requests;

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers.insert(
                    lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length").toLongLong();
        if (buffer.size() < end + 4 + length)
            return;
        request.body = buffer.mid(end + 4, length);
        m_buffers.remove(socket);
        requests.append(request);

        const Answer answer = answers.value(request.path);
        if (answer.hold)
            return;
        const bool chunked = answer.headers.contains("X-Chunked");
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n"
            + (answer.location.isEmpty() ? QByteArray() : "Location: " + answer.location + "\r\n")
            + answer.headers + "Content-Type: application/json\r\n"
            + (chunked ? QByteArray("Transfer-Encoding: chunked\r\n")
                       : "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n")
            + "Connection: close\r\n\r\n";
        if (chunked) {
            for (qsizetype at = 0; at < answer.body.size(); at += 1 << 20) {
                const QByteArray piece = answer.body.mid(at, 1 << 20);
                reply += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
            }
            reply += "0\r\n\r\n";
        } else {
            reply += answer.body;
        }
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QMap<QTcpSocket *, QByteArray> m_buffers;
};

const char *const pluginId = "com.talv.plugins.datasource.rest";

} // namespace

class RestDataSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void cleanupTestCase();
    void reads_data();
    void reads();
    void requestShape_data();
    void requestShape();
    void failures_data();
    void failures();
    void unreachableHostAndBadUrlSendNothing();
    void timesOutThenStartsAfresh();
    void refusesToBeEnteredWhileWaiting();
    void redirectsStayOnTheSameServer();
    void readsOnlyHttpAndHttps_data();
    void readsOnlyHttpAndHttps();
    void stopsAtTheReplyLimit_data();
    void stopsAtTheReplyLimit();
    void timeoutOfZeroOrLessWaitsTheDefault_data();
    void timeoutOfZeroOrLessWaitsTheDefault();
    void logsNoCredentialsOfTheUrl();
};

// Replies and their network thread's objects are deleted later: each test leaves after those
// deletions have run, so that nothing of one test is left over at the program's end.
void RestDataSourceTest::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void RestDataSourceTest::cleanupTestCase()
{
    QTest::qWait(100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void RestDataSourceTest::reads_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<QVariantMap>>("records");

    QTest::newRow("array of objects")
        << QByteArray(R"([{"sku":"A1","qty":2},{"sku":"A2","lot":"L9"}])") << QVariantMap {}
        << QStringList { "qty", "sku", "lot" }
        << QList<QVariantMap> { { { "sku", "A1" }, { "qty", 2 } }, { { "sku", "A2" }, { "lot", "L9" } } };
    QTest::newRow("records member") << QByteArray(R"({"page":1,"records":[{"k":"v"}]})") << QVariantMap {}
                                    << QStringList { "k" } << QList<QVariantMap> { { { "k", "v" } } };
    QTest::newRow("named records key")
        << QByteArray(R"({"data":[{"k":"v"}]})") << QVariantMap { { "recordsKey", "data" } }
        << QStringList { "k" } << QList<QVariantMap> { { { "k", "v" } } };
    QTest::newRow("one object") << QByteArray(R"({"sku":"A1"})") << QVariantMap {} << QStringList { "sku" }
                                << QList<QVariantMap> { { { "sku", "A1" } } };
}

void RestDataSourceTest::reads()
{
    QFETCH(QByteArray, body);
    QFETCH(QVariantMap, options);
    QFETCH(QStringList, fields);
    QFETCH(QList<QVariantMap>, records);

    HttpServer server;
    server.answers.insert("/items", Answer { 200, body, false, {} });
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY2(
        host.open(server.url(QStringLiteral("/items")), options), qPrintable(host.logger.lines.join('\n')));
    QCOMPARE(host.source->fields(), fields);
    QCOMPARE(host.source->records(), records);
    QVERIFY(host.logger.lines.isEmpty());
}

void RestDataSourceTest::requestShape_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("userAgent");

    QTest::newRow("plain GET") << QVariantMap {} << QByteArray("GET") << QByteArray()
                               << QByteArray("TALV Quillmark/1.0");
    QTest::newRow("lower-case post sends the body")
        << QVariantMap { { "method", "post" }, { "body", R"({"batch":7})" } } << QByteArray("POST")
        << QByteArray(R"({"batch":7})") << QByteArray("TALV Quillmark/1.0");
    QTest::newRow("PATCH") << QVariantMap { { "method", "PATCH" }, { "body", "x" } } << QByteArray("PATCH")
                           << QByteArray("x") << QByteArray("TALV Quillmark/1.0");
    QTest::newRow("DELETE is sent as GET without body")
        << QVariantMap { { "method", "DELETE" }, { "body", "x" } } << QByteArray("GET") << QByteArray()
        << QByteArray("TALV Quillmark/1.0");
    QTest::newRow("headers replace the user agent")
        << QVariantMap { { "headers", QVariantMap { { "User-Agent", "Warehouse/2" }, { "X-Batch", 42 } } } }
        << QByteArray("GET") << QByteArray() << QByteArray("Warehouse/2");
}

void RestDataSourceTest::requestShape()
{
    QFETCH(QVariantMap, options);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, userAgent);

    HttpServer server;
    server.answers.insert("/items", Answer { 200, "[]", false, {} });
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY(host.open(server.url(QStringLiteral("/items")), options));
    QCOMPARE(server.requests.size(), 1);
    const Request &request = server.requests.first();
    QCOMPARE(request.method, method);
    QCOMPARE(request.body, body);
    QCOMPARE(request.headers.value("user-agent"), userAgent);
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
    if (options.contains("headers"))
        QCOMPARE(request.headers.value("x-batch"), QByteArray("42"));
}

void RestDataSourceTest::failures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("recordsLeft");

    QTest::newRow("404") << 404 << QByteArray(R"([{"k":"v"}])") << QVariantMap {}
                         << "REST data source request failed (404): " << 0;
    QTest::newRow("500") << 500 << QByteArray() << QVariantMap {}
                         << "REST data source request failed (500): " << 0;
    QTest::newRow("empty body") << 200 << QByteArray() << QVariantMap {}
                                << "Could not parse REST JSON response: " << 0;
    QTest::newRow("records member not an array")
        << 200 << QByteArray(R"({"records":"none"})") << QVariantMap {}
        << "REST JSON response 'records' must be an array." << 0;
    QTest::newRow("single object refused")
        << 200 << QByteArray(R"({"sku":"A1"})") << QVariantMap { { "allowSingleObject", false } }
        << "REST JSON response records array 'records' is missing." << 0;
    QTest::newRow("third element not an object")
        << 200 << QByteArray(R"([{"a":"1"},{"b":"2"},[3]])") << QVariantMap {}
        << "REST JSON record 3 must be an object." << 2;
}

void RestDataSourceTest::failures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QVariantMap, options);
    QFETCH(QString, line);
    QFETCH(int, recordsLeft);

    HttpServer server;
    server.answers.insert("/items", Answer { status, body, false, {} });
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    options.insert("headers", QVariantMap { { "Authorization", "Bearer s3cret-token" } });
    QVERIFY(!host.open(server.url(QStringLiteral("/items")), options));
    QCOMPARE(host.logger.lines.size(), 1);
    const QString logged = host.logger.lines.first();
    QVERIFY2(logged.startsWith(QStringLiteral("ERROR ") + line), qPrintable(logged));
    if (line.endsWith(QLatin1String(": ")))
        QVERIFY(logged.size() > line.size() + 6); // the toolkit's error text follows
    QVERIFY(!logged.contains(QLatin1String("s3cret")));
    QCOMPARE(host.source->recordCount(), recordsLeft);
}

void RestDataSourceTest::unreachableHostAndBadUrlSendNothing()
{
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);

    // A port that was just free: the connection is refused and there is no status.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    QVERIFY(!host.open(QStringLiteral("http://127.0.0.1:%1/items").arg(port)));
    QCOMPARE(host.logger.lines.size(), 1);
    QVERIFY2(
        host.logger.lines.first().startsWith(QStringLiteral("ERROR REST data source request failed (0): ")),
        qPrintable(host.logger.lines.first()));

    HttpServer server;
    for (const QString &bad :
        { QStringLiteral("127.0.0.1/items"), QStringLiteral("warehouse.local/api"), QStringLiteral("") }) {
        QVERIFY(!host.open(bad));
        QCOMPARE(host.logger.lines,
            QStringList { QStringLiteral("ERROR REST data source URL is invalid: ") + bad });
    }
    QVERIFY(server.requests.isEmpty());
}

void RestDataSourceTest::timesOutThenStartsAfresh()
{
    HttpServer server;
    server.answers.insert("/slow", Answer { 200, "[]", true, {} });
    server.answers.insert("/items", Answer { 200, R"([{"k":"v"}])", false, {} });
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);

    QVERIFY(host.open(server.url(QStringLiteral("/items"))));
    QCOMPARE(host.source->recordCount(), 1);
    QVERIFY(!host.open(server.url(QStringLiteral("/slow")), QVariantMap { { "timeoutMs", 200 } }));
    QCOMPARE(host.logger.lines, QStringList { QStringLiteral("ERROR REST data source request timed out.") });
    QCOMPARE(host.source->recordCount(), 0);

    // The same address again is a new request, not a cached answer.
    QVERIFY(host.open(server.url(QStringLiteral("/items"))));
    QVERIFY(host.open(server.url(QStringLiteral("/items"))));
    QCOMPARE(server.requests.size(), 4);
    QCOMPARE(host.source->records(), (QList<QVariantMap> { { { "k", "v" } } }));
}

void RestDataSourceTest::refusesToBeEnteredWhileWaiting()
{
    HttpServer server;
    server.answers.insert("/a", Answer { 200, R"([{"from":"a"}])", false, {} });
    server.answers.insert("/b", Answer { 200, R"([{"from":"b"}])", false, {} });
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);

    // An event handled by the nested loop tries a second open on the same instance.
    bool innerResult = true;
    talv::plugins::IDataSourcePlugin *source = host.source;
    QTimer::singleShot(0, this, [&] {
        talv::plugins::DataSourceConfig config;
        config.source = server.url(QStringLiteral("/b"));
        innerResult = source->open(config);
    });
    QVERIFY(host.open(server.url(QStringLiteral("/a"))));
    QVERIFY(!innerResult);
    QCOMPARE(host.logger.lines,
        QStringList { QStringLiteral("ERROR REST data source is already waiting for a reply.") });
    QCOMPARE(host.source->records(), (QList<QVariantMap> { { { "from", "a" } } }));
    QCOMPARE(server.requests.size(), 1);
}

QTEST_GUILESS_MAIN(RestDataSourceTest)
#include "tst_rest_datasource.moc"

// Headers may hold credentials: a redirect is followed on the same server only, never to another.
void RestDataSourceTest::redirectsStayOnTheSameServer()
{
    HttpServer server;
    HttpServer other;
    other.answers.insert("/items", Answer { 200, R"([{"k":"elsewhere"}])", false, {} });
    server.answers.insert("/moved", Answer { 302, {}, false, "/items" });
    server.answers.insert("/items", Answer { 200, R"([{"k":"v"}])", false, {} });
    server.answers.insert(
        "/away", Answer { 302, {}, false, other.url(QStringLiteral("/items")).toUtf8() });
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    const QVariantMap options { { "headers", QVariantMap { { "Authorization", "Bearer s3cret-token" } } } };

    QVERIFY(host.open(server.url(QStringLiteral("/moved")), options));
    QCOMPARE(host.source->records(), (QList<QVariantMap> { { { "k", "v" } } }));

    QVERIFY(!host.open(server.url(QStringLiteral("/away")), options));
    QVERIFY(other.requests.isEmpty());
    QCOMPARE(host.source->recordCount(), 0);
}

// A merge location must not pull local files or inline data into printed labels.
void RestDataSourceTest::readsOnlyHttpAndHttps_data()
{
    QTest::addColumn<QString>("source");

    QTest::newRow("file") << QStringLiteral("file:///etc/talv/records.json");
    QTest::newRow("data") << QStringLiteral("data:application/json,[{\"k\":\"v\"}]");
    QTest::newRow("ftp") << QStringLiteral("ftp://warehouse.local/records.json");
    QTest::newRow("qrc") << QStringLiteral("qrc:/records.json");
}

void RestDataSourceTest::readsOnlyHttpAndHttps()
{
    QFETCH(QString, source);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString local = dir.filePath(QStringLiteral("records.json"));
    QFile file(local);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"([{"k":"v"}])");
    file.close();
    if (source.startsWith(QLatin1String("file:")))
        source = QUrl::fromLocalFile(local).toString();

    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY(!host.open(source));
    QCOMPARE(host.logger.lines,
        QStringList { QStringLiteral("ERROR REST data source URL must use http or https: ") + source });
    QCOMPARE(host.source->recordCount(), 0);
}

void RestDataSourceTest::stopsAtTheReplyLimit_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("headers");

    const qint64 limit = 64 * 1024 * 1024;
    QTest::newRow("body one byte past the limit") << "[" + QByteArray(limit - 1, ' ') + "]" << QByteArray();
    QTest::newRow("chunked body without a stated length")
        << QByteArray(limit + 1, ' ') << QByteArray("X-Chunked: yes\r\n");
}

void RestDataSourceTest::stopsAtTheReplyLimit()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, headers);

    HttpServer server;
    server.answers.insert("/big", Answer { 200, body, false, {}, headers });
    server.answers.insert("/items", Answer { 200, R"([{"k":"v"}])", false, {} });
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY(host.open(server.url(QStringLiteral("/items"))));
    QVERIFY(!host.open(server.url(QStringLiteral("/big"))));
    QCOMPARE(host.logger.lines.size(), 1);
    QVERIFY2(host.logger.lines.first().startsWith(QStringLiteral("ERROR REST data source reply from ")
                 + server.url(QStringLiteral("/big")) + QStringLiteral(" is larger than 67108864 bytes")),
        qPrintable(host.logger.lines.first()));
    QCOMPARE(host.source->recordCount(), 0);
}

// 0 (also what a text that is no number reads as) and negative values wait the default time
// instead of failing at once or waiting for ever.
void RestDataSourceTest::timeoutOfZeroOrLessWaitsTheDefault_data()
{
    QTest::addColumn<QVariant>("timeout");
    QTest::newRow("0") << QVariant(0);
    QTest::newRow("negative") << QVariant(-5);
    QTest::newRow("not a number") << QVariant(QStringLiteral("soon"));
}

void RestDataSourceTest::timeoutOfZeroOrLessWaitsTheDefault()
{
    QFETCH(QVariant, timeout);

    HttpServer server;
    server.answers.insert("/items", Answer { 200, R"([{"k":"v"}])", false, {} });
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY2(host.open(server.url(QStringLiteral("/items")), QVariantMap { { "timeoutMs", timeout } }),
        qPrintable(host.logger.lines.join('\n')));
    QCOMPARE(host.source->records(), (QList<QVariantMap> { { { "k", "v" } } }));
}

void RestDataSourceTest::logsNoCredentialsOfTheUrl()
{
    HttpServer server;
    server.answers.insert("/items?page=2&api_key=K3y&token=T0k", Answer { 404, {}, false, {} });
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);

    QString source = server.url(QStringLiteral("/items?page=2&api_key=K3y&token=T0k"));
    source.replace(QLatin1String("http://"), QLatin1String("http://user:Pa55w0rd@"));
    QVERIFY(!host.open(source));
    QCOMPARE(server.requests.size(), 1);
    QCOMPARE(server.requests.first().path, QByteArray("/items?page=2&api_key=K3y&token=T0k"));
    QCOMPARE(host.logger.lines.size(), 1);
    const QString failed = host.logger.lines.first();
    QVERIFY2(failed.startsWith(QStringLiteral("ERROR REST data source request failed (404): ")),
        qPrintable(failed));
    QVERIFY2(failed.contains(server.url(QStringLiteral("/items?page=2"))), qPrintable(failed));

    QStringList logged { failed };
    for (const QString &bad : { QStringLiteral("http://user:Pa55w0rd@[::1/items?token=T0k"),
             QStringLiteral("ftp://user:Pa55w0rd@files.example/x?api_key=K3y") }) {
        QVERIFY(!host.open(bad));
        QCOMPARE(host.logger.lines.size(), 1);
        logged += host.logger.lines;
    }
    QCOMPARE(logged.at(1), QStringLiteral("ERROR REST data source URL is invalid: http://[::1/items"));
    QCOMPARE(logged.at(2),
        QStringLiteral("ERROR REST data source URL must use http or https: ftp://files.example/x"));
    for (const QString &line : logged) {
        for (const char *secret : { "Pa55w0rd", "K3y", "T0k", "user" })
            QVERIFY2(!line.contains(QLatin1String(secret)), qPrintable(line));
    }
}
