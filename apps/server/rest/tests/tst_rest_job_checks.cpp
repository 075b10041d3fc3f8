// Posted jobs get the renderer's own verdict: optional numbers strictly typed and ranged, serials
// in 64 bits, numbers that cannot keep their digits, data rules, quantity fields and the label
// bound. /automation/jobs/validate and /automation/jobs give one verdict with one message and the
// job key it concerns, through a real talv-label-server on 127.0.0.1.
#include "RestTestSupport.h"

#include <QJsonArray>
#include <QtTest>

using namespace talv::server::test;

// Posts each job body twice, to the validating route and to the submitting route, and requires the
// same verdict from both. A data row supplies only the members under test; the test function adds
// a template, a printer and three fixed records. For a refusal, status, message text and the key
// at fault must agree, while an accepted job gives 200 from one route and 201 from the other. One
// server and workspace serve all rows.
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

// This runs once for the whole class, so jobs accepted by earlier rows stay in the workspace. Rows
// must therefore not depend on an empty queue or on file counts.
void TestRestJobChecks::initTestCase()
{
    m_workspace = new TestWorkspace;
    m_server = new RestServerProcess;
    QVERIFY(m_server->start(m_workspace->path()));
}

// The process is ended before the directory it was started on is removed.
void TestRestJobChecks::cleanupTestCase()
{
    delete m_server;
    delete m_workspace;
}

// Messages are compared in full, so a changed word on the server needs the same change here.
// Limits in the rows follow from the three records that the test function supplies.
void TestRestJobChecks::validateAndSubmitAgree_data()
{
    QTest::addColumn<QByteArray>("members"); // beside template, printer and data
    QTest::addColumn<QString>("error");      // empty for a job that is accepted
    QTest::addColumn<QString>("field");      // the errorField of the refusal

    QTest::newRow("plain") << QByteArray(R"("quantity": 2)") << QString() << QString();
    QTest::newRow("recordFirst a string")
        << QByteArray(R"("recordFirst": "3")")
        << "automation job recordFirst must be a whole number from 1 to 2147483647, not \"3\"." << "recordFirst";
    // Fractions and strings are refused by the type check, which quotes the value as it was sent.
    // The 0 and -3 in the next rows are whole numbers, so they get the shorter message about the
    // lower bound.
    QTest::newRow("recordFirst a fraction")
        << QByteArray(R"("recordFirst": 1.5)")
        << "automation job recordFirst must be a whole number from 1 to 2147483647, not 1.5." << "recordFirst";
    QTest::newRow("recordFirst 0") << QByteArray(R"("recordFirst": 0)")
                                   << "automation job recordFirst must be at least 1." << "recordFirst";
    QTest::newRow("recordFirst -3") << QByteArray(R"("recordFirst": -3)")
                                    << "automation job recordFirst must be at least 1." << "recordFirst";
    // Zero is measured against recordFirst here, although the job does not set it, so the message
    // differs from the one for recordFirst.
    QTest::newRow("recordLast 0") << QByteArray(R"("recordLast": 0)")
                                  << "automation job recordLast must be greater than or equal to recordFirst."
                                  << "recordLast";
    // Four is one more than the three records.
    QTest::newRow("recordLast past the records") << QByteArray(R"("recordLast": 4)")
                                                 << "automation job recordLast exceeds data record count."
                                                 << "recordLast";
    // 2147483648 is the first value above the signed 32-bit maximum, so it fails as a number
    // before the record count matters.
    QTest::newRow("recordLast beyond 32 bits")
        << QByteArray(R"("recordLast": 2147483648)")
        << "automation job recordLast must be a whole number from 1 to 2147483647, not 2147483648." << "recordLast";
    // Keys inside the serial object are reported by a dotted path, such as serial.field.
    QTest::newRow("serial without field") << QByteArray(R"("serial": {"start": 5})")
                                          << "automation job serial.field is required." << "serial.field";
    QTest::newRow("serial step 0") << QByteArray(R"("serial": {"field": "sn", "step": 0})")
                                   << "automation job serial.step cannot be zero." << "serial.step";
    // The lower limit is one above the smallest 64-bit integer, which makes the range symmetrical
    // around zero.
    QTest::newRow("serial step a string")
        << QByteArray(R"("serial": {"field": "sn", "step": "5"})")
        << "automation job serial.step must be a whole number from -9223372036854775807 to 9223372036854775807, "
           "not \"5\"."
        << "serial.step";
    QTest::newRow("serial padWidth -1") << QByteArray(R"("serial": {"field": "sn", "padWidth": -1})")
                                        << "automation job serial.padWidth cannot be negative." << "serial.padWidth";
    // Together with the row before, this bounds padWidth: negative values are refused and so is
    // anything above 256.
    QTest::newRow("serial padWidth 300") << QByteArray(R"("serial": {"field": "sn", "padWidth": 300})")
                                         << "automation job serial.padWidth cannot exceed 256." << "serial.padWidth";
    // Counting up by one over three records would reach 2147483648, just beyond 32 bits, and the
    // job is still accepted.
    QTest::newRow("serials past 32 bits") << QByteArray(R"("serial": {"field": "sn", "start": 2147483646})")
                                          << QString() << QString();
    // The three serials would be 1, 0 and -1, so the third leaves the range. The step is named as
    // the key at fault, not the start.
    QTest::newRow("serials below zero")
        << QByteArray(R"("serial": {"field": "sn", "start": 1, "step": -1})")
        << "automation job serial numbers from 1 in steps of -1 leave the range 0 to 9223372036854775807 within 3 "
           "records."
        << "serial.step";
    // The whole calculated object is reported, not the entry named code. Filters and sort are
    // likewise reported by their outer key.
    QTest::newRow("calculated number") << QByteArray(R"("calculated": {"code": 5})")
                                       << "automation job calculated fields must use non-empty string templates."
                                       << "calculated";
    QTest::newRow("quantityField blank") << QByteArray(R"("quantityField": " ")")
                                         << "automation job quantityField must be a non-empty field name."
                                         << "quantityField";
    // The field exists, but its first value is the letter A, which cannot be a count.
    QTest::newRow("quantityField holding text")
        << QByteArray(R"("quantityField": "sku")")
        << "automation job quantityField 'sku' must contain positive integers." << "quantityField";
    QTest::newRow("filter op like") << QByteArray(R"("filters": [{"field": "sku", "op": "like", "value": "A"}])")
                                    << "automation job filter op 'like' is not supported." << "filters";
    QTest::newRow("sort direction up") << QByteArray(R"("sort": [{"field": "sku", "direction": "up"}])")
                                       << "automation job sort direction must be asc or desc." << "sort";
    // The message repeats all 24 digits, so the number must not pass through a floating-point type
    // on its way there. No key is expected with this refusal.
    QTest::newRow("number beyond 64 bits")
        << QByteArray(R"("jobRef": 123456789012345678901234)")
        << "automation job number 123456789012345678901234 does not fit 64 bits; write it as a string." << QString();
    // 5000 labels is the short-run target: it asks in the designer and refuses nothing here.
    QTest::newRow("past the short-run target") << QByteArray(R"("quantity": 1667)") << QString() << QString();
    // Starting at record 2 leaves n = 1 and n = 2500, which is 2501 labels, and a quantity of 2
    // doubles that to 5002. The row above gets past 5000 by quantity alone: 1667 times 3 is 5001.
    QTest::newRow("past the short-run target by copies")
        << QByteArray(R"("quantity": 2, "quantityField": "n", "recordFirst": 2)") << QString() << QString();
    // 33334 copies of three records make 100002, which is the lowest uniform quantity above the
    // bound, since 33333 gives 99999.
    QTest::newRow("past the label bound")
        << QByteArray(R"("quantity": 33334)")
        << "automation job expands to 100002 labels, more than the 100000 one job may print; split the run into "
           "smaller jobs."
        << "quantity";
}

