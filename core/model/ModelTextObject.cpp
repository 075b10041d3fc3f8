/*
 * Lays out text with merge fields in the object's rectangle and paints it, in the editor and on
 * output. Both ways go through layout(). update() breaks the raw text at the stored font size for
 * the editor; outputLayouts() does so for a record's expanded text when drawText() asks, with a
 * smaller font if wanted, and keeps the result. update() has to run after a change to the text,
 * the font or the size, because it also drops the kept output layouts. drawText() is const but
 * writes mutable members, so two threads must not draw one object at once.
 */
#include "model/ModelTextObject.h"

#include "merge/Record.h"
#include "model/TextDrawing.h"
#include "model/Variables.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace quorvel::model {

namespace {

// Taken off the width twice before wrapping and added twice to the text size in the fit test: an
// object 100 points wide breaks its lines at 94.
const double margin = 3; // points on every side

// Fit tests compare sizes that went through the layout engine's fixed-point arithmetic.
const double fitTolerance = 1.0 / 64;

// Glyph boxes come from hinted metrics, the PDF draws the outlines: room for the difference,
// in points and in parts of the font size.
const double inkSlack = 1.0;
// A 16 pixel font gets 1 + 16 / 8 = 3 points of room around each glyph box.
const double inkSlackPerPixel = 1.0 / 8;

} // namespace

// The result has at least one entry: an empty text gives one empty paragraph, and "a\n" gives "a"
// and an empty one.
QStringList ModelTextObject::paragraphs(const QString &text)
{
    QStringList result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == 0xfdd0 || c == 0xfdd1) {
            result.append(text.mid(start, i - start));
            // The line feed of a CR LF pair belongs to the same break; without the skip "a\r\nb"
            // would get an empty paragraph in the middle.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    result.append(text.mid(start));
    return result;
}

// Nothing is laid out yet: the editor layouts and the hover path stay empty until a setter or
// sizeUpdated() calls update().
ModelTextObject::ModelTextObject()
    : mTextColorNode(QColor(Qt::black))
{
    setupBoxHandles();
}

ModelTextObject::ModelTextObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
    const QString &text, const QString &fontFamily, double fontSize, QFont::Weight fontWeight, bool italic,
    bool underline, const ColorNode &textColorNode, Qt::Alignment hAlign, Qt::Alignment vAlign,
    QTextOption::WrapMode wrapMode, double lineSpacing, bool autoShrink, const QTransform &matrix,
    bool shadowState, Distance shadowX, Distance shadowY, double shadowOpacity,
    const ColorNode &shadowColorNode)
    : ModelObject(
        x0, y0, w, h, lockAspectRatio, matrix, shadowState, shadowX, shadowY, shadowOpacity, shadowColorNode)
    , mText(text)
    , mFontFamily(fontFamily)
    , mFontSize(fontSize)
    , mFontWeight(fontWeight)
    , mFontItalicFlag(italic)
    , mFontUnderlineFlag(underline)
    , mTextColorNode(textColorNode)
    , mTextHAlign(hAlign)
    , mTextVAlign(vAlign)
    , mTextWrapMode(wrapMode)
    , mTextLineSpacing(lineSpacing)
    , mTextAutoShrink(autoShrink)
{
    setupBoxHandles();
    // Last, because the layout reads the text, font and alignment members set above.
    update();
}

// The caches are not taken over. mEditorLayouts holds owning raw pointers, so a copied list would
// be deleted twice; update() builds the copy its own layouts.
ModelTextObject::ModelTextObject(const ModelTextObject *object)
    : ModelObject(object)
    , mText(object->mText)
    , mFontFamily(object->mFontFamily)
    , mFontSize(object->mFontSize)
    , mFontWeight(object->mFontWeight)
    , mFontItalicFlag(object->mFontItalicFlag)
    , mFontUnderlineFlag(object->mFontUnderlineFlag)
    , mTextColorNode(object->mTextColorNode)
    , mTextHAlign(object->mTextHAlign)
    , mTextVAlign(object->mTextVAlign)
    , mTextWrapMode(object->mTextWrapMode)
    , mTextLineSpacing(object->mTextLineSpacing)
    , mTextAutoShrink(object->mTextAutoShrink)
{
    update();
}

// Defined here because QTextLayout is complete here, which the unique_ptr list of output layouts
// needs. The editor layouts are raw pointers and have to be freed by hand.
ModelTextObject::~ModelTextObject()
{
    clearEditorLayouts();
}

ModelObject *ModelTextObject::clone() const
{
    return new ModelTextObject(this);
}

QString ModelTextObject::text() const
{
    return mText.toString();
}

