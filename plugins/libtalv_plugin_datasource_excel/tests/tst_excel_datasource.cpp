/*
 * Runs the Excel data source plugin against workbooks generated for each case. A test takes a new
 * path, packs XML parts into it with ZipWriter, opens it through a HostedDataSource and compares
 * fields, records and the exact log lines. Well-formed packages mostly come from writeWorkbook,
 * while the refusal tests assemble their parts by hand to control headers and counts. Functions
 * ending in _data fill the table for the test of the same name, whose QFETCH names and types must
 * match the columns. The tests share one temporary directory and a file counter.
 */
#include "HostedDataSource.h"
#include "ZipWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Rows = QList<QStringList>;

const char *const pluginId = "com.talv.plugins.datasource.excel";

// The name and the target are put into XML attributes without escaping, so they must not hold
// quotes, '&' or '<'.
struct Sheet
{
    QString name;
    // The <row> elements of its sheetData.
    QByteArray rows;
    // Relationship target; empty for "worksheets/sheet<position>.xml".
    QString target = QString();
};

// The line break after the XML declaration is the only one added here. The line numbers expected
// for damaged worksheets count on it, and the byte count expected for the sparse worksheet counts
// on the whole text.
QByteArray worksheet(const QByteArray &rows)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        + rows + "</sheetData></worksheet>";
}

QByteArray sharedStringsPart(const QStringList &strings)
{
    QByteArray xml = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    for (const QString &text : strings) {
        // Entries starting with "rich:" are split into two runs at the first '|'; with "phonetic:"
        // the part after the '|' is the reading, in a phonetic run.
        if (text.startsWith(QLatin1String("phonetic:"))) {
            // Skips the nine characters of the prefix. A text without '|' gives an empty reading,
            // as value(1) returns an empty string past the end.
            const QStringList parts = text.mid(9).split(QLatin1Char('|'));
            xml += "<si><t>" + parts.value(0).toUtf8() + "</t><rPh sb=\"0\" eb=\"2\"><t>" + parts.value(1).toUtf8()
                + "</t></rPh><phoneticPr fontId=\"1\"/></si>";
        } else if (text.startsWith(QLatin1String("rich:"))) {
            // "rich:A-|1 " becomes the runs "A-" and "1 ", to be joined as "A-1 ". The second run
            // is marked to preserve space, so its trailing blank counts.
            const QStringList runs = text.mid(5).split(QLatin1Char('|'));
            xml += "<si><r><rPr><b/></rPr><t>" + runs.value(0).toUtf8()
                + "</t></r><r><t xml:space=\"preserve\">" + runs.value(1).toUtf8() + "</t></r></si>";
        } else {
            xml += "<si><t xml:space=\"preserve\">" + text.toUtf8() + "</t></si>";
        }
    }
    return xml + "</sst>";
}

