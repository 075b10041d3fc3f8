/*
 * Describes a circular label by a single radius, from which width, height and both stored paths
 * follow. Nothing changes the radius after construction, so the paths never need rebuilding.
 */
#pragma once

#include "templates/Frame.h"

namespace quorvel::model {

// A circular label of radius r.
class FrameRound : public Frame
{
public:
    FrameRound(Distance r, Distance waste, const QString &id);

    Distance r() const { return m_r; }
    Distance waste() const { return m_waste; }

    Frame *clone() const override;
    Distance w() const override { return 2 * m_r; }
    Distance h() const override { return 2 * m_r; }
    QString sizeDescription(const Units &units) const override;
    // Compares radii within EPSILON; the waste does not count.
    bool isSimilarTo(const Frame &other) const override;
    const QPainterPath &path() const override { return m_path; }
    const QPainterPath &clipPath() const override { return m_clipPath; }
    // Insets by xSize on every side; ySize is not used.
    QPainterPath marginPath(Distance xSize, Distance ySize) const override;
    void print(QDebug &dbg) const override;

private:
    // Used by clone(), which then gives both paths data of their own.
    FrameRound(const FrameRound &other) = default;

    Distance m_r;
    Distance m_waste;
    QPainterPath m_path;
    QPainterPath m_clipPath;
};

} // namespace quorvel::model
