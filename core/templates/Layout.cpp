/*
 * Counts, compares and prints label grids; the comparison allows small differences in the lengths
 * but none in the counts.
 */
#include "templates/Layout.h"

#include <QDebug>

namespace quorvel::model {

Layout::Layout(int nx, int ny, Distance x0, Distance y0, Distance dx, Distance dy)
    : m_nx(nx), m_ny(ny), m_x0(x0), m_y0(y0), m_dx(dx), m_dy(dy)
{
}

qint64 Layout::labelCount() const
{
    if (m_nx < 1 || m_ny < 1)
        return 0;
    // Widened before multiplying, so 100000 by 100000 gives 10000000000 instead of overflowing
    // int.
    return qint64(m_nx) * qint64(m_ny);
}

bool Layout::isSimilarTo(const Layout &other) const
{
    // Similarity does not chain: two grids may each match a third and still differ from one
    // another by more than EPSILON.
    return m_nx == other.m_nx && m_ny == other.m_ny && fabs(m_x0 - other.m_x0) < EPSILON
        && fabs(m_y0 - other.m_y0) < EPSILON && fabs(m_dx - other.m_dx) < EPSILON
        && fabs(m_dy - other.m_dy) < EPSILON;
}

QDebug operator<<(QDebug dbg, const Layout &layout)
{
    QDebugStateSaver saver(dbg);
    dbg.nospace() << "Layout{ " << layout.nx() << "," << layout.ny() << "," << layout.x0() << "," << layout.y0()
                  << "," << layout.dx() << "," << layout.dy() << " }";
    return dbg;
}

} // namespace quorvel::model