// A workbook of the given sheets; without relationships the reader falls back on positions.
bool writeWorkbook(const QString &path, const QList<Sheet> &sheets, const QStringList &shared = QStringList(),
    bool withRelationships = true)
{
    QByteArray workbook
        = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    QByteArray relationships
        = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    ZipWriter zip;
    // Stored, while the parts below are deflated by default, so one package holds both kinds of
    // entry.
    zip.add(QStringLiteral("[Content_Types].xml"),
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>", false);
    for (int i = 0; i < sheets.size(); ++i) {
        const Sheet &sheet = sheets.at(i);
        // The same id goes into the sheet element and its relationship; this pair is what links a
        // sheet name to its part.
        const QByteArray id = "rId" + QByteArray::number(i + 1);
        workbook += "<sheet name=\"" + sheet.name.toUtf8() + "\" sheetId=\"" + QByteArray::number(i + 1)
            + "\" r:id=\"" + id + "\"/>";
        const QString target
            = sheet.target.isEmpty() ? QStringLiteral("worksheets/sheet%1.xml").arg(i + 1) : sheet.target;
        relationships += "<Relationship Id=\"" + id
            + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
              "Target=\""
            + target.toUtf8() + "\"/>";
        // Relative targets start from xl/, absolute ones from the package root, and entry names
        // have no leading slash: "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", and
        // "/xl/parts/stock.xml" becomes "xl/parts/stock.xml".
        const QString part
            = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
        zip.add(part, worksheet(sheet.rows));
    }
    zip.add(QStringLiteral("xl/workbook.xml"), workbook + "</sheets></workbook>");
    if (withRelationships)
        zip.add(QStringLiteral("xl/_rels/workbook.xml.rels"), relationships + "</Relationships>");
    // Without shared strings the part is left out altogether, so a reader has to cope with its
    // absence.
    if (!shared.isEmpty())
        zip.add(QStringLiteral("xl/sharedStrings.xml"), sharedStringsPart(shared));
    return zip.write(path);
}

// Lists each record's values in the order of fields. A missing key shows as "<absent>", which
// keeps it apart from a key with an empty value; the tests expect the latter for blank cells.
Rows valuesOf(const QList<QVariantMap> &records, const QStringList &fields)
{
    Rows rows;
    for (const QVariantMap &record : records) {
        QStringList values;
        for (const QString &field : fields)
            values.append(
                record.contains(field) ? record.value(field).toString() : QStringLiteral("<absent>"));
        rows.append(values);
    }
    return rows;
}

} // namespace

// Qt Test runs the private slots on one object, so the directory and the counter last for the
// whole run and the directory is removed with the object.
class ExcelDataSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reads_data();
    void reads();
    void repeatedHeaderKeepsRightmostColumn();
    void choosesTheSheet_data();
    void choosesTheSheet();
    void failures_data();
    void failures();
    void refusesOversizedWorkbooks_data();
    void refusesOversizedWorkbooks();
    void refusesHostilePackages_data();
    void refusesHostilePackages();
    void readsUpToTheLastWorksheetRow();
    void damagedPartsFailNamingPartAndLine_data();
    void damagedPartsFailNamingPartAndLine();

private:
    QString nextPath(const QString &suffix = QStringLiteral(".xlsx"));

    QTemporaryDir m_dir;
    int m_files = 0;
};

// Runs before the tests; if it fails, they are not run, since none could write its workbook.
void ExcelDataSourceTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Only names a file and does not create it, which the case of a missing file relies on. The
// counter goes up first, so the names start at book1 and do not repeat within a run.
QString ExcelDataSourceTest::nextPath(const QString &suffix)
{
    return m_dir.filePath(QStringLiteral("book%1").arg(++m_files) + suffix);
}

