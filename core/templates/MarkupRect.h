#pragma once

#include "templates/Distance.h"
#include "templates/Markup.h"

namespace quorvel::model {

// A rectangular guide at (x1, y1) of size w × h with corner radius r.
class MarkupRect : public Markup
{
public:
    MarkupRect(Distance x1, Distance y1, Distance w, Distance h, Distance r);

    Distance x1() const { return m_x1; }
    Distance y1() const { return m_y1; }
    Distance w() const { return m_w; }
    Distance h() const { return m_h; }
    Distance r() const { return m_r; }

    Markup *clone() const override;
    void print(QDebug &dbg) const override;

private:
    Distance m_x1;
    Distance m_y1;
    Distance m_w;
    Distance m_h;
    Distance m_r;
};

} // namespace quorvel::model
