#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace quorvel::model {
class Model;
}

namespace prepresstest {

// The first sheet of a run of copies labels from position 0, as the core's page renderer prints
// it to a PDF file in folder (made when missing), rasterised by pdftoppm at dpi without antialiasing. Null,
// with the failing step in error, when printing or rasterising fails.
QImage printedSheet(
    const quorvel::model::Model &model, int copies, int dpi, const QString &folder, QString *error);

// 255 where the test holds for a pixel, else 0 (Grayscale8).
QImage pickPixels(const QImage &image, const std::function<bool(QRgb)> &test);

// Pixels set in a (Grayscale8) with no set pixel within one device pixel in b, over the area
// both cover.
int strayPixels(const QImage &a, const QImage &b);

} // namespace prepresstest