// The rows hold sheetData XML, shared strings, expected fields, and expected records with their
// values in field order.
void ExcelDataSourceTest::reads_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QStringList>("shared");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<Rows>("values");

    // Index 3 finds the rich text "A-1 ". Index 9 in D3 lies past the four shared strings and
    // reads as the text "9". The long decimal must come through digit for digit, 45123 stays a
    // number despite its style, booleans read as TRUE and FALSE, and a formula gives its stored
    // result.
    QTest::newRow("cell kinds read as their stored text") << QByteArray(
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>name</t></is></c>"
        "<c r=\"C1\" t=\"s\"><v>1</v></c><c r=\"D1\" t=\"s\"><v>2</v></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>3</v></c><c r=\"B2\" t=\"inlineStr\"><is><r><t>Bo</t></r>"
        "<r><t>lt</t></r></is></c><c r=\"C2\"><v>0.30000000000000004</v></c>"
        "<c r=\"D2\" s=\"1\"><v>45123</v></c></row>"
        "<row r=\"3\"><c r=\"A3\" t=\"b\"><v>1</v></c><c r=\"B3\" t=\"b\"><v>0</v></c>"
        "<c r=\"C3\"><f>SUM(1,2)</f><v>3</v></c><c r=\"D3\" t=\"s\"><v>9</v></c></row>")
                                                          << QStringList { "sku", "qty", "made",
                                                                 "rich:A-|1 " }
                                                          << QStringList { "sku", "name", "qty", "made" }
                                                          << Rows { { "A-1 ", "Bolt", "0.30000000000000004",
                                                                        "45123" },
                                                                 { "TRUE", "FALSE", "3", "9" } };
    // Positions count from 1, so the gap at B is Column2. Its value in row 2 is present but empty.
    QTest::newRow("a missing header cell is named by position")
        << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a</t></is></c>"
                      "<c r=\"C1\" t=\"inlineStr\"><is><t>c</t></is></c></row>"
                      "<row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"C2\"><v>3</v></c></row>")
        << QStringList {} << QStringList { "a", "Column2", "c" } << Rows { { "1", "", "3" } };
    // Rows 2 and 3 are absent from the XML, yet row 4 must be the third record.
    QTest::newRow("missing rows read as empty records")
        << QByteArray(
               "<row r=\"1\"><c r=\"A1\"><v>10</v></c></row><row r=\"4\"><c r=\"A4\"><v>7</v></c></row>")
        << QStringList {} << QStringList { "10" } << Rows { { "" }, { "" }, { "7" } };
    // Row 1 is the header even when absent; row 2 must not move up to take its place but stays the
    // first record.
    QTest::newRow("no first row: every field named by position")
        << QByteArray("<row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"B2\"><v>2</v></c></row>") << QStringList {}
        << QStringList { "Column1", "Column2" } << Rows { { "1", "2" } };
    QTest::newRow("header only") << QByteArray("<row r=\"1\"><c r=\"A1\"><v>x</v></c></row>")
                                 << QStringList {} << QStringList { "x" } << Rows {};
    // A header of blanks alone counts as missing and becomes Column2, but the blanks around "sku"
    // belong to the field name.
    QTest::newRow("blank header named, spaced header kept")
        << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
                      "<row r=\"2\"><c r=\"B2\"><v>5</v></c></row>")
        << QStringList { " sku ", "  " } << QStringList { " sku ", "Column2" } << Rows { { "", "5" } };
    // The unnumbered row after row 1 is row 2. Row 4 is explicit, so row 3 reads as empty; its
    // first cell is A4, and the one after C4 is D4. The last row is then 5. The header stops at B,
    // so the width reached by D4 adds Column3 and Column4.
    QTest::newRow("rows and cells without a reference follow the one before; letters in any case")
        << QByteArray("<row r=\"1\"><c r=\"a1\"><v>h</v></c><c r=\"b1\"><v>i</v></c></row>"
                      "<row><c r=\"A2\"><v>two</v></c></row>"
                      "<row r=\"4\"><c><v>a4</v></c><c r=\"C4\"><v>c4</v></c><c><v>d4</v></c></row>"
                      "<row><c><v>a5</v></c><c><v>b5</v></c></row>")
        << QStringList {} << QStringList { "h", "i", "Column3", "Column4" }
        << Rows { { "two", "", "", "" }, { "", "", "", "" }, { "a4", "", "c4", "d4" }, { "a5", "b5", "", "" } };
    // The reading occurs once in a shared string and once in an inline string, as the two are
    // separate places for it to slip into the text.
    QTest::newRow("phonetic readings are not part of the text")
        << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
                      "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>2</v></c><c r=\"B2\" t=\"inlineStr\"><is><t>大阪</t>"
                      "<rPh sb=\"0\" eb=\"2\"><t>オオサカ</t></rPh></is></c></row>")
        << QStringList { "city", "branch", QString::fromUtf8("phonetic:東京|トウキョウ") }
        << QStringList { "city", "branch" }
        << Rows { { QString::fromUtf8("東京"), QString::fromUtf8("大阪") } };
    // No rows at all is still a successful open, with no fields and no records.
    QTest::newRow("empty worksheet") << QByteArray() << QStringList {} << QStringList {} << Rows {};
}

