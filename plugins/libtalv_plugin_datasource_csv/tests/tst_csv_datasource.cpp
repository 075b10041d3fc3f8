/*
 * Tests the CSV data source through its hosted interface, from the bytes of a file to the records,
 * field names and log lines that come out. Each case writes its text to a new file in one
 * temporary folder, opens it with a set of options and compares the outcome. The table behind
 * reads() covers parsing and options; the remaining tests cover repeated names, files that cannot
 * be opened, unclosed quotes, invalid encodings and the cell limits, where a failed open must
 * leave no records and log its exact reason.
 */
#include "HostedDataSource.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Rows = QList<QStringList>;

// Records as their values in field order, which shows every cell at a glance.
Rows valuesOf(const QList<QVariantMap> &records, const QStringList &fields)
{
    Rows rows;
    for (const QVariantMap &record : records) {
        QStringList values;
        for (const QString &field : fields) {
            // A field missing from the record gives an invalid QVariant, which shows up as "<not
            // text>" instead of passing for an empty cell.
            const QVariant value = record.value(field);
            values.append(
                value.userType() == QMetaType::QString ? value.toString() : QStringLiteral("<not text>"));
        }
        rows.append(values);
    }
    return rows;
}

} // namespace

class CsvDataSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reads_data();
    void reads();
    void repeatedHeaderNameKeepsRightmostColumn();
    void missingFileFailsAndEmptiesTheStore();
    void unclosedQuoteFailsNamingItsLine_data();
    void unclosedQuoteFailsNamingItsLine();
    void refusesMoreCellsThanTheLimit();
    void invalidTextFailsNamingItsLine_data();
    void invalidTextFailsNamingItsLine();

private:
    QString write(const QByteArray &bytes);

    // Shared by all tests of the class and removed with its files when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    // Counts the files written, so each write() gets a new name (data1.csv, data2.csv) and never
    // replaces an earlier file.
    int m_files = 0;
};

void CsvDataSourceTest::initTestCase()
{
    // A failure here makes Qt Test skip the other tests, which all need the folder.
    QVERIFY(m_dir.isValid());
}

QString CsvDataSourceTest::write(const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("data%1.csv").arg(++m_files));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

