/*
 * Shows a template as a graphics scene that is rebuilt from nothing whenever the template, the
 * arrow flag or the rotation changes. The scene uses page coordinates in points, and the view
 * scales it to fit, again on each resize. Paper, labels and arrow are added in that order, which
 * puts later items on top because they share the same stacking value. Paper and label outlines
 * keep their width in pixels, while the arrow and its text grow with the label.
 */
#include "templatesui/SimplePreview.h"

#include "templatesui/RollTemplatePath.h"

#include "templates/Frame.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

namespace quorvel {

namespace {
const QColor paperFillColor(242, 242, 242);
const QColor paperOutlineColor(Qt::black);
const QColor shadowColor(64, 64, 64);
const QColor labelFillColor(Qt::white);
const QColor labelOutlineColor(128, 128, 255);
const QColor arrowColor(192, 192, 255, 128);

constexpr double shadowOffset = 3;
constexpr double shadowBlurRadius = 12;
constexpr double labelOutlineWidthPixels = 2;
} // namespace

SimplePreview::SimplePreview(QWidget *parent)
    : QGraphicsView(parent)
    , mScene(new QGraphicsScene(this))
{
    setScene(mScene);
    setFrameShape(QFrame::NoFrame);
    // Let the page behind the preview show through.
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    setBackgroundBrush(Qt::NoBrush);
    setRenderHints(QPainter::Antialiasing);
}

void SimplePreview::setTemplate(const model::Template &tmplate)
{
    mTmplate = tmplate;
    update();
}

void SimplePreview::setShowArrow(bool showArrow)
{
    mShowArrow = showArrow;
    update();
}

void SimplePreview::setRotate(bool rotate)
{
    mRotate = rotate;
    update();
}

// Rebuilds the scene; inside this class the name hides QWidget::update(), which only schedules a
// repaint.
void SimplePreview::update()
{
    // The scene owns its items and deletes them here, so no pointer to an item may be kept across
    // calls.
    mScene->clear();

    if (mTmplate.isNull()) {
        // The empty rectangle also tells resizeEvent() that there is nothing to fit.
        mScene->setSceneRect(0, 0, 0, 0);
        return;
    }

    const double w = mTmplate.pageWidth().pt();
    double h = mTmplate.pageHeight().pt();
    double y0 = 0;
    if (mTmplate.isRoll()) {
        // Makes room for the wavy ends of a roll. A page height of 100 gives y0 = 10 and h = 120,
        // so the scene runs from -16 to 116 and leaves 6 points beyond paper that spans -10 to
        // 110.
        y0 = 0.1 * h;
        h = 1.2 * h;
    }
    mScene->setSceneRect(-0.05 * w, -0.05 * h - y0, 1.1 * w, 1.1 * h);
    fitInView(mScene->sceneRect(), Qt::KeepAspectRatio);

    drawPaper();
    drawLabels();
    if (mShowArrow)
        drawArrow();
}

void SimplePreview::resizeEvent(QResizeEvent *event)
{
    // The base class handles the new size first; the fit has to be repeated because the view's
    // scale does not follow its size.
    QGraphicsView::resizeEvent(event);
    const QRectF rect = mScene->sceneRect();
    if (rect.width() > 0 && rect.height() > 0)
        fitInView(rect, Qt::KeepAspectRatio);
}

void SimplePreview::drawPaper()
{
    QAbstractGraphicsShapeItem *paper;
    if (mTmplate.isRoll())
        paper = new QGraphicsPathItem(RollTemplatePath(mTmplate));
    else
        paper = new QGraphicsRectItem(0, 0, mTmplate.pageWidth().pt(), mTmplate.pageHeight().pt());

    paper->setBrush(paperFillColor);
    QPen pen(paperOutlineColor);
    // A cosmetic pen keeps its width on screen however far the view scales the page.
    pen.setCosmetic(true);
    pen.setWidthF(1);
    paper->setPen(pen);

    auto *shadow = new QGraphicsDropShadowEffect();
    shadow->setColor(shadowColor);
    shadow->setOffset(shadowOffset, shadowOffset);
    shadow->setBlurRadius(shadowBlurRadius);
    // The item takes ownership of the effect, as the scene does of the item below.
    paper->setGraphicsEffect(shadow);

    mScene->addItem(paper);
}

void SimplePreview::drawLabels()
{
    const model::Frame *frame = mTmplate.frame(QStringLiteral("0"));
    if (!frame)
        return;
    const QList<model::Point> origins = frame->getOrigins();
    for (const model::Point &origin : origins)
        drawLabel(origin.x(), origin.y(), frame->path());
}

void SimplePreview::drawLabel(model::Distance x, model::Distance y, const QPainterPath &path)
{
    auto *label = new QGraphicsPathItem(path);
    label->setBrush(labelFillColor);
    QPen pen(labelOutlineColor);
    pen.setCosmetic(true);
    pen.setWidthF(labelOutlineWidthPixels);
    label->setPen(pen);
    // The path is relative to the label's own origin, so the position alone places each copy.
    label->setPos(x.pt(), y.pt());
    mScene->addItem(label);
}

void SimplePreview::drawArrow()
{
    const model::Frame *frame = mTmplate.frame(QStringLiteral("0"));
    if (!frame)
        return;
    const QList<model::Point> origins = frame->getOrigins();
    if (origins.isEmpty())
        return;

    const double w = frame->w().pt();
    const double h = frame->h().pt();
    // Arrow and text are sized from the shorter side, so they fit the label in either orientation.
    const double m = qMin(w, h);

    QPen pen(arrowColor);
    pen.setWidthF(0.25 * 0.35 * m);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    const QBrush brush(arrowColor);

    QPainterPath path;
    // The origin of the path is the label's centre, around which the arrow turns. For m = 100 the
    // shaft runs from about 11.7 below to 35 above it, the head spreads 17.5 to each side and the
    // pen is 8.75 wide.
    path.moveTo(0, 0.35 * m / 3);
    path.lineTo(0, -0.35 * m);
    path.moveTo(-0.175 * m, -0.175 * m);
    path.lineTo(0, -0.35 * m);
    path.lineTo(0.175 * m, -0.175 * m);

    // Only the first label carries the arrow.
    const double cx = origins.first().x().pt() + w / 2;
    const double cy = origins.first().y().pt() + h / 2;

    auto *arrow = new QGraphicsPathItem(path);
    arrow->setPen(pen);
    arrow->setPos(cx, cy);
    // A negative angle turns counterclockwise, so the arrow points left on a rotated label.
    if (mRotate)
        arrow->setRotation(-90);

    auto *text = new QGraphicsSimpleTextItem(tr("Up"));
    text->setBrush(brush);
    QFont font(QStringLiteral("Sans"));
    // Tiny labels still get a valid font size.
    font.setPointSize(qMax(1, int(0.15 * m)));
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    text->setFont(font);
    text->setPos(cx, cy);
    // Measured after the font is set, since the width depends on it; it is used to centre the
    // text.
    const double b = text->boundingRect().width();
    if (!mRotate) {
        text->setPos(cx - b / 2, cy + 0.125 * m);
    } else {
        // Turned by -90 degrees the text runs upwards, so it starts half its width below the
        // centre. The offset of 0.125 * m puts it just past the arrow's tail, as it does below the
        // tail in the upright case.
        text->setPos(cx + 0.125 * m, cy + b / 2);
        text->setRotation(-90);
    }

    mScene->addItem(arrow);
    mScene->addItem(text);
}

} // namespace quorvel
