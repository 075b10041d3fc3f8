// The cut contour plug-in through the designer's plug-in host: a sheet written in the four
// formats against golden files, format words and suffixes, the two cut sources with offsets,
// thinning, registration marks, the cut order, and exports that have nothing to cut.
#include "HostedExporter.h"
#include "PrepressTestDocuments.h"
#include "PrintedRaster.h"

#include "model/ModelLineObject.h"

#include <QJsonArray>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace prepresstest;
using quorvel::model::Model;
using talv::plugins::ExportSettings;

namespace {

const QString pluginId = QStringLiteral("com.talv.plugins.export.cut-contour");

ExportSettings settingsWith(const QString &format, const QVariantMap &options = {})
{
    ExportSettings settings;
    settings.format = format;
    settings.options = options;
    return settings;
}

// The paths of a CUTJSON file as lists of points.
QList<QList<QPointF>> jsonPaths(const QString &path)
{
    QList<QList<QPointF>> paths;
    const QJsonArray array = readJsonObject(path).value("paths").toArray();
    for (const QJsonValue &value : array) {
        QList<QPointF> points;
        for (const QJsonValue &point : value.toArray())
            points.append(QPointF(point.toArray()[0].toDouble(), point.toArray()[1].toDouble()));
        paths.append(points);
    }
    return paths;
}

bool near(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
}

QString kindOf(const QByteArray &file)
{
    if (file.startsWith("IN;"))
        return QStringLiteral("HPGL");
    if (file.startsWith("G21"))
        return QStringLiteral("GCODE");
    if (file.startsWith("<?xml"))
        return QStringLiteral("SVG");
    if (file.startsWith("{"))
        return QStringLiteral("CUTJSON");
    return QStringLiteral("?");
}

} // namespace

class CutContourExportTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sheetMatchesGoldenFiles_data();
    void sheetMatchesGoldenFiles();
    void formatWords_data();
    void formatWords();
    void frameContours();
    void objectBoxes();
    void objectBoxesRegisterWithThePrint_data();
    void objectBoxesRegisterWithThePrint();
    void thinning();
    void cutOrder();
    void nothingToCut();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<HostedExporter> host;
};

void CutContourExportTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    host = std::make_unique<HostedExporter>(pluginId);
    QVERIFY2(host->exporter, qPrintable(host->entry.error));
    host->takeLines();
}

void CutContourExportTest::sheetMatchesGoldenFiles_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("golden");
    QTest::newRow("HPGL") << "HPGL"
                          << "sheet.plt";
    QTest::newRow("G-code") << "GCODE"
                            << "sheet.gcode";
    QTest::newRow("SVG cutline") << "SVG-CUT"
                                 << "sheet.svg";
    QTest::newRow("JSON") << "CUTJSON"
                          << "sheet.json";
}

void CutContourExportTest::sheetMatchesGoldenFiles()
{
    QFETCH(QString, format);
    QFETCH(QString, golden);
    // Two 40 x 20 mm labels 5 mm apart, 10 mm from the edges, cut 0.6 mm inside, with marks.
    auto model = document(rectSheet(40, 20, 2, 1, 5, 10));
    const QVariantMap options { { "offsetMm", 0.5 }, { "bladeKerfMm", 0.2 },
        { "includeRegistrationMarks", true }, { "registrationMarkSizeMm", 4 },
        { "registrationMarkMarginMm", 5 }, { "deviceHint", "graphtec" } };
    const QString out = dir->filePath(QStringLiteral("cut/") + golden);
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(format, options), out));
    QCOMPARE(host->takeLines(),
        QStringList { QStringLiteral("INFO  Cut contour export written: %1 (10 paths)").arg(out) });
    QCOMPARE(QString::fromUtf8(readBytes(out)),
        QString::fromUtf8(readBytes(QStringLiteral(TALV_TEST_DATA_DIR "/") + golden)));
}

