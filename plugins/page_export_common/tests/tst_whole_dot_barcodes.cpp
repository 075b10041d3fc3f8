// Barcodes in raster output come out on whole printer dots: each language's own bitmap read
// back, every bar, space and cell measured against the module patterns zint and libqrencode
// give for the data, the thermal bitmaps equal to the TIFF export's, and every symbol read by
// zxing-cpp and zbarimg (dmtxread for Data Matrix).
#include "ExportTestSupport.h"
#include "ThermalReaders.h"

#include "brekode/Barcode.h"
#include "brekode/Factory.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/PageRenderer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <qrencode.h>
#include <zint.h>

#include <cmath>

using exporttest::HostedExporter;

namespace {

constexpr double ptPerMm = 72.0 / 25.4;

// The module layout of a symbol, from an encoder that is not the one drawn.
struct Pattern
{
    double modules = 0; // across, quiet zones included (Code 39: in narrow elements)
    int quiet = 0; // modules before the first bar or cell, on each side
    QList<QList<bool>> cells; // rows of modules; a linear symbol has one
    QList<int> rowModules; // height of each row in modules (2D)
    int rows = 0, columns = 0; // cells of a 2D symbol
    // Down, quiet zones included, in modules.
    int heightModules() const
    {
        int sum = 2 * quiet;
        for (int h : rowModules)
            sum += h;
        return sum;
    }
    bool narrowWide = false; // Code 39: runs of 1 and 2 modules are narrow and wide elements
};

Pattern zintPattern(int symbology, const QByteArray &data, bool gs1)
{
    Pattern pattern;
    zint_symbol *symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    symbol->input_mode = gs1 ? GS1_MODE : UNICODE_MODE;
    symbol->scale = 0.5f;
    symbol->output_options |= BARCODE_QUIET_ZONES;
    if (ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()))
            < ZINT_ERROR
        && ZBarcode_Buffer_Vector(symbol, 0) < ZINT_ERROR) {
        pattern.modules = qRound(symbol->vector->width);
        pattern.quiet = (qRound(symbol->vector->width) - symbol->width) / 2;
        const int rows = symbol->rows;
        pattern.rows = rows;
        pattern.columns = symbol->width;
        const int height = qRound(symbol->vector->height) - 2 * pattern.quiet;
        for (int r = 0; r < rows; ++r) {
            QList<bool> row;
            for (int c = 0; c < symbol->width; ++c)
                row.append((symbol->encoded_data[r][c >> 3] >> (c & 7)) & 1);
            pattern.cells.append(row);
            pattern.rowModules.append(rows > 1 ? height / rows : 1);
        }
    }
    ZBarcode_Delete(symbol);
    return pattern;
}

// Our EAN-13 and Code 39 keep 9 and 10 modules of quiet zone; zint has its own.
Pattern withQuiet(Pattern pattern, int quiet)
{
    pattern.modules += 2 * (quiet - pattern.quiet);
    pattern.quiet = quiet;
    return pattern;
}

Pattern qrencodePattern(const QByteArray &data)
{
    Pattern pattern;
    QRcode *qr = QRcode_encodeString(data.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!qr)
        return pattern;
    pattern.quiet = 1;
    pattern.modules = qr->width + 2;
    pattern.rows = pattern.columns = qr->width;
    for (int r = 0; r < qr->width; ++r) {
        QList<bool> row;
        for (int c = 0; c < qr->width; ++c)
            row.append(qr->data[r * qr->width + c] & 1);
        pattern.cells.append(row);
        pattern.rowModules.append(1);
    }
    QRcode_free(qr);
    return pattern;
}

// The built-in Data Matrix has no second encoder here: its size comes from a build, and its
// cells are only checked to be whole, square and readable.
Pattern builtInDataMatrixSize(const QByteArray &data)
{
    Pattern pattern;
    std::unique_ptr<brekode::Barcode> barcode(brekode::Factory::createBarcode("datamatrix"));
    barcode->build(data.toStdString(), 0, 0);
    pattern.modules = qRound(barcode->width() / barcode->moduleWidth());
    pattern.quiet = 1;
    pattern.rows = pattern.columns = int(pattern.modules) - 2;
    pattern.rowModules = QList<int>(pattern.rows, 1);
    return pattern;
}

