#pragma once

#include <QGraphicsItem>

namespace quorvel {

namespace model {
class PageRenderer;
}

// Paints the renderer's current page into the preview scene, in points.
class PreviewOverlayItem : public QGraphicsItem
{
public:
    // Not owned.
    explicit PreviewOverlayItem(const model::PageRenderer *renderer, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    const model::PageRenderer *mRenderer;
};

} // namespace quorvel
