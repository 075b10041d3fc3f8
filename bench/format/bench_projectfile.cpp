// Saves and opens a label project of 1,000 objects of every kind, 20 of them images that embed
// 1 MB of PNG each (noise does not compress), through writeFile and readFile.
#include "barcode/Backends.h"
#include "format/XmlLabelParser.h"
#include "format/XmlLabelVidavav.h"
#include "merge/Factory.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelEllipseObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"
#include "model/ModelTextObject.h"
#include "model/Settings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace quorvel::model;

namespace {

constexpr int kObjects = 1000;
// Must be neither zero nor above kObjects, as buildProject divides by it and then takes a
// remainder by the quotient.
constexpr int kImages = 20;
constexpr int kRuns = 5;

// The seed fixes the pixels: each image differs from the others, yet every start of the benchmark
// builds the same project.
QImage noise(int seed)
{
    // 590 x 590 RGB of noise: about 1 MB as PNG.
    QImage image(590, 590, QImage::Format_RGB888);
    QRandomGenerator random(quint32(seed) + 1);
    for (int y = 0; y < image.height(); ++y) {
        // Rows are fetched one by one because QImage aligns them to 4 bytes: 590 pixels take 1770
        // bytes, but a row occupies 1772.
        uchar *line = image.scanLine(y);
        for (int x = 0; x < image.width() * 3; ++x)
            line[x] = uchar(random.bounded(256));
    }
    return image;
}

// Returns a model that the caller owns. It has no merge source, so the ${name} and ${date}
// placeholders are just text to be saved.
Model *buildProject()
{
    auto *model = new Model();
    const Distance zero;
    const ColorNode black { QColor(Qt::black) };
    int images = 0;
    for (int i = 0; i < kObjects; ++i) {
        // Lays the objects out 40 to a row, 7 pt apart across and 9 pt down: i = 85 lands in
        // column 5 of row 2, at x = 35, y = 18. The objects are larger than these steps, so they
        // overlap.
        const Distance x = Distance::pt(i % 40 * 7);
        const Distance y = Distance::pt(i / 40 * 9);
        ModelObject *object = nullptr;
        // 1000 / 20 = 50, so i = 0, 50, ... 950 become images. The second test matters when the
        // division leaves a remainder: 30 images would give a step of 33 and 31 matches, one too
        // many.
        if (i % (kObjects / kImages) == 0 && images < kImages) {
            object = new ModelImageObject(x, y, Distance::pt(40), Distance::pt(40), true,
                QStringLiteral("img/photo-%1.png").arg(images), noise(images), QTransform(), false, zero,
                zero, 1.0, black);
            ++images;
        } else {
            // Multiples of 50 are also multiples of 5, so the images all displace text objects:
            // 180 texts remain beside 200 each of barcodes, boxes, ellipses and lines.
            switch (i % 5) {
            case 0:
                object = new ModelTextObject(x, y, Distance::pt(120), Distance::pt(30), false,
                    QStringLiteral("Item %1\n${name}\nBest before ${date}").arg(i), QStringLiteral("Sans"),
                    10, QFont::Normal, false, false, black, Qt::AlignLeft, Qt::AlignTop,
                    QTextOption::WordWrap, 1.0, false, QTransform(), false, zero, zero, 1.0, black);
                break;
            case 1:
                object = new ModelBarcodeObject(x, y, Distance::pt(100), Distance::pt(40), false,
                    quorvel::barcode::Backends::defaultStyle(), true, true, QStringLiteral("SKU%1").arg(i),
                    black, QTransform());
                break;
            case 2:
                object = new ModelBoxObject(x, y, Distance::pt(30), Distance::pt(20), false, Distance::pt(1),
                    black, ColorNode(QColor(200, 30, 30)));
                break;
            case 3:
                object = new ModelEllipseObject(x, y, Distance::pt(30), Distance::pt(20), false,
                    Distance::pt(1), black, ColorNode(QColor(30, 30, 200)));
                break;
            default:
                object
                    = new ModelLineObject(x, y, Distance::pt(50), Distance::pt(-5), Distance::pt(0.5), black);
                break;
            }
        }
        model->addObject(object);
    }
    return model;
}

// Takes a copy, so sorting leaves the caller's list in run order. With five values it picks index
// 2, the true middle; an even count would give the upper of the two middle values. The list must
// not be empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Sends QStandardPaths to its test locations, away from the user's own files. Set before
    // Settings::init so that paths looked up there are already redirected.
    QStandardPaths::setTestModeEnabled(true);
    Settings::init();
    // Needed before buildProject, which asks the backends for their default barcode style.
    quorvel::barcode::Backends::init();
    quorvel::merge::Factory::init();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.quorvel"));
    std::unique_ptr<Model> model(buildProject());

    std::vector<double> saves;
    std::vector<double> opens;
    // The first save writes the model built in memory; the other four write one that came from the
    // file, so anything lost on the way shows up in a later pass.
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!XmlLabelVidavav::writeFile(model.get(), path, &error)) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
            return 1;
        }
        saves.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        std::unique_ptr<Model> opened(XmlLabelParser::readFile(path));
        opens.push_back(timer.nsecsElapsed() / 1e6);
        // Checked after the time is taken, so it adds nothing to the figure. It compares the
        // number of objects, not their contents.
        if (!opened || opened->objectList().size() != kObjects) {
            std::fprintf(stderr, "open failed\n");
            return 1;
        }
        model = std::move(opened); // the next save writes what was read
    }
    std::printf("project_save_1000_objects_20_images: %.1f MB, median %.0f ms, best %.0f ms (%d runs)\n",
        QFile(path).size() / 1e6, median(saves), *std::min_element(saves.begin(), saves.end()), kRuns);
    std::printf("project_open_1000_objects_20_images: median %.0f ms, best %.0f ms (%d runs)\n",
        median(opens), *std::min_element(opens.begin(), opens.end()), kRuns);
    return 0;
}
