#pragma once

#include <QList>
#include <QPainterPath>
#include <QPen>

class QPainter;

namespace quorvel::model {

class ModelObject;

// The dashed selection rectangle of an object: alternating black and white dashes of 2
// device pixels. Disabled (draws nothing, has no hover area) until it has an owner.
class Outline
{
public:
    Outline() = default;

    void setOwner(ModelObject *owner);
    bool isEnabled() const { return mOwner != nullptr; }
    ModelObject *owner() const { return mOwner; }

    // On a painter already in the owner's frame.
    void draw(QPainter *painter) const;
    // A band reaching 2 device pixels to either side of the rectangle (odd-even fill).
    QPainterPath hoverPath(double scale) const;

private:
    ModelObject *mOwner = nullptr;
    QList<double> mDashes;
    QPen mPen1;
    QPen mPen2;
};

} // namespace quorvel::model
