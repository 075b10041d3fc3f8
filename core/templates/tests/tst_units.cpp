/*
 * Checks lengths and their units, the point, size and region types built on them, and the text
 * helpers for fractions and part names. Most checks are driven by tables: a slot ending in _data
 * fills the rows, and the slot of the same name runs once per row and fetches the columns by name
 * and type. Lengths are compared in points, the common measure behind the units. Warnings count as
 * behaviour here: an unexpected one fails the test, and an expected one must be announced just
 * before the call that causes it.
 */
#include "templates/Distance.h"
#include "templates/Point.h"
#include "templates/Region.h"
#include "templates/Size.h"
#include "templates/StrUtil.h"
#include "templates/Units.h"

#include <QDebug>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

using namespace quorvel::model;

namespace {

// The tolerance is absolute and inclusive, so a tol of 0 demands equal values. Callers with large
// numbers have to scale it themselves, as toString does.
bool near(double a, double b, double tol = 1e-9)
{
    return std::fabs(a - b) <= tol;
}

// Returns what streaming the value into a QDebug writes. The QDebug is a temporary that is
// destroyed at the end of its statement, so the text is complete before out is returned. The blank
// QDebug adds after an item is kept.
template<typename T>
QString debugText(const T &value)
{
    QString out;
    QDebug(&out) << value;
    return out;
}

} // namespace

class TestUnits : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each function and each data row. The cases that expect silence, such as the
    // unknown ids in badUnits, depend on it.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void unitTable_data();
    void unitTable();
    void badUnits();
    void conversions_data();
    void conversions();
    void toString_data();
    void toString();
    void fromString_data();
    void fromString();
    void arithmetic();
    void debugOutput();
    void pointSizeRegion();
    void formatFraction_data();
    void formatFraction();
    void spans();
    void comparePartNames_data();
    void comparePartNames();
};

// Column e is the enum value and also the index into the factories array in unitTable, so rows,
// enum and array must keep the same order. The points column is the length of one unit in points,
// and digits is the number of decimals in the resolution: 0.001 has 3.
void TestUnits::unitTable_data()
{
    QTest::addColumn<int>("e");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("resolution");
    QTest::addColumn<int>("digits");

    QTest::newRow("pt") << 0 << "pt" << "points" << 1.0 << 0.01 << 2;
    QTest::newRow("in") << 1 << "in" << "inches" << 72.0 << 0.001 << 3;
    // This is 72 / 25.4 cut to eleven decimals, and the cm factor is ten times it. Results in mm
    // therefore differ from exact ones in the eleventh decimal or so, as the conversions rows
    // show.
    QTest::newRow("mm") << 2 << "mm" << "mm" << 2.83464566929 << 0.01 << 2;
    QTest::newRow("cm") << 3 << "cm" << "cm" << 28.3464566929 << 0.001 << 3;
    QTest::newRow("pc") << 4 << "pc" << "picas" << 12.0 << 0.01 << 2;
}

void TestUnits::unitTable()
{
    QFETCH(int, e);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(double, resolution);
    QFETCH(int, digits);

    // Builds the same unit once from the enum and once from the id; the checks below use both, so
    // a mismatch between the two ways in shows up.
    const Units fromEnum(static_cast<Units::Enum>(e));
    const Units fromId(id);
    QCOMPARE(int(fromId.toEnum()), e);
    QCOMPARE(fromEnum.toIdString(), id);
    QCOMPARE(fromEnum.toTrName(), name);
    QCOMPARE(fromEnum.resolution(), resolution);
    QCOMPARE(fromEnum.resolutionDigits(), digits);
    QVERIFY(Units::isIdValid(id));
    // The factor is the written constant exactly, in both directions.
    QCOMPARE(Distance(1, fromEnum).pt(), points);
    QCOMPARE(Distance(points, Units::PT).inUnits(fromId), 1.0);

    // Indexed by e, which runs from 0 to 4. A further row in the table needs a further factory
    // here.
    const Units factories[] = { Units::pt(), Units::in(), Units::mm(), Units::cm(), Units::pc() };
    QCOMPARE(factories[e], fromEnum);
}