struct Symbol
{
    QString style;
    QByteArray data;
    bool linear = true;
    Pattern pattern;
    double heightMm = 0; // of a linear symbol's bars
    QString zxing; // "Format:text" as zxing-cpp reads it
    // "TYPE:text" as zbarimg reads it; empty where it cannot: dmtxread reads a Data Matrix, and
    // PDF417, Aztec and MaxiCode have no second reader here.
    QString zbar;
    bool largeModulesOnly = false; // a built-in 2D encoder, whose modules are at least 1.125 pt
};

QList<Symbol> symbols()
{
    static const QList<Symbol> list = [] {
        QList<Symbol> s;
        s.append({ "zint::code128", "TALV2041", true, zintPattern(BARCODE_CODE128, "TALV2041", false), 12,
            "Code128:TALV2041", "CODE-128:TALV2041" });
        s.append({ "zint::gs1-128", "[01]12345678901231", true,
            zintPattern(BARCODE_GS1_128, "[01]12345678901231", true), 12, "Code128:0112345678901231",
            "CODE-128:0112345678901231" });
        s.append(
            { "ean-13", "590123412345", true, withQuiet(zintPattern(BARCODE_EANX, "590123412345", false), 9),
                12, "EAN13:5901234123457", "EAN-13:5901234123457" });
        // Ours has wide elements of 2.5 narrow ones: 13.5 per character, a narrow gap between.
        Pattern code39 = withQuiet(zintPattern(BARCODE_CODE39, "TL-2041", false), 10);
        code39.narrowWide = true;
        code39.modules = 9 * 13.5 + 8 + 2 * 10;
        s.append({ "code39", "TL-2041", true, code39, 12, "Code39:TL-2041", "CODE-39:TL-2041" });
        s.append({ "zint::qr", "TALV-2041", false, zintPattern(BARCODE_QRCODE, "TALV-2041", false), 0,
            "QRCode:TALV-2041", "QR-Code:TALV-2041" });
        s.append({ "zint::dmtx", "TALV-2041", false, zintPattern(BARCODE_DATAMATRIX, "TALV-2041", false), 0,
            "DataMatrix:TALV-2041", QString() });
        s.append({ "qrencode::qrcode", "TALV-2041", false, qrencodePattern("TALV-2041"), 0,
            "QRCode:TALV-2041", "QR-Code:TALV-2041", true });
        Pattern dm = builtInDataMatrixSize("TALV-2041");
        s.append({ "datamatrix", "TALV-2041", false, dm, 0, "DataMatrix:TALV-2041", QString(), true });
        return s;
    }();
    return list;
}

struct Language
{
    const char *word;
    const char *id;
};

const Language languages[] = {
    { "ZPL", "com.talv.plugins.export.zpl" },
    { "EPL", "com.talv.plugins.export.epl" },
    { "TSPL", "com.talv.plugins.export.tspl" },
    { "CPCL", "com.talv.plugins.export.cpcl" },
    { "SBPL", "com.talv.plugins.export.sbpl" },
};

int nearestDot(double points, int dpi)
{
    return int(std::floor(points * dpi / 72.0 + 0.5));
}

bool dark(const QImage &dots, int x, int y)
{
    return x >= 0 && y >= 0 && x < dots.width() && y < dots.height() && qGray(dots.pixel(x, y)) < 128;
}

// Runs of equal dots from (x, y) in steps of (dx, dy), starting with a dark one, over n dots.
QList<int> runsAlong(const QImage &dots, int x, int y, int dx, int dy, int n)
{
    QList<int> runs;
    bool colour = true;
    for (int i = 0; i < n; ++i, x += dx, y += dy) {
        const bool d = dark(dots, x, y);
        if (runs.isEmpty() || d != colour) {
            if (runs.isEmpty() && !d)
                return {}; // not on the first bar
            runs.append(0);
            colour = d;
        }
        ++runs.last();
    }
    return runs;
}

// The dot runs a linear pattern must give with m dots per module (Code 39: m and its wide
// element, 2.5 modules rounded halves up).
QList<int> expectedRuns(const Pattern &pattern, int m)
{
    QList<int> runs;
    const QList<bool> &row = pattern.cells.value(0);
    for (int c = 0; c < row.size(); ++c) {
        if (c == 0 || row[c] != row[c - 1])
            runs.append(0);
        ++runs.last();
    }
    if (pattern.narrowWide) {
        const int wide = int(std::floor(2.5 * m + 0.5));
        for (int &run : runs)
            run = run == 1 ? m : wide;
    } else {
        for (int &run : runs)
            run *= m;
    }
    return runs;
}

