// What makes SVG bytes SVG, and what in them Qt SVG opens outside the document. The rule is held
// against Qt SVG itself: every reference it refuses is one that Qt SVG reads (a blue file shows,
// or its style sheet colours the drawing), every one it lets pass is one that Qt SVG leaves
// alone.

#include <talv/plugins/SvgDocument.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringEncoder>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using talv::plugins::SvgReference;

namespace {

// 64 MiB, or 67108864 bytes, far more than the documents built here inflate to. A call that has to
// run into the bound passes a smaller one of its own.
constexpr qint64 Limit = 64 * 1024 * 1024;

// Pipes the bytes through the gzip program, which must be on the path: if it cannot start, the
// result is empty and the rows built from it fail. With -n no file name or time goes into the
// header, so equal input gives equal output.
QByteArray gzipped(const QByteArray &bytes)
{
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), { QStringLiteral("-c"), QStringLiteral("-n") });
    gzip.write(bytes);
    // Tells gzip that its input has ended. Without it gzip would go on waiting for more, and the
    // next line would sit out its 30 seconds.
    gzip.closeWriteChannel();
    gzip.waitForFinished(30000);
    return gzip.readAllStandardOutput();
}

QByteArray png(const QColor &color)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A document of 20 by 20 units whose green box covers the whole canvas. The body is painted after
// the box and so lies on top of it, which means a blue centre can come from the body only. What
// goes in before stands ahead of the root element, where a style sheet instruction or a document
// type belongs.
QByteArray svg(const QByteArray &body, const QByteArray &before = QByteArray())
{
    return before
        + "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
          "width='20' height='20' viewBox='0 0 20 20'><rect id='box' width='20' height='20' fill='#00ff00'/>"
        + body + "</svg>";
}

// The image fills the canvas, so a picture that is loaded covers the centre pixel. The href goes
// into the attribute unescaped: an entity reference such as &picture; stays one, and a single
// quote in it would end the attribute early.
QByteArray imageOf(const QString &href)
{
    return svg("<image width='20' height='20' xlink:href='" + href.toUtf8() + "'/>");
}

QString dataUri(const QByteArray &type, const QByteArray &bytes)
{
    return QStringLiteral("data:%1;base64,%2").arg(QString::fromLatin1(type), QString::fromLatin1(bytes.toBase64()));
}

// The colour at the centre of the document as Qt SVG draws it.
QRgb drawnCentre(const QByteArray &document)
{
    // RGB32 has no transparency, so a pixel can be compared directly with qRgb(). The white fill
    // is what remains when the document draws nothing, and it cannot be taken for the blue looked
    // for.
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(document);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.pixel(10, 10);
}

} // namespace

// Qt Test runs initTestCase() first and then each test once per row of the _data slot that carries
// its name. The rows hold paths into mDir, so the folder has to last as long as the test object
// does.
class TestSvgDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void svgByContent_data();
    void svgByContent();
    void referencesAsQtSvgReadsThem_data();
    void referencesAsQtSvgReadsThem();
    void nestedDataIsBounded();
    void physicalSize_data();
    void physicalSize();

private:
    // Deleted with its content when the test object goes, so both files exist for the whole run.
    QTemporaryDir mDir;
    QString mBlue; // a blue picture
    QString mSheet; // a style sheet that paints circles blue
};

// Writes both files before a _data slot puts their paths into rows. If a check fails here, Qt Test
// does not run the other tests.
void TestSvgDocument::initTestCase()
{
    QVERIFY(mDir.isValid());
    mBlue = mDir.filePath(QStringLiteral("blue.png"));
    QFile blue(mBlue);
    // An empty PNG, as from a failed encoding, is caught here too: writing it gives 0.
    QVERIFY(blue.open(QIODevice::WriteOnly) && blue.write(png(Qt::blue)) > 0);
    // Flushes the picture to disk. The style sheet is flushed when its QFile goes out of scope at
    // the end of the function.
    blue.close();
    mSheet = mDir.filePath(QStringLiteral("blue.css"));
    QFile sheet(mSheet);
    QVERIFY(sheet.open(QIODevice::WriteOnly) && sheet.write("circle { fill: #0000ff; }") > 0);
}

