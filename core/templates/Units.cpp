/*
 * Turns a unit choice into its id, translated name and editing precision by using the enum value
 * as an index into one constant table. The constructors that take a value fall back to points, so
 * m_enum stays a valid index and the getters need no range check of their own.
 */
#include "templates/Units.h"

#include <QCoreApplication>
#include <QtDebug>

namespace quorvel::model {

namespace {

struct UnitRow
{
    const char *id;
    // Only marked for translation here; toTrName() looks it up at run time under the same "Units"
    // context.
    const char *name;
    double resolution;
    int resolutionDigits;
};

// Indexed by Units::Enum.
const UnitRow unitTable[] = {
    { "pt", QT_TRANSLATE_NOOP("Units", "points"), 0.01, 2 },
    { "in", QT_TRANSLATE_NOOP("Units", "inches"), 0.001, 3 },
    { "mm", QT_TRANSLATE_NOOP("Units", "mm"), 0.01, 2 },
    { "cm", QT_TRANSLATE_NOOP("Units", "cm"), 0.001, 3 },
    { "pc", QT_TRANSLATE_NOOP("Units", "picas"), 0.01, 2 },
};

} // namespace

Units::Units(Enum units)
{
    if (isEnumValid(units)) {
        m_enum = units;
    } else {
        qWarning("Bad Units::Enum value = %d.", int(units));
        m_enum = PT;
    }
}

Units::Units(const QString &id)
{
    // The loop index doubles as the enum value: "mm" matches at row 2, which is MM.
    for (int i = PT; i <= PC; ++i) {
        if (id == QLatin1String(unitTable[i].id)) {
            m_enum = Enum(i);
            return;
        }
    }
    m_enum = PT;
}

QString Units::toIdString() const
{
    return QString::fromLatin1(unitTable[m_enum].id);
}

QString Units::toTrName() const
{
    return QCoreApplication::translate("Units", unitTable[m_enum].name);
}

double Units::resolution() const
{
    return unitTable[m_enum].resolution;
}

int Units::resolutionDigits() const
{
    return unitTable[m_enum].resolutionDigits;
}

bool Units::isIdValid(const QString &id)
{
    for (const UnitRow &row : unitTable) {
        if (id == QLatin1String(row.id))
            return true;
    }
    return false;
}

} // namespace quorvel::model
