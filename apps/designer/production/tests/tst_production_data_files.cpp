// Reading a production data file: CSV delimiter and rows, JSON records, XLSX through the real
// Excel data-source plug-in, the sample text and the run estimate.
#include "ProductionTestSupport.h"

#include "production/ProductionDataFiles.h"

#include "output/PluginLookup.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStringEncoder>
#include <QtTest>

using namespace quorvel::production;

using Rows = QList<QStringList>;

// All tests write into one temporary folder, which goes away with the test object. Most functions
// come in pairs: the one ending in _data supplies rows, and its partner runs once for each row.
class TestProductionDataFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    // A name used again overwrites the earlier file, so the rows of a table can share one name as
    // long as each reads its file straight away.
    QString file(const QString &name, const QByteArray &bytes)
    {
        return productiontest::writeFile(mDir.filePath(name), bytes);
    }

private slots:
    void delimiterOfTheFirstLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("delimiter");
        // The first line has 2 semicolons and no comma. The 4 commas of the second line would win
        // if they counted.
        QTest::newRow("first line only") << "a;b;c\n1,2,3,4,5\n" << QChar(';');
        // One comma against one semicolon.
        QTest::newRow("tie goes to comma") << "x,y;z" << QChar(',');
        QTest::newRow("semicolon 2 to 1") << "x;y;z,w" << QChar(';');
        QTest::newRow("tabs") << "a\tb\tc" << QChar('\t');
        // Two commas stand inside quotes and one semicolon outside, so the count is 0 to 1;
        // counting quoted characters would give 2 to 1 for the comma.
        QTest::newRow("quoted commas do not count") << "\"1,5\";\"2,5\"" << QChar(';');
        // The doubled quote belongs to the field, which therefore stays open over the comma: 0
        // commas against 1 semicolon.
        QTest::newRow("escaped quote inside") << "\"a\"\",\";b" << QChar(';');
        // The quoted line break does not end the first line, so the semicolon after the closing
        // quote is still reached.
        QTest::newRow("line break inside quotes") << "\"a\nb,c,d\";e\n" << QChar(';');
        // The 4 commas come after the lone carriage return and are not counted.
        QTest::newRow("carriage return ends") << "a;b\r,,,,\n" << QChar(';');
        // A quote opens a field only at its start. Here that leaves 2 semicolons against 1 comma;
        // if the first inch mark opened a quote, one semicolon would be hidden and the 1 to 1 tie
        // would go to the comma.
        QTest::newRow("inch marks open nothing") << "15\" monitor;17\" monitor;120,5" << QChar(';');
        QTest::newRow("nothing") << "" << QChar(',');
        // The first line holds no candidate, so the answer is the comma, whatever the second line
        // contains.
        QTest::newRow("no candidate") << "abc\n;;;" << QChar(',');
    }

    void delimiterOfTheFirstLine()
    {
        QFETCH(QString, text);
        QFETCH(QChar, delimiter);
        QCOMPARE(detectCsvDelimiter(text), delimiter);
    }

    // The rows come from the delimited-text merge kind that the Merge page and talv-label-batch
    // read the file by: its line ends, quotes, escapes and encodings.
    void csvFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("error");
        // "Bob" has one field under a header of two, so an empty text is added for qty.
        QTest::newRow("semicolon, short row filled")
            << QByteArray("name;qty\r\nAda;2\nBob\n") << QStringList { "name", "qty" }
            << Rows { { "Ada", "2" }, { "Bob", "" } } << QString();
        // The blank line becomes a record with both fields empty and is counted, which makes 2
        // records here.
        QTest::newRow("empty line is a record") << QByteArray("a,b\n\nc,d\n") << QStringList { "a", "b" }
                                                << Rows { { "", "" }, { "c", "d" } } << QString();
        // The comma at the very end of the file still opens a last, empty field.
        QTest::newRow("no final line break, empty last field")
            << QByteArray("a,b\nc,") << QStringList { "a", "b" } << Rows { { "c", "" } } << QString();
        // Inside a quoted field two quotes stand for one; in a field that does not begin with a
        // quote, the mark is ordinary text.
        QTest::newRow("escaped quote, inch mark")
            << QByteArray("n,m\n\"x\"\"y\",15\" monitor\n") << QStringList { "n", "m" }
            << Rows { { "x\"y", "15\" monitor" } } << QString();
        // The last carriage return closes the second record and does not start an empty third one.
        QTest::newRow("CR alone ends a line, kept inside quotes")
            << QByteArray("a,b\r1,\"x\ry\"\r2,3\r") << QStringList { "a", "b" }
            << Rows { { "1", "x\ry" }, { "2", "3" } } << QString();
        QTest::newRow("CRLF and spaces kept") << QByteArray(" a , b \r\n1,2\r\n") << QStringList { " a ", " b " }
                                              << Rows { { "1", "2" } } << QString();
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end: 2 for the mark, 12 for "name" with its line end and 12 for the second line make 26.
        QTest::newRow("UTF-16 with its byte-order mark")
            << QByteArray("\xFF\xFEn\0a\0m\0e\0\r\0\n\0C\0a\0f\0\xE9\0\r\0\n\0", 26) << QStringList { "name" }
            << Rows { { QString::fromUtf8("Café") } } << QString();
        QTest::newRow("Windows-1252 is refused with what to do")
            << QByteArray("name\nCaf\xE9 M\xFCller\n") << QStringList() << Rows()
            << "the text is not valid UTF-8 on line 2. Save the file as UTF-8 (or as UTF-16 with a byte-order mark)";
    }

    void csvFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, header);
        QFETCH(Rows, rows);
        QFETCH(QString, error);
        // The upper-case extension is deliberate: the kind of file is recognised whatever its
        // case.
        const QString path = file(QStringLiteral("Data.CSV"), content);
        const CsvDataRecords csv = readCsvDataRecords(path);
        QVERIFY2(error.isEmpty() ? csv.error.isEmpty() : csv.error.contains(error), qPrintable(csv.error));
        // A refused file must leave no partial result: no records and a count of 0.
        if (!error.isEmpty()) {
            QVERIFY2(csv.error.contains(QDir::toNativeSeparators(path)), qPrintable(csv.error));
            QVERIFY(csv.records.isEmpty());
            QCOMPARE(csv.recordCount, 0);
            return;
        }
        QCOMPARE(csv.header, header);
        QCOMPARE(csv.records, rows);
        // The header line is not counted, so "name;qty" with two lines under it gives 2.
        QCOMPARE(csv.recordCount, int(rows.size()));
        QCOMPARE(csv.columnCount, int(header.size()));
    }

    void csvFilesWithoutRecords()
    {
        const CsvDataRecords csv
            = readCsvDataRecords(file(QStringLiteral("Data.CSV"), "name;qty\r\nAda;2\n"));
        QCOMPARE(csv.delimiterName, QStringLiteral("semicolon"));

        // A header alone is a valid file without records, and its sample text is the header line
        // and nothing more.
        const CsvDataRecords header = readCsvDataRecords(file(QStringLiteral("header.csv"), "name,qty\n"));
        QCOMPARE(header.recordCount, 0);
        QCOMPARE(header.header, (QStringList { "name", "qty" }));
        QCOMPARE(dataSampleText(header, 1, 1), QStringLiteral("Header: name | qty"));

        // An empty file has no columns at all, so not even a header line is shown.
        const CsvDataRecords empty = readCsvDataRecords(file(QStringLiteral("empty.csv"), ""));
        QCOMPARE(empty.columnCount, 0);
        QCOMPARE(dataSampleText(empty, 1, 1), QString());

        // Another kind, a missing file and an empty path read nothing.
        for (const QString &path :
            { file(QStringLiteral("data.txt"), "a,b\n1,2\n"), mDir.filePath("none.csv"), QString() })
            QCOMPARE(readCsvDataRecords(path).delimiterName, QString());
    }

    void jsonFiles_data()
    {
        // Each row gives the file's bytes, the expected number of records, the field names, the
        // error and the sample text. For a refused file the sample text is the error itself.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("records");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("sample");
        // The JSON data source's reader: numbers as written, nested values as their JSON text.
        QTest::newRow("numbers as written")
            << QByteArray(R"([{"p": 19.90, "b": 1e21, "e": 4006381.0, "h": 0.50, "t": true, "n": null, "x": [1.50, "y"]}])")
            << 1 << QStringList { "b", "e", "h", "n", "p", "t", "x" } << QString()
            << "Fields: b | e | h | n | p | t | x\nSelected record 1: b=1e21 | e=4006381.0 | h=0.50 | n= | p=19.90 | "
               "t=true | x=[1.50,\"y\"]";
        // As Windows programs save it (a byte-order mark, CR LF), and as UTF-16 with a mark.
        QTest::newRow("byte-order mark, CR LF")
            << QByteArray("\xEF\xBB\xBF[\r\n  {\"p\": 19.90, \"n\": \"Caf\xC3\xA9\"}\r\n]\r\n") << 1
            << QStringList { "n", "p" } << QString() << QString::fromUtf8("Fields: n | p\nSelected record 1: n=Café | p=19.90");
        // The encoder writes the mark and the little-endian units, so the bytes are those of a
        // real UTF-16 file.
        QTest::newRow("UTF-16 with a byte-order mark")
            << QByteArray(QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)
                              .encode(QStringLiteral("[{\"p\": 1.50}]"))) << 1
            << QStringList { "p" } << QString() << "Fields: p\nSelected record 1: p=1.50";
        QTest::newRow("Windows-1252")
            << QByteArray("[\n{\"n\": \"Caf\xE9\"}]") << 0 << QStringList()
            << "JSON parse error: the text is not valid UTF-8 on line 2. Save the file as UTF-8 (or as UTF-16 with a "
               "byte-order mark) and read it again."
            << "JSON parse error: the text is not valid UTF-8 on line 2. Save the file as UTF-8 (or as UTF-16 with a "
               "byte-order mark) and read it again.";
        // The fields are gathered over all records and listed alphabetically: b and a from the
        // first, c from the second give a, b, c. A field that a record lacks is shown with nothing
        // after its equals sign.
        QTest::newRow("fields first seen")
            << QByteArray(R"([{"b":1,"a":2},{"c":3}])") << 2 << QStringList { "a", "b", "c" } << QString()
            << "Fields: a | b | c\nSelected record 1: a=2 | b=1 | c=\n"
               "Last selected record 2: a= | b= | c=3";
        // Refused as the JSON merge kind refuses them, naming what is wrong.
        QTest::newRow("an element that is no object")
            << QByteArray(R"([{"b":1},5])") << 0 << QStringList() << "JSON data: record 2 is not an object."
            << "JSON data: record 2 is not an object.";
        // An object may wrap its records in a "records" member, but the member has to be an array.
        QTest::newRow("records of another type")
            << QByteArray(R"({"records": {"a": 1}})") << 0 << QStringList()
            << "JSON data: the \"records\" member must be an array of objects."
            << "JSON data: the \"records\" member must be an array of objects.";
        // An empty array is no error: there are 0 records and no fields, so there is nothing to
        // show.
        QTest::newRow("empty records array")
            << QByteArray(R"({"records": [], "x": 1})") << 0 << QStringList() << QString() << QString();
        // The object counts as a record although it has no fields, and without fields the sample
        // stays empty.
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
        // The range 1 to 99 is cut to the records there are. With a single record both ends meet,
        // and the sample shows one record line.
        QCOMPARE(dataSampleText(json, 1, 99), sample);
    }

    void brokenJson()
    {
        // A lone value does not parse as a JSON document either.
        for (const QByteArray &text : { QByteArray("[{"), QByteArray("5") }) {
            const JsonDataRecords value = readJsonDataRecords(file(QStringLiteral("value.json"), text));
            // Only the start is compared, as the rest of the message is the parser's own wording.
            QVERIFY(value.error.startsWith(QStringLiteral("JSON parse error: ")));
            QCOMPARE(value.recordCount, 0);
        }
        const JsonDataRecords json = readJsonDataRecords(file(QStringLiteral("broken.json"), "[{"));
        // When nothing could be read, the sample text passes the error on, so the user sees the
        // reason where the records would be.
        QCOMPARE(dataSampleText(json, 1, 1), json.error);
        // "[{}]" would count as 1 record in a .json file; without the extension nothing is read.
        QCOMPARE(readJsonDataRecords(file(QStringLiteral("orders"), "[{}]")).recordCount, 0);
    }

    void recordTexts()
    {
        // The large number needs more digits than a double can hold exactly, and 0.30 would lose
        // its final zero, so both come out right only if the written text is kept.
        const JsonDataRecords json = readJsonDataRecords(file(QStringLiteral("texts.json"),
            R"({"name": "Ada", "qty": 2, "vip": true, "w": 0.30, "big": 12345678901234567890,
                "tags": ["a", 1.0], "none": null})"));
        // The order follows the given field list, not the record. A null and a field that the
        // record lacks both show as empty.
        QCOMPARE(jsonRecordText({ "name", "qty", "vip", "w", "big", "tags", "none", "missing" }, json.records.first()),
            QStringLiteral("name=Ada | qty=2 | vip=true | w=0.30 | big=12345678901234567890 | tags=[\"a\",1.0] | "
                           "none= | missing="));
        // Spreadsheet values arrive as variants; lists and maps are turned into compact JSON text,
        // plain values into their usual text.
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
        // The first number is raised from 0 to 1 and the last lowered from 99 to 5, the number of
        // records.
        QTest::newRow("0 to 99") << 0 << 99
                                 << QStringList { "Selected record 1: 1", "Last selected record 5: 5" };
        // When both ends name the same record, it is shown once.
        QTest::newRow("3 to 3") << 3 << 3 << QStringList { "Selected record 3: 3" };
        // Both ends lie beyond the last record, so both fall back to 5 and one line remains.
        QTest::newRow("9 only") << 9 << 12 << QStringList { "Selected record 5: 5" };
        // A last number below the first does not swap the two; the range shrinks to the first,
        // record 4.
        QTest::newRow("reversed") << 4 << 2 << QStringList { "Selected record 4: 4" };
    }

    void sampleShowsTheFirstAndLastSelectedRecords()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, shown);
        // Filled by hand and without a recordCount, so the limit of 5 has to come from the list of
        // records itself.
        CsvDataRecords csv;
        csv.header = QStringList { "n" };
        for (int n = 1; n <= 5; ++n)
            csv.records.append({ QString::number(n) });
        QCOMPARE(dataSampleText(csv, first, last), (QStringList { "Header: n" } + shown).join('\n'));
    }

    // Reads a real workbook, then a file that is not one, then tries a host without plug-ins. The
    // plug-in's own error text is expected word for word, so a change of its wording shows here.
    void excelThroughThePlugin()
    {
        quorvel::CommandPluginHost host;
        // Scanning only finds the plug-ins; until they are loaded, the reader has no data source
        // to ask.
        QList<talv::plugins::PluginManager::PluginInfo> found
            = host.manager.scanDirectory(QDir(productiontest::pluginsFolder()));
        host.manager.loadPlugins(found);
        const QString path = QStringLiteral(TALV_TEST_DATA_DIR "/orders.xlsx");
        const ExcelDataRecords excel = readExcelDataRecords(&host.manager, path);
        QCOMPARE(excel.error, QString());
        QCOMPARE(excel.fields, (QStringList { "name", "qty" }));
        QCOMPARE(excel.recordCount, 3);
        // The range starts at 2, so the first record is left out and the last one takes the second
        // line.
        QCOMPARE(dataSampleText(excel, 2, 3),
            QStringLiteral("Columns: name | qty\nSelected record 2: name=Bob | qty=3\nLast selected record "
                           "3: name=Cleo | qty=5"));

        const QString broken = file(QStringLiteral("broken.xlsx"), "not a workbook");
        // With the plug-in's own reason.
        QCOMPARE(readExcelDataRecords(&host.manager, broken).error,
            QStringLiteral("Unable to read Excel data file %1: Excel datasource: No sheets found in workbook.xml.")
                .arg(broken));

        // Without the plug-in the file cannot be read.
        quorvel::CommandPluginHost none;
        // The same workbook that was read above now fails, so the missing plug-in is the only
        // difference.
        QCOMPARE(readExcelDataRecords(&none.manager, path).error,
            QStringLiteral("Excel Data Source plugin is not available."));
        // A missing file gives no error even without the plug-in, so the file is looked for before
        // the plug-in is.
        QCOMPARE(readExcelDataRecords(&none.manager, mDir.filePath("missing.xlsx")).error, QString());
    }

    void runEstimate_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        // The records 1 to 10 make 10, and 500 x 10 = 5000. Reaching the target exactly is still
        // within it.
        QTest::newRow("within") << 500 << true << 10 << "Estimated labels: 5000 / 5000. Short-run target OK."
                                << "QLabel { color: #334155; }";
        // One more record gives 500 x 11 = 5500, the first step over the target at this quantity.
        QTest::newRow("above")
            << 500 << true << 11
            << "Estimated labels: 5500 / 5000. Above the short-run target; confirmation will be required "
               "before queueing."
            << "QLabel { color: #9f1239; font-weight: 600; }";
        // With the range off the last number is ignored: 200 labels, not 200 x 11 = 2200. Both
        // would be within the target, so only the figure in the text tells them apart.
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
        // Spin boxes start at 0, and the range set below lifts that to its minimum of 1. The first
        // record is therefore 1 without being set.
        QSpinBox quantityBox, first, lastBox;
        for (QSpinBox *box : { &quantityBox, &first, &lastBox })
            box->setRange(1, 500000);
        quantityBox.setValue(quantity);
        lastBox.setValue(last);
        // Whether the record range applies is read from the enabled state of the first-record box;
        // no separate flag is passed.
        first.setEnabled(enabled);
        QLabel label;
        updateShortRunEstimate(&quantityBox, &first, &lastBox, &label);
        QCOMPARE(label.text(), text);
        QCOMPARE(label.styleSheet(), style);
    }
};

PRODUCTION_TEST_MAIN(TestProductionDataFiles)
#include "tst_production_data_files.moc"