void CsvDataSourceTest::reads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<Rows>("values");

    const QVariantMap none;
    const QVariantMap noHeader { { "firstRowIsHeader", false } };

    // The last row has no line feed and is kept by the flush at the end of the text. The
    // byte-order mark must not become part of the name "sku".
    QTest::newRow("header, CRLF lines, BOM, no final line feed")
        << QByteArray("\xEF\xBB\xBFsku,name\r\nA1,Bolt\r\nA2,Nut") << none << QStringList { "sku", "name" }
        << Rows { { "A1", "Bolt" }, { "A2", "Nut" } };
    // In ab"c the quote comes after the cell has started, so it is plain text. In "x""y" the
    // doubled quote inside quoting stands for one quote.
    QTest::newRow("quoted delimiter, doubled quote, quote inside a cell")
        << QByteArray("a,\"b,c\",d\n\"x\"\"y\",ab\"c,d\"e\n") << noHeader
        << QStringList { "column1", "column2", "column3" }
        << Rows { { "a", "b,c", "d" }, { "x\"y", "ab\"c", "d\"e" } };
    QTest::newRow("inch marks stay in their rows")
        << QByteArray("item,price\n15\" monitor,120\n17\" monitor,150\n") << none
        << QStringList { "item", "price" } << Rows { { "15\" monitor", "120" }, { "17\" monitor", "150" } };
    // After the closing quote of "a" the cell still counts as started, so b and the next quote are
    // added as text: ab"c. In the second row the leading blank starts the cell, so neither quote
    // opens quoting.
    QTest::newRow("text after a closing quote, quotes in it literal")
        << QByteArray("k,v\n\"a\"b\"c,d\n \"x\",y\n") << none << QStringList { "k", "v" }
        << Rows { { "ab\"c", "d" }, { " \"x\"", "y" } };
    // Carriage returns become line feeds before parsing, inside quotes as well, so the cell reads
    // "two", line feed, "lines".
    QTest::newRow("carriage-return line ends, as older spreadsheets write them")
        << QByteArray("sku,note\rA1,\"two\rlines\"\rA2,x\r") << none << QStringList { "sku", "note" }
        << Rows { { "A1", "two\nlines" }, { "A2", "x" } };
    QTest::newRow("quoted line feed stays in one cell")
        << QByteArray("note,qty\n\"two\nlines\",3\n") << none << QStringList { "note", "qty" }
        << Rows { { "two\nlines", "3" } };
    // An empty line parses as one empty cell and " , " as two blank ones. Blank cells count as
    // empty here even though trimFields is off.
    QTest::newRow("empty lines dropped by default")
        << QByteArray("k,v\n\n1,2\n , \n") << none << QStringList { "k", "v" } << Rows { { "1", "2" } };
    // The kept empty line has a single cell; the record fills the second field with an empty text.
    QTest::newRow("empty lines kept")
        << QByteArray("k,v\n\n1,2\n") << QVariantMap { { "skipEmptyRows", false } }
        << QStringList { "k", "v" } << Rows { { "", "" }, { "1", "2" } };
    // The header sets the width at three: the missing cells of the short row become empty texts,
    // and 4 and 5 have no field to go to.
    QTest::newRow("short row padded, long row cut")
        << QByteArray("a,b,c\n1\n1,2,3,4,5\n") << none << QStringList { "a", "b", "c" }
        << Rows { { "1", "", "" }, { "1", "2", "3" } };
    QTest::newRow("equal rows, side by side and apart, each give a record")
        << QByteArray("a,b\n1,2\n1,2\n3\n3\n3,\n1,2\n") << none << QStringList { "a", "b" }
        << Rows { { "1", "2" }, { "1", "2" }, { "3", "" }, { "3", "" }, { "3", "" }, { "1", "2" } };
    QTest::newRow("without header the first row sets the width")
        << QByteArray("1,2,3\n4,5,6,7,8\n") << noHeader << QStringList { "column1", "column2", "column3" }
        << Rows { { "1", "2", "3" }, { "4", "5", "6" } };
    QTest::newRow("untrimmed keeps blanks in names and values")
        << QByteArray(" sku, name\n A1 ,x\n") << none << QStringList { " sku", " name" }
        << Rows { { " A1 ", "x" } };
    // Header cells pass through the same trimming as data cells, so the field names lose their
    // blanks too.
    QTest::newRow("trimmed") << QByteArray(" sku, name\n A1 ,x\n") << QVariantMap { { "trimFields", true } }
                             << QStringList { "sku", "name" } << Rows { { "A1", "x" } };
    // The option holds two characters, a backslash and a t, which the plug-in turns into a real
    // tab. The comma in 1,5 is then ordinary text.
    QTest::newRow("tab written as backslash t")
        << QByteArray("a\tb\n1,5\t2\n") << QVariantMap { { "delimiter", "\\t" } } << QStringList { "a", "b" }
        << Rows { { "1,5", "2" } };
    // Only the first semicolon counts, so 1;;2 splits into 1, an empty cell and 2. The header has
    // two fields, which drops the 2.
    QTest::newRow("first character of a longer delimiter")
        << QByteArray("a;b\n1;;2\n") << QVariantMap { { "delimiter", ";;" } } << QStringList { "a", "b" }
        << Rows { { "1", "" } };
    QTest::newRow("empty delimiter is the comma")
        << QByteArray("a,b\n1,2\n") << QVariantMap { { "delimiter", "" } } << QStringList { "a", "b" }
        << Rows { { "1", "2" } };
    // The quote is tested before the delimiter, and in a"b it comes after the cell has started, so
    // the line stays one cell and becomes the header.
    QTest::newRow("quote as delimiter never splits")
        << QByteArray("a\"b\n") << QVariantMap { { "delimiter", "\"" } } << QStringList { "a\"b" } << Rows {};
    // Comment rows are dropped before the header is chosen, so k,v names the fields although it is
    // the second line. Only the first cell is tested, with its blanks trimmed: "  # indented"
    // goes, while x,#kept stays.
    QTest::newRow("comment lines") << QByteArray("# head\nk,v\n  # indented\nx,#kept\n#x,y\n")
                                   << QVariantMap { { "commentPrefix", "#" } } << QStringList { "k", "v" }
                                   << Rows { { "x", "#kept" } };
    QTest::newRow("comment prefix is case-sensitive")
        << QByteArray("k\nREM a\nrem b\n") << QVariantMap { { "commentPrefix", "rem" } }
        << QStringList { "k" } << Rows { { "REM a" } };
    // Neither misspelt key is found, so the defaults apply: the comma delimits and a;b is a
    // one-cell header.
    QTest::newRow("option keys are case-sensitive")
        << QByteArray("a;b\n") << QVariantMap { { "Delimiter", ";" }, { "FirstRowIsHeader", false } }
        << QStringList { "a;b" } << Rows {};
    QTest::newRow("only a header") << QByteArray("sku,name\n") << none << QStringList { "sku", "name" }
                                   << Rows {};
    QTest::newRow("empty file") << QByteArray() << none << QStringList {} << Rows {};
    // With no row kept there are no field names either, and the open still succeeds.
    QTest::newRow("blank and comment lines only")
        << QByteArray("\n\r\n#c\n") << QVariantMap { { "commentPrefix", "#" } } << QStringList {} << Rows {};
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end. The second character is stored as 2C 67, and 2C alone is a comma, so splitting before
    // decoding would cut it in two.
    QTest::newRow("UTF-16 little endian by its byte-order mark")
        << QByteArray("\xFF\xFEk\0,\0v\0\r\0\n\0\xE9\0,\0\x2C\x67\n\0", 20) << none << QStringList { "k", "v" }
        << Rows { { QString::fromUtf8("é"), QString::fromUtf8("本") } };
    // The same two characters in the other byte order; here the last row also ends without a line
    // feed.
    QTest::newRow("UTF-16 big endian by its byte-order mark")
        << QByteArray("\xFE\xFF\0k\0,\0v\0\n\0\xE9\0,\x67\x2C", 16) << none << QStringList { "k", "v" }
        << Rows { { QString::fromUtf8("é"), QString::fromUtf8("本") } };
}

