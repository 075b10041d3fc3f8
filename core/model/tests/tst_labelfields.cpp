// The merge fields a label reads: whatever its objects take from a record, whether or not the
// label has a merge source, less its variables and fields that always have a default.

#include "format/XmlLabelParser.h"
#include "model/LabelFields.h"
#include "model/Model.h"

#include <QtTest>

#include <memory>

using namespace quorvel::model;

namespace {

// Splices the given XML into a one-frame document and parses it from memory: objects goes inside
// the Objects element, rest between it and the empty Data element. Both are inserted as they
// stand, so they must be well-formed there. The returned pointer owns the parsed model and may
// hold null, which the caller checks.
std::unique_ptr<Model> label(const QByteArray &objects, const QByteArray &rest = QByteArray())
{
    return std::unique_ptr<Model>(XmlLabelParser::readBuffer(R"(<?xml version="1.0"?>
<Quorvel-document version="4.0">
  <Template brand="Test" part="ONE" size="A4" description="One">
    <Label-rectangle id="0" width="100mm" height="50mm" round="0pt" x_waste="0pt" y_waste="0pt">
      <Layout nx="1" ny="1" x0="0mm" y0="0mm" dx="100mm" dy="50mm"/>
    </Label-rectangle>
  </Template>
  <Objects id="0" rotate="false">)" + objects + "</Objects>" + rest + "<Data/></Quorvel-document>"));
}

} // namespace

class TestLabelFields : public QObject
{
    Q_OBJECT

private slots:
    void fieldsTheObjectsRead_data();
    void fieldsTheObjectsRead();
};

void TestLabelFields::fieldsTheObjectsRead_data()
{
    QTest::addColumn<QByteArray>("objects");
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<QStringList>("fields");

    // The tag is left open on purpose: each row that uses it appends its own attributes and the
    // closing slash and bracket. It sets no shadow attribute.
    const QByteArray box = R"(<Object-box x="0pt" y="0pt" w="10pt" h="10pt" line_width="1pt" line_color="0xff")";
    QTest::newRow("no fields") << QByteArray(R"(<Object-text x="0pt" y="0pt" w="50pt" h="20pt"><p>Fixed</p></Object-text>)")
                               << QByteArray() << QStringList();
    // The second ${b} adds nothing, and the :%05d format is not part of the name, so the text
    // gives b, a and the barcode after it adds code.
    QTest::newRow("text and barcode, each name once, in order of use")
        << QByteArray(R"(<Object-text x="0pt" y="0pt" w="50pt" h="20pt"><p>${b} ${a:%05d} ${b}</p></Object-text>
             <Object-barcode x="0pt" y="30pt" w="80pt" h="20pt" style="code39" data="${code}" color="0xff"/>)")
        << QByteArray() << QStringList { "b", "a", "code" };
    // Within one box the order is line, fill, shadow. The shadow colour field counts here because
    // shadow is "true".
    QTest::newRow("image file and colours taken from fields")
        << QByteArray(R"(<Object-image x="0pt" y="0pt" w="10pt" h="10pt" src_field="picture"/>
             <Object-text x="0pt" y="0pt" w="50pt" h="20pt" color="0xff" color_field="ink"><p>x</p></Object-text>
             )" + box + R"( line_color_field="edge" fill_color="0xff" fill_color_field="paint"
               shadow="true" shadow_color="0xff" shadow_color_field="shade"/>)")
        << QByteArray() << QStringList { "picture", "ink", "edge", "paint", "shade" };
    QTest::newRow("a shadow that is off reads no colour")
        << QByteArray(box + R"( fill_color="0xff" shadow_color="0xff" shadow_color_field="shade"/>)") << QByteArray()
        << QStringList();
    // n and lot are declared in the Variables element and opt is only used with a default. The
    // field both appears once with a default and once without, and that one bare use is enough to
    // list it.
    QTest::newRow("variables and defaults are not merge fields")
        << QByteArray(R"(<Object-text x="0pt" y="0pt" w="50pt" h="20pt"><p>${n} ${lot} ${opt:=none} ${both:=x} ${both}</p></Object-text>)")
        << QByteArray(R"(<Variables><Variable type="integer" name="n" initialValue="1" increment="per_item" stepSize="1"/>
             <Variable type="string" name="lot" initialValue="L1"/></Variables>)")
        << QStringList { "both" };
    QTest::newRow("a merge source's columns do not count")
        << QByteArray(R"(<Object-text x="0pt" y="0pt" w="50pt" h="20pt"><p>${name}</p></Object-text>)")
        << QByteArray(R"(<Merge type="Text/Comma/Line1Keys" src="absent.csv"/>)") << QStringList { "name" };
}

void TestLabelFields::fieldsTheObjectsRead()
{
    QFETCH(QByteArray, objects);
    QFETCH(QByteArray, rest);
    QFETCH(QStringList, fields);
    const std::unique_ptr<Model> model = label(objects, rest);
    // Leaves the test on a failed parse, before the pointer is dereferenced below.
    QVERIFY(model);
    // Lists compare element by element, so a wrong order fails as well as a wrong name.
    QCOMPARE(labelMergeFields(*model), fields);
}

QTEST_MAIN(TestLabelFields)
#include "tst_labelfields.moc"
