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

    void render(Renderer &renderer) const;

protected:
    // The start of every build: the previous primitives and size go and emptiness is recorded.
    // False for empty data, which ends the build as not valid.
    bool beginBuild(const std::string &data);

    void setIsEmpty(bool value);
    void setIsDataValid(bool value);
    void setWidth(double value);
    void setHeight(double value);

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