void CutContourExportTest::formatWords_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("kind");
    QTest::newRow("plt in lower case") << "plt"
                                       << "a.svg"
                                       << "HPGL";
    QTest::newRow("g-code with blanks") << " g-code "
                                        << "a.svg"
                                        << "GCODE";
    QTest::newRow("nc") << "NC"
                        << "a.svg"
                        << "GCODE";
    QTest::newRow("svg-cut in lower case") << "svg-cut"
                                           << "a.plt"
                                           << "SVG";
    QTest::newRow("SVG") << "SVG"
                         << "a.plt"
                         << "SVG";
    QTest::newRow("unlisted word") << "DXF"
                                   << "a.plt"
                                   << "SVG";
    QTest::newRow("suffix .NC") << ""
                                << "a.NC"
                                << "GCODE";
    QTest::newRow("suffix .JSON") << ""
                                  << "a.JSON"
                                  << "CUTJSON";
    QTest::newRow("suffix .hpgl") << ""
                                  << "a.hpgl"
                                  << "HPGL";
    QTest::newRow("suffix .txt") << ""
                                 << "a.txt"
                                 << "SVG";
    QTest::newRow("no suffix") << ""
                               << "a"
                               << "SVG";
}

void CutContourExportTest::formatWords()
{
    QFETCH(QString, format);
    QFETCH(QString, fileName);
    QFETCH(QString, kind);
    auto model = document(rectSheet(40, 20));
    const QString out = dir->filePath(fileName);
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(format), out));
    QCOMPARE(kindOf(readBytes(out)), kind);
}

void CutContourExportTest::frameContours()
{
    // Three across and eight down: one contour per label, in the order of the label positions.
    auto sheet = document(rectSheet(60, 30, 3, 8, 2, 5));
    const QString out = dir->filePath(QStringLiteral("sheet.json"));
    QVERIFY(host->exporter->exportDocument(
        *sheet, settingsWith(QString(), { { "optimizeCutOrder", false } }), out));
    QList<QList<QPointF>> paths = jsonPaths(out);
    QCOMPARE(paths.size(), 24);
    const QList<quorvel::model::Point> origins = sheet->frame()->getOrigins();
    for (int i = 0; i < 24; ++i)
        QVERIFY(near(paths[i].first(), QPointF(origins[i].x().pt(), origins[i].y().pt()) / (72 / 25.4)));

    // An offset this small is no offset; 1 mm plus half a 0.4 mm kerf insets by 1.2 mm.
    auto label = document(rectSheet(40, 20, 1, 1, 0, 10));
    QVERIFY(host->exporter->exportDocument(*label, settingsWith(QString(), { { "offsetMm", 1e-13 } }), out));
    paths = jsonPaths(out);
    QVERIFY(near(paths[0].first(), QPointF(10, 10) * (2.83464566929 / (72 / 25.4))));
    QVERIFY(host->exporter->exportDocument(
        *label, settingsWith(QString(), { { "offsetMm", 1 }, { "bladeKerfMm", 0.4 } }), out));
    paths = jsonPaths(out);
    const double f = 2.83464566929 / (72 / 25.4);
    QVERIFY(near(paths[0][0], QPointF(11.2, 11.2) * f));
    QVERIFY(near(paths[0][2], QPointF(48.8, 28.8) * f));
    // A negative offset grows the outline, its corners rounded by the offset.
    QVERIFY(host->exporter->exportDocument(*label, settingsWith(QString(), { { "offsetMm", "-2" } }), out));
    const QPolygonF grown(QList<QPointF>(jsonPaths(out)[0]));
    const QRectF bounds = grown.boundingRect();
    QVERIFY(near(bounds.topLeft(), QPointF(8, 8) * f));
    QVERIFY(near(bounds.bottomRight(), QPointF(52, 32) * f));
    QVERIFY(!grown.contains(QPointF(8, 8) * f));
}