// Separates the two kinds of bad input: an unknown id falls back to points without a word, while a
// bad enum value falls back to points with a warning as soon as a Units is made from it.
void TestUnits::badUnits()
{
    // Ids are case-sensitive and unknown ids are points, silently.
    QCOMPARE(Units(QStringLiteral("MM")).toEnum(), Units::PT);
    QCOMPARE(Units(QString()).toEnum(), Units::PT);
    QVERIFY(!Units::isIdValid(QStringLiteral("Pt")));
    QVERIFY(!Units::isIdValid(QString()));
    // With points as the fallback the number passes through unscaled: 3 furlong is 3 pt, and 36 pt
    // asked for in "IN" stays 36 instead of becoming 0.5.
    QCOMPARE(Distance(3, QStringLiteral("furlong")).pt(), 3.0);
    QCOMPARE(Distance::pt(36).inUnits(QStringLiteral("IN")), 36.0);

    // A bad enum warns once when it becomes a Units, and not when it only scales a number.
    QTest::ignoreMessage(QtWarningMsg, "Bad Units::Enum value = 7.");
    QCOMPARE(Units(static_cast<Units::Enum>(7)).toEnum(), Units::PT);
    QTest::ignoreMessage(QtWarningMsg, "Bad Units::Enum value = -1.");
    QCOMPARE(Units(static_cast<Units::Enum>(-1)).toIdString(), QStringLiteral("pt"));
    // No message is announced for this call or the next, so a warning from either would fail the
    // test.
    QCOMPARE(Distance(3, static_cast<Units::Enum>(7)).pt(), 3.0);
    QCOMPARE(Distance::pt(5).inUnits(static_cast<Units::Enum>(9)), 5.0);
}

void TestUnits::conversions_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("expected");

    QTest::newRow("1in in pt") << 1.0 << "in" << "pt" << 72.0;
    // 25.4 * 2.83464566929 is 71.999999999966, and in the next row 36 / 2.83464566929 is
    // 12.700000000006. Both come from the shortened mm constant.
    QTest::newRow("25.4mm is not quite 72pt") << 25.4 << "mm" << "pt" << 71.999999999966;
    QTest::newRow("36pt in mm") << 36.0 << "pt" << "mm" << 12.700000000006;
    QTest::newRow("2cm in pt") << 2.0 << "cm" << "pt" << 56.6929133858;
    QTest::newRow("1cm in mm") << 1.0 << "cm" << "mm" << 10.0;
    // Conversions go through points: 3 * 12 = 36 pt, then 36 / 72 = 0.5 in.
    QTest::newRow("3pc in in") << 3.0 << "pc" << "in" << 0.5;
    QTest::newRow("0.5pt in pc") << 0.5 << "pt" << "pc" << 0.5 / 12;
    QTest::newRow("negative") << -2.0 << "in" << "pc" << -12.0;
}

// Takes each pair of units through the overloads for id, Units and enum, which must agree. The
// last check uses a tolerance of 0 because both constructors should multiply by the very same
// factor.
void TestUnits::conversions()
{
    QFETCH(double, value);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, expected);

    const Distance d(value, from);
    // Seventeen significant digits identify a double uniquely, so the failure text shows even the
    // smallest deviation.
    QVERIFY2(near(d.inUnits(to), expected), qPrintable(QString::number(d.inUnits(to), 'g', 17)));
    QVERIFY(near(d.inUnits(Units(to)), expected));
    QVERIFY(near(d.inUnits(Units(to).toEnum()), expected));
    QVERIFY(near(Distance(value, Units(from).toEnum()).pt(), d.pt(), 0));
}

void TestUnits::toString_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");

    QTest::newRow("36pt in mm") << 36.0 << "mm" << "12.7mm";
    QTest::newRow("72pt in in") << 72.0 << "in" << "1in";
    // Six significant digits, not six decimals: 0.5 / 12 = 0.041666... is written as 0.0416667,
    // and 100 pt in cm as 3.52778.
    QTest::newRow("0.5pt in pc") << 0.5 << "pc" << "0.0416667pc";
    QTest::newRow("six digits") << 100.0 << "cm" << "3.52778cm";
    QTest::newRow("points") << 13.5 << "pt" << "13.5pt";
    QTest::newRow("zero") << 0.0 << "in" << "0in";
    // With six significant digits the number format switches to an exponent from a million
    // upwards. fromString has to accept that form for the round trip in toString.
    QTest::newRow("large uses exponent") << 1.0e7 << "pt" << "1e+07pt";
    // The suffix comes from the unit actually used, so an unknown id is written as pt and the text
    // still reads back correctly.
    QTest::newRow("unknown id is points") << 36.0 << "yd" << "36pt";
}

