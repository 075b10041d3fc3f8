// The request reader, the query parameters and the answer framing, as pure functions.
#include "HttpAnswer.h"
#include "HttpQuery.h"
#include "HttpRequestParser.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using namespace talv::server;

Q_DECLARE_METATYPE(talv::server::HttpParseStatus)

class TestHttpRequest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests in the order declared here. A slot whose name ends
    // in _data is not a test itself: it fills the table for the slot of the same name without the
    // suffix, which then runs once for each row, so the two names must change together.
    void everyPrefixNeedsMore();
    void requestParts_data();
    void requestParts();
    void refusals_data();
    void refusals();
    void limitsAreExact();
    void queryParameters_data();
    void queryParameters();
    void framing();
};

// The request is complete only when the blank line has arrived and ten body bytes follow it, so a
// caller can hand over its growing buffer again after each read.
void TestHttpRequest::everyPrefixNeedsMore()
{
    // Also cut inside the blank line and inside the body: only the last byte completes it.
    const QByteArray whole = "POST /automation/jobs HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\n0123456789";
    // The first cut is 0, so an empty buffer must ask for more and not be refused. The bound stops
    // one byte short of the whole request, which is checked on its own below.
    for (qsizetype cut = 0; cut < whole.size(); ++cut)
        QCOMPARE(parseHttpRequest(whole.left(cut)).status, HttpParseStatus::NeedMore);
    const HttpParseResult complete = parseHttpRequest(whole);
    QCOMPARE(complete.status, HttpParseStatus::Complete);
    QCOMPARE(complete.request.body, QByteArray("0123456789"));
}

void TestHttpRequest::requestParts_data()
{
    // The names given here are the keys that QFETCH and QTEST look up at run time. The literals in
    // the rows are wrapped in QByteArray because Qt Test stores a plain char literal as QString,
    // which would not match the column type.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("plain") << QByteArray("GET /health HTTP/1.1\r\n\r\n") << QByteArray("GET") << QByteArray("/health")
                           << QByteArray() << QByteArray();
    QTest::newRow("no version") << QByteArray("GET /health\r\n\r\n") << QByteArray("GET") << QByteArray("/health")
                                << QByteArray() << QByteArray();
    QTest::newRow("query") << QByteArray("GET /health?x=1&y HTTP/1.1\r\n\r\n") << QByteArray("GET")
                           << QByteArray("/health") << QByteArray("x=1&y") << QByteArray();
    QTest::newRow("second question mark stays in the query")
        << QByteArray("GET /a?b?c HTTP/1.1\r\n\r\n") << QByteArray("GET") << QByteArray("/a") << QByteArray("b?c")
        << QByteArray();
    // The target is what stands between the first and the second space, here nothing. Such a line
    // still completes, with an empty path, and is not refused by the parser.
    QTest::newRow("two spaces give an empty target")
        << QByteArray("GET  /health HTTP/1.1\r\n\r\n") << QByteArray("GET") << QByteArray() << QByteArray()
        << QByteArray();
    QTest::newRow("method only") << QByteArray("GET\r\n\r\n") << QByteArray("GET") << QByteArray() << QByteArray()
                                 << QByteArray();
    QTest::newRow("lower-case method kept") << QByteArray("get /health HTTP/1.1\r\n\r\n") << QByteArray("get")
                                            << QByteArray("/health") << QByteArray() << QByteArray();
    QTest::newRow("length in capitals") << QByteArray("POST /p HTTP/1.1\r\nCONTENT-LENGTH: 7\r\n\r\n1234567")
                                        << QByteArray("POST") << QByteArray("/p") << QByteArray()
                                        << QByteArray("1234567");
    QTest::newRow("spaces after the colon")
        << QByteArray("POST /p HTTP/1.1\r\nContent-Length:      7\r\n\r\n1234567") << QByteArray("POST")
        << QByteArray("/p") << QByteArray() << QByteArray("1234567");
    // The name must reach right up to the colon. With the space it is not taken as a length, so
    // the body is empty although seven bytes follow.
    QTest::newRow("space before the colon names no length")
        << QByteArray("POST /p HTTP/1.1\r\nContent-Length : 7\r\n\r\n1234567") << QByteArray("POST")
        << QByteArray("/p") << QByteArray() << QByteArray();
    // Only the first three bytes become the body. The rest, including what looks like the start of
    // another request, neither fails the parse nor shows up in the result.
    QTest::newRow("bytes beyond the length are ignored")
        << QByteArray("POST /p HTTP/1.1\r\nContent-Length: 3\r\n\r\nabcdef\r\n\r\nGET /x") << QByteArray("POST")
        << QByteArray("/p") << QByteArray() << QByteArray("abc");
    QTest::newRow("zero length") << QByteArray("POST /p HTTP/1.1\r\nContent-Length: 0\r\n\r\nabc")
                                 << QByteArray("POST") << QByteArray("/p") << QByteArray() << QByteArray();
}

