#pragma once

#include "HostedPlugin.h"

#include <talv/plugins/IExportPlugin.h>

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace quorvel::model {
class Model;
}

namespace exporttest {

// Settings in test mode, the barcode backends and the merge kinds, as the designer starts them.
void initCore();

// A file of the shared fixtures.
QString fixture(const QString &name);
// A project read as the designer reads it; null (with a warning) when it cannot be read.
std::unique_ptr<quorvel::model::Model> readProject(const QString &path);

// Documents built here: a one-label template of the given page size in points, and a sheet of
// nx x ny labels of w x h points on a page of pageW x pageH, labels touching, from (0, 0).
std::unique_ptr<quorvel::model::Model> singleLabel(double widthPt, double heightPt);
std::unique_ptr<quorvel::model::Model> sheet(int nx, int ny, double w, double h, double pageW, double pageH);
// A filled box without outline, in label points.
void addBox(quorvel::model::Model *model, double x, double y, double w, double h, const QColor &fill);
// A barcode of a registry style ("zint::code128", "ean-13", ...) with its data.
void addBarcode(quorvel::model::Model *model, const QString &fullStyleId, const QString &data, double x,
    double y, double w, double h);

// The page as a thermal printer gets it, painted by this program's own copy of the core: an
// opaque white raster at dpi / 72 pixels per point, barcodes on whole dots, then 0 (dot) or 255
// (no dot) per pixel.
QImage referenceDots(
    const quorvel::model::Model &model, int page, int dpi, int nCopies = 1, int startItem = 0);
// A raster of one row per string: '#' black, '.' white, digits 0..9 grey steps of 28, 'a' 127
// and 'b' 128 (either side of the dot threshold).
QImage raster(const QStringList &rows);
// Packed rows (bit 7 leftmost, 1 = dot) turned back into a 0 / 255 grey image.
QImage dotsFromRows(const QByteArray &rows, int bytesPerRow, int width, int height);
// Hexadecimal text of packed rows back to bytes; an empty array for a character that is no
// upper-case hexadecimal digit.
QByteArray fromUpperHex(const QByteArray &hex);

// What zbarimg reads from the image (black dots on white), one symbol per entry, "" when it
// finds none; nothing when zbarimg is missing (see TALV_REQUIRE_ZBARIMG).
QStringList scan(const QImage &dots);
bool hasZbarimg();

// The symbol zxing-cpp (Debian python3-zxing-cpp, through /usr/bin/python3) reads in each image
// file, as "Format:text", in one run for all files; nothing for a file without one.
QMap<QString, QStringList> zxingRead(const QStringList &paths);
// What zbarimg reads in each image file, "TYPE:text" per symbol, in one run for all files.
QMap<QString, QStringList> zbarRead(const QStringList &paths);
// The text of the first Data Matrix dmtxread finds in the file; empty when it finds none.
QString dmtxRead(const QString &path);

// Runs a program with arguments; its standard output, or a null array when it could not run or
// failed.
QByteArray run(const QString &program, const QStringList &arguments);

// An exporter as the designer gets it: discovered in the build tree's plug-in folder and loaded
// by the real host, with a logger unless asked otherwise; a warning says when it did not load.
struct HostedExporter : talv::plugins::testing::HostedPlugin<talv::plugins::IExportPlugin>
{
    explicit HostedExporter(const QString &id, bool withLogger = true);

    QStringList lines() const { return logger.lines(); }
    // The lines logged since loading (which logs the initialisation line only for the first
    // manager that loads the library).
    QStringList exportLines() const { return logger.lines().mid(loadLines); }

    talv::plugins::IExportPlugin *exporter;
    qsizetype loadLines = 0;
};

// Export settings of a format word, a dpi and options.
talv::plugins::ExportSettings settings(const QString &format, int dpi, const QVariantMap &options = {});

QByteArray readAll(const QString &path);

} // namespace exporttest

// Skips the calling test function when zbarimg is missing. A macro, since QSKIP returns only
// from the function it stands in: from scan() the test would go on and fail on the empty read.
#define TALV_REQUIRE_ZBARIMG()                                                                             \
    do {                                                                                                   \
        if (!exporttest::hasZbarimg())                                                                     \
            QSKIP("zbarimg (Debian package zbar-tools) is not installed.");                                \
    } while (false)
