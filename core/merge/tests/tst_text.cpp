/*
 * Exercises the text merge kinds through the Merge objects that Factory creates, checking records,
 * keys, primary key, error text, signals and selection after a source is read. Table-driven tests
 * pair a function that fills rows with one that runs once per row and fetches its columns by name.
 * Fixtures come from the directory compiled in as TALV_TEST_DATA_DIR, while tests that rewrite,
 * remove or damage a source work in a temporary directory. Factory::init() has to run before the
 * first createMerge(), which the class setup takes care of.
 */
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/TextKinds.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <memory>

using namespace quorvel::merge;

using Fields = QMap<QString, QString>;
using FieldsList = QList<Fields>;

namespace {

// Converts records to plain maps so that a comparison covers names and values only; the selection
// state is checked separately through isSelected(). The maps sort by key, so the order in which a
// row lists its fields does not matter.
FieldsList fieldsOf(const QList<Record>& records)
{
    FieldsList list;
    for (const Record& r : records)
        list.append(Fields(r));
    return list;
}

// The compiler joins the macro and "/" into one literal, so TALV_TEST_DATA_DIR must expand to a
// quoted string.
QString data(const char* name)
{
    return QStringLiteral(TALV_TEST_DATA_DIR "/") + QString::fromLatin1(name);
}

// Opening with WriteOnly truncates, so a second call replaces the old content. Without the Text
// flag, "\r\n" and "\n" are stored exactly as given, and the file is closed on return, before a
// Merge reads it.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// Qt Test runs the private slots as tests in the order declared; a slot ending in _data is not a
// test itself but supplies the rows for the slot of the same name.
class TstText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Factory::init(); }

    void readsFixtures_data();
    void readsFixtures();
    void unreadableSourceGivesErrorAndOneSignal_data();
    void unreadableSourceGivesErrorAndOneSignal();
    void quoteNeverClosedIsRefused();
    void reloadKeepsSelectionByPrimaryKey();
    void cloneCarriesRecordsAndKeys();
};

