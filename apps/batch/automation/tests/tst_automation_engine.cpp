// What the program's output cannot show directly: patterns compiled once per job, the label
// limit reached before any copy is made, the field-name lists and the spool summary.

#include "automation/AutomationJob.h"
#include "automation/AutomationMode.h"
#include "automation/AutomationRecords.h"

#include <talv/plugins/AutomationJobRules.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QtTest>

using namespace talv::batch;

namespace {

// Aborts the test program on bad JSON, so a mistyped literal cannot pass as an empty job.
QJsonObject object(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad test JSON: %s", qPrintable(error.errorString()));
    return document.object();
}

// Builds a job with records sku = SKU-0, SKU-1 and so on, and n = "1" as text. The fixed keys
// overwrite those in extra, including "data"; only a "quantity" given in extra is kept.
QJsonObject jobWithRecords(int count, const QJsonObject &extra = {})
{
    QJsonObject job = extra;
    job.insert(QStringLiteral("format"), QStringLiteral("TALV_AUTOMATION_JOB"));
    job.insert(QStringLiteral("template"), QStringLiteral("label.quorvel"));
    job.insert(QStringLiteral("printer"), QStringLiteral("P1"));
    if (!job.contains(QLatin1String("quantity")))
        job.insert(QStringLiteral("quantity"), 1);
    QJsonArray data;
    for (int i = 0; i < count; ++i)
        data.append(QJsonObject { { QStringLiteral("sku"), QStringLiteral("SKU-%1").arg(i) },
            { QStringLiteral("n"), QStringLiteral("1") } });
    job.insert(QStringLiteral("data"), data);
    return job;
}

} // namespace

// Calls the job functions directly in this process. Most tests pass hand-made records straight to
// one stage, so a stage's limits can be tested without the checks that come before it in a full
// run.
class TestAutomationEngine : public QObject
{
    Q_OBJECT

private slots:
    void patternsCompileOncePerJob();
    void labelLimit_data();
    void labelLimit();
    void hugeCopyCountFailsWithoutExpanding();
    void fieldTextIsBounded_data();
    void fieldTextIsBounded();
    void generatedFieldNames_data();
    void generatedFieldNames();
    void spoolSummaryCounts();
};