void TestSvgDocument::svgByContent_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("isSvg");
    const QByteArray plain = svg(QByteArray());
    QTest::newRow("SVG") << plain << true;
    QTest::newRow("XML declaration") << QByteArray("<?xml version='1.0'?>\n") + plain << true;
    QTest::newRow("white space first") << QByteArray("\r\n  \t") + plain << true;
    QTest::newRow("UTF-8 byte order mark") << QByteArray("\xef\xbb\xbf") + plain << true;
    // The encoder puts the byte order mark, FE FF, before the first text it encodes.
    QStringEncoder wide(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("UTF-16 with a byte order mark") << QByteArray(wide.encode(QString::fromUtf8(plain))) << true;
    // Here the text starts directly with '<' as 3C 00, so the zero bytes are the only hint at the
    // encoding.
    QStringEncoder bare(QStringEncoder::Utf16LE);
    QTest::newRow("UTF-16 without one") << QByteArray(bare.encode(QString::fromUtf8(plain))) << true;
    QTest::newRow("gzip") << gzipped(plain) << true;
    QTest::newRow("PNG") << png(Qt::red) << false;
    // Holds the tag but starts with other text: finding <svg> somewhere in the data is not enough.
    QTest::newRow("text") << QByteArray("hello <svg>") << false;
    QTest::newRow("empty") << QByteArray() << false;
    // A 60 pixel wide WBMP starts with two zero bytes and '<'.
    QTest::newRow("WBMP") << QByteArray("\x00\x00\x3c\x10", 4) + QByteArray(120, '\0') << false;
}

void TestSvgDocument::svgByContent()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, isSvg);
    QCOMPARE(talv::plugins::isSvgData(data), isSvg);
}

