/*
 * Opens small JSON files through the hosted plug-in and compares the fields, records and log lines
 * that come out. Each data function lists its cases as table rows, and the matching test writes a
 * row's bytes to a new file, opens it with the row's options and checks the result. Successful
 * opens must log nothing. Failed ones must log one error and may leave the records read before the
 * fault, which a further failed open then has to clear.
 */
#include "HostedDataSource.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class JsonDataSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reads_data();
    void reads();
    void valuesAsWritten();
    void failures_data();
    void failures();

private:
    QString write(const QByteArray &bytes);

    // Removed with its contents when the test object is destroyed, so no test deletes its own
    // files.
    QTemporaryDir m_dir;
    int m_files = 0;
};

// Qt Test runs this before the other tests and skips them all if it fails, so they can rely on the
// directory being there.
void JsonDataSourceTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString JsonDataSourceTest::write(const QByteArray &bytes)
{
    // The counter goes up before use, giving data1.json, data2.json and so on; no case reads or
    // overwrites another case's file.
    const QString path = m_dir.filePath(QStringLiteral("data%1.json").arg(++m_files));
    QFile file(path);
    // A failed open is not reported here: the path is still returned, and the caller's own check
    // of the plug-in's open has to show it.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

void JsonDataSourceTest::reads_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<QVariantMap>>("records");

    // Within one record the names come sorted, not in file order: the first object gives name and
    // sku although sku is written first. The second object then adds only price, since name is
    // already known.
    QTest::newRow("top-level array; fields in first-seen order")
        << QByteArray(R"([{"sku":"A1","name":"Bolt"},{"price":"2","name":"Nut"},{"sku":"A3"}])")
        << QVariantMap {} << QStringList { "name", "sku", "price" }
        << QList<QVariantMap> { { { "sku", "A1" }, { "name", "Bolt" } },
               { { "price", "2" }, { "name", "Nut" } }, { { "sku", "A3" } } };
    QTest::newRow("empty array") << QByteArray("[]") << QVariantMap {} << QStringList {}
                                 << QList<QVariantMap> {};
    // With no options the array is looked for under "records"; the count member becomes neither a
    // field nor a record.
    QTest::newRow("records member; other members ignored")
        << QByteArray(R"({"count":1,"records":[{"k":"v"}]})") << QVariantMap {} << QStringList { "k" }
        << QList<QVariantMap> { { { "k", "v" } } };
    QTest::newRow("named records key") << QByteArray(R"({"records":[{"a":"1"}],"items":[{"b":"2"}]})")
                                       << QVariantMap { { "recordsKey", "items" } } << QStringList { "b" }
                                       << QList<QVariantMap> { { { "b", "2" } } };
    // Both readings of the key are present in the file. Taken as a path, data.items would lead to
    // the empty array and give no records, so the expected c=3 can only come from the literal key.
    QTest::newRow("dotted key is one key, not a path")
        << QByteArray(R"({"data.items":[{"c":"3"}],"data":{"items":[]}})")
        << QVariantMap { { "recordsKey", "data.items" } } << QStringList { "c" }
        << QList<QVariantMap> { { { "c", "3" } } };
    // No "records" member exists here, so the whole object becomes the record. The nested dims
    // object arrives as its JSON text.
    QTest::newRow("single object is the one record")
        << QByteArray(R"({"sku":"A1","dims":{"w":"2"}})") << QVariantMap {} << QStringList { "dims", "sku" }
        << QList<QVariantMap> { { { "sku", "A1" }, { "dims", R"({"w":"2"})" } } };
    // "Records" does not match "records", so the file falls back to the single-object reading and
    // the array turns into the text of one field.
    QTest::newRow("records key in other letter case is absent")
        << QByteArray(R"({"Records":[{"a":"1"}]})") << QVariantMap {} << QStringList { "Records" }
        << QList<QVariantMap> { { { "Records", R"([{"a":"1"}])" } } };
}

void JsonDataSourceTest::reads()
{
    QFETCH(QByteArray, json);
    QFETCH(QVariantMap, options);
    QFETCH(QStringList, fields);
    QFETCH(QList<QVariantMap>, records);

    HostedDataSource host(QStringLiteral("com.talv.plugins.datasource.json"));
    QVERIFY(host.source);
    QVERIFY(host.open(write(json), options));
    QCOMPARE(host.source->fields(), fields);
    QCOMPARE(host.source->records(), records);
    // An open that succeeds must be silent, with no warning or information line either.
    QVERIFY(host.logger.lines.isEmpty());
}

