/*
 * Converts between the text of XML attributes and the typed values of the label model. Getters and
 * setters come in matching pairs, so a format stays readable only while both sides agree on
 * keywords, number form and attribute suffixes. The typed getters mostly follow one path: fetch
 * the text, return the default if it is empty, convert it, and otherwise warn through one shared
 * helper and return the default. Setters format numbers in one common way. The write unit is the
 * only state kept between calls; path data ignores it and uses the unit its caller passes.
 */
#include "templates/XmlUtil.h"

#include "templates/LengthText_p.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QVector>

namespace quorvel::model {

// Shared by the whole process, so a change made for one document stays in force for the next one
// written until it is set again.
Units XmlUtil::mUnits = Units::pt();

namespace {

void warnBad(const char *message, const QDomElement &node, const QString &name, const QString &text)
{
    // Callers pass the raw attribute text, not a trimmed copy; QDebug prints a QString in quotes,
    // so stray blanks show up in the log.
    qWarning() << message << node.tagName() << ":" << name << "=" << text;
}

// Fifteen significant digits: every value of up to fifteen digits reads back as itself and is
// written the same again, so values derived from it (a barcode's height from its width, a path
// that drops a segment of no length) come out the same when a saved file is read again; six
// digits made points a hundred-thousandth apart one point.
QString number(double value)
{
    // The 'g' format drops trailing zeros, so 72.0 is written as 72, and it turns to an exponent
    // for very small or large values, which the C-locale readers accept. QString::number ignores
    // the user's locale, so the decimal sign is a point.
    return QString::number(value, 'g', 15);
}

// Pairs an attribute word with the integer value of a Qt enumerator. A plain int lets one struct
// and one lookup serve both the alignment and the wrap mode tables; the getters cast the result
// back to their own type.
struct Keyword
{
    const char *text;
    int value;
};

constexpr Keyword alignmentKeywords[] = {
    { "left", Qt::AlignLeft },
    { "right", Qt::AlignRight },
    { "hcenter", Qt::AlignHCenter },
    { "top", Qt::AlignTop },
    { "bottom", Qt::AlignBottom },
    { "vcenter", Qt::AlignVCenter },
};

constexpr Keyword wrapModeKeywords[] = {
    { "word", QTextOption::WordWrap },
    { "anywhere", QTextOption::WrapAnywhere },
    { "none", QTextOption::NoWrap },
};

// Scans in table order for an exact, case-sensitive match, so "Left" is not found. The table size
// is deduced from the array, so a new row needs no count changed. On a miss *value is left
// untouched, and callers must test the result before using it.
template<size_t N> bool lookupKeyword(const Keyword (&table)[N], const QString &text, int *value)
{
    for (const Keyword &k : table) {
        if (text == QLatin1String(k.text)) {
            *value = k.value;
            return true;
        }
    }
    return false;
}

} // namespace

Units XmlUtil::units()
{
    return mUnits;
}

void XmlUtil::setUnits(const Units &units)
{
    mUnits = units;
}

QString XmlUtil::getStringAttr(const QDomElement &node, const QString &name, const QString &default_value)
{
    // Tests for presence, not for emptiness: an attribute written as "" gives an empty text and so
    // can override a default that is not empty.
    return node.hasAttribute(name) ? node.attribute(name) : default_value;
}

double XmlUtil::getDoubleAttr(const QDomElement &node, const QString &name, double default_value)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return default_value;
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // Infinities and NaN are not decimal numbers.
    if (!ok || !qIsFinite(value)) {
        warnBad("Error: bad double value in attribute ", node, name, text);
        return default_value;
    }
    return value;
}

bool XmlUtil::getBoolAttr(const QDomElement &node, const QString &name, bool default_value)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return default_value;
    // Only these three spellings of each word match, and blanks around them are not trimmed. The
    // number test below is looser, since toInt skips surrounding white space: " 1 " reads as true.
    if (text == QLatin1String("True") || text == QLatin1String("TRUE") || text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("False") || text == QLatin1String("FALSE") || text == QLatin1String("false"))
        return false;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // Other integers, such as 2 or -1, are not taken as true; they fall through to the warning and
    // the default.
    if (ok && (value == 0 || value == 1))
        return value == 1;
    warnBad("Error: bad boolean value in attribute ", node, name, text);
    return default_value;
}

int XmlUtil::getIntAttr(const QDomElement &node, const QString &name, int default_value)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return default_value;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok) {
        warnBad("Error: bad integer value in attribute ", node, name, text);
        return default_value;
    }
    return value;
}

