/*
 * Compares drawTextLayout(), which can draw large glyphs in groups, with what QTextLayout::draw()
 * paints for the same layout. laidOut() builds a layout from a Setting, placing() finds a
 * transform and an image size to hold it, and drawn() and coverageDrawn() paint it for comparison.
 * One test demands identical pixels, one checks the cases in which the function reports that it
 * did not group and must still give the layout's own drawing, and one allows small differences
 * when coverage alone is asked for. The fonts are checked before anything else, because the table
 * rows are chosen for their glyphs.
 */
#include "model/TextDrawing.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPicture>
#include <QTest>
#include <QTextLayout>

#include <memory>

using quorvel::model::drawTextLayout;
using quorvel::model::GlyphBoxes;

namespace {

// What a layout is built from. Left as it is, it gives plain left-aligned text on one line.
struct Setting
{
    QString family;
    // In pixels, so the layout does not depend on the screen's resolution. The tests count such a
    // pixel as 1/72 inch and scale by dpi / 72.
    int pixelSize = 11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString text;
    double lineWidth = -1; // below 0: one line
    Qt::Alignment align = Qt::AlignLeft;
};

std::unique_ptr<QTextLayout> laidOut(const Setting &setting)
{
    QFont font(setting.family);
    font.setPixelSize(setting.pixelSize);
    font.setBold(setting.bold);
    font.setItalic(setting.italic);
    font.setUnderline(setting.underline);
    auto layout = std::make_unique<QTextLayout>(setting.text, font);
    QTextOption option;
    option.setAlignment(setting.align);
    option.setWrapMode(QTextOption::WordWrap);
    layout->setTextOption(option);
    // Keeps the shaped text after the layout ends, as the same layout is drawn several times.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    // A start at a fraction, with the uneven line step below, keeps the lines from all sitting at
    // whole positions.
    double y = 3.3;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // A line given no width takes all the text that is left, so the loop then makes just one.
        if (setting.lineWidth >= 0)
            line.setLineWidth(setting.lineWidth);
        line.setPosition(QPointF(3, y));
        y += line.height() * 1.05;
    }
    layout->endLayout();
    return layout;
}

// The text's box turned by the angle about its centre at the scale, on an image that holds it.
QTransform placing(const QTextLayout &layout, double scale, double angle, QSize *size)
{
    // Ink can reach beyond the layout's box, as with slanted or overhanging letters, so the box
    // gets 4 units more on each side before it is scaled.
    const QRectF bounds = layout.boundingRect().adjusted(-4, -4, 4, 4);
    // Each call on a QTransform acts before those already made. A point is therefore first moved
    // so that the box's centre is at the origin, then scaled, then turned.
    QTransform turn;
    turn.rotate(angle);
    turn.scale(scale, scale);
    turn.translate(-bounds.center().x(), -bounds.center().y());
    // The upright box around the turned text gives the image size, rounded up with 8 pixels to
    // spare. Unturned at 600 dpi, a text box 20 units high grows to 28, which is 233.3 pixels, and
    // the image becomes 234 + 8 = 242 high.
    const QRectF device = turn.mapRect(bounds);
    *size = QSize(int(std::ceil(device.width())) + 8, int(std::ceil(device.height())) + 8);
    // Brings the centre to the middle of the image. The added 0.37 and 0.21 keep it off whole and
    // half pixels, where errors in placing glyphs between pixels could go unseen.
    return turn * QTransform::fromTranslate(size->width() / 2.0 + 0.37, size->height() / 2.0 + 0.21);
}

// Paints the layout with drawTextLayout() when grouped is set and with the layout's own draw()
// otherwise; hint, transform and pen are the same, so any difference comes from the drawing
// itself. wasGrouped receives what drawTextLayout() returned and is left untouched on the other
// path.
QImage drawn(const QTextLayout &layout, const QTransform &transform, const QSize &size, bool grouped,
    bool *wasGrouped = nullptr)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(transform);
    painter.setPen(QColor(20, 40, 200));
    // New for each drawing, so nothing is carried from one to the next through it.
    GlyphBoxes boxes;
    if (grouped) {
        const bool result = drawTextLayout(&painter, layout, &boxes);
        if (wasGrouped)
            *wasGrouped = result;
    } else {
        layout.draw(&painter, QPointF(0, 0));
    }
    return image;
}