// A label prints what the file says: numbers keep every digit and their written form; a
// nested array or object is its compact JSON text, numbers and escapes as written.
void JsonDataSourceTest::valuesAsWritten()
{
    HostedDataSource host(QStringLiteral("com.talv.plugins.datasource.json"));
    QVERIFY(host.source);
    const QByteArray json = R"([{"text":"7\u00e9\n\"q\"","number":7.5,"big":12345678901234567890,)"
                            R"("price":19.90,"exp":1e21,"neg":-0.0,"flag":true,"none":null,)"
                            R"("list":[1, "a\"b", 2.50],"obj":{ "w" : {"d":[]} }}])";
    QVERIFY(host.open(write(json)));
    const QVariantMap record = host.source->record(0);
    QCOMPARE(record.value("text"), QVariant(QStringLiteral("7é\n\"q\"")));
    QCOMPARE(record.value("number"), QVariant(QStringLiteral("7.5")));
    // This number is above the signed 64-bit maximum of 9223372036854775807 and has more digits
    // than a double can hold, so it survives only if its text is kept.
    QCOMPARE(record.value("big"), QVariant(QStringLiteral("12345678901234567890")));
    // A trip through a double would drop the last zero and give 19.9.
    QCOMPARE(record.value("price"), QVariant(QStringLiteral("19.90")));
    QCOMPARE(record.value("exp"), QVariant(QStringLiteral("1e21")));
    QCOMPARE(record.value("neg"), QVariant(QStringLiteral("-0.0")));
    // Booleans keep their type, unlike numbers, which arrive as text; the type is checked first
    // because a string "true" would pass the next comparison as well.
    QCOMPARE(record.value("flag").userType(), QMetaType::Bool);
    QCOMPARE(record.value("flag").toString(), QStringLiteral("true"));
    // Looking up an absent key also gives a null value, so only the contains() check proves that
    // the field exists.
    QVERIFY(record.contains("none") && record.value("none").isNull());
    // Blanks between elements go, while the escaped quote and the final zero of 2.50 stay.
    const QString list = QStringLiteral(R"([1,"a\"b",2.50])");
    const QString object = QStringLiteral(R"({"w":{"d":[]}})");
    QCOMPARE(record.value("list"), QVariant(list));
    QCOMPARE(record.value("obj"), QVariant(object));
}

void JsonDataSourceTest::failures_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fieldsLeft");
    QTest::addColumn<int>("recordsLeft");

    // An expected line ending in ": " is only a beginning; failures() then requires some parser
    // text after it.
    QTest::newRow("empty file") << QByteArray() << QVariantMap {}
                                << "Could not parse JSON data source: " << QStringList {} << 0;
    QTest::newRow("truncated") << QByteArray(R"([{"a":)") << QVariantMap {}
                               << "Could not parse JSON data source: " << QStringList {} << 0;
    // Records are counted from one in the message, so the number 5 is record 2. The A1 record
    // before it stays in the store, and x from the third element never becomes a field.
    QTest::newRow("second element a number stops there")
        << QByteArray(R"([{"sku":"A1"},5,{"x":"y"}])") << QVariantMap {}
        << "JSON data source record 2 must be an object." << QStringList { "sku" } << 1;
    QTest::newRow("records member is an object")
        << QByteArray(R"({"records":{"a":1}})") << QVariantMap {}
        << "JSON data source 'records' must be an array." << QStringList {} << 0;
    // A member that is present but null counts as the wrong type, not as missing, so the message
    // differs from that of the refused single object below.
    QTest::newRow("records member is null")
        << QByteArray(R"({"rows":null})") << QVariantMap { { "recordsKey", "rows" } }
        << "JSON data source 'rows' must be an array." << QStringList {} << 0;
    QTest::newRow("single object refused")
        << QByteArray(R"({"sku":"A1"})") << QVariantMap { { "allowSingleObject", false } }
        << "JSON data source records array 'records' is missing." << QStringList {} << 0;
    // An option set to null is not the same as one left out: without the option a single object is
    // accepted, as reads_data() shows.
    QTest::newRow("null allowSingleObject reads as false")
        << QByteArray(R"({"sku":"A1"})") << QVariantMap { { "allowSingleObject", QVariant() } }
        << "JSON data source records array 'records' is missing." << QStringList {} << 0;
}

void JsonDataSourceTest::failures()
{
    QFETCH(QByteArray, json);
    QFETCH(QVariantMap, options);
    QFETCH(QString, line);
    QFETCH(QStringList, fieldsLeft);
    QFETCH(int, recordsLeft);

    HostedDataSource host(QStringLiteral("com.talv.plugins.datasource.json"));
    QVERIFY(host.source);
    QVERIFY(!host.open(write(json), options));
    QCOMPARE(host.logger.lines.size(), 1);
    QVERIFY2(host.logger.lines.first().startsWith(QStringLiteral("ERROR ") + line),
        qPrintable(host.logger.lines.first()));
    // The 6 is the length of "ERROR ", so the logged line must be at least one character longer
    // than the expected beginning.
    if (line.endsWith(QLatin1String(": ")))
        QVERIFY(host.logger.lines.first().size() > line.size() + 6); // the parser's description follows
    else
        QCOMPARE(host.logger.lines.first(), QStringLiteral("ERROR ") + line);
    QCOMPARE(host.source->fields(), fieldsLeft);
    QCOMPARE(host.source->recordCount(), recordsLeft);

    // Reopening a missing file afterwards leaves nothing of the failed call.
    const QString missing = m_dir.filePath(QStringLiteral("missing.json"));
    // write() only makes names of the form dataN.json, so this file cannot exist.
    QVERIFY(!host.open(missing));
    // The whole list is compared, so it must hold this open's line alone and not the error of the
    // call before.
    QCOMPARE(host.logger.lines,
        QStringList { QStringLiteral("ERROR Could not open JSON data source: ") + missing });
    QCOMPARE(host.source->recordCount(), 0);
}

QTEST_GUILESS_MAIN(JsonDataSourceTest)
#include "tst_json_datasource.moc"
