// Encodes and draws 10,000 Code 128 symbols (zint), 10,000 QR Code symbols (libqrencode) and one
// 144x144 Data Matrix (built in), each with its own data, onto an image through QtRenderer.
#include "barcode/Backends.h"
#include "brekode/Barcode.h"
#include "brekode/Factory.h"
#include "brekode/QtRenderer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Counts primitives outside the timed part.
class Counter : public brekode::Renderer
{
public:
    // Starts at zero in each instance, and run() makes one Counter per symbol, so the value
    // belongs to a single barcode.
    long count = 0;

protected:
    void drawBegin(double, double) override { }
    void drawEnd() override { }
    void drawLine(double, double, double, double) override { ++count; }
    void drawBox(double, double, double, double) override { ++count; }
    void drawText(double, double, double, const std::string &, brekode::HAlign) override { ++count; }
    void drawRing(double, double, double, double) override { ++count; }
    void drawHexagon(double, double, double) override { ++count; }
};

// Sums over one run() call, not averages. encodeMs includes symbols that turn out invalid, while
// drawMs and primitives cover only the valid ones.
struct Figures
{
    double encodeMs = 0;
    double drawMs = 0;
    long primitives = 0;
    int invalid = 0;
};

// Builds, draws and counts `count` symbols one after another. `data` maps the loop index to the
// text to encode, so a type can get different content for each symbol. All symbols land at the
// same place on the painter, over one another.
Figures run(const char *type, int count, double w, double h, std::string (*data)(int), QPainter &painter)
{
    Figures f;
    QElapsedTimer timer;
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<brekode::Barcode> barcode(brekode::Factory::createBarcode(type));
        barcode->setShowText(true);
        // Started after the factory call and setShowText, so creating the object is not measured.
        // The call to data(i) does fall inside the timed part, so building the string counts as
        // encoding.
        timer.start();
        barcode->build(data(i), w, h);
        f.encodeMs += timer.nsecsElapsed() / 1e6;
        // An invalid symbol keeps its encode time but is neither drawn nor counted.
        if (!barcode->isDataValid()) {
            ++f.invalid;
            continue;
        }
        timer.start();
        // Constructing the renderer is part of the measured draw time.
        brekode::QtRenderer renderer(&painter);
        barcode->render(renderer);
        f.drawMs += timer.nsecsElapsed() / 1e6;

        // This second render comes after the timer was read, so counting adds nothing to drawMs.
        Counter counter;
        barcode->render(counter);
        f.primitives += counter.count;
    }
    return f;
}

std::string code128Data(int i)
{
    // Indexes 0 to 9999 give LOT-100000-A to LOT-109999-A, so each text has the same 12
    // characters.
    return "LOT-" + std::to_string(100000 + i) + "-A";
}

std::string qrData(int i)
{
    return "https://example.com/p/" + std::to_string(i) + "?batch=2024-06";
}

// The index is ignored, which suits the single symbol main asks for.
std::string dataMatrixData(int)
{
    return std::string(3116, '7'); // 1558 codewords: the largest symbol
}

// The per-symbol time divides by the requested count, invalid symbols included, so count must not
// be zero.
void report(const char *what, int count, const Figures &f)
{
    std::printf("%-28s %6d symbols  encode %9.1f ms  draw %9.1f ms  total %9.1f ms  (%.3f ms per symbol, "
                "%ld primitives, %d invalid)\n",
        what, count, f.encodeMs, f.drawMs, f.encodeMs + f.drawMs, (f.encodeMs + f.drawMs) / count,
        f.primitives, f.invalid);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to happen before QGuiApplication is constructed, because that is when Qt picks its
    // platform plug-in. A platform already set in the environment is kept.
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    quorvel::barcode::Backends::init();

    // A label-sized page at 300 dpi, painted in points.
    QImage image(1200, 1200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // One point becomes 300/72, about 4.17 pixels, so the 1200-pixel image is 288 points wide and
    // the 200-point Data Matrix fits.
    painter.scale(300.0 / 72, 300.0 / 72);
    painter.setPen(QPen(Qt::black));

    report("zint::code128", 10000, run("zint::code128", 10000, 144, 50, code128Data, painter));
    report("qrencode::qrcode", 10000, run("qrencode::qrcode", 10000, 72, 72, qrData, painter));
    report("datamatrix 144x144", 1, run("datamatrix", 1, 200, 200, dataMatrixData, painter));
    painter.end();
    return 0;
}
