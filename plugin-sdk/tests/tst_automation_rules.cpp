/*
 * Checks the rules for a job's data and operator form, the names of its runtime fields, and how
 * JSON values become text and compare with each other. Larger sets of cases come from sections of
 * rules_cases.json, loaded by loadCases; the limits and number formats are written out in code.
 * The validators return a verdict and append to a list of errors, so the tests check both
 * together. Pattern tests build small jobs around one regex, and one test shares an
 * AutomationJobPatternCache between both validators to count what is compiled.
 */
#include <talv/plugins/AutomationJobRules.h>

#include <QFile>
#include <QJsonDocument>
#include <QtTest>

using namespace talv::plugins;

namespace {

// A missing file, broken JSON and an unknown section all give an empty array.
QJsonArray loadCases(const char *section)
{
    QFile file(QStringLiteral(TALV_TEST_DATA_DIR "/automation/rules_cases.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonArray();
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String(section)).toArray();
}

// Serves both dataRules_data and operatorForm_data; the column names must match what those tests
// fetch. A failed QVERIFY2 returns from this function only, which is enough as its callers do
// nothing afterwards.
void addCaseRows(const char *section)
{
    QTest::addColumn<QJsonObject>("job");
    QTest::addColumn<QString>("error");
    const QJsonArray cases = loadCases(section);
    QVERIFY2(!cases.isEmpty(), "rules_cases.json is missing or broken");
    for (const QJsonValue &entry : cases) {
        const QJsonObject testCase = entry.toObject();
        const QByteArray name = testCase.value(QLatin1String("name")).toString().toUtf8();
        QTest::newRow(name.constData()) << testCase.value(QLatin1String("job")).toObject()
                                        << testCase.value(QLatin1String("error")).toString();
    }
}

// An empty text stands for an accepted job and gives no errors; any other text is expected as the
// only new one.
QStringList expectedErrors(const QString &error)
{
    return error.isEmpty() ? QStringList() : QStringList { error };
}

// The smallest job with one regex filter, so the pattern is the only thing that varies.
QJsonObject filterJob(const QString &pattern)
{
    return QJsonObject { { "filters",
        QJsonArray { QJsonObject { { "field", "lot" }, { "op", "regex" }, { "value", pattern } } } } };
}

// Puts the same kind of regex condition under "when"; the "set" part completes the rule.
QJsonObject conditionalJob(const QString &pattern)
{
    const QJsonObject condition { { "field", "lot" }, { "op", "regex" }, { "value", pattern } };
    return QJsonObject { { "conditional",
        QJsonArray { QJsonObject {
            { "when", QJsonArray { condition } }, { "set", QJsonObject { { "n", "x" } } } } } } };
}

// Supplies the value "a" for the field along with the pattern, so the patterns used with it are
// written to match "a".
QJsonObject formJob(const QString &pattern)
{
    const QJsonObject field { { "name", "lot" }, { "pattern", pattern } };
    return QJsonObject { { "operatorForm",
        QJsonObject { { "fields", QJsonArray { field } }, { "values", QJsonObject { { "lot", "a" } } } } } };
}

} // namespace

class AutomationRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void dataRules_data() { addCaseRows("dataRules"); }
    void dataRules();
    void operatorForm_data() { addCaseRows("operatorForm"); }
    void operatorForm();
    void runtimeFieldNames_data();
    void runtimeFieldNames();
    void patternLength_data();
    void patternLength();
    void patternsCompileOncePerJob();
    void stringValue_data();
    void stringValue();
    void numbersEqualByValue_data();
    void numbersEqualByValue();
};

void AutomationRulesTest::dataRules()
{
    QFETCH(QJsonObject, job);
    QFETCH(QString, error);
    // Kept to show that validation leaves the job as it was.
    const QJsonObject before = job;
    // A list that is not empty shows that errors are appended, and that the verdict depends on
    // this job and not on what the list held before.
    QStringList errors { QStringLiteral("earlier") };
    QCOMPARE(validateAutomationJobDataRules(job, errors), error.isEmpty());
    QCOMPARE(errors, QStringList { QStringLiteral("earlier") } + expectedErrors(error));
    QCOMPARE(job, before);
}

void AutomationRulesTest::operatorForm()
{
    QFETCH(QJsonObject, job);
    QFETCH(QString, error);
    QStringList errors;
    QCOMPARE(validateAutomationJobOperatorForm(job, errors), error.isEmpty());
    QCOMPARE(errors, expectedErrors(error));
}

void AutomationRulesTest::runtimeFieldNames_data()
{
    QTest::addColumn<QJsonObject>("job");
    QTest::addColumn<QStringList>("names");
    // Names are compared as a list, so their order and any repeats count as well.
    for (const QJsonValue &entry : loadCases("runtimeFieldNames")) {
        const QJsonObject testCase = entry.toObject();
        QStringList names;
        for (const QJsonValue &name : testCase.value(QLatin1String("names")).toArray())
            names.append(name.toString());
        const QByteArray rowName = testCase.value(QLatin1String("name")).toString().toUtf8();
        QTest::newRow(rowName.constData()) << testCase.value(QLatin1String("job")).toObject() << names;
    }
}

