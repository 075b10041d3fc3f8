#pragma once

#include "templates/Frame.h"

namespace quorvel::model {

// A label on continuous tape: fixed width, height chosen per document between hMin and hMax.
class FrameContinuous : public Frame
{
public:
    FrameContinuous(Distance w, Distance hMin, Distance hMax, Distance hDefault, const QString &id);

    Distance hMin() const { return m_hMin; }
    Distance hMax() const { return m_hMax; }
    Distance hDefault() const { return m_hDefault; }

    Frame *clone() const override;
    Distance w() const override { return m_w; }
    // The current height.
    Distance h() const override { return m_h; }
    // Accepts any height as given; the height editor keeps to hMin .. hMax.
    bool setH(Distance h) override;
    QString sizeDescription(const Units &units) const override;
    // Widths within EPSILON; heights are chosen per document and not compared.
    bool isSimilarTo(const Frame &other) const override;
    const QPainterPath &path() const override { return m_path; }
    // Tape has no waste: the outline is the printable area.
    const QPainterPath &clipPath() const override { return m_path; }
    QPainterPath marginPath(Distance xSize, Distance ySize) const override;
    void print(QDebug &dbg) const override;

private:
    FrameContinuous(const FrameContinuous &other) = default;
    void rebuildPath();

    Distance m_w;
    Distance m_hMin;
    Distance m_hMax;
    Distance m_hDefault;
    Distance m_h;
    QPainterPath m_path;
};

} // namespace quorvel::model
