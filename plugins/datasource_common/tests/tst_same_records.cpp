// One set of records written in every format the system reads, each read as a merge source the
// way the designer and the batch renderer read it (the core's delimited-text kinds, the plug-in
// kinds "plugin:<id>"): the same records come out, or a refusal that names the file.

#include "HostedDataSource.h"
#include "../../libtalv_plugin_datasource_excel/tests/ZipWriter.h"

#include "merge/Factory.h"
#include "merge/Merge.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using quorvel::merge::Factory;
using quorvel::merge::Merge;

namespace {

using Rows = QList<QStringList>;

// Gives the header line of the delimited texts and the first row of the workbook, and the order in
// which the test puts a record's values back together. json() and xml() spell the same three names
// out, so a change here has to be made there too.
const QStringList kFields = { QStringLiteral("sku"), QStringLiteral("name"), QStringLiteral("qty") };
// A quoted delimiter, letters beyond Latin-1, a number beyond 2^53 and one with a trailing zero.
const Rows kRecords = {
    { QStringLiteral("A-1"), QStringLiteral("Bolt"), QStringLiteral("12345678901234567890") },
    { QStringLiteral("A-2"), QString::fromUtf8("Nut, ü 東京"), QStringLiteral("0.50") },
};

// Bare plug-in ids. The merge kind is the id with "plugin:" in front, and initTestCase() and the
// data rows must build it the same way.
const char *const kCsvPlugin = "com.talv.plugins.datasource.csv";
const char *const kJsonPlugin = "com.talv.plugins.datasource.json";
const char *const kXmlPlugin = "com.talv.plugins.datasource.xml";
const char *const kExcelPlugin = "com.talv.plugins.datasource.excel";

// Writes the header and the records, ending every line, the last one included, with lineEnd; rows
// that append a further line rely on that. A cell is quoted only if it contains the delimiter:
// with a comma the second record becomes A-2,"Nut, ü 東京",0.50, while with a semicolon or tab the
// name stays bare. Quotes inside a cell are not doubled, so kRecords must not contain them.
QByteArray delimited(char delimiter, const QByteArray &lineEnd)
{
    QByteArray text = kFields.join(QLatin1Char(delimiter)).toUtf8() + lineEnd;
    for (const QStringList &row : kRecords) {
        QByteArrayList cells;
        for (const QString &cell : row) {
            const QByteArray bytes = cell.toUtf8();
            cells.append(bytes.contains(delimiter) ? '"' + bytes + '"' : bytes);
        }
        text += cells.join(delimiter) + lineEnd;
    }
    return text;
}

// Takes UTF-8 bytes, so that the result of delimited() can be passed straight in. The byte-order
// mark written in front tells the reader which of the two byte orders follows.
QByteArray utf16(const QByteArray &utf8, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(QString::fromUtf8(utf8));
}

// Writes qty as a bare number, not as a string. A reader that went through a double would turn
// 0.50 into 0.5 and lose the last digits of 12345678901234567890, so this shows that the digits
// are kept as written. Values are not escaped and must hold no quote or backslash.
QByteArray json()
{
    QByteArray text = "[";
    for (const QStringList &row : kRecords) {
        // The text starts as "[", one character long, so a greater size means that a record is
        // already there and a comma is due.
        text += QByteArray(text.size() > 1 ? "," : "") + "\n {\"sku\": \"" + row.at(0).toUtf8() + "\", \"name\": \""
            + row.at(1).toUtf8() + "\", \"qty\": " + row.at(2).toUtf8() + "}";
    }
    return text + "\n]\n";
}

QByteArray xml()
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<records>\n";
    for (const QStringList &row : kRecords) {
        text += "  <record><sku>" + row.at(0).toUtf8() + "</sku><name>" + row.at(1).toUtf8() + "</name><qty>"
            + row.at(2).toUtf8() + "</qty></record>\n";
    }
    return text + "</records>\n";
}

// Shared puts the texts into a string table, Inline into the cells themselves. Phonetic is Shared
// with a reading aid added to each entry, and Unreferenced is Shared with no r attribute on rows
// and cells.
enum class Cells { Shared, Inline, Phonetic, Unreferenced };

