// The canvas as a view: attaching the document, coordinates, zoom and the painted layers.
// Interaction is in LabelEditorInteraction.cpp, snapping and guides in LabelEditorSnapping.cpp.

#include "editor/LabelEditor.h"

#include "editor/UndoRedoModel.h"
#include "merge/Record.h"
#include "model/ColorManagement.h"
#include "model/ColorManagementOptions.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Settings.h"
#include "model/Variables.h"
#include "templates/Frame.h"
#include "templates/FrameRect.h"
#include "templates/Markup.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <map>

namespace quorvel {

using model::Distance;
using model::Frame;
using model::ModelObject;
using model::Point;
using model::Settings;

namespace {

// Largest first; no zoom operation leaves this range.
constexpr double kZoomLevels[] = { 8, 6, 4, 3, 2, 1.5, 1, 0.75, 0.67, 0.5, 0.33 };
constexpr int kZoomLevelCount = int(std::size(kZoomLevels));
// These two repeat the ends of the table, so a change to its first or last level has to be made
// here as well.
constexpr double kZoomMax = 8;
constexpr double kZoomMin = 0.33;
// Pixels kept around the label on every side.
constexpr int kLabelMarginPixels = 8;

const QColor kBackgroundColor(192, 192, 192, 255);
const QColor kShadowColor(64, 64, 64, 128);
const QColor kLabelColor(255, 255, 255, 255);
const QColor kGridMinorColor(218, 222, 227, 255);
const QColor kGridMajorColor(192, 192, 192, 255);
const QColor kMarkupColor(240, 99, 99, 255);
const QColor kGuideColor(68, 124, 255, 190);
const QColor kSnapIndicatorColor(0, 176, 132, 220);
const QColor kBleedColor(0, 128, 220, 180);
const QColor kMarginColor(245, 130, 32, 190);
const QColor kSafetyColor(0, 150, 110, 190);
const QColor kOutlineColor(0, 0, 0, 255);
const QColor kSelectRegionOutlineColor(0, 0, 255, 128);
const QColor kSelectRegionFillColor(192, 192, 255, 128);

// Every pen is cosmetic: its width is in screen pixels at any zoom.
QPen cosmeticPen(const QColor &color, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(color, width, style, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

QTransform frameTransform(const model::Model &model, const Frame &frame)
{
    // A rotated document shows the frame turned a quarter to the left.
    QTransform transform;
    if (model.rotate()) {
        // The later call acts on points first: (x, y) becomes (x - w, y) and is then turned to (y,
        // w - x). The frame's top-right corner (w, 0) so lands on the label's origin, and no part
        // of the frame gets a negative coordinate.
        transform.rotate(-90);
        transform.translate(-frame.w().pt(), 0);
    }
    return transform;
}

// Grid line positions on one axis: through the centre when centred, else from the top-left
// corner (no line on the edge); never at the far edge.
QList<double> gridPositions(double length, double step, bool centered)
{
    QList<double> positions;
    // With a zero, negative or NaN step the position would not reach the far edge and the loop
    // below would not end.
    if (step <= 0 || !std::isfinite(step))
        return positions;
    // The remainder of half the length makes one line hit the centre: length 100 with step 30
    // gives offset 20 and lines at 20, 50 and 80. If the step divides the half length, the first
    // line lies on the edge at 0.
    const double offset = centered ? std::fmod(length / 2, step) : 0.0;
    for (int k = centered ? 0 : 1;; ++k) {
        // Multiplying by k instead of adding the step up keeps rounding errors from growing along
        // the axis.
        const double position = offset + k * step;
        if (position >= length)
            break;
        positions.append(position);
    }
    return positions;
}

} // namespace

LabelEditor::LabelEditor(QScrollArea *scrollArea, QWidget *parent)
    : QWidget(parent)
    , mScrollArea(scrollArea)
{
    // Without tracking, Qt delivers move events only while a button is held, and the canvas would
    // not hear of a hovering pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    connect(Settings::instance(), &Settings::changed, this, &LabelEditor::onSettingsChanged);
    // Later runs come from the settings signal, so the first step size has to be computed here.
    computeStepSize();
    update();
}

LabelEditor::~LabelEditor() = default;

void LabelEditor::setModel(model::Model *model, UndoRedoModel *undoRedoModel)
{
    // mModel is a guarded pointer: a document that was deleted earlier reads as null here, and Qt
    // has already dropped its connections.
    if (mModel)
        disconnect(mModel, nullptr, this, nullptr);

    mModel = model;
    mUndoRedoModel = undoRedoModel;

    if (mModel) {
        normalizeGuides();
        // Also turns the fit flag on, so the label keeps following the viewport's size until
        // another zoom is chosen.
        zoomToFit();
        // qOverload<> picks the update() without arguments from QWidget's overloads.
        connect(mModel, &model::Model::changed, this, qOverload<>(&QWidget::update));
        connect(mModel, &model::Model::selectionChanged, this, qOverload<>(&QWidget::update));
        connect(mModel, &model::Model::sizeChanged, this, &LabelEditor::onModelSizeChanged);
        update();
        return;
    }

    // From here on there is no document. The interaction state is cleared so that a later event
    // does not carry on a drag or a creation that began on the old one.
    mState = Idle;
    mSelectRegionVisible = false;
    mResizeObject = nullptr;
    mCreateObject = nullptr;
    mZoomToFitFlag = false;
    mZoom = 1;
    mScale = physicalResolution() / 72.0;
    mX0 = Distance();
    mY0 = Distance();
    mSnapIndicatorXVisible = false;
    mSnapIndicatorYVisible = false;
    // Without a label to give a size, the canvas asks for the whole viewport, measured as if no
    // scroll bars were shown.
    if (mScrollArea)
        setMinimumSize(mScrollArea->maximumViewportSize());
    update();
    emit zoomChanged();
}

// Zoom

double LabelEditor::physicalResolution() const
{
    // The horizontal density serves both axes, so a point covers as many pixels across as down.
    return physicalDpiX();
}

bool LabelEditor::isZoomMax() const
{
    return mZoom >= kZoomMax;
}

bool LabelEditor::isZoomMin() const
{
    return mZoom <= kZoomMin;
}

// The current zoom may lie between two levels after a fit or a zoom by factor, so the step counts
// from the nearest level. From 0.7 that is 0.67, giving 0.75; from 0.72 it is 0.75, giving 1.
void LabelEditor::zoomIn()
{
    if (!mModel)
        return;
    // Nearest of the levels below the largest, ties to the larger; then one level up.
    int best = 1;
    // The search leaves out index 0, so best - 1 stays inside the table. At zoom 8 the nearest
    // candidate is 6, and the step up gives 8 again.
    for (int i = 2; i < kZoomLevelCount; ++i) {
        if (std::fabs(kZoomLevels[i] - mZoom) < std::fabs(kZoomLevels[best] - mZoom))
            best = i;
    }
    setZoomReal(kZoomLevels[best - 1], false);
}

void LabelEditor::zoomOut()
{
    if (!mModel)
        return;
    int best = 0;
    // The smallest level is left out, so best + 1 stays inside the table; at 0.33 the nearest
    // candidate is 0.5 and the result is 0.33 again.
    for (int i = 1; i < kZoomLevelCount - 1; ++i) {
        if (std::fabs(kZoomLevels[i] - mZoom) < std::fabs(kZoomLevels[best] - mZoom))
            best = i;
    }
    setZoomReal(kZoomLevels[best + 1], false);
}

void LabelEditor::zoom1To1()
{
    if (!mModel)
        return;
    setZoomReal(1, false);
}

double LabelEditor::fitZoom() const
{
    // The maximum viewport size does not depend on whether scroll bars are showing, so a bar that
    // comes or goes does not change the fit.
    const QSize viewport = mScrollArea ? mScrollArea->maximumViewportSize() : size();
    const double w = mModel->w().pt();
    const double h = mModel->h().pt();
    // Free pixels per point on the tighter axis, divided by the pixels per point at zoom 1. A 300
    // pt wide label in a 616 pixel viewport at 144 dpi gives 600 / 300 × 72 / 144 = 1.
    double z = std::min((viewport.width() - 2 * kLabelMarginPixels) / w,
                   (viewport.height() - 2 * kLabelMarginPixels) / h)
        * 72.0 / physicalResolution();
    // Written so that a label without size (NaN) lands on the smallest zoom.
    if (!(z <= kZoomMax))
        z = std::isnan(z) ? kZoomMin : kZoomMax;
    // A viewport smaller than the two margins gives a negative value, which ends here as well.
    if (!(z >= kZoomMin))
        z = kZoomMin;
    return z;
}

void LabelEditor::zoomToFit()
{
    if (!mModel)
        return;
    setZoomReal(fitZoom(), true);
}

void LabelEditor::setZoomReal(double zoom, bool zoomToFitFlag)
{
    if (!mModel)
        return;
    // The zoom commands all pass through here. Zoom, flag and scale must be set before the size: a
    // new minimum can resize the widget at once, and resizeEvent() reads all three. A fit flag
    // still set from before would make it fit the label again and discard the requested zoom.
    mZoom = zoom;
    mZoomToFitFlag = zoomToFitFlag;
    mScale = physicalResolution() * mZoom / 72.0;
    updateMinimumSizeAndOrigin();
    update();
    emit zoomChanged();
}

void LabelEditor::updateMinimumSizeAndOrigin()
{
    const double w = mModel->w().pt();
    const double h = mModel->h().pt();
    // Comes before the origin, because Qt enlarges a widget that is below its new minimum, and the
    // lines below read the resulting width and height.
    setMinimumSize(int(mScale * w + 2 * kLabelMarginPixels), int(mScale * h + 2 * kLabelMarginPixels));
    // Half of the space left over, in points: 1000 pixels at scale 2 are 500 pt, so a 300 pt wide
    // label starts at 100 pt.
    mX0 = Distance::pt((width() / mScale - w) / 2);
    mY0 = Distance::pt((height() / mScale - h) / 2);
}

void LabelEditor::applyScrollAreaLayout()
{
    if (!mScrollArea || mScrollArea->widget() != this)
        return;
    QEvent layoutRequest(QEvent::LayoutRequest);
    // sendEvent() runs the handler before it returns, where a posted event would wait for the
    // event loop.
    QCoreApplication::sendEvent(mScrollArea, &layoutRequest);
}

// Zooms while holding the label point under the anchor in place, by scrolling as far as that point
// has moved on the canvas.
void LabelEditor::zoomByFactor(double factor, const QPoint &anchor)
{
    if (factor <= 0 || !mModel)
        return;

    // Has to be taken while the old scale and offset still hold; setZoomReal() replaces both.
    const Point p = widgetToLabel(anchor);
    const double zoom = std::clamp(mZoom * factor, kZoomMin, kZoomMax);
    // A relative difference of up to 1e-12 counts as no change. Zooming on at either end of the
    // range stops here, so the fit flag stays as it is and no signal goes out.
    if (std::fabs(zoom - mZoom) * 1e12 <= std::min(std::fabs(zoom), std::fabs(mZoom)))
        return;

    // The anchor is in the canvas's pixels as they were scrolled before the zoom.
    QScrollBar *hbar = mScrollArea ? mScrollArea->horizontalScrollBar() : nullptr;
    QScrollBar *vbar = mScrollArea ? mScrollArea->verticalScrollBar() : nullptr;
    // Read before the zoom, since the new layout may move the bars by itself.
    const int oldH = hbar ? hbar->value() : 0;
    const int oldV = vbar ? vbar->value() : 0;

    setZoomReal(zoom, false);
    // The canvas's new size, its scroll range and the label offset must be in place before
    // the point is mapped back; a shrinking canvas would otherwise wait for the next layout.
    applyScrollAreaLayout();

    if (!hbar || !vbar)
        return;
    const QPointF moved = labelToWidget(p);
    // If the point went from canvas pixel 100 to 150, the view scrolls 50 further and the point
    // stays under the pointer. The scroll bar clamps a value outside its range.
    hbar->setValue(oldH + qRound(moved.x() - anchor.x()));
    vbar->setValue(oldV + qRound(moved.y() - anchor.y()));
}

void LabelEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!mModel)
        return;
    // While the fit flag is set, a resize changes the zoom; otherwise the zoom stays and the label
    // is just centred again.
    if (mZoomToFitFlag) {
        zoomToFit();
        return;
    }
    const Distance oldX0 = mX0;
    const Distance oldY0 = mY0;
    // The same centring as in updateMinimumSizeAndOrigin(). The minimum size is left alone, since
    // it depends on scale and label, not on the widget's size.
    mX0 = Distance::pt((width() / mScale - mModel->w().pt()) / 2);
    mY0 = Distance::pt((height() / mScale - mModel->h().pt()) / 2);
    update();
    // The rulers place the label from the offset, so they must hear of every change of it.
    if (mX0 != oldX0 || mY0 != oldY0)
        emit zoomChanged();
}

void LabelEditor::onModelSizeChanged()
{
    if (!mModel)
        return;
    // Refits only while the fit flag is set; a zoom chosen otherwise survives a change of the
    // label's size.
    if (mZoomToFitFlag)
        mZoom = fitZoom();
    // Must follow the zoom and precede updateMinimumSizeAndOrigin(), which computes with the
    // scale.
    mScale = physicalResolution() * mZoom / 72.0;
    normalizeGuides();
    updateMinimumSizeAndOrigin();
    update();
    emit zoomChanged();
}

void LabelEditor::onSettingsChanged()
{
    computeStepSize();
    update();
}

void LabelEditor::computeStepSize()
{
    const model::Units units = Settings::units();
    const Distance minimum(units.resolution(), units);
    // At least one subdivision, so the division below cannot be by zero.
    const int subdivisions = std::max(1, Settings::gridSubdivisionCount());
    const Distance step = Settings::gridSpacing() / double(subdivisions);
    // A spacing of 10 with 4 subdivisions gives 2.5, unless the resolution of the current units is
    // coarser; then that is the step.
    mStepSize = step < minimum ? minimum : step;
}

// Coordinates

Point LabelEditor::widgetToLabel(const QPointF &pixel) const
{
    // The inverse of labelToWidget(): the offset is in points, so it comes off after the division.
    // Pixel 300 at scale 2 with offset 20 gives 130.
    return Point(Distance::pt(pixel.x() / mScale) - mX0, Distance::pt(pixel.y() / mScale) - mY0);
}

Point LabelEditor::mouseLabelPoint(const QPointF &pixel) const
{
    // Rounds twice, to a whole pixel and then to a whole point. With scale 2 and offset 20, pixel
    // 301 is exactly 130.5 pt and becomes 131.
    const Point exact = widgetToLabel(QPointF(pixel.toPoint()));
    return Point(Distance::pt(std::round(exact.x().pt())), Distance::pt(std::round(exact.y().pt())));
}

QPointF LabelEditor::labelToWidget(const Point &point) const
{
    return QPointF((point.x() + mX0).pt() * mScale, (point.y() + mY0).pt() * mScale);
}

bool LabelEditor::isGridCentered() const
{
    const Frame *frame = mModel ? mModel->frame() : nullptr;
    // The origin setting counts only for a rectangular frame. For another shape, or with no frame,
    // the cast gives null and the grid is centred.
    return !dynamic_cast<const model::FrameRect *>(frame) || Settings::gridOrigin() == Settings::CENTER;
}

// Groups

QColor LabelEditor::objectGroupColor(int groupId) const
{
    // Ids below 1 mean that the object is in no group, here and in the methods below.
    if (groupId < 1)
        return QColor(QStringLiteral("#c7d0d9"));
    // 53 and 360 have no common factor, so 360 consecutive ids get different hues before one
    // repeats: group 1 gets 70, group 2 gets 123. The 64-bit product cannot overflow for a large
    // id.
    return QColor::fromHsv(int((53 * qint64(groupId) + 17) % 360), 110, 214, 255);
}

QString LabelEditor::objectGroupDisplayName(int groupId) const
{
    if (groupId < 1)
        return tr("Ungrouped");
    // A name of nothing but spaces is trimmed to empty and falls through to the numbered form.
    const QString name = mModel ? mModel->groupDisplayName(groupId).trimmed() : QString();
    if (!name.isEmpty())
        // Both at once, so that a "%1" in the name is not taken for a place marker.
        return tr("%1 (G%2)").arg(name, QString::number(groupId));
    return tr("Group %1").arg(groupId);
}

QHash<int, QRectF> LabelEditor::activeGroupBounds() const
{
    QHash<int, QRectF> bounds;
    if (!mModel)
        return bounds;
    // Two passes: the first collects the groups that have a selected member, the second unites the
    // extents of all their visible members, selected or not. A group without a visible member gets
    // no entry.
    QSet<int> active;
    for (const ModelObject *object : mModel->objectList()) {
        if (object->isSelected() && object->groupId() >= 1)
            active.insert(object->groupId());
    }
    if (active.isEmpty())
        return bounds;
    // Three screen pixels, the same margin that drawGroupHighlight() puts around each member, so
    // the bounds enclose those outlines.
    const double grow = pixels(3).pt();
    for (const ModelObject *object : mModel->objectList()) {
        if (!object->isVisible() || !active.contains(object->groupId()))
            continue;
        const QRectF rect = object->getExtent().rect().adjusted(-grow, -grow, grow, grow);
        auto it = bounds.find(object->groupId());
        if (it == bounds.end())
            bounds.insert(object->groupId(), rect);
        else
            *it = it->united(rect);
    }
    return bounds;
}

QRectF LabelEditor::badgeRect(int groupId, const QRectF &bounds, const QFont &baseFont) const
{
    // The badge keeps its size on screen at every zoom.
    QFont font = baseFont;
    font.setWeight(QFont::Bold);
    // The painter magnifies by mScale, so dividing by it cancels out: at scale 2 a 5 point font
    // shows as 10.
    font.setPointSizeF(10 / mScale);
    const QSizeF text = QFontMetricsF(font).size(Qt::TextSingleLine, objectGroupDisplayName(groupId));
    // The height is the text plus 8 pixels, and another 10 separate the badge from the group. If
    // that puts it above the label's top edge, it moves inside the group, 10 pixels below the
    // upper bound.
    double y = bounds.y() - text.height() - pixels(8).pt() - pixels(10).pt();
    if (y < 0)
        y = bounds.y() + pixels(10).pt();
    return QRectF(bounds.x(), y, text.width() + pixels(16).pt(), text.height() + pixels(8).pt());
}

QRectF LabelEditor::activeGroupBadgeRect(int groupId) const
{
    if (groupId < 1)
        return QRectF(0, 0, 0, 0);
    // An empty rectangle stands for no badge, both for an id below 1 and for a group that is not
    // active or has no visible member.
    const QHash<int, QRectF> bounds = activeGroupBounds();
    const auto it = bounds.constFind(groupId);
    if (it == bounds.constEnd())
        return QRectF(0, 0, 0, 0);
    return badgeRect(groupId, *it, font());
}

// View flags

void LabelEditor::setMarkupVisible(bool visible)
{
    mMarkupVisible = visible;
    update();
}

void LabelEditor::setGridVisible(bool visible)
{
    mGridVisible = visible;
    update();
}

void LabelEditor::setGuidesVisible(bool visible)
{
    mGuidesVisible = visible;
    update();
}

void LabelEditor::setPrepressZonesVisible(bool visible)
{
    mPrepressZonesVisible = visible;
    update();
}

// Painting

void LabelEditor::paintEvent(QPaintEvent *)
{
    if (!mModel)
        return;

    QPainter painter(this);
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBackgroundColor);
    // Filled before the transform is set, so rect() is still in widget pixels and covers the whole
    // canvas.
    painter.drawRect(rect());