// Values in a row must follow the order and types of the columns, and the column names must match
// those fetched in readsFixtures().
void TstText::readsFixtures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<FieldsList>("records");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("primaryKey");

    const QString csv = TextCsv::id();
    const QString csvKeys = TextCsvKeys::id();

    QTest::newRow("two lines, last without line feed")
        << csv << data("basic.csv")
        << FieldsList{{{"1", "a"}, {"2", "b"}, {"3", "c"}}, {{"1", "d"}, {"2", "e"}}}
        << QStringList{"1", "2", "3"} << "1";
    // Together with the next row this fixes a boundary: a trailing delimiter yields a last empty
    // field when a line feed follows, but none when the data ends there.
    QTest::newRow("trailing delimiter then line feed")
        << csv << data("trailing-delimiter-lf.csv")
        << FieldsList{{{"1", "a"}, {"2", "b"}, {"3", ""}}} << QStringList{"1", "2", "3"} << "1";
    QTest::newRow("trailing delimiter at end of data")
        << csv << data("trailing-delimiter-eof.csv") << FieldsList{{{"1", "a"}, {"2", "b"}}}
        << QStringList{"1", "2"} << "1";
    // An empty line is still a record, with one empty field. Records may differ in length, and the
    // key list is as long as the widest one, here three.
    QTest::newRow("empty fields and an empty line")
        << csv << data("empty-fields.csv")
        << FieldsList{{{"1", ""}, {"2", ""}, {"3", ""}}, {{"1", ""}}, {{"1", "x"}}}
        << QStringList{"1", "2", "3"} << "1";
    QTest::newRow("quoted delimiter")
        << csv << data("quoted-delimiter.csv") << FieldsList{{{"1", "x,y"}, {"2", "z"}}}
        << QStringList{"1", "2"} << "1";
    // Three quoting rules in one record: a doubled quote gives one quote, text after a closing
    // quote joins the same field, and a quote inside an unquoted field is plain text.
    QTest::newRow("doubled quote, bytes after closing quote, inner quote")
        << csv << data("quotes.csv")
        << FieldsList{{{"1", "say \"hi\""}, {"2", "abcd"}, {"3", "e\"f"}}}
        << QStringList{"1", "2", "3"} << "1";
    QTest::newRow("escapes in plain and quoted fields")
        << csv << data("escapes.csv")
        << FieldsList{{{"1", "a,b"}, {"2", "c\nd"}, {"3", "e\tf"}, {"4", "\\"}, {"5", "q\"q"}}}
        << QStringList{"1", "2", "3", "4", "5"} << "1";
    // The two bytes must count as one line end; taken separately they would add an empty record
    // between the lines.
    QTest::newRow("carriage return line ends")
        << csv << data("crlf.csv") << FieldsList{{{"1", "a"}, {"2", "b"}}, {{"1", "c"}, {"2", "d"}}}
        << QStringList{"1", "2"} << "1";
    // The older Macintosh form that spreadsheet exports still write: a lone CR ends a line.
    QTest::newRow("carriage return alone ends a line")
        << csv << data("cr.csv")
        << FieldsList { { { "1", "A1" }, { "2", "7" } }, { { "1", "B2" }, { "2", "8" } },
               { { "1", "C3" }, { "2", "9" } } }
        << QStringList { "1", "2" } << "1";
    // The second record has no "qty" at all: a missing field is left out of the map rather than
    // stored as empty text.
    QTest::newRow("keys, carriage returns alone, one inside quotes, after a closing quote")
        << csvKeys << data("keys-cr.csv")
        << FieldsList { { { "sku", "A\r1" }, { "qty", "7" } }, { { "sku", "B2" } }, { { "sku", "C3" }, { "qty", "9" } } }
        << QStringList { "sku", "qty" } << "sku";
    // The bytes reach the reader as stored: carriage returns inside quotes are kept.
    QTest::newRow("carriage returns inside quotes are kept")
        << csv << data("quoted-carriage-return.csv")
        << FieldsList { { { "1", "a\rb" }, { "2", "x" } }, { { "1", "c\r\nd" }, { "2", "y" } } }
        << QStringList { "1", "2" } << "1";
    QTest::newRow("line feed inside quotes spans lines")
        << csv << data("quoted-line-feed.csv")
        << FieldsList{{{"1", "line1\nline2"}, {"2", "x"}}, {{"1", "y"}}} << QStringList{"1", "2"}
        << "1";
    // No data is not an error: readsFixtures() expects an empty lastError() here too, and the
    // primary key is "1" although there are no keys.
    QTest::newRow("empty file") << csv << data("empty.csv") << FieldsList{} << QStringList{} << "1";

    // A field beyond the named keys is called by its position, so the third value of Ann's record
    // lands under "3", and that name joins the key list.
    QTest::newRow("keys from line 1, extra and missing fields")
        << csvKeys << data("keys.csv")
        << FieldsList{{{"name", "Ann"}, {"code", "7"}, {"3", "x"}}, {{"name", "Bob"}}}
        << QStringList{"name", "code", "3"} << "name";
    // With no names on the first line, the keys are positions, as in the kinds without keys.
    QTest::newRow("keys with an empty first line")
        << csvKeys << data("keys-empty-first-line.csv") << FieldsList{{{"1", "a"}, {"2", "b"}}}
        << QStringList{"1", "2"} << "1";
    // The key list keeps both columns, while the record, being a map, can hold only one value for
    // "a".
    QTest::newRow("duplicate keys: the later field wins")
        << csvKeys << data("keys-duplicate.csv") << FieldsList{{{"a", "2"}}} << QStringList{"a", "a"}
        << "a";
    QTest::newRow("keys line only")
        << csvKeys << data("keys-only.csv") << FieldsList{} << QStringList{"name", "code"} << "name";
    QTest::newRow("keys kind on an empty file")
        << csvKeys << data("empty.csv") << FieldsList{} << QStringList{} << "1";

    // fromUtf8 spells out how the expected literals are encoded, so the comparison shows that the
    // reader decodes multibyte characters whole.
    QTest::newRow("tab, multibyte UTF-8, other delimiters are text")
        << TextTsv::id() << data("utf8.tsv")
        << FieldsList{{{"1", QString::fromUtf8("Zoë")}, {"2", QString::fromUtf8("Грёза")},
                       {"3", QString::fromUtf8("日本語,;:")}}}
        << QStringList{"1", "2", "3"} << "1";
    QTest::newRow("tab with keys")
        << TextTsvKeys::id() << data("keys.tsv") << FieldsList{{{"sku", "A1"}, {"qty", "3"}}}
        << QStringList{"sku", "qty"} << "sku";
    QTest::newRow("colon with escaped colon")
        << TextColon::id() << data("colon.txt") << FieldsList{{{"1", "a"}, {"2", "b:c"}}}
        << QStringList{"1", "2"} << "1";
    QTest::newRow("colon with keys")
        << TextColonKeys::id() << data("keys-colon.txt") << FieldsList{{{"k", "1"}, {"v", "2"}}}
        << QStringList{"k", "v"} << "k";
    QTest::newRow("semicolon with quoted semicolon")
        << TextSemicolon::id() << data("semicolon.txt") << FieldsList{{{"1", "a"}, {"2", "b;c"}}}
        << QStringList{"1", "2"} << "1";
    // The id is written out here instead of being taken from the class, so this row also fails if
    // the text of the id changes.
    QTest::newRow("semicolon with keys, comma is text")
        << QStringLiteral("Text/Semicolon/Keys") << data("keys-semicolon.txt")
        << FieldsList{{{"k", "1"}, {"v", "2,3"}}} << QStringList{"k", "v"} << "k";
}

