// Soft-proof preview of a 4-megapixel photo-like image through a real CMYK profile.
#include "model/ColorManagement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

using quorvel::model::ColorManagement;
using quorvel::model::ColorManagementOptions;

namespace {

// Smooth light falloff, a few soft shapes and sensor noise: close to a photo in how many
// distinct colours it holds (a few hundred thousand), far from a flat synthetic chart.
QImage photoLikeImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    QRandomGenerator noise(20240611);
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double fy = double(y) / height;
        for (int x = 0; x < width; ++x) {
            const double fx = double(x) / width;
            const double vignette = 1.0 - 0.6 * ((fx - 0.5) * (fx - 0.5) + (fy - 0.5) * (fy - 0.5));
            const double sky = 0.5 + 0.5 * std::sin(3.1 * fx + 1.7 * fy);
            const double hill = 0.5 + 0.5 * std::cos(7.3 * fx * fy + 2.0 * fy);
            auto channel = [&](double v) {
                const int n = int(noise.bounded(7)) - 3;
                return std::clamp(int(v * vignette * 255.0) + n, 0, 255);
            };
            line[x] = qRgb(channel(0.2 + 0.7 * hill), channel(0.3 + 0.5 * sky * hill), channel(0.9 * sky));
        }
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    ColorManagementOptions options;
    options.destinationIccPath = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");
    if (!QFile::exists(options.destinationIccPath)) {
        out << "skipped: " << options.destinationIccPath << " is missing (Debian package libgs-common)\n";
        return 0;
    }

    const QImage photo = photoLikeImage(2448, 1632);
    // A painting program fills images all the time; measure in that state.
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    const int runs = 3;
    std::vector<qint64> times;
    QStringList messages;
    for (int i = 0; i < runs; ++i) {
        messages.clear();
        QElapsedTimer timer;
        timer.start();
        const QImage preview = ColorManagement::applyIccPreviewTransform(photo, options, &messages);
        times.push_back(timer.elapsed());
        if (preview.size() != photo.size()) {
            out << "error: preview has the wrong size\n";
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    out << "soft-proof preview, " << photo.width() << "x" << photo.height() << " ("
        << QString::number(photo.width() * photo.height() / 1e6, 'f', 1) << " MP): median " << times[runs / 2]
        << " ms over " << runs << " runs\n";
    for (const QString &m : messages)
        out << "  " << m << '\n';
    return 0;
}
