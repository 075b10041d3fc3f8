/*
 * Draws a page preview as a stack of scene items. A change signal from the renderer, or a new
 * renderer, leads to one slot that empties the scene and builds it again: paper, labels, printed
 * content, white ink, numbers. The model pointer is refreshed from the renderer at the start of
 * that slot, and the drawing methods rely on it being set. Resizing just fits the existing scene
 * to the new size.
 */
#include "Preview.h"

#include "output/PreviewOverlayItem.h"

#include "prepress/WhiteInkMaskRenderer.h"
#include "templatesui/RollTemplatePath.h"

#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/PageRenderer.h"
#include "templates/Frame.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

#include <cmath>

namespace quorvel {

namespace {

// 72 points to the inch divided by 25.4 mm.
constexpr double pointsPerMm = 2.83464566929;
// Twice the 72 points of an inch, so at this resolution a mask pixel stands for half a point.
constexpr int maskDpi = 144;

// A cosmetic pen stays one pixel wide however far the view scales the page, so outlines do not
// fade or thicken with the window size.
QPen cosmeticPen(const QColor &color)
{
    QPen pen(color, 1);
    pen.setCosmetic(true);
    return pen;
}

// Density, spread and choke do not count here, since they alone do not ask for white.
bool asksForWhite(const model::ModelObject *object)
{
    const model::WhiteInkSettings white = object->whiteInkSettings();
    return white.printWhite || white.mask || white.underprint || white.excludeUnderprint;
}

} // namespace

Preview::Preview(QWidget *parent)
    : QGraphicsView(parent)
    , mScene(new QGraphicsScene(this))
{
    setScene(mScene);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    setFrameStyle(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing);
}

// The renderer is held by plain pointer, so its owner must set null here before destroying it. The
// old connection is cut first, or changes of a former renderer would keep rebuilding this scene.
void Preview::setRenderer(const model::PageRenderer *renderer)
{
    if (mRenderer)
        disconnect(mRenderer, &model::PageRenderer::changed, this, &Preview::onRendererChanged);
    mRenderer = renderer;
    if (mRenderer)
        connect(mRenderer, &model::PageRenderer::changed, this, &Preview::onRendererChanged);
    onRendererChanged();
}

bool Preview::hasWhiteInkMaskOverlay() const
{
    if (!mModel)
        return false;
    for (const model::ModelObject *object : mModel->objectList()) {
        if (object && asksForWhite(object))
            return true;
    }
    return false;
}

void Preview::onRendererChanged()
{
    mModel = mRenderer ? mRenderer->model() : nullptr;
    // Clearing deletes the old items, among them the one that holds the renderer, and happens
    // before the model check so that a preview without a document ends up empty.
    mScene->clear();
    if (!mModel)
        return;
    const model::Template tmplate(*mModel->tmplate());
    const double w = tmplate.pageWidth().pt();
    double h = tmplate.pageHeight().pt();
    double dy = 0;
    // A roll gets room above and below for the paper running on. With a page height of 100 pt, dy
    // is 10 and h is 120, so the scene reaches from -16 to 116 pt; a sheet would reach from -5 to
    // 105.
    if (tmplate.isRoll()) {
        dy = 0.1 * h;
        h = 1.2 * h;
    }
    mScene->setSceneRect(-0.05 * w, -0.05 * h - dy, 1.1 * w, 1.1 * h);
    fitInView(mScene->sceneRect(), Qt::KeepAspectRatio);

    // Items of equal z value stack in the order they are added, so this order is what puts the
    // labels on the paper and the content on the labels.
    drawPaper();
    drawLabels();
    drawPreviewOverlay();
    drawWhiteInkMaskOverlay();
    drawLabelNumberOverlay();
}

void Preview::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fitInView(mScene->sceneRect(), Qt::KeepAspectRatio);
}

void Preview::drawPaper()
{
    const model::Template *tmplate = mModel->tmplate();
    QAbstractGraphicsShapeItem *paper = nullptr;
    if (tmplate->isRoll())
        paper = new QGraphicsPathItem(RollTemplatePath(*tmplate));
    else
        paper = new QGraphicsRectItem(0, 0, tmplate->pageWidth().pt(), tmplate->pageHeight().pt());
    paper->setBrush(QColor(242, 242, 242));
    paper->setPen(cosmeticPen(Qt::black));
    auto *shadow = new QGraphicsDropShadowEffect;
    shadow->setColor(QColor(64, 64, 64));
    shadow->setOffset(3, 3);
    shadow->setBlurRadius(12);
    // The item takes ownership of the effect, as the scene does of the item below.
    paper->setGraphicsEffect(shadow);
    mScene->addItem(paper);
}

