/*
 * Declares a shape that differs from its base in the figure it adds to a path. It has no data
 * members of its own, so copying and cloning need nothing beyond the copy constructor of
 * ModelShapeObject.
 */
#pragma once

#include "model/ModelShapeObject.h"

namespace quorvel::model {

// An ellipse inscribed in the object's rectangle, with a line and a fill.
class ModelEllipseObject : public ModelShapeObject
{
    Q_OBJECT

public:
    ModelEllipseObject();
    // Leaving out the trailing arguments passes on an identity matrix and a shadowState of false,
    // together with a black shadow colour, 1.3 pt offsets and an opacity of 0.5.
    ModelEllipseObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
        Distance lineWidth, const ColorNode &lineColorNode, const ColorNode &fillColorNode,
        const QTransform &matrix = QTransform(), bool shadowState = false,
        Distance shadowX = Distance::pt(1.3), Distance shadowY = Distance::pt(1.3),
        double shadowOpacity = 0.5, const ColorNode &shadowColorNode = ColorNode(QColor(0, 0, 0)));
    explicit ModelEllipseObject(const ModelEllipseObject *object);
    ~ModelEllipseObject() override;

    ModelObject *clone() const override;

    void drawShadow(QPainter *painter, bool inEditor, const merge::Record &record,
        const Variables &variables) const override;
    void drawObject(QPainter *painter, bool inEditor, const merge::Record &record,
        const Variables &variables) const override;
    QPainterPath hoverPath(double scale) const override;

protected:
    void addFigure(QPainterPath *path, const QRectF &rect) const override;
};

} // namespace quorvel::model
