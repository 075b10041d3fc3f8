// The record engine as the real talv-label-batch runs it: each job's expanded records, read
// back from its preview, one field across all records.

#include "AutomationJobRun.h"

#include <QtTest>

// Runs each job through the program with --automation-preview and compares a single field, so the
// rows pin the order of the stages as well as each stage's own rules.
class TestAutomationJobEngine : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void sameDateForEveryRecord();
};

void TestAutomationJobEngine::records_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("values"); // the field's text in each expanded record, joined by "|"

    // Three records whose amounts are 5, 2 and 5, so a filter on 5 keeps the first and last and
    // leaves a gap in the middle.
    const QString three = QStringLiteral(
        R"("data": [{"id": "a", "amount": 5}, {"id": "b", "amount": 2}, {"id": "c", "amount": 5}])");

    // Serial numbers, by position in "data".
    QTest::newRow("serial padded with prefix") << "{" + three
            + R"(, "serial": {"field": "sn", "start": 7, "step": 3, "padWidth": 4, "prefix": "A-"}})"
                                               << "sn"
                                               << "A-0007|A-0010|A-0013";
    // Record b is filtered out, yet c keeps the number of its place in "data": 7 + 2 x 3 = 13.
    // Numbering after the filters would give it 0010.
    QTest::newRow("serial keeps data positions after filters")
        << "{" + three + R"(, "serial": {"field": "sn", "start": 7, "step": 3, "padWidth": 4, "prefix": "A-"},
               "filters": [{"field": "amount", "value": "5"}]})"
        << "sn"
        << "A-0007|A-0013";
    // Zero is a valid serial and is padded like the others.
    QTest::newRow("serial descending to zero, padded")
        << R"({"data": [{}, {}], "serial": {"field": "sn", "start": 1, "step": -1, "padWidth": 4}})"
        << "sn"
        << "0001|0000";
    // The step is 1 when not given, and without padWidth the text grows from two digits to three.
    QTest::newRow("serial suffix, no padding, widening")
        << R"({"data": [{}, {}, {}], "serial": {"field": "sn", "start": 98, "suffix": "/x"}})"
        << "sn"
        << "98/x|99/x|100/x";
    // Starts at 2^31, one above the largest signed 32-bit value, so the numbers need a wider type.
    QTest::newRow("serial descending across 32 bits")
        << R"({"data": [{}, {}], "serial": {"field": "sn", "start": 2147483648, "step": -1}})"
        << "sn"
        << "2147483648|2147483647";

    // Conditional rules and calculated fields.
    QTest::newRow("second rule sees the first") << "{" + three
            + R"(, "conditional": [{"when": [{"field": "amount", "value": "5"}], "set": {"tier": "gold"}},
                                   {"when": [{"field": "tier", "value": "gold"}], "set": {"badge": "{tier}!"}}]})"
                                                << "badge"
                                                << "gold!||gold!";
    // Keys within one "set" are applied in key order: a becomes A, then b becomes A2, and the next
    // rule makes c A23. A rule without "when" applies to every record.
    QTest::newRow("rule without when, later key sees earlier")
        << R"({"data": [{"x": "1"}], "conditional": [{"set": {"b": "{a}2", "a": "A"}}, {"set": {"c": "{b}3"}}]})"
        << "c"
        << "A23";
    // Field a is filled first from the old b, giving Aorig; b then reads the new a and becomes
    // Aorig-b.
    QTest::newRow("calculated in key order: a before b")
        << R"({"data": [{"b": "orig"}], "calculated": {"b": "{a}-b", "a": "A{b}"}})"
        << "b"
        << "Aorig-b";
    // The same job seen from a: it was filled before b was replaced, so it holds orig and not the
    // calculated text.
    QTest::newRow("calculated a sees the old b")
        << R"({"data": [{"b": "orig"}], "calculated": {"b": "{a}-b", "a": "A{b}"}})"
        << "a"
        << "Aorig";
    // The calculated field uses k, which exists only once the conditional rule has run.
    QTest::newRow("calculated after conditional")
        << R"({"data": [{"n": "1"}], "conditional": [{"set": {"k": "K"}}], "calculated": {"out": "{k}{n}"}})"
        << "out"
        << "K1";

    // Filling "{name}".
    QTest::newRow("placeholder twice") << R"({"data": [{"x": 5}], "calculated": {"t": "{x} and {x}"}})"
                                       << "t"
                                       << "5 and 5";
    // An unknown name is replaced by nothing, {} stays as it is, and in {{a}} only the inner {a}
    // is filled, leaving the outer braces.
    QTest::newRow("missing field, empty and doubled braces")
        << R"({"data": [{"a": "A"}], "calculated": {"t": "[{nope}] {} {{a}}"}})"
        << "t"
        << "[] {} {A}";
    // The value of y is itself "{x}", which is filled in turn, so all three places end as X.
    QTest::newRow("inserted text is filled too")
        << R"({"data": [{"x": "X", "y": "{x}"}], "calculated": {"t": "{x}{y}{x}"}})"
        << "t"
        << "XXX";
    // The record number counts from 1 and the record index from 0.
    QTest::newRow("generated fields fill templates")
        << R"({"data": [{}, {}], "calculated": {"t": "#{talvRecordNumber}/{talvRecordIndex}"}})"
        << "t"
        << "#1/0|#2/1";

    // Filters.
    QTest::newRow("contains ignores case")
        << R"({"data": [{"v": "xabcx"}, {"v": "zzz"}, {"v": "ABC"}], "filters": [{"field": "v", "op": "contains", "value": "ABC"}]})"
        << "v"
        << "xabcx|ABC";
    // A filter without "op" means equals, and it respects case, unlike contains.
    QTest::newRow("equals is exact")
        << R"({"data": [{"v": "abc"}, {"v": "ABC"}], "filters": [{"field": "v", "value": "ABC"}]})"
        << "v"
        << "ABC";
    // The JSON number 2.50 has the text 2.5 and matches. The string "3.0" keeps its own text and
    // does not match, so only records 1 and 2 remain.
    QTest::newRow("numbers compare as their text")
        << R"({"data": [{"v": 3}, {"v": 2.50}, {"v": "3.0"}], "filters": [{"field": "v", "op": "regex", "value": "^(3|2\\.5)$"}]})"
        << "talvRecordNumber"
        << "1|2";
    // All filters must hold. The start is compared without regard to case, so aB accepts Abc-9,
    // while notEquals is exact and lets Abc-9 pass as different from abc-9. The other two records
    // fail on the end and the start.
    QTest::newRow("startsWith, endsWith, notEquals")
        << R"({"data": [{"v": "Abc-9"}, {"v": "abc-1"}, {"v": "xbc-9"}],
              "filters": [{"field": "v", "op": "startsWith", "value": "aB"}, {"field": "v", "op": "endsWith", "value": "-9"},
                          {"field": "v", "op": "notEquals", "value": "abc-9"}]})"
        << "v"
        << "Abc-9";
    QTest::newRow("regex is unanchored")
        << R"({"data": [{"v": "lot-42-b"}, {"v": "lot-b"}], "filters": [{"field": "v", "op": "regex", "value": "[0-9]+"}]})"
        << "v"
        << "lot-42-b";
    // A value of blanks and a missing field both count as empty, hence records 1 and 3.
    QTest::newRow("empty trims blanks")
        << R"({"data": [{"v": "  "}, {"v": "x"}, {}], "filters": [{"field": "v", "op": "empty"}]})"
        << "talvRecordNumber"
        << "1|3";
    // A missing field is compared as empty text, and empty text contains the empty string, so no
    // record is dropped.
    QTest::newRow("empty expected is contained in all")
        << R"({"data": [{"v": "a"}, {}], "filters": [{"field": "v", "op": "contains", "value": ""}]})"
        << "talvRecordNumber"
        << "1|2";

    // Sorting.
    QTest::newRow("10 sorts before 9 ascending")
        << R"({"data": [{"v": 9}, {"v": 10}, {"v": "1"}], "sort": [{"field": "v"}]})"
        << "v"
        << "1|10|9";
    // The direction is recognised in capitals as well.
    QTest::newRow("descending in capitals")
        << R"({"data": [{"v": "b"}, {"v": "c"}, {"v": "a"}], "sort": [{"field": "v", "direction": "DESC"}]})"
        << "v"
        << "c|b|a";
    // The sort has to be stable: y stays before w and x before z, as in "data".
    QTest::newRow("equal keys keep data order")
        << R"({"data": [{"k": "1", "id": "x"}, {"k": "0", "id": "y"}, {"k": "1", "id": "z"}, {"k": "0", "id": "w"}],
              "sort": [{"field": "k"}]})"
        << "id"
        << "y|w|x|z";
    // k descending puts x and a before y, then id ascending puts a before x. Their record numbers
    // were given before sorting, so the result reads 3, 1, 2.
    QTest::newRow("second key breaks ties, record numbers stay")
        << R"({"data": [{"k": "1", "id": "x"}, {"k": "0", "id": "y"}, {"k": "1", "id": "a"}],
              "sort": [{"field": "k", "direction": "desc"}, {"field": "id"}]})"
        << "talvRecordNumber"
        << "3|1|2";

    // Range and copies.
    QTest::newRow("range of the sorted records")
        << R"({"data": [{"v": "d"}, {"v": "a"}, {"v": "c"}, {"v": "b"}], "sort": [{"field": "v"}], "recordFirst": 2, "recordLast": 3})"
        << "v"
        << "b|c";
    // A count may be a number or text. Numbering starts again at 1 for each record: 1, 2, 3 for a,
    // then 1 for b.
    QTest::newRow("copy numbers")
        << R"({"data": [{"id": "a", "n": 3}, {"id": "b", "n": "1"}], "quantityField": " n "})"
        << "talvCopyNumber"
        << "1|2|3|1";
    QTest::newRow("copy index") << R"({"data": [{"id": "a", "n": 3}], "quantityField": "n"})"
                                << "talvCopyIndex"
                                << "0|1|2";
    // The range picks record b alone and then doubles it. Copying first would give a, a, b, b, and
    // a range from the second entry would wrongly keep an a.
    QTest::newRow("copies after the range")
        << R"({"data": [{"id": "a", "n": 2}, {"id": "b", "n": 2}], "quantityField": "n", "recordFirst": 2})"
        << "id"
        << "b|b";

    // Operator form values go into every record; a given value wins, even an empty one.
    QTest::newRow("operator values and defaults")
        << R"({"data": [{"lot": "own"}, {}], "operatorForm": {"fields": [{"name": " lot ", "default": "D"}, {"name": "op"}],
              "values": {"op": "x"}}, "calculated": {"t": "{lot}/{op}"}})"
        << "t"
        << "D/x|D/x";
    // The default is used only when "values" lacks the name, so an empty entry made on purpose
    // stays empty.
    QTest::newRow("empty given value is used")
        << R"({"data": [{}], "operatorForm": {"fields": [{"name": "lot", "default": "D"}], "values": {"lot": ""}},
              "calculated": {"t": "<{lot}>"}})"
        << "t"
        << "<>";
}

