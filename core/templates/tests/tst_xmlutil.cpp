/*
 * Checks the XmlUtil getters and setters that move numbers, keywords, lengths, painter paths and
 * colour nodes between C++ values and attributes of a QDomElement. The data-driven tests pick one
 * function per row and compare the value read or the text written, while the others write an
 * attribute and read it back. Elements come from element() under a fixed tag, because the expected
 * warning text quotes that tag. Any warning fails a test, so a getter that should complain must
 * have its exact message announced before it is called.
 */
#include "model/ColorNode.h"
#include "templates/XmlUtil.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

using namespace quorvel::model;

namespace {

// The warning of a getter for a bad value: message, then tag, attribute and text in quotes.
QString badValueWarning(const char *kind, const QString &name, const QString &text)
{
    // The text must equal the real message character for character, including the two blanks after
    // "attribute", because ignoreMessage() with a string matches the whole message. The tag is
    // fixed to the one that element() creates. Passing all three values to a single arg() call
    // keeps a percent sequence inside the tested text from being replaced in turn.
    return QStringLiteral("Error: bad %1 value in attribute  \"Item\" : \"%2\" = \"%3\"")
        .arg(QLatin1String(kind), name, text);
}

// With set false or no attribute name the element stays bare. With set true and an empty value the
// attribute exists but is empty, a difference the getters treat differently for text.
QDomElement element(
    QDomDocument &doc, const QString &attr = QString(), const QString &value = QString(), bool set = true)
{
    // The element is created by the document but not inserted into its tree, which is enough for
    // reading and writing attributes.
    QDomElement e = doc.createElement(QStringLiteral("Item"));
    if (set && !attr.isEmpty())
        e.setAttribute(attr, value);
    return e;
}

using Getter = std::function<QVariant(const QDomElement &)>;

// Ties a getter to the word its warning uses, which need not be the selector: "uint" warns about
// an "unsigned integer".
struct GetterCase
{
    const char *kind;
    // Returns a QVariant so that getters of different types fit one signature; it is empty for an
    // unknown selector.
    Getter get;
};

// Maps the selector of a data row to a call with a fixed default. Most defaults differ from the
// values that valid rows expect, so a fallback shows: a rejected integer gives -3, a rejected
// length 10 points. Enum results are cast to int and lengths to points, so a row can state them as
// plain numbers.
GetterCase getter(const QString &which)
{
    // Captured by value in each lambda, since the lambda outlives this local.
    const QString a = QStringLiteral("a");
    if (which == QLatin1String("double"))
        return { "double", [a](const QDomElement &e) { return XmlUtil::getDoubleAttr(e, a, -7.5); } };
    // As the default is true, the rows for "yes", "Yes" and "2" expect true as well; only the
    // required warning tells them from an accepted value.
    if (which == QLatin1String("bool"))
        return { "boolean", [a](const QDomElement &e) { return XmlUtil::getBoolAttr(e, a, true); } };
    if (which == QLatin1String("int"))
        return { "integer", [a](const QDomElement &e) { return XmlUtil::getIntAttr(e, a, -3); } };
    if (which == QLatin1String("uint"))
        return { "unsigned integer", [a](const QDomElement &e) { return XmlUtil::getUIntAttr(e, a, 7u); } };
    if (which == QLatin1String("length"))
        return { "length",
            [a](const QDomElement &e) { return XmlUtil::getLengthAttr(e, a, Distance::pt(10)).pt(); } };
    if (which == QLatin1String("weight"))
        return { "weight",
            [a](const QDomElement &e) { return int(XmlUtil::getWeightAttr(e, a, QFont::Light)); } };
    if (which == QLatin1String("alignment"))
        return { "alignment",
            [a](const QDomElement &e) { return int(XmlUtil::getAlignmentAttr(e, a, Qt::AlignJustify)); } };
    if (which == QLatin1String("wrap"))
        return { "wrap mode", [a](const QDomElement &e) {
                    return int(XmlUtil::getWrapModeAttr(e, a, QTextOption::ManualWrap));
                } };
    // The default is centimetres while an unknown id is expected as points, so the "furlong" row
    // cannot pass by returning the default.
    if (which == QLatin1String("units"))
        return { "units",
            [a](const QDomElement &e) { return int(XmlUtil::getUnitsAttr(e, a, Units::cm()).toEnum()); } };
    if (which == QLatin1String("string"))
        return { "string",
            [a](const QDomElement &e) { return XmlUtil::getStringAttr(e, a, QStringLiteral("dflt")); } };
    return { "", {} };
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row.
class TestXmlUtil : public QObject
{
    Q_OBJECT

private slots:
    // init() runs before every test function and every data row, which is needed because
    // failOnWarning() lasts only for the current one. A message announced with ignoreMessage() is
    // consumed first and does not count as a failure.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void getters_data();
    void getters();
    void i18nAttr();
    void setters_data();
    void setters();
    void lengthRoundTrip();
    void pathData_data();
    void pathData();
    void pathDataWrite();
    void writtenValuesReadBackExactly();
    void colorNodes();
};

void TestXmlUtil::getters_data()
{
    // The order and types of the columns must match the values streamed into each row, and the
    // names must match the QFETCH calls in getters().
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("warns");

    // Points per millimetre, cut to twelve digits. The setters row for 1 mm expects the same
    // digits, so a longer constant in the conversion would change that text.
    const double mm = 2.83464566929;
    struct Row
    {
        const char *tag;
        const char *which;
        bool present;
        const char *text;
        // The type held here also selects the comparison in getters(): a double is compared with a
        // tolerance, anything else exactly. Lengths are therefore written as 10.0 or 72.0, not as
        // integers.
        QVariant expected;
        bool warns;
    };
    // Each row holds tag, selector, presence, text, expected value and whether a warning is due;
    // the text is unused when the attribute is absent. Some limits: 2147483648 is one above the
    // largest int and 4294967296 one above the largest 32-bit unsigned value, so both fall back.
    // Octal 0377 is 3*64 + 7*8 + 7 = 255. A unit without a number counts as zero, silently,
    // whereas a number too large for a double gives the default and a warning.
    const Row rows[] = {
        // Absent and empty attributes give the default silently (text attributes: empty is empty).
        { "double absent", "double", false, "", -7.5, false },
        { "double empty", "double", true, "", -7.5, false },
        { "length empty", "length", true, "", 10.0, false },
        { "string absent", "string", false, "", QStringLiteral("dflt"), false },
        { "string empty", "string", true, "", QString(), false },
        { "units empty", "units", true, "", int(Units::CM), false },
        // Doubles in the C locale, blanks around them ignored.
        { "double blanks", "double", true, " 2.5 ", 2.5, false },
        { "double exponent", "double", true, "1e3", 1000.0, false },
        { "double comma", "double", true, "1,5", -7.5, true },
        { "double infinity", "double", true, "inf", -7.5, true },
        // Booleans.
        { "bool true", "bool", true, "true", true, false },
        { "bool TRUE", "bool", true, "TRUE", true, false },
        { "bool False", "bool", true, "False", false, false },
        { "bool 1", "bool", true, "1", true, false },
        { "bool 0", "bool", true, "0", false, false },
        { "bool yes", "bool", true, "yes", true, true },
        { "bool Yes", "bool", true, "Yes", true, true },
        { "bool 2", "bool", true, "2", true, true },
        // Integers.
        { "int negative", "int", true, "-12", -12, false },
        { "int overflow", "int", true, "2147483648", -3, true },
        { "int fraction", "int", true, "1.5", -3, true },
        // Unsigned: decimal, hex and octal by prefix.
        { "uint hex", "uint", true, "0xff", 255u, false },
        { "uint decimal", "uint", true, "255", 255u, false },
        { "uint octal", "uint", true, "0377", 255u, false },
        { "uint max", "uint", true, "0xffffffff", 0xffffffffu, false },
        { "uint negative", "uint", true, "-1", 7u, true },
        { "uint overflow", "uint", true, "4294967296", 7u, true },
        // Lengths in every unit, points without one.
        { "length in", "length", true, "1in", 72.0, false },
        { "length mm", "length", true, "12.5mm", 12.5 * mm, false },
        { "length mm blank", "length", true, "12.5 mm", 12.5 * mm, false },
        { "length cm", "length", true, "2cm", 2 * 28.3464566929, false },
        { "length pc", "length", true, "2pc", 24.0, false },
        { "length pt", "length", true, "-3.5pt", -3.5, false },
        { "length bare", "length", true, "35.4", 35.4, false },
        { "length unit only", "length", true, "mm", 0.0, false },
        { "length rest ignored", "length", true, "3cm x", 3 * 28.3464566929, false },
        { "length MM", "length", true, "12.5MM", 10.0, true },
        { "length comma", "length", true, "12,5mm", 10.0, true },
        { "length abc", "length", true, "abc", 10.0, true },
        { "length overflow", "length", true, "1e999mm", 10.0, true },
        // Keywords, case-sensitive.
        { "weight bold", "weight", true, "bold", int(QFont::Bold), false },
        { "weight normal", "weight", true, "normal", int(QFont::Normal), false },
        { "weight Bold", "weight", true, "Bold", int(QFont::Light), true },
        { "alignment hcenter", "alignment", true, "hcenter", int(Qt::AlignHCenter), false },
        { "alignment bottom", "alignment", true, "bottom", int(Qt::AlignBottom), false },
        { "alignment vcenter", "alignment", true, "vcenter", int(Qt::AlignVCenter), false },
        { "alignment centre", "alignment", true, "center", int(Qt::AlignJustify), true },
        { "wrap word", "wrap", true, "word", int(QTextOption::WordWrap), false },
        { "wrap anywhere", "wrap", true, "anywhere", int(QTextOption::WrapAnywhere), false },
        { "wrap none", "wrap", true, "none", int(QTextOption::NoWrap), false },
        { "wrap Word", "wrap", true, "Word", int(QTextOption::ManualWrap), true },
        // An unknown unit id is points, without a warning.
        { "units mm", "units", true, "mm", int(Units::MM), false },
        { "units furlong", "units", true, "furlong", int(Units::PT), false },
    };
    for (const Row &r : rows)
        QTest::newRow(r.tag) << QString::fromLatin1(r.which) << r.present << QString::fromLatin1(r.text)
                             << r.expected << r.warns;
}

void TestXmlUtil::getters()
{
    QFETCH(QString, which);
    QFETCH(bool, present);
    QFETCH(QString, text);
    QFETCH(QVariant, expected);
    QFETCH(bool, warns);

    QDomDocument doc;
    const QDomElement e = element(doc, QStringLiteral("a"), text, present);
    const GetterCase g = getter(which);
    // Stops on a misspelt selector, since calling an empty std::function would throw.
    QVERIFY(g.get);
    // Has to come before the getter runs. It works both ways: the announced message is let
    // through, and the test fails if it never arrives.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(badValueWarning(g.kind, QStringLiteral("a"), text)));
    const QVariant got = g.get(e);
    // The tolerance absorbs rounding in products such as 12.5 * mm. The other types are compared
    // as whole variants, where a null and an empty string are equal.
    if (expected.typeId() == QMetaType::Double)
        QVERIFY2(qAbs(got.toDouble() - expected.toDouble()) < 1e-9,
            qPrintable(QStringLiteral("%1 != %2").arg(got.toDouble(), 0, 'g', 17).arg(expected.toDouble())));
    else
        QCOMPARE(got, expected);
}

// Walks through the precedence on one element: a non-empty "_name" wins over "name", an empty
// "_name" is passed over, and the default applies when neither exists.
void TestXmlUtil::i18nAttr()
{
    QDomDocument doc;
    QDomElement e = element(doc);
    e.setAttribute(QStringLiteral("name"), QStringLiteral("plain"));
    QCOMPARE(XmlUtil::getI18nAttr(e, QStringLiteral("name"), QStringLiteral("d")), QStringLiteral("plain"));
    // Present but empty, so the lookup has to go on to the plain attribute.
    e.setAttribute(QStringLiteral("_name"), QString());
    QCOMPARE(XmlUtil::getI18nAttr(e, QStringLiteral("name"), QStringLiteral("d")), QStringLiteral("plain"));
    e.setAttribute(QStringLiteral("_name"), QStringLiteral("translatable"));
    QCOMPARE(
        XmlUtil::getI18nAttr(e, QStringLiteral("name"), QStringLiteral("d")), QStringLiteral("translatable"));
    QCOMPARE(
        XmlUtil::getI18nAttr(element(doc), QStringLiteral("name"), QStringLiteral("d")), QStringLiteral("d"));
}

void TestXmlUtil::setters_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    // Local to this function, so setters() repeats the values as the case numbers 0 to 8.
    // Inserting or reordering an entry here means renumbering the switch there.
    enum { Length, Double, UInt, Int, Bool, Weight, Alignment, Wrap, UnitsAttr };
    QTest::newRow("1 mm") << int(Length) << QVariant(Distance::mm(1).pt()) << "2.83464566929pt";
    QTest::newRow("1 in") << int(Length) << QVariant(72.0) << "72pt";
    QTest::newRow("half point") << int(Length) << QVariant(0.5) << "0.5pt";
    // Fifteen significant digits, so a third is cut after fifteen threes and does not read back
    // bit for bit.
    QTest::newRow("third") << int(Double) << QVariant(1.0 / 3) << "0.333333333333333";
    QTest::newRow("large") << int(Double) << QVariant(1e20) << "1e+20";
    // Unsigned values are written as lower-case hex without padding: 0 becomes 0x0, not
    // 0x00000000.
    QTest::newRow("uint 0") << int(UInt) << QVariant(0u) << "0x0";
    QTest::newRow("opaque black") << int(UInt) << QVariant(0xffu) << "0xff";
    QTest::newRow("opaque white") << int(UInt) << QVariant(0xffffffffu) << "0xffffffff";
    QTest::newRow("int") << int(Int) << QVariant(-5) << "-5";
    QTest::newRow("bool") << int(Bool) << QVariant(false) << "false";
    QTest::newRow("bold") << int(Weight) << QVariant(int(QFont::Bold)) << "bold";
    // Values without a keyword of their own collapse to a fallback, so writing can lose
    // information: demibold becomes normal, right combined with top becomes left, and manual wrap
    // becomes none, which reads back as NoWrap.
    QTest::newRow("demibold") << int(Weight) << QVariant(int(QFont::DemiBold)) << "normal";
    QTest::newRow("right") << int(Alignment) << QVariant(int(Qt::AlignRight)) << "right";
    QTest::newRow("vcenter") << int(Alignment) << QVariant(int(Qt::AlignVCenter)) << "vcenter";
    QTest::newRow("combined") << int(Alignment) << QVariant(int(Qt::AlignRight | Qt::AlignTop)) << "left";
    QTest::newRow("manual wrap") << int(Wrap) << QVariant(int(QTextOption::ManualWrap)) << "none";
    QTest::newRow("boundary wrap") << int(Wrap) << QVariant(int(QTextOption::WrapAtWordBoundaryOrAnywhere))
                                   << "word";
    QTest::newRow("anywhere") << int(Wrap) << QVariant(int(QTextOption::WrapAnywhere)) << "anywhere";
    QTest::newRow("units") << int(UnitsAttr) << QVariant(int(Units::CM)) << "cm";
}

void TestXmlUtil::setters()
{
    QFETCH(int, which);
    QFETCH(QVariant, value);
    QFETCH(QString, text);

    QDomDocument doc;
    QDomElement e = element(doc);
    const QString a = QStringLiteral("a");
    // The numbers follow the enum in setters_data(). A number without a case would write nothing,
    // and the comparison below would fail on an empty text.
    switch (which) {
    case 0:
        XmlUtil::setLengthAttr(e, a, Distance::pt(value.toDouble()));
        break;
    case 1:
        XmlUtil::setDoubleAttr(e, a, value.toDouble());
        break;
    case 2:
        XmlUtil::setUIntAttr(e, a, value.toUInt());
        break;
    case 3:
        XmlUtil::setIntAttr(e, a, value.toInt());
        break;
    case 4:
        XmlUtil::setBoolAttr(e, a, value.toBool());
        break;
    case 5:
        XmlUtil::setWeightAttr(e, a, QFont::Weight(value.toInt()));
        break;
    case 6:
        XmlUtil::setAlignmentAttr(e, a, Qt::Alignment(value.toInt()));
        break;
    case 7:
        XmlUtil::setWrapModeAttr(e, a, QTextOption::WrapMode(value.toInt()));
        break;
    case 8:
        XmlUtil::setUnitsAttr(e, a, Units(Units::Enum(value.toInt())));
        break;
    }
    QCOMPARE(e.attribute(a), text);
}

void TestXmlUtil::lengthRoundTrip()
{
    // Written with fifteen significant digits: a millimetre comes back exactly.
    QDomDocument doc;
    QDomElement e = element(doc);
    XmlUtil::setLengthAttr(e, QStringLiteral("w"), Distance::mm(1));
    // Uses == on purpose, because QCOMPARE on doubles accepts a small relative difference and
    // would not prove exactness.
    QVERIFY(XmlUtil::getLengthAttr(e, QStringLiteral("w"), Distance()).pt() == Distance::mm(1).pt());
    QCOMPARE(XmlUtil::units(), Units::pt());
}

void TestXmlUtil::pathData_data()
{
    QTest::addColumn<QString>("data");
    // The unit travels as an int and is turned back into a Units value in pathData().
    QTest::addColumn<int>("unit");
    QTest::addColumn<QPainterPath>("expected");

    // closeSubpath() adds a line back to the start when the current point is elsewhere, so this
    // path has four elements: one move and three lines.
    QPainterPath triangle;
    triangle.moveTo(0, 0);
    triangle.lineTo(10, 0);
    triangle.lineTo(10, 10);
    triangle.closeSubpath();
    QTest::newRow("closed triangle") << "M 0 0 L 10 0 L 10 10 Z" << int(Units::PT) << triangle;

    // Numbers after a complete move are dropped, unlike in SVG, where they would be an implied
    // line. A command short of a coordinate, such as "L 5", is dropped whole.
    QPainterPath moveOnly;
    moveOnly.moveTo(0, 0);
    QTest::newRow("stray numbers skipped") << "M 0 0 10 10" << int(Units::PT) << moveOnly;
    QTest::newRow("incomplete command") << "M 0 0 L 5" << int(Units::PT) << moveOnly;

    QPainterPath rel;
    rel.moveTo(5, 5);
    QTest::newRow("relative move on empty path") << "m 5 5" << int(Units::PT) << rel;

    // The relative move counts from the point before it: 10 + 5 = 15. QPainterPath replaces a move
    // that directly follows another, so only the move to 15,15 and the line remain.
    QPainterPath relLine;
    relLine.moveTo(10, 10);
    relLine.moveTo(15, 15);
    relLine.lineTo(20, 20);
    QTest::newRow("relative move then line") << "M 10 10 m 5 5 L 20 20" << int(Units::PT) << relLine;

    // H keeps the current y and V the current x. From 10,5 the relative steps give 10 + 2 = 12,
    // then 5 + 3 = 8, then 13,9.
    QPainterPath hv;
    hv.moveTo(1, 2);
    hv.lineTo(10, 2);
    hv.lineTo(10, 5);
    hv.lineTo(12, 5);
    hv.lineTo(12, 8);
    hv.lineTo(13, 9);
    QTest::newRow("H V h v l") << "M  1 2 H 10 V 5 h 2 v 3 l 1 1" << int(Units::PT) << hv;

    // Only the first letter of the token "M10" counts; the 10 is lost and the point is 20,30.
    QPainterPath command;
    command.moveTo(20, 30);
    QTest::newRow("rest of command token ignored") << "M10 20 30" << int(Units::PT) << command;

    QPainterPath picas;
    picas.moveTo(0, 0);
    picas.lineTo(12, 0);
    QTest::newRow("picas") << "M 0 0 L 1 0" << int(Units::PC) << picas;

    // Inches times 72, so 0.5 becomes 36. In the relative curve all three points count from the
    // current point 144,72 and not from one another: "0 1" gives 144,144, "1 1" gives 216,144 and
    // "1 2" gives 216,216.
    QPainterPath curve;
    curve.moveTo(72, 0);
    curve.cubicTo(72, 36, 144, 36, 144, 72);
    curve.cubicTo(144, 72 + 72, 216, 72 + 72, 216, 72 + 144);
    QTest::newRow("cubic curves in inches")
        << "M 1 0 C 1 0.5 2 0.5 2 1 c 0 1 1 1 1 2" << int(Units::IN) << curve;
}

void TestXmlUtil::pathData()
{
    QFETCH(QString, data);
    QFETCH(int, unit);
    QFETCH(QPainterPath, expected);

    QDomDocument doc;
    const QDomElement e = element(doc, QStringLiteral("d"), data);
    const QPainterPath path = XmlUtil::getPathDataAttr(e, QStringLiteral("d"), Units(Units::Enum(unit)));
    // Checked first, because the loop indexes both paths with the same counter.
    QCOMPARE(path.elementCount(), expected.elementCount());
    for (int i = 0; i < path.elementCount(); ++i) {
        QCOMPARE(path.elementAt(i).type, expected.elementAt(i).type);
        // An absolute tolerance, since many expected coordinates are 0, where a relative
        // comparison leaves no room for rounding.
        QVERIFY(qAbs(path.elementAt(i).x - expected.elementAt(i).x) < 1e-9);
        QVERIFY(qAbs(path.elementAt(i).y - expected.elementAt(i).y) < 1e-9);
    }
}

void TestXmlUtil::pathDataWrite()
{
    QDomDocument doc;
    QDomElement e = element(doc);

    // Lines in millimetres; a closed subpath is its line back to the start.
    QPainterPath square;
    square.moveTo(0, 0);
    // The path itself is in points; the unit passed to the writer turns these 28.3464566929 points
    // back into the plain 10 of the text.
    square.lineTo(Distance::mm(10).pt(), 0);
    square.lineTo(Distance::mm(10).pt(), Distance::mm(5).pt());
    square.closeSubpath();
    XmlUtil::setPathDataAttr(e, QStringLiteral("d"), square, Units::mm());
    QCOMPARE(e.attribute(QStringLiteral("d")), QStringLiteral("M 0 0 L 10 0 L 10 5 L 0 0"));

    // Curves are kept, and read back into the same path.
    QPainterPath curve;
    curve.moveTo(0, 0);
    curve.cubicTo(10, 0, 20, 10, 20, 20);
    // QPainterPath stores a quadratic curve as a cubic one. From 20,20 its control points become
    // 80/3,80/3 and 100/3,80/3, whose endless decimals are why the text is compared only up to the
    // second C and the points with a wider tolerance.
    curve.quadTo(30, 30, 40, 20);
    XmlUtil::setPathDataAttr(e, QStringLiteral("d"), curve, Units::pt());
    QVERIFY(e.attribute(QStringLiteral("d")).startsWith(QStringLiteral("M 0 0 C 10 0 20 10 20 20 C ")));
    const QPainterPath back = XmlUtil::getPathDataAttr(e, QStringLiteral("d"), Units::pt());
    QCOMPARE(back.elementCount(), curve.elementCount());
    for (int i = 0; i < curve.elementCount(); ++i) {
        QCOMPARE(back.elementAt(i).type, curve.elementAt(i).type);
        QVERIFY(qAbs(back.elementAt(i).x - curve.elementAt(i).x) < 1e-4);
        QVERIFY(qAbs(back.elementAt(i).y - curve.elementAt(i).y) < 1e-4);
    }

    // Whatever the reader accepts is written so that it reads back to the same text. A subpath
    // closed on its bare move, then drawn from, used to write the move twice.
    const char *const inputs[] = {
        " L 0127 L Mc 0 2 Z7 L 0 0",
        "M 0 2 Z L 0 0",
        "M 1 1 M 2 2 L 3 3",
        "M 0 0 L 5 5 Z Z L 1 1 M 4 4",
        "l 3 3 z m 1 1 Z C 1 2 3 4 5 6 Z",
    };
    // The first pass may change the text, for instance by merging moves or dropping incomplete
    // commands. What is required is that a second pass over its own output changes nothing more.
    for (const char *input : inputs) {
        QDomElement in = element(doc, QStringLiteral("d"), QString::fromLatin1(input));
        XmlUtil::setPathDataAttr(e, QStringLiteral("d"),
            XmlUtil::getPathDataAttr(in, QStringLiteral("d"), Units::pt()), Units::pt());
        const QString first = e.attribute(QStringLiteral("d"));
        // The path is read completely before the same attribute is overwritten, as arguments are
        // evaluated before the call.
        XmlUtil::setPathDataAttr(e, QStringLiteral("d"),
            XmlUtil::getPathDataAttr(e, QStringLiteral("d"), Units::pt()), Units::pt());
        QVERIFY2(e.attribute(QStringLiteral("d")) == first,
            qPrintable(QStringLiteral("%1: %2 then %3")
                           .arg(QLatin1String(input), first, e.attribute(QStringLiteral("d")))));
    }
}

void TestXmlUtil::colorNodes()
{
    QDomDocument doc;
    // The base name: the packed colour is stored under it, the field key and the spot colour parts
    // under the same name with a suffix. Each block below uses a fresh element so that no
    // attribute carries over.
    const QString b = QStringLiteral("fill_color");

    // A fixed colour is the packed value; read back it is the same node.
    {
        QDomElement e = element(doc);
        // Packed as red, green, blue, alpha from the highest byte down: full red with alpha 0x80.
        const ColorNode red(false, 0xff000080u, QString());
        XmlUtil::setColorNodeAttr(e, b, red);
        QCOMPARE(e.attribute(b), QStringLiteral("0xff000080"));
        // A fixed colour must leave no field or spot attribute behind, as those would change what
        // is read back.
        QCOMPARE(e.attributes().count(), 1);
        QCOMPARE(XmlUtil::getColorNodeAttr(e, b, 0u), red);
    }
    // A field node writes only its key and reads back with the default colour.
    {
        QDomElement e = element(doc);
        XmlUtil::setColorNodeAttr(e, b, ColorNode(QStringLiteral("ink")));
        QCOMPARE(e.attributes().count(), 1);
        QCOMPARE(e.attribute(QStringLiteral("fill_color_field")), QStringLiteral("ink"));
        const ColorNode back = XmlUtil::getColorNodeAttr(e, b, 0x000000ffu);
        QVERIFY(back.isField());
        QCOMPARE(back.key(), QStringLiteral("ink"));
        // No packed value was written, so the colour can only come from the default passed to the
        // getter.
        QCOMPARE(back.rgba(), 0x000000ffu);
    }
    // A spot colour: five attributes in force, the empty library written as User.
    {
        QDomElement e = element(doc);
        ColorNode node(false, 0x1234abffu, QString());
        SpotColor spot;
        spot.name = QStringLiteral("Reflex Blue");
        spot.alternateColor = QColor(0x12, 0x34, 0xab);
        spot.tintPercent = 40;
        spot.overprint = true;
        node.setSpotColor(spot);
        XmlUtil::setColorNodeAttr(e, b, node);
        QCOMPARE(e.attribute(QStringLiteral("fill_color_spot_name")), QStringLiteral("Reflex Blue"));
        QCOMPARE(e.attribute(QStringLiteral("fill_color_spot_library")), QStringLiteral("User"));
        QCOMPARE(e.attribute(QStringLiteral("fill_color_spot_alternate")), QStringLiteral("#1234AB"));
        QCOMPARE(e.attribute(QStringLiteral("fill_color_spot_tint")), QStringLiteral("40"));
        QCOMPARE(e.attribute(QStringLiteral("fill_color_spot_overprint")), QStringLiteral("true"));
        const ColorNode back = XmlUtil::getColorNodeAttr(e, b, 0u);
        QVERIFY(back.hasSpotColor());
        // The library was empty before writing, so a spot colour without one does not come back
        // equal to the original.
        QCOMPARE(back.spotColor().library, QStringLiteral("User"));
        QCOMPARE(back.spotColor().tintPercent, 40.0);
        QVERIFY(back.spotColor().overprint);
        QCOMPARE(back.spotColor().alternateColor, QColor(0x12, 0x34, 0xab));
    }
    // Reading: trimmed name, defaults for the rest (alternate from the node colour).
    {
        QDomElement e = element(doc);
        e.setAttribute(b, QStringLiteral("0x00ff00ff"));
        e.setAttribute(QStringLiteral("fill_color_spot_name"), QStringLiteral("  Green  "));
        const ColorNode node = XmlUtil::getColorNodeAttr(e, b, 0u);
        QVERIFY(node.hasSpotColor());
        QCOMPARE(node.spotColor().name, QStringLiteral("Green"));
        QCOMPARE(node.spotColor().library, QStringLiteral("User"));
        // Derived from the packed 0x00ff00ff with its alpha left out, since no alternate attribute
        // is set.
        QCOMPARE(node.spotColor().alternateColor, QColor(0, 255, 0));
        QCOMPARE(node.spotColor().tintPercent, 100.0);
        QVERIFY(!node.spotColor().overprint);
        // An absent library gives User, but one that is present and empty stays empty.
        e.setAttribute(QStringLiteral("fill_color_spot_library"), QString());
        QCOMPARE(XmlUtil::getColorNodeAttr(e, b, 0u).spotColor().library, QString());
    }
    // No spot colour for a blank name or an alternate colour that does not parse.
    {
        QDomElement e = element(doc);
        e.setAttribute(QStringLiteral("fill_color_spot_name"), QStringLiteral("   "));
        QVERIFY(!XmlUtil::getColorNodeAttr(e, b, 0xffu).hasSpotColor());
        // The name is now valid, so only the unreadable alternate can be what rejects the spot
        // colour.
        e.setAttribute(QStringLiteral("fill_color_spot_name"), QStringLiteral("Red"));
        e.setAttribute(QStringLiteral("fill_color_spot_alternate"), QStringLiteral("nonsense"));
        QVERIFY(!XmlUtil::getColorNodeAttr(e, b, 0xffu).hasSpotColor());
    }
    // A bad packed value gives the default colour with the unsigned warning.
    {
        QDomElement e = element(doc, b, QStringLiteral("red"));
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(badValueWarning("unsigned integer", b, QStringLiteral("red"))));
        QCOMPARE(XmlUtil::getColorNodeAttr(e, b, 0xffu).rgba(), 0xffu);
    }
}

