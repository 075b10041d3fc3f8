#pragma once

#include "model/ColorNode.h"
#include "model/ModelObject.h"
#include "model/RawText.h"
#include "model/TextDrawing.h"

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QStringList>
#include <QTextOption>

#include <memory>
#include <vector>

class QTextLayout;

namespace quorvel::model {

// A block of plain text with merge fields, laid out inside the rectangle with a 3 pt margin.
// The editor draws the raw text from a layout cached at every change; output lays the expanded
// text out for each record, optionally shrinking the font until it fits.
class ModelTextObject : public ModelObject
{
    Q_OBJECT

public:
    ModelTextObject();
    ModelTextObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
        const QString &text, const QString &fontFamily, double fontSize, QFont::Weight fontWeight,
        bool italic, bool underline, const ColorNode &textColorNode, Qt::Alignment hAlign,
        Qt::Alignment vAlign, QTextOption::WrapMode wrapMode, double lineSpacing, bool autoShrink,
        const QTransform &matrix, bool shadowState, Distance shadowX, Distance shadowY, double shadowOpacity,
        const ColorNode &shadowColorNode);
    explicit ModelTextObject(const ModelTextObject *object);
    ~ModelTextObject() override;

    ModelObject *clone() const override;
    // The raw text (or "Text" when empty) with every paragraph on one line, plus the margins.
    Size naturalSize() const override;

    QString text() const override;
    void setText(const QString &text) override;
    QString fontFamily() const override;
    void setFontFamily(const QString &fontFamily) override;
    double fontSize() const override;
    void setFontSize(double fontSize) override;
    QFont::Weight fontWeight() const override;
    void setFontWeight(QFont::Weight fontWeight) override;
    bool fontItalicFlag() const override;
    void setFontItalicFlag(bool fontItalicFlag) override;
    bool fontUnderlineFlag() const override;
    void setFontUnderlineFlag(bool fontUnderlineFlag) override;
    ColorNode textColorNode() const override;
    void setTextColorNode(const ColorNode &textColorNode) override;
    Qt::Alignment textHAlign() const override;
    void setTextHAlign(Qt::Alignment textHAlign) override;
    Qt::Alignment textVAlign() const override;
    void setTextVAlign(Qt::Alignment textVAlign) override;
    QTextOption::WrapMode textWrapMode() const override;
    void setTextWrapMode(QTextOption::WrapMode textWrapMode) override;
    double textLineSpacing() const override;
    void setTextLineSpacing(double textLineSpacing) override;
    bool textAutoShrink() const override;
    void setTextAutoShrink(bool textAutoShrink) override;

    bool canText() const override;
    bool lastDrawingClipped() const override { return !mOutputInside; }
    void setCoverageOnly(bool coverageOnly, CoverageSink *sink) const override
    {
        mCoverageOnly = coverageOnly;
        mCoverageSink = sink;
    }

    // The largest size, going down from the font size in 0.5 pt steps, at which the record's
    // text fits inside the margins; the first value not above 1 when none fits.
    double autoShrinkFontSize(const merge::Record &record, const Variables &variables) const;

    void drawTextInEditor(QPainter *painter, const QColor &color) const;
    void drawText(QPainter *painter, const QColor &color, const merge::Record &record,
        const Variables &variables) const;

    // A field whose value its numeric format cannot print.
    QString outputProblem(const merge::Record &record, const Variables &variables) const override;

    void drawShadow(QPainter *painter, bool inEditor, const merge::Record &record,
        const Variables &variables) const override;
    void drawObject(QPainter *painter, bool inEditor, const merge::Record &record,
        const Variables &variables) const override;
    QPainterPath hoverPath(double scale) const override;

    // The paragraphs of a plain text, split where a plain-text document starts a new block:
    // at a line feed, a carriage return (with or without a line feed after it), a paragraph
    // separator and the two frame marks.
    static QStringList paragraphs(const QString &text);

protected:
    void sizeUpdated() override;

private:
    void update();
    void clearEditorLayouts();
    QFont font(double fontSize) const;
    double fittingFontSize(const QString &text) const;
    // Lays the text out at the size, one layout per paragraph, owned by the caller; a line
    // width below 0 leaves every paragraph on one line. The size of the union of the layouts'
    // bounding rectangles goes to textSize when given.
    QList<QTextLayout *> layout(
        const QString &text, double fontSize, double lineWidth, QSizeF *textSize = nullptr) const;
    // The output layout of an expanded text, kept until the next text or change: copies, the
    // shadow and a text without fields are laid out once.
    const std::vector<std::unique_ptr<QTextLayout>> &outputLayouts(const QString &text) const;
    // True when the ink of every glyph of the layouts lies inside the object's rectangle.
    bool inkInside(const std::vector<std::unique_ptr<QTextLayout>> &layouts) const;

    RawText mText;
    QString mFontFamily = QStringLiteral("Sans");
    double mFontSize = 10;
    QFont::Weight mFontWeight = QFont::Normal;
    bool mFontItalicFlag = false;
    bool mFontUnderlineFlag = false;
    ColorNode mTextColorNode;
    Qt::Alignment mTextHAlign = Qt::AlignLeft;
    Qt::Alignment mTextVAlign = Qt::AlignTop;
    QTextOption::WrapMode mTextWrapMode = QTextOption::WordWrap;
    double mTextLineSpacing = 1.0;
    bool mTextAutoShrink = false;

    QList<QTextLayout *> mEditorLayouts;
    QPainterPath mHoverPath;

    mutable bool mOutputValid = false;
    mutable QString mOutputText;
    mutable std::vector<std::unique_ptr<QTextLayout>> mOutputLayouts;
    mutable bool mOutputInside = false;
    mutable GlyphBoxes mGlyphBoxes;
    mutable bool mCoverageOnly = false;
    mutable CoverageSink *mCoverageSink = nullptr;
};

} // namespace quorvel::model