void AutomationRulesTest::runtimeFieldNames()
{
    QFETCH(QJsonObject, job);
    QFETCH(QStringList, names);
    QCOMPARE(automationJobRuntimeFieldNames(job), names);
}

void AutomationRulesTest::patternLength_data()
{
    QTest::addColumn<QJsonObject>("job");
    QTest::addColumn<bool>("dataRules");
    QTest::addColumn<QString>("error");

    // "a" repeated: valid at any length, so only the bound can refuse it.
    const QString longest(automationJobMaxPatternLength, QLatin1Char('a'));
    // One character more than the limit, the smallest pattern that must be refused.
    const QString tooLong = longest + QLatin1Char('a');
    QTest::newRow("filter at the bound") << filterJob(longest) << true << QString();
    QTest::newRow("filter over the bound")
        << filterJob(tooLong) << true << QStringLiteral("Automation job filter 'lot' regex is invalid.");
    QTest::newRow("conditional over the bound") << conditionalJob(
        tooLong) << true << QStringLiteral("Automation job conditional 'lot' regex is invalid.");
    // "a|" takes two characters, so two fewer follow and the total is exactly the limit. The first
    // alternative matches the form's value "a", which leaves the length as the only thing under
    // test.
    QTest::newRow("form pattern at the bound")
        << formJob(QStringLiteral("a|") + longest.left(automationJobMaxPatternLength - 2)) << false
        << QString();
    // Here the total is the limit plus two; the value would still match, so the refusal comes from
    // the length.
    QTest::newRow("form pattern over the bound")
        << formJob(QStringLiteral("a|") + longest) << false
        << QStringLiteral("Automation job operatorForm field 'lot' pattern is invalid.");
}

void AutomationRulesTest::patternLength()
{
    QFETCH(QJsonObject, job);
    QFETCH(bool, dataRules);
    QFETCH(QString, error);
    QStringList errors;
    // The flag picks the validator, as filters and conditionals belong to the data rules and form
    // patterns to the operator form.
    const bool accepted = dataRules ? validateAutomationJobDataRules(job, errors)
                                    : validateAutomationJobOperatorForm(job, errors);
    QCOMPARE(accepted, error.isEmpty());
    QCOMPARE(errors, expectedErrors(error));
}

void AutomationRulesTest::patternsCompileOncePerJob()
{
    // The job uses patterns six times: three filters, one condition and two form fields. Only two
    // texts differ, "^L[0-9]+$" and "^[A-C]$", so the cache must count 2 whichever field or rule
    // asks.
    const QJsonObject sameLot { { "field", "lot" }, { "op", "regex" }, { "value", "^L[0-9]+$" } };
    const QJsonObject otherField { { "field", "sku" }, { "op", "regex" }, { "value", "^L[0-9]+$" } };
    const QJsonObject job { { "filters", QJsonArray { sameLot, otherField, sameLot } },
        { "conditional",
            QJsonArray { QJsonObject {
                { "when", QJsonArray { sameLot } }, { "set", QJsonObject { { "n", "x" } } } } } },
        { "operatorForm",
            QJsonObject { { "fields",
                              QJsonArray { QJsonObject { { "name", "lot" }, { "pattern", "^L[0-9]+$" } },
                                  QJsonObject { { "name", "shift" }, { "pattern", "^[A-C]$" } } } },
                { "values", QJsonObject { { "lot", "L12" }, { "shift", "B" } } } } } };

    AutomationJobPatternCache patterns;
    QStringList errors;
    // Both calls get the same cache. The form check comes first and meets both patterns, so the
    // data rules must add none.
    QVERIFY(validateAutomationJobOperatorForm(job, errors, patterns));
    QVERIFY(validateAutomationJobDataRules(job, errors, patterns));
    QVERIFY(errors.isEmpty());
    QCOMPARE(patterns.compiledCount(), 2);

    // A pattern over the bound is refused without being compiled or kept.
    QVERIFY(!patterns.isUsable(QString(automationJobMaxPatternLength + 1, QLatin1Char('a'))));
    // Still 2, so the refused pattern was not counted as compiled.
    QCOMPARE(patterns.compiledCount(), 2);
}