void ExcelDataSourceTest::reads()
{
    QFETCH(QByteArray, rows);
    QFETCH(QStringList, shared);
    QFETCH(QStringList, fields);
    QFETCH(Rows, values);

    const QString path = nextPath();
    QVERIFY(writeWorkbook(path, { { QStringLiteral("Sheet1"), rows } }, shared));
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY2(host.open(path), qPrintable(host.logger.lines.join('\n')));
    QCOMPARE(host.source->fields(), fields);
    QCOMPARE(valuesOf(host.source->records(), fields), values);
    // valuesOf turns values into text and would hide a number or a bool, so the stored type is
    // checked here separately.
    for (const QVariantMap &record : host.source->records()) {
        for (const QVariant &value : record)
            QCOMPARE(value.userType(), QMetaType::QString);
    }
    // Comparing the whole list also proves that no warning was logged beside the summary line.
    QCOMPARE(host.logger.lines,
        QStringList { QStringLiteral("INFO Excel datasource: loaded %1 records, %2 fields from %3")
                          .arg(values.size())
                          .arg(fields.size())
                          .arg(QFileInfo(path).fileName()) });
}

void ExcelDataSourceTest::repeatedHeaderKeepsRightmostColumn()
{
    const QString path = nextPath();
    QVERIFY(writeWorkbook(path,
        { { QStringLiteral("S"),
            "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>0</v></c></row>"
            "<row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"B2\"><v>2</v></c></row>" } },
        { "qty" }));
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY(host.open(path));
    // The field list keeps both columns, but a record is a map with one entry per name. Column B
    // is the one that remains, so the value is 2 and not 1.
    QCOMPARE(host.source->fields(), (QStringList { "qty", "qty" }));
    QCOMPARE(host.source->records(), (QList<QVariantMap> { { { "qty", "2" } } }));
}

// The sheets are Orders, Stock and Notes, in that order, and sheetIndex counts from 0. The field
// column holds the header text of the sheet that must have been read.
void ExcelDataSourceTest::choosesTheSheet_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<bool>("withRelationships");
    QTest::addColumn<QString>("field");

    QTest::newRow("first by default") << QVariantMap {} << true << "orders";
    QTest::newRow("name in other letter case") << QVariantMap { { "sheet", "STOCK" } } << true << "stock";
    // Index 1 alone would give Stock, so reading Notes shows that the name decides.
    QTest::newRow("name wins over index")
        << QVariantMap { { "sheet", "notes" }, { "sheetIndex", 1 } } << true << "notes";
    // A name that matches no sheet is not an error.
    QTest::newRow("unknown name reads the first")
        << QVariantMap { { "sheet", "Archive" } } << true << "orders";
    QTest::newRow("index") << QVariantMap { { "sheetIndex", 1 } } << true << "stock";
    QTest::newRow("index as text") << QVariantMap { { "sheetIndex", "2" } } << true << "notes";
    // Indexes outside 0 to 2 are clamped to the nearer end: -1 gives Orders, and 99 gives Notes.
    QTest::newRow("negative index reads the first")
        << QVariantMap { { "sheetIndex", -1 } } << true << "orders";
    QTest::newRow("index past the end reads the last")
        << QVariantMap { { "sheetIndex", 99 } } << true << "notes";
    // Index 2 has to lead to xl/worksheets/sheet3.xml, as no relationship names the part.
    QTest::newRow("without relationships, by position")
        << QVariantMap { { "sheetIndex", 2 } } << false << "notes";
}