void TestAutomationJobEngine::records()
{
    QFETCH(QString, job);
    QFETCH(QString, field);
    QFETCH(QString, values);

    AutomationJobRun run;
    BatchRun result;
    // The limit is set well above any row's size, so that the preview shows all expanded records.
    const QJsonObject preview = run.preview(run.writeJob(automationJob(jsonObject(job.toUtf8()))),
        { "--automation-preview-limit", "1000" }, &result);
    // Checked first because a failed run gives an empty preview; the program's error text then
    // explains the failure.
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));

    QStringList texts;
    for (const QJsonValue &record : preview.value("records").toArray()) {
        const QJsonValue value = record.toObject().value(field);
        // A field the record lacks gives empty text and still takes its place in the list, as in
        // "gold!||gold!" where the middle record has no badge.
        texts << (value.isDouble() ? QString::number(value.toDouble(), 'g', 6) : value.toString());
    }
    QCOMPARE(texts.join(QLatin1Char('|')), values);
}

void TestAutomationJobEngine::sameDateForEveryRecord()
{
    AutomationJobRun run;
    // Empty records are enough, since the date fields are generated. With 2000 of them, reading
    // the clock anew for each record could cross into the next second and give differing times.
    QJsonArray data;
    for (int i = 0; i < 2000; ++i)
        data.append(QJsonObject());
    const QJsonObject preview = run.preview(
        run.writeJob(automationJob({ { "data", data } })), { "--automation-preview-limit", "2000" });
    const QJsonArray records = preview.value("records").toArray();
    QCOMPARE(records.size(), 2000);
    const QString dateTime = records.first().toObject().value("talvDateTime").toString();
    QVERIFY(QDateTime::fromString(dateTime, Qt::ISODate).isValid());
    // 19 characters is yyyy-MM-ddTHH:mm:ss, without fractions or a time zone; the first 10 are the
    // date that talvDate must repeat.
    QCOMPARE(dateTime.size(), 19);
    QCOMPARE(records.first().toObject().value("talvDate").toString(), dateTime.left(10));
    for (const QJsonValue &record : records)
        QCOMPARE(record.toObject().value("talvDateTime").toString(), dateTime);
}

QTEST_GUILESS_MAIN(TestAutomationJobEngine)
#include "tst_automation_job_engine.moc"