QString text(const QList<int> &runs)
{
    QStringList words;
    for (int run : runs)
        words.append(QString::number(run));
    return words.join(' ');
}

// Where a symbol lies on the label, in points.
struct Placed
{
    Symbol symbol;
    QRectF box; // the object's rectangle as the encoder sized it
    double moduleMm = 0;
};

} // namespace

class WholeDotBarcodesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void modulesAreWholeDots_data();
    void modulesAreWholeDots();
    void stackedAndOtherMatrixSymbols();
    void quarterTurnsStayOnDotsOthersKeepTheirPath();
    void aSymbolThatWouldLeaveTheLabelTakesFewerDots();
    void decodersReadEverySymbol();

private:
    std::unique_ptr<quorvel::model::Model> label(double moduleMm, QList<Placed> *placed) const;
    void checkLinear(const QImage &dots, const Placed &p, int dpi, int m, const QString &where);
    void checkMatrix(const QImage &dots, const Placed &p, int dpi, int m, const QString &where);
    void keepForDecoders(const QImage &dots, const QRect &area, const Symbol &symbol, const QString &name);

    QTemporaryDir m_dir;
    struct Expected
    {
        QString zxing, zbar, text;
    };
    QMap<QString, Expected> m_crops; // PNG path -> what the decoders must read
};

void WholeDotBarcodesTest::initTestCase()
{
    exporttest::initCore();
    QVERIFY(m_dir.isValid());
    for (const Symbol &s : symbols())
        QVERIFY2(s.pattern.modules > 0, qPrintable(s.style));
}

// One label of every symbology, all drawn with modules of moduleMm, at places that fall between
// dots: linear symbols one below the other, 2D symbols side by side under them.
std::unique_ptr<quorvel::model::Model> WholeDotBarcodesTest::label(
    double moduleMm, QList<Placed> *placed) const
{
    auto model = exporttest::singleLabel(100 * ptPerMm, 120 * ptPerMm);
    double y = 4.1;
    double x2d = 5.3;
    for (const Symbol &s : symbols()) {
        if (s.largeModulesOnly && moduleMm < 0.45)
            continue;
        const double width = s.pattern.modules * moduleMm;
        const double x = s.linear ? 5.3 : x2d;
        const double top = s.linear ? y : 99.4;
        const double height = s.linear ? s.heightMm : s.pattern.heightModules() * moduleMm;
        exporttest::addBarcode(model.get(), s.style, QString::fromLatin1(s.data), x * ptPerMm, top * ptPerMm,
            width * ptPerMm, height * ptPerMm);
        const quorvel::model::ModelObject *object = model->objectList().last();
        placed->append({ s, QRectF(object->x0().pt(), object->y0().pt(), object->w().pt(), object->h().pt()),
            moduleMm });
        // EAN-13 is never less tall than half its width.
        if (s.linear)
            y += object->h().pt() / ptPerMm + 4.3;
        else
            x2d += object->w().pt() / ptPerMm + 5.1;
    }
    return model;
}

void WholeDotBarcodesTest::modulesAreWholeDots_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("moduleMm");

    // Every language at every resolution; each resolution with every module width.
    const int dpis[] = { 203, 300, 600 };
    const double widths[] = { 0.25, 0.33, 0.38, 0.5 };
    for (int d = 0; d < 3; ++d) {
        for (int l = 0; l < int(std::size(languages)); ++l) {
            const double width = widths[(l + d) % 4];
            QTest::addRow("%s %d dpi %.2f mm", languages[l].word, dpis[d], width) << l << dpis[d] << width;
        }
    }
}

