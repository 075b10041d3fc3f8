/*
 * Builds small label documents, paints them to the dots a printer should receive, and turns
 * exported bytes or saved images back into forms a test can compare. initCore() comes first, since
 * addBarcode() looks its style up among the barcode backends started there. referenceDots() and
 * dotsFromRows() both give Grayscale8 images holding 0 or 255, so an expected page and a decoded
 * one can be compared pixel by pixel. The symbol readers start external programs, whose failures
 * come back as empty results, so a test has to check for those itself.
 */
#include "ExportTestSupport.h"

#include "barcode/Backends.h"
#include "format/XmlLabelParser.h"
#include "merge/Factory.h"
#include "model/ColorNode.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/PageRenderer.h"
#include "model/Settings.h"
#include "templates/FrameRect.h"
#include "templates/Template.h"

#include <talv/plugins/PluginCast.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>

using quorvel::model::ColorNode;
using quorvel::model::Distance;
using quorvel::model::Model;

namespace exporttest {

namespace {

Distance pt(double value)
{
    return Distance::pt(value);
}

} // namespace

void initCore()
{
    // Later calls return at once, so each test can call this without starting the core twice.
    static bool done = false;
    if (done)
        return;
    done = true;
    // Test mode has to be on before Settings::init(): from then on QStandardPaths gives test
    // locations, and settings looked up earlier could be the user's own.
    QStandardPaths::setTestModeEnabled(true);
    quorvel::model::Settings::init();
    quorvel::barcode::Backends::init();
    quorvel::merge::Factory::init();
}

QString fixture(const QString &name)
{
    // The macro must expand to a string literal, because it is joined with the slash at compile
    // time.
    return QStringLiteral(TALV_EXPORT_FIXTURE_DIR "/") + name;
}

std::unique_ptr<Model> readProject(const QString &path)
{
    // The unique_ptr takes over the raw pointer from the reader. It may be null, so callers check
    // it before use.
    std::unique_ptr<Model> model(quorvel::model::XmlLabelParser::readFile(path));
    if (!model)
        qWarning("Could not read the project %s", qPrintable(path));
    return model;
}

std::unique_ptr<Model> sheet(int nx, int ny, double w, double h, double pageW, double pageH)
{
    quorvel::model::Template tmplate(QStringLiteral("Test"), QStringLiteral("T%1x%2").arg(nx).arg(ny),
        QStringLiteral("Test labels"), QStringLiteral("other"), pt(pageW), pt(pageH), pt(0));
    quorvel::model::FrameRect frame(pt(w), pt(h), pt(0), pt(0), pt(0), QStringLiteral("0"));
    // The step between labels equals the label size, so 3 x 2 labels of 100 x 50 points cover 300
    // x 100 points. The page size is passed on as given and not compared with that. The frame is
    // complete before the template gets it, and the template before the model does.
    frame.addLayout(quorvel::model::Layout(nx, ny, pt(0), pt(0), pt(w), pt(h)));
    tmplate.addFrame(frame);
    auto model = std::make_unique<Model>();
    model->setTmplate(tmplate);
    return model;
}

std::unique_ptr<Model> singleLabel(double widthPt, double heightPt)
{
    return sheet(1, 1, widthPt, heightPt, widthPt, heightPt);
}

void addBox(Model *model, double x, double y, double w, double h, const QColor &fill)
{
    model->addObject(new quorvel::model::ModelBoxObject(
        pt(x), pt(y), pt(w), pt(h), false, pt(0), ColorNode(QColor(0, 0, 0, 0)), ColorNode(fill)));
}

void addBarcode(
    Model *model, const QString &fullStyleId, const QString &data, double x, double y, double w, double h)
{
    // "zint::code128" has the separator at 4, which gives the backend "zint" and, from position 6,
    // the id "code128". A name without "::", such as "ean-13", is all id and leaves the backend
    // string null.
    const int sep = fullStyleId.indexOf(QLatin1String("::"));
    const QString backend = sep < 0 ? QString() : fullStyleId.left(sep);
    const QString id = sep < 0 ? fullStyleId : fullStyleId.mid(sep + 2);
    const quorvel::barcode::Style style = quorvel::model::ModelBarcodeObject::lookupStyle(backend, id);
    model->addObject(new quorvel::model::ModelBarcodeObject(pt(x), pt(y), pt(w), pt(h), false, style, false,
        false, data, ColorNode(QColor(Qt::black)), QTransform()));
}

QImage referenceDots(const Model &model, int page, int dpi, int nCopies, int startItem)
{
    quorvel::model::PageRenderer renderer(&model);
    renderer.setNCopies(nCopies);
    renderer.setStartItem(startItem);
    // The dot grid and the painter's scale below must come from the same dpi, or barcode edges
    // would fall between the pixels of this raster.
    renderer.setDotGrid(dpi);
    const QRectF rect = renderer.pageRect();
    const double scale = dpi / 72.0;
    // Rounded to whole dots, at least one each way: 100 points at 203 dpi are 281.94 and become
    // 282. The painter still scales by the exact factor, not by the rounded size.
    const QSize size(std::max(1, int(std::round(rect.width() * scale))),
        std::max(1, int(std::round(rect.height() * scale))));
    QImage raster(size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the background must be filled before painting.
    raster.fill(Qt::white);
    QPainter painter(&raster);
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    renderer.printPage(&painter, page);
    painter.end();

    QImage dots = raster.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < dots.height(); ++y) {
        uchar *line = dots.scanLine(y);
        // Antialiasing leaves grey edges; this makes each pixel a dot or none, with 127 a dot and
        // 128 blank.
        for (int x = 0; x < dots.width(); ++x)
            line[x] = line[x] < 128 ? 0 : 255;
    }
    return dots;
}

QImage raster(const QStringList &rows)
{
    // The first row sets the width, so all rows must have its length: a shorter one would leave
    // pixels undefined, a longer one would write outside the image. With the threshold of
    // referenceDots(), '4' (112) becomes a dot and '5' (140) does not.
    QImage image(rows.value(0).size(), rows.size(), QImage::Format_ARGB32);
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows[y].size(); ++x) {
            const QChar c = rows[y][x];
            int grey = c == '#' ? 0 : c == '.' ? 255 : c == 'a' ? 127 : c == 'b' ? 128 : c.digitValue() * 28;
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
    return image;
}

QImage dotsFromRows(const QByteArray &rows, int bytesPerRow, int width, int height)
{
    QImage dots(width, height, QImage::Format_Grayscale8);
    // Gives a null image when a dimension is not positive or the data is not exactly bytesPerRow *
    // height bytes, so a decoder that returned an empty array ends up here as well. The product is
    // made in qsizetype to keep it from overflowing int.
    if (dots.isNull() || rows.size() != qsizetype(bytesPerRow) * height)
        return QImage();
    for (int y = 0; y < height; ++y) {
        uchar *line = dots.scanLine(y);
        const uchar *row = reinterpret_cast<const uchar *>(rows.constData()) + qsizetype(y) * bytesPerRow;
        // Pixel 10 is in byte 1 under the mask 0x80 >> 2 = 0x20. The width may be below 8 *
        // bytesPerRow, which skips the padding bits at the row end, but must not exceed it.
        for (int x = 0; x < width; ++x)
            line[x] = (row[x / 8] & (0x80 >> (x % 8))) ? 0 : 255;
    }
    return dots;
}

QByteArray fromUpperHex(const QByteArray &hex)
{
    static const QByteArray digits = QByteArrayLiteral("0123456789ABCDEF");
    if (hex.size() % 2)
        return QByteArray();
    QByteArray bytes;
    bytes.reserve(hex.size() / 2);
    for (qsizetype i = 0; i < hex.size(); i += 2) {
        // The position in the digit string is the digit's value: "4F" gives 4 and 15, so the byte
        // 79. Lower-case letters are not found and fail the whole text, which keeps the check on
        // upper case strict.
        const qsizetype high = digits.indexOf(hex.at(i));
        const qsizetype low = digits.indexOf(hex.at(i + 1));
        if (high < 0 || low < 0)
            return QByteArray();
        bytes.append(char(high * 16 + low));
    }
    return bytes;
}

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is also false when the program never started or is still running after a
    // minute. Output written before a failure is dropped.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

bool hasZbarimg()
{
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
}

QStringList scan(const QImage &dots)
{
    // An empty list means that no scan took place; a list with one empty string means that zbarimg
    // ran without giving any text.
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty())
        return {};
    // A white margin, as on the label stock around the printed area.
    QImage framed(dots.width() + 40, dots.height() + 40, QImage::Format_Grayscale8);
    framed.fill(255);
    QPainter painter(&framed);
    painter.drawImage(20, 20, dots);
    painter.end();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scan.png"));
    if (!framed.save(path))
        return {};
    QProcess process;
    process.start(zbarimg, { QStringLiteral("--raw"), QStringLiteral("-q"), path });
    // The exit code is not looked at, since zbarimg also reports a picture without a symbol
    // through it.
    process.waitForFinished(60000);
    const QString out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    // The trimming above removes the final line end, which would otherwise add an empty entry
    // here. A symbol whose text contains a line feed comes back as several entries.
    return out.isEmpty() ? QStringList { QString() } : out.split(QLatin1Char('\n'));
}

