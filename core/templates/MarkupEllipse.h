#pragma once

#include "templates/Distance.h"
#include "templates/Markup.h"

namespace quorvel::model {

// An elliptical guide inside the rectangle (x1, y1, w, h).
class MarkupEllipse : public Markup
{
public:
    MarkupEllipse(Distance x1, Distance y1, Distance w, Distance h);

    Distance x1() const { return m_x1; }
    Distance y1() const { return m_y1; }
    Distance w() const { return m_w; }
    Distance h() const { return m_h; }

    Markup *clone() const override;
    void print(QDebug &dbg) const override;

private:
    Distance m_x1;
    Distance m_y1;
    Distance m_w;
    Distance m_h;
};

} // namespace quorvel::model
