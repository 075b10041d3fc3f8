/*
 * Asks the frame for its margin outline on each call, so the path follows the frame passed in
 * instead of being fixed at construction.
 */
#include "templates/MarkupMargin.h"

#include "templates/Frame.h"

#include <QDebug>

namespace quorvel::model {

MarkupMargin::MarkupMargin(Distance size) : MarkupMargin(size, size) { }

// The base's m_path stays empty here, and the path() override does not read it.
MarkupMargin::MarkupMargin(Distance xSize, Distance ySize) : m_xSize(xSize), m_ySize(ySize) { }

Markup *MarkupMargin::clone() const
{
    return new MarkupMargin(m_xSize, m_ySize);
}

QPainterPath MarkupMargin::path(const Frame &frame) const
{
    return frame.marginPath(m_xSize, m_ySize);
}

void MarkupMargin::print(QDebug &dbg) const
{
    dbg.nospace() << "MarkupMargin{ " << m_xSize << "," << m_ySize << " }";
}

} // namespace quorvel::model
