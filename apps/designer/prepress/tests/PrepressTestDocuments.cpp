/*
 * Builds small label documents in memory and reads single values back from Grayscale8 masks. A
 * sheet function makes a template, document() puts it into a model, and addBox() and addText()
 * place objects on that model, with colours and inks from the node helpers. The image functions
 * then tell where a rendered mask has ink and how much.
 */
#include "PrepressTestDocuments.h"

#include "templates/FrameRect.h"
#include "templates/Layout.h"

namespace prepresstest {

using namespace quorvel::model;

Distance mm(double value)
{
    // One millimetre is 72 / 25.4 points, so 10 mm are about 28.35 pt.
    return Distance::pt(value * 2.83464566929);
}

Distance pt(double value)
{
    return Distance::pt(value);
}

Template rectSheet(double wMm, double hMm, int nx, int ny, double gapMm, double marginMm, double radiusMm)
{
    return offsetSheet(wMm, hMm, nx, ny, gapMm, marginMm, marginMm, radiusMm);
}

Template offsetSheet(
    double wMm, double hMm, int nx, int ny, double gapMm, double leftMm, double topMm, double radiusMm)
{
    // Gaps lie between labels only, hence n - 1 of them. Three 30 mm labels 4 mm apart from 10 mm
    // need 20 + 90 + 8 = 118 mm.
    const double pageW = 2 * leftMm + nx * wMm + (nx - 1) * gapMm;
    const double pageH = 2 * topMm + ny * hMm + (ny - 1) * gapMm;
    Template tmplate(QStringLiteral("Test"), QStringLiteral("P%1x%2").arg(nx).arg(ny),
        QStringLiteral("labels"), QStringLiteral("other"), mm(pageW), mm(pageH), pt(0));
    FrameRect frame(mm(wMm), mm(hMm), mm(radiusMm), pt(0), pt(0), QStringLiteral("0"));
    // The layout takes the distance from one label's start to the next, so the gap is added to the
    // label size: 34 mm in the example above.
    frame.addLayout(Layout(nx, ny, mm(leftMm), mm(topMm), mm(wMm + gapMm), mm(hMm + gapMm)));
    tmplate.addFrame(frame);
    return tmplate;
}

std::unique_ptr<Model> document(const Template &tmplate)
{
    auto model = std::make_unique<Model>();
    model->setTmplate(tmplate);
    return model;
}

SpotColor spot(
    const QString &library, const QString &name, double tint, const QColor &alternate, bool overprint)
{
    SpotColor s;
    s.library = library;
    s.name = name;
    s.tintPercent = tint;
    s.alternateColor = alternate;
    s.overprint = overprint;
    return s;
}

ColorNode color(const QColor &rgb)
{
    return ColorNode(rgb);
}

ColorNode spotNode(const SpotColor &spot, const QColor &rgb)
{
    ColorNode node(rgb);
    node.setSpotColor(spot);
    return node;
}

ModelBoxObject *addBox(Model &model, double x, double y, double w, double h, const ColorNode &fill)
{
    auto *box
        = new ModelBoxObject(pt(x), pt(y), pt(w), pt(h), false, pt(0), ColorNode(QColor(0, 0, 0, 0)), fill);
    model.addObject(box);
    return box;
}

ModelTextObject *addText(Model &model, double x, double y, const QString &text)
{
    auto *object = new ModelTextObject();
    object->setPosition(pt(x), pt(y));
    object->setSize(pt(100), pt(20));
    object->setFontFamily(QStringLiteral("DejaVu Sans"));
    object->setFontSize(10);
    object->setText(text);
    model.addObject(object);
    return object;
}

WhiteInkSettings white(bool printWhite, bool mask, bool underprint, bool exclude, double density)
{
    WhiteInkSettings s;
    s.printWhite = printWhite;
    s.mask = mask;
    s.underprint = underprint;
    s.excludeUnderprint = exclude;
    s.density = density;
    return s;
}

QRect inkedRect(const QImage &mask)
{
    // Uniting with a null rectangle yields the other one, so the first inked pixel starts the
    // result and a black mask leaves it null.
    QRect rect;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            if (line[x])
                rect |= QRect(x, y, 1, 1);
        }
    }
    return rect;
}

int gray(const QImage &mask, int x, int y)
{
    // One byte per pixel is assumed and x is not checked; the caller keeps the point inside the
    // image.
    return mask.constScanLine(y)[x];
}

int maxGray(const QImage &mask)
{
    // An empty or black mask gives 0.
    int best = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x)
            best = qMax(best, int(line[x]));
    }
    return best;
}

} // namespace prepresstest