void ExcelDataSourceTest::choosesTheSheet()
{
    QFETCH(QVariantMap, options);
    QFETCH(bool, withRelationships);
    QFETCH(QString, field);

    // Each sheet has a single header cell with its own text, so the field list alone tells which
    // sheet was opened.
    auto header = [](const char *name) -> QByteArray {
        return QByteArray("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>") + name + "</t></is></c></row>";
    };
    // The second sheet's part lies elsewhere, named by an absolute target; without
    // relationships the reader cannot find it there, so that case uses the third sheet.
    const QString path = nextPath();
    QVERIFY(writeWorkbook(path,
        { { QStringLiteral("Orders"), header("orders") },
            { QStringLiteral("Stock"), header("stock"),
                withRelationships ? QStringLiteral("/xl/parts/stock.xml") : QString() },
            { QStringLiteral("Notes"), header("notes") } },
        {}, withRelationships));
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY2(host.open(path, options), qPrintable(host.logger.lines.join('\n')));
    QCOMPARE(host.source->fields(), QStringList { field });
}

// A %1 in a line is replaced by the path in failures(), as the path is known only once the test
// runs.
void ExcelDataSourceTest::failures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");

    QTest::newRow("no source") << "empty"
                               << "Excel datasource: no source path provided.";
    QTest::newRow("no file") << "missing"
                             << "Excel datasource: file not found: %1";
    // Text that is not an archive must end in the same message as a workbook that lists no sheets.
    QTest::newRow("a CSV file named .xlsx") << "csv"
                                            << "Excel datasource: No sheets found in workbook.xml.";
    QTest::newRow("workbook without sheets") << "nosheets"
                                             << "Excel datasource: No sheets found in workbook.xml.";
    QTest::newRow("worksheet part missing")
        << "nopart"
        << "Excel datasource: Sheet data not found at xl/worksheets/gone.xml";
}

void ExcelDataSourceTest::failures()
{
    QFETCH(QString, kind);
    QFETCH(QString, line);

    // For the "missing" kind this path is left as it is, with no file behind it.
    QString path = nextPath();
    if (kind == QLatin1String("empty")) {
        path.clear();
    } else if (kind == QLatin1String("csv")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("sku,name\nA1,Bolt\n");
    } else if (kind == QLatin1String("nosheets")) {
        ZipWriter zip;
        zip.add(QStringLiteral("xl/workbook.xml"), "<workbook><sheets/></workbook>");
        QVERIFY(zip.write(path));
    } else if (kind == QLatin1String("nopart")) {
        ZipWriter zip;
        // The prefix r is bound to another URI than in writeWorkbook. The expected message names
        // gone.xml, so the id must still be matched to its relationship.
        zip.add(QStringLiteral("xl/workbook.xml"),
            "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets></workbook>");
        zip.add(QStringLiteral("xl/_rels/workbook.xml.rels"),
            "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/gone.xml\"/></Relationships>");
        // This part lies where a search by position would look for the first sheet. The open must
        // fail all the same: a relationship that leads nowhere may not be replaced by a guess.
        zip.add(QStringLiteral("xl/worksheets/sheet1.xml"), worksheet("<row r=\"1\"/>"));
        QVERIFY(zip.write(path));
    }

    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    // A good workbook is opened first, giving the field "k". The empty field list checked at the
    // end therefore shows that a failed open drops what was loaded before.
    const QString good = nextPath();
    QVERIFY(writeWorkbook(good, { { QStringLiteral("S"), "<row r=\"1\"><c r=\"A1\"><v>k</v></c></row>" } }));
    QVERIFY(host.open(good));
    QVERIFY(!host.open(path));
    if (line.contains(QLatin1String("%1")))
        line = line.arg(path);
    // The list must hold the error alone, so the summary line of the good open has to be gone from
    // it by now.
    QCOMPARE(host.logger.lines, QStringList { QStringLiteral("ERROR ") + line });
    QVERIFY(host.source->fields().isEmpty());
    QCOMPARE(host.source->recordCount(), 0);
}

