// The four cut contour files, byte for byte: plotter units and their rounding, closing moves,
// open strokes, escaping, number forms, empty lists, and a file that cannot be written.
#include "../CutContourFiles.h"

#include "HostedExporter.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using namespace talv::cutcontour;
using prepresstest::readBytes;

namespace {

// The fourth corner is not followed by a repeat of the first, so the expected files show how each
// format closes a path: HPGL and G-code travel back to 10,10, SVG ends in Z, and JSON lists just
// the four points.
CutPath square()
{
    CutPath path;
    path.points = { { 10, 10 }, { 20, 10 }, { 20, 20 }, { 10, 20 } };
    return path;
}

// An open path, so no output may return to a. The name is set here, yet none of the expected files
// carries it.
CutPath stroke(QPointF a, QPointF b)
{
    CutPath path;
    path.name = QStringLiteral("registration-mark");
    path.closed = false;
    path.points = { a, b };
    return path;
}

} // namespace

class CutContourFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. Assigning the new pointer
    // destroys the previous QTemporaryDir and its files, so every test starts in an empty folder,
    // which unwritableTarget needs for its final listing.
    void init() { dir = std::make_unique<QTemporaryDir>(); }
    void hpgl();
    void hpglRounding_data();
    void hpglRounding();
    void gcode();
    void svg();
    void json();
    void emptyListsKeepHeaderAndTrailer();
    void unwritableTarget();

private:
    QString file(const char *name) const { return dir->filePath(QLatin1String(name)); }
    std::unique_ptr<QTemporaryDir> dir;
};

void CutContourFilesTest::hpgl()
{
    // A path without points between two real ones must leave no pen commands behind.
    CutPath empty;
    // 297 is the page height and 40 the plotter units per millimeter. Y is flipped: the corner
    // 10,10 becomes 10 * 40 = 400 and (297 - 10) * 40 = 11480. The stroke at y 300 lies past the
    // page edge and comes out as -3 * 40 = -120, neither clamped nor dropped.
    QVERIFY(writeHpglCut({ square(), empty, stroke({ 0, 300 }, { 5, 300 }) }, file("cut.plt"), 297, 40));
    QCOMPARE(readBytes(file("cut.plt")),
        QByteArray("IN;\nSP1;\nPA;\n"
                   "PU400,11480;\nPD400,11480,800,11480,800,11080,400,11080,400,11480;\nPU;\n"
                   "PU0,-120;\nPD0,-120,200,-120;\nPU;\n"
                   "SP0;\n"));
}

void CutContourFilesTest::hpglRounding_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QByteArray>("units");
    QTest::newRow("half up") << 12.5 << QByteArray("13");
    // Halves go away from zero: adding 0.5 and flooring would give -12 here.
    QTest::newRow("half down") << -12.5 << QByteArray("-13");
    QTest::newRow("below half") << 12.49 << QByteArray("12");
    // 1e12 does not fit a 32-bit integer, so the largest one is expected instead of a wrapped or
    // undefined value.
    QTest::newRow("past the integer range") << 1e12 << QByteArray("2147483647");
}

void CutContourFilesTest::hpglRounding()
{
    QFETCH(double, x);
    QFETCH(QByteArray, units);
    // Height 0 with one unit per millimeter makes y 0 and hands x to the rounding unscaled. Both
    // points are the same because only the PU move is checked.
    CutPath path = stroke({ x, 0 }, { x, 0 });
    QVERIFY(writeHpglCut({ path }, file("r.plt"), 0, 1));
    // Matching from PU up to the semicolon pins the whole number, so an expected 13 cannot be
    // found inside 130.
    QVERIFY2(readBytes(file("r.plt")).contains(QByteArray("PU" + units + ",0;")),
        readBytes(file("r.plt")).constData());
}

