// Reading a production data file: CSV delimiter and rows, JSON records, XLSX through the real
// Excel data-source plug-in, the sample text and the run estimate.
#include "ProductionTestSupport.h"

#include "production/ProductionDataFiles.h"

#include "output/PluginLookup.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QtTest>

using namespace quorvel::production;

using Rows = QList<QStringList>;

class TestProductionDataFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    QString file(const QString &name, const QByteArray &bytes)
    {
        return productiontest::writeFile(mDir.filePath(name), bytes);
    }

private slots:
    void delimiterOfTheFirstLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("delimiter");
        QTest::newRow("first line only") << "a;b;c\n1,2,3,4,5\n" << QChar(';');
        QTest::newRow("tie goes to comma") << "x,y;z" << QChar(',');
        QTest::newRow("semicolon 2 to 1") << "x;y;z,w" << QChar(';');
        QTest::newRow("tabs") << "a\tb\tc" << QChar('\t');
        QTest::newRow("quoted commas do not count") << "\"1,5\";\"2,5\"" << QChar(';');
        QTest::newRow("escaped quote inside") << "\"a\"\",\";b" << QChar(';');
        QTest::newRow("line break inside quotes") << "\"a\nb,c,d\";e\n" << QChar(';');
        QTest::newRow("carriage return ends") << "a;b\r,,,,\n" << QChar(';');
        QTest::newRow("inch marks open nothing") << "15\" monitor;17\" monitor;120,5" << QChar(';');
        QTest::newRow("nothing") << "" << QChar(',');
        QTest::newRow("no candidate") << "abc\n;;;" << QChar(',');
    }

    void delimiterOfTheFirstLine()
    {
        QFETCH(QString, text);
        QFETCH(QChar, delimiter);
        QCOMPARE(detectCsvDelimiter(text), delimiter);
    }

    void rows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("empty line is a row") << "a,b\n\nc,d\n" << Rows { { "a", "b" }, { "" }, { "c", "d" } };
        QTest::newRow("no final line break") << "a,b\nc,d" << Rows { { "a", "b" }, { "c", "d" } };
        QTest::newRow("empty last field") << "a,b\nc," << Rows { { "a", "b" }, { "c", "" } };
        QTest::newRow("escaped quote") << "\"x\"\"y\",z" << Rows { { "x\"y", "z" } };
        // A quote inside a field is an inch mark, not the start of quoting.
        QTest::newRow("quote inside a field")
            << "15\" monitor,120\n17\" monitor,150\n"
            << Rows { { "15\" monitor", "120" }, { "17\" monitor", "150" } };
        QTest::newRow("CR line ends")
            << "a,b\r1,\"x\ry\"\r\n2,3" << Rows { { "a", "b" }, { "1", "x\ry" }, { "2", "3" } };
        QTest::newRow("CRLF and spaces kept") << " a , b \r\n1,2\r\n"
                                              << Rows { { " a ", " b " }, { "1", "2" } };
        QTest::newRow("line break in quotes") << "\"a\nb\",c\n" << Rows { { "a\nb", "c" } };
        QTest::newRow("open quote gives nothing") << "a,\"b,c\nd" << Rows {};
        QTest::newRow("nothing") << "" << Rows {};
    }

    void rows()
    {
        QFETCH(QString, text);
        QFETCH(Rows, rows);
        QCOMPARE(parseCsvRecords(text, QLatin1Char(',')), rows);
    }

    void csvFiles()
    {
        const CsvDataRecords csv
            = readCsvDataRecords(file(QStringLiteral("Data.CSV"), "name;qty\r\nAda;2\nBob\n"));
        QCOMPARE(csv.delimiterName, QStringLiteral("semicolon"));
        QCOMPARE(csv.header, (QStringList { "name", "qty" }));
        QCOMPARE(csv.records, (Rows { { "Ada", "2" }, { "Bob" } }));
        QCOMPARE(csv.recordCount, 2);
        QCOMPARE(csv.columnCount, 2);

        const CsvDataRecords header = readCsvDataRecords(file(QStringLiteral("header.csv"), "name,qty\n"));
        QCOMPARE(header.recordCount, 0);
        QCOMPARE(header.header, (QStringList { "name", "qty" }));
        QCOMPARE(dataSampleText(header, 1, 1), QStringLiteral("Header: name | qty"));

        const CsvDataRecords empty = readCsvDataRecords(file(QStringLiteral("empty.csv"), ""));
        QCOMPARE(empty.columnCount, 0);
        QCOMPARE(dataSampleText(empty, 1, 1), QString());

        const QString open = file(QStringLiteral("open.csv"), "name,qty\r\n\"Ada,2\r\nBob,3\r\n");
        const CsvDataRecords unclosed = readCsvDataRecords(open);
        QCOMPARE(unclosed.error,
            QDir::toNativeSeparators(open)
                + QStringLiteral(": the quoted field that starts on line 2 is never closed."));
        QCOMPARE(unclosed.recordCount, 0);
        QVERIFY(unclosed.records.isEmpty());

        // Another kind, a missing file and an empty path read nothing.
        for (const QString &path :
            { file(QStringLiteral("data.txt"), "a,b\n1,2\n"), mDir.filePath("none.csv"), QString() })
            QCOMPARE(readCsvDataRecords(path).delimiterName, QString());
    }

    void jsonFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("records");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("sample");
        QTest::newRow("array, non-objects skipped")
            << QByteArray(R"([{"b":1,"a":2},{"c":3},5,"x"])") << 2 << QStringList { "a", "b", "c" }
            << QString()
            << "Fields: a | b | c\nSelected record 1: a=2 | b=1 | c=\n"
               "Last selected record 2: a= | b= | c=3";
        QTest::newRow("records of another type")
            << QByteArray(R"({"records": {"a": 1}})") << 1 << QStringList { "records" } << QString()
            << "Fields: records\nSelected record 1: records={\"a\":1}";
        QTest::newRow("empty records array")
            << QByteArray(R"({"records": [], "x": 1})") << 0 << QStringList() << QString() << QString();
        QTest::newRow("one empty object")
            << QByteArray("[{}]") << 1 << QStringList() << QString() << QString();
    }

    void jsonFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, records);
        QFETCH(QStringList, fields);
        QFETCH(QString, error);
        QFETCH(QString, sample);
        const JsonDataRecords json = readJsonDataRecords(file(QStringLiteral("orders.Json"), content));
        QCOMPARE(json.recordCount, records);
        QCOMPARE(json.fields, fields);
        QCOMPARE(json.fieldCount, int(fields.size()));
        QCOMPARE(json.error, error);
        QCOMPARE(dataSampleText(json, 1, 99), sample);
    }

    void brokenJson()
    {
        // A lone value does not parse as a JSON document either.
        for (const QByteArray &text : { QByteArray("[{"), QByteArray("5") }) {
            const JsonDataRecords value = readJsonDataRecords(file(QStringLiteral("value.json"), text));
            QVERIFY(value.error.startsWith(QStringLiteral("JSON parse error: ")));
            QCOMPARE(value.recordCount, 0);
        }
        const JsonDataRecords json = readJsonDataRecords(file(QStringLiteral("broken.json"), "[{"));
        QCOMPARE(dataSampleText(json, 1, 1), json.error);
        QCOMPARE(readJsonDataRecords(file(QStringLiteral("orders"), "[{}]")).recordCount, 0);
    }

    void recordTexts()
    {
        const QJsonObject record { { "name", "Ada" }, { "qty", 2 }, { "vip", true }, { "w", 0.1 + 0.2 },
            { "big", 1e20 }, { "tags", QJsonArray { "a", 1 } }, { "none", QJsonValue::Null } };
        QCOMPARE(jsonRecordText({ "name", "qty", "vip", "w", "big", "tags", "none", "missing" }, record),
            QStringLiteral(
                "name=Ada | qty=2 | vip=true | w=0.3 | big=1e+20 | tags=[\"a\",1] | none= | missing="));
        const QVariantMap excel { { "name", "Ada" }, { "qty", 2 }, { "list", QStringList { "x" } },
            { "map", QVariantMap { { "k", 1 } } } };
        QCOMPARE(excelRecordText({ "name", "qty", "list", "map", "missing" }, excel),
            QStringLiteral("name=Ada | qty=2 | list=[\"x\"] | map={\"k\":1} | missing="));
    }

    void sampleShowsTheFirstAndLastSelectedRecords_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("0 to 99") << 0 << 99
                                 << QStringList { "Selected record 1: 1", "Last selected record 5: 5" };
        QTest::newRow("3 to 3") << 3 << 3 << QStringList { "Selected record 3: 3" };
        QTest::newRow("9 only") << 9 << 12 << QStringList { "Selected record 5: 5" };
        QTest::newRow("reversed") << 4 << 2 << QStringList { "Selected record 4: 4" };
    }

    void sampleShowsTheFirstAndLastSelectedRecords()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, shown);
        CsvDataRecords csv;
        csv.header = QStringList { "n" };
        for (int n = 1; n <= 5; ++n)
            csv.records.append({ QString::number(n) });
        QCOMPARE(dataSampleText(csv, first, last), (QStringList { "Header: n" } + shown).join('\n'));
    }

    void excelThroughThePlugin()
    {
        quorvel::CommandPluginHost host;
        QList<talv::plugins::PluginManager::PluginInfo> found
            = host.manager.scanDirectory(QDir(productiontest::pluginsFolder()));
        host.manager.loadPlugins(found);
        const QString path = QStringLiteral(TALV_TEST_DATA_DIR "/orders.xlsx");
        const ExcelDataRecords excel = readExcelDataRecords(&host.manager, path);
        QCOMPARE(excel.error, QString());
        QCOMPARE(excel.fields, (QStringList { "name", "qty" }));
        QCOMPARE(excel.recordCount, 3);
        QCOMPARE(dataSampleText(excel, 2, 3),
            QStringLiteral("Columns: name | qty\nSelected record 2: name=Bob | qty=3\nLast selected record "
                           "3: name=Cleo | qty=5"));

        const QString broken = file(QStringLiteral("broken.xlsx"), "not a workbook");
        QCOMPARE(readExcelDataRecords(&host.manager, broken).error,
            QStringLiteral("Unable to read Excel data file %1.").arg(broken));

        // Without the plug-in the file cannot be read.
        quorvel::CommandPluginHost none;
        QCOMPARE(readExcelDataRecords(&none.manager, path).error,
            QStringLiteral("Excel Data Source plugin is not available."));
        QCOMPARE(readExcelDataRecords(&none.manager, mDir.filePath("missing.xlsx")).error, QString());
    }

    void runEstimate_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        QTest::newRow("within") << 500 << true << 10 << "Estimated labels: 5000 / 5000. Short-run target OK."
                                << "QLabel { color: #334155; }";
        QTest::newRow("above")
            << 500 << true << 11
            << "Estimated labels: 5500 / 5000. Above the short-run target; confirmation will be required "
               "before queueing."
            << "QLabel { color: #9f1239; font-weight: 600; }";
        QTest::newRow("range off") << 200 << false << 11
                                   << "Estimated labels: 200 / 5000. Short-run target OK."
                                   << "QLabel { color: #334155; }";
    }

    void runEstimate()
    {
        QFETCH(int, quantity);
        QFETCH(bool, enabled);
        QFETCH(int, last);
        QFETCH(QString, text);
        QFETCH(QString, style);
        QSpinBox quantityBox, first, lastBox;
        for (QSpinBox *box : { &quantityBox, &first, &lastBox })
            box->setRange(1, 500000);
        quantityBox.setValue(quantity);
        lastBox.setValue(last);
        first.setEnabled(enabled);
        QLabel label;
        updateShortRunEstimate(&quantityBox, &first, &lastBox, &label);
        QCOMPARE(label.text(), text);
        QCOMPARE(label.styleSheet(), style);
    }
};

PRODUCTION_TEST_MAIN(TestProductionDataFiles)
#include "tst_production_data_files.moc"
