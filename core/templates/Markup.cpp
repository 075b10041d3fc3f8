/*
 * Supplies the default path, which ignores the frame, and streams a markup through its virtual
 * print().
 */
#include "templates/Markup.h"

#include <QDebug>

namespace quorvel::model {

Markup::~Markup() = default;

QPainterPath Markup::path(const Frame &) const
{
    return m_path;
}

QDebug operator<<(QDebug dbg, const Markup &markup)
{
    QDebugStateSaver saver(dbg);
    markup.print(dbg);
    return dbg;
}

} // namespace quorvel::model