void TestUnits::toString()
{
    QFETCH(double, points);
    QFETCH(QString, unit);
    QFETCH(QString, expected);

    // The round trip at the end scales its tolerance with the value, since six digits give a
    // relative error. For example 3.52778cm reads back as about 100.00006 pt, within the 0.001
    // allowed for 100 pt. For zero the tolerance is zero and 0in must give exactly 0.
    const Distance d = Distance::pt(points);
    QCOMPARE(d.toString(unit), expected);
    QCOMPARE(d.toString(Units(unit)), expected);
    QCOMPARE(d.toString(Units(unit).toEnum()), expected);
    // What is written reads back within the six digits.
    QVERIFY(near(Distance::fromString(expected).pt(), points, std::fabs(points) * 1e-5));
}

// The text is read as a number, optional blanks and then a word for the unit. A missing word means
// points silently, whereas a word that is no known id keeps the number as points and warns.
void TestUnits::fromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("warns");

    QTest::newRow("bare number is points") << "10" << 10.0 << false;
    QTest::newRow("cm") << "2cm" << 56.6929133858 << false;
    QTest::newRow("mm") << "12.5mm" << 12.5 * 2.83464566929 << false;
    QTest::newRow("blank before unit") << "12.5 mm" << 12.5 * 2.83464566929 << false;
    QTest::newRow("trailing text ignored") << "  12.5mm trailing" << 12.5 * 2.83464566929 << false;
    QTest::newRow("inches") << "0.125in" << 9.0 << false;
    QTest::newRow("picas") << "2pc" << 24.0 << false;
    QTest::newRow("negative") << "-3pt" << -3.0 << false;
    QTest::newRow("leading dot") << ".5in" << 36.0 << false;
    QTest::newRow("exponent") << "1e1in" << 720.0 << false;
    // Without a number the result is zero and the unit is not complained about.
    QTest::newRow("no number") << "mm" << 0.0 << false;
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("unknown word") << "10 furlongs" << 10.0 << true;
    QTest::newRow("ids are case-sensitive") << "3MM" << 3.0 << true;
    // The e counts as an exponent only if digits follow, as in 1e1in, which is 10 in or 720 pt.
    // Here the number ends at 2 and "em" is looked up as a unit, hence the warning.
    QTest::newRow("exponent without digits is a word") << "2em" << 2.0 << true;
    // The number is too large for a double, and the result is zero instead of an infinite length.
    QTest::newRow("overflow is no length") << "1e999mm" << 0.0 << false;
}

void TestUnits::fromString()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(bool, warns);

    // The warning quotes the whole input, not just the word that was not recognised.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Invalid Units in string: \"%1\"").arg(text)));
    QVERIFY(near(Distance::fromString(text).pt(), points));
}

// Uses a = 10 pt and b = 72 pt throughout, so the expected values can be worked out by hand.
void TestUnits::arithmetic()
{
    const Distance a = Distance::pt(10);
    const Distance b = Distance::in(1);
    QCOMPARE((a + b).pt(), 82.0);
    QCOMPARE((a - b).pt(), -62.0);
    QCOMPARE((-a).pt(), -10.0);
    QCOMPARE((a * 3).pt(), 30.0);
    QCOMPARE((3 * a).pt(), 30.0);
    QCOMPARE((b / 2).pt(), 36.0);
    // Dividing a length by a length gives a plain number, 72 / 10 = 7.2, while dividing by a
    // number, as in the line above, gives a length.
    QCOMPARE(b / a, 7.2);
    QCOMPARE(fabs(a - b), Distance::pt(62));
    QCOMPARE(min(a, b), a);
    QCOMPARE(max(a, b), b);
    QVERIFY(a < b && a <= b && b > a && b >= a && a != b && a == Distance::pt(10));
    QCOMPARE(Distance().pt(), 0.0);
    QCOMPARE(EPSILON.pt(), 0.5);
    // Runs through 10 + 72 = 82, 82 - 2 = 80, 80 * 2 = 160 and 160 / 4 = 40. Each operator must
    // change c itself for the final value to come out.
    Distance c = a;
    c += b;
    c -= Distance::pt(2);
    c *= 2;
    c /= 4;
    QCOMPARE(c.pt(), 40.0);
    QCOMPARE(Distance::mm(10).cm(), 1.0);
}

