/*
 * Exercises the text object's layout, font shrinking and drawing through its public interface.
 * Tests build an object, then either measure it with naturalSize, hoverPath and autoShrinkFontSize
 * or draw it with drawObject onto a transparent image and examine the pixels. Expected values
 * mostly come from font metrics, a second object holding equivalent literal text, or a
 * QTextDocument, because the font behind "Sans" differs between machines. Each test builds its own
 * objects, so the tests share no state and do not depend on their order.
 */
#include "merge/Record.h"
#include "model/ModelTextObject.h"
#include "model/Variables.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>

using namespace quorvel::model;
using quorvel::merge::Record;

namespace {

const double Scale = 4; // device pixels per point in the rendered checks
// Allowed difference in points when positions and heights measured from glyph paths are compared
// with font metrics.
const double Tolerance = 0.05;

// Builds a record with a single field, which is enough to resolve a text such as ${name}.
Record recordOf(const QString &key, const QString &value)
{
    Record record;
    record.insert(key, value);
    return record;
}

// The caller owns the returned object, and the tests put it straight into a unique_ptr. The fixed
// arguments are a baseline that other tests rely on: black text, left and top aligned, word
// wrapped, line spacing 1.0 and no auto shrink. settersSignalOnlyOnChange repeats some of these
// values as its "no change" case, so a new default here needs a matching edit there.
ModelTextObject *makeText(const QString &text, double w, double h, double fontSize = 10)
{
    auto *object = new ModelTextObject(Distance::pt(0), Distance::pt(0), Distance::pt(w), Distance::pt(h),
        false, text, QStringLiteral("Sans"), fontSize, QFont::Normal, false, false,
        ColorNode(QColor(Qt::black)), Qt::AlignLeft, Qt::AlignTop, QTextOption::WordWrap, 1.0, false,
        QTransform(), false, Distance(), Distance(), 1.0, ColorNode());
    return object;
}

// Draws the object alone on a transparent image of its size, optionally inside a clip (label
// points) set before the object draws, as the page renderer's label clip is.
QImage render(
    const ModelObject &object, bool inEditor, const Record &record = Record(), const QRectF &clip = QRectF())
{
    // Rounding up keeps a partly covered last row or column in the image. An 80 x 20 pt object
    // gives 320 x 80 pixels.
    QImage image(
        qCeil(object.w().pt() * Scale), qCeil(object.h().pt() * Scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling comes before the clip, so both the clip and the object's drawing are in points
    // rather than pixels.
    painter.scale(Scale, Scale);
    // A default QRectF is null and means no clip. Setting it as a clip would instead cut away all
    // the drawing.
    if (!clip.isNull())
        painter.setClipRect(clip);
    Variables variables;
    object.drawObject(&painter, inEditor, record, variables);
    // The painter has to let go of the image before the image is returned and read.
    painter.end();
    return image;
}

// Returns the strongest alpha from column fromX rightwards, 0 meaning that nothing was drawn
// there. fromX is in device pixels, so a position in points must first be multiplied by Scale. A
// fromX at or beyond the image width also gives 0, as the inner loop does not run.
int maxAlpha(const QImage &image, int fromX = 0)
{
    int alpha = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x < image.width(); ++x)
            alpha = std::max(alpha, qAlpha(image.pixel(x, y)));
    return alpha;
}

// Takes the distance between baselines from Qt itself, so the checks hold for whatever font "Sans"
// resolves to. It sets a pixel size because the objects are laid out with one layout pixel per
// point: a 10 pt text is compared with lineSpacingAt(10).
double lineSpacingAt(int pixelSize)
{
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(pixelSize);
    return QFontMetricsF(font).lineSpacing();
}

} // namespace

// Qt Test runs the private slots in declaration order and pairs each slot with the one of the same
// name ending in _data, so renaming one means renaming both. A failed QVERIFY or QCOMPARE returns
// from the slot at once, which is why the objects are held in unique_ptr rather than deleted at
// the end.
class TstTextObject : public QObject
{
    Q_OBJECT

private slots:
    void wholePointFontSizes_data();
    void wholePointFontSizes();
    void alignment_data();
    void alignment();
    void lineSpacing_data();
    void lineSpacing();
    void naturalSizeKeepsParagraphsOnOneLine();
    void autoShrinkFindsLargestFittingSize();
    void autoShrinkLowerLimit_data();
    void autoShrinkLowerLimit();
    void autoShrinkPrintsAtShrunkSize();
    void autoShrinkAgreesWithHalfPointSteps_data();
    void autoShrinkAgreesWithHalfPointSteps();
    void autoShrinkFromHugeStoredSizes();
    void emptyTextIsFaintInEditorAndPrintsNothing();
    void fieldShowsRawInEditorAndValueInPrint();
    void overflowStaysInsideTheLabelClip();
    void paragraphsSplitAsAPlainTextDocument_data();
    void paragraphsSplitAsAPlainTextDocument();
    void inkNeverLeavesTheObject_data();
    void inkNeverLeavesTheObject();
    void outputFollowsRecordsAndEdits();
    void settersSignalOnlyOnChange();
    void cloneKeepsEveryProperty();
};

void TstTextObject::wholePointFontSizes_data()
{
    // "whole" is the size that must measure the same as "size", while "other" is a different whole
    // size that must not.
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("whole");
    QTest::addColumn<double>("other");
    // Half a point rounds away from zero; anything under 0.5 is still one pixel.
    QTest::newRow("10.5 -> 11") << 10.5 << 11.0 << 10.0;
    QTest::newRow("10.4 -> 10") << 10.4 << 10.0 << 11.0;
    QTest::newRow("2.5 -> 3") << 2.5 << 3.0 << 2.0;
    QTest::newRow("0.4 -> 1") << 0.4 << 1.0 << 3.0;
}

void TstTextObject::wholePointFontSizes()
{
    QFETCH(double, size);
    QFETCH(double, whole);
    QFETCH(double, other);
    const QString text = QStringLiteral("Mixed Width Text 123");
    std::unique_ptr<ModelTextObject> fractional(makeText(text, 100, 50, size));
    std::unique_ptr<ModelTextObject> rounded(makeText(text, 100, 50, whole));
    std::unique_ptr<ModelTextObject> neighbour(makeText(text, 100, 50, other));
    QCOMPARE(fractional->naturalSize(), rounded->naturalSize());
    // Without this check the test would also pass if naturalSize ignored the font size altogether.
    QVERIFY(fractional->naturalSize() != neighbour->naturalSize());
}

void TstTextObject::alignment_data()
{
    QTest::addColumn<int>("hAlign");
    QTest::addColumn<int>("vAlign");
    QTest::addColumn<QString>("edge");
    QTest::addColumn<double>("expected");
    // Object 200 x 100 pt: 3 pt margins, except that a vertically centred block has none.
    QTest::newRow("top") << int(Qt::AlignLeft) << int(Qt::AlignTop) << "top" << 3.0;
    QTest::newRow("left") << int(Qt::AlignLeft) << int(Qt::AlignTop) << "left" << 3.0;
    QTest::newRow("bottom") << int(Qt::AlignLeft) << int(Qt::AlignBottom) << "bottom" << 97.0;
    QTest::newRow("vcenter") << int(Qt::AlignLeft) << int(Qt::AlignVCenter) << "vcenter" << 50.0;
    QTest::newRow("right") << int(Qt::AlignRight) << int(Qt::AlignTop) << "right" << 197.0;
    QTest::newRow("hcenter") << int(Qt::AlignHCenter) << int(Qt::AlignTop) << "hcenter" << 100.0;
}

// Measures the edge or centre named by the row on the bounding box of the hover path, which
// follows the placed text rather than the 200 x 100 object. The two paragraphs differ in length,
// so the block has a clear widest line for the horizontal cases.
void TstTextObject::alignment()
{
    QFETCH(int, hAlign);
    QFETCH(int, vAlign);
    QFETCH(QString, edge);
    QFETCH(double, expected);
    std::unique_ptr<ModelTextObject> text(makeText(QStringLiteral("Hello\nWorld wide"), 200, 100));
    text->setTextHAlign(Qt::Alignment(hAlign));
    text->setTextVAlign(Qt::Alignment(vAlign));
    const QRectF box = text->hoverPath(1).boundingRect();
    const double actual = edge == QLatin1String("top") ? box.top()
        : edge == QLatin1String("left")                ? box.left()
        : edge == QLatin1String("bottom")              ? box.bottom()
        : edge == QLatin1String("vcenter")             ? box.center().y()
        : edge == QLatin1String("right")               ? box.right()
                                                       : box.center().x();
    // Vertical placement uses the block's bounding height, which the layout engine rounds up to
    // whole points per line; the glyph boxes are up to that much shorter.
    const bool vertical = edge == QLatin1String("bottom") || edge == QLatin1String("vcenter");
    // Surplus height in the block moves the glyph bottom up by the full amount but the centre by
    // only half, hence 1.0 against 0.5. The bottom row therefore accepts values above 96 and up to
    // 97.01, and the centre row values above 49.5 and up to 50.01.
    const double slack = edge == QLatin1String("bottom") ? 1.0 : 0.5;
    const bool ok
        = vertical ? actual <= expected + 0.01 && actual > expected - slack : qAbs(actual - expected) < 0.1;
    QVERIFY2(ok, qPrintable(QStringLiteral("%1 is %2").arg(edge).arg(actual)));
}

void TstTextObject::lineSpacing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::newRow("paragraphs") << QStringLiteral("Alpha\nBravo\nCharlie") << 200.0;
    // At 45 pt wide the sentence has to break into one word per line, giving the same three lines
    // as the paragraphs row, so one formula covers both.
    QTest::newRow("wrapped lines") << QStringLiteral("Alpha Bravo Charlie") << 45.0;
}