// A statedSize of -1 makes the headers state the true size. The lines lack the prefix that the
// test puts in front.
void ExcelDataSourceTest::refusesOversizedWorkbooks_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<qint64>("statedSize");
    QTest::addColumn<QString>("line");

    QTest::newRow("row beyond the last worksheet row")
        << QByteArray("<row r=\"1048577\"><c r=\"A1048577\"><v>1</v></c></row>") << qint64(-1)
        << "Sheet data names row 1048577, beyond the last worksheet row 1048576.";
    // The number does not fit in 64 bits. The message must repeat its digits as written, so a
    // wrapped or clamped value would show up.
    QTest::newRow("row number too large for any integer")
        << QByteArray("<row r=\"99999999999999999999\"/>") << qint64(-1)
        << "Sheet data names row 99999999999999999999, beyond the last worksheet row 1048576.";
    // XFE is 24 * 676 + 6 * 26 + 5 = 16385, one past the last column XFD.
    QTest::newRow("column beyond the last worksheet column")
        << QByteArray("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>") << qint64(-1)
        << "Cell XFE1 lies beyond the last worksheet column 16384.";
    // Summing up these letters in base 26 would overflow 64 bits, so the limit has to take effect
    // before the whole run is added up.
    QTest::newRow("long run of letters")
        << QByteArray("<row r=\"1\"><c r=\"ZZZZZZZZZZZZZZZZ1\"><v>1</v></c></row>") << qint64(-1)
        << "Cell ZZZZZZZZZZZZZZZZ1 lies beyond the last worksheet column 16384.";
    // Both references are valid by themselves. Together they span 16384 * 1048576 = 17179869184
    // cells, named by less than a hundred bytes.
    QTest::newRow("corner cells that would make a huge grid")
        << QByteArray("<row r=\"1\"><c r=\"XFD1\"><v>1</v></c></row><row r=\"1048576\"/>") << qint64(-1)
        << "Worksheet holds more than 10000000 cells.";
    // 300 MiB is 314572800 bytes, above the limit of 268435456. The part really holds a few
    // hundred bytes, so the refusal comes from the stated size.
    QTest::newRow("part stated to unpack beyond the limit")
        << QByteArray("<row r=\"1\"/>") << qint64(300) * 1024 * 1024
        << "Package part xl/worksheets/sheet1.xml unpacks to more than 268435456 bytes.";
}

void ExcelDataSourceTest::refusesOversizedWorkbooks()
{
    QFETCH(QByteArray, rows);
    QFETCH(qint64, statedSize);
    QFETCH(QString, line);

    const QString path = nextPath();
    ZipWriter zip;
    zip.add(QStringLiteral("xl/workbook.xml"),
        "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets></workbook>");
    // Stored, so the packed size in the headers is the true length and statedSize alone can be
    // false. There is no relationships part, so the sheet is found by position.
    zip.add(QStringLiteral("xl/worksheets/sheet1.xml"), worksheet(rows), false, statedSize);
    QVERIFY(zip.write(path));

    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY(!host.open(path));
    QCOMPARE(host.logger.lines, QStringList { QStringLiteral("ERROR Excel datasource: ") + line });
    QCOMPARE(host.source->recordCount(), 0);
}