void TestUnits::debugOutput()
{
    // The unit is written directly after the number, and the blank at the end is QDebug's own
    // automatic spacing.
    QCOMPARE(debugText(Distance::pt(144)), QStringLiteral("144pt "));
    QCOMPARE(debugText(Distance::mm(1)), QStringLiteral("2.83465pt "));

    // The spacing of the stream is left as it was.
    QString out;
    QDebug(&out).nospace() << Distance::pt(1) << Distance::pt(2);
    QCOMPARE(out, QStringLiteral("1pt2pt"));
    // A QDebug on a string appends to it, so the earlier text has to be removed first.
    out.clear();
    QDebug(&out) << Distance::pt(1) << Distance::pt(2);
    QCOMPARE(out, QStringLiteral("1pt 2pt "));
}

void TestUnits::pointSizeRegion()
{
    // y decides first, x only on exactly equal y.
    QVERIFY(Point(Distance::pt(5), Distance::pt(1)) < Point(Distance::pt(0), Distance::pt(2)));
    QVERIFY(Point(Distance::pt(0), Distance::pt(2)) < Point(Distance::pt(5), Distance::pt(2)));
    // A point is not less than an equal one, as sorting and ordered containers require of the
    // operator.
    QVERIFY(!(Point(Distance::pt(5), Distance::pt(2)) < Point(Distance::pt(5), Distance::pt(2))));

    Size size(Distance::pt(10), Distance::pt(20));
    size.setW(Distance::pt(30));
    size.setH(Distance::in(1));
    QCOMPARE(size.qSizeF(), QSizeF(30, 72));

    QCOMPARE(Region().rect(), QRectF());
    // The corners are given with the larger one first. rect() still starts at the smaller
    // coordinates, (2, 5), and has a positive size: 10 - 2 = 8 by 20 - 5 = 15.
    Region r(Distance::pt(10), Distance::pt(20), Distance::pt(2), Distance::pt(5));
    QCOMPARE(r.rect(), QRectF(2, 5, 8, 15));
    r.setX1(Distance::pt(0));
    r.setY1(Distance::pt(0));
    r.setX2(Distance::pt(4));
    r.setY2(Distance::pt(3));
    QCOMPARE(r.rect(), QRectF(0, 0, 4, 3));
    QCOMPARE(r.x2().pt(), 4.0);
    QCOMPARE(r.y2().pt(), 3.0);
}

// A value close enough to a whole number or to a recognised fraction is written with superscript
// and subscript digits. Otherwise it falls back to three decimals.
void TestUnits::formatFraction_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << 4.0 << "4";
    QTest::newRow("half") << 0.5 << QString::fromUtf8("¹/₂");
    QTest::newRow("one and a half") << 1.5 << QString::fromUtf8("1¹/₂");
    QTest::newRow("eighths") << 2.625 << QString::fromUtf8("2⁵/₈");
    QTest::newRow("thirds") << 4.3333333 << QString::fromUtf8("4¹/₃");
    QTest::newRow("two thirds") << 0.6666667 << QString::fromUtf8("²/₃");
    QTest::newRow("quarter") << 0.75 << QString::fromUtf8("³/₄");
    // 1.46875 is 1 + 15/32, so both numerator and denominator have two digits, and each digit
    // needs its own raised or lowered character.
    QTest::newRow("two-digit numerator") << 1.46875 << QString::fromUtf8("1¹⁵/₃₂");
    QTest::newRow("sixteenths") << 0.4375 << QString::fromUtf8("⁷/₁₆");
    // The match has a tolerance, which lets inputs such as 4.3333333 count as thirds. The leftover
    // 0.00004 is dropped here for the same reason.
    QTest::newRow("almost whole") << 3.00004 << "3";
    QTest::newRow("no fraction") << 0.1 << "0.100";
    QTest::newRow("64ths are not recognised") << 0.015625 << "0.016";
    // Even a whole negative number takes the decimal fallback.
    QTest::newRow("negatives never fit") << -2.0 << "-2.000";
}

