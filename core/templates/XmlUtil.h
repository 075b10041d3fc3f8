#pragma once

#include "model/ColorNode.h"
#include "templates/Distance.h"
#include "templates/Units.h"

#include <QDomElement>
#include <QFont>
#include <QPainterPath>
#include <QString>
#include <QTextOption>

namespace quorvel::model {

// Typed reading and writing of XML attributes, shared by every XML format of the label core.
//
// Getters never fail: an absent attribute gives the caller's default, and so does an empty one
// (except for the text getters); a value that cannot be read gives the default and a warning that
// names the tag, the attribute and its text. Lengths are written in the write unit (points) with
// six significant digits and read in any unit; numbers always use the C locale.
class XmlUtil
{
public:
    XmlUtil() = delete;

    static Units units();
    // Affects writing only; reading accepts every unit.
    static void setUnits(const Units &units);

    static QString getStringAttr(const QDomElement &node, const QString &name, const QString &default_value);
    static double getDoubleAttr(const QDomElement &node, const QString &name, double default_value);
    static bool getBoolAttr(const QDomElement &node, const QString &name, bool default_value);
    static int getIntAttr(const QDomElement &node, const QString &name, int default_value);
    // The base follows the prefix as in C: 0x hexadecimal, a leading 0 octal, else decimal.
    static unsigned int getUIntAttr(const QDomElement &node, const QString &name, unsigned int default_value);
    // "_name" holds a text translated in the context "XmlStrings"; otherwise "name" is read as is.
    static QString getI18nAttr(const QDomElement &node, const QString &name, const QString &default_value);
    static Distance getLengthAttr(const QDomElement &node, const QString &name, Distance default_value);
    static QFont::Weight getWeightAttr(
        const QDomElement &node, const QString &name, QFont::Weight default_value);
    static Qt::Alignment getAlignmentAttr(
        const QDomElement &node, const QString &name, Qt::Alignment default_value);
    static QTextOption::WrapMode getWrapModeAttr(
        const QDomElement &node, const QString &name, QTextOption::WrapMode default_value);
    // An unknown unit id gives points, silently.
    static Units getUnitsAttr(const QDomElement &node, const QString &name, const Units &default_value);
    // Space-separated path data in the given unit, returned in points.
    static QPainterPath getPathDataAttr(const QDomElement &node, const QString &name, const Units &units);
    // A colour node stored in the attribute family of the base name: name (packed 0xRRGGBBAA),
    // name_field, and name_spot_name, _spot_library, _spot_alternate, _spot_tint, _spot_overprint.
    static ColorNode getColorNodeAttr(const QDomElement &node, const QString &name, unsigned int defaultRgba);

    static void setStringAttr(QDomElement &node, const QString &name, const QString &value);
    static void setDoubleAttr(QDomElement &node, const QString &name, double value);
    static void setBoolAttr(QDomElement &node, const QString &name, bool value);
    static void setIntAttr(QDomElement &node, const QString &name, int value);
    static void setUIntAttr(QDomElement &node, const QString &name, unsigned int value);
    static void setLengthAttr(QDomElement &node, const QString &name, Distance value);
    static void setWeightAttr(QDomElement &node, const QString &name, QFont::Weight value);
    static void setAlignmentAttr(QDomElement &node, const QString &name, Qt::Alignment value);
    static void setWrapModeAttr(QDomElement &node, const QString &name, QTextOption::WrapMode value);
    static void setUnitsAttr(QDomElement &node, const QString &name, const Units &value);
    static void setPathDataAttr(
        QDomElement &node, const QString &name, const QPainterPath &path, const Units &units);
    static void setColorNodeAttr(QDomElement &node, const QString &name, const ColorNode &colorNode);

private:
    static Units mUnits;
};

} // namespace quorvel::model