void TestRestJobChecks::validateAndSubmitAgree()
{
    QFETCH(QByteArray, members);
    QFETCH(QString, error);
    QFETCH(QString, field);
    // The fixed part ends with a comma, so members must hold at least one pair or the body is not
    // valid JSON. The n values serve as quantities and the sku values as text.
    const QByteArray body = R"({"template": "labels/t.talv", "printer": "P1",
        "data": [{"n": 1, "sku": "A"}, {"n": 1, "sku": "B"}, {"n": 2500, "sku": "C"}], )"
        + members + "}";

    const HttpReply validated = m_server->post("/automation/jobs/validate", body);
    const HttpReply submitted = m_server->post("/automation/jobs", body);
    if (error.isEmpty()) {
        QVERIFY2(validated.status == 200 && validated.json().value("valid").toBool(), validated.body.constData());
        QVERIFY2(submitted.status == 201, submitted.body.constData());
        // An accepted job has no error or errorField to compare.
        return;
    }
    QCOMPARE(validated.status, 400);
    // The default of true makes a reply without the valid key fail, where a default of false would
    // let it pass.
    QCOMPARE(validated.json().value("valid").toBool(true), false);
    QCOMPARE(validated.json().value("error").toString(), error);
    // A missing errorField reads as an empty string, so rows with an empty field accept either
    // form.
    QCOMPARE(validated.json().value("errorField").toString(), field);
    QCOMPARE(submitted.status, 400);
    QCOMPARE(submitted.json().value("error").toString(), error);
    QCOMPARE(submitted.json().value("errorField").toString(), field);
}

QTEST_GUILESS_MAIN(TestRestJobChecks)
#include "tst_rest_job_checks.moc"
