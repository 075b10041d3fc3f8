#pragma once

#include "brekode/DrawingPrimitives.h"

#include <list>
#include <string>

namespace brekode {

// Drawing back end of built barcodes; lengths are points.
class Renderer
{
public:
    virtual ~Renderer() = default;

    // Hands every primitive, in list order, to the drawing operation of its kind.
    void render(double w, double h, const std::list<DrawingPrimitive *> &primitives);

    virtual void drawBegin(double w, double h) = 0;
    virtual void drawEnd() = 0;
    virtual void drawLine(double x, double y, double w, double h) = 0;
    virtual void drawBox(double x, double y, double w, double h) = 0;
    virtual void drawText(double x, double y, double size, const std::string &text, HAlign halign) = 0;
    virtual void drawRing(double x, double y, double r, double w) = 0;
    virtual void drawHexagon(double x, double y, double h) = 0;
};

} // namespace brekode
