#pragma once

#include "brekode/DrawingPrimitives.h"

#include <list>
#include <memory>
#include <string>

namespace brekode {

class Renderer;

// An encoder: turns data and a requested size (points) into drawing primitives.
// Created for one build and drawing by its user, who deletes it.
class Barcode
{
public:
    Barcode();
    virtual ~Barcode();
    Barcode(const Barcode &) = delete;
    Barcode &operator=(const Barcode &) = delete;

    // The three option flags take effect at the next build.
    void setShowText(bool value);
    bool showText() const;
    void setChecksum(bool value);
    bool checksum() const;
    void setQuietZone(bool value);
    bool quietZone() const;

    // Replaces the primitives and results of any earlier build. Data is UTF-8.
    virtual void build(const std::string &data, double w, double h) = 0;

    bool isEmpty() const;
    bool isDataValid() const;
    double width() const;
    double height() const;
    // The module of the last build, points: the narrow element of a linear symbol (a postal
    // code's bar), one cell of a 2D one. Bars, spaces and cells are laid out from the symbol's
    // left edge in steps of it: whole modules, or a fixed ratio of it (Code 39's wide elements,
    // a postal code's gaps). moduleHeight() is the cell height of a symbol built in rows, and 0
    // for bars that only span the symbol's height. Both 0 when the build drew nothing.
    double moduleWidth() const;
    double moduleHeight() const;

    void render(Renderer &renderer) const;

protected:
    // The start of every build: the previous primitives and size go and emptiness is recorded.
    // False for empty data, which ends the build as not valid.
    bool beginBuild(const std::string &data);

    void setIsEmpty(bool value);
    void setIsDataValid(bool value);
    void setWidth(double value);
    void setHeight(double value);
    void setModule(double width, double height);

    void clear();
    void addLine(double x, double y, double w, double h);
    void addBox(double x, double y, double w, double h);
    void addText(double x, double y, double size, const std::string &text, HAlign halign);
    void addRing(double x, double y, double r, double w);
    void addHexagon(double x, double y, double h);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace brekode
