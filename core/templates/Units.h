#pragma once

#include <QString>
#include <QtGlobal>

namespace quorvel::model {

// A display unit for lengths. Lengths themselves are always held in points (Distance);
// a unit only matters when a length is made from a number or shown as one.
class Units
{
public:
    enum Enum : qint32 { PT = 0, IN = 1, MM = 2, CM = 3, PC = 4 };

    Units() = default;
    // An out-of-range value warns and gives points.
    Units(Enum units);
    // Ids are case-sensitive; an unknown or empty id gives points without a message.
    explicit Units(const QString &id);

    static Units pt() { return Units(PT); }
    static Units in() { return Units(IN); }
    static Units mm() { return Units(MM); }
    static Units cm() { return Units(CM); }
    static Units pc() { return Units(PC); }

    Enum toEnum() const { return m_enum; }
    QString toIdString() const;
    QString toTrName() const;
    // Editing step and number of decimals shown for a length in this unit.
    double resolution() const;
    int resolutionDigits() const;

    // Size of one unit in points.
    double points() const { return pointsPerUnit(m_enum); }

    static bool isIdValid(const QString &id);
    static bool isEnumValid(int value) { return value >= PT && value <= PC; }

    // Points per unit; an out-of-range value counts as points, silently.
    static constexpr double pointsPerUnit(Enum units)
    {
        switch (units) {
        case IN:
            return 72.0;
        case MM:
            // The twelve-digit constants, not 72/25.4: stored files were written with these.
            return 2.83464566929;
        case CM:
            return 28.3464566929;
        case PC:
            return 12.0;
        case PT:
        default:
            return 1.0;
        }
    }

    bool operator==(const Units &other) const { return m_enum == other.m_enum; }
    bool operator!=(const Units &other) const { return m_enum != other.m_enum; }

private:
    Enum m_enum = PT;
};

} // namespace quorvel::model