// The text drawn for its coverage alone onto a transparent image of that format (ARGB32
// premultiplied or Alpha8), moved by whole pixels and, when asked, within a clip of the whole
// image; its alpha as an Alpha8 image of `size`.
QImage coverageDrawn(const QTextLayout &layout, const QTransform &transform, const QSize &size,
    QImage::Format format, const QPoint &moved = QPoint(), bool clipped = false)
{
    // Made larger by the distance moved, whichever way it goes, so that the result can be cut out
    // at the moved place.
    QImage image(size + QSize(qAbs(moved.x()), qAbs(moved.y())), format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (clipped) {
        // Set as a path that takes in the whole image: the painter has a clip, yet no pixel is cut
        // away.
        QPainterPath whole;
        whole.addRect(QRectF(image.rect()));
        painter.setClipPath(whole);
    }
    painter.setTransform(transform * QTransform::fromTranslate(moved.x(), moved.y()));
    painter.setPen(QColor(20, 40, 200));
    GlyphBoxes boxes;
    // The last argument asks for coverage alone, which may differ slightly from the ordinary
    // drawing.
    drawTextLayout(&painter, layout, &boxes, true);
    painter.end();
    // Cuts the original area out at its moved place. With a negative move the area starts outside
    // the image, and copy() gives transparent pixels there; placing() leaves that edge free of
    // ink.
    return image.convertToFormat(QImage::Format_Alpha8).copy(QRect(moved, size));
}

// Gives a number for the failure message. It goes by the size of the first image, so both have to
// be equally large.
int differing(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

} // namespace

class TextDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsTheLayoutDraws_data();
    void sameAsTheLayoutDraws();
    void otherTextIsLeftToTheLayout_data();
    void otherTextIsLeftToTheLayout();
    void coverageIsTheFillsWithinAStep_data();
    void coverageIsTheFillsWithinAStep();
};

// A failure here keeps the other tests from running. Qt quietly puts another font in the place of
// a missing one, and the rows would then pass or fail for glyphs they were not chosen for.
void TextDrawingTest::initTestCase()
{
    const QStringList families = { "DejaVu Sans", "DejaVu Serif", "Nimbus Roman", "Z003" };
    for (const QString &family : families) {
        if (!QFontDatabase::hasFamily(family))
            QFAIL(qPrintable(QStringLiteral("font %1 is not installed").arg(family)));
    }
}