void TestUnits::formatFraction()
{
    QFETCH(double, x);
    QFETCH(QString, expected);
    QCOMPARE(StrUtil::formatFraction(x), expected);
}

// The index is both input and output: a span starts at it and leaves it on the first character not
// taken. If that first character is of the wrong kind, or the text has ended, the result is empty
// and the index stays, so a caller can alternate the two functions to walk through a string.
void TestUnits::spans()
{
    const QString s = QStringLiteral("AB12C");
    int i = 2;
    QCOMPARE(StrUtil::spanDigits(s, &i), QStringLiteral("12"));
    QCOMPARE(i, 4);
    QCOMPARE(StrUtil::spanDigits(s, &i), QString());
    QCOMPARE(i, 4);
    QCOMPARE(StrUtil::spanNonDigits(s, &i), QStringLiteral("C"));
    QCOMPARE(i, 5);
    QCOMPARE(StrUtil::spanNonDigits(s, &i), QString());
    QCOMPARE(i, 5);
    i = 0;
    QCOMPARE(StrUtil::spanNonDigits(s, &i), QStringLiteral("AB"));
    QCOMPARE(i, 2);

    // Numbers beyond ASCII (superscripts, fractions, other scripts) are number characters;
    // ASCII punctuation never is.
    const QString u = QString::fromUtf8("x²½٣-");
    // Starts behind the x and takes three characters, one QChar each, so the index ends at 4, on
    // the hyphen.
    i = 1;
    QCOMPARE(StrUtil::spanDigits(u, &i), QString::fromUtf8("²½٣"));
    QCOMPARE(i, 4);
    QCOMPARE(StrUtil::spanNonDigits(u, &i), QStringLiteral("-"));
}

// Names are compared chunk by chunk, text against text and number against number, and the first
// difference decides. Numbers compare by value and text without regard to case, so different
// strings can be equal, such as A01 and A1.
void TestUnits::comparePartNames_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    QTest::newRow("equal") << "5160" << "5160" << 0;
    QTest::newRow("both empty") << "" << "" << 0;
    QTest::newRow("empty first") << "" << "A" << -1;
    QTest::newRow("numeric value, not length") << "5160" << "15160" << -1;
    QTest::newRow("A2 before A10") << "A2" << "A10" << -1;
    QTest::newRow("case ignored") << "a10" << "A10" << 0;
    QTest::newRow("leading zeros") << "A01" << "A1" << 0;
    // The chunks compared are "AB" and "A", because a text chunk runs up to the first digit. The
    // longer one sorts later.
    QTest::newRow("text chunk against text chunk") << "AB" << "A1" << 1;
    QTest::newRow("suffix") << "8160" << "5160-A" << 1;
    QTest::newRow("longer after shorter") << "A1" << "A" << 1;
    QTest::newRow("brand first") << "Acme 99" << "Brand 1" << -1;
    // The chunks "Acme ", 5160 and "-" are equal, so the last number decides, and 2 is less than
    // 10.
    QTest::newRow("multi-chunk") << "Acme 5160-2" << "Acme 5160-10" << -1;
    // Twenty nines exceed the 64-bit range, the conversion fails and the chunk has the value 0,
    // equal to A0.
    QTest::newRow("too long for 64 bits counts as 0") << "A99999999999999999999" << "A0" << 0;
    // The superscript belongs to a number chunk, as in spans, but does not convert to a number and
    // so also has the value 0.
    QTest::newRow("superscripts count as 0") << QString::fromUtf8("A²") << "A0" << 0;
}

void TestUnits::comparePartNames()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(StrUtil::comparePartNames(a, b), expected);
    // Swapping the arguments must flip the sign, or sorting by this function would depend on the
    // order of the calls. Identical strings are left out because the swap changes nothing.
    if (a != b)
        QCOMPARE(StrUtil::comparePartNames(b, a), -expected);
}

QTEST_GUILESS_MAIN(TestUnits)
#include "tst_units.moc"