void CutContourFilesTest::gcode()
{
    // Unlike HPGL, y is not flipped: 2 stays 2.000. Three decimals turn 4.0006 into 4.001. The
    // arguments are feed 1200, travel height 5 and cutting height -0.2; the tool must be back at
    // Z5.000 before the next G0, or it would cut on its way to the square.
    QVERIFY(
        writeGcodeCut({ stroke({ -1.25, 2 }, { 3, 4.0006 }), square() }, file("cut.gcode"), 1200, 5, -0.2));
    QCOMPARE(readBytes(file("cut.gcode")),
        QByteArray(
            "G21 ; millimeters\nG90 ; absolute\nG0 Z5.000\n"
            "G0 X-1.250 Y2.000\nG1 Z-0.200 F1200.000\n"
            "G1 X-1.250 Y2.000 F1200.000\nG1 X3.000 Y4.001 F1200.000\nG0 Z5.000\n"
            "G0 X10.000 Y10.000\nG1 Z-0.200 F1200.000\n"
            "G1 X10.000 Y10.000 F1200.000\nG1 X20.000 Y10.000 F1200.000\nG1 X20.000 Y20.000 F1200.000\n"
            "G1 X10.000 Y20.000 F1200.000\nG1 X10.000 Y10.000 F1200.000\nG0 Z5.000\n"
            "M2\n"));
}

void CutContourFilesTest::svg()
{
    // A closed path ending on its first vertex still closes.
    CutPath closedTwice = square();
    closedTwice.points.append(QPointF(10, 10));
    // The page size is passed in millimeters, converted from A4 points: 595.2755905511812 /
    // 2.83464566929 prints as 210.000. The name holds an ampersand, both angle brackets and
    // quotes, which would break the id attribute if written as they are.
    QVERIFY(writeSvgCutline({ square(), stroke({ 0, 5 }, { 6, 5 }), closedTwice }, file("cut.svg"),
        595.2755905511812 / 2.83464566929, 841.8897637795276 / 2.83464566929, QStringLiteral("Cut&<\"x\">")));
    QCOMPARE(readBytes(file("cut.svg")),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"210.000mm\" height=\"297.000mm\" "
                   "viewBox=\"0 0 210.000 297.000\">\n"
                   "  <g id=\"Cut&amp;&lt;&quot;x&quot;&gt;\" fill=\"none\" stroke=\"#ff00ff\" "
                   "stroke-width=\"0.1\">\n"
                   "    <path d=\"M 10.000 10.000 L 20.000 10.000 L 20.000 20.000 L 10.000 20.000 Z\"/>\n"
                   "    <path d=\"M 0.000 5.000 L 6.000 5.000\"/>\n"
                   "    <path d=\"M 10.000 10.000 L 20.000 10.000 L 20.000 20.000 L 10.000 20.000 L 10.000 "
                   "10.000 Z\"/>\n"
                   "  </g>\n"
                   "</svg>\n"));

    // A real SVG reader draws it.
    int exitCode = -1;
    QByteArray errors;
    prepresstest::runTool(QStringLiteral("rsvg-convert"),
        { QStringLiteral("-o"), file("cut.png"), file("cut.svg") }, &exitCode, &errors);
    QVERIFY2(exitCode == 0, errors.constData());
    const QImage image(file("cut.png"));
    QVERIFY(!image.isNull());
    bool magenta = false;
    // A 0.1 mm line may cover a pixel only in part, so an exact #ff00ff is not demanded: one
    // visible pixel with some red and no green is enough, and both loops stop there.
    for (int y = 0; y < image.height() && !magenta; ++y)
        for (int x = 0; x < image.width() && !magenta; ++x)
            magenta = qAlpha(image.pixel(x, y)) > 0 && qRed(image.pixel(x, y)) > 0
                && qGreen(image.pixel(x, y)) == 0;
    QVERIFY(magenta);
}

