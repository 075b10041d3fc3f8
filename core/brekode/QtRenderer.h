#pragma once

#include "brekode/Renderer.h"

#include <QColor>
#include <QRectF>
#include <QVector>

class QPainter;

namespace brekode {

// Paints barcodes on a QPainter in the painter's current pen colour. The painter is not owned;
// without one every operation does nothing.
class QtRenderer : public Renderer
{
public:
    QtRenderer() = default;
    explicit QtRenderer(QPainter *painter);

    void setPainter(QPainter *painter);
    QPainter *painter() const;

    // Font point size used for a text primitive of the given size.
    static double textPointSize(double size);

    void drawBegin(double w, double h) override;
    void drawEnd() override;
    void drawLine(double x, double y, double w, double h) override;
    void drawBox(double x, double y, double w, double h) override;
    void drawText(double x, double y, double size, const std::string &text, HAlign halign) override;
    void drawRing(double x, double y, double r, double w) override;
    void drawHexagon(double x, double y, double h) override;

private:
    void fill();
    void flushBoxes();

    QPainter *mPainter = nullptr;
    QColor mColor;
    bool mFilling = false;
    // Boxes of a run of filled shapes, painted in one call: a PDF then gets one path of
    // rectangles and one fill instead of a graphics state for every bar.
    QVector<QRectF> mBoxes;
};

} // namespace brekode
