/*
 * Does the shared work of kinds made of a stroked and filled figure: it stores the line and fill
 * and builds the drawing, the shadow and the hover area. Each of the three asks the kind's
 * addFigure() for the figure in a rectangle, enlarged or shrunk to allow for the stroke. A colour
 * with alpha 0 counts as absent, and this decides which form the shadow and the hover area take.
 */
#include "model/ModelShapeObject.h"

#include "merge/Record.h"
#include "model/Variables.h"

#include <QPainter>

namespace quorvel::model {

ModelShapeObject::ModelShapeObject()
    : mLineColorNode(QColor(0, 0, 0))
    , mFillColorNode(QColor(0, 255, 0))
{
    setupBoxHandles();
}

ModelShapeObject::ModelShapeObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
    Distance lineWidth, const ColorNode &lineColorNode, const ColorNode &fillColorNode,
    const QTransform &matrix, bool shadowState, Distance shadowX, Distance shadowY, double shadowOpacity,
    const ColorNode &shadowColorNode)
    : ModelObject(
        x0, y0, w, h, lockAspectRatio, matrix, shadowState, shadowX, shadowY, shadowOpacity, shadowColorNode)
    , mLineWidth(lineWidth)
    , mLineColorNode(lineColorNode)
    , mFillColorNode(fillColorNode)
{
    setupBoxHandles();
}

// Handles and outline are not set up here, since the base's copy constructor has already rebuilt
// them for this object.
ModelShapeObject::ModelShapeObject(const ModelShapeObject *object)
    : ModelObject(object)
    , mLineWidth(object->mLineWidth)
    , mLineColorNode(object->mLineColorNode)
    , mFillColorNode(object->mFillColorNode)
{ }

ModelShapeObject::~ModelShapeObject() = default;

void ModelShapeObject::setLineWidth(Distance value)
{
    if (mLineWidth != value) {
        mLineWidth = value;
        emit changed();
    }
}

void ModelShapeObject::setLineColorNode(const ColorNode &value)
{
    if (mLineColorNode != value) {
        mLineColorNode = value;
        emit changed();
    }
}

void ModelShapeObject::setFillColorNode(const ColorNode &value)
{
    if (mFillColorNode != value) {
        mFillColorNode = value;
        emit changed();
    }
}

bool ModelShapeObject::canFill() const
{
    return true;
}

bool ModelShapeObject::canLineColor() const
{
    return true;
}

bool ModelShapeObject::canLineWidth() const
{
    return true;
}

void ModelShapeObject::drawShapeObject(
    QPainter *painter, const merge::Record &record, const Variables &variables) const
{
    const QColor lineColor = mLineColorNode.color(record, variables);
    const QColor fillColor = mFillColorNode.color(record, variables);
    QPainterPath path;
    // The rectangle runs along the middle of the stroke, so half the line width falls outside w x
    // h.
    addFigure(&path, QRectF(0, 0, w().pt(), h().pt()));
    painter->setPen(QPen(QBrush(lineColor), mLineWidth.pt()));
    painter->setBrush(fillColor);
    painter->drawPath(path);
}

void ModelShapeObject::drawShapeShadow(
    QPainter *painter, const merge::Record &record, const Variables &variables) const
{
    const bool lineVisible = mLineColorNode.color(record, variables).alpha() != 0;
    const bool fillVisible = mFillColorNode.color(record, variables).alpha() != 0;
    // One colour serves line and fill alike, so the shadow ignores the shape's own colours beyond
    // whether they are visible.
    const QColor shadow = shadowColor(record, variables);
    const double lw = mLineWidth.pt();
    QPainterPath path;
    if (fillVisible) {
        // A filled shape casts a solid silhouette that includes its stroke.
        if (lineVisible)
            addFigure(&path, QRectF(-lw / 2, -lw / 2, w().pt() + lw, h().pt() + lw));
        else
            addFigure(&path, QRectF(0, 0, w().pt(), h().pt()));
        // The stroke is covered by enlarging the figure instead of using a pen: a translucent pen
        // over a translucent fill would darken the band where they overlap. A 40 x 20 box with a
        // line of 2 gives a 42 x 22 figure starting at (-1, -1).
        painter->setPen(Qt::NoPen);
        painter->setBrush(shadow);
        painter->drawPath(path);
    } else if (lineVisible) {
        // Without a fill the shadow is hollow like the shape. With neither line nor fill visible,
        // nothing is drawn.
        addFigure(&path, QRectF(0, 0, w().pt(), h().pt()));
        painter->setPen(QPen(QBrush(shadow), lw));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
    }
}

QPainterPath ModelShapeObject::shapeHoverPath(double scale) const
{
    // Decided by the fixed colours, whatever a record would give.
    const bool lineVisible = mLineColorNode.color().alpha() != 0;
    const bool fillVisible = mFillColorNode.color().alpha() != 0;
    const double lw = mLineWidth.pt();
    // Two device pixels expressed in points, so the margin looks the same at any zoom: at a scale
    // of 4 it is 0.5. The scale must not be zero.
    const double d = 2 / scale;
    const double w = this->w().pt();
    const double h = this->h().pt();
    QPainterPath path;
    if (fillVisible) {
        if (lineVisible)
            addFigure(&path, QRectF(-lw / 2, -lw / 2, w + lw, h + lw));
        else
            addFigure(&path, QRectF(0, 0, w, h));
    } else if (lineVisible) {
        // An unfilled shape is picked only near its line. The outer and inner figures form a ring,
        // since QPainterPath's default odd-even rule leaves the inner one as a hole. For 40 x 20
        // with a line of 2 and d = 0.5, the outer is 43 x 23 from (-1.5, -1.5) and the inner 37 x
        // 17 from (1.5, 1.5).
        addFigure(&path, QRectF(-lw / 2 - d, -lw / 2 - d, w + lw + 2 * d, h + lw + 2 * d));
        path.closeSubpath();
        addFigure(&path, QRectF(lw / 2 + d, lw / 2 + d, w - lw - 2 * d, h - lw - 2 * d));
    }
    // Still empty when both colours are transparent, so such a shape can be picked only through
    // its outline while selected.
    return path;
}

} // namespace quorvel::model
