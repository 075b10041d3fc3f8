/*
 * Leaves size and painting to the renderer, asking it again on each call, so nothing is cached
 * here; without a renderer the item is empty.
 */
#include "PreviewOverlayItem.h"

#include "model/Model.h"
#include "model/PageRenderer.h"

namespace quorvel {

PreviewOverlayItem::PreviewOverlayItem(const model::PageRenderer *renderer, QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , mRenderer(renderer)
{ }

QRectF PreviewOverlayItem::boundingRect() const
{
    return mRenderer ? mRenderer->pageRect() : QRectF();
}

void PreviewOverlayItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (mRenderer)
        mRenderer->printPage(painter);
}

} // namespace quorvel