namespace {

// Reads every file given, prints one JSON object: path -> ["Format:text"] or []. One symbol
// per file: read_barcodes() of zxing-cpp 1.4 can abort on a large EAN-13 that it finds twice.
const char zxingScript[] = R"(
import json, sys
import zxingcpp
from PIL import Image
found = {}
for path in sys.argv[1:]:
    image = Image.open(path)
    r = zxingcpp.read_barcode(image)
    if not (r and r.valid):
        r = zxingcpp.read_barcode(image, is_pure=True)  # how zxing-cpp 1.4 finds a MaxiCode
    found[path] = [r.format.name + ':' + r.text] if r and r.valid else []
print(json.dumps(found))
)";

} // namespace

QMap<QString, QStringList> zxingRead(const QStringList &paths)
{
    QMap<QString, QStringList> result;
    // With -c, Python puts "-c" itself in sys.argv[0], so the script finds the paths from index 1
    // on. It prints once at the end, so one image that cannot be opened loses the results of all
    // of them.
    const QByteArray out = run(QStringLiteral("/usr/bin/python3"),
        QStringList { QStringLiteral("-c"), QString::fromLatin1(zxingScript) } + paths);
    const QJsonObject found = QJsonDocument::fromJson(out).object();
    if (found.isEmpty())
        qWarning("zxing-cpp read nothing; is python3-zxing-cpp installed?");
    for (auto it = found.begin(); it != found.end(); ++it) {
        QStringList symbols;
        for (const QJsonValue &symbol : it.value().toArray())
            symbols.append(symbol.toString());
        // A file without a symbol keeps its key with an empty list, unlike a failed run, which
        // leaves the whole map empty.
        result.insert(it.key(), symbols);
    }
    return result;
}