// Compares the same text at line spacing 1 and 2. If the font's line spacing were 12, the second
// line would move down by 12 and the third by 24, so the box would grow by 24. The first line must
// stay where it was, which the comparison of the tops checks.
void TstTextObject::lineSpacing()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    std::unique_ptr<ModelTextObject> single(makeText(text, width, 200));
    std::unique_ptr<ModelTextObject> twice(makeText(text, width, 200));
    twice->setTextLineSpacing(2);
    const QRectF a = single->hoverPath(1).boundingRect();
    const QRectF b = twice->hoverPath(1).boundingRect();
    // Three lines: the second and third each start one extra line spacing further down.
    QVERIFY(qAbs((b.height() - a.height()) - 2 * lineSpacingAt(10)) < Tolerance);
    QVERIFY(qAbs(a.top() - b.top()) < Tolerance);
}

// The natural size is that of the text with no wrapping: as wide as its longest paragraph and one
// line high per paragraph. The object is only 30 pt wide, so a result that depended on the current
// box would wrap the longer paragraph and fail.
void TstTextObject::naturalSizeKeepsParagraphsOnOneLine()
{
    std::unique_ptr<ModelTextObject> two(makeText(QStringLiteral("ab\nthe longer paragraph"), 30, 30));
    std::unique_ptr<ModelTextObject> longer(makeText(QStringLiteral("the longer paragraph"), 500, 30));
    const Size natural = two->naturalSize();
    QCOMPARE(natural.w(), longer->naturalSize().w());
    QVERIFY(qAbs(natural.h().pt() - (longer->naturalSize().h().pt() + lineSpacingAt(10))) < Tolerance);

    // Neither the wrap mode nor the object's own size may feed back into the natural size.
    two->setTextWrapMode(QTextOption::WrapAnywhere);
    two->setSize(Distance::pt(300), Distance::pt(10));
    QCOMPARE(two->naturalSize(), natural);

    // An empty object measures like the word "Text", so it still has a usable size instead of
    // collapsing to nothing.
    std::unique_ptr<ModelTextObject> empty(makeText(QString(), 10, 10));
    std::unique_ptr<ModelTextObject> word(makeText(QStringLiteral("Text"), 10, 10));
    QCOMPARE(empty->naturalSize(), word->naturalSize());
}

