/*
 * Declares the line kind of label object, which adds a width and a colour to the geometry, matrix
 * and shadow held by ModelObject. The base's draw() puts the painter in the line's own frame
 * before calling drawShadow() and drawObject(), so these work from the origin, and isLocatedAt()
 * picks the line through hoverPath().
 */
#pragma once

#include "model/ModelObject.h"

namespace quorvel::model {

// A straight line from the origin to (w, h); either component may be negative. It has the
// two end handles and no selection outline.
class ModelLineObject : public ModelObject
{
    Q_OBJECT

public:
    ModelLineObject();
    ModelLineObject(Distance x0, Distance y0, Distance dx, Distance dy, Distance lineWidth,
        const ColorNode &lineColorNode, const QTransform &matrix = QTransform(), bool shadowState = false,
        Distance shadowX = Distance::pt(1.3), Distance shadowY = Distance::pt(1.3),
        double shadowOpacity = 0.5, const ColorNode &shadowColorNode = ColorNode(QColor(0, 0, 0)));
    explicit ModelLineObject(const ModelLineObject *object);
    ~ModelLineObject() override;

    ModelObject *clone() const override;

    // The base's getExtent() reads the width through this override, so the line's bounding box
    // grows with its stroke.
    Distance lineWidth() const override { return mLineWidth; }
    void setLineWidth(Distance value) override;
    ColorNode lineColorNode() const override { return mLineColorNode; }
    void setLineColorNode(const ColorNode &value) override;

    bool canLineColor() const override;
    bool canLineWidth() const override;

    void drawShadow(QPainter *painter, bool inEditor, const merge::Record &record,
        const Variables &variables) const override;
    void drawObject(QPainter *painter, bool inEditor, const merge::Record &record,
        const Variables &variables) const override;
    QPainterPath hoverPath(double scale) const override;

private:
    Distance mLineWidth = Distance::pt(1);
    ColorNode mLineColorNode;
};

} // namespace quorvel::model