void WholeDotBarcodesTest::modulesAreWholeDots()
{
    QFETCH(int, language);
    QFETCH(int, dpi);
    QFETCH(double, moduleMm);
    const Language &lang = languages[language];

    QList<Placed> placed;
    auto model = label(moduleMm, &placed);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');

    // The printer's own file, read back as the printer reads it.
    const QString path = m_dir.filePath(tag + QStringLiteral(".job"));
    HostedExporter hosted(QLatin1String(lang.id));
    QVERIFY(hosted.exporter);
    QVERIFY2(hosted.exporter->exportDocument(*model, exporttest::settings(QString(), dpi), path),
        qPrintable(hosted.exportLines().join('\n')));
    quorvel::model::PageRenderer renderer(model.get());
    const QSize size
        = QSize(nearestDot(renderer.pageRect().width(), dpi), nearestDot(renderer.pageRect().height(), dpi));
    bool ok = false;
    const QList<exporttest::PrinterPage> pages = exporttest::readPrinterPages(
        QLatin1String(lang.word), exporttest::readAll(path), size.width(), &ok);
    QVERIFY(ok);
    QCOMPARE(pages.size(), 1);
    QVERIFY(!pages[0].dots.isNull());
    const QImage dots = pages[0].dots.copy(QRect(QPoint(0, 0), size));

    // The TIFF export is the same page on the same dots, and has no grey inside a symbol.
    const QString tiffPath = m_dir.filePath(tag + QStringLiteral(".tiff"));
    HostedExporter tiff(QStringLiteral("com.talv.plugins.export.tiff"));
    QVERIFY(tiff.exporter);
    QVERIFY(
        tiff.exporter->exportDocument(*model, exporttest::settings(QStringLiteral("TIFF"), dpi), tiffPath));
    const QImage image = QImage(tiffPath).convertToFormat(QImage::Format_Grayscale8);
    QCOMPARE(image.size(), size);
    QImage threshold = image;
    for (int y = 0; y < threshold.height(); ++y) {
        uchar *line = threshold.scanLine(y);
        for (int x = 0; x < threshold.width(); ++x)
            line[x] = line[x] < 128 ? 0 : 255;
    }
    QCOMPARE(threshold, dots);
    for (const Placed &p : placed) {
        const QRect area(nearestDot(p.box.left(), dpi), nearestDot(p.box.top(), dpi),
            nearestDot(p.box.width(), dpi), nearestDot(p.box.height(), dpi));
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const int grey = qGray(image.pixel(x, y));
                if (grey != 0 && grey != 255)
                    QFAIL(qPrintable(
                        QStringLiteral("%1: grey %2 at %3, %4").arg(p.symbol.style).arg(grey).arg(x).arg(y)));
            }
    }

    for (const Placed &p : placed) {
        const QString where = QStringLiteral("%1 %2").arg(tag, p.symbol.style);
        // The object's own module, rounded to the nearest dot: the nominal width's rounding.
        const double modulePt = p.box.width() / p.symbol.pattern.modules;
        const int m = std::max(1, nearestDot(modulePt, dpi));
        QCOMPARE(m, std::max(1, int(std::floor(p.moduleMm * dpi / 25.4 + 0.5))));
        if (p.symbol.linear)
            checkLinear(dots, p, dpi, m, where);
        else
            checkMatrix(dots, p, dpi, m, where);
        if (QTest::currentTestFailed())
            return;
    }
}

void WholeDotBarcodesTest::checkLinear(
    const QImage &dots, const Placed &p, int dpi, int m, const QString &where)
{
    const Pattern &pattern = p.symbol.pattern;
    const int left = nearestDot(p.box.left(), dpi);
    const int top = nearestDot(p.box.top(), dpi);
    const int barDots = nearestDot(p.box.height(), dpi);
    const int first = left + pattern.quiet * m;
    const QList<int> expected = expectedRuns(pattern, m);
    int span = 0;
    for (int run : expected)
        span += run;

    // Every row of the bars is the same, from the object's top to its bottom dot.
    for (int y : { top, top + barDots / 3, top + barDots - 1 }) {
        QVERIFY2(!dark(dots, first - 1, y), qPrintable(where));
        const QList<int> runs = runsAlong(dots, first, y, 1, 0, span);
        QVERIFY2(runs == expected,
            qPrintable(QStringLiteral("%1, row %2 at %3 dots per module:\n  runs %4\n  want %5")
                           .arg(where)
                           .arg(y - top)
                           .arg(m)
                           .arg(text(runs), text(expected))));
        QVERIFY2(!dark(dots, first + span, y), qPrintable(where));
    }
    for (int x = first; x < first + span; ++x) {
        QVERIFY2(!dark(dots, x, top - 1) && !dark(dots, x, top + barDots), qPrintable(where));
    }
    const int quietDots = pattern.quiet * m;
    keepForDecoders(dots, QRect(left, top, span + 2 * quietDots, barDots), p.symbol, where);
}