// Checks the search from both sides: a value that fits keeps the stored 12, and a long one ends on
// a size that fits while the next half point up does not. The field is resolved from the record
// before measuring, so one object yields different sizes for different records.
void TstTextObject::autoShrinkFindsLargestFittingSize()
{
    const QString longValue = QStringLiteral("A rather long product name that needs several lines here");
    std::unique_ptr<ModelTextObject> text(makeText(QStringLiteral("${name}"), 100, 40, 12));
    text->setTextAutoShrink(true);
    Variables variables;

    QCOMPARE(
        text->autoShrinkFontSize(recordOf(QStringLiteral("name"), QStringLiteral("Short")), variables), 12.0);

    const double size = text->autoShrinkFontSize(recordOf(QStringLiteral("name"), longValue), variables);
    QVERIFY(size < 12 && size > 1);
    // The result must lie a whole number of half points below the stored size. Exact comparison
    // works because 12 and multiples of 0.5 have exact binary values.
    QCOMPARE(std::fmod(12 - size, 0.5), 0.0);

    // Laid out as literal text: at that size the block ends inside the bottom margin, half a
    // point larger it does not.
    std::unique_ptr<ModelTextObject> fits(makeText(longValue, 100, 40, size));
    std::unique_ptr<ModelTextObject> tooBig(makeText(longValue, 100, 40, size + 0.5));
    QVERIFY(fits->hoverPath(1).boundingRect().bottom() <= 40 - 3 + Tolerance);
    const QRectF bigBox = tooBig->hoverPath(1).boundingRect();
    // Too large can mean too low or too wide: wrapping happens between words, so a single word
    // wider than the line sticks out past the right margin at 97 pt while the height may still
    // fit.
    QVERIFY(bigBox.bottom() > 40 - 3 || bigBox.right() > 100 - 3);
}