void AutomationRulesTest::stringValue_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("string") << QJsonValue(QStringLiteral(" A-1 ")) << QStringLiteral(" A-1 ");
    QTest::newRow("integer") << QJsonValue(12) << QStringLiteral("12");
    QTest::newRow("whole double") << QJsonValue(3.0) << QStringLiteral("3");
    QTest::newRow("negative") << QJsonValue(-7) << QStringLiteral("-7");
    QTest::newRow("fraction") << QJsonValue(2.5) << QStringLiteral("2.5");
    // The rows from here on rule out a plain six-digit format, which would write 1000000 as 1e+06
    // and 3.14159265 as 3.14159.
    QTest::newRow("six digits kept") << QJsonValue(123456) << QStringLiteral("123456");
    QTest::newRow("fraction keeps its digits") << QJsonValue(3.14159265) << QStringLiteral("3.14159265");
    // The shortest text that reads back as the same double, not 0.10000000000000001.
    QTest::newRow("shortest fraction") << QJsonValue(0.1) << QStringLiteral("0.1");
    QTest::newRow("a million") << QJsonValue(1000000) << QStringLiteral("1000000");
    QTest::newRow("large") << QJsonValue(1234567) << QStringLiteral("1234567");
    QTest::newRow("tracking number") << QJsonValue(qint64(4006381333931)) << QStringLiteral("4006381333931");
    // 2^53 is 9007199254740992, and a double cannot hold the odd number after it, so this text is
    // right only if the value stays an integer all the way.
    QTest::newRow("beyond 2^53") << QJsonValue(qint64(9007199254740993)) << QStringLiteral("9007199254740993");
    // The same need for a number that comes from the parser, here the negative of the largest
    // signed 64-bit value.
    QTest::newRow("parsed beyond 2^53")
        << QJsonDocument::fromJson("[-9223372036854775807]").array().at(0)
        << QStringLiteral("-9223372036854775807");
    // Larger than a signed 64-bit integer can hold, so it is kept as a double and written with an
    // exponent.
    QTest::newRow("beyond 64 bits") << QJsonValue(1e20) << QStringLiteral("1e+20");
    QTest::newRow("small") << QJsonValue(0.00001) << QStringLiteral("1e-05");
    QTest::newRow("zero") << QJsonValue(0) << QStringLiteral("0");
    QTest::newRow("true") << QJsonValue(true) << QStringLiteral("true");
    QTest::newRow("false") << QJsonValue(false) << QStringLiteral("false");
    // Null, undefined, arrays and objects have no single text and give an empty string, not an
    // error.
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QString();
    QTest::newRow("undefined") << QJsonValue(QJsonValue::Undefined) << QString();
    QTest::newRow("array") << QJsonValue(QJsonArray { 1, 2 }) << QString();
    QTest::newRow("object") << QJsonValue(QJsonObject { { "a", 1 } }) << QString();
}

void AutomationRulesTest::stringValue()
{
    QFETCH(QJsonValue, value);
    QFETCH(QString, text);
    QCOMPARE(automationJobStringValue(value), text);
}

// A record may hold a number as the text its job writes (19.90): filters still compare it by
// value, exactly, and only texts that are JSON numbers take part.
void AutomationRulesTest::numbersEqualByValue_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("trailing zero") << "19.90" << "19.9" << true;
    QTest::newRow("whole with a fraction part") << "7.0" << "7" << true;
    // 1e3 is 1 times 10^3, and 25E-1 in the next row is 25 times 10^-1; a capital E counts as
    // well.
    QTest::newRow("exponent") << "1e3" << "1000" << true;
    QTest::newRow("negative exponent") << "25E-1" << "2.5" << true;
    QTest::newRow("minus zero") << "-0.0" << "0" << true;
    // As doubles both would be 9007199254740992 and compare equal, so this row fails for any
    // comparison that goes through double.
    QTest::newRow("past 2^53, one apart") << "9007199254740993" << "9007199254740992" << false;
    QTest::newRow("past 64 bits, one apart") << "123456789012345678901" << "123456789012345678902" << false;
    // Moving the point 20 places to the right uses up all 20 decimals and gives the 21-digit
    // integer, too large for 64 bits.
    QTest::newRow("past 64 bits, same") << "1.23456789012345678901e20" << "123456789012345678901" << true;
    QTest::newRow("sign") << "-5" << "5" << false;
    // Not JSON numbers: compared as text.
    QTest::newRow("leading zero is a code") << "007" << "7" << false;
    // JSON allows no plus sign, and a point needs a digit after it, so these rows differ as text
    // although a lenient parser would find equal numbers.
    QTest::newRow("plus sign") << "+5" << "5" << false;
    QTest::newRow("bare point") << "5." << "5" << false;
    QTest::newRow("decimal comma") << "2,5" << "2.5" << false;
    QTest::newRow("same text") << "abc" << "abc" << true;
}

void AutomationRulesTest::numbersEqualByValue()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    // The values are passed as JSON strings, not numbers, and in both orders, since equality must
    // not depend on which side comes first.
    QCOMPARE(automationJobValuesEqual(QJsonValue(a), QJsonValue(b)), equal);
    QCOMPARE(automationJobValuesEqual(QJsonValue(b), QJsonValue(a)), equal);
}

QTEST_GUILESS_MAIN(AutomationRulesTest)
#include "tst_automation_rules.moc"