QMap<QString, QStringList> zbarRead(const QStringList &paths)
{
    QMap<QString, QStringList> result;
    // Without paths zbarimg would have no file to read, so it is not started.
    if (paths.isEmpty())
        return result;
    QProcess process;
    process.start(
        QStringLiteral("zbarimg"), QStringList { QStringLiteral("--xml"), QStringLiteral("-q") } + paths);
    process.waitForFinished(120000);
    // zbarimg ends with 4 when some file held no symbol; the others are still listed.
    QXmlStreamReader xml(process.readAllStandardOutput());
    QString source;
    QString type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.attributes().value(QLatin1String("href")).toString();
            // Entered before any symbol is seen, so a file without one still has an empty list.
            // The source and type are remembered from the enclosing elements until a data element
            // uses them.
            result.insert(source, {});
        } else if (xml.name() == QLatin1String("symbol")) {
            type = xml.attributes().value(QLatin1String("type")).toString();
        } else if (xml.name() == QLatin1String("data")) {
            result[source].append(type + QLatin1Char(':') + xml.readElementText());
        }
    }
    return result;
}

QString dmtxRead(const QString &path)
{
    // Stops after one symbol or after 5000 milliseconds of searching. A non-zero exit makes run()
    // return a null array, which becomes an empty string here.
    return QString::fromUtf8(
        run(QStringLiteral("dmtxread"), { QStringLiteral("-N1"), QStringLiteral("-m5000"), path }))
        .trimmed();
}

HostedExporter::HostedExporter(const QString &id, bool withLogger)
    : HostedPlugin(id, withLogger)
    , exporter(plugin)
{
    if (!exporter)
        qWarning("Exporter %s did not load: %s", qPrintable(id), qPrintable(entry.error));
    // Taken after the base class has loaded the plug-in, so exportLines() leaves out whatever
    // loading logged. The exporter can be null at this point, and tests check it before use.
    loadLines = logger.lines().size();
}

talv::plugins::ExportSettings settings(const QString &format, int dpi, const QVariantMap &options)
{
    talv::plugins::ExportSettings result;
    result.format = format;
    result.dpi = dpi;
    result.options = options;
    return result;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace exporttest