void CsvDataSourceTest::reads()
{
    QFETCH(QByteArray, text);
    QFETCH(QVariantMap, options);
    QFETCH(QStringList, fields);
    QFETCH(Rows, values);

    HostedDataSource host(QStringLiteral("com.talv.plugins.datasource.csv"));
    QVERIFY(host.source);
    QVERIFY(host.open(write(text), options));
    QCOMPARE(host.source->fields(), fields);
    QCOMPARE(valuesOf(host.source->records(), fields), values);
    QCOMPARE(host.source->recordCount(), values.size());
    // Every record holds exactly the distinct field names.
    QStringList distinct = fields;
    // A record is a map, so it holds a repeated name once and returns its keys sorted; the
    // expected list is brought to the same form.
    distinct.removeDuplicates();
    distinct.sort();
    for (const QVariantMap &record : host.source->records())
        QCOMPARE(record.keys(), distinct);
    QVERIFY(host.logger.lines.isEmpty());
}

void CsvDataSourceTest::repeatedHeaderNameKeepsRightmostColumn()
{
    HostedDataSource host(QStringLiteral("com.talv.plugins.datasource.csv"));
    QVERIFY(host.source);
    QVERIFY(host.open(write("qty,sku,qty\n1,A,2\n")));
    QCOMPARE(host.source->fields(), (QStringList { "qty", "sku", "qty" }));
    // Cells are stored by name from left to right, so the later qty, 2, replaces the 1. The field
    // list still shows both columns.
    QCOMPARE(host.source->record(0), (QVariantMap { { "qty", "2" }, { "sku", "A" } }));
}