    // Scale first, then translate: a point p lands at (p + offset) × scale, just as
    // labelToWidget() computes it. In the other order the offset would count as pixels.
    painter.scale(mScale, mScale);
    painter.translate(mX0.pt(), mY0.pt());

    using Layer = void (LabelEditor::*)(QPainter *) const;
    // The order is the stacking order: the grid lies under the objects, the outline and the
    // highlights over them.
    static constexpr Layer layers[] = {
        &LabelEditor::drawBgLayer,
        &LabelEditor::drawGridLayer,
        &LabelEditor::drawMarkupLayer,
        &LabelEditor::drawPrepressZonesLayer,
        &LabelEditor::drawObjectsLayer,
        &LabelEditor::drawFgLayer,
        &LabelEditor::drawHighlightLayer,
        &LabelEditor::drawSelectRegionLayer,
    };
    for (Layer layer : layers) {
        // Layers change the transform, the clip and the pens freely; saving around each one keeps
        // that from reaching the next.
        painter.save();
        (this->*layer)(&painter);
        painter.restore();
    }
}

void LabelEditor::applyFrameTransform(QPainter *painter, const Frame *frame) const
{
    // The flag true combines the turn with the current zoom and offset instead of replacing them.
    painter->setTransform(frameTransform(*mModel, *frame), true);
}

