/*
 * Fills a paper record and classifies its size by an exact, case-sensitive match of the PWG class,
 * so "ISO" would not count as "iso".
 */
#include "templates/Paper.h"

namespace quorvel::model {

Paper::Paper(const QString &id, const QString &name, Distance width, Distance height, const QString &pwgClass,
    Type type)
    : m_id(id)
    , m_name(name)
    , m_width(width)
    , m_height(height)
    , m_pwgClass(pwgClass)
    , m_type(type)
{ }

bool Paper::isSizeIso() const
{
    return m_pwgClass == QLatin1String("iso");
}

bool Paper::isSizeUs() const
{
    return m_pwgClass == QLatin1String("na");
}

} // namespace quorvel::model
