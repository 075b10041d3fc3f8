// The merge CSV that carries an automation job's records into its template: exact bytes, and
// a round trip through the real keyed comma merge source that reads it at render time.

#include "automation/AutomationRecords.h"

#include "merge/TextKinds.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

using namespace talv::batch;

namespace {

// Text that does not parse, or whose top level is not an array, gives an empty array instead of an
// error, so a slip in a literal shows up only in the comparison that uses it.
QJsonArray records(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).array();
}

} // namespace

// The first four slots pin the writer on its own, as exact bytes and exact refusal messages. The
// round trip then checks that the merge reader undoes the same quoting, so a change to the
// escaping has to hold on both sides.
class TestAutomationCsv : public QObject
{
    Q_OBJECT

private slots:
    void bytes_data();
    void bytes();
    void refusals_data();
    void refusals();
    void roundTripThroughMergeReader();
    void unwritableFolder();
};

void TestAutomationCsv::bytes_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QByteArray>("csv");

    // Columns come in first-seen order, each record's keys in key order.
    QTest::newRow("columns first seen") << QByteArray(R"([{"b":"1"},{"a":"2","b":"3"}])")
                                        << QByteArray("\"b\",\"a\"\n\"1\",\"\"\n\"3\",\"2\"\n");
    // The value is the three characters a"b; inside the quoted field its quote is written twice,
    // giving "a""b".
    QTest::newRow("quote doubled") << QByteArray(R"([{"v":"a\"b"}])") << QByteArray("\"v\"\n\"a\"\"b\"\n");
    // QJsonObject iterates in key order, so the column q"k comes before x,y although the literal
    // names x,y first.
    QTest::newRow("header quoted like data")
        << QByteArray(R"([{"x,y":"1","q\"k":"2"}])") << QByteArray("\"q\"\"k\",\"x,y\"\n\"2\",\"1\"\n");
    // Raw string and JSON escapes both apply: the value is C:\n with one backslash and a letter n,
    // not a line break. The file must hold two backslashes there.
    QTest::newRow("backslash doubled")
        << QByteArray(R"([{"p":"C:\\n"}])") << QByteArray("\"p\"\n\"C:\\\\n\"\n");
    // Numbers and booleans become their text, while null and an object both become an empty field.
    QTest::newRow("values as text") << QByteArray(R"([{"n":2.5,"b":true,"z":null,"o":{}}])")
                                    << QByteArray("\"b\",\"n\",\"o\",\"z\"\n\"true\",\"2.5\",\"\",\"\"\n");
    // The final e of the name is spelled \x65 because a hex escape takes every hex digit that
    // follows: \x9fe would be read as one escape, not as a byte and a letter.
    QTest::newRow("utf-8 without mark")
        << QByteArray(R"([{"name":"Größe"}])") << QByteArray("\"name\"\n\"Gr\xc3\xb6\xc3\x9f\x65\"\n");
}

void TestAutomationCsv::bytes()
{
    QFETCH(QByteArray, records);
    QFETCH(QByteArray, csv);
    QTemporaryFile file;
    QString error;
    QVERIFY2(writeAutomationCsv(QJsonDocument::fromJson(records).array(), file, error), qPrintable(error));
    // The writer must leave the file closed, so that all bytes are on disk for whoever opens it by
    // name. The QTemporaryFile object itself has to stay alive, since its destructor removes the
    // file.
    QVERIFY(!file.isOpen());
    QFile written(file.fileName());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), csv);
}

void TestAutomationCsv::refusals_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("error");
    // One bad record refuses the whole job, even after a good one: here the number 3 follows a
    // valid object.
    QTest::newRow("not an object") << QByteArray(R"([{"a":"1"},3])")
                                   << "automation job data records must be JSON objects.";
    // Records without any key give no column, so there would be no header line to write.
    QTest::newRow("no field") << QByteArray(R"([{},{}])")
                              << "automation job data records must contain fields.";
}

void TestAutomationCsv::refusals()
{
    QFETCH(QByteArray, records);
    QFETCH(QString, error);
    QTemporaryFile file;
    QString message;
    QVERIFY(!writeAutomationCsv(QJsonDocument::fromJson(records).array(), file, message));
    QCOMPARE(message, error);
}

// What the job writes must be what the template's merge source reads: every record, every
// column, every character, whatever the keys and values hold.
void TestAutomationCsv::roundTripThroughMergeReader()
{
    // Each awkward character appears in a value or a key: comma, quote, backslash, line break and
    // tab. The fields also differ between records, so the columns are a union that no single
    // record fills.
    const QJsonArray input = records(R"([
        {"name, first": "Ann \"A\" Lee", "path": "C:\\temp\\new", "lines": "one\ntwo", "tab": "a\tb"},
        {"name, first": "", "path": "\\", "lines": "\"", "extra": "only here", "n": 7},
        {"name, first": "x", "q\"uote": "y,z"}
    ])");
    QTemporaryFile file;
    QString error;
    QVERIFY2(writeAutomationCsv(input, file, error), qPrintable(error));

    quorvel::merge::TextCsvKeys merge;
    merge.setSource(file.fileName());
    QVERIFY2(merge.lastError().isEmpty(), qPrintable(merge.lastError()));
    // First-seen order again: record one gives lines, name, path and tab in key order, record two
    // adds extra and n, record three adds q"uote.
    QCOMPARE(merge.keys(), QStringList({ "lines", "name, first", "path", "tab", "extra", "n", "q\"uote" }));
    QCOMPARE(merge.recordList().size(), input.size());
    for (int i = 0; i < input.size(); ++i) {
        const QJsonObject expected = input.at(i).toObject();
        const quorvel::merge::Record &record = merge.recordList().at(i);
        // Walks all columns, not just the record's own keys. A field that the record lacks is an
        // undefined value whose text is empty, so the reader must give an empty string there too;
        // the number 7 must come back as "7".
        for (const QString &key : merge.keys()) {
            const QJsonValue value = expected.value(key);
            const QString text = value.isDouble() ? QString::number(value.toDouble()) : value.toString();
            QCOMPARE(record.value(key), text);
        }
    }
}

void TestAutomationCsv::unwritableFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // QTemporaryFile does not create parent folders, so opening it under "missing" fails whatever
    // rights the user running the test has.
    QTemporaryFile file(dir.filePath(QStringLiteral("missing/csv.XXXXXX")));
    QString error;
    QVERIFY(!writeAutomationCsv(records(R"([{"a":"1"}])"), file, error));
    QCOMPARE(error, QStringLiteral("could not create automation merge CSV."));
}

QTEST_GUILESS_MAIN(TestAutomationCsv)
#include "tst_automation_csv.moc"