void LabelEditor::drawBgLayer(QPainter *painter) const
{
    const Frame *frame = mModel->frame();
    if (!frame)
        return;
    painter->setPen(Qt::NoPen);

    painter->save();
    // Shifted before the frame's own transform, so the shadow falls to the lower right of a
    // rotated label too.
    painter->translate(pixels(4).pt(), pixels(4).pt());
    applyFrameTransform(painter, frame);
    painter->setBrush(kShadowColor);
    painter->drawPath(frame->path());
    painter->restore();

    applyFrameTransform(painter, frame);
    painter->setBrush(kLabelColor);
    painter->drawPath(frame->path());
}

void LabelEditor::drawGridLayer(QPainter *painter) const
{
    const Frame *frame = mModel->frame();
    if (!mGridVisible || !frame)
        return;
    const double spacing = Settings::gridSpacing().pt();
    // Written as a negation so that NaN is refused as well as zero and negative spacing.
    if (!(spacing > 0))
        return;
    const double minorStep = spacing / std::max(1, Settings::gridSubdivisionCount());
    const double w = mModel->w().pt();
    const double h = mModel->h().pt();
    const bool centered = isGridCentered();

    // The lines run across the whole label rectangle in label coordinates, so the clip is the
    // frame's path already turned; it cuts them off at a round or otherwise shaped edge.
    painter->setClipPath(frameTransform(*mModel, *frame).map(frame->path()));
    painter->setBrush(Qt::NoBrush);
    const auto drawLines = [&](double step, const QColor &color) {
        painter->setPen(cosmeticPen(color, 1));
        for (double x : gridPositions(w, step, centered))
            painter->drawLine(QPointF(x, 0), QPointF(x, h));
        for (double y : gridPositions(h, step, centered))
            painter->drawLine(QPointF(0, y), QPointF(w, y));
    };
    drawLines(minorStep, kGridMinorColor);
    // Drawn last, since major lines coincide with minor ones: with spacing 20 and 4 subdivisions,
    // every fourth minor line is painted over.
    drawLines(spacing, kGridMajorColor);
}