// Packages whose headers lie about their parts, or that hold more than a workbook can: each is
// refused with a line naming what is wrong, without unpacking more than the part limit.
void ExcelDataSourceTest::refusesHostilePackages_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");

    // The stated 100 bytes pass a check of the headers, so the limit must also be applied to the
    // bytes as they unpack.
    QTest::newRow("part that unpacks beyond the limit while its headers state 100 bytes")
        << "bomb"
        << "Package part xl/worksheets/sheet1.xml unpacks to more than 268435456 bytes.";
    QTest::newRow("more parts than a workbook holds") << "entries"
                                                      << "Package %1 holds more than 10000 parts.";
    QTest::newRow("more shared strings than a workbook holds")
        << "strings"
        << "Shared string table holds more than 1048576 strings.";
    QTest::newRow("more sheets than a package can hold parts for")
        << "sheets"
        << "Workbook lists more than 10000 sheets.";
    // The width is 16384, so 24 rows make 393216 cells and the 25th brings 409600, the first total
    // above 409488. The 21497 is the length of the whole part, so a change to worksheet() or to
    // the generated rows changes this line.
    QTest::newRow("short rows under a wide one, more values than the part's bytes may make")
        << "sparse"
        << "Worksheet of 21497 bytes asks for more than the 409488 cells it may fill (25 rows of 16384 "
           "columns so far); most of its rows lack most cells.";
    QTest::newRow("part packed with another method")
        << "bzip2"
        << "Package part xl/worksheets/sheet1.xml is packed with compression method 12; only stored "
           "and deflated parts can be read.";
    QTest::newRow("part whose checksum does not match")
        << "crc"
        << "Cannot read package part xl/worksheets/sheet1.xml: CRC error";
}

void ExcelDataSourceTest::refusesHostilePackages()
{
    QFETCH(QString, kind);
    QFETCH(QString, line);

    const QString path = nextPath();
    const QString sheetPart = QStringLiteral("xl/worksheets/sheet1.xml");
    ZipWriter zip;
    zip.add(QStringLiteral("xl/workbook.xml"),
        "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets></workbook>");
    const QByteArray sheet = worksheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>");
    if (kind == QLatin1String("bomb")) {
        // The spaces follow the closing worksheet tag, where XML allows them, so the part is
        // well-formed and its size is the one thing to refuse. 257 MiB is one more than the limit.
        zip.addFilled(sheetPart, worksheet("<row r=\"1\"/>"), ' ', qint64(257) * 1024 * 1024, "", 100);
    } else if (kind == QLatin1String("entries")) {
        zip.add(sheetPart, sheet);
        // With the workbook and the sheet the package has 10002 parts. The extra ones are stored,
        // as packing one byte gains nothing.
        for (int i = 0; i < 10000; ++i)
            zip.add(QStringLiteral("xl/media/p%1.bin").arg(i), "x", false);
    } else if (kind == QLatin1String("strings")) {
        zip.add(sheetPart, sheet);
        // One string more than the 1048576 allowed, each an empty element.
        zip.add(QStringLiteral("xl/sharedStrings.xml"),
            "<sst>" + QByteArray("<si/>").repeated(1048577) + "</sst>");
    } else if (kind == QLatin1String("sheets")) {
        // Starts over, because the workbook part added above would otherwise be in the package
        // twice under one name.
        zip = ZipWriter();
        zip.add(QStringLiteral("xl/workbook.xml"),
            "<workbook><sheets>" + QByteArray("<sheet name=\"S\"/>").repeated(10001)
                + "</sheets></workbook>");
        zip.add(sheetPart, sheet);
    } else if (kind == QLatin1String("sparse")) {
        // Row 1 sets the width to 16384 with a single cell, and 500 rows of one cell follow. The
        // grid would be 501 * 16384 = 8208384 cells, below the limit of 10000000, so that check
        // does not get in first.
        QByteArray rows = "<row r=\"1\"><c r=\"XFD1\"><v>1</v></c></row>";
        for (int r = 2; r <= 501; ++r)
            rows += QStringLiteral("<row r=\"%1\"><c r=\"A%1\"><v>1</v></c></row>").arg(r).toLatin1();
        zip.add(sheetPart, worksheet(rows));
    } else if (kind == QLatin1String("bzip2")) {
        zip.add(sheetPart, sheet);
        // An XOR of 0 leaves the checksum right, so the method is the only false value. The bytes
        // themselves are deflated.
        zip.damageLast(0, ZipWriter::Bzip2);
    } else if (kind == QLatin1String("crc")) {
        zip.add(sheetPart, sheet);
        // Flips the lowest bit of the checksum and states the true method again, so the data
        // unpacks and fails only when compared.
        zip.damageLast(0x1, ZipWriter::Deflated);
    }
    QVERIFY(zip.write(path));

    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY(!host.open(path));
    if (line.contains(QLatin1String("%1")))
        line = line.arg(path);
    QCOMPARE(host.logger.lines, QStringList { QStringLiteral("ERROR Excel datasource: ") + line });
    QCOMPARE(host.source->recordCount(), 0);
}