unsigned int XmlUtil::getUIntAttr(const QDomElement &node, const QString &name, unsigned int default_value)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return default_value;
    bool ok = false;
    // Qt reads a minus sign as a wrap-around; an unsigned attribute has no sign.
    const QString trimmed = text.trimmed();
    // Base 0 lets the prefix choose the base: "0x1F" gives 31, "010" gives 8 and "10" gives 10.
    // For a minus sign the conversion is skipped, so ok stays false and the branch below rejects
    // the text.
    const unsigned int value = trimmed.startsWith(QLatin1Char('-')) ? 0 : trimmed.toUInt(&ok, 0);
    if (!ok) {
        warnBad("Error: bad unsigned integer value in attribute ", node, name, text);
        return default_value;
    }
    return value;
}

QString XmlUtil::getI18nAttr(const QDomElement &node, const QString &name, const QString &default_value)
{
    // The underscored attribute wins when it has text. Its value is the source string for the
    // lookup, and translate() returns that string itself when no translation is installed. An
    // empty one falls back to the plain attribute.
    const QString i18nText = node.attribute(QLatin1Char('_') + name);
    if (!i18nText.isEmpty())
        return QCoreApplication::translate("XmlStrings", i18nText.toUtf8().constData());
    return getStringAttr(node, name, default_value);
}

Distance XmlUtil::getLengthAttr(const QDomElement &node, const QString &name, Distance default_value)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return default_value;

    // An overflowing number is as unreadable as an unknown unit.
    const lengthtext::Scan scan = lengthtext::scan(text);
    // A number without a unit has an empty id and skips the id check; only an id that is present
    // must be a known one.
    if (!scan.isFinite || (!scan.unitId.isEmpty() && !Units::isIdValid(scan.unitId))) {
        warnBad("Error: bad length value in attribute ", node, name, text);
        return default_value;
    }
    return Distance(scan.value, Units(scan.unitId));
}

QFont::Weight XmlUtil::getWeightAttr(
    const QDomElement &node, const QString &name, QFont::Weight default_value)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return default_value;
    if (text == QLatin1String("bold"))
        return QFont::Bold;
    if (text == QLatin1String("normal"))
        return QFont::Normal;
    warnBad("Error: bad weight value in attribute ", node, name, text);
    return default_value;
}

Qt::Alignment XmlUtil::getAlignmentAttr(
    const QDomElement &node, const QString &name, Qt::Alignment default_value)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return default_value;
    int value = 0;
    if (lookupKeyword(alignmentKeywords, text, &value))
        return Qt::Alignment(value);
    warnBad("Error: bad alignment value in attribute ", node, name, text);
    return default_value;
}

QTextOption::WrapMode XmlUtil::getWrapModeAttr(
    const QDomElement &node, const QString &name, QTextOption::WrapMode default_value)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return default_value;
    int value = 0;
    if (lookupKeyword(wrapModeKeywords, text, &value))
        return QTextOption::WrapMode(value);
    warnBad("Error: bad wrap mode value in attribute ", node, name, text);
    return default_value;
}

Units XmlUtil::getUnitsAttr(const QDomElement &node, const QString &name, const Units &default_value)
{
    const QString text = node.attribute(name);
    if (text.isEmpty())
        return default_value;
    return Units(text);
}