void TestHttpRequest::requestParts()
{
    QFETCH(QByteArray, bytes);
    const HttpParseResult result = parseHttpRequest(bytes);
    QCOMPARE(result.status, HttpParseStatus::Complete);
    QTEST(result.request.method, "method");
    QTEST(result.request.path, "path");
    QTEST(result.request.query, "query");
    QTEST(result.request.body, "body");
}

void TestHttpRequest::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    // The head ends with a line break but no blank line, so each row appends its own header lines
    // and decides whether the block is finished.
    const QByteArray head("POST /automation/jobs HTTP/1.1\r\nHost: x\r\n");
    QTest::newRow("negative length") << head + "Content-Length: -1\r\n\r\n" << 400;
    QTest::newRow("non-numeric length") << head + "Content-Length: ten\r\n\r\n" << 400;
    // Five body bytes do follow, so the sign alone causes the refusal.
    QTest::newRow("plus sign") << head + "Content-Length: +5\r\n\r\n12345" << 400;
    QTest::newRow("empty length") << head + "Content-Length:\r\n\r\n" << 400;
    QTest::newRow("length with a fraction") << head + "Content-Length: 1.5\r\n\r\n12" << 400;
    // The second name is in lower case: repeats are found regardless of case, and equal values do
    // not excuse them.
    QTest::newRow("repeated length, same value") << head + "Content-Length: 2\r\ncontent-length: 2\r\n\r\nab" << 400;
    QTest::newRow("repeated length, other value") << head + "Content-Length: 2\r\nContent-Length: 3\r\n\r\nabc"
                                                  << 400;
    // The number does not fit in 64 bits, so it counts as a malformed length with 400 and not as
    // an oversized body with 413.
    QTest::newRow("huge length") << head + "Content-Length: 99999999999999999999999\r\n\r\n" << 400;
    QTest::newRow("chunked") << head + "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n" << 400;
    QTest::newRow("any transfer coding, with a length")
        << head + "Content-Length: 3\r\nTransfer-Encoding: identity\r\n\r\nabc" << 400;
    // 8388609 is 8 * 1024 * 1024 + 1. No body byte is present, so the answer must come from the
    // declared length alone.
    QTest::newRow("body above the limit, refused before it arrives")
        << head + "Content-Length: 8388609\r\n\r\n" << 413;
    // Without the blank line the parser could go on asking for more, and the caller's buffer would
    // keep growing. Too many bytes must therefore refuse even an unfinished block.
    QTest::newRow("header block above the limit, unfinished") << head + QByteArray(16 * 1024, 'a') << 431;
    QTest::newRow("header block above the limit")
        << head + "X-Pad: " + QByteArray(16 * 1024, 'a') + "\r\n\r\n" << 431;
}

void TestHttpRequest::refusals()
{
    QFETCH(QByteArray, bytes);
    const HttpParseResult result = parseHttpRequest(bytes);
    QCOMPARE(result.status, HttpParseStatus::Refused);
    QTEST(result.refusalStatus, "status");
    QVERIFY(!result.refusalReason.isEmpty());
    QVERIFY(!result.refusalMessage.isEmpty());
}

void TestHttpRequest::limitsAreExact()
{
    HttpLimits limits;
    limits.maxHeaderBytes = 32;
    limits.maxBodyBytes = 4;
    const QByteArray line = "GET /a HTTP/1.1\r\nX: ";  // 20 bytes
    // Twelve filler bytes bring the block to exactly 32. The closing four bytes are not counted,
    // so 35 of these 36 bytes still mean NeedMore, although 35 is above the limit.
    const QByteArray atLimit = line + QByteArray(32 - line.size(), 'b') + "\r\n\r\n";
    QCOMPARE(parseHttpRequest(atLimit, limits).status, HttpParseStatus::Complete);
    const QByteArray aboveLimit = line + QByteArray(33 - line.size(), 'b') + "\r\n\r\n";
    QCOMPARE(parseHttpRequest(aboveLimit, limits).refusalStatus, 431);
    // A block that may still end within the limit waits for more.
    QCOMPARE(parseHttpRequest(atLimit.left(atLimit.size() - 1), limits).status, HttpParseStatus::NeedMore);

    // The POST header block below takes 35 bytes, so under the old limit of 32 it would be refused
    // with 431 before the body limit came into play.
    limits.maxHeaderBytes = 64;
    const QByteArray post = "POST /a HTTP/1.1\r\nContent-Length: ";
    QCOMPARE(parseHttpRequest(post + "4\r\n\r\nabcd", limits).status, HttpParseStatus::Complete);
    QCOMPARE(parseHttpRequest(post + "5\r\n\r\n", limits).refusalStatus, 413);
}