void TstText::readsFixtures()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(FieldsList, records);
    QFETCH(QStringList, keys);
    QFETCH(QString, primaryKey);

    // The test owns what createMerge() returns, hence the unique_ptr.
    std::unique_ptr<Merge> merge(Factory::createMerge(kind));
    QCOMPARE(merge->id(), kind);
    merge->setSource(file);

    QCOMPARE(fieldsOf(merge->recordList()), records);
    QCOMPARE(merge->keys(), keys);
    QCOMPARE(merge->primaryKey(), primaryKey);
    QCOMPARE(merge->lastError(), QString());
    // Freshly read records start out selected, so the count equals the number of records.
    QCOMPARE(merge->nSelectedRecords(), records.size());
}

void TstText::unreadableSourceGivesErrorAndOneSignal_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("source");

    QTest::newRow("missing file") << TextCsv::id() << data("no-such-file.csv");
    QTest::newRow("missing file, keyed kind") << TextCsvKeys::id() << data("no-such-file.csv");
    QTest::newRow("a folder") << TextCsv::id() << QStringLiteral(TALV_TEST_DATA_DIR);
    QTest::newRow("no file name") << TextCsv::id() << QString();
    // Read for ever, or (a pipe without writer) blocking the open.
    QTest::newRow("a device") << TextCsvKeys::id() << QStringLiteral("/dev/zero");
    // Only a marker: the test replaces it with a real path, since its temporary directory does not
    // exist yet when the rows are built.
    QTest::newRow("a pipe") << TextCsv::id() << QStringLiteral("fifo");
}

void TstText::unreadableSourceGivesErrorAndOneSignal()
{
    QFETCH(QString, kind);
    QFETCH(QString, source);

    QTemporaryDir dir;
    if (source == QLatin1String("fifo")) {
        source = dir.filePath(source);
        QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
    }
    std::unique_ptr<Merge> merge(Factory::createMerge(kind));
    // Starting from a good read proves that the failed one drops the old records and keys instead
    // of keeping them.
    merge->setSource(data("basic.csv"));
    QVERIFY(!merge->recordList().isEmpty());

    // Attached after the first setSource(), so that only the signal of the failing read is
    // counted.
    QSignalSpy changed(merge.get(), &Merge::sourceChanged);
    merge->setSource(source);
    QCOMPARE(changed.count(), 1);
    QVERIFY(merge->recordList().isEmpty());
    QVERIFY(merge->keys().isEmpty());
    QCOMPARE(merge->primaryKey(), QStringLiteral("1"));
    QVERIFY2(!merge->lastError().isEmpty(), "an unreadable source must say so");
    // An empty string is contained in every message, so the check would prove nothing for the row
    // without a file name.
    if (!source.isEmpty())
        QVERIFY2(merge->lastError().contains(source), qPrintable(merge->lastError()));

    // A good read afterwards clears the error.
    merge->setSource(data("basic.csv"));
    QCOMPARE(merge->lastError(), QString());
}