// Steps of 0.5 continue while the size is above 1, so the last step may land below 1. From 10, 18
// steps end at exactly 1. From 10.3, 19 steps go through 1.3 to 0.8. A stored 0.9 is already at or
// below 1 and takes no step.
void TstTextObject::autoShrinkLowerLimit_data()
{
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<double>("expected");
    QTest::newRow("10 ends at 1") << 10.0 << 1.0;
    QTest::newRow("10.3 ends at 0.8") << 10.3 << 0.8;
    QTest::newRow("0.9 is kept") << 0.9 << 0.9;
}

void TstTextObject::autoShrinkLowerLimit()
{
    QFETCH(double, fontSize);
    QFETCH(double, expected);
    // Nothing fits a 7 x 7 pt object with 3 pt margins.
    std::unique_ptr<ModelTextObject> text(makeText(QStringLiteral("WWWW"), 7, 7, fontSize));
    Variables variables;
    // A small tolerance replaces exact comparison because 10.3 and 0.8 have no exact binary form.
    // The auto shrink flag is off here: autoShrinkFontSize calculates the size regardless of it.
    QVERIFY(qAbs(text->autoShrinkFontSize(Record(), variables) - expected) < 1e-9);
}

// The search walked down from the stored size in half points; it gives the same size it did.
// The reference asks "does it fit at s?" as an object stored at s (it keeps s exactly then).
double halfPointStepSize(const QString &text, double w, double h, double fontSize)
{
    Variables variables;
    double size = fontSize;
    for (; size > 1; size -= 0.5) {
        std::unique_ptr<ModelTextObject> at(makeText(text, w, h, size));
        // Exact equality is intended, since an object whose text fits returns its stored size
        // untouched and any shrinking gives a smaller number.
        if (at->autoShrinkFontSize(Record(), variables) == size)
            break;
    }
    return size;
}

// The rows vary what limits the size: height after wrapping, the width of one unbreakable word,
// the number of paragraphs, or a low box. Fractional sizes such as 12.3 check that steps are
// counted from the stored size and not from a whole or half point. The last row has no fitting
// size and runs down to 0.8.
void TstTextObject::autoShrinkAgreesWithHalfPointSteps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("fontSize");
    const QString sentence = QStringLiteral("A rather long product name that needs several lines here");
    QTest::newRow("fits at once") << QStringLiteral("Short") << 100.0 << 40.0 << 12.0;
    QTest::newRow("wrapping sentence") << sentence << 100.0 << 40.0 << 12.0;
    QTest::newRow("wrapping, fractional size") << sentence << 100.0 << 40.0 << 12.3;
    QTest::newRow("wrapping from 72 pt") << sentence << 150.0 << 60.0 << 72.0;
    QTest::newRow("one long word") << QStringLiteral("Donaudampfschifffahrt") << 60.0 << 30.0 << 36.0;
    QTest::newRow("paragraphs") << QStringLiteral("Line one\nLine two\nLine three") << 80.0 << 30.0 << 24.5;
    QTest::newRow("wide, low box") << QStringLiteral("SKU 000123") << 200.0 << 14.0 << 48.0;
    QTest::newRow("from 200 pt") << sentence << 120.0 << 120.0 << 200.0;
    QTest::newRow("nothing fits") << QStringLiteral("WWWW") << 7.0 << 7.0 << 10.3;
}

