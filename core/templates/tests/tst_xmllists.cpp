/*
 * Checks the readers of the three XML lists: paper sizes, categories and vendors. Each test writes
 * a small file into a temporary folder with write(), hands the path to a parser and compares the
 * returned list. Unknown elements and values cost a warning while the rest is still read; a wrong
 * root, broken XML or a missing file gives an empty list. Warnings are announced before the parser
 * runs, because init() turns unannounced ones into failures.
 */
#include "templates/XmlCategoryParser.h"
#include "templates/XmlPaperParser.h"
#include "templates/XmlVendorParser.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel::model;

class TestXmlLists : public QObject
{
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void papers();
    void categoriesAndVendors();
    void fileErrors_data();
    void fileErrors();

private:
    QString write(const QString &name, const QByteArray &content);
    QTemporaryDir m_dir;
};

// Returns the full path, or an empty string if the file could not be opened or not all bytes were
// written.
QString TestXmlLists::write(const QString &name, const QByteArray &content)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        return QString();
    return path;
}

void TestXmlLists::papers()
{
    const QString path = write(QStringLiteral("paper-sizes.xml"), R"(<?xml version="1.0"?>
<Quorvel-paper-sizes>
  <!-- comments are fine -->
  <Paper-size id="A4" _name="A4" width="210mm" height="297mm"/>
  <Paper-size id="Letter" name="US Letter" width="8.5in" height="11in" pwg_class="na"/>
  <Paper-size id="B5j" name="JIS B5" width="182mm" height="257mm" pwg_class="jis" type="sheet"/>
  <Paper-sizes id="typo"/>
  <Paper-size id="DL" name="DL" width="110mm" height="220mm" type="envelope"/>
  <Paper-size id="C5" name="C5" width="162mm" height="229mm" type="Envelope"/>
  <Paper-size name="no id"/>
</Quorvel-paper-sizes>
)");
    // Must match the text exactly, including the blanks the debug stream puts around quoted items.
    QTest::ignoreMessage(QtWarningMsg, R"(Warning: bad element:  "Paper-sizes" , Ignored.)");
    QTest::ignoreMessage(QtWarningMsg, R"(Warning: unknown paper type:  "Envelope" .)");
    const QList<Paper> papers = XmlPaperParser().readFile(path);

    // Six of the seven elements: the misspelled "Paper-sizes" is dropped, while the entry without
    // an id is kept.
    QCOMPARE(papers.size(), 6);
    QCOMPARE(papers[0].id(), QStringLiteral("A4"));
    QCOMPARE(papers[0].name(), QStringLiteral("A4"));
    // A4 gives no pwg_class, so this also checks that a paper without one counts as ISO.
    QVERIFY(papers[0].isSizeIso() && !papers[0].isSizeUs());

    QCOMPARE(papers[1].name(), QStringLiteral("US Letter"));
    // 8.5 in * 72 = 612 pt, and 11 in * 72 = 792 pt.
    QCOMPARE(papers[1].width().pt(), 612.0);
    QCOMPARE(papers[1].height().pt(), 792.0);
    QVERIFY(papers[1].isSizeUs() && !papers[1].isSizeIso());

    QCOMPARE(papers[2].pwgClass(), QStringLiteral("jis"));
    QVERIFY(!papers[2].isSizeIso() && !papers[2].isSizeUs());

    QCOMPARE(papers[3].type(), Paper::ENVELOPE);
    // Types are matched with case: "Envelope" is unknown, is warned about and falls back to a
    // sheet.
    QCOMPARE(papers[4].type(), Paper::SHEET);
    QCOMPARE(papers[5].id(), QString());
}

// A category takes its name from "_name" first; when that is empty, as for "card", "name" is used.
void TestXmlLists::categoriesAndVendors()
{
    const QString cats = write(QStringLiteral("categories.xml"), R"(<Quorvel-categories>
  <Category id="label" _name="Any label" name="ignored"/>
  <Category id="card" _name="" name="Any card"/>
</Quorvel-categories>)");
    const QList<Category> categories = XmlCategoryParser().readFile(cats);
    QCOMPARE(categories.size(), 2);
    QCOMPARE(categories[0].id(), QStringLiteral("label"));
    QCOMPARE(categories[0].name(), QStringLiteral("Any label"));
    QCOMPARE(categories[1].name(), QStringLiteral("Any card"));

    // Vendor names are not translatable: "_name" is not read.
    const QString vendorsFile = write(QStringLiteral("vendors.xml"), R"(<Quorvel-vendors>
  <Vendor name="Acme" url="https://acme.example/"/>
  <Vendor _name="Translated"/>
</Quorvel-vendors>)");
    const QList<Vendor> vendors = XmlVendorParser().readFile(vendorsFile);
    QCOMPARE(vendors.size(), 2);
    QCOMPARE(vendors[0].name(), QStringLiteral("Acme"));
    QCOMPARE(vendors[0].url(), QStringLiteral("https://acme.example/"));
    QCOMPARE(vendors[1].name(), QString());
}

void TestXmlLists::fileErrors_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning");

    QTest::newRow("categories with vendor root")
        << "categories" << QByteArray("<Quorvel-vendors/>") << "^Error: Not a Quorvel-categories file\\. \\(.*bad-categories\\.xml\\)$";
    QTest::newRow("papers with another root")
        << "papers" << QByteArray("<Quorvel-templates/>") << "^Error: Not a Quorvel-paper-sizes file\\. \\(.*bad-papers\\.xml\\)$";
    QTest::newRow("vendors with another root")
        << "vendors" << QByteArray("<Quorvel-categories/>") << "^Error: Not a Quorvel-vendors file\\. \\(.*bad-vendors\\.xml\\)$";
    QTest::newRow("not well-formed")
        << "papers" << QByteArray("<Quorvel-paper-sizes>\n  <Paper-size>\n")
        << "^Error: Parse error in .*bad-papers\\.xml at line 3 column \\d+: Premature end of document\\.$";
    // A null byte array, as opposed to an empty one, tells fileErrors not to create the file.
    QTest::newRow("missing file") << "vendors" << QByteArray()
                                  << "^Error: Cannot read file  \".*missing.xml\" :  \".+\"$";
}

void TestXmlLists::fileErrors()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);

    // The file is named after the reader, which is what the patterns look for. Rows with the same
    // reader reuse the name, and opening for writing empties the old file.
    const QString path = content.isNull() ? m_dir.filePath(QStringLiteral("missing.xml"))
                                          : write(QStringLiteral("bad-%1.xml").arg(reader), content);
    // A leading "^" marks the text as a regular expression; other text has to match as it stands.
    if (warning.startsWith(QLatin1Char('^')))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    else
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

    // Starts at -1 so that 0 can only come from a parser that returned an empty list.
    qsizetype n = -1;
    if (reader == QLatin1String("papers"))
        n = XmlPaperParser().readFile(path).size();
    else if (reader == QLatin1String("categories"))
        n = XmlCategoryParser().readFile(path).size();
    else
        n = XmlVendorParser().readFile(path).size();
    QCOMPARE(n, qsizetype(0));
}

QTEST_GUILESS_MAIN(TestXmlLists)
#include "tst_xmllists.moc"