// An equal value returns without a signal. Otherwise the value is stored, laid out and only then
// announced, so that a slot connected to changed() already finds the new layouts. The setters
// below keep this order.
void ModelTextObject::setText(const QString &text)
{
    if (text == mText.toString())
        return;
    mText = RawText(text);
    update();
    emit changed();
}

QString ModelTextObject::fontFamily() const
{
    return mFontFamily;
}

void ModelTextObject::setFontFamily(const QString &fontFamily)
{
    if (fontFamily == mFontFamily)
        return;
    mFontFamily = fontFamily;
    update();
    emit changed();
}

double ModelTextObject::fontSize() const
{
    return mFontSize;
}

// The size is stored as given; font() bounds it when it is used. A NaN never equals itself, so
// setting one counts as a change each time.
void ModelTextObject::setFontSize(double fontSize)
{
    if (fontSize == mFontSize)
        return;
    mFontSize = fontSize;
    update();
    emit changed();
}

QFont::Weight ModelTextObject::fontWeight() const
{
    return mFontWeight;
}

void ModelTextObject::setFontWeight(QFont::Weight fontWeight)
{
    if (fontWeight == mFontWeight)
        return;
    mFontWeight = fontWeight;
    update();
    emit changed();
}

bool ModelTextObject::fontItalicFlag() const
{
    return mFontItalicFlag;
}

void ModelTextObject::setFontItalicFlag(bool fontItalicFlag)
{
    if (fontItalicFlag == mFontItalicFlag)
        return;
    mFontItalicFlag = fontItalicFlag;
    update();
    emit changed();
}

bool ModelTextObject::fontUnderlineFlag() const
{
    return mFontUnderlineFlag;
}

// Underlined text is also drawn differently on output: inkInside() turns it down, so it keeps its
// clip.
void ModelTextObject::setFontUnderlineFlag(bool fontUnderlineFlag)
{
    if (fontUnderlineFlag == mFontUnderlineFlag)
        return;
    mFontUnderlineFlag = fontUnderlineFlag;
    update();
    emit changed();
}

ColorNode ModelTextObject::textColorNode() const
{
    return mTextColorNode;
}

void ModelTextObject::setTextColorNode(const ColorNode &textColorNode)
{
    if (textColorNode == mTextColorNode)
        return;
    mTextColorNode = textColorNode;
    update();
    emit changed();
}

Qt::Alignment ModelTextObject::textHAlign() const
{
    return mTextHAlign;
}

void ModelTextObject::setTextHAlign(Qt::Alignment textHAlign)
{
    if (textHAlign == mTextHAlign)
        return;
    mTextHAlign = textHAlign;
    update();
    emit changed();
}

Qt::Alignment ModelTextObject::textVAlign() const
{
    return mTextVAlign;
}

void ModelTextObject::setTextVAlign(Qt::Alignment textVAlign)
{
    if (textVAlign == mTextVAlign)
        return;
    mTextVAlign = textVAlign;
    update();
    emit changed();
}

QTextOption::WrapMode ModelTextObject::textWrapMode() const
{
    return mTextWrapMode;
}

void ModelTextObject::setTextWrapMode(QTextOption::WrapMode textWrapMode)
{
    if (textWrapMode == mTextWrapMode)
        return;
    mTextWrapMode = textWrapMode;
    update();
    emit changed();
}

double ModelTextObject::textLineSpacing() const
{
    return mTextLineSpacing;
}

void ModelTextObject::setTextLineSpacing(double textLineSpacing)
{
    if (textLineSpacing == mTextLineSpacing)
        return;
    mTextLineSpacing = textLineSpacing;
    update();
    emit changed();
}

bool ModelTextObject::textAutoShrink() const
{
    return mTextAutoShrink;
}

// The flag acts on output alone. The editor goes on showing the text at the stored size.
void ModelTextObject::setTextAutoShrink(bool textAutoShrink)
{
    if (textAutoShrink == mTextAutoShrink)
        return;
    mTextAutoShrink = textAutoShrink;
    update();
    emit changed();
}

bool ModelTextObject::canText() const
{
    return true;
}

namespace {
// Far above any label's text, far below where text layout becomes a memory hazard.
constexpr double kMaxFontPixels = 10000.0;
} // namespace

