/*
 * Draws a straight line from the object's origin to the point (w(), h()), with its shadow and a
 * hover area around it. The base class's size thus serves as the offset of the end point, not as a
 * box. The setters signal a change only when the value differs.
 */
#include "model/ModelLineObject.h"

#include "merge/Record.h"
#include "model/Variables.h"

#include <QPainter>

#include <cmath>

namespace quorvel::model {

ModelLineObject::ModelLineObject()
    : mLineColorNode(QColor(0, 0, 0))
{
    setupLineHandles();
}

ModelLineObject::ModelLineObject(Distance x0, Distance y0, Distance dx, Distance dy, Distance lineWidth,
    const ColorNode &lineColorNode, const QTransform &matrix, bool shadowState, Distance shadowX,
    Distance shadowY, double shadowOpacity, const ColorNode &shadowColorNode)
    : ModelObject(
        x0, y0, dx, dy, false, matrix, shadowState, shadowX, shadowY, shadowOpacity, shadowColorNode)
    , mLineWidth(lineWidth)
    , mLineColorNode(lineColorNode)
{
    setupLineHandles();
}

ModelLineObject::ModelLineObject(const ModelLineObject *object)
    : ModelObject(object)
    , mLineWidth(object->mLineWidth)
    , mLineColorNode(object->mLineColorNode)
{ }

ModelLineObject::~ModelLineObject() = default;

ModelObject *ModelLineObject::clone() const
{
    return new ModelLineObject(this);
}

void ModelLineObject::setLineWidth(Distance value)
{
    if (mLineWidth != value) {
        mLineWidth = value;
        emit changed();
    }
}

void ModelLineObject::setLineColorNode(const ColorNode &value)
{
    if (mLineColorNode != value) {
        mLineColorNode = value;
        emit changed();
    }
}

bool ModelLineObject::canLineColor() const
{
    return true;
}

bool ModelLineObject::canLineWidth() const
{
    return true;
}

// A line whose colour is fully transparent for this record casts no shadow.
void ModelLineObject::drawShadow(
    QPainter *painter, bool, const merge::Record &record, const Variables &variables) const
{
    if (mLineColorNode.color(record, variables).alpha() == 0)
        return;
    painter->setPen(QPen(QBrush(shadowColor(record, variables)), mLineWidth.pt()));
    painter->drawLine(QPointF(0, 0), QPointF(w().pt(), h().pt()));
}

void ModelLineObject::drawObject(
    QPainter *painter, bool, const merge::Record &record, const Variables &variables) const
{
    painter->setPen(QPen(QBrush(mLineColorNode.color(record, variables)), mLineWidth.pt()));
    painter->drawLine(QPointF(0, 0), QPointF(w().pt(), h().pt()));
}

QPainterPath ModelLineObject::hoverPath(double scale) const
{
    QPainterPath path;
    // No record is at hand here, so the colour is taken without one. A transparent line returns an
    // empty path.
    if (mLineColorNode.color().alpha() == 0)
        return path;
    // Half the line width plus a margin that is divided by the scale, so it stays 2 units wide on
    // screen at any zoom.
    const double t = 2 / scale + mLineWidth.pt() / 2;
    const double w = this->w().pt();
    const double h = this->h().pt();
    const double length = std::sqrt(w * w + h * h);
    if (length == 0.0) {
        // No direction: a square of the same reach around the single point.
        path.addRect(-t, -t, 2 * t, 2 * t);
        return path;
    }
    // The normal of the line, t long. For w = 30, h = 40 and t = 3 the length is 50 and n is (2.4,
    // -1.8); adding and subtracting it at both ends gives the four corners.
    const QPointF n(t * h / length, -t * w / length);
    const QPointF end(w, h);
    path.moveTo(n);
    path.lineTo(end + n);
    path.lineTo(end - n);
    path.lineTo(-n);
    path.closeSubpath();
    return path;
}

} // namespace quorvel::model
