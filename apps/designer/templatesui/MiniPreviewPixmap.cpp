/*
 * Paints a template onto the pixmap itself while it is being constructed, first the paper and then
 * the label shapes over it. One scale and one translation, set before either step, let both draw
 * in page coordinates measured in points. The scale also reaches the pens, whose width has to be
 * worked back from it. Label positions and shapes come from the frame with id "0", and a template
 * without that frame shows bare paper.
 */
#include "templatesui/MiniPreviewPixmap.h"

#include "templatesui/RollTemplatePath.h"

#include "templates/Frame.h"
#include "templates/Template.h"

#include <QPainter>

namespace quorvel {

namespace {
const QColor paperFillColor(217, 217, 217);
const QColor paperOutlineColor(Qt::black);
const QColor labelFillColor(242, 242, 242);
const QColor labelOutlineColor(64, 64, 64);

// Whole device pixels at the painter's scale; 0 (a one-pixel cosmetic line) once a point is
// larger than a pixel.
QPen outlinePen(const QColor &color, double scale)
{
    QPen pen(color);
    pen.setWidth(int(1.0 / scale));
    return pen;
}
} // namespace

// The painter can open on this object because the base class has already allocated the pixmap at
// the requested size.
MiniPreviewPixmap::MiniPreviewPixmap(const model::Template &tmplate, int width, int height)
    : QPixmap(width, height)
{
    draw(tmplate, width, height);
}

void MiniPreviewPixmap::draw(const model::Template &tmplate, int width, int height)
{
    // A new QPixmap has undefined contents, so it is cleared before the early return below can
    // leave it unpainted.
    fill(Qt::transparent);

    const double pageW = tmplate.pageWidth().pt();
    const double pageH = tmplate.pageHeight().pt();
    const double paperW = tmplate.isRoll() ? tmplate.rollWidth().pt() : pageW;
    // The wavy ends of a roll reach up to a tenth of the page height past each end, hence the
    // factor 1.2.
    const double paperH = tmplate.isRoll() ? 1.2 * pageH : pageH;
    // A template without a page (such as the null template) leaves the pixmap empty.
    if (paperW <= 0 || paperH <= 0 || width < 2 || height < 2)
        return;

    QPainter painter(this);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // The smaller ratio makes both dimensions fit. A 600 x 800 point page in a 61 x 81 pixmap
    // gives 60 / 600 = 0.1; the pixel held back leaves room for the outline.
    const double scale = qMin((width - 1) / paperW, (height - 1) / paperH);
    painter.scale(scale, scale);
    // The translation is in points because the scale is already set. In the same example it is
    // (610 - 600) / 2 = 5 points, half a pixel on each side.
    painter.translate((width / scale - pageW) / 2, (height / scale - pageH) / 2);

    drawPaper(painter, tmplate, scale);
    drawLabelOutlines(painter, tmplate, scale);
}

void MiniPreviewPixmap::drawPaper(QPainter &painter, const model::Template &tmplate, double scale)
{
    painter.save();
    painter.setBrush(paperFillColor);
    painter.setPen(outlinePen(paperOutlineColor, scale));
    if (tmplate.isRoll())
        painter.drawPath(RollTemplatePath(tmplate));
    else
        painter.drawRect(0, 0, int(tmplate.pageWidth().pt()), int(tmplate.pageHeight().pt()));
    painter.restore();
}

void MiniPreviewPixmap::drawLabelOutlines(QPainter &painter, const model::Template &tmplate, double scale)
{
    const model::Frame *frame = tmplate.frame(QStringLiteral("0"));
    if (!frame)
        return;
    painter.save();
    painter.setBrush(labelFillColor);
    painter.setPen(outlinePen(labelOutlineColor, scale));
    const QList<model::Point> origins = frame->getOrigins();
    for (const model::Point &origin : origins)
        drawLabelOutline(painter, frame, origin);
    painter.restore();
}

void MiniPreviewPixmap::drawLabelOutline(QPainter &painter, const model::Frame *frame, const model::Point &origin)
{
    // Saving around each label keeps its translation from adding to that of the next one.
    painter.save();
    painter.translate(origin.x().pt(), origin.y().pt());
    painter.drawPath(frame->path());
    painter.restore();
}

} // namespace quorvel
