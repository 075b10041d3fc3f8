/*
 * Draws a rectangle by handing shadow, body and hover path to the shared shape code of
 * ModelShapeObject, with the rectangle outline itself supplied by addFigure(). The editor flag is
 * left unnamed and unused in both draw methods, so editor and output take the same road.
 */
#include "model/ModelBoxObject.h"

namespace quorvel::model {

ModelBoxObject::ModelBoxObject() = default;

ModelBoxObject::ModelBoxObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
    Distance lineWidth, const ColorNode &lineColorNode, const ColorNode &fillColorNode,
    const QTransform &matrix, bool shadowState, Distance shadowX, Distance shadowY, double shadowOpacity,
    const ColorNode &shadowColorNode)
    : ModelShapeObject(x0, y0, w, h, lockAspectRatio, lineWidth, lineColorNode, fillColorNode, matrix,
        shadowState, shadowX, shadowY, shadowOpacity, shadowColorNode)
{ }

ModelBoxObject::ModelBoxObject(const ModelBoxObject *object)
    : ModelShapeObject(object)
{ }

ModelBoxObject::~ModelBoxObject() = default;

// The copying constructor passes the whole job to the base class, so a field added to this class
// must be copied there or clones lose it.
ModelObject *ModelBoxObject::clone() const
{
    return new ModelBoxObject(this);
}

void ModelBoxObject::drawShadow(
    QPainter *painter, bool, const merge::Record &record, const Variables &variables) const
{
    drawShapeShadow(painter, record, variables);
}

void ModelBoxObject::drawObject(
    QPainter *painter, bool, const merge::Record &record, const Variables &variables) const
{
    drawShapeObject(painter, record, variables);
}

QPainterPath ModelBoxObject::hoverPath(double scale) const
{
    return shapeHoverPath(scale);
}

void ModelBoxObject::addFigure(QPainterPath *path, const QRectF &rect) const
{
    path->addRect(rect);
}

} // namespace quorvel::model