void TestHttpRequest::queryParameters_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QString>("text");   // "reason" as text
    QTest::addColumn<int>("limit");      // "limit" with fallback 25

    QTest::newRow("first wins") << QByteArray("limit=5&limit=7") << QString() << 5;
    // The first occurrence decides even when it is not a number: the result is the fallback 25,
    // not the later 7.
    QTest::newRow("first bad wins") << QByteArray("limit=abc&limit=7") << QString() << 25;
    QTest::newRow("bare name") << QByteArray("limit") << QString() << 25;
    QTest::newRow("empty value") << QByteArray("limit=&reason=") << QString() << 25;
    // A negative number is passed through as it is, so a caller that needs a range has to check
    // it.
    QTest::newRow("negative") << QByteArray("limit=-3") << QString() << -3;
    QTest::newRow("percent escapes") << QByteArray("reason=out%20of%20stock") << QStringLiteral("out of stock") << 25;
    QTest::newRow("plus kept") << QByteArray("reason=out+of+stock") << QStringLiteral("out+of+stock") << 25;
    QTest::newRow("UTF-8") << QByteArray("reason=%C3%A9tiquette") << QStringLiteral("\u00e9tiquette") << 25;
    QTest::newRow("value with equals") << QByteArray("reason=a=b") << QStringLiteral("a=b") << 25;
    // Decoded, the names would read reason and limit. They are compared as raw bytes, so neither
    // matches and both defaults come back.
    QTest::newRow("names are not decoded") << QByteArray("%72eason=x&l%69mit=3") << QString() << 25;
    QTest::newRow("empty pieces") << QByteArray("&&reason=x&") << QStringLiteral("x") << 25;
}

void TestHttpRequest::queryParameters()
{
    // Each row checks both readers, so a row about one parameter also shows what the other returns
    // when its name is absent: empty text or 25.
    QFETCH(QByteArray, query);
    QTEST(queryParameterString(query, "reason"), "text");
    QTEST(queryParameterInt(query, "limit", 25), "limit");
}

void TestHttpRequest::framing()
{
    RestAnswer answer;
    // Keys go in as b, a and z, y but come out sorted, because QJsonObject keeps them in order.
    // That makes the exact text and its length of 25 bytes predictable.
    answer.object.insert(QStringLiteral("b"), 1);
    answer.object.insert(QStringLiteral("a"), QJsonObject{{QStringLiteral("z"), 1}, {QStringLiteral("y"), 2}});
    QCOMPARE(httpJsonResponse(answer),
             QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 25\r\n"
                        "Connection: close\r\n\r\n{\"a\":{\"y\":2,\"z\":1},\"b\":1}"));

    // An error text turns a status still at 200 into 500 and replaces any "error" key.
    answer.object.insert(QStringLiteral("error"), QStringLiteral("old"));
    // The key "error" sorts after a and b, so it closes the body and the check on the ending also
    // shows that "old" is gone.
    answer.error = QStringLiteral("broke");
    QVERIFY(httpJsonResponse(answer).startsWith("HTTP/1.1 500 Internal Server Error\r\n"));
    QVERIFY(httpJsonResponse(answer).endsWith("\"error\":\"broke\"}"));
    // A status other than 200 is kept when an error text is set, so this stays 400 and does not
    // become 500.
    answer.fail(400, "Bad Request", QStringLiteral("bad"));
    QVERIFY(httpJsonResponse(answer).startsWith("HTTP/1.1 400 Bad Request\r\n"));

    // The 5 is not an object and is written as {}, so it keeps its line. Every line ends with a
    // line feed, the last one too, while an empty array gives no bytes at all.
    const QJsonArray lines{QJsonObject{{QStringLiteral("k"), 1}}, 5, QJsonObject()};
    QCOMPARE(jsonlPayload(lines), QByteArray("{\"k\":1}\n{}\n{}\n"));
    QCOMPARE(jsonlPayload(QJsonArray()), QByteArray());
    QCOMPARE(httpPayloadResponse(200, "OK", "application/x-ndjson", QByteArray()),
             QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/x-ndjson\r\nContent-Length: 0\r\n"
                        "Connection: close\r\n\r\n"));
}

// This main creates a QCoreApplication, so the tests need no display. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHttpRequest)
#include "tst_http_request.moc"