void TstTextObject::autoShrinkAgreesWithHalfPointSteps()
{
    QFETCH(QString, text);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(double, fontSize);
    std::unique_ptr<ModelTextObject> object(makeText(text, w, h, fontSize));
    Variables variables;
    QCOMPARE(object->autoShrinkFontSize(Record(), variables), halfPointStepSize(text, w, h, fontSize));
}

// A stored size far beyond any font (from a hot folder or a REST job) ends in a few layouts, on a
// step of the stored size that fits where half a point more does not. 1e300 - 0.5 is 1e300: a
// walk in half points never got anywhere from there.
void TstTextObject::autoShrinkFromHugeStoredSizes()
{
    const QString value = QStringLiteral("Shrink this text until it fits in the box");
    Variables variables;
    for (const double stored : { 100000.0, 1e300 }) {
        std::unique_ptr<ModelTextObject> text(makeText(value, 80, 30, stored));
        const double size = text->autoShrinkFontSize(Record(), variables);
        QVERIFY2(size > 1 && size < 30, qPrintable(QString::number(size)));
        // The shrunk size keeps the stored size's remainder within a half point step. For both
        // stored values that remainder is 0, so the result must be a multiple of 0.5.
        QCOMPARE(std::fmod(size, 0.5), std::fmod(stored, 0.5));
        std::unique_ptr<ModelTextObject> at(makeText(value, 80, 30, size));
        // Storing the result as a new object's size must leave it unchanged, and half a point more
        // must shrink again. Together these show that it is the last fitting step without walking
        // down from the huge size.
        QCOMPARE(at->autoShrinkFontSize(Record(), variables), size);
        std::unique_ptr<ModelTextObject> above(makeText(value, 80, 30, size + 0.5));
        QVERIFY(above->autoShrinkFontSize(Record(), variables) < size + 0.5);
        // The reference starts at 40 because walking from 100000 would take far too many layouts
        // and from 1e300 would not end. 40 lies on the same half point grid and above the limit of
        // 30 checked earlier, so the walk passes the same candidate sizes.
        QCOMPARE(size, halfPointStepSize(value, 80, 30, 40));
    }
}

void TstTextObject::autoShrinkPrintsAtShrunkSize()
{
    const QString value = QStringLiteral("Shrink this text until it fits in the box");
    std::unique_ptr<ModelTextObject> text(makeText(QStringLiteral("${v}"), 80, 30, 14));
    text->setTextAutoShrink(true);
    const Record record = recordOf(QStringLiteral("v"), value);
    Variables variables;
    const double size = text->autoShrinkFontSize(record, variables);
    QVERIFY(size < 14);

    std::unique_ptr<ModelTextObject> literal(makeText(value, 80, 30, size));
    // Printing the field with auto shrink on must match, pixel for pixel, the resolved value
    // stored at the computed size with auto shrink off. Drawing and autoShrinkFontSize therefore
    // have to agree on the size.
    QCOMPARE(render(*text, false, record), render(*literal, false));
    std::unique_ptr<ModelTextObject> unshrunk(makeText(value, 80, 30, 14));
    // Rules out both images matching simply because shrinking made no visible difference.
    QVERIFY(render(*text, false, record) != render(*unshrunk, false));
}