void LabelEditor::drawMarkupLayer(QPainter *painter) const
{
    if (!mMarkupVisible && !mGuidesVisible)
        return;
    const Frame *frame = mModel->frame();
    const double w = mModel->w().pt();
    const double h = mModel->h().pt();
    painter->setBrush(Qt::NoBrush);

    if (mMarkupVisible && frame) {
        // Markup paths are in the frame's coordinates, guides in the label's, so the turn must be
        // undone before the guides are drawn.
        painter->save();
        applyFrameTransform(painter, frame);
        painter->setPen(cosmeticPen(kMarkupColor, 1));
        for (const model::Markup *markup : frame->markups())
            painter->drawPath(markup->path(*frame));
        painter->restore();
    }

    if (mGuidesVisible) {
        painter->setPen(cosmeticPen(kGuideColor, 1, Qt::DashLine));
        for (Distance x : mVerticalGuides)
            painter->drawLine(QPointF(x.pt(), 0), QPointF(x.pt(), h));
        for (Distance y : mHorizontalGuides)
            painter->drawLine(QPointF(0, y.pt()), QPointF(w, y.pt()));
    }

    painter->setPen(cosmeticPen(kSnapIndicatorColor, 1));
    if (mSnapIndicatorXVisible)
        painter->drawLine(QPointF(mSnapIndicatorX.pt(), 0), QPointF(mSnapIndicatorX.pt(), h));
    if (mSnapIndicatorYVisible)
        painter->drawLine(QPointF(0, mSnapIndicatorY.pt()), QPointF(w, mSnapIndicatorY.pt()));
}

