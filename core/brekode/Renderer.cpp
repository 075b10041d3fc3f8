/*
 * Turns a list of primitives into calls on the virtual drawing operations, bracketed by one begin
 * and one end, so a subclass supplies just the operations.
 */
#include "brekode/Renderer.h"

namespace brekode {

void Renderer::render(double w, double h, const std::list<DrawingPrimitive *> &primitives)
{
    drawBegin(w, h);
    // A null entry fails every cast and is skipped, as is a primitive of a kind not tested here.
    // The list and its primitives stay the caller's.
    for (const DrawingPrimitive *primitive : primitives) {
        // Boxes first: a 2D symbol is thousands of them.
        if (auto box = dynamic_cast<const DrawingPrimitiveBox *>(primitive))
            drawBox(box->x(), box->y(), box->w(), box->h());
        else if (auto line = dynamic_cast<const DrawingPrimitiveLine *>(primitive))
            drawLine(line->x(), line->y(), line->w(), line->h());
        else if (auto text = dynamic_cast<const DrawingPrimitiveText *>(primitive))
            drawText(text->x(), text->y(), text->size(), text->text(), text->halign());
        else if (auto ring = dynamic_cast<const DrawingPrimitiveRing *>(primitive))
            drawRing(ring->x(), ring->y(), ring->r(), ring->w());
        else if (auto hexagon = dynamic_cast<const DrawingPrimitiveHexagon *>(primitive))
            drawHexagon(hexagon->x(), hexagon->y(), hexagon->h());
    }
    drawEnd();
}

} // namespace brekode