void WholeDotBarcodesTest::checkMatrix(
    const QImage &dots, const Placed &p, int dpi, int m, const QString &where)
{
    const Pattern &pattern = p.symbol.pattern;
    const int left = nearestDot(p.box.left(), dpi);
    const int top = nearestDot(p.box.top(), dpi);
    const int quiet = pattern.quiet * m;
    const int width = qRound(pattern.modules) * m;
    const int height = pattern.heightModules() * m;
    const int x0 = left + quiet, y0 = top + quiet;

    // Every module m x m dots of one colour (a row of a stacked symbol m dots per module of its
    // height): the pattern's colour where there is one.
    int rowTop = y0;
    for (int r = 0; r < pattern.rows; ++r) {
        const int rowBottom = rowTop + pattern.rowModules[r] * m;
        for (int c = 0; c < pattern.columns; ++c) {
            const bool want = pattern.cells.isEmpty() ? dark(dots, x0 + c * m, rowTop) : pattern.cells[r][c];
            for (int y = rowTop; y < rowBottom; ++y)
                for (int x = x0 + c * m; x < x0 + (c + 1) * m; ++x)
                    if (dark(dots, x, y) != want)
                        QFAIL(qPrintable(QStringLiteral("%1: cell %2, %3 at %4 dots per module")
                                             .arg(where)
                                             .arg(r)
                                             .arg(c)
                                             .arg(m)));
        }
        rowTop = rowBottom;
    }
    // The quiet zone is white all round.
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if ((x < x0 || y < y0 || x >= x0 + pattern.columns * m || y >= rowTop) && dark(dots, x, y))
                QFAIL(qPrintable(
                    QStringLiteral("%1: dot in the quiet zone at %2, %3").arg(where).arg(x).arg(y)));
    keepForDecoders(dots, QRect(left, top, width, height), p.symbol, where);
}

void WholeDotBarcodesTest::keepForDecoders(
    const QImage &dots, const QRect &area, const Symbol &symbol, const QString &name)
{
    // A white margin as on the label stock; a symbol without a quiet zone of its own gets one.
    const int margin = 20;
    QImage crop(area.width() + 2 * margin, area.height() + 2 * margin, QImage::Format_Grayscale8);
    crop.fill(255);
    for (int y = 0; y < area.height(); ++y) {
        uchar *line = crop.scanLine(y + margin) + margin;
        for (int x = 0; x < area.width(); ++x)
            line[x] = dark(dots, area.left() + x, area.top() + y) ? 0 : 255;
    }
    QString file = name;
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]")), QStringLiteral("_"));
    const QString path = m_dir.filePath(file + QStringLiteral(".png"));
    QVERIFY(crop.save(path));
    m_crops.insert(path, { symbol.zxing, symbol.zbar, QString::fromLatin1(symbol.data) });
}

void WholeDotBarcodesTest::stackedAndOtherMatrixSymbols()
{
    // PDF417's rows of three modules, Aztec's square cells and MaxiCode's hexagons, in a PNG at
    // 300 dpi: 0.4 mm modules are 5 dots; MaxiCode's 0.88 mm hexagon pitch 10.
    const int dpi = 300;
    const QList<Symbol> more {
        { "zint::pdf", "TALV-2041", false, zintPattern(BARCODE_PDF417, "TALV-2041", false), 0,
            "PDF417:TALV-2041", QString() },
        { "zint::aztec", "TALV-2041", false, zintPattern(BARCODE_AZTEC, "TALV-2041", false), 0,
            "Aztec:TALV-2041", QString() },
    };
    auto model = exporttest::singleLabel(100 * ptPerMm, 80 * ptPerMm);
    QList<Placed> placed;
    double y = 5.2;
    for (const Symbol &s : more) {
        exporttest::addBarcode(model.get(), s.style, QString::fromLatin1(s.data), 4.7 * ptPerMm, y * ptPerMm,
            s.pattern.modules * 0.4 * ptPerMm, s.pattern.heightModules() * 0.4 * ptPerMm);
        const quorvel::model::ModelObject *object = model->objectList().last();
        placed.append(
            { s, QRectF(object->x0().pt(), object->y0().pt(), object->w().pt(), object->h().pt()), 0.4 });
        y += object->h().pt() / ptPerMm + 5.3;
    }
    const Pattern maxi = zintPattern(BARCODE_MAXICODE, "TALV-2041", false);
    exporttest::addBarcode(model.get(), QStringLiteral("zint::maxi"), QStringLiteral("TALV-2041"),
        60.3 * ptPerMm, 40.1 * ptPerMm, maxi.modules * 0.88 * ptPerMm, maxi.modules * 0.88 * ptPerMm);
    const quorvel::model::ModelObject *maxiObject = model->objectList().last();

    const QString path = m_dir.filePath(QStringLiteral("more.png"));
    HostedExporter png(QStringLiteral("com.talv.plugins.export.tiff"));
    QVERIFY(png.exporter);
    QVERIFY(png.exporter->exportDocument(*model, exporttest::settings(QStringLiteral("PNG"), dpi), path));
    const QImage image = QImage(path).convertToFormat(QImage::Format_Grayscale8);
    QVERIFY(!image.isNull());
    for (int yy = 0; yy < image.height(); ++yy)
        for (int x = 0; x < image.width(); ++x)
            if (image.constScanLine(yy)[x] != 0 && image.constScanLine(yy)[x] != 255)
                QFAIL(qPrintable(QStringLiteral("grey at %1, %2").arg(x).arg(yy)));
    for (const Placed &p : placed)
        checkMatrix(image, p, dpi, 5, QStringLiteral("png ") + p.symbol.style);

    const QRect maxiArea(nearestDot(maxiObject->x0().pt(), dpi), nearestDot(maxiObject->y0().pt(), dpi),
        nearestDot(maxiObject->w().pt(), dpi) + 10, nearestDot(maxiObject->h().pt(), dpi) + 10);
    keepForDecoders(image, maxiArea,
        { "zint::maxi", "TALV-2041", false, maxi, 0, "MaxiCode:TALV-2041", QString() },
        QStringLiteral("png zint::maxi"));
}

