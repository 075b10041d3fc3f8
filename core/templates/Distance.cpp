#include "templates/Distance.h"

#include "templates/LengthText_p.h"

#include <QDebug>

namespace quorvel::model {

QString Distance::toString(const Units &units) const
{
    return QString::number(inUnits(units), 'g', 6) + units.toIdString();
}

QString Distance::toString(Units::Enum units) const
{
    return toString(Units(units));
}

QString Distance::toString(const QString &unitId) const
{
    return toString(Units(unitId));
}

Distance Distance::fromString(const QString &text)
{
    // As a stream would read it: no leading number means 0, and no unit word is read either.
    const lengthtext::Scan scan = lengthtext::scan(text);
    if (!scan.hasNumber)
        return Distance();
    if (!scan.unitId.isEmpty() && !Units::isIdValid(scan.unitId))
        qWarning().noquote() << QStringLiteral("Invalid Units in string: \"%1\"").arg(text);
    return Distance(scan.value, Units(scan.unitId));
}

QDebug operator<<(QDebug dbg, Distance d)
{
    QDebugStateSaver saver(dbg);
    dbg.nospace() << d.pt() << "pt";
    return dbg;
}

} // namespace quorvel::model