// Reads the tokens as a small state machine: with needed at 0 the next token is a command,
// otherwise it is an operand, and the command is drawn once its last operand arrives. "M 0 0 L 10
// 0" thus gives one move and one line. A command whose operands run out at the end of the text is
// never drawn.
QPainterPath XmlUtil::getPathDataAttr(const QDomElement &node, const QString &name, const Units &units)
{
    QPainterPath path;
    const QStringList tokens = node.attribute(name).split(QLatin1Char(' '), Qt::SkipEmptyParts);

    QChar command;
    int needed = 0; // values the current command still waits for
    QVector<double> values;

    auto apply = [&]() {
        // Taken before the path changes, since the relative commands add to it: after "M 10 10",
        // "l 5 0" draws to (15, 10). On an empty path it is the origin, so a leading "m" acts like
        // "M".
        const QPointF p = path.currentPosition();
        switch (command.unicode()) {
        case 'M':
            path.moveTo(values[0], values[1]);
            break;
        case 'm':
            path.moveTo(p.x() + values[0], p.y() + values[1]);
            break;
        case 'L':
            path.lineTo(values[0], values[1]);
            break;
        case 'l':
            path.lineTo(p.x() + values[0], p.y() + values[1]);
            break;
        case 'H':
            path.lineTo(values[0], p.y());
            break;
        case 'h':
            path.lineTo(p.x() + values[0], p.y());
            break;
        case 'V':
            path.lineTo(p.x(), values[0]);
            break;
        case 'v':
            path.lineTo(p.x(), p.y() + values[0]);
            break;
        case 'C':
            path.cubicTo(values[0], values[1], values[2], values[3], values[4], values[5]);
            break;
        case 'c':
            // Control points and end point are all relative to the start of the curve.
            path.cubicTo(p.x() + values[0], p.y() + values[1], p.x() + values[2], p.y() + values[3],
                p.x() + values[4], p.y() + values[5]);
            break;
        }
    };

    for (const QString &token : tokens) {
        if (needed == 0) {
            // Only the first character counts, so a command letter and its operands must be
            // separated by spaces. A letter is needed for every segment: in "L 1 2 3 4" the 3 and
            // 4 are skipped instead of drawing a second line.
            command = token.at(0);
            values.clear();
            switch (command.unicode()) {
            case 'M':
            case 'm':
            case 'L':
            case 'l':
                needed = 2;
                break;
            case 'H':
            case 'h':
            case 'V':
            case 'v':
                needed = 1;
                break;
            case 'C':
            case 'c':
                needed = 6;
                break;
            case 'Z':
            case 'z':
                // Closing takes no operands, so it is done at once and needed stays 0 for the next
                // command.
                path.closeSubpath();
                break;
            default:
                break; // unknown tokens, stray numbers included, are skipped
            }
            continue;
        }
        bool ok = false;
        const double v = QLocale::c().toDouble(token, &ok);
        // An unreadable operand counts as 0 so that the number of operands still adds up. Each one
        // is converted to points here, so apply() works in points only: with inches as the unit, 1
        // becomes 72.
        values.append(Distance(ok ? v : 0.0, units).pt());
        if (--needed == 0)
            apply();
    }
    return path;
}

ColorNode XmlUtil::getColorNodeAttr(const QDomElement &node, const QString &name, unsigned int defaultRgba)
{
    const QString key = getStringAttr(node, name + QLatin1String("_field"), QString());
    // A non-empty key makes this a field colour. The packed colour is read in either case, so the
    // node also carries an RGBA value, the default if the attribute is absent.
    ColorNode colorNode(!key.isEmpty(), getUIntAttr(node, name, defaultRgba), key);

    // The spot name decides whether there is an ink at all: without it the other spot attributes
    // are ignored.
    const QString spotName = node.attribute(name + QLatin1String("_spot_name")).trimmed();
    if (spotName.isEmpty())
        return colorNode;

    SpotColor spot;
    spot.name = spotName;
    spot.library = getStringAttr(node, name + QLatin1String("_spot_library"), QStringLiteral("User"));
    QString alternate = node.attribute(name + QLatin1String("_spot_alternate"));
    // Without an alternate the ink takes the node's own colour as "#rrggbb", which leaves out
    // alpha.
    if (alternate.isEmpty())
        alternate = colorNode.color().name(QColor::HexRgb);
    spot.alternateColor = QColor::fromString(alternate);
    spot.tintPercent = getDoubleAttr(node, name + QLatin1String("_spot_tint"), 100.0);
    spot.overprint = getBoolAttr(node, name + QLatin1String("_spot_overprint"), false);
    // Kept in force only when valid: an unparsable alternate colour drops the spot ink.
    colorNode.setSpotColor(spot);
    return colorNode;
}

void XmlUtil::setStringAttr(QDomElement &node, const QString &name, const QString &value)
{
    node.setAttribute(name, value);
}

void XmlUtil::setDoubleAttr(QDomElement &node, const QString &name, double value)
{
    node.setAttribute(name, number(value));
}

