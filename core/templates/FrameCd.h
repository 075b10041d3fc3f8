#pragma once

#include "templates/Frame.h"

namespace quorvel::model {

// A CD/DVD label: a disc of radius r1 with a centre hole of radius r2, cut flat by the bounding
// box w × h when one is given (w or h of exactly 0 means none in that direction).
class FrameCd : public Frame
{
public:
    FrameCd(Distance r1, Distance r2, Distance w, Distance h, Distance waste, const QString &id);

    Distance r1() const { return m_r1; }
    Distance r2() const { return m_r2; }
    Distance waste() const { return m_waste; }
    // The clip box as given (0 when none was given), unlike w() and h(), which fall back to the
    // disc's diameter.
    Distance givenW() const { return m_w; }
    Distance givenH() const { return m_h; }

    Frame *clone() const override;
    Distance w() const override;
    Distance h() const override;
    QString sizeDescription(const Units &units) const override;
    // Compares the stored box (0 when not given), not w() and h(); waste is not compared.
    bool isSimilarTo(const Frame &other) const override;
    // Two subpaths, disc and hole: with the odd-even rule the hole is not part of the label.
    const QPainterPath &path() const override { return m_path; }
    const QPainterPath &clipPath() const override { return m_clipPath; }
    // The disc shrunk and the hole grown by xSize; ySize is not used.
    QPainterPath marginPath(Distance xSize, Distance ySize) const override;
    void print(QDebug &dbg) const override;

private:
    FrameCd(const FrameCd &other) = default;

    Distance m_r1;
    Distance m_r2;
    Distance m_w;
    Distance m_h;
    Distance m_waste;
    QPainterPath m_path;
    QPainterPath m_clipPath;
};

} // namespace quorvel::model