void Preview::drawLabels()
{
    // The frame with id 0 supplies outline and positions; without it the paper stays blank.
    const model::Frame *frame = mModel->tmplate()->frame(QStringLiteral("0"));
    if (!frame)
        return;
    for (const model::Point &origin : frame->getOrigins())
        drawLabel(origin.x(), origin.y(), frame->path());
}

void Preview::drawLabel(model::Distance x, model::Distance y, const QPainterPath &path)
{
    auto *item = new QGraphicsPathItem(path);
    item->setBrush(Qt::white);
    item->setPen(cosmeticPen(QColor(192, 192, 192)));
    item->setPos(x.pt(), y.pt());
    mScene->addItem(item);
}

void Preview::drawPreviewOverlay()
{
    mScene->addItem(new PreviewOverlayItem(mRenderer));
}

void Preview::drawWhiteInkMaskOverlay()
{
    if (!hasWhiteInkMaskOverlay())
        return;
    const model::Frame *frame = mModel->tmplate()->frame(QStringLiteral("0"));
    if (!frame)
        return;
    // Each label the page prints gets the plate of its own record, of the design, which a rotated
    // document lays across the label.
    const double designW = mModel->w().pt();
    const double designH = mModel->h().pt();
    const QList<model::Point> origins = frame->getOrigins();
    const QList<model::PageRenderer::Label> labels = mRenderer->labels(mRenderer->iPage(), mRenderer->iPage());
    for (const model::PageRenderer::Label &label : labels) {
        // The slot indexes the frame's origins, so a label outside that list has no place on the
        // page and is skipped.
        if (label.slot < 0 || label.slot >= origins.size())
            continue;
        const QImage mask = model::WhiteInkMaskRenderer::renderLabelMask(
            *mModel, QSizeF(designW / pointsPerMm, designH / pointsPerMm), maskDpi, label);
        if (mask.isNull())
            continue;
        const QImage gray = mask.convertToFormat(QImage::Format_Grayscale8);
        QImage overlay(gray.size(), QImage::Format_ARGB32);
        for (int y = 0; y < gray.height(); ++y) {
            const uchar *in = gray.constScanLine(y);
            auto *out = reinterpret_cast<QRgb *>(overlay.scanLine(y));
            // The mask's gray value becomes the opacity of one fixed blue: 0 leaves the label
            // visible, 128 tints it by about half, 255 covers it.
            for (int x = 0; x < gray.width(); ++x)
                out[x] = qRgba(0, 150, 220, in[x]);
        }
        // Placed on the label as the page renderer prints the design: turned, mirrored.
        const QTransform transform = QTransform::fromScale(designW / mask.width(), designH / mask.height())
            * model::PageRenderer::designTransform(*mModel, mRenderer->printReverse());
        // The scale is applied first and turns mask pixels back into points: a design of 288 pt
        // with a mask of 576 pixels gives 0.5. Position is set apart from the transform, so the
        // turned plate is then moved to its label.
        auto *item = new QGraphicsPixmapItem(QPixmap::fromImage(overlay));
        item->setPos(origins.at(label.slot).x().pt(), origins.at(label.slot).y().pt());
        item->setTransform(transform);
        // Raises the plate above the label numbers, although those are added later.
        item->setZValue(10);
        mScene->addItem(item);
    }
}

void Preview::drawLabelNumberOverlay()
{
    const model::Frame *frame = mModel->tmplate()->frame(QStringLiteral("0"));
    if (!frame)
        return;
    // Numbers follow the order of the origins, so the label in slot 0 shows 1.
    unsigned number = 1;
    for (const model::Point &origin : frame->getOrigins())
        drawLabelNumberOverlaySingle(origin.x(), origin.y(), frame->path(), number++);
}

// Requires the frame to exist, which the calling loop has checked. Text is centred by its own
// bounding box, so the font must be set before the box is measured.
void Preview::drawLabelNumberOverlaySingle(
    model::Distance x, model::Distance y, const QPainterPath &, unsigned number)
{
    const model::Frame *frame = mModel->tmplate()->frame(QStringLiteral("0"));
    const double w = frame->w().pt();
    const double h = frame->h().pt();
    auto *item = new QGraphicsSimpleTextItem(QString::number(number));
    item->setBrush(QColor(192, 192, 255, 128));
    item->setPen(Qt::NoPen);
    QFont font(QStringLiteral("Sans"));
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    // Half the shorter side in whole points: a label of 144 x 72 pt gets 36. Very small labels
    // would round down to 0, which is no valid font size, hence the minimum of 1.
    font.setPointSizeF(std::max(1.0, std::floor(0.5 * std::min(w, h))));
    item->setFont(font);
    const QRectF bounds = item->boundingRect();
    item->setPos(x.pt() + w / 2 - bounds.width() / 2, y.pt() + h / 2 - bounds.height() / 2);
    mScene->addItem(item);
}

} // namespace quorvel
