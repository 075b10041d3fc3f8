#pragma once

#include "brekode/QtRenderer.h"

#include <QColor>
#include <QTransform>

#include <vector>

class QPainter;

namespace brekode {

// Paints barcodes on a QPainter for a device that prints whole dots (a thermal printer, a
// raster image, a printer whose resolution is known). Every module becomes the same whole
// number of dots, the module rounded to the nearest dot and at least one, and the symbol is laid
// out again from that module, starting from the barcode's corner on the nearest dot: its width
// changes by what the rounding adds up to, and its bars, spaces and cells are filled without
// antialiasing. Where a module rounded up would push the symbol past the painter's clip (the
// label's edge) that its exact drawing stays within, the module takes the largest whole number
// of dots that keeps it there. A symbol built in rows gets whole-dot rows the same way, square cells where
// its modules are square. Text is placed with the layout and drawn as QtRenderer draws it.
//
// Where no whole-dot layout exists (a symbol turned by other than a quarter turn against the
// dots, a barcode without a module) it draws exactly as QtRenderer.
class DotGridRenderer : public Renderer
{
public:
    // dotsToWorld maps dot coordinates (dot (i, j) covers [i, i + 1) x [j, j + 1)) to the
    // painter's world coordinates. The module sizes are the barcode's, in its own points.
    DotGridRenderer(
        QPainter *painter, const QTransform &dotsToWorld, double moduleWidth, double moduleHeight);

    void drawBegin(double w, double h) override;
    void drawEnd() override;
    void drawLine(double x, double y, double w, double h) override;
    void drawBox(double x, double y, double w, double h) override;
    void drawText(double x, double y, double size, const std::string &text, HAlign halign) override;
    void drawRing(double x, double y, double r, double w) override;
    void drawHexagon(double x, double y, double h) override;

    // The whole number of dots a module of `points` takes at `dotsPerPoint`: rounded to the
    // nearest dot, halves up, at least 1.
    static int moduleDots(double points, double dotsPerPoint);

    // One direction of the layout: barcode points to dots along one axis of the symbol.
    class Axis
    {
    public:
        // Bars and spaces on a module: the edges (points) are counted in modules of `unit` points
        // and every step between neighbouring edges becomes its own whole number of dots, `dots`
        // per module, so that equal elements come out equal wherever they are.
        static Axis modules(std::vector<double> edges, double unit, int dots);
        // No module: each edge lands on the dot nearest to it at `dotsPerPoint`.
        static Axis plain(double dotsPerPoint);

        // The dot an edge falls on, from the barcode's origin.
        int edge(double points) const;
        // Any position (a text anchor, the centre of a ring), between the edges around it.
        double position(double points) const;
        // A length (a radius, a line width) in dots.
        double length(double points) const;

    private:
        double mUnit = 0; // points per module; 0 for a plain axis
        double mDotsPerUnit = 1;
        std::vector<double> mEdges; // in modules, ascending
        std::vector<double> mDots; // whole dots of each edge
    };

private:
    struct Item
    {
        enum Kind { Line, Box, Text, Ring, Hexagon } kind;
        double x, y, a, b; // w and h; r and w; h
        double size = 0;
        std::string text;
        HAlign halign = HAlign::Center;
    };

    bool layOut(Axis *x, Axis *y, int xDots) const;
    // The extent of the bars, cells and dots: in the barcode's points, and as laid out in dots.
    QRectF inkedPoints() const;
    QRectF inkedDots(const Axis &x, const Axis &y) const;
    void paint(const Axis &x, const Axis &y);
    void replay();

    QPainter *mPainter = nullptr;
    QTransform mDotsToWorld;
    double mModuleWidth = 0;
    double mModuleHeight = 0;
    QtRenderer mPlain;
    QColor mColor;
    double mWidth = 0;
    double mHeight = 0;
    // The barcode's axes as dot steps (one of them 0 in each pair), its origin in dots, and its
    // points per dot along each axis; valid when mAligned.
    bool mAligned = false;
    int mUx = 0, mUy = 0, mVx = 0, mVy = 0;
    double mOriginX = 0, mOriginY = 0;
    double mDotsPerPointX = 0, mDotsPerPointY = 0;
    QTransform mToDots; // barcode points to dots
    std::vector<Item> mItems;
};

} // namespace brekode