void CutContourFilesTest::json()
{
    talv::plugins::ExportSettings settings;
    // Set out of alphabetical order on purpose of the comparison below, where the keys are sorted
    // at both levels.
    settings.options
        = { { "offsetMm", 1.5 }, { "deviceHint", "summa" }, { "includeRegistrationMarks", true } };
    // The empty path stays as an empty array, where HPGL drops it, so positions in "paths" match
    // the input list. Page sizes are not rounded as in the SVG: the same division appears as
    // 210.0000000000992.
    QVERIFY(writeCutJson({ square(), CutPath(), stroke({ 0, 6 }, { 6, 6 }) }, file("cut.json"),
        595.2755905511812 / 2.83464566929, 841.8897637795276 / 2.83464566929, QStringLiteral("summa"),
        settings));
    QCOMPARE(readBytes(file("cut.json")),
        QByteArray("{\n"
                   "    \"deviceHint\": \"summa\",\n"
                   "    \"format\": \"TALV_CUT_CONTOUR\",\n"
                   "    \"options\": {\n"
                   "        \"deviceHint\": \"summa\",\n"
                   "        \"includeRegistrationMarks\": true,\n"
                   "        \"offsetMm\": 1.5\n"
                   "    },\n"
                   "    \"pageHeightMm\": 297.0000000001403,\n"
                   "    \"pageWidthMm\": 210.0000000000992,\n"
                   "    \"paths\": [\n"
                   "        [\n"
                   "            [\n                10,\n                10\n            ],\n"
                   "            [\n                20,\n                10\n            ],\n"
                   "            [\n                20,\n                20\n            ],\n"
                   "            [\n                10,\n                20\n            ]\n"
                   "        ],\n"
                   "        [\n        ],\n"
                   "        [\n"
                   "            [\n                0,\n                6\n            ],\n"
                   "            [\n                6,\n                6\n            ]\n"
                   "        ]\n"
                   "    ],\n"
                   "    \"units\": \"mm\",\n"
                   "    \"version\": 1\n"
                   "}\n"));
}

void CutContourFilesTest::emptyListsKeepHeaderAndTrailer()
{
    // Without paths the pen is still selected and put away, with no PU or PD between, and the
    // G-code still raises the tool before M2.
    QVERIFY(writeHpglCut({}, file("e.plt"), 297, 40));
    QCOMPARE(readBytes(file("e.plt")), QByteArray("IN;\nSP1;\nPA;\nSP0;\n"));
    QVERIFY(writeGcodeCut({}, file("e.gcode"), 1200, 5, -0.2));
    QCOMPARE(readBytes(file("e.gcode")), QByteArray("G21 ; millimeters\nG90 ; absolute\nG0 Z5.000\nM2\n"));
    QVERIFY(writeSvgCutline({}, file("e.svg"), 10, 20, QStringLiteral("CutContour")));
    QVERIFY(readBytes(file("e.svg")).endsWith("stroke-width=\"0.1\">\n  </g>\n</svg>\n"));
    QVERIFY(
        writeCutJson({}, file("e.json"), 10, 20, QStringLiteral("generic"), talv::plugins::ExportSettings()));
    QCOMPARE(prepresstest::readJsonObject(file("e.json")).value("paths").toArray(), QJsonArray());
}

void CutContourFilesTest::unwritableTarget()
{
    // An older file survives a failed write, and nothing is left beside it.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("taken.plt")));
    // A directory already holds the target name, so no file can take its place, whichever format
    // is written.
    QVERIFY(!writeHpglCut({ square() }, file("taken.plt"), 297, 40));
    QVERIFY(!writeGcodeCut({ square() }, file("taken.plt"), 1200, 5, -0.2));
    QVERIFY(!writeSvgCutline({ square() }, file("taken.plt"), 10, 10, QString()));
    QVERIFY(
        !writeCutJson({ square() }, file("taken.plt"), 10, 10, QString(), talv::plugins::ExportSettings()));
    // A missing parent folder is a failure too; the writer does not create it.
    QVERIFY(!writeHpglCut({ square() }, file("missing/cut.plt"), 297, 40));
    // Hidden entries are listed as well, so a leftover temporary file with a leading dot would
    // show up here.
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("taken.plt") });
}

// The class with Q_OBJECT lives in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(CutContourFilesTest)
#include "tst_cutcontourfiles.moc"