void TextDrawingTest::sameAsTheLayoutDraws_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("style"); // 1 bold, 2 italic
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("lineWidth");

    const QList<QPair<const char *, QString>> texts = {
        { "address", QStringLiteral("Mrs Agatha Whitfield-Woolley, 12 Harbour Lane") },
        // Ligatures, kerning pairs and letters whose ink meets.
        { "touching", QStringLiteral("ffi ff AV Wo To LT fj rn \"Yo\" W.") },
        { "right to left", QString::fromUtf8("שלום עולם 123 مرحبا بالعالم") },
        { "mixed scripts", QString::fromUtf8("ABCשלוםDEF fЖ AБЖ Aש1.5") },
        { "combining marks", QString::fromUtf8("e\u0301a\u0308o\u0323 n\u0303\u0300 \u01FA q\u0307\u0331") },
        { "tabs and spaces", QStringLiteral("\tA  B\t\tC .,;:") },
    };
    const QList<QPair<const char *, QString>> families = {
        { "sans", QStringLiteral("DejaVu Sans") },
        { "serif", QStringLiteral("DejaVu Serif") },
        { "roman", QStringLiteral("Nimbus Roman") },
        // A script face: every letter reaches into the next.
        { "script", QStringLiteral("Z003") },
    };
    struct Size
    {
        const char *name;
        int pixels;
        double dpi;
    };
    // What counts is the size on the device, pixels times dpi / 72: about 92, 100, 400, 67 and 33
    // pixels in this order. Only the last is below the 64 at which the test expects grouping to
    // begin, and the one before it lies just above.
    const QList<Size> sizes = { { "11 at 600 dpi", 11, 600 }, { "24 at 300 dpi", 24, 300 }, { "48 at 600 dpi", 48, 600 },
        { "8 at 600 dpi", 8, 600 }, { "8 at 300 dpi", 8, 300 } };
    for (const auto &family : families) {
        for (const Size &size : sizes) {
            // Counts through the two style bits: 0 plain, 1 bold, 2 italic, 3 both.
            for (int style = 0; style < 4; ++style) {
                for (const double angle : { 0.0, 90.0, 33.0 }) {
                    for (const auto &text : texts) {
                        // The large size over a few short texts: its images are large.
                        if (size.pixels == 48
                            && (style == 1 || style == 2 || angle == 33.0 || text.second.size() > 32))
                            continue;
                        // Small text is the layout's own drawing: one row of each text shows it.
                        if (size.pixels == 8 && size.dpi == 300 && (style != 0 || angle != 0.0))
                            continue;
                        QTest::addRow("%s %s style %d %g deg %s", family.first, size.name, style, angle, text.first)
                            << family.second << size.pixels << style << size.dpi << angle << text.second
                            // Turned text is broken into short lines: a slanted long line needs a large image.
                            << (angle == 33.0 ? 100.0 : -1.0);
                    }
                }
            }
        }
    }
    // Lines broken and set right, so the runs sit at other places than a line's start.
    QTest::addRow("wrapped right-aligned")
        << QStringLiteral("DejaVu Sans") << 12 << 0 << 600.0 << 0.0
        << QStringLiteral("Whitfield-Woolley Agatha, 12 Harbour Lane, Tiverton EX16 4QQ") << 120.0;
    // Bold and italic together, broken at 90 units and turned by 270 degrees. The test sets it
    // right as well, since its angle is not 33.
    QTest::addRow("wrapped turned") << QStringLiteral("DejaVu Serif") << 12 << 3 << 600.0 << 270.0
                                    << QStringLiteral("AVAVA WoWoWo ffff fifl Tiverton EX16 4QQ") << 90.0;
}

// Paints one layout both ways and demands that every pixel matches. It also checks that the
// grouped way was taken exactly when the glyphs are large enough, so a row cannot pass by quietly
// using the layout's own drawing.
void TextDrawingTest::sameAsTheLayoutDraws()
{
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(int, style);
    QFETCH(double, dpi);
    QFETCH(double, angle);
    QFETCH(QString, text);
    QFETCH(double, lineWidth);
    Setting setting;
    setting.family = family;
    setting.pixelSize = pixelSize;
    setting.bold = style & 1;
    setting.italic = style & 2;
    setting.text = text;
    setting.lineWidth = lineWidth;
    // Setting text right needs a line width to measure from. The rows turned by 33 degrees have
    // one just to keep their lines short, so they stay on the left.
    if (lineWidth >= 0 && angle != 33.0)
        setting.align = Qt::AlignRight;
    const std::unique_ptr<QTextLayout> layout = laidOut(setting);
    QSize size;
    const QTransform transform = placing(*layout, dpi / 72.0, angle, &size);
    const QImage expected = drawn(*layout, transform, size, false);
    bool grouped = false;
    const QImage actual = drawn(*layout, transform, size, true, &grouped);
    // Large glyphs are drawn in groups, small ones as the layout draws them.
    QCOMPARE(grouped, pixelSize * dpi / 72.0 > 64);
    QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1 pixels differ").arg(differing(actual, expected))));
    // Two blank images would be equal as well, so the text must have left ink on more than 50
    // pixels.
    int inked = 0;
    for (int y = 0; y < expected.height(); ++y) {
        // The image has 32 bits for each pixel, so a row can be read as QRgb values and the alpha
        // taken directly.
        const QRgb *row = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x)
            inked += qAlpha(row[x]) != 0;
    }
    QVERIFY(inked > 50);
}

void TextDrawingTest::otherTextIsLeftToTheLayout_data()
{
    QTest::addColumn<int>("device"); // 0 raster image, 1 recorded picture
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("project");
    QTest::addColumn<bool>("far");
    QTest::addColumn<bool>("boxes");
    QTest::addColumn<bool>("grouped");

    // The one row in which grouping is expected. Each row after it changes a single condition, so
    // a wrong answer points to that condition.
    QTest::newRow("large glyphs on an image") << 0 << false << false << false << true << true;
    QTest::newRow("underlined") << 0 << true << false << false << true << false;
    QTest::newRow("projecting transform") << 0 << false << true << false << true << false;
    QTest::newRow("far off the image") << 0 << false << false << true << true << false;
    QTest::newRow("no place for glyph boxes") << 0 << false << false << false << false << false;
    QTest::newRow("picture") << 1 << false << false << false << true << false;
}