void TestAutomationEngine::patternsCompileOncePerJob()
{
    // Four patterns are written but only three differ: the filter and the first rule share
    // ^SKU-[0-9]+$, and the others are 7$ and ^SKU. A cache keyed by pattern text therefore ends
    // at 3.
    QJsonObject job = jobWithRecords(300, object(R"({
            "filters": [{"field": "sku", "op": "regex", "value": "^SKU-[0-9]+$"}],
            "conditional": [{"when": [{"field": "sku", "op": "regex", "value": "^SKU-[0-9]+$"}],
                             "set": {"hit": "yes"}},
                            {"when": [{"field": "sku", "op": "regex", "value": "7$"}], "set": {"seven": "1"}}],
            "operatorForm": {"fields": [{"name": "lot", "pattern": "^SKU"}], "values": {"lot": "SKU-x"}}
        })"));
    talv::plugins::AutomationJobPatternCache patterns;
    QString error;
    // Validation already compiles every pattern, so preparing 300 records with the same cache must
    // leave the count at 3. Giving the two calls separate caches would compile them again.
    QVERIFY2(validateAutomationJob(job, error, patterns), qPrintable(error));
    QCOMPARE(patterns.compiledCount(), 3);

    const QJsonArray prepared = preparedAutomationData(job, patterns, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(prepared.size(), 300);
    QCOMPARE(patterns.compiledCount(), 3);
    // Record 17 has sku SKU-17, which ends in 7 and so gets "seven"; record 18 shows that the
    // first rule matches by itself.
    QCOMPARE(prepared.at(17).toObject().value("seven").toString(), QStringLiteral("1"));
    QCOMPARE(prepared.at(18).toObject().value("hit").toString(), QStringLiteral("yes"));

    // A pattern past the length cap is refused by the checks and never compiled.
    const QString longPattern = QString(talv::plugins::automationJobMaxPatternLength + 1, QLatin1Char('a'));
    QJsonObject tooLong = jobWithRecords(1);
    tooLong.insert(QStringLiteral("filters"),
        QJsonArray { QJsonObject { { "field", "sku" }, { "op", "regex" }, { "value", longPattern } } });
    // A new cache is needed because the first one already holds three patterns, and the count
    // checked below must start from zero.
    talv::plugins::AutomationJobPatternCache fresh;
    QVERIFY(!validateAutomationJob(tooLong, error, fresh));
    QCOMPARE(error, QStringLiteral("automation job filter 'sku' regex is invalid."));
    QCOMPARE(fresh.compiledCount(), 0);
}

void TestAutomationEngine::labelLimit_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("copyCount"); // per-record count, empty for no quantityField
    QTest::addColumn<QString>("error");

    // The limit applies to records times copies times quantity. In the last row that is 5 x
    // 2147483647 x 2147483647 = 23058430070662103045, above 2^64 = 18446744073709551616, which is
    // why the expected number is passed as text.
    const QString over = QStringLiteral(
        "automation job expands to %1 labels, more than the 100000 one job may print; split the run into "
        "smaller jobs.");
    // The short-run target of 5000 labels refuses nothing; only the bound far above it does.
    QTest::newRow("past the short-run target") << 5001 << 1 << QString() << QString();
    // 2501 x 2 = 5002 labels, just over the target and still accepted.
    QTest::newRow("quantity counts past the target") << 2501 << 2 << QString() << QString();
    // 1000 x 100 = 100000 is exactly the bound, which is allowed; one more per record, as in the
    // next row, gives 101000 and is refused.
    QTest::newRow("at the bound") << 1000 << 100 << QString() << QString();
    QTest::newRow("past the bound") << 1000 << 101 << QString() << over.arg(101000);
    // 100 records x 100 copies x 10 quantity = 100000, again exactly at the bound.
    QTest::newRow("copies at the bound") << 100 << 10 << QStringLiteral("100") << QString();
    // 100 x 100 x 11 = 110000: the copies alone, 10000, would fit, so the quantity must be part of
    // the count.
    QTest::newRow("copies times quantity past the bound") << 100 << 11 << QStringLiteral("100") << over.arg(110000);
    // Copies times quantity beyond 64 bits is still counted and named exactly.
    QTest::newRow("beyond 64 bits") << 5 << 2147483647 << QStringLiteral("2147483647")
                                    << over.arg(QStringLiteral("23058430070662103045"));
}

void TestAutomationEngine::labelLimit()
{
    QFETCH(int, records);
    QFETCH(int, quantity);
    QFETCH(QString, copyCount);
    QFETCH(QString, error);

    QJsonObject job = jobWithRecords(records);
    job.insert(QStringLiteral("quantity"), quantity);
    QJsonArray data = job.value("data").toArray();
    if (!copyCount.isEmpty()) {
        // The blanks around the name are deliberate: the count has to be read from the field "n".
        job.insert(QStringLiteral("quantityField"), QStringLiteral(" n "));
        for (int i = 0; i < data.size(); ++i) {
            // QJsonObject is a value, so the changed record has to be stored back into the array.
            QJsonObject record = data.at(i).toObject();
            record.insert(QStringLiteral("n"), copyCount);
            data[i] = record;
        }
    }
    QString message;
    // The result holds one entry per record and copy but not per quantity: 100 records with 100
    // copies and quantity 10 give 10000 entries, although 100000 labels are counted against the
    // limit.
    const QJsonArray expanded = expandedAutomationDataByQuantity(data, job, message);
    QCOMPARE(message, error);
    if (error.isEmpty())
        QCOMPARE(expanded.size(), copyCount.isEmpty() ? records : records * copyCount.toInt());
    else
        QVERIFY(expanded.isEmpty());
}

