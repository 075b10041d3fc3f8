#pragma once

#include "templates/Frame.h"

namespace quorvel::model {

// An elliptical label of width w and height h.
class FrameEllipse : public Frame
{
public:
    FrameEllipse(Distance w, Distance h, Distance waste, const QString &id);

    Distance waste() const { return m_waste; }

    Frame *clone() const override;
    Distance w() const override { return m_w; }
    Distance h() const override { return m_h; }
    QString sizeDescription(const Units &units) const override;
    bool isSimilarTo(const Frame &other) const override;
    const QPainterPath &path() const override { return m_path; }
    const QPainterPath &clipPath() const override { return m_clipPath; }
    // Insets by xSize on every side; ySize is not used.
    QPainterPath marginPath(Distance xSize, Distance ySize) const override;
    void print(QDebug &dbg) const override;

private:
    FrameEllipse(const FrameEllipse &other) = default;

    Distance m_w;
    Distance m_h;
    Distance m_waste;
    QPainterPath m_path;
    QPainterPath m_clipPath;
};

} // namespace quorvel::model