// Sizes are rounded after they are bounded: 10.5 gives 11 pixels, 0.4 gives 1, and a NaN or an
// infinity gives 1 as well.
QFont ModelTextObject::font(double fontSize) const
{
    // One font pixel is one label point, so text is set at whole-point sizes.
    QFont font(mFontFamily);
    // The size comes from files: bounded before it is rounded, as a double beyond int cannot be.
    const double size = std::isfinite(fontSize) ? std::clamp(fontSize, 1.0, kMaxFontPixels) : 1.0;
    font.setPixelSize(qRound(size));
    font.setWeight(mFontWeight);
    font.setItalic(mFontItalicFlag);
    font.setUnderline(mFontUnderlineFlag);
    return font;
}

// Works in two passes. The first breaks the paragraphs into lines from y = 0 and measures them;
// the second moves the lines to their final place, which for bottom and centre alignment depends
// on the measured height.
QList<QTextLayout *> ModelTextObject::layout(
    const QString &text, double fontSize, double lineWidth, QSizeF *textSize) const
{
    const QFont layoutFont = font(fontSize);
    QTextOption option;
    option.setAlignment(mTextHAlign);
    option.setWrapMode(mTextWrapMode);
    // One step serves all lines: a font line spacing of 12 and a factor of 1.5 put them 18 points
    // apart.
    const double step = QFontMetricsF(layoutFont).lineSpacing() * mTextLineSpacing;

    QList<QTextLayout *> layouts;
    QRectF bounds;
    double y = 0;
    for (const QString &paragraph : paragraphs(text)) {
        auto *blockLayout = new QTextLayout(paragraph, layoutFont);
        blockLayout->setTextOption(option);
        // Keeps the shaped text after endLayout(), since the same layouts may be drawn many times.
        blockLayout->setCacheEnabled(true);
        blockLayout->beginLayout();
        for (QTextLine line = blockLayout->createLine(); line.isValid(); line = blockLayout->createLine()) {
            if (lineWidth >= 0)
                line.setLineWidth(lineWidth);
            // y runs on from one paragraph to the next, so the union of their rectangles spans the
            // whole text.
            line.setPosition(QPointF(0, y));
            y += step;
        }
        blockLayout->endLayout();
        bounds = layouts.isEmpty() ? blockLayout->boundingRect() : bounds.united(blockLayout->boundingRect());
        layouts.append(blockLayout);
    }

    const double textHeight = bounds.height();
    double y0 = margin;
    // For an object 50 points high and a text of 20, the top is at 3, at 50 - 20 - 3 = 27 for
    // bottom and at 25 - 10 = 15 for centre. Any other alignment value counts as top. A text
    // taller than the object can make y0 negative, and then it runs out over the upper edge.
    if (mTextVAlign == Qt::AlignBottom)
        y0 = h().pt() - textHeight - margin;
    else if (mTextVAlign == Qt::AlignVCenter)
        y0 = h().pt() / 2 - textHeight / 2;

    // k counts lines across paragraphs, so a new paragraph follows at the same step as a wrapped
    // line.
    int k = 0;
    for (QTextLayout *blockLayout : layouts) {
        for (int i = 0; i < blockLayout->lineCount(); ++i, ++k)
            blockLayout->lineAt(i).setPosition(QPointF(margin, y0 + k * step));
    }
    // Measured before the move and without the margins; callers add them.
    if (textSize)
        *textSize = bounds.size();
    return layouts;
}

// The list is emptied as well as its layouts deleted, so a later call or the destructor finds no
// dead pointers.
void ModelTextObject::clearEditorLayouts()
{
    qDeleteAll(mEditorLayouts);
    mEditorLayouts.clear();
}

// Rebuilds what depends on the object's own state. References handed out by outputLayouts() are
// dead after this call.
void ModelTextObject::update()
{
    // The output cache compares the text alone, so a change of font, size or alignment has to drop
    // it here.
    mOutputValid = false;
    mOutputText.clear();
    mOutputLayouts.clear();
    const QString string = mText.isEmpty() ? tr("Text") : mText.toString();
    // Held at 0 or more because layout() takes a negative width as "do not wrap": an object 4
    // points wide would otherwise pass -2.
    QList<QTextLayout *> layouts = layout(string, mFontSize, std::max(0.0, w().pt() - 2 * margin));
    // The old layouts go before the pointers are replaced, or nothing would own them any more.
    clearEditorLayouts();
    mEditorLayouts = layouts;

    // The hover area covers the used part of each line, not its full width, so the blank rest of
    // the rectangle does not count.
    QPainterPath path;
    for (const QTextLayout *blockLayout : mEditorLayouts) {
        for (int i = 0; i < blockLayout->lineCount(); ++i) {
            QPainterPath linePath;
            linePath.addRect(blockLayout->lineAt(i).naturalTextRect());
            // United rather than added: with a small line spacing the rectangles overlap, and
            // under odd-even fill an overlap would become a hole.
            path = path.united(linePath);
        }
    }
    mHoverPath = path;
}