// A count near 2^31 must be refused from the counts alone, not after building the copies.
void TestAutomationEngine::hugeCopyCountFailsWithoutExpanding()
{
    QJsonObject job = jobWithRecords(1);
    job.insert(QStringLiteral("quantityField"), QStringLiteral("n"));
    // The counts come from the records passed in, not from the job's own "data", whose n is "1";
    // the message must therefore name 2147483647.
    QJsonArray data { QJsonObject { { "n", "2147483647" } } };
    QElapsedTimer timer;
    timer.start();
    QString error;
    QVERIFY(expandedAutomationDataByQuantity(data, job, error).isEmpty());
    QCOMPARE(error,
        QStringLiteral("automation job expands to 2147483647 labels, more than the 100000 one job may print; "
                       "split the run into smaller jobs."));
    // A wide margin for slow machines. Multiplying the counts takes no noticeable time, while
    // building over two thousand million objects would run far past it or out of memory.
    QVERIFY(timer.elapsed() < 5000);
}

void TestAutomationEngine::fieldTextIsBounded_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QByteArray>("rules"); // merged into the job
    QTest::addColumn<QString>("error");

    // 33554432 is 32 x 1024 x 1024, counted over all records together and not for each record.
    const QString tooMuch
        = QStringLiteral("automation job field values written by its rules exceed 33554432 characters.");
    // 256 is the widest padding accepted; the resulting text is checked at the end of the test.
    QTest::newRow("widest serial") << 2 << QByteArray(R"({"serial": {"field": "sn", "padWidth": 256}})")
                                   << QString();
    // This row is refused by validation, before any record is prepared. The rows that expect the
    // character limit are those whose total depends on the number of records.
    QTest::newRow("serial one wider") << 2 << QByteArray(R"({"serial": {"field": "sn", "padWidth": 257}})")
                                      << QStringLiteral("automation job serial.padWidth cannot exceed 256.");
    // 2000 records of 10000 characters: 20 million held, although 40 million are written.
    const QByteArray wide = QByteArray(10000, 'w');
    // Setting x again replaces its text, so the total stays at 2000 x 10000 = 20000000. Adding up
    // every write would reach 40000000 and refuse a job that fits.
    QTest::newRow("a field written twice counts once")
        << 2000
        << QByteArray(
               R"({"conditional": [{"set": {"x": ")" + wide + R"("}}, {"set": {"x": ")" + wide + R"("}}]})")
        << QString();
    // The template "{x}" is short, but filled it is 10000 characters. Fields x and y together hold
    // 2000 x 20000 = 40000000, over the limit, so the filled text is what has to be counted.
    QTest::newRow("a second field counts too")
        << 2000
        << QByteArray(R"({"conditional": [{"set": {"x": ")" + wide + R"("}}], "calculated": {"y": "{x}"}})")
        << tooMuch;
    // One default of 10000 characters is copied into 4000 records, which makes 40000000.
    QTest::newRow("operator values go into every record")
        << 4000
        << QByteArray(R"({"operatorForm": {"fields": [{"name": "note", "default": ")" + wide + R"("}]}})")
        << tooMuch;
    // The prefix alone makes 4000 x 10000 = 40000000 characters, before the digits of the numbers
    // are added.
    QTest::newRow("serial prefix goes into every record")
        << 4000 << QByteArray(R"({"serial": {"field": "sn", "prefix": ")" + wide + R"("}})") << tooMuch;
}

// What a job's rules write is bounded before it is allocated, not after.
void TestAutomationEngine::fieldTextIsBounded()
{
    QFETCH(int, records);
    QFETCH(QByteArray, rules);
    QFETCH(QString, error);

    const QJsonObject job = jobWithRecords(records, object(rules));
    talv::plugins::AutomationJobPatternCache patterns;
    QString message;
    // A row's error may come from validation or from preparation, and either is compared with the
    // same text. If validation refuses a row that expects no error, the comparison fails because
    // the message is not empty.
    if (!validateAutomationJob(job, message, patterns)) {
        QCOMPARE(message, error);
        return;
    }
    const QJsonArray prepared = preparedAutomationData(job, patterns, message);
    QCOMPARE(message, error);
    // Refused preparation gives an empty array, never the records finished so far.
    QCOMPARE(prepared.size(), error.isEmpty() ? records : 0);
    // Reached by the widest serial: the number starts at 1 by default, so width 256 means 255
    // zeros and a 1.
    if (error.isEmpty() && job.contains(QLatin1String("serial")))
        QCOMPARE(jsonStringValue(prepared.first().toObject(), "sn"), QString(255, QLatin1Char('0')) + "1");
}