// A workbook of one sheet holding the records, its text cells written as asked.
QByteArray workbook(Cells cells)
{
    // Entries are not merged when texts repeat: each cell gets its own, so three rows of three
    // cells give indexes 0 to 8.
    QStringList shared;
    QByteArray rows;
    QList<QStringList> grid = { kFields };
    grid += kRecords;
    for (int r = 0; r < grid.size(); ++r) {
        const QByteArray number = QByteArray::number(r + 1);
        // Without references the reader has to work out the position of rows and cells by counting
        // them.
        rows += cells == Cells::Unreferenced ? QByteArray("<row>") : "<row r=\"" + number + "\">";
        for (int c = 0; c < grid.at(r).size(); ++c) {
            const QByteArray text = grid.at(r).at(c).toUtf8();
            // Column letter and row number: the qty cell of the first record has r = 1 and c = 2
            // and gets "C2". A single letter is enough for up to 26 columns.
            const QByteArray reference = cells == Cells::Unreferenced
                ? QByteArray()
                : " r=\"" + QByteArray(1, char('A' + c)) + number + "\"";
            if (cells == Cells::Inline) {
                rows += "<c" + reference + " t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
                continue;
            }
            // The size before the append is the index the text is about to get, so these two
            // statements must keep their order.
            rows += "<c" + reference + " t=\"s\"><v>" + QByteArray::number(shared.size()) + "</v></c>";
            shared.append(QString::fromUtf8(text));
        }
        rows += "</row>";
    }
    QByteArray strings = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    // The position of an entry in the table is its index, so the entries are written in the order
    // in which the cells were numbered.
    for (const QString &text : shared) {
        strings += "<si><t>" + text.toUtf8() + "</t>";
        // A reading aid over every text: never part of the value.
        if (cells == Cells::Phonetic)
            strings += QString::fromUtf8("<rPh sb=\"0\" eb=\"1\"><t>よみ</t></rPh>").toUtf8();
        strings += "</si>";
    }
    strings += "</sst>";

    // The sheet is found through a chain: the workbook names rId1, and the relationship with that
    // id points to worksheets/sheet1.xml, relative to xl/. The part names and ids have to agree.
    ZipWriter zip;
    zip.add(QStringLiteral("xl/workbook.xml"),
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
        "<sheet name=\"Records\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    zip.add(QStringLiteral("xl/_rels/workbook.xml.rels"),
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>");
    zip.add(QStringLiteral("xl/worksheets/sheet1.xml"),
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + rows
            + "</sheetData></worksheet>");
    // Inline cells refer to no table, so that workbook is written without one and the reader must
    // accept its absence.
    if (cells != Cells::Inline)
        zip.add(QStringLiteral("xl/sharedStrings.xml"), strings);
    // ZipWriter writes to a path, so the archive takes a detour through a temporary file that
    // disappears on return. A failure gives an empty array, and the row using it then fails
    // because it expects the records.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.xlsx"));
    if (!zip.write(path))
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test calls initTestCase() once before the data function, so the plug-in kinds are registered
// for all rows. A row carries a kind and the finished bytes; the test writes them to a file and
// reads that file back through the factory.
class TestSameRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameRecordsInEveryFormat_data();
    void sameRecordsInEveryFormat();

private:
    QTemporaryDir m_dir;
    // The plug-ins stay loaded while their kinds are registered.
    std::vector<std::unique_ptr<HostedDataSource>> m_hosts;
};

void TestSameRecords::initTestCase()
{
    Factory::init();
    for (const char *id : { kCsvPlugin, kJsonPlugin, kXmlPlugin, kExcelPlugin }) {
        auto host = std::make_unique<HostedDataSource>(QLatin1String(id));
        // A failure here ends the whole run, since Qt Test skips the test functions when
        // initTestCase() fails.
        QVERIFY2(host->source, id);
        Factory::registerPluginBackend(QStringLiteral("plugin:") + QLatin1String(id), QLatin1String(id),
            Factory::FileSource, host->source);
        // Moving the pointer does not move the host, so the source registered just above stays
        // valid. The move has to come after the registration, because host is null from here on.
        m_hosts.push_back(std::move(host));
    }
}

void TestSameRecords::sameRecordsInEveryFormat_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    // Empty: the records above; otherwise the refusal must name the file and hold this text.
    QTest::addColumn<QString>("refusal");

    const QString csvPlugin = QStringLiteral("plugin:") + QLatin1String(kCsvPlugin);
    const QByteArray comma = delimited(',', "\n");
    const QByteArray invalid = comma + "A-3,Bad \xC3\x28 byte,1\n";
    // The same records in several encodings and line ends. Each text is read by the core's comma
    // kind and by the CSV plug-in, so six texts give twelve rows and the two readers are held to
    // the same behaviour.
    const struct
    {
        const char *format;
        QByteArray bytes;
    } texts[] = {
        { "CSV comma, UTF-8", comma },
        { "CSV comma, UTF-8 with BOM, CRLF", "\xEF\xBB\xBF" + delimited(',', "\r\n") },
        { "CSV comma, UTF-16 LE with BOM, CRLF", utf16(delimited(',', "\r\n"), QStringConverter::Utf16LE) },
        { "CSV comma, UTF-16 BE with BOM", utf16(comma, QStringConverter::Utf16BE) },
        { "CSV comma, CR alone ends a line", delimited(',', "\r") },
        { "CSV comma, UTF-16 LE with BOM, CR", utf16(delimited(',', "\r"), QStringConverter::Utf16LE) },
    };
    for (const auto &text : texts) {
        for (const QString &kind : { QStringLiteral("Text/Comma/Line1Keys"), csvPlugin }) {
            QTest::addRow("%s, %s", text.format, qPrintable(kind))
                << kind << "records.csv" << text.bytes << QString();
        }
    }
    // Here the comma in the second name is an ordinary character, and the cell is written without
    // quotes.
    QTest::newRow("CSV semicolon") << "Text/Semicolon/Keys"
                                   << "records.csv" << delimited(';', "\n") << QString();
    QTest::newRow("TSV") << "Text/Tab/Line1Keys"
                         << "records.tsv" << delimited('\t', "\n") << QString();
    QTest::newRow("TSV, UTF-16 LE with BOM")
        << "Text/Tab/Line1Keys"
        << "records.txt" << utf16(delimited('\t', "\r\n"), QStringConverter::Utf16LE) << QString();
    QTest::newRow("JSON") << QStringLiteral("plugin:") + QLatin1String(kJsonPlugin) << "records.json" << json()
                          << QString();
    QTest::newRow("XML") << QStringLiteral("plugin:") + QLatin1String(kXmlPlugin) << "records.xml" << xml()
                         << QString();
    const QString excel = QStringLiteral("plugin:") + QLatin1String(kExcelPlugin);
    // These four rows differ only in how the workbook stores its cells; the records that come out
    // must not show it.
    QTest::newRow("spreadsheet, shared strings") << excel << "records.xlsx" << workbook(Cells::Shared) << QString();
    QTest::newRow("spreadsheet, inline strings") << excel << "records.xlsx" << workbook(Cells::Inline) << QString();
    QTest::newRow("spreadsheet, phonetic runs") << excel << "records.xlsx" << workbook(Cells::Phonetic)
                                                << QString();
    QTest::newRow("spreadsheet, rows and cells without references")
        << excel << "records.xlsx" << workbook(Cells::Unreferenced) << QString();

    // Every kind gives the reader's reason and the way forward.
    const QString saveAs = QStringLiteral("Save the file as UTF-8 (or as UTF-16 with a byte-order mark)");
    // A spreadsheet program's plain CSV: Windows-1252.
    const QByteArray windows1252 = "sku,name,qty\nA-1,Caf\xE9 M\xFCller,1\n";
    for (const QString &kind : { QStringLiteral("Text/Comma/Line1Keys"), csvPlugin }) {
        QTest::addRow("invalid UTF-8, %s", qPrintable(kind))
            << kind << "records.csv" << invalid << "not valid UTF-8 on line 4. " + saveAs;
        QTest::addRow("Windows-1252, %s", qPrintable(kind))
            << kind << "records.csv" << windows1252 << "not valid UTF-8 on line 2. " + saveAs;
    }
    // The last four bytes are the closing brace, a line end, the bracket and the final line end,
    // so the text breaks off inside the second object.
    QTest::newRow("JSON cut short") << QStringLiteral("plugin:") + QLatin1String(kJsonPlugin) << "records.json"
                                    << json().chopped(4) << "Could not parse JSON data source: ";
    QTest::newRow("XML cut short") << QStringLiteral("plugin:") + QLatin1String(kXmlPlugin) << "records.xml"
                                   << xml().chopped(4) << "Could not parse XML data source at 5:";
    // The length is passed explicitly because the appended bytes begin with a zero, where a plain
    // C string would already end.
    QByteArray lone = utf16(comma, QStringConverter::Utf16LE);
    lone.append("\x00\xD8\x0A\x00", 4); // a high surrogate with nothing after it, on line 4
    QTest::newRow("UTF-16 with a lone surrogate")
        << "Text/Comma/Line1Keys"
        << "records.csv" << lone << "not valid UTF-16 little endian on line 4";
}