// The width decides where lines break and the height where the text starts, so either needs a new
// layout.
void ModelTextObject::sizeUpdated()
{
    update();
}

// Does not depend on the present size, as the text is measured before it is aligned. A text of 40
// x 12 points gives 46 x 18. The layouts serve for measuring alone and are deleted at once.
Size ModelTextObject::naturalSize() const
{
    const QString string = mText.isEmpty() ? tr("Text") : mText.toString();
    QSizeF textSize;
    qDeleteAll(layout(string, mFontSize, -1, &textSize));
    return Size(Distance::pt(textSize.width() + 2 * margin), Distance::pt(textSize.height() + 2 * margin));
}

QString ModelTextObject::outputProblem(const merge::Record &record, const Variables &variables) const
{
    return mText.formatProblem(record, variables);
}

// Gives the fitting size even when auto-shrink is off; outputLayouts() is where the flag is
// applied.
double ModelTextObject::autoShrinkFontSize(const merge::Record &record, const Variables &variables) const
{
    return fittingFontSize(mText.expand(record, variables));
}

double ModelTextObject::fittingFontSize(const QString &text) const
{
    // The largest of the stored size, half a point smaller, one point smaller, ... that fits,
    // stopping at or below 1 pt. Larger text never fits where smaller text does not, so the step
    // is found by halving: a handful of layouts, whatever size a file stores.
    const double start = mFontSize;
    // Written so that a NaN returns here too. Sizes of 1 or less come back untested.
    if (!(start > 1))
        return start;
    const double lineWidth = std::max(0.0, w().pt() - 2 * margin);
    // The text is set at whole pixels of at most kMaxFontPixels: steps that round alike lay out alike.
    QHash<int, bool> fitsAt;
    const auto fits = [&](double size) {
        // The key comes from font() itself, so it follows the rounding that layout() will use.
        const int pixels = font(size).pixelSize();
        const auto known = fitsAt.constFind(pixels);
        if (known != fitsAt.constEnd())
            return known.value();
        QSizeF textSize;
        qDeleteAll(layout(text, size, lineWidth, &textSize));
        // The width is tested too, because a word that cannot be broken sticks out of its line. An
        // object 5 points wide never passes, as the margins alone take 6.
        const bool result = w().pt() + fitTolerance >= textSize.width() + 2 * margin
            && h().pt() + fitTolerance >= textSize.height() + 2 * margin;
        fitsAt.insert(pixels, result);
        return result;
    };
    if (fits(start))
        return start;
    // Above the largest pixel size every step lays out as the first one, which did not fit: the
    // steps are counted from a top that keeps the count small and a double exact.
    const double top = std::min(start, 2 * kMaxFontPixels + std::fmod(start, 0.5));
    // Step 0 does not fit; the last step is at or below 1 pt, where the search ends anyway.
    qint64 low = 0;
    // For 10.3 this is ceil(9.3 / 0.5) = 19 steps, and step 19 is 0.8, which font() later raises
    // to 1.
    qint64 high = qint64(std::ceil((top - 1) / 0.5));
    // Step low does not fit; step high fits or is at or below 1 pt. From 12 pt, with a text that
    // fits up to 9 pixels, high starts at 22 and the steps tried are 11 (6.5 pt, fits), 5 (9.5 pt,
    // rounds to 10, too large), 8 (8 pt, fits) and 6 (9 pt, fits), which gives 9.
    while (high - low > 1) {
        const qint64 middle = low + (high - low) / 2;
        const double size = top - 0.5 * double(middle);
        if (size <= 1 || fits(size))
            high = middle;
        else
            low = middle;
    }
    // When no size above 1 pt fits, this size has not been tested and the text may still overflow.
    return top - 0.5 * double(high);
}

// Paints the layouts kept by update(), so fields appear as raw text and no record is needed.
void ModelTextObject::drawTextInEditor(QPainter *painter, const QColor &color) const
{
    QColor penColor = color;
    // The stand-in word of an empty text is drawn faint.
    if (mText.isEmpty())
        penColor.setAlphaF(color.alphaF() / 2);
    painter->save();
    painter->setClipRect(QRectF(0, 0, w().pt(), h().pt()), Qt::IntersectClip);
    painter->setPen(penColor);
    // The margin and the vertical alignment are already in the line positions, hence the zero
    // offset.
    for (const QTextLayout *blockLayout : mEditorLayouts)
        blockLayout->draw(painter, QPointF(0, 0));
    painter->restore();
}

