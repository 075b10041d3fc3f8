#pragma once

#include "templates/Frame.h"

namespace quorvel::model {

// A label of arbitrary outline. The path is kept as given; its bounding rectangle need not
// start at (0, 0).
class FramePath : public Frame
{
public:
    FramePath(const QPainterPath &path, Distance xWaste, Distance yWaste, const Units &originalUnits,
              const QString &id);

    Distance xWaste() const { return m_xWaste; }
    Distance yWaste() const { return m_yWaste; }
    // The unit in which the template file gave the path data; it is written back in that unit.
    Units originalUnits() const { return m_originalUnits; }

    Frame *clone() const override;
    Distance w() const override { return m_w; }
    Distance h() const override { return m_h; }
    QString sizeDescription(const Units &units) const override;
    // Equal painter paths; waste is not compared.
    bool isSimilarTo(const Frame &other) const override;
    const QPainterPath &path() const override { return m_path; }
    // The bounding rectangle grown by the waste, whatever the outline.
    const QPainterPath &clipPath() const override { return m_clipPath; }
    // The outline itself: margins are not applied to free paths.
    QPainterPath marginPath(Distance xSize, Distance ySize) const override;
    void print(QDebug &dbg) const override;

private:
    FramePath(const FramePath &other) = default;

    Distance m_w;
    Distance m_h;
    Distance m_xWaste;
    Distance m_yWaste;
    QPainterPath m_path;
    QPainterPath m_clipPath;
    Units m_originalUnits;
};

} // namespace quorvel::model
