/*
 * Gives ModelShapeObject the outline of an ellipse. Drawing, shadow and hover calls go straight to
 * the base class helpers, and addFigure() is the one place here where geometry is chosen, so a
 * change to the outline belongs there.
 */
#include "model/ModelEllipseObject.h"

namespace quorvel::model {

ModelEllipseObject::ModelEllipseObject() = default;

ModelEllipseObject::ModelEllipseObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
    Distance lineWidth, const ColorNode &lineColorNode, const ColorNode &fillColorNode,
    const QTransform &matrix, bool shadowState, Distance shadowX, Distance shadowY, double shadowOpacity,
    const ColorNode &shadowColorNode)
    : ModelShapeObject(x0, y0, w, h, lockAspectRatio, lineWidth, lineColorNode, fillColorNode, matrix,
        shadowState, shadowX, shadowY, shadowOpacity, shadowColorNode)
{ }

ModelEllipseObject::ModelEllipseObject(const ModelEllipseObject *object)
    : ModelShapeObject(object)
{ }

ModelEllipseObject::~ModelEllipseObject() = default;

ModelObject *ModelEllipseObject::clone() const
{
    return new ModelEllipseObject(this);
}

void ModelEllipseObject::drawShadow(
    QPainter *painter, bool, const merge::Record &record, const Variables &variables) const
{
    drawShapeShadow(painter, record, variables);
}

void ModelEllipseObject::drawObject(
    QPainter *painter, bool, const merge::Record &record, const Variables &variables) const
{
    drawShapeObject(painter, record, variables);
}

QPainterPath ModelEllipseObject::hoverPath(double scale) const
{
    return shapeHoverPath(scale);
}

// Adds to the path instead of replacing it, so figures already in the path stay. A rectangle 40
// wide and 20 high gives an ellipse with radii 20 and 10 around the rectangle's centre.
void ModelEllipseObject::addFigure(QPainterPath *path, const QRectF &rect) const
{
    path->addEllipse(rect);
}

} // namespace quorvel::model