// The reference holds until a call with another text or the next update().
const std::vector<std::unique_ptr<QTextLayout>> &ModelTextObject::outputLayouts(const QString &text) const
{
    if (mOutputValid && text == mOutputText)
        return mOutputLayouts;
    const double size = mTextAutoShrink ? fittingFontSize(text) : mFontSize;
    mOutputLayouts.clear();
    for (QTextLayout *blockLayout : layout(text, size, std::max(0.0, w().pt() - 2 * margin)))
        mOutputLayouts.emplace_back(blockLayout);
    mOutputText = text;
    mOutputValid = true;
    // Worked out once with the layouts; drawText() and lastDrawingClipped() then read the flag
    // without going through the glyphs again.
    mOutputInside = inkInside(mOutputLayouts);
    return mOutputLayouts;
}

// Glyph positions include the line positions set by layout(), so they compare directly with the
// object's rectangle. A text without ink gives true.
bool ModelTextObject::inkInside(const std::vector<std::unique_ptr<QTextLayout>> &layouts) const
{
    const QRectF box(0, 0, w().pt(), h().pt());
    for (const std::unique_ptr<QTextLayout> &blockLayout : layouts) {
        for (int i = 0; i < blockLayout->lineCount(); ++i) {
            for (const QGlyphRun &run : blockLayout->lineAt(i).glyphRuns()) {
                // Lines drawn along the text are not glyphs: such text keeps its clip.
                if (run.underline() || run.overline() || run.strikeOut())
                    return false;
                const QRawFont font = run.rawFont();
                const double slack = inkSlack + inkSlackPerPixel * font.pixelSize();
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                if (glyphs.size() != positions.size())
                    return false;
                for (qsizetype j = 0; j < glyphs.size(); ++j) {
                    const QRectF ink = font.boundingRect(glyphs.at(j));
                    // A blank such as a space has no ink, so its place does not matter.
                    if (ink.isEmpty())
                        continue;
                    // At 24 pixels the slack is 4 points, so ink starting right at the 3 point
                    // margin already fails and the text keeps its clip; at 16 pixels it just
                    // passes.
                    if (!box.contains(ink.translated(positions.at(j)).adjusted(-slack, -slack, slack, slack)))
                        return false;
                }
            }
        }
    }
    return true;
}

void ModelTextObject::drawText(
    QPainter *painter, const QColor &color, const merge::Record &record, const Variables &variables) const
{
    const QString string = mText.expand(record, variables);
    if (string.isEmpty())
        return;
    const std::vector<std::unique_ptr<QTextLayout>> &layouts = outputLayouts(string);

    // Text whose glyphs all lie inside the object needs no clip; a clip is costly in a PDF,
    // where every change of it writes the label's whole clip path again.
    if (mOutputInside) {
        // The pen is put back by hand, because save() and restore() would write the graphics state
        // again in a PDF.
        const QPen pen = painter->pen();
        painter->setPen(color);
        for (const std::unique_ptr<QTextLayout> &blockLayout : layouts)
            drawTextLayout(painter, *blockLayout, &mGlyphBoxes, mCoverageOnly, mCoverageSink);
        painter->setPen(pen);
        return;
    }
    painter->save();
    // Within the label's own clip: text that overflows its object never reaches a neighbour label.
    painter->setClipRect(QRectF(0, 0, w().pt(), h().pt()), Qt::IntersectClip);
    painter->setPen(color);
    for (const std::unique_ptr<QTextLayout> &blockLayout : layouts)
        drawTextLayout(painter, *blockLayout, &mGlyphBoxes, mCoverageOnly, mCoverageSink);
    painter->restore();
}

void ModelTextObject::drawObject(
    QPainter *painter, bool inEditor, const merge::Record &record, const Variables &variables) const
{
    const QColor color = mTextColorNode.color(record, variables);
    if (inEditor)
        drawTextInEditor(painter, color);
    else
        drawText(painter, color, record, variables);
}

void ModelTextObject::drawShadow(
    QPainter *painter, bool inEditor, const merge::Record &record, const Variables &variables) const
{
    // Text of a fully transparent color casts no shadow. Otherwise the shadow is the same text in
    // another color, so on output it shares the kept layout with the object itself.
    if (mTextColorNode.color(record, variables).alpha() == 0)
        return;
    const QColor color = shadowColor(record, variables);
    if (inEditor)
        drawTextInEditor(painter, color);
    else
        drawText(painter, color, record, variables);
}

// The scale is not used: the path is the one update() made, in the object's own coordinates.
QPainterPath ModelTextObject::hoverPath(double) const
{
    return mHoverPath;
}

} // namespace quorvel::model
