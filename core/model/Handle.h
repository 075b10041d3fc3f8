#pragma once

#include "templates/Distance.h"

#include <QColor>
#include <QPainterPath>

class QPainter;

namespace quorvel::model {

class ModelObject;

// A resize handle of a selected object: a small square at one of the points of the owner's
// frame. Sizes are in device pixels, so every geometry call takes the view scale (device
// pixels per point).
class Handle
{
public:
    enum Location {
        Null = 0,
        TopLeft = 1,
        Top = 2,
        TopRight = 3,
        Right = 4,
        BottomRight = 5,
        Bottom = 6,
        BottomLeft = 7,
        Left = 8,
        LineStart = 9,
        LineEnd = 10,
    };

    // The null handle.
    Handle() = default;
    Handle(ModelObject *owner, Location location);

    bool isNull() const { return mLocation == Null; }
    ModelObject *owner() const { return mOwner; }
    Location location() const { return mLocation; }

    // The square at the location's point of the owner's current size.
    void draw(QPainter *painter, double scale) const;
    void drawAt(QPainter *painter, double scale, Distance x, Distance y, const QColor &fill) const;
    QPainterPath path(double scale) const;
    QPainterPath pathAt(double scale, Distance x, Distance y) const;

    static QColor outlineColor();

private:
    // False (after a warning) for a location that names no point.
    bool locationPoint(Distance *x, Distance *y, QColor *fill) const;

    ModelObject *mOwner = nullptr;
    Location mLocation = Null;
};

} // namespace quorvel::model
