#pragma once

#include "templates/Distance.h"

class QDebug;

namespace quorvel::model {

// A regular grid of labels on a sheet: nx across, ny down, the first label's bounding box at
// (x0, y0) in sheet coordinates and steps dx, dy from one label origin to the next.
class Layout
{
public:
    Layout() = default;
    Layout(int nx, int ny, Distance x0, Distance y0, Distance dx, Distance dy);

    int nx() const { return m_nx; }
    int ny() const { return m_ny; }
    Distance x0() const { return m_x0; }
    Distance y0() const { return m_y0; }
    Distance dx() const { return m_dx; }
    Distance dy() const { return m_dy; }

    // Labels in this grid; a count below 1 in either direction gives none.
    qint64 labelCount() const;

    // Same counts and every length strictly within EPSILON (frames compare with at most EPSILON).
    bool isSimilarTo(const Layout &other) const;

private:
    int m_nx = 0;
    int m_ny = 0;
    Distance m_x0;
    Distance m_y0;
    Distance m_dx;
    Distance m_dy;
};

QDebug operator<<(QDebug dbg, const Layout &layout);

} // namespace quorvel::model