void LabelEditor::drawPrepressZonesLayer(QPainter *painter) const
{
    const Frame *frame = mModel->frame();
    // The cast also gives null for a missing frame, so frame can be used freely below.
    if (!mPrepressZonesVisible || !dynamic_cast<const model::FrameRect *>(frame))
        return;
    applyFrameTransform(painter, frame);
    const double w = frame->w().pt();
    const double h = frame->h().pt();
    const double b = mModel->prepressBleed().pt();
    const double m = mModel->prepressMargin().pt();
    const double c = mModel->prepressSafety().pt();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(cosmeticPen(kBleedColor, 1, Qt::DashLine));
    // The bleed reaches outside the frame, while margin and safety lie inside it.
    painter->drawRect(QRectF(-b, -b, w + 2 * b, h + 2 * b));
    painter->setPen(cosmeticPen(kMarginColor, 1, Qt::DotLine));
    // A margin above half the width would make the size negative; 50 wide with margin 30 gives
    // -10, held at 0.
    painter->drawRect(QRectF(m, m, std::max(w - 2 * m, 0.0), std::max(h - 2 * m, 0.0)));
    painter->setPen(cosmeticPen(kSafetyColor, 1, Qt::DashDotLine));
    painter->drawRect(QRectF(c, c, std::max(w - 2 * c, 0.0), std::max(h - 2 * c, 0.0)));
}

