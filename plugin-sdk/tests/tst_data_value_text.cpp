// A job's records written back as the client wrote them, and JSON records as written.
#include <talv/plugins/DataValueText.h>

#include <QtTest>

using namespace talv::plugins;

class DataValueTextTest : public QObject
{
    Q_OBJECT

private slots:
    void recordsKeepTheirNumbers();
    void writtenMemberKeepsItsText_data();
    void writtenMemberKeepsItsText();
};

void DataValueTextTest::recordsKeepTheirNumbers()
{
    const JsonRecords read = readJsonRecords(
        R"({"records": [{"p": 19.90, "n": null, "t": true, "x": [1.50, {"k": "v"}], "s": "\u00e9\n"}, 5]})",
        QStringLiteral("records"), true);
    QCOMPARE(read.fault, JsonRecordsFault::RecordNotObject);
    // Positions count from 1: the bad entry is the second one, and the record before it is still
    // returned.
    QCOMPARE(read.position, qsizetype(2));
    QCOMPARE(read.records.size(), 1);
    const QVariantMap record = read.records.first();
    // Through a double this would come out as 19.9; the final zero shows that the written text was
    // kept.
    QCOMPARE(dataValueText(record.value("p")), QStringLiteral("19.90"));
    QCOMPARE(dataValueText(record.value("n")), QString());
    QCOMPARE(dataValueText(record.value("t")), QStringLiteral("true"));
    // Nested values are written compactly, without the spaces of the source, while 1.50 keeps its
    // zero.
    QCOMPARE(dataValueText(record.value("x")), QStringLiteral("[1.50,{\"k\":\"v\"}]"));
    QCOMPARE(dataValueText(record.value("s")), QString::fromUtf8("é\n"));
}

void DataValueTextTest::writtenMemberKeepsItsText_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("kept");
    QTest::newRow("numbers as written") << QByteArray(R"({"data": [{"p": 19.90, "b": 1e21}], "q": 1})") << true;
    // QJsonDocument also keeps the last value of a repeated key, so the text taken over must be
    // that of the second "data".
    QTest::newRow("the last of a repeated key")
        << QByteArray(R"({"data": [{"p": 1}], "data": [{"p": 19.90}], "q": 1})") << true;
    // Another member than the one written: the plain text.
    QTest::newRow("records changed since") << QByteArray(R"({"data": [{"p": 19.91}], "q": 1})") << false;
    QTest::newRow("no records") << QByteArray(R"({"q": 1})") << false;
    QTest::newRow("not JSON") << QByteArray(R"({"data": [)") << false;
}

void DataValueTextTest::writtenMemberKeepsItsText()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, kept);
    // "id" does not occur in the sources, so the rest of the object may differ from them and only
    // "data" has to match.
    const QJsonObject object { { "data", QJsonArray { QJsonObject { { "p", 19.9 }, { "b", 1e21 } } } }, { "q", 1 },
        { "id", "job" } };
    QJsonObject written = object;
    // The source's own records, where it has them: what the server stored from them.
    const QJsonDocument parsed = QJsonDocument::fromJson(source);
    // In the other rows "data" stays as built above, which none of those sources contains.
    if (kept)
        written.insert(QStringLiteral("data"), parsed.object().value(QStringLiteral("data")));
    const QByteArray text = jsonKeepingWrittenMember(written, source, QStringLiteral("data"));
    const QJsonDocument back = QJsonDocument::fromJson(text);
    QVERIFY2(back.isObject(), text.constData());
    // Whichever text is used, parsing it must give the same object again.
    QCOMPARE(back.object(), written);
    // QJsonDocument writes 19.9, so "19.90" can only have come from the source.
    QCOMPARE(text.contains("19.90"), kept);
    if (!kept)
        QCOMPARE(text, QJsonDocument(written).toJson(QJsonDocument::Indented));
}

QTEST_GUILESS_MAIN(DataValueTextTest)
#include "tst_data_value_text.moc"