// Depth counts the data: documents entered on the way to the reference: 0 in the document itself,
// 1 in an SVG held by one of its images. The last column is kept apart from the element because
// some rows expect a reference to be reported although the drawing does not turn blue.
void TestSvgDocument::referencesAsQtSvgReadsThem_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("element"); // empty: nothing outside
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("qtReadsIt"); // Qt SVG itself opens the target

    QTest::newRow("an image of a file") << imageOf(mBlue) << "image" << mBlue << 0 << true;
    // The target is expected without the spaces, as the bare path.
    QTest::newRow("an image of a file, spaces around") << imageOf("  " + mBlue + " ") << "image" << mBlue << 0 << true;
    // Only the lower-case scheme counts as inline data here. This href is expected back whole, as
    // the name of something outside, and no blue is drawn for it.
    QTest::newRow("an image of a file, upper-case DATA") << imageOf("DATA:" + mBlue) << "image" << "DATA:" + mBlue
                                                         << 0 << false;
    // Qt SVG reads without namespace processing: an undeclared prefix stops neither it nor this.
    QTest::newRow("an image, the xlink prefix undeclared")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'><image width='20' "
                      "height='20' xlink:href='" + mBlue.toUtf8() + "'/></svg>")
        << "image" << mBlue << 0 << true;
    // The reader expands the entity, so the path is reported and not the text &picture;.
    QTest::newRow("an image named by an entity")
        << QByteArray("<!DOCTYPE svg [<!ENTITY picture '" + mBlue.toUtf8() + "'>]>")
            + imageOf(QStringLiteral("&picture;"))
        << "image" << mBlue << 0 << true;
    QTest::newRow("an image without the xlink prefix")
        << svg("<image width='20' height='20' href='" + mBlue.toUtf8() + "'/>") << "image" << mBlue << 0 << false;
    QTest::newRow("a raster data: image") << imageOf(dataUri("image/png", png(Qt::green))) << "" << "" << 0 << false;
    QTest::newRow("data: without base64") << imageOf("data:image/svg+xml,%3Csvg%3E") << "" << "" << 0 << false;
    // Qt decodes inline data by its content, whatever type it is given as.
    QTest::newRow("a data: SVG that names a file") << imageOf(dataUri("image/svg+xml", imageOf(mBlue))) << "image"
                                                   << mBlue << 1 << true;
    QTest::newRow("a data: SVG given as PNG") << imageOf(dataUri("image/png", imageOf(mBlue))) << "image" << mBlue
                                              << 1 << true;
    // Long, and in lines as mail programs write base64: told from its start, then read whole.
    QByteArray lines = QByteArray(imageOf(mBlue) + "<!--" + QByteArray(6000, ' ') + "-->").toBase64();
    // Breaks the base64 into lines of 76 characters. The first line break goes in at 76, the next
    // line fills 77 to 152, and the second break lands at 76 + 77 = 153. The size is read anew
    // each round because every insertion makes the text longer.
    for (qsizetype at = 76; at < lines.size(); at += 77)
        lines.insert(at, '\n');
    QTest::newRow("a long data: SVG in lines")
        << imageOf(QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(lines)) << "image" << mBlue
        << 1 << true;
    // The base64 starts only after 5000 spaces, so a look at a short stretch at the front would
    // find nothing to decode.
    QTest::newRow("a data: SVG after a run of spaces")
        << imageOf(QStringLiteral("data:image/svg+xml;base64,") + QString(5000, QLatin1Char(' '))
               + QString::fromLatin1(imageOf(mBlue).toBase64()))
        << "image" << mBlue << 1 << true;
    QTest::newRow("a gzipped data: SVG") << imageOf(dataUri("image/svg+xml", gzipped(imageOf(mBlue)))) << "image"
                                         << mBlue << 1 << true;
    // The inner document is entered but names nothing outside, so the depth is back at 0 along
    // with the empty element and target.
    QTest::newRow("a data: SVG of its own") << imageOf(dataUri("image/svg+xml", svg(QByteArray()))) << "" << ""
                                            << 0 << false;
    const QByteArray circle = "<circle cx='10' cy='10' r='5'/>";
    // The circle has no fill of its own and is black unless the sheet is applied. It covers the
    // centre, so blue there means that the file was read.
    QTest::newRow("a style sheet")
        << svg(circle, "<?xml-stylesheet type=\"text/css\" href=\"" + mSheet.toUtf8() + "\"?>\n")
        << "?xml-stylesheet?" << mSheet << 0 << true;
    QTest::newRow("a use of its own element") << svg("<use xlink:href='#box' x='1'/>") << "" << "" << 0 << false;
    // Refused though Qt SVG 6.4 looks such a use up inside the document only: a later Qt may not.
    QTest::newRow("a use of another file") << svg("<use xlink:href='" + mBlue.toUtf8() + "#box'/>") << "use"
                                           << mBlue + "#box" << 0 << false;
    // Links that drawing never follows.
    QTest::newRow("a link") << svg("<a xlink:href='" + mBlue.toUtf8() + "'><rect width='2' height='2'/></a>") << ""
                            << "" << 0 << false;
    QTest::newRow("a web link") << svg("<a xlink:href='https://www.example.com/'><circle r='1'/></a>") << "" << ""
                                << 0 << false;
    QTest::newRow("a gradient template")
        << svg("<linearGradient id='g' xlink:href='" + mBlue.toUtf8() + "#x'/>") << "" << "" << 0 << false;
    QTest::newRow("a filter image") << svg("<filter id='f'><feImage xlink:href='" + mBlue.toUtf8() + "'/></filter>")
                                    << "" << "" << 0 << false;
    QTest::newRow("a style import") << svg("<style>@import url('" + mSheet.toUtf8() + "');</style>" + circle)
                                    << "" << "" << 0 << false;
}

void TestSvgDocument::referencesAsQtSvgReadsThem()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, element);
    QFETCH(QString, target);
    QFETCH(int, depth);
    QFETCH(bool, qtReadsIt);
    const SvgReference found = talv::plugins::svgOutsideReference(document, Limit);
    QCOMPARE(found.element, element);
    QCOMPARE(found.target, target);
    QCOMPARE(found.depth, depth);
    // The kind follows from the element column: none for an empty one, otherwise a reference
    // outside. Rows for the other kinds would not fit here; nestedDataIsBounded() covers them.
    QCOMPARE(found.kind, element.isEmpty() ? SvgReference::None : SvgReference::Outside);
    // The oracle: whether Qt SVG shows the blue of what the reference names.
    QCOMPARE(drawnCentre(document) == qRgb(0, 0, 255), qtReadsIt);
}

