#pragma once

#include <QColor>
#include <QPixmap>

namespace quorvel {

// A small picture of a colour: the colour in a 1-pixel black outline inset by one pixel, on a
// transparent background.
class ColorSwatch : public QPixmap
{
public:
    ColorSwatch(int width, int height, const QColor &color);
};

} // namespace quorvel