void TestAutomationEngine::generatedFieldNames_data()
{
    QTest::addColumn<QByteArray>("job");
    QTest::addColumn<QStringList>("names");
    // These four names head every list, even for an empty job.
    const QStringList base { "talvRecordIndex", "talvRecordNumber", "talvDate", "talvDateTime" };

    QTest::newRow("nothing optional") << QByteArray("{}") << base;
    QTest::newRow("quantityField only") << QByteArray(R"({"quantityField": " n "})")
                                        << base + QStringList { "talvCopyIndex", "talvCopyNumber" };
    // The serial name keeps its blank. The calculated names follow in key order, a then z. The
    // rules add k and m, skipping the blank name and the a already listed. After the copy names
    // comes op, trimmed; the second op and the k are dropped as already present.
    QTest::newRow("every source in order")
        << QByteArray(R"({"serial": {"field": " sn"}, "calculated": {"z": "", "a": ""},
                         "conditional": [{"set": {"k": "", "  ": "", "a": ""}}, {"set": {"m": ""}}],
                         "quantityField": "n",
                         "operatorForm": {"fields": [{"name": " op "}, {"name": "k"}, {"name": "op"}]}})")
        << base + QStringList { " sn", "a", "z", "k", "m", "talvCopyIndex", "talvCopyNumber", "op" };
    // The copy names are appended without looking for them in the list, so a serial field called
    // talvCopyIndex makes that name appear twice. The test fixes this order and repetition as
    // expected output.
    QTest::newRow("copy fields listed without the presence test")
        << QByteArray(R"({"serial": {"field": "talvCopyIndex"}, "quantityField": "n"})")
        << base + QStringList { "talvCopyIndex", "talvCopyIndex", "talvCopyNumber" };
}

void TestAutomationEngine::generatedFieldNames()
{
    QFETCH(QByteArray, job);
    QFETCH(QStringList, names);
    // Comparing string lists checks order and duplicates as well as the names.
    QCOMPARE(automationGeneratedFieldNames(object(job)), names);
}

void TestAutomationEngine::spoolSummaryCounts()
{
    // The values are picked to show the fallbacks: an empty printer model gives way to the id, and
    // the numbers given for jobId and screening, where text is expected, come out as empty text
    // and not as "12" or "5".
    const QJsonObject job = object(R"({"jobId": 12, "quantity": 2, "data": [{}, {}, {}],
        "printer": {"model": "", "id": "press-2"}, "rip": {"whiteMode": "spot", "screening": 5},
        "sort": [{"field": "a"}], "operatorForm": {"fields": [{"name": "op"}]}})");
    const QVariantMap summary = automationSpoolSummary(job, "/jobs/t.quorvel", 2, 1, 4);
    // The exact count makes an added or dropped summary entry fail here, even one that no line
    // below reads.
    QCOMPARE(summary.size(), 21);
    QCOMPARE(summary.value("automationJobId").toString(), QString()); // not a string
    QCOMPARE(summary.value("printer").toString(), QStringLiteral("press-2"));
    QCOMPARE(summary.value("outputRoute").toString(), QStringLiteral("talv-rip"));
    QCOMPARE(summary.value("recordCount").toInt(), 3);
    QCOMPARE(summary.value("recordLast").toInt(), 2);
    QCOMPARE(summary.value("whiteMode").toString(), QStringLiteral("spot"));
    QCOMPARE(summary.value("screening").toString(), QString());
    QCOMPARE(summary.value("runtimeVariableFields").toStringList(), QStringList { "op" });
}

QTEST_GUILESS_MAIN(TestAutomationEngine)
#include "tst_automation_engine.moc"