void WholeDotBarcodesTest::quarterTurnsStayOnDotsOthersKeepTheirPath()
{
    // A Code 128 turned a quarter on the label: its bars run across, still whole dots. Turned by
    // 30 degrees no whole-dot layout exists and it is drawn as before, antialiased.
    const Symbol code128 = symbols().first();
    const double moduleMm = 0.33;
    const int dpi = 203;
    const int m = 3;
    auto model = exporttest::singleLabel(60 * ptPerMm, 100 * ptPerMm);
    const double widthPt = code128.pattern.modules * moduleMm * ptPerMm;
    exporttest::addBarcode(model.get(), code128.style, QString::fromLatin1(code128.data), 40.7 * ptPerMm,
        5.2 * ptPerMm, widthPt, 12 * ptPerMm);
    quorvel::model::ModelObject *turned = model->objectList().last();
    turned->setMatrix(QTransform().rotate(90));
    exporttest::addBarcode(model.get(), code128.style, QString::fromLatin1(code128.data), 10 * ptPerMm,
        60 * ptPerMm, widthPt, 12 * ptPerMm);
    quorvel::model::ModelObject *slanted = model->objectList().last();
    slanted->setMatrix(QTransform().rotate(30));

    const QString path = m_dir.filePath(QStringLiteral("turned.zpl"));
    HostedExporter zpl(QStringLiteral("com.talv.plugins.export.zpl"));
    QVERIFY(zpl.exporter);
    QVERIFY(zpl.exporter->exportDocument(*model, exporttest::settings(QString(), dpi), path));
    bool ok = false;
    const QList<exporttest::PrinterPage> pages = exporttest::readZpl(exporttest::readAll(path), &ok);
    QVERIFY(ok && pages.size() == 1);
    const QImage &dots = pages[0].dots;

    // Turned clockwise: the symbol runs down from the object's corner, its bars to the left.
    const int cornerX = nearestDot(40.7 * ptPerMm, dpi);
    const int cornerY = nearestDot(5.2 * ptPerMm, dpi);
    const int barDots = nearestDot(12 * ptPerMm, dpi);
    const QList<int> expected = expectedRuns(code128.pattern, m);
    int span = 0;
    for (int run : expected)
        span += run;
    for (int x : { cornerX - 1, cornerX - barDots / 2, cornerX - barDots }) {
        QCOMPARE(runsAlong(dots, x, cornerY + code128.pattern.quiet * m, 0, 1, span), expected);
        QVERIFY(!dark(dots, x, cornerY + code128.pattern.quiet * m - 1));
    }
    for (int y = cornerY; y < cornerY + span; ++y)
        QVERIFY(!dark(dots, cornerX, y) && !dark(dots, cornerX - barDots - 1, y));
    keepForDecoders(dots, QRect(cornerX - barDots, cornerY, barDots, span + 2 * code128.pattern.quiet * m),
        code128, QStringLiteral("turned-code128"));

    // The slanted one goes the antialiased way in the TIFF image: grey at its edges.
    const QString tiffPath = m_dir.filePath(QStringLiteral("turned.tiff"));
    HostedExporter tiff(QStringLiteral("com.talv.plugins.export.tiff"));
    QVERIFY(
        tiff.exporter->exportDocument(*model, exporttest::settings(QStringLiteral("TIFF"), dpi), tiffPath));
    const QImage image = QImage(tiffPath).convertToFormat(QImage::Format_Grayscale8);
    const QRect slantedArea(nearestDot(2 * ptPerMm, dpi), nearestDot(58 * ptPerMm, dpi),
        nearestDot(55 * ptPerMm, dpi), nearestDot(40 * ptPerMm, dpi));
    int greys = 0, blacks = 0;
    for (int y = slantedArea.top(); y <= slantedArea.bottom(); ++y)
        for (int x = slantedArea.left(); x <= slantedArea.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            greys += grey > 0 && grey < 255;
            blacks += grey == 0;
        }
    QVERIFY2(
        blacks > 1000 && greys > 100, qPrintable(QStringLiteral("%1 black, %2 grey").arg(blacks).arg(greys)));
}