void TstTextObject::emptyTextIsFaintInEditorAndPrintsNothing()
{
    // A default constructed object has no area, so its hover path is empty until setSize gives it
    // one.
    ModelTextObject fresh;
    QVERIFY(fresh.hoverPath(1).isEmpty());
    fresh.setSize(Distance::pt(60), Distance::pt(20));
    QVERIFY(!fresh.hoverPath(1).isEmpty());

    const int editorAlpha = maxAlpha(render(fresh, true));
    // The strongest alpha in the image is used because antialiased glyph edges are fainter than
    // their cores. The placeholder must be visible yet at most about half opaque, while real text
    // below must exceed 200.
    QVERIFY2(editorAlpha > 64 && editorAlpha <= 128, qPrintable(QString::number(editorAlpha)));
    QCOMPARE(maxAlpha(render(fresh, false)), 0);

    fresh.setText(QStringLiteral("Text"));
    QVERIFY(maxAlpha(render(fresh, true)) > 200);
}

void TstTextObject::fieldShowsRawInEditorAndValueInPrint()
{
    std::unique_ptr<ModelTextObject> field(makeText(QStringLiteral("${name}"), 80, 20));
    std::unique_ptr<ModelTextObject> raw(makeText(QStringLiteral("${name}"), 80, 20));
    std::unique_ptr<ModelTextObject> value(makeText(QStringLiteral("Alpha"), 80, 20));
    const Record record = recordOf(QStringLiteral("name"), QStringLiteral("Alpha"));

    // The record is passed in editor mode too, to show that it has no effect there: the drawing
    // equals that of an object given no record.
    QCOMPARE(render(*field, true, record), render(*raw, true));
    QCOMPARE(render(*field, false, record), render(*value, false));
    QVERIFY(render(*field, true, record) != render(*field, false, record));
}

void TstTextObject::overflowStaysInsideTheLabelClip()
{
    std::unique_ptr<ModelTextObject> text(makeText(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW"), 120, 20));
    // Without wrapping the row of letters runs on to the right, far enough to cross the clip edge
    // tested below.
    text->setTextWrapMode(QTextOption::NoWrap);
    const QImage unclipped = render(*text, false);
    // Confirms that there is ink beyond 60 pt, pixel column 240, when no clip is set. Otherwise
    // the zero checks that follow could pass with nothing there to cut off.
    QVERIFY(maxAlpha(unclipped, int(60 * Scale)) > 0);
    // The label's clip ends at 50 pt: nothing of the object may reach past it.
    QCOMPARE(maxAlpha(render(*text, false, Record(), QRectF(0, 0, 50, 20)), int(50 * Scale)), 0);
    QCOMPARE(maxAlpha(render(*text, true, Record(), QRectF(0, 0, 50, 20)), int(50 * Scale)), 0);
}

void TstTextObject::paragraphsSplitAsAPlainTextDocument_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one") << QStringLiteral("one line");
    QTest::newRow("line feeds") << QStringLiteral("a\nb\n\nc");
    QTest::newRow("trailing") << QStringLiteral("a\n");
    QTest::newRow("only breaks") << QStringLiteral("\n\r\n\r");
    QTest::newRow("carriage returns") << QStringLiteral("a\rb\r\nc\n\rd");
    // U+2029 separates paragraphs, whereas U+2028 is a line break within one. The noncharacters
    // U+FDD0 and U+FDD1 are included because QTextDocument gives them special treatment when plain
    // text is inserted.
    QTest::newRow("separators") << QString::fromUtf16(u"a\u2029b\u2028c\ufdd0d\ufdd1e");
    QTest::newRow("tabs and spaces") << QStringLiteral(" \ta \u00a0b ");
}

// QTextDocument supplies the expected list, so no splitting rule is written down here twice. Block
// texts are read one by one because toPlainText would turn no-break spaces and line separators
// into ordinary spaces and line feeds, hiding differences.
void TstTextObject::paragraphsSplitAsAPlainTextDocument()
{
    QFETCH(QString, text);
    QTextDocument document;
    document.setPlainText(text);
    QStringList expected;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        expected.append(block.text());
    QCOMPARE(ModelTextObject::paragraphs(text), expected);
}

void TstTextObject::inkNeverLeavesTheObject_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<int>("vAlign");
    QTest::addColumn<int>("wrap");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    const int top = int(Qt::AlignTop);
    const int word = int(QTextOption::WordWrap);
    const int none = int(QTextOption::NoWrap);
    // Text well inside, text at and over each edge, and glyphs reaching past their line box.
    QTest::newRow("inside") << QStringLiteral("Customer 12") << 120.0 << 30.0 << top << word << false
                            << false;
    QTest::newRow("past the right") << QStringLiteral("WWWWWWWWWWWWWWWW") << 60.0 << 20.0 << top << none
                                    << false << false;
    QTest::newRow("past the bottom") << QStringLiteral("one\ntwo\nthree\nfour") << 80.0 << 20.0 << top << word
                                     << false << false;
    QTest::newRow("descenders at the bottom")
        << QStringLiteral("gjpqy") << 60.0 << 14.0 << int(Qt::AlignBottom) << word << false << false;
    QTest::newRow("accents over the top")
        << QStringLiteral("ÅÉÎ") << 60.0 << 12.0 << int(Qt::AlignVCenter) << word << false << false;
    QTest::newRow("italic at the right edge")
        << QStringLiteral("fff") << 14.0 << 20.0 << top << none << true << false;
    QTest::newRow("underline") << QStringLiteral("Under") << 60.0 << 12.0 << int(Qt::AlignBottom) << word
                               << false << true;
}

