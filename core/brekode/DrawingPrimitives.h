#pragma once

#include <string>

namespace brekode {

// Horizontal anchor of a text primitive; the values are shared with zint's string alignment.
enum class HAlign { Center = 0, Left = 1, Right = 2 };

// Device-independent drawing primitives of a built barcode; all lengths are points.
class DrawingPrimitive
{
public:
    DrawingPrimitive(double x, double y)
        : mX(x)
        , mY(y)
    { }
    virtual ~DrawingPrimitive() = default;

    double x() const { return mX; }
    double y() const { return mY; }

private:
    double mX;
    double mY;
};

// A bar: left edge x, top y, thickness w, length h downwards.
class DrawingPrimitiveLine : public DrawingPrimitive
{
public:
    DrawingPrimitiveLine(double x, double y, double w, double h)
        : DrawingPrimitive(x, y)
        , mW(w)
        , mH(h)
    { }
    double w() const { return mW; }
    double h() const { return mH; }

private:
    double mW;
    double mH;
};

// A filled rectangle with its top-left corner at (x, y).
class DrawingPrimitiveBox : public DrawingPrimitive
{
public:
    DrawingPrimitiveBox(double x, double y, double w, double h)
        : DrawingPrimitive(x, y)
        , mW(w)
        , mH(h)
    { }
    double w() const { return mW; }
    double h() const { return mH; }

private:
    double mW;
    double mH;
};

// Text whose baseline is at y; x is its centre, left or right end according to halign.
class DrawingPrimitiveText : public DrawingPrimitive
{
public:
    DrawingPrimitiveText(double x, double y, double size, std::string text, HAlign halign)
        : DrawingPrimitive(x, y)
        , mSize(size)
        , mText(std::move(text))
        , mHAlign(halign)
    { }
    double size() const { return mSize; }
    const std::string &text() const { return mText; }
    HAlign halign() const { return mHAlign; }

private:
    double mSize;
    std::string mText;
    HAlign mHAlign;
};

// A circle centred at (x, y); a line width of 0 means a filled disc.
class DrawingPrimitiveRing : public DrawingPrimitive
{
public:
    DrawingPrimitiveRing(double x, double y, double r, double w)
        : DrawingPrimitive(x, y)
        , mR(r)
        , mW(w)
    { }
    double r() const { return mR; }
    double w() const { return mW; }

private:
    double mR;
    double mW;
};

// A hexagon with a vertex at the top at (x, y) and height h from top to bottom vertex.
class DrawingPrimitiveHexagon : public DrawingPrimitive
{
public:
    DrawingPrimitiveHexagon(double x, double y, double h)
        : DrawingPrimitive(x, y)
        , mH(h)
    { }
    double h() const { return mH; }

private:
    double mH;
};

} // namespace brekode
