#pragma once

#include "templates/Distance.h"
#include "templates/Template.h"

#include <QGraphicsView>

class QGraphicsScene;
class QPainterPath;

namespace quorvel {

// A scalable picture of a template's sheet, roll or tape with every label outlined and, on
// request, an "Up" arrow on the first label showing the label's orientation. The scene is
// rebuilt whole on every change.
class SimplePreview : public QGraphicsView
{
    Q_OBJECT

public:
    explicit SimplePreview(QWidget *parent = nullptr);

    void setTemplate(const model::Template &tmplate);
    void setShowArrow(bool showArrow);
    void setRotate(bool rotate);

    const model::Template &tmplate() const { return mTmplate; }
    bool showArrow() const { return mShowArrow; }
    bool rotate() const { return mRotate; }

    // Rebuilds the scene. Hides QWidget::update(): repainting follows from the scene change.
    void update();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawPaper();
    void drawLabels();
    void drawArrow();
    void drawLabel(model::Distance x, model::Distance y, const QPainterPath &path);

    model::Template mTmplate;
    bool mShowArrow = false;
    bool mRotate = false;
    QGraphicsScene *mScene;
};

} // namespace quorvel
