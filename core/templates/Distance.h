#pragma once

#include "templates/Units.h"

#include <QString>

class QDebug;

namespace quorvel::model {

// A length, held as one double in points (1/72 inch). Every geometry of the label core is a Distance.
class Distance
{
public:
    constexpr Distance() = default;
    // value × points per unit; an out-of-range enum value takes the value as points, silently.
    constexpr Distance(double value, Units::Enum units) : m_pts(value * Units::pointsPerUnit(units)) { }
    Distance(double value, const Units &units) : m_pts(value * units.points()) { }
    // An unknown or empty id means points, silently.
    Distance(double value, const QString &unitId) : Distance(value, Units(unitId)) { }

    static constexpr Distance pt(double value) { return Distance(value, Units::PT); }
    static constexpr Distance in(double value) { return Distance(value, Units::IN); }
    static constexpr Distance mm(double value) { return Distance(value, Units::MM); }
    static constexpr Distance cm(double value) { return Distance(value, Units::CM); }
    static constexpr Distance pc(double value) { return Distance(value, Units::PC); }

    constexpr double pt() const { return m_pts; }
    constexpr double in() const { return inUnits(Units::IN); }
    constexpr double mm() const { return inUnits(Units::MM); }
    constexpr double cm() const { return inUnits(Units::CM); }
    constexpr double pc() const { return inUnits(Units::PC); }

    double inUnits(const Units &units) const { return m_pts / units.points(); }
    constexpr double inUnits(Units::Enum units) const { return m_pts / Units::pointsPerUnit(units); }
    double inUnits(const QString &unitId) const { return inUnits(Units(unitId)); }

    // The value in the unit with six significant digits, directly followed by the unit id ("12.7mm").
    QString toString(const Units &units) const;
    // Builds a Units first, so an out-of-range value warns and writes points.
    QString toString(Units::Enum units) const;
    QString toString(const QString &unitId) const;

    // Reads a number and an optional unit word ("12.5mm", "12.5 mm"); an unknown word warns and
    // counts as points, a text without a leading number reads as 0.
    static Distance fromString(const QString &text);

    constexpr Distance operator-() const { return pt(-m_pts); }
    constexpr Distance &operator+=(Distance d)
    {
        m_pts += d.m_pts;
        return *this;
    }
    constexpr Distance &operator-=(Distance d)
    {
        m_pts -= d.m_pts;
        return *this;
    }
    constexpr Distance &operator*=(double f)
    {
        m_pts *= f;
        return *this;
    }
    constexpr Distance &operator/=(double f)
    {
        m_pts /= f;
        return *this;
    }

    friend constexpr Distance operator+(Distance a, Distance b) { return pt(a.m_pts + b.m_pts); }
    friend constexpr Distance operator-(Distance a, Distance b) { return pt(a.m_pts - b.m_pts); }
    friend constexpr Distance operator*(Distance a, double f) { return pt(a.m_pts * f); }
    friend constexpr Distance operator*(double f, Distance a) { return pt(f * a.m_pts); }
    friend constexpr Distance operator/(Distance a, double f) { return pt(a.m_pts / f); }
    // The ratio of two lengths.
    friend constexpr double operator/(Distance a, Distance b) { return a.m_pts / b.m_pts; }

    friend constexpr bool operator==(Distance a, Distance b) { return a.m_pts == b.m_pts; }
    friend constexpr bool operator!=(Distance a, Distance b) { return a.m_pts != b.m_pts; }
    friend constexpr bool operator<(Distance a, Distance b) { return a.m_pts < b.m_pts; }
    friend constexpr bool operator<=(Distance a, Distance b) { return a.m_pts <= b.m_pts; }
    friend constexpr bool operator>(Distance a, Distance b) { return a.m_pts > b.m_pts; }
    friend constexpr bool operator>=(Distance a, Distance b) { return a.m_pts >= b.m_pts; }

private:
    double m_pts = 0.0;
};

constexpr Distance fabs(Distance d)
{
    return d.pt() < 0 ? -d : d;
}

constexpr Distance min(Distance a, Distance b)
{
    return b < a ? b : a;
}

constexpr Distance max(Distance a, Distance b)
{
    return a < b ? b : a;
}

// The one tolerance of every similarity test on frames and layouts.
inline constexpr Distance EPSILON = Distance::pt(0.5);

// Writes the points value followed directly by "pt".
QDebug operator<<(QDebug dbg, Distance d);

} // namespace quorvel::model