// Checks what drawTextLayout() reports for each condition, and that the drawing is the layout's
// own whether or not it grouped.
void TextDrawingTest::otherTextIsLeftToTheLayout()
{
    QFETCH(int, device);
    QFETCH(bool, underline);
    QFETCH(bool, project);
    QFETCH(bool, far);
    QFETCH(bool, boxes);
    QFETCH(bool, grouped);
    Setting setting;
    setting.family = QStringLiteral("DejaVu Sans");
    // 24 pixels at 600 dpi are 200 on the device, far above 64, so the size is never the reason
    // for not grouping here.
    setting.pixelSize = 24;
    setting.underline = underline;
    setting.text = QStringLiteral("Whitfield AV ff");
    const std::unique_ptr<QTextLayout> layout = laidOut(setting);
    QSize size;
    QTransform transform = placing(*layout, 600 / 72.0, 0, &size);
    // The two small values in the third column make the scale vary across the text, which no mix
    // of moving, turning and scaling can do. It stands on the left of the product and so acts
    // before the placing.
    if (project)
        transform = QTransform(1, 0, 0.0001, 0, 1, 0.00005, 0, 0, 1) * transform;
    // Three billion pixels to the left, beyond what a 32-bit int can hold (about 2.1 billion).
    if (far)
        transform = transform * QTransform::fromTranslate(-3e9, 0);

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The painter is opened on either the image or this picture; the other stays unused.
    QPicture picture;
    image.fill(Qt::transparent);
    QPainter painter;
    if (device == 0)
        painter.begin(&image);
    else
        painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(transform);
    painter.setPen(QColor(20, 40, 200));
    GlyphBoxes kept;
    // A null pointer for the boxes must turn grouping off but not the drawing, as the comparison
    // below still expects the text.
    QCOMPARE(drawTextLayout(&painter, *layout, boxes ? &kept : nullptr), grouped);
    // Painting has to be finished before the image or the recorded data is read.
    painter.end();

    if (device == 1) {
        // What the picture holds is the layout's own drawing.
        QPicture expected;
        // Records the same text straight from the layout with the same hint, transform and pen.
        // Recorded commands are compared byte by byte, so even an extra change of state would
        // show.
        QPainter direct(&expected);
        direct.setRenderHint(QPainter::Antialiasing, true);
        direct.setTransform(transform);
        direct.setPen(QColor(20, 40, 200));
        layout->draw(&direct, QPointF(0, 0));
        direct.end();
        QCOMPARE(picture.size(), expected.size());
        QCOMPARE(QByteArray(picture.data(), int(picture.size())), QByteArray(expected.data(), int(expected.size())));
        return;
    }
    // Holds for the grouped row too, as grouping must not change a pixel.
    QCOMPARE(image, drawn(*layout, transform, size, false));
}

void TextDrawingTest::coverageIsTheFillsWithinAStep_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("text");

    const QList<QPair<const char *, QString>> families = { { "sans", QStringLiteral("DejaVu Sans") },
        { "serif", QStringLiteral("DejaVu Serif") }, { "roman", QStringLiteral("Nimbus Roman") },
        { "script", QStringLiteral("Z003") } };
    const QList<QPair<const char *, QString>> texts = {
        { "address", QStringLiteral("Mrs Agatha Whitfield-Woolley, 12 Harbour") },
        { "touching", QStringLiteral("ffi AV Wo To fj rn \"Yo\" W.") },
    };
    for (const auto &family : families) {
        // On the device these are about 92, 100 and 333 pixels, all above the 64 at which grouping
        // begins.
        for (const auto &size : { qMakePair(11, 600.0), qMakePair(24, 300.0), qMakePair(40, 600.0) }) {
            for (const double angle : { 0.0, 90.0, 33.0 }) {
                for (const auto &text : texts) {
                    QTest::addRow("%s %d at %g dpi %g deg %s", family.first, size.first, size.second, angle, text.first)
                        << family.second << size.first << size.second << angle << text.second;
                }
            }
        }
    }
}