// Draws the object into a larger image and counts the pixels with any alpha outside its rectangle.
// The render helper cannot serve here, since its image ends at the object's edges and would cut
// off the very ink being looked for.
void TstTextObject::inkNeverLeavesTheObject()
{
    QFETCH(QString, text);
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(int, vAlign);
    QFETCH(int, wrap);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    std::unique_ptr<ModelTextObject> object(makeText(text, w, h, 12));
    object->setTextVAlign(Qt::Alignment(vAlign));
    object->setTextWrapMode(QTextOption::WrapMode(wrap));
    object->setFontItalicFlag(italic);
    object->setFontUnderlineFlag(underline);

    // The object 20 pt in from every side of the image: all ink outside it would show.
    const double border = 20;
    QImage image(qCeil((w + 2 * border) * Scale), qCeil((h + 2 * border) * Scale),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(Scale, Scale);
    // The translation follows the scaling, so the border is 20 points, or 80 pixels.
    painter.translate(border, border);
    Variables variables;
    object->drawObject(&painter, false, Record(), variables);
    painter.end();

    // For the 120 x 30 row the image is 640 x 280 pixels and the permitted area starts at (80, 80)
    // and measures 480 x 120. The rows' sizes fall on whole pixels at this scale, so even a faint
    // antialiased pixel outside counts as a failure.
    const QRect inside(qFloor(border * Scale), qFloor(border * Scale), qCeil(w * Scale), qCeil(h * Scale));
    int outside = 0;
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            ++drawn;
            if (!inside.contains(x, y))
                ++outside;
        }
    }
    // An object that drew nothing would have no ink outside either, so some ink is required first.
    QVERIFY(drawn > 0);
    QCOMPARE(outside, 0);
}

// Drawing one object repeatedly must not leave behind anything from an earlier record or property
// value. Going from Alpha to Beta and back to Alpha would expose a layout kept from the wrong
// record.
void TstTextObject::outputFollowsRecordsAndEdits()
{
    std::unique_ptr<ModelTextObject> text(makeText(QStringLiteral("${name}"), 80, 20));
    const Record alpha = recordOf(QStringLiteral("name"), QStringLiteral("Alpha"));
    const Record beta = recordOf(QStringLiteral("name"), QStringLiteral("Beta"));
    const QImage first = render(*text, false, alpha);
    QVERIFY(render(*text, false, beta) != first);
    QCOMPARE(render(*text, false, alpha), first);

    // Every edit that moves the glyphs shows in the next output of the same record.
    text->setFontSize(14);
    const QImage larger = render(*text, false, alpha);
    QVERIFY(larger != first);
    text->setTextHAlign(Qt::AlignRight);
    QVERIFY(render(*text, false, alpha) != larger);
    text->setTextHAlign(Qt::AlignLeft);
    // Restoring the alignment has to restore the exact image, so output depends on the current
    // properties and not on the path of edits.
    QCOMPARE(render(*text, false, alpha), larger);
    text->setText(QStringLiteral("${name}!"));
    QVERIFY(render(*text, false, alpha) != larger);
    std::unique_ptr<ModelTextObject> literal(makeText(QStringLiteral("Alpha!"), 80, 20, 14));
    // After all the edits the object must draw exactly like a new one built directly with the
    // final text and size.
    QCOMPARE(render(*text, false, alpha), render(*literal, false));
}

