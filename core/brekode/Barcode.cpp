/*
 * Holds the state that encoders share: the options for the next build, and the size, module, flags
 * and primitives of the last one. A subclass's build() starts with beginBuild(), records validity,
 * adds primitives and then sets the size; render() hands the result to a Renderer. The primitives
 * are raw pointers owned here and freed in clear(), which runs at the start of a build and on
 * destruction.
 */
#include "brekode/Barcode.h"

#include "brekode/Renderer.h"

namespace brekode {

struct Barcode::Private
{
    bool showText = false;
    bool checksum = false;
    bool quietZone = true;
    double width = 0;
    double height = 0;
    double moduleWidth = 0;
    double moduleHeight = 0;
    bool isEmpty = true;
    bool isDataValid = false;
    std::list<DrawingPrimitive *> primitives; // owned
};

Barcode::Barcode()
    : d(std::make_unique<Private>())
{ }

Barcode::~Barcode()
{
    clear();
}

void Barcode::setShowText(bool value)
{
    d->showText = value;
}

bool Barcode::showText() const
{
    return d->showText;
}

void Barcode::setChecksum(bool value)
{
    d->checksum = value;
}

bool Barcode::checksum() const
{
    return d->checksum;
}

void Barcode::setQuietZone(bool value)
{
    d->quietZone = value;
}

bool Barcode::quietZone() const
{
    return d->quietZone;
}

bool Barcode::isEmpty() const
{
    return d->isEmpty;
}

bool Barcode::isDataValid() const
{
    return d->isDataValid;
}

double Barcode::width() const
{
    return d->width;
}

double Barcode::height() const
{
    return d->height;
}

double Barcode::moduleWidth() const
{
    return d->moduleWidth;
}

double Barcode::moduleHeight() const
{
    return d->moduleHeight;
}

void Barcode::render(Renderer &renderer) const
{
    // Validity is not checked here: after empty or refused data the list is empty and the size is
    // 0 by 0.
    renderer.render(d->width, d->height, d->primitives);
}

void Barcode::setIsEmpty(bool value)
{
    d->isEmpty = value;
}

void Barcode::setIsDataValid(bool value)
{
    d->isDataValid = value;
}

void Barcode::setWidth(double value)
{
    d->width = value;
}

void Barcode::setHeight(double value)
{
    d->height = value;
}

void Barcode::setModule(double width, double height)
{
    d->moduleWidth = width;
    d->moduleHeight = height;
}

bool Barcode::beginBuild(const std::string &data)
{
    clear();
    setWidth(0);
    setHeight(0);
    setIsEmpty(data.empty());
    // For data that is not empty the flag keeps its value from the previous build, so the caller
    // has to set it after validating.
    if (data.empty())
        setIsDataValid(false);
    return !data.empty();
}

// The primitives go, and with them the module they were drawn on.
void Barcode::clear()
{
    d->moduleWidth = 0;
    d->moduleHeight = 0;
    // The list holds plain pointers, so emptying it without these deletes would leak the
    // primitives.
    for (DrawingPrimitive *primitive : d->primitives)
        delete primitive;
    d->primitives.clear();
}

void Barcode::addLine(double x, double y, double w, double h)
{
    d->primitives.push_back(new DrawingPrimitiveLine(x, y, w, h));
}

void Barcode::addBox(double x, double y, double w, double h)
{
    d->primitives.push_back(new DrawingPrimitiveBox(x, y, w, h));
}

void Barcode::addText(double x, double y, double size, const std::string &text, HAlign halign)
{
    d->primitives.push_back(new DrawingPrimitiveText(x, y, size, text, halign));
}

void Barcode::addRing(double x, double y, double r, double w)
{
    d->primitives.push_back(new DrawingPrimitiveRing(x, y, r, w));
}

void Barcode::addHexagon(double x, double y, double h)
{
    d->primitives.push_back(new DrawingPrimitiveHexagon(x, y, h));
}

} // namespace brekode
