/*
 * Writes small XML texts to temporary files, opens them through HostedDataSource and compares the
 * resulting fields, records and log lines. The data tables pair an XML text and options with
 * either the expected records or the start of the expected error. Both the reading and the failing
 * test run the file through write() first. The failing test loads a good file beforehand, so it
 * also shows that a failed open leaves nothing of the earlier records.
 */
#include "HostedDataSource.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char *const pluginId = "com.talv.plugins.datasource.xml";

} // namespace

class XmlDataSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reads_data();
    void reads();
    void failures_data();
    void failures();

private:
    QString write(const QByteArray &bytes);

    QTemporaryDir m_dir;
    // Incremented before use, so the files are data1.xml, data2.xml and so on, and no row
    // overwrites the file of an earlier one.
    int m_files = 0;
};

void XmlDataSourceTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Returns the path even when the file could not be created; the plug-in's open then fails on it
// and the calling test reports that.
QString XmlDataSourceTest::write(const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("data%1.xml").arg(++m_files));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

void XmlDataSourceTest::reads_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<QVariantMap>>("records");

    // dims holds only an element and no text of its own, so it gives no field, and the loose text
    // belongs to the record itself rather than to a child. Fields of one record come in the map's
    // sorted key order, hence colour before name.
    QTest::newRow("attributes, trimmed and repeated children; deeper text unread")
        << QByteArray(
               "<records><record id=\"7\"><name> Widget </name><colour>red</colour><colour>blue</colour>"
               "<dims><w>2</w></dims>loose text</record></records>")
        << QVariantMap {} << QStringList { "@id", "colour", "name" }
        << QList<QVariantMap> { { { "@id", "7" }, { "colour", "red blue" }, { "name", "Widget" } } };
    QTest::newRow("records keep their own keys; empty records skipped")
        << QByteArray("<r><record><a>1</a></record><record/><record><b>2</b><c>  </c></record></r>")
        << QVariantMap {} << QStringList { "a", "b" }
        << QList<QVariantMap> { { { "a", "1" } }, { { "b", "2" } } };
    // The text and the CDATA section are two nodes, trimmed separately to a and b and joined with
    // the default separator, a space. The root itself is the record here.
    QTest::newRow("text and CDATA pieces joined")
        << QByteArray("<record><t> a <![CDATA[b]]></t></record>") << QVariantMap {} << QStringList { "t" }
        << QList<QVariantMap> { { { "t", "a b" } } };
    // The empty tag has no pieces and is skipped, so y is stored first and z is appended to it,
    // without a leading separator.
    QTest::newRow("separator joins repeats; an empty first one is not kept")
        << QByteArray("<x><record><tag/><tag>y</tag><tag>z</tag></record></x>")
        << QVariantMap { { "childSeparator", "|" } } << QStringList { "tag" }
        << QList<QVariantMap> { { { "tag", "y|z" } } };
    // Attributes enter the record before the children, so the child finds 1 under the same key and
    // appends 2.
    QTest::newRow("empty prefix merges attribute and child, attribute first")
        << QByteArray("<x><record sku=\"1\"><sku>2</sku></record></x>")
        << QVariantMap { { "attributePrefix", "" } } << QStringList { "sku" }
        << QList<QVariantMap> { { { "sku", "1 2" } } };
    QTest::newRow("nested record elements, outer first, the root included")
        << QByteArray("<record n=\"0\"><group><record n=\"1\"><record n=\"2\"/></record></group>"
                      "<record n=\"3\"/></record>")
        << QVariantMap {} << QStringList { "@n" }
        << QList<QVariantMap> { { { "@n", "0" } }, { { "@n", "1" } }, { { "@n", "2" } }, { { "@n", "3" } } };
    // Fields keep the order in which records first bring them: k comes from the first record and
    // @k from the second, although @k would sort first. The comment and the loose text are not
    // elements and give no record.
    QTest::newRow("root children of any name")
        << QByteArray("<root><item><k>1</k></item><!-- note -->text<row k=\"2\"/></root>")
        << QVariantMap { { "recordElement", "" } } << QStringList { "k", "@k" }
        << QList<QVariantMap> { { { "k", "1" } }, { { "@k", "2" } } };
    QTest::newRow("prefixed names kept as written")
        << QByteArray(
               "<ns:list xmlns:ns=\"urn:x\"><ns:item ns:id=\"4\"><ns:sku>A</ns:sku></ns:item></ns:list>")
        << QVariantMap { { "recordElement", "ns:item" } } << QStringList { "@ns:id", "ns:sku" }
        << QList<QVariantMap> { { { "@ns:id", "4" }, { "ns:sku", "A" } } };
    QTest::newRow("attributes off") << QByteArray("<x><record id=\"1\"><a>v</a></record></x>")
                                    << QVariantMap { { "includeAttributes", false } } << QStringList { "a" }
                                    << QList<QVariantMap> { { { "a", "v" } } };
    // The flag is given as text here and as a bool in the row above; both must switch the option
    // off.
    QTest::newRow("child text off") << QByteArray("<x><record id=\"1\"><a>v</a></record></x>")
                                    << QVariantMap { { "includeChildText", "false" } }
                                    << QStringList { "@id" } << QList<QVariantMap> { { { "@id", "1" } } };
}