// Drawn for its coverage alone, large text lays in each glyph from coverage kept at sixteenths
// of a pixel: every pixel within a few levels of the fill's, the ink as a whole the same, and
// the same pixels whatever the device format, a clip that takes all, whole pixels moved or what
// was drawn before.
void TextDrawingTest::coverageIsTheFillsWithinAStep()
{
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(double, dpi);
    QFETCH(double, angle);
    QFETCH(QString, text);
    Setting setting;
    setting.family = family;
    setting.pixelSize = pixelSize;
    setting.text = text;
    // Turned text is broken at 100 units, as in the other table, to keep the image small.
    setting.lineWidth = angle == 33.0 ? 100.0 : -1.0;
    const std::unique_ptr<QTextLayout> layout = laidOut(setting);
    QSize size;
    const QTransform transform = placing(*layout, dpi / 72.0, angle, &size);
    // The reference is the ordinary grouped drawing, reduced to its alpha. sameAsTheLayoutDraws()
    // is what ties that drawing to the layout's own.
    const QImage filled = drawn(*layout, transform, size, true).convertToFormat(QImage::Format_Alpha8);
    // Measured against the fill first, then used as the exact reference for the drawings further
    // down.
    const QImage kept = coverageDrawn(*layout, transform, size, QImage::Format_ARGB32_Premultiplied);

    // The limit of 16 follows from the step: a shift of 1/32 pixel changes coverage by at most 255
    // / 32, about 8 levels, in each direction, and across and down add up.
    int worst = 0;
    qint64 filledInk = 0;
    qint64 keptInk = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // An Alpha8 image has one byte for each pixel, so the row can be indexed by x.
            const int a = filled.constScanLine(y)[x];
            const int b = kept.constScanLine(y)[x];
            worst = qMax(worst, qAbs(a - b));
            filledInk += a;
            keptInk += b;
        }
    }
    // Asks for the ink of more than 50 fully covered pixels, so that blank images cannot pass and
    // the ratio below has something to measure.
    QVERIFY(filledInk > 50 * 255);
    // Half a step (a 32nd of a pixel) across and down moves a pixel's coverage by 16 levels at most.
    QVERIFY2(worst <= 16, qPrintable(QStringLiteral("a pixel differs by %1").arg(worst)));
    // The total ink may differ by half a percent: with 1,000,000 in the fill, by 5,000. This
    // catches a drawing that is slightly too light or too dark everywhere, which the limit for
    // single pixels would let through.
    QVERIFY2(qAbs(keptInk - filledInk) * 200 <= filledInk,
        qPrintable(QStringLiteral("ink %1 beside %2").arg(keptInk).arg(filledInk)));

    // From here on the match has to be exact, since these drawings differ in format, clip or
    // whole-pixel position and none of that may change the coverage.
    QCOMPARE(coverageDrawn(*layout, transform, size, QImage::Format_Alpha8), kept);
    QCOMPARE(coverageDrawn(*layout, transform, size, QImage::Format_Alpha8, QPoint(), true), kept);
    // A move by whole pixels leaves each glyph's fraction of a pixel as it was, so the same
    // coverage has to come out.
    QCOMPARE(coverageDrawn(*layout, transform, size, QImage::Format_ARGB32_Premultiplied, QPoint(37, 11)), kept);
    // Combines a move to the left, a long move down, the clip and the other format.
    QCOMPARE(coverageDrawn(*layout, transform, size, QImage::Format_Alpha8, QPoint(-5, 1024), true), kept);
    // Other text drawn first at other places, with the same glyphs.
    setting.text = text.mid(3) + text.left(3);
    const std::unique_ptr<QTextLayout> other = laidOut(setting);
    // The result is not needed. Drawing at other fractions of a pixel gives anything kept between
    // calls a chance to change, and the line below checks that the first text still comes out the
    // same.
    coverageDrawn(*other, transform * QTransform::fromTranslate(0.3, 0.7), size, QImage::Format_Alpha8);
    QCOMPARE(coverageDrawn(*layout, transform, size, QImage::Format_Alpha8), kept);
}

// Creates the application object before the tests run; the font database and text layouts need
// one.
QTEST_MAIN(TextDrawingTest)
#include "tst_textdrawing.moc"