void CutContourExportTest::objectBoxes()
{
    auto model = document(rectSheet(50, 30, 2, 1, 5, 10));
    // 20 x 10 pt at (72, 36), and the same turned by 90 degrees about its origin.
    addBox(*model, 72, 36, 20, 10);
    quorvel::model::ModelBoxObject *turned = addBox(*model, 144, 36, 20, 10);
    turned->rotate(90);
    addBox(*model, 0, 0, 30, 30)->setVisible(false);
    model->addObject(
        new quorvel::model::ModelLineObject(pt(0), pt(0), pt(50), pt(0), pt(1), color(Qt::black)));
    model->addObject(
        new quorvel::model::ModelLineObject(pt(0), pt(0), pt(-50), pt(-20), pt(1), color(Qt::black)));

    const QString out = dir->filePath(QStringLiteral("boxes.json"));
    const QVariantMap options { { "sourceMode", "visible-object-bounds" }, { "offsetMm", 1 },
        { "bladeKerfMm", 0.4 }, { "optimizeCutOrder", false } };
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QString(), options), out));
    // Each label of the sheet gets its own boxes, where the sheet prints that label.
    const QList<QList<QPointF>> paths = jsonPaths(out);
    const QList<quorvel::model::Point> origins = model->frame()->getOrigins();
    QCOMPARE(origins.size(), 2);
    QCOMPARE(paths.size(), 4);
    const double mm = 72 / 25.4;
    for (int i = 0; i < 2; ++i) {
        const QPointF origin = QPointF(origins[i].x().pt(), origins[i].y().pt()) / mm;
        const QList<QPointF> &box = paths[2 * i];
        QCOMPARE(box.size(), 4);
        QVERIFY(near(box[0], origin + QPointF(72 / mm - 1.2, 36 / mm - 1.2)));
        QVERIFY(near(box[2], origin + QPointF(92 / mm + 1.2, 46 / mm + 1.2)));
        // Turned clockwise: its width now runs down the label and its height to the left.
        const QList<QPointF> &turnedBox = paths[2 * i + 1];
        const QTransform matrix = turned->matrix();
        const double o = 1.2 * mm;
        QVERIFY(near(turnedBox[0], origin + (matrix.map(QPointF(-o, -o)) + QPointF(144, 36)) / mm));
        QVERIFY(near(turnedBox[2], origin + (matrix.map(QPointF(20 + o, 10 + o)) + QPointF(144, 36)) / mm));
        QVERIFY(turnedBox[2].y() > turnedBox[0].y() + 20 / mm);
    }
    QVERIFY(near(paths[2][0] - paths[0][0], QPointF(55, 0) * (2.83464566929 / mm)));

    // A document turned on its labels: the boxes turn with it, as the page prints them. The
    // design is 30 mm wide and 50 mm high; its point (x, y) prints at (y, 30 mm - x).
    auto upright = document(rectSheet(50, 30, 2, 1, 5, 10));
    upright->setRotate(true);
    addBox(*upright, 10, 20, 30, 40);
    QVERIFY(host->exporter->exportDocument(*upright,
        settingsWith(QString(), { { "sourceMode", "visible-object-bounds" }, { "optimizeCutOrder", false } }),
        out));
    const QList<QList<QPointF>> uprightPaths = jsonPaths(out);
    QCOMPARE(uprightPaths.size(), 2);
    const double designW = upright->w().pt();
    for (int i = 0; i < 2; ++i) {
        const QPointF origin = QPointF(origins[i].x().pt(), origins[i].y().pt());
        const QRectF bounds = QPolygonF(QList<QPointF>(uprightPaths[i])).boundingRect();
        QVERIFY(near(bounds.topLeft(), (origin + QPointF(20, designW - 40)) / mm));
        QVERIFY(near(bounds.bottomRight(), (origin + QPointF(60, designW - 10)) / mm));
    }

    // A source mode spelt with capitals is the label frame.
    QVERIFY(host->exporter->exportDocument(
        *model, settingsWith(QString(), { { "sourceMode", "Visible-Object-Bounds" } }), out));
    QCOMPARE(jsonPaths(out).size(), 2);
    QVERIFY(near(jsonPaths(out)[0][0], QPointF(10, 10) * (2.83464566929 / mm)));
}