void XmlDataSourceTest::reads()
{
    QFETCH(QByteArray, xml);
    QFETCH(QVariantMap, options);
    QFETCH(QStringList, fields);
    QFETCH(QList<QVariantMap>, records);

    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    QVERIFY2(host.open(write(xml), options), qPrintable(host.logger.lines.join('\n')));
    QCOMPARE(host.source->fields(), fields);
    QCOMPARE(host.source->records(), records);
    // Checks the type separately, since values stay text even when they look like numbers, such as
    // the id 7.
    for (const QVariantMap &record : host.source->records()) {
        for (const QVariant &value : record)
            QCOMPARE(value.userType(), QMetaType::QString);
    }
    QVERIFY(host.logger.lines.isEmpty());
}

void XmlDataSourceTest::failures_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QString>("line");

    // Pins the line of the mismatched end tag but leaves the column and the wording to the XML
    // parser.
    QTest::newRow("malformed") << QByteArray("<records>\n  <record><a>1</b></record>\n</records>")
                               << QVariantMap {} << "Could not parse XML data source at 2:";
    QTest::newRow("nested too deeply to build a tree in reasonable time")
        << QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) << QVariantMap {}
        << "Could not parse XML data source at 1:1539: elements nested deeper than 512 levels";
    QTest::newRow("empty file") << QByteArray() << QVariantMap {} << "Could not parse XML data source at ";
    // The record element is found, but with both sources off its map is empty. Empty maps are not
    // appended, so the open ends without records and fails.
    QTest::newRow("both sources of fields off")
        << QByteArray("<x><record id=\"1\"><a>v</a></record></x>")
        << QVariantMap { { "includeAttributes", false }, { "includeChildText", false } }
        << "XML data source did not produce records using element 'record'.";
    QTest::newRow("no matching element") << QByteArray("<x><item id=\"1\"/></x>") << QVariantMap {}
                                         << "XML data source did not produce records using element 'record'.";
    QTest::newRow("prefix must be named too")
        << QByteArray("<ns:list xmlns:ns=\"urn:x\"><ns:item id=\"4\"/></ns:list>")
        << QVariantMap { { "recordElement", "item" } }
        << "XML data source did not produce records using element 'item'.";
    // The blank text in b belongs to the candidate itself and is not read, because only text of a
    // candidate's children counts. With no element name set, the message shows a placeholder
    // instead.
    QTest::newRow("root children all empty")
        << QByteArray("<root><a/><b> </b></root>") << QVariantMap { { "recordElement", "" } }
        << "XML data source did not produce records using element '<root children>'.";
}

void XmlDataSourceTest::failures()
{
    QFETCH(QByteArray, xml);
    QFETCH(QVariantMap, options);
    QFETCH(QString, line);

    HostedDataSource host { QLatin1String(pluginId) };
    QVERIFY(host.source);
    // Must succeed first, so that there are old records for the failing open to clear.
    QVERIFY(host.open(write("<x><record a=\"1\"/></x>")));
    QVERIFY(!host.open(write(xml), options));
    QCOMPARE(host.logger.lines.size(), 1);
    QVERIFY2(host.logger.lines.first().startsWith(QStringLiteral("ERROR ") + line),
        qPrintable(host.logger.lines.first()));
    QVERIFY(host.source->fields().isEmpty());
    QCOMPARE(host.source->recordCount(), 0);
    // An index out of range gives an empty record.
    QVERIFY(host.source->record(-1).isEmpty());

    const QString missing = m_dir.filePath(QStringLiteral("missing.xml"));
    QVERIFY(!host.open(missing));
    // Compares the whole log, so the line of the parse or record failure before it must be gone.
    QCOMPARE(host.logger.lines,
        QStringList { QStringLiteral("ERROR Could not open XML data source: ") + missing });
}

// The class is declared in this source file, so its generated moc code has to be included below.
QTEST_GUILESS_MAIN(XmlDataSourceTest)
#include "tst_xml_datasource.moc"