void TestSameRecords::sameRecordsInEveryFormat()
{
    QFETCH(QString, kind);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A short write would otherwise look like a fault of the reader.
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    // Checked first, so that an unknown kind is reported as such before the merge is created and
    // dereferenced.
    QVERIFY(Factory::isRegistered(kind));
    std::unique_ptr<Merge> merge(Factory::createMerge(kind));
    merge->setSource(path);

    // A refusal has to be complete: the files with a bad fourth line start with two good records,
    // and not even those may come out. The message must hold both the path and the reason.
    if (!refusal.isEmpty()) {
        QVERIFY(merge->recordList().isEmpty());
        QVERIFY2(merge->lastError().contains(path), qPrintable(merge->lastError()));
        QVERIFY2(merge->lastError().contains(refusal), qPrintable(merge->lastError()));
        return;
    }
    QCOMPARE(merge->lastError(), QString());
    // Only the presence of the fields is asked for; their order is free and a source may offer
    // further keys.
    for (const QString &field : kFields)
        QVERIFY2(merge->keys().contains(field), qPrintable(merge->keys().join(QLatin1Char('|'))));
    // Values are fetched by name in the order of kFields, which makes the rows comparable whatever
    // the column order of the source.
    Rows rows;
    for (const quorvel::merge::Record &record : merge->recordList()) {
        QStringList values;
        for (const QString &field : kFields)
            values.append(record.value(field));
        rows.append(values);
    }
    // A plain text comparison, so "0.5" in place of "0.50" counts as a difference, as does a
    // changed order of records.
    QCOMPARE(rows, kRecords);
}

QTEST_GUILESS_MAIN(TestSameRecords)
#include "tst_same_records.moc"
