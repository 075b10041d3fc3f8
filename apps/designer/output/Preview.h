#pragma once

#include "templates/Distance.h"

#include <QGraphicsView>
#include <QPainterPath>

class QGraphicsScene;

namespace quorvel {

namespace model {
class Model;
class PageRenderer;
} // namespace model

// The picture of one printed page: paper with a shadow, label outlines, the page as the renderer
// prints it, a blue overlay where white ink goes, and a number on each label position. The scene
// is in points and is rebuilt from scratch on every change of the renderer.
class Preview : public QGraphicsView
{
    Q_OBJECT

public:
    explicit Preview(QWidget *parent = nullptr);

    // Not owned; null clears the preview.
    void setRenderer(const model::PageRenderer *renderer);
    const model::PageRenderer *renderer() const { return mRenderer; }

    // Whether any object asks for white ink (white, mask, underprint or exclusion).
    bool hasWhiteInkMaskOverlay() const;

private slots:
    void onRendererChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawPaper();
    void drawLabels();
    void drawLabel(model::Distance x, model::Distance y, const QPainterPath &path);
    void drawPreviewOverlay();
    void drawWhiteInkMaskOverlay();
    void drawLabelNumberOverlay();
    void drawLabelNumberOverlaySingle(
        model::Distance x, model::Distance y, const QPainterPath &path, unsigned number);

    const model::Model *mModel = nullptr;
    const model::PageRenderer *mRenderer = nullptr;
    QGraphicsScene *mScene;
};

} // namespace quorvel