void XmlUtil::setBoolAttr(QDomElement &node, const QString &name, bool value)
{
    node.setAttribute(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void XmlUtil::setIntAttr(QDomElement &node, const QString &name, int value)
{
    node.setAttribute(name, QString::number(value));
}

void XmlUtil::setUIntAttr(QDomElement &node, const QString &name, unsigned int value)
{
    // The prefix is what makes the value read back in base 16: without it 16 would be written as
    // "10" and read as ten. Leading zeros are not padded, so 0x0000ffff becomes "0xffff", which
    // reads as the same number.
    node.setAttribute(name, QLatin1String("0x") + QString::number(value, 16));
}

void XmlUtil::setLengthAttr(QDomElement &node, const QString &name, Distance value)
{
    // The unit id follows the number directly, so each length carries its own unit and reads back
    // correctly whatever the write unit is by then. One inch, written in points, is 72 and the id
    // of points.
    node.setAttribute(name, number(value.inUnits(mUnits)) + mUnits.toIdString());
}

void XmlUtil::setWeightAttr(QDomElement &node, const QString &name, QFont::Weight value)
{
    // Weights other than Bold collapse to "normal", so DemiBold reads back as Normal.
    node.setAttribute(name, value == QFont::Bold ? QStringLiteral("bold") : QStringLiteral("normal"));
}

void XmlUtil::setAlignmentAttr(QDomElement &node, const QString &name, Qt::Alignment value)
{
    // Only a single flag has a keyword; combinations are written as left.
    QString text = QStringLiteral("left");
    for (const Keyword &k : alignmentKeywords) {
        // Compares the whole value instead of testing bits: left with top is 0x21, which equals
        // neither 0x01 nor 0x20.
        if (int(value) == k.value)
            text = QLatin1String(k.text);
    }
    node.setAttribute(name, text);
}

void XmlUtil::setWrapModeAttr(QDomElement &node, const QString &name, QTextOption::WrapMode value)
{
    QString text;
    switch (value) {
    case QTextOption::WrapAnywhere:
        text = QStringLiteral("anywhere");
        break;
    case QTextOption::WordWrap:
    // The format has three words for five modes, so this mode reads back as WordWrap, and
    // ManualWrap below reads back as NoWrap.
    case QTextOption::WrapAtWordBoundaryOrAnywhere:
        text = QStringLiteral("word");
        break;
    case QTextOption::NoWrap:
    case QTextOption::ManualWrap:
    default:
        text = QStringLiteral("none");
        break;
    }
    node.setAttribute(name, text);
}

void XmlUtil::setUnitsAttr(QDomElement &node, const QString &name, const Units &value)
{
    node.setAttribute(name, value.toIdString());
}

// Coordinates are held in points and written in the given unit, which is not stored in the text:
// the reader must be passed the same unit or the outline changes size. An empty path writes an
// empty attribute, which reads back as an empty path.
void XmlUtil::setPathDataAttr(
    QDomElement &node, const QString &name, const QPainterPath &path, const Units &units)
{
    auto coord = [&units](double pts) { return number(Distance::pt(pts).inUnits(units)); };

    // Moves and lines as M and L; a cubic curve as C with its two control points and end point,
    // so that curved outlines survive a round trip. A closed subpath is its line back to the start.
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // A move straight followed by another draws nothing, and the reader would fold the
            // two into one: written, it would not read back to this text.
            if (i + 1 < path.elementCount() && path.elementAt(i + 1).type == QPainterPath::MoveToElement)
                break;
            parts << QStringLiteral("M %1 %2").arg(coord(e.x), coord(e.y));
            break;
        case QPainterPath::LineToElement:
            parts << QStringLiteral("L %1 %2").arg(coord(e.x), coord(e.y));
            break;
        case QPainterPath::CurveToElement:
            // QPainterPath stores a cubic as three elements: this one holds the first control
            // point, and the two data elements after it hold the second control point and the end
            // point. The check keeps both lookups inside the path.
            if (i + 2 < path.elementCount()) {
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                parts << QStringLiteral("C %1 %2 %3 %4 %5 %6")
                             .arg(coord(e.x), coord(e.y), coord(c2.x), coord(c2.y), coord(end.x),
                                 coord(end.y));
                // Steps over the two data elements just written; the loop's own increment then
                // moves on to the next segment.
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    node.setAttribute(name, parts.join(QLatin1Char(' ')));
}

void XmlUtil::setColorNodeAttr(QDomElement &node, const QString &name, const ColorNode &colorNode)
{
    // A field colour is saved by its key alone. Its RGBA value is not written, so on reading that
    // part comes from the caller's default.
    if (colorNode.isField())
        setStringAttr(node, name + QLatin1String("_field"), colorNode.key());
    else
        setUIntAttr(node, name, colorNode.rgba());

    if (!colorNode.hasSpotColor())
        return;
    const SpotColor spot = colorNode.spotColor();
    setStringAttr(node, name + QLatin1String("_spot_name"), spot.name);
    // Writes the same fallback library that the reader assumes, so an ink with no library reads
    // back as belonging to "User".
    setStringAttr(node, name + QLatin1String("_spot_library"),
        spot.library.isEmpty() ? QStringLiteral("User") : spot.library);
    setStringAttr(
        node, name + QLatin1String("_spot_alternate"), spot.alternateColor.name(QColor::HexRgb).toUpper());
    setDoubleAttr(node, name + QLatin1String("_spot_tint"), spot.tintPercent);
    setBoolAttr(node, name + QLatin1String("_spot_overprint"), spot.overprint);
}

} // namespace quorvel::model
