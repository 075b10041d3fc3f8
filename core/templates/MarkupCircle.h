#pragma once

#include "templates/Distance.h"
#include "templates/Markup.h"

namespace quorvel::model {

// A circular guide of radius r centred on (x0, y0).
class MarkupCircle : public Markup
{
public:
    MarkupCircle(Distance x0, Distance y0, Distance r);

    Distance x0() const { return m_x0; }
    Distance y0() const { return m_y0; }
    Distance r() const { return m_r; }

    Markup *clone() const override;
    void print(QDebug &dbg) const override;

private:
    Distance m_x0;
    Distance m_y0;
    Distance m_r;
};

} // namespace quorvel::model