void CutContourExportTest::objectBoxesRegisterWithThePrint_data()
{
    QTest::addColumn<bool>("turned");
    QTest::newRow("upright") << false;
    QTest::newRow("turned on the labels") << true;
}

void CutContourExportTest::objectBoxesRegisterWithThePrint()
{
    QFETCH(bool, turned);
    // Two 50 x 30 mm labels 5 mm apart, 10 mm from the page's edges: a blue box, and a red one
    // turned by 90 degrees about its origin, placed off every axis of symmetry of the label.
    auto model = document(rectSheet(50, 30, 2, 1, 5, 10));
    model->setRotate(turned);
    addBox(*model, mm(3).pt(), mm(2).pt(), mm(9).pt(), mm(5).pt(), color(Qt::blue));
    addBox(*model, mm(24).pt(), mm(4).pt(), mm(11).pt(), mm(4).pt(), color(Qt::red))->rotate(90);
    const QString out = dir->filePath(QStringLiteral("boxes.json"));
    QVERIFY(host->exporter->exportDocument(*model,
        settingsWith(QString(), { { "sourceMode", "visible-object-bounds" }, { "optimizeCutOrder", false } }),
        out));
    const QList<QList<QPointF>> paths = jsonPaths(out);
    QCOMPARE(paths.size(), 4);

    // The sheet as the page renderer prints it, at 10 pixels per millimetre.
    QString error;
    const QImage printed = printedSheet(*model, 2, 254, dir->filePath(QStringLiteral("print")), &error);
    QVERIFY2(!printed.isNull(), qPrintable(error));
    const QImage blue
        = pickPixels(printed, [](QRgb c) { return qBlue(c) > 128 && qRed(c) < 128 && qGreen(c) < 128; });
    const QImage red
        = pickPixels(printed, [](QRgb c) { return qRed(c) > 128 && qBlue(c) < 128 && qGreen(c) < 128; });

    // What each object's cuts enclose on the sheet, on the same pixels: path 2 i + k is object k
    // on label i.
    auto cutArea = [&](int object) {
        QImage area(printed.size(), QImage::Format_RGB32);
        area.fill(Qt::white);
        QPainter painter(&area);
        painter.scale(10, 10);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (int label = 0; label < 2; ++label)
            painter.drawPolygon(QPolygonF(QList<QPointF>(paths[2 * label + object])));
        painter.end();
        return pickPixels(area, [](QRgb c) { return qGray(c) < 128; });
    };
    const QImage blueCut = cutArea(0);
    const QImage redCut = cutArea(1);
    QVERIFY(inkedRect(blue).width() > 500);
    QVERIFY(inkedRect(red).width() > 500);
    QCOMPARE(strayPixels(blue, blueCut), 0);
    QCOMPARE(strayPixels(blueCut, blue), 0);
    QCOMPARE(strayPixels(red, redCut), 0);
    QCOMPARE(strayPixels(redCut, red), 0);
}

void CutContourExportTest::thinning()
{
    // A round label flattens into many short segments: the default tolerance keeps them, a
    // large one drops the vertices near the last kept one.
    auto model = document(rectSheet(40, 40, 1, 1, 0, 0, 20));
    const QString out = dir->filePath(QStringLiteral("round.json"));
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QString()), out));
    const int fine = jsonPaths(out)[0].size();
    QVERIFY(host->exporter->exportDocument(
        *model, settingsWith(QString(), { { "simplificationTolerancePt", 30 } }), out));
    const QList<QPointF> coarse = jsonPaths(out)[0];
    QVERIFY2(coarse.size() >= 2 && coarse.size() < fine,
        qPrintable(QStringLiteral("%1 %2").arg(coarse.size()).arg(fine)));
    for (int i = 1; i < coarse.size(); ++i)
        QVERIFY(QLineF(coarse[i - 1], coarse[i]).length() * (72 / 25.4) >= 30);

    // A square keeps its closing vertex at tolerance 0; everything within the tolerance of the
    // first vertex leaves no path, and so no file.
    auto square = document(rectSheet(10, 10));
    QVERIFY(host->exporter->exportDocument(
        *square, settingsWith(QString(), { { "simplificationTolerancePt", 0 } }), out));
    const QList<QPointF> all = jsonPaths(out)[0];
    QVERIFY(all.size() >= 5);
    QVERIFY(near(all.first(), all.last()));
    const QString none = dir->filePath(QStringLiteral("none.json"));
    host->takeLines();
    QVERIFY(!host->exporter->exportDocument(
        *square, settingsWith(QString(), { { "simplificationTolerancePt", 100 } }), none));
    QVERIFY(!QFileInfo::exists(none));
    QCOMPARE(host->takeLines(), QStringList());
}

