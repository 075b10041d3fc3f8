/*
 * Orders two free corners: (5, 8) and (2, 3) give origin (2, 3) and size 3 by 5.
 */
#include "templates/Region.h"

namespace quorvel::model {

QRectF Region::rect() const
{
    return QRectF(min(m_x1, m_x2).pt(), min(m_y1, m_y2).pt(), fabs(m_x2 - m_x1).pt(), fabs(m_y2 - m_y1).pt());
}

} // namespace quorvel::model
