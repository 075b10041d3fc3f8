#pragma once

#include "model/ModelObject.h"

namespace quorvel::model {

// The common base of boxes and ellipses: a line and a fill.
class ModelShapeObject : public ModelObject
{
    Q_OBJECT

public:
    ~ModelShapeObject() override;

    Distance lineWidth() const override { return mLineWidth; }
    void setLineWidth(Distance value) override;
    ColorNode lineColorNode() const override { return mLineColorNode; }
    void setLineColorNode(const ColorNode &value) override;
    ColorNode fillColorNode() const override { return mFillColorNode; }
    void setFillColorNode(const ColorNode &value) override;

    bool canFill() const override;
    bool canLineColor() const override;
    bool canLineWidth() const override;

protected:
    ModelShapeObject();
    ModelShapeObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
        Distance lineWidth, const ColorNode &lineColorNode, const ColorNode &fillColorNode,
        const QTransform &matrix, bool shadowState, Distance shadowX, Distance shadowY, double shadowOpacity,
        const ColorNode &shadowColorNode);
    explicit ModelShapeObject(const ModelShapeObject *object);

    // The kinds draw the same three ways and differ only in the figure inscribed in a rectangle.
    virtual void addFigure(QPainterPath *path, const QRectF &rect) const = 0;
    void drawShapeObject(QPainter *painter, const merge::Record &record, const Variables &variables) const;
    void drawShapeShadow(QPainter *painter, const merge::Record &record, const Variables &variables) const;
    QPainterPath shapeHoverPath(double scale) const;

private:
    Distance mLineWidth = Distance::pt(1);
    ColorNode mLineColorNode;
    ColorNode mFillColorNode;
};

} // namespace quorvel::model