// A quote that never closes takes every later line into one field: the file is refused, naming
// the line, with no records (as the CSV plug-in and the production ticket refuse it).
void TstText::quoteNeverClosedIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("open.csv"));
    QVERIFY(writeFile(path, "name,qty\r\nAda,1\r\n\"Bob,2\r\nCy,3\r\n"));
    for (const QString& kind : { TextCsv::id(), TextCsvKeys::id() }) {
        std::unique_ptr<Merge> merge(Factory::createMerge(kind));
        merge->setSource(path);
        QVERIFY(merge->recordList().isEmpty());
        QCOMPARE(merge->lastError(),
            QStringLiteral("Cannot read the merge source \"%1\": the quoted field that starts on line 3 is never "
                           "closed.")
                .arg(path));
    }
    std::unique_ptr<Merge> merge(Factory::createMerge(TextCsv::id()));
    merge->setSource(data("unterminated.csv"));
    QVERIFY2(merge->lastError().contains(QStringLiteral("starts on line 1 is never closed")), qPrintable(merge->lastError()));
}

void TstText::reloadKeepsSelectionByPrimaryKey()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("items.csv"));

    for (const QString& kind : {TextCsv::id(), TextCsvKeys::id()}) {
        // The id column is the primary key either way, as "1" by position or as "id" by name, so
        // one set of data serves both kinds.
        const bool keyed = kind == TextCsvKeys::id();
        const QByteArray header = keyed ? "id,name\n" : "";
        QVERIFY(writeFile(path, header + "1,A\n2,B\n"));

        std::unique_ptr<Merge> merge(Factory::createMerge(kind));
        merge->setSource(path);
        QCOMPARE(merge->recordList().size(), 2);
        // Index 1 is the record whose primary key value is "2".
        merge->setSelected(1, false);

        // The rows swap places, one changes its name and a new one joins. Selection kept by index
        // would deselect record 1; kept by key it follows "2" to index 0, and the new "3" starts
        // selected.
        QVERIFY(writeFile(path, header + "2,B moved\n1,A\n3,C\n"));
        QSignalSpy changed(merge.get(), &Merge::sourceChanged);
        merge->reloadSource();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(merge->source(), path);

        const QString nameKey = keyed ? QStringLiteral("name") : QStringLiteral("2");
        const QList<Record>& records = merge->recordList();
        QCOMPARE(records.size(), 3);
        QCOMPARE(records[0].value(nameKey), QStringLiteral("B moved"));
        QVERIFY(!records[0].isSelected());
        QVERIFY(records[1].isSelected());
        QVERIFY(records[2].isSelected());

        // A reload that cannot read the file reports it and leaves no records.
        QVERIFY(QFile::remove(path));
        merge->reloadSource();
        QVERIFY(merge->recordList().isEmpty());
        QVERIFY(!merge->lastError().isEmpty());
    }
}

void TstText::cloneCarriesRecordsAndKeys()
{
    std::unique_ptr<Merge> merge(Factory::createMerge(TextCsvKeys::id()));
    merge->setSource(data("keys.csv"));
    // Deselects Ann's record, giving the clone a selection that differs from the state after a
    // fresh read.
    merge->setSelected(0, false);

    std::unique_ptr<Merge> copy(merge->clone());
    QCOMPARE(copy->id(), merge->id());
    QCOMPARE(copy->source(), merge->source());
    QCOMPARE(copy->keys(), merge->keys());
    QCOMPARE(copy->primaryKey(), QStringLiteral("name"));
    QCOMPARE(fieldsOf(copy->recordList()), fieldsOf(merge->recordList()));
    QVERIFY(!copy->recordList()[0].isSelected());

    // Independent: the copy can read again on its own.
    copy->reloadSource();
    QCOMPARE(copy->recordList().size(), 2);
    // The copy needs its own source, keys and selection for this: the reload finds the record
    // again by its "name" value and leaves it deselected.
    QVERIFY(!copy->recordList()[0].isSelected());
    // Changing the original must not reach the copy, which would happen if the two shared their
    // records.
    merge->selectAll();
    QVERIFY(!copy->recordList()[0].isSelected());
}

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because a Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstText)
#include "tst_text.moc"
