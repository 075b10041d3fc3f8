#pragma once

#include <QPixmap>

class QPainter;

namespace quorvel {

namespace model {
class Frame;
class Point;
class Template;
} // namespace model

// A fixed-size thumbnail of a template: its paper (or roll) with every label outlined, the
// page centred in the pixmap. Painted once by the constructor.
class MiniPreviewPixmap : public QPixmap
{
public:
    MiniPreviewPixmap(const model::Template &tmplate, int width, int height);

private:
    void draw(const model::Template &tmplate, int width, int height);
    void drawPaper(QPainter &painter, const model::Template &tmplate, double scale);
    void drawLabelOutlines(QPainter &painter, const model::Template &tmplate, double scale);
    void drawLabelOutline(QPainter &painter, const model::Frame *frame, const model::Point &origin);
};

} // namespace quorvel
