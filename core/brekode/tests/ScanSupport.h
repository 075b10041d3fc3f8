#pragma once

// Test helper: paints a built barcode through QtRenderer into a PNG file and decodes it with a
// real scanner program (zbarimg, dmtxread, zxing-cpp).

#include "brekode/Barcode.h"
#include "brekode/QtRenderer.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cmath>

namespace scan {

// One label point is pxPerPt pixels; the symbol sits on white with a margin of white pixels.
inline QImage renderImage(const brekode::Barcode &barcode, double pxPerPt, int margin = 40, double deviceDpi = 72)
{
    const int w = static_cast<int>(std::ceil(barcode.width() * pxPerPt)) + 2 * margin;
    const int h = static_cast<int>(std::ceil(barcode.height() * pxPerPt)) + 2 * margin;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The device's own resolution must not change what is drawn in painter units.
    image.setDotsPerMeterX(qRound(deviceDpi / 0.0254));
    image.setDotsPerMeterY(qRound(deviceDpi / 0.0254));
    QPainter painter(&image);
    painter.translate(margin, margin);
    painter.scale(pxPerPt, pxPerPt);
    painter.setPen(QPen(Qt::black));
    brekode::QtRenderer renderer(&painter);
    barcode.render(renderer);
    painter.end();
    return image;
}

inline bool renderPng(const brekode::Barcode &barcode, const QString &path, double pxPerPt, int margin = 40)
{
    return renderImage(barcode, pxPerPt, margin).save(path, "PNG");
}

struct Result
{
    bool started = false;
    int exitCode = -1;
    QByteArray out;
};

inline Result run(const QString &program, const QStringList &arguments, int timeoutMs = 60000)
{
    Result result;
    QProcess process;
    process.start(program, arguments);
    result.started = process.waitForStarted();
    if (!result.started)
        return result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    return result;
}

inline bool haveTool(const QString &name)
{
    return !QStandardPaths::findExecutable(name).isEmpty();
}

// zbarimg lines "TYPE:data"; all symbologies enabled, raw bytes.
inline QStringList zbar(const QString &path, const QStringList &extra = {})
{
    const Result r
        = run(QStringLiteral("zbarimg"), QStringList { QStringLiteral("-q") } + extra + QStringList { path });
    QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines;
}

inline QByteArray dmtx(const QString &path)
{
    return run(QStringLiteral("dmtxread"), { QStringLiteral("-N1"), path }).out;
}

// The bytes of every symbol of the format ("DataMatrix", "QRCode", ...) that zxing-cpp finds in
// the image, in its order; the system's Python carries the binding (python3-zxing-cpp).
inline QList<QByteArray> zxing(const QString &path, const QString &format)
{
    static const char script[]
        = "import sys, zxingcpp\n"
          "from PIL import Image\n"
          "formats = zxingcpp.barcode_formats_from_str(sys.argv[2])\n"
          "for r in zxingcpp.read_barcodes(Image.open(sys.argv[1]), formats=formats):\n"
          "    print(r.bytes.hex())\n";
    const Result r = run(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"), QString::fromLatin1(script), path, format });
    QList<QByteArray> symbols;
    for (const QByteArray &line : r.out.split('\n')) {
        if (!line.trimmed().isEmpty())
            symbols.append(QByteArray::fromHex(line.trimmed()));
    }
    return symbols;
}

inline bool haveZxing()
{
    return run(QStringLiteral("/usr/bin/python3"),
               { QStringLiteral("-c"), QStringLiteral("import zxingcpp, PIL") })
               .exitCode
        == 0;
}

} // namespace scan