void TstTextObject::settersSignalOnlyOnChange()
{
    using Setter = std::function<void(ModelTextObject &)>;
    // In each pair the first setter repeats the value makeText already gave the object and the
    // second changes it. A property added here needs a first value equal to that default.
    const QList<QPair<Setter, Setter>> setters = {
        { [](ModelTextObject &t) { t.setText(QStringLiteral("a")); },
            [](ModelTextObject &t) { t.setText(QStringLiteral("b")); } },
        { [](ModelTextObject &t) { t.setTextColorNode(ColorNode(QColor(Qt::black))); },
            [](ModelTextObject &t) { t.setTextColorNode(ColorNode(QColor(Qt::red))); } },
        { [](ModelTextObject &t) { t.setFontSize(10); }, [](ModelTextObject &t) { t.setFontSize(10.5); } },
        { [](ModelTextObject &t) { t.setTextAutoShrink(false); },
            [](ModelTextObject &t) { t.setTextAutoShrink(true); } },
    };
    for (const auto &[same, other] : setters) {
        std::unique_ptr<ModelTextObject> text(makeText(QStringLiteral("a"), 50, 20));
        // The spy is attached after construction and the object is new for each pair, so the
        // counts cover just these two calls. The count of 1 is cumulative: none from the first
        // setter and one from the second.
        QSignalSpy spy(text.get(), &ModelObject::changed);
        same(*text);
        QCOMPARE(spy.count(), 0);
        other(*text);
        QCOMPARE(spy.count(), 1);
    }
}

// Each property is set to something other than the makeText default, so a clone that dropped one
// and fell back to a default would show. A property added to the object should be set and compared
// here in the same way.
void TstTextObject::cloneKeepsEveryProperty()
{
    std::unique_ptr<ModelTextObject> text(makeText(QStringLiteral("x ${y}"), 50, 20, 7.5));
    text->setFontFamily(QStringLiteral("Serif"));
    text->setFontWeight(QFont::Bold);
    text->setFontItalicFlag(true);
    text->setFontUnderlineFlag(true);
    text->setTextHAlign(Qt::AlignRight);
    text->setTextVAlign(Qt::AlignBottom);
    text->setTextWrapMode(QTextOption::WrapAnywhere);
    text->setTextLineSpacing(1.5);
    text->setTextAutoShrink(true);
    text->setTextColorNode(ColorNode(QStringLiteral("ink")));

    // The caller owns the clone, and its properties are read back through the ModelObject base
    // type. It must get an id of its own, since it is a separate object and not a second handle to
    // the original.
    std::unique_ptr<ModelObject> copy(text->clone());
    QVERIFY(copy->id() != text->id());
    QCOMPARE(copy->text(), text->text());
    QCOMPARE(copy->fontFamily(), text->fontFamily());
    QCOMPARE(copy->fontSize(), 7.5);
    QCOMPARE(copy->fontWeight(), QFont::Bold);
    QVERIFY(copy->fontItalicFlag() && copy->fontUnderlineFlag() && copy->textAutoShrink());
    QCOMPARE(copy->textHAlign(), Qt::AlignRight);
    QCOMPARE(copy->textVAlign(), Qt::AlignBottom);
    QCOMPARE(copy->textWrapMode(), QTextOption::WrapAnywhere);
    QCOMPARE(copy->textLineSpacing(), 1.5);
    QVERIFY(copy->textColorNode() == text->textColorNode());
    // Equal hover paths also cover what is not compared one by one, such as the object's size and
    // the resulting text layout.
    QCOMPARE(copy->hoverPath(1), text->hoverPath(1));
    QVERIFY(copy->canText());
}

// Fonts and painting need a GUI application object, which QTEST_MAIN creates before running the
// slots. The moc output is included after it because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TstTextObject)
#include "tst_textobject.moc"