void CutContourExportTest::cutOrder()
{
    // Labels at (10, 10), (30, 10), (10, 30) and (30, 30) mm: after the first, the next two are
    // equally near and keep their order; the last two swap.
    auto model = document(rectSheet(10, 10, 2, 2, 10, 10));
    const QString out = dir->filePath(QStringLiteral("order.json"));
    auto starts = [&]() {
        QList<QPointF> points;
        for (const QList<QPointF> &path : jsonPaths(out))
            points.append(QPointF(qRound(path.first().x()), qRound(path.first().y())));
        return points;
    };
    QVERIFY(host->exporter->exportDocument(
        *model, settingsWith(QString(), { { "includeRegistrationMarks", true } }), out));
    QList<QPointF> ordered = starts();
    QCOMPARE(ordered.size(), 12);
    QCOMPARE(ordered.mid(0, 2), QList<QPointF>({ QPointF(5, 8), QPointF(8, 5) })); // first mark's two strokes
    QCOMPARE(ordered.mid(8),
        QList<QPointF>({ QPointF(10, 10), QPointF(30, 10), QPointF(30, 30), QPointF(10, 30) }));

    QVERIFY(host->exporter->exportDocument(*model,
        settingsWith(QString(), { { "includeRegistrationMarks", true }, { "optimizeCutOrder", false } }),
        out));
    ordered = starts();
    QCOMPARE(ordered.mid(0, 4),
        QList<QPointF>({ QPointF(10, 10), QPointF(30, 10), QPointF(10, 30), QPointF(30, 30) }));
    QCOMPARE(ordered.mid(4, 2), QList<QPointF>({ QPointF(5, 8), QPointF(8, 5) }));
}

void CutContourExportTest::nothingToCut()
{
    auto model = document(rectSheet(40, 20));
    addBox(*model, 0, 0, 10, 10)->setVisible(false);
    const QVariantMap objects { { "sourceMode", "visible-object-bounds" } };

    // Only the marks.
    const QString marks = dir->filePath(QStringLiteral("marks.plt"));
    QVariantMap withMarks = objects;
    withMarks.insert(QStringLiteral("includeRegistrationMarks"), true);
    QVERIFY(host->exporter->exportDocument(*model, settingsWith(QString(), withMarks), marks));
    QCOMPARE(readBytes(marks).count("PD"), 8);
    host->takeLines();

    // Nothing at all: no file and no line.
    const QString empty = dir->filePath(QStringLiteral("empty.plt"));
    QVERIFY(!host->exporter->exportDocument(*model, settingsWith(QString(), objects), empty));
    QVERIFY(!QFileInfo::exists(empty));

    Model bare;
    QVERIFY(!host->exporter->exportDocument(
        bare, settingsWith(QString()), dir->filePath(QStringLiteral("bare.svg"))));
    QVERIFY(!host->exporter->exportDocument(
        *model, settingsWith(QString()), marks + QStringLiteral("/x/cut.svg")));
    QVERIFY(QDir().mkpath(dir->filePath(QStringLiteral("taken.svg"))));
    QVERIFY(!host->exporter->exportDocument(
        *model, settingsWith(QString()), dir->filePath(QStringLiteral("taken.svg"))));
    QCOMPARE(host->takeLines(), QStringList());
}

QTEST_MAIN(CutContourExportTest)
#include "tst_cutcontourexport.moc"