void CsvDataSourceTest::missingFileFailsAndEmptiesTheStore()
{
    HostedDataSource host(QStringLiteral("com.talv.plugins.datasource.csv"));
    QVERIFY(host.source);
    // A good read comes first, so the empty store checked below is the work of the failed open and
    // not just the state of a new plug-in.
    QVERIFY(host.open(write("k\n1\n")));
    QCOMPARE(host.source->recordCount(), 1);

    const QString missing = m_dir.filePath(QStringLiteral("missing.csv"));
    QVERIFY(!host.open(missing));
    QCOMPARE(host.logger.lines,
        QStringList { QStringLiteral("ERROR Could not open CSV data source: ") + missing });
    QVERIFY(host.source->fields().isEmpty());
    QCOMPARE(host.source->recordCount(), 0);

    // The folder does exist, unlike the missing file, so this shows that being there is not enough
    // for a source to open.
    QVERIFY(!host.open(m_dir.path())); // a folder is no file
    QCOMPARE(host.logger.lines.size(), 1);
}

// A quoted field that never closes would swallow every later row into one cell.
void CsvDataSourceTest::unclosedQuoteFailsNamingItsLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");

    QTest::newRow("in a data row") << QByteArray("k,v\nA,\"open\nB,2\nC,3\n") << 2;
    QTest::newRow("after a quoted line feed") << QByteArray("k,v\r\n\"two\nlines\",1\r\n\"x\"\"y,2\n") << 4;
    // Comments are recognised only once a row is complete, so a quote that opens before the # is
    // still an unclosed quote, even with the comment prefix set.
    QTest::newRow("in a comment row") << QByteArray("k\n\"# note\n1\n") << 2;
}

void CsvDataSourceTest::unclosedQuoteFailsNamingItsLine()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);

    HostedDataSource host(QStringLiteral("com.talv.plugins.datasource.csv"));
    QVERIFY(host.source);
    // Fills the store first, so the emptiness checks at the end prove that the failed open cleared
    // it.
    QVERIFY(host.open(write("k\n1\n")));
    const QString path = write(text);
    QVERIFY(!host.open(path, QVariantMap { { "commentPrefix", "#" } }));
    QCOMPARE(host.logger.lines,
        QStringList {
            QStringLiteral("ERROR Could not read CSV data source %1: the quoted field that starts on "
                           "line %2 is never closed.")
                .arg(path)
                .arg(line) });
    QVERIFY(host.source->fields().isEmpty());
    QCOMPARE(host.source->recordCount(), 0);
}

// Bytes that are not valid in the file's encoding would print as junk: refused, with the line
// and how to save the file.
void CsvDataSourceTest::invalidTextFailsNamingItsLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");

    QTest::newRow("UTF-8, line feeds") << QByteArray("k\nok\n\xFF\n") << "not valid UTF-8 on line 3";
    // C3 announces one continuation byte, but 28 is an ordinary bracket. The CRLF before it counts
    // as one line end.
    QTest::newRow("UTF-8 with its mark, CRLF") << QByteArray("\xEF\xBB\xBFk\r\n\xC3\x28\r\n")
                                               << "not valid UTF-8 on line 2";
    QTest::newRow("UTF-8, carriage returns") << QByteArray("k\ra\rb\r\xE2\x82\r") << "not valid UTF-8 on line 4";
    QTest::newRow("cut in the middle of a character") << QByteArray("k\n\xE2\x82") << "not valid UTF-8 on line 2";
    // The unit 00 D8 is a high surrogate, which is valid only when a low surrogate follows; here a
    // line feed does.
    QTest::newRow("UTF-16 little endian, lone surrogate")
        << QByteArray("\xFF\xFEk\0\n\0\x00\xD8\n\0", 10) << "not valid UTF-16 little endian on line 2";
    QTest::newRow("UTF-16 big endian, odd length")
        << QByteArray("\xFE\xFF\0k\0\n\0", 7) << "not valid UTF-16 big endian on line 2";
}