void TestXmlUtil::writtenValuesReadBackExactly()
{
    // Points a hundred-thousandth apart stayed apart only until saved: the written path read
    // back with a segment of no length, which the reader drops (found by fuzzing).
    QDomDocument doc;
    QDomElement e = element(doc);
    // With six significant digits both y values would be written as 43.3013 and the line would
    // vanish, leaving one element instead of two.
    QPainterPath near;
    near.moveTo(5, 43.30127);
    near.lineTo(5, 43.30128);
    XmlUtil::setPathDataAttr(e, QStringLiteral("d"), near, Units::pt());
    const QPainterPath back = XmlUtil::getPathDataAttr(e, QStringLiteral("d"), Units::pt());
    QCOMPARE(back.elementCount(), 2);
    QCOMPARE(back.elementAt(1).y, 43.30128);

    // Each value has at most fifteen significant digits, so fifteen written digits are enough to
    // restore it. With six, 1077777 would come back as 1077780, far outside the small relative
    // difference that QCOMPARE allows for doubles.
    for (const double value : { 1077777.0, 0.3, 1e-7, 123456.789012345, -2.5e300 }) {
        XmlUtil::setDoubleAttr(e, QStringLiteral("v"), value);
        QCOMPARE(XmlUtil::getDoubleAttr(e, QStringLiteral("v"), 0), value);
        XmlUtil::setLengthAttr(e, QStringLiteral("w"), Distance::pt(value));
        QCOMPARE(XmlUtil::getLengthAttr(e, QStringLiteral("w"), Distance()).pt(), value);
    }
}

// Runs with a QCoreApplication only, so no display is needed. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestXmlUtil)
#include "tst_xmlutil.moc"
