// Posted jobs are checked by the rules the renderer applies: optional numbers strictly typed
// and ranged, serials in 64 bits, numbers that cannot keep their digits, and the short-run
// limit. /automation/jobs/validate and /automation/jobs give one verdict with one message,
// through a real talv-label-server on 127.0.0.1.
#include "RestTestSupport.h"

#include <QJsonArray>
#include <QtTest>

using namespace talv::server::test;

class TestRestJobChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void validateAndSubmitAgree_data();
    void validateAndSubmitAgree();

private:
    TestWorkspace *m_workspace = nullptr;
    RestServerProcess *m_server = nullptr;
};

void TestRestJobChecks::initTestCase()
{
    m_workspace = new TestWorkspace;
    m_server = new RestServerProcess;
    QVERIFY(m_server->start(m_workspace->path()));
}

void TestRestJobChecks::cleanupTestCase()
{
    delete m_server;
    delete m_workspace;
}

void TestRestJobChecks::validateAndSubmitAgree_data()
{
    QTest::addColumn<QByteArray>("members"); // beside template, printer and data
    QTest::addColumn<QString>("error");      // empty for a job that is accepted

    const QByteArray bad = "must be a whole number from -2147483648 to 2147483647, not ";
    QTest::newRow("plain") << QByteArray(R"("quantity": 2)") << QString();
    QTest::newRow("recordFirst a string") << QByteArray(R"("recordFirst": "3")")
                                          << QString::fromLatin1("automation job recordFirst " + bad + "\"3\".");
    QTest::newRow("recordLast beyond 32 bits")
        << QByteArray(R"("recordLast": 2147483648)")
        << QString::fromLatin1("automation job recordLast " + bad + "2147483648.");
    QTest::newRow("serial step a string")
        << QByteArray(R"("serial": {"field": "sn", "step": "5"})")
        << "automation job serial.step must be a whole number from -9223372036854775807 to 9223372036854775807, "
           "not \"5\".";
    QTest::newRow("serials past 32 bits") << QByteArray(R"("serial": {"field": "sn", "start": 2147483646})")
                                          << QString();
    QTest::newRow("serials below zero")
        << QByteArray(R"("serial": {"field": "sn", "start": 1, "step": -1})")
        << "automation job serial numbers from 1 in steps of -1 leave the range 0 to 9223372036854775807 within 3 "
           "records.";
    QTest::newRow("number beyond 64 bits")
        << QByteArray(R"("jobRef": 123456789012345678901234)")
        << "automation job number 123456789012345678901234 does not fit 64 bits; write it as a string.";
    QTest::newRow("short run at the limit") << QByteArray(R"("quantity": 1666, "recordLast": 3)") << QString();
    QTest::newRow("short run past the limit")
        << QByteArray(R"("quantity": 1667)")
        << "automation job expands to 5001 labels, more than the short-run limit of 5000.";
    QTest::newRow("short run past the limit by copies")
        << QByteArray(R"("quantity": 2, "quantityField": "n", "recordFirst": 2)")
        << "automation job expands to 5002 labels, more than the short-run limit of 5000.";
}

void TestRestJobChecks::validateAndSubmitAgree()
{
    QFETCH(QByteArray, members);
    QFETCH(QString, error);
    const QByteArray body = R"({"template": "label.talv", "printer": "P1",
        "data": [{"n": 1}, {"n": 1}, {"n": 2500}], )"
        + members + "}";

    const HttpReply validated = m_server->post("/automation/jobs/validate", body);
    const HttpReply submitted = m_server->post("/automation/jobs", body);
    if (error.isEmpty()) {
        QVERIFY2(validated.status == 200 && validated.json().value("valid").toBool(), validated.body.constData());
        QVERIFY2(submitted.status == 201, submitted.body.constData());
        return;
    }
    QCOMPARE(validated.status, 400);
    QCOMPARE(validated.json().value("valid").toBool(true), false);
    QCOMPARE(validated.json().value("error").toString(), error);
    QCOMPARE(submitted.status, 400);
    QCOMPARE(submitted.json().value("error").toString(), error);
}

QTEST_GUILESS_MAIN(TestRestJobChecks)
#include "tst_rest_job_checks.moc"