// Covers the two bounds, on nesting and on inflated size, and then the combined check.
void TestSvgDocument::nestedDataIsBounded()
{
    // Nested to the bound, an SVG of its own passes; one step deeper is refused unread.
    QByteArray document = svg(QByteArray());
    // Each round wraps the document so far in one more image. Afterwards the innermost SVG lies
    // exactly svgDataNestingLimit levels down, and the extra imageOf() further on makes it one
    // more.
    for (int depth = 0; depth < talv::plugins::svgDataNestingLimit; ++depth)
        document = imageOf(dataUri("image/svg+xml", document));
    QVERIFY(talv::plugins::svgOutsideReference(document, Limit).isNull());
    const SvgReference tooDeep
        = talv::plugins::svgOutsideReference(imageOf(dataUri("image/svg+xml", document)), Limit);
    QCOMPARE(tooDeep.kind, SvgReference::TooDeep);
    QCOMPARE(tooDeep.element, QStringLiteral("image"));
    // The href is a long base64 text, so the reported target has to be cut to a length fit for a
    // message.
    QVERIFY(tooDeep.target.size() <= 60);

    // A compressed data: SVG that inflates beyond the bound is not inflated further.
    const QByteArray large = gzipped(svg(QByteArray(2 * 1024 * 1024, ' ')));
    const SvgReference bomb = talv::plugins::svgOutsideReference(imageOf(dataUri("image/svg+xml", large)), 1024 * 1024);
    QCOMPARE(bomb.kind, SvgReference::Unreadable);
    QVERIFY(talv::plugins::svgOutsideReference(imageOf(dataUri("image/svg+xml", large)), Limit).isNull());

    // The whole check on gzipped bytes: inflated, then looked into.
    const talv::plugins::SvgCheck check = talv::plugins::svgCheck(gzipped(imageOf(mBlue)), Limit);
    QCOMPARE(check.text, talv::plugins::SvgText::Inflated);
    QCOMPARE(check.document, imageOf(mBlue));
    QCOMPARE(check.reference.target, mBlue);
    // The text could be read, yet the reference to the blue file alone makes the document
    // undrawable.
    QVERIFY(!check.drawable());
    QVERIFY(talv::plugins::svgCheck(svg(QByteArray()), Limit).drawable());
}

void TestSvgDocument::physicalSize_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QSizeF>("sizeMm");
    const QByteArray square = "<rect width='5' height='5'/>";
    // A width and height in real units are the size as they stand; the view box of 100 by 40 has
    // no part in it.
    QTest::newRow("millimetres over a view box") << QByteArray("width='50mm' height='20mm' viewBox='0 0 100 40'")
                                                 << square << QSizeF(50, 20);
    QTest::newRow("inches") << QByteArray("width='1in' height='0.5in'") << square << QSizeF(25.4, 12.7);
    // Without units on width and height the view box counts, at 72 units an inch: 72 gives 25.4 mm
    // and 36 gives 12.7 mm. The 40 by 20 is not used.
    QTest::newRow("view box, a unit a point") << QByteArray("width='40' height='20' viewBox='0 0 72 36'") << square
                                              << QSizeF(25.4, 12.7);
    // With no view box given, pixels are taken at 72 an inch: 144 / 72 * 25.4 = 50.8 mm.
    QTest::newRow("default size, a pixel a point") << QByteArray("width='72px' height='144px'") << square
                                                   << QSizeF(25.4, 50.8);
    // The body is empty as well, so there is no drawing to measure either, and the fixed 25 by 25
    // mm is expected.
    QTest::newRow("no size at all") << QByteArray() << QByteArray() << QSizeF(25, 25);
}

void TestSvgDocument::physicalSize()
{
    QFETCH(QByteArray, root);
    QFETCH(QByteArray, body);
    QFETCH(QSizeF, sizeMm);
    // Built by hand because svg() fixes the width, height and view box that these rows vary.
    const QByteArray document = "<svg xmlns='http://www.w3.org/2000/svg' " + root + ">" + body + "</svg>";
    QSvgRenderer renderer(document);
    QVERIFY(renderer.isValid());
    const QSizeF size = talv::plugins::svgSizeMm(document, renderer.viewBoxF(), renderer.defaultSize());
    // Conversions from inches are inexact in floating point, hence the tolerance of 1e-9 mm. The
    // message prints the size that was computed.
    QVERIFY2(qAbs(size.width() - sizeMm.width()) < 1e-9 && qAbs(size.height() - sizeMm.height()) < 1e-9,
        qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
}

// The test paints images, so it takes the main function that sets up a GUI application, not the
// GUI-less one.
QTEST_MAIN(TestSvgDocument)
#include "tst_svg_document.moc"