void LabelEditor::drawObjectsLayer(QPainter *painter) const
{
    // Without a destination profile there is nothing to proof against, so the objects are then
    // drawn directly.
    if (Settings::softProofPreviewEnabled() && !Settings::softProofDestinationIccPath().trimmed().isEmpty()) {
        drawSoftProofObjectsLayer(painter);
        return;
    }
    const merge::Record record;
    const model::Variables variables;
    mModel->draw(painter, true, record, variables);
}

// Draws the objects into an image of their own, converts its colours and paints the result over
// the label. Sizes round up, so 100.2 pt need 201 pixels, and are at least 1, because a painter
// cannot work on an empty image.
void LabelEditor::drawSoftProofObjectsLayer(QPainter *painter) const
{
    const double w = mModel->w().pt();
    const double h = mModel->h().pt();
    // Two pixels per point, whatever the zoom.
    QImage image(std::max(int(std::ceil(2 * w)), 1), std::max(int(std::ceil(2 * h)), 1),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    // A new QImage holds undefined pixels. Transparent ones also let the label and the grid
    // beneath show between the objects.
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is read by the conversion.
        QPainter imagePainter(&image);
        imagePainter.setRenderHints(
            QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        imagePainter.scale(2, 2);
        const merge::Record record;
        const model::Variables variables;
        mModel->draw(&imagePainter, true, record, variables);
    }

    model::ColorManagementOptions options;
    options.sourceIccPath = Settings::softProofSourceIccPath();
    options.destinationIccPath = Settings::softProofDestinationIccPath();
    options.renderingIntent = Settings::softProofRenderingIntent();
    options.blackPointCompensation = Settings::softProofBlackPointCompensation();
    QStringList warnings;
    const QImage proofed = model::ColorManagement::applyIccPreviewTransform(image, options, &warnings);
    // The target is in label points, so the painter's scale brings the image to the current zoom.
    painter->drawImage(QRectF(0, 0, w, h), proofed);
}

void LabelEditor::drawFgLayer(QPainter *painter) const
{
    const Frame *frame = mModel->frame();
    if (!frame)
        return;
    applyFrameTransform(painter, frame);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(cosmeticPen(kOutlineColor, 1));
    painter->drawPath(frame->path());
}

void LabelEditor::drawHighlightLayer(QPainter *painter) const
{
    // Groups come first, so that the selection highlights of single objects lie on top of them.
    drawGroupHighlight(painter);
    for (const ModelObject *object : mModel->objectList()) {
        if (object->isSelected())
            object->drawSelectionHighlight(painter, mScale);
    }
}

void LabelEditor::drawGroupHighlight(QPainter *painter) const
{
    const QHash<int, QRectF> bounds = activeGroupBounds();
    if (bounds.isEmpty())
        return;

    painter->setBrush(Qt::NoBrush);
    // Matches the margin in activeGroupBounds(). The dashed box grows by 4 more pixels, so it
    // stands clear of the member outlines.
    const double memberGrow = pixels(3).pt();
    for (const ModelObject *object : mModel->objectList()) {
        if (!object->isVisible() || !bounds.contains(object->groupId()))
            continue;
        const QRectF rect
            = object->getExtent().rect().adjusted(-memberGrow, -memberGrow, memberGrow, memberGrow);
        painter->setPen(cosmeticPen(objectGroupColor(object->groupId()), 2));
        painter->drawRoundedRect(rect, pixels(4).pt(), pixels(4).pt());
    }

    // Ascending group id, so that overlapping badges stack the same way at every paint.
    const std::map<int, QRectF> ordered(bounds.constKeyValueBegin(), bounds.constKeyValueEnd());
    const double boxGrow = pixels(4).pt();
    const double radius = pixels(6).pt();
    for (const auto &[groupId, groupBounds] : ordered) {
        const QColor color = objectGroupColor(groupId);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(cosmeticPen(color.darker(115), 2, Qt::DashLine));
        painter->drawRoundedRect(groupBounds.adjusted(-boxGrow, -boxGrow, boxGrow, boxGrow), radius, radius);

        const QRectF badge = badgeRect(groupId, groupBounds, painter->font());
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawRoundedRect(badge, radius, radius);

        QFont font = painter->font();
        font.setWeight(QFont::Bold);
        font.setPointSizeF(10 / mScale);
        painter->setFont(font);
        painter->setPen(Qt::white);
        // The inset of 8 and 4 pixels on each side is the 16 and 8 that badgeRect() adds to the
        // text size; the two have to change together.
        const double dx = pixels(8).pt();
        const double dy = pixels(4).pt();
        painter->drawText(badge.adjusted(dx, dy, -dx, -dy), Qt::AlignLeft | Qt::AlignVCenter,
            objectGroupDisplayName(groupId));
        // Back to the widget's font, the one activeGroupBadgeRect() measures with, so that the
        // next badge starts from the same font as its rectangle there.
        painter->setFont(this->font());
    }
}

void LabelEditor::drawSelectRegionLayer(QPainter *painter) const
{
    if (!mSelectRegionVisible)
        return;
    painter->setPen(cosmeticPen(kSelectRegionOutlineColor, 3));
    // The fill is half transparent, so the objects under the rubber band stay visible.
    painter->setBrush(kSelectRegionFillColor);
    painter->drawRect(mSelectRegion.rect());
}

} // namespace quorvel