// A few bytes can name the last worksheet row; the rows between read as empty records, and
// they cost no more than one empty record each.
void ExcelDataSourceTest::readsUpToTheLastWorksheetRow()
{
    const QString path = nextPath();
    // The width is nine columns, A to I, and 9 * 1048576 = 9437184 stays below the limit of
    // 10000000 cells. A header in column J would make 10485760 and have the workbook refused.
    QVERIFY(writeWorkbook(path,
        { { QStringLiteral("S"),
            "<row r=\"1\"><c r=\"A1\"><v>sku</v></c><c r=\"I1\"><v>qty</v></c></row>"
            "<row r=\"3\"><c r=\"B3\"><v>x</v></c></row><row r=\"1048576\"/>" } }));
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY2(host.open(path), qPrintable(host.logger.lines.join('\n')));
    QCOMPARE(host.source->fields().size(), 9);
    // The header row is not a record, so 1048576 rows give one record less.
    QCOMPARE(host.source->recordCount(), 1048575);
    // Records count from 0 below the header, so index 1 is row 3. B1 is missing, which makes its
    // field Column2.
    const QVariantMap second = host.source->record(1);
    QCOMPARE(second.value(QStringLiteral("Column2")).toString(), QStringLiteral("x"));
    const QVariantMap last = host.source->record(1048574);
    // An empty record still has a key for each of the nine fields, not an empty map.
    QCOMPARE(last.size(), 9);
    for (const QVariant &value : last)
        QCOMPARE(value.toString(), QString());
}

// The expected text stops before the column number, as the test fixes only the part and the line.
void ExcelDataSourceTest::damagedPartsFailNamingPartAndLine_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QStringList>("shared");
    QTest::addColumn<QString>("start");

    // One row a line: the worksheet's rows start on line 2 of the part.
    QByteArray rows;
    for (int i = 1; i <= 10; ++i) {
        const QByteArray n = QByteArray::number(i);
        rows += i == 4 ? QByteArray("<row r=\"4\"><c r=\"A4\"><v>4</c></row>\n")
                       : "<row r=\"" + n + "\"><c r=\"A" + n + "\"><v>" + n + "</v></c></row>\n";
    }
    QTest::newRow("worksheet damaged in row 4 of 10")
        << rows << QStringList {}
        << "ERROR Excel datasource: Package part xl/worksheets/sheet1.xml is not well-formed XML at line 5, column ";
    // The worksheet itself is fine. The '<' in the shared string opens an element that is not
    // closed before the text ends.
    QTest::newRow("shared strings damaged")
        << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>") << QStringList { "a<b" }
        << "ERROR Excel datasource: Package part xl/sharedStrings.xml is not well-formed XML at line 1, column ";
}

// A part read past an XML error would give the records before the damage as the whole sheet.
void ExcelDataSourceTest::damagedPartsFailNamingPartAndLine()
{
    QFETCH(QByteArray, rows);
    QFETCH(QStringList, shared);
    QFETCH(QString, start);

    const QString path = nextPath();
    QVERIFY(writeWorkbook(path, { { QStringLiteral("Sheet1"), rows } }, shared));
    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY(!host.open(path));
    // One line only: the damage must not be reported twice or be followed by a summary of loaded
    // records.
    QCOMPARE(host.logger.lines.size(), 1);
    QVERIFY2(host.logger.lines.first().startsWith(start), qPrintable(host.logger.lines.first()));
    QCOMPARE(host.source->recordCount(), 0);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file included below is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ExcelDataSourceTest)
#include "tst_excel_datasource.moc"