void WholeDotBarcodesTest::aSymbolThatWouldLeaveTheLabelTakesFewerDots()
{
    // 0.33 mm modules at 203 dpi round up to 3 dots, 14 % wider: on a label that ends just after
    // the bars' quiet zone the bars would be cut at its edge, so they take 2 dots per module.
    const Symbol code128 = symbols().first();
    const Pattern &pattern = code128.pattern;
    const double moduleMm = 0.33;
    const int dpi = 203;
    const double x = 2.1;
    auto model = exporttest::singleLabel((x + pattern.modules * moduleMm + 0.4) * ptPerMm, 20 * ptPerMm);
    exporttest::addBarcode(model.get(), code128.style, QString::fromLatin1(code128.data), x * ptPerMm,
        3.1 * ptPerMm, pattern.modules * moduleMm * ptPerMm, 12 * ptPerMm);
    const quorvel::model::ModelObject *object = model->objectList().last();

    const QString path = m_dir.filePath(QStringLiteral("edge.epl"));
    HostedExporter epl(QStringLiteral("com.talv.plugins.export.epl"));
    QVERIFY(epl.exporter);
    QVERIFY(epl.exporter->exportDocument(*model, exporttest::settings(QString(), dpi), path));
    bool ok = false;
    const QList<exporttest::PrinterPage> pages = exporttest::readEpl(exporttest::readAll(path), &ok);
    QVERIFY(ok && pages.size() == 1);
    const Placed placed { code128,
        QRectF(object->x0().pt(), object->y0().pt(), object->w().pt(), object->h().pt()), moduleMm };
    checkLinear(pages[0].dots, placed, dpi, 2, QStringLiteral("edge code128"));
}

void WholeDotBarcodesTest::decodersReadEverySymbol()
{
    QVERIFY(!m_crops.isEmpty());
    const QStringList paths = m_crops.keys();

    const QMap<QString, QStringList> zxing = exporttest::zxingRead(paths);
    QStringList zbarPaths;
    for (auto it = m_crops.cbegin(); it != m_crops.cend(); ++it)
        if (!it->zbar.isEmpty())
            zbarPaths.append(it.key());
    const QMap<QString, QStringList> zbar = exporttest::zbarRead(zbarPaths);

    QStringList wrong;
    for (auto it = m_crops.cbegin(); it != m_crops.cend(); ++it) {
        const QString name = QFileInfo(it.key()).completeBaseName();
        if (zxing.value(it.key()) != QStringList { it->zxing })
            wrong.append(QStringLiteral("%1: zxing read %2").arg(name, zxing.value(it.key()).join('|')));
        if (!it->zbar.isEmpty() && zbar.value(it.key()) != QStringList { it->zbar })
            wrong.append(QStringLiteral("%1: zbarimg read %2").arg(name, zbar.value(it.key()).join('|')));
        if (it->zxing.startsWith(QLatin1String("DataMatrix:"))) {
            const QString read = exporttest::dmtxRead(it.key());
            if (read != it->text)
                wrong.append(QStringLiteral("%1: dmtxread read %2").arg(name, read));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

QTEST_MAIN(WholeDotBarcodesTest)
#include "tst_whole_dot_barcodes.moc"