void CsvDataSourceTest::invalidTextFailsNamingItsLine()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);

    HostedDataSource host(QStringLiteral("com.talv.plugins.datasource.csv"));
    QVERIFY(host.source);
    const QString path = write(text);
    QVERIFY(!host.open(path));
    QCOMPARE(host.logger.lines,
        QStringList { QStringLiteral("ERROR Could not read CSV data source %1: the text is %2. Save the file as UTF-8 (or "
                                     "as UTF-16 with a byte-order mark) and read it again.")
                          .arg(path, reason) });
    QCOMPARE(host.source->recordCount(), 0);
}

// Every record holds every field: 70 kB of header and short rows would make 10 million values.
void CsvDataSourceTest::refusesMoreCellsThanTheLimit()
{
    QStringList names;
    // The limit itself is allowed, so 10001 names are needed: 1000 rows of 10000 fields make
    // exactly 10000000 cells, while 1000 rows of 10001 make 10001000.
    for (int i = 0; i < 10001; ++i)
        names.append(QStringLiteral("f%1").arg(i));
    const QByteArray header = names.join(QLatin1Char(',')).toUtf8() + "\n";

    HostedDataSource host(QStringLiteral("com.talv.plugins.datasource.csv"));
    QVERIFY(host.source);
    // Ten rows under the same header make 100010 cells and are read, so it is the number of cells,
    // not the width, that gets the larger file refused.
    QVERIFY(host.open(write(header + QByteArray("x\n").repeated(10))));
    QCOMPARE(host.source->recordCount(), 10);
    QCOMPARE(host.source->record(9).size(), 10001);
    QCOMPARE(host.source->record(9).value(QStringLiteral("f0")).toString(), QStringLiteral("x"));

    const QString path = write(header + QByteArray("x\n").repeated(1000));
    QVERIFY(!host.open(path));
    QCOMPARE(host.logger.lines,
        QStringList {
            QStringLiteral("ERROR Could not read CSV data source %1: 1000 rows of 10001 fields make more "
                           "than 10000000 cells.")
                .arg(path) });
    QVERIFY(host.source->fields().isEmpty());
    QCOMPARE(host.source->recordCount(), 0);

    // 4 KB of one-letter rows under a 700-field header asked for 665000 values.
    QStringList wide;
    // Names are padded to three digits so that the file size is exact: 700 names of 4 bytes, 699
    // commas and a line feed make 3500 bytes, and 950 rows of 2 bytes bring it to the 5400 in the
    // message.
    for (int i = 0; i < 700; ++i)
        wide.append(QStringLiteral("f%1").arg(i, 3, 10, QLatin1Char('0')));
    const QByteArray wideHeader = wide.join(QLatin1Char(',')).toUtf8() + "\n";
    const QString shortRows = write(wideHeader + QByteArray("x\n").repeated(950));
    host.logger.lines.clear();
    // 950 rows of 700 fields make 665000 cells, well under maxCells, so this refusal comes from
    // the second check, the one that depends on the file's size.
    QVERIFY(!host.open(shortRows));
    QCOMPARE(host.logger.lines,
        QStringList { QStringLiteral("ERROR Could not read CSV data source %1: 950 rows of 700 fields make more "
                                     "than 151936 cells, the most a file of 5400 bytes may fill; most of its "
                                     "rows lack most fields.")
                          .arg(shortRows) });
    QCOMPARE(host.source->recordCount(), 0);
    // Rows that hold their values are read, however wide.
    QVERIFY(host.open(write(wideHeader + wideHeader.repeated(100))));
    QCOMPARE(host.source->recordCount(), 100);
}

QTEST_GUILESS_MAIN(CsvDataSourceTest)
#include "tst_csv_datasource.moc"
