/*
 * Draws a barcode on a label from up to three encoders: one for the raw text in the editor, one
 * for the style's sample digits behind placeholders, and one for the data expanded for a merge
 * record. The setters store a value, call update() and then emit changed(). update() rebuilds the
 * editor and sample symbols, takes over the encoder's size and invalidates the record's symbol.
 * Output goes through prepareOutput(), which caches either a symbol or a problem text;
 * outputProblem() and both output drawing paths share that result, so the check and the drawing
 * agree.
 */
#include "model/ModelBarcodeObject.h"

#include "barcode/Backends.h"
#include "barcode/Zint.h"
#include "brekode/Barcode.h"
#include "brekode/DotGridRenderer.h"
#include "brekode/Factory.h"
#include "brekode/QtRenderer.h"
#include "merge/Record.h"
#include "model/DotGrid.h"
#include "model/Variables.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>

namespace quorvel::model {

namespace {

// In points: the space kept around placeholder text, on each side.
const Distance pad = Distance::pt(4);
const QColor fillColor(224, 224, 224);

const int placeHolderLength = 32;
const int problemDataLength = 64;

// The data as a message shows it: control characters (a NUL byte among them) written as \xNN,
// so that the message neither ends early nor hides them.
QString shortData(const QString &data)
{
    // The limit counts characters before escaping, so the result can be longer: 64 control
    // characters become 256 characters. A tab is shown as \x09 and 0x1F as \x1F.
    const QString head = data.size() > problemDataLength ? data.left(problemDataLength) : data;
    QString shown;
    for (QChar c : head) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            shown += QStringLiteral("\\x")
                + QString::number(c.unicode(), 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return data.size() > problemDataLength ? shown + QStringLiteral("...") : shown;
}

} // namespace

ModelBarcodeObject::ModelBarcodeObject()
    : mBcStyle(barcode::Backends::defaultStyle())
    , mBcTextFlag(mBcStyle.canText())
    , mBcChecksumFlag(mBcStyle.canChecksum())
    , mBcFormatDigits(mBcStyle.preferedN())
    , mBcColorNode(QColor(Qt::black))
{
    setupBoxHandles();
    update();
}

// The size given is only a request: update() may replace it with the size the encoder reports. The
// format digits come from the style and are not a parameter.
ModelBarcodeObject::ModelBarcodeObject(Distance x0, Distance y0, Distance w, Distance h, bool lockAspectRatio,
    const barcode::Style &style, bool textFlag, bool checksumFlag, const QString &data,
    const ColorNode &colorNode, const QTransform &matrix, bool quietZoneFlag)
    : ModelObject(x0, y0, w, h, lockAspectRatio, matrix, false, Distance(), Distance(), 1.0, ColorNode())
    , mBcStyle(style)
    , mBcTextFlag(textFlag)
    , mBcChecksumFlag(checksumFlag)
    , mBcQuietZoneFlag(quietZoneFlag)
    , mBcFormatDigits(style.preferedN())
    , mBcData(data)
    , mBcColorNode(colorNode)
{
    setupBoxHandles();
    update();
}

// The encoders are not copied; update() builds new ones from the copied settings. mWarnedStyle is
// copied, so cloning an object with an unavailable style, as each snapshot does, does not repeat
// the warning.
ModelBarcodeObject::ModelBarcodeObject(const ModelBarcodeObject *object)
    : ModelObject(object)
    , mBcStyle(object->mBcStyle)
    , mBcTextFlag(object->mBcTextFlag)
    , mBcChecksumFlag(object->mBcChecksumFlag)
    , mBcQuietZoneFlag(object->mBcQuietZoneFlag)
    , mBcFormatDigits(object->mBcFormatDigits)
    , mBcData(object->mBcData)
    , mBcColorNode(object->mBcColorNode)
    , mWarnedStyle(object->mWarnedStyle)
{
    update();
}

ModelBarcodeObject::~ModelBarcodeObject() = default;

ModelObject *ModelBarcodeObject::clone() const
{
    return new ModelBarcodeObject(this);
}

QString ModelBarcodeObject::bcData() const
{
    return mBcData.toString();
}

// Compares the raw text, with its placeholders unexpanded.
void ModelBarcodeObject::setBcData(const QString &value)
{
    if (value == mBcData.toString())
        return;
    mBcData = RawText(value);
    update();
    emit changed();
}

bool ModelBarcodeObject::bcTextFlag() const
{
    return mBcTextFlag;
}

void ModelBarcodeObject::setBcTextFlag(bool value)
{
    if (value == mBcTextFlag)
        return;
    mBcTextFlag = value;
    update();
    emit changed();
}

bool ModelBarcodeObject::bcChecksumFlag() const
{
    return mBcChecksumFlag;
}

void ModelBarcodeObject::setBcChecksumFlag(bool value)
{
    if (value == mBcChecksumFlag)
        return;
    mBcChecksumFlag = value;
    update();
    emit changed();
}

bool ModelBarcodeObject::bcQuietZoneFlag() const
{
    return mBcQuietZoneFlag;
}

void ModelBarcodeObject::setBcQuietZoneFlag(bool value)
{
    if (value == mBcQuietZoneFlag)
        return;
    mBcQuietZoneFlag = value;
    update();
    emit changed();
}

ColorNode ModelBarcodeObject::bcColorNode() const
{
    return mBcColorNode;
}

void ModelBarcodeObject::setBcColorNode(const ColorNode &value)
{
    if (value == mBcColorNode)
        return;
    mBcColorNode = value;
    update();
    emit changed();
}

barcode::Style ModelBarcodeObject::bcStyle() const
{
    return mBcStyle;
}

// Text flag, checksum flag and format digits keep their values; they are not reset to the new
// style's defaults.
void ModelBarcodeObject::setBcStyle(const barcode::Style &value)
{
    if (!(value != mBcStyle))
        return;
    mBcStyle = value;
    update();
    emit changed();
}

int ModelBarcodeObject::bcFormatDigits() const
{
    return mBcFormatDigits;
}

void ModelBarcodeObject::setBcFormatDigits(int value)
{
    if (value == mBcFormatDigits)
        return;
    mBcFormatDigits = value;
    update();
    emit changed();
}

bool ModelBarcodeObject::isBarcodeObject() const
{
    return true;
}

// Has to hold before createEncoder() is used, since the callers here use its result without a null
// check.
bool ModelBarcodeObject::isStyleAvailable() const
{
    return brekode::Factory::isTypeSupported(mBcStyle.fullId().toStdString());
}

barcode::Style ModelBarcodeObject::lookupStyle(const QString &backendId, const QString &id)
{
    for (const barcode::Style &style : barcode::Backends::styleList()) {
        if (style.backendId() == backendId && style.id() == id)
            return style;
    }
    // A pair of ids that no backend lists still gives a style carrying both, with every capability
    // off. The object can then keep the style and name it in its messages.
    return barcode::Style(id, backendId, id, false, false, false, false, QString(), false, 0);
}

// The caller owns the result, which is null when the factory has no such type. The options are set
// here so that they are in place before build().
brekode::Barcode *ModelBarcodeObject::createEncoder() const
{
    brekode::Barcode *encoder = brekode::Factory::createBarcode(mBcStyle.fullId().toStdString());
    if (encoder) {
        encoder->setChecksum(mBcChecksumFlag);
        encoder->setShowText(mBcTextFlag);
        encoder->setQuietZone(mBcQuietZoneFlag);
    }
    return encoder;
}

void ModelBarcodeObject::update()
{
    // The symbol for the record depends on style, flags and size, but prepareOutput() compares
    // only the data, so it has to be invalidated here.
    mOutputValid = false;
    mEditorBarcode.reset();
    mSampleBarcode.reset();

    if (!isStyleAvailable()) {
        // Kept as stored: replacing it would rewrite the project with another symbology.
        if (mWarnedStyle != mBcStyle.fullId()) {
            mWarnedStyle = mBcStyle.fullId();
            qWarning() << "Invalid barcode style" << mBcStyle.fullId() << "is not available; kept as stored.";
        }
    } else {
        // Built from the unexpanded text, so data with placeholders may well be invalid here; the
        // sample then supplies the size.
        mEditorBarcode.reset(createEncoder());
        mEditorBarcode->build(mBcData.toStdString(), w().pt(), h().pt());
        mSampleBarcode.reset(createEncoder());
        mSampleBarcode->build(mBcStyle.defaultDigits().toStdString(), w().pt(), h().pt());

        const brekode::Barcode *chosen
            = mEditorBarcode && mEditorBarcode->isDataValid() ? mEditorBarcode.get() : mSampleBarcode.get();
        // A sample that does not build (a symbology the linked zint lacks) has no size to take.
        if (chosen->width() > 0 && chosen->height() > 0) {
            // Rounding noise in the encoder's answer is no new size: a size read from a file
            // stays as stored, so a project saved and read again is the same project.
            const auto same = [](double a, double b) { return qAbs(a - b) <= 1e-9 * qMax(qAbs(a), qAbs(b)); };
            // Width and height are judged separately, within a relative 1e-9. For a stored 100, an
            // answer of 100.00000001 differs by 1e-8, below the allowed 1e-7 or so, and 100 stays;
            // an answer of 100.5 is taken over.
            const double width = same(chosen->width(), w().pt()) ? w().pt() : chosen->width();
            const double height = same(chosen->height(), h().pt()) ? h().pt() : chosen->height();
            adoptSize(Distance::pt(width), Distance::pt(height));
        }
    }

    // Built last, so that it has the adopted size. With an unavailable style it covers the stored
    // size.
    mHoverPath = QPainterPath();
    mHoverPath.addRect(QRectF(0, 0, w().pt(), h().pt()));
}

void ModelBarcodeObject::adoptSize(Distance w, Distance h)
{
    // The encoder's size is derived state, not an edit: no signal and no second update.
    const QSignalBlocker blocker(this);
    mAdoptingSize = true;
    setSize(w, h);
    mAdoptingSize = false;
}

// A resize from outside rebuilds the symbols for the new size. During adoptSize() this is skipped,
// because update() is already running and would call itself.
void ModelBarcodeObject::sizeUpdated()
{
    if (!mAdoptingSize)
        update();
}

// Each rebuild ends with either a symbol in mOutputBarcode or a text in mOutputProblem, never
// both. The checks run from the general to the particular, and the first that fails gives the
// message.
void ModelBarcodeObject::prepareOutput(const merge::Record &record, const Variables &variables) const
{
    const QString data = mBcData.expand(record, variables);
    // Copies of a label, and the problem check just before the drawing, ask for the same data.
    if (mOutputValid && data == mOutputData)
        return;
    // Set before the checks, so a failure is cached too and is not worked out again for each copy.
    mOutputValid = true;
    mOutputData = data;
    mOutputBarcode.reset();
    mOutputProblem.clear();

    if (!isStyleAvailable()) {
        mOutputProblem = tr("Unknown barcode style \"%1\"").arg(mBcStyle.fullId());
        return;
    }
    if (data.isEmpty()) {
        mOutputProblem = tr("No barcode data");
        return;
    }
    const QString formatProblem = mBcData.formatProblem(record, variables);
    if (!formatProblem.isEmpty()) {
        mOutputProblem = formatProblem;
        return;
    }

    // The style's own encoder decides what the symbol holds (GS1 or text), as every check does.
    std::unique_ptr<brekode::Barcode> encoder(createEncoder());
    // The symbol is built for the object's present size, and its own size is not adopted: the
    // object keeps its box from record to record.
    encoder->build(data.toStdString(), w().pt(), h().pt());
    if (!encoder->isDataValid()) {
        // Only the Zint adapters offer an error text; for other encoders the cast gives null and
        // the message goes without a reason.
        const auto *adapter = dynamic_cast<const barcode::Zint::Base *>(encoder.get());
        const QString reason = adapter ? QString::fromStdString(adapter->errorText()) : QString();
        // The values are passed in one arg() call, which replaces all markers in a single pass. In
        // a chain of calls, data such as "50%2" would have its "%2" replaced by the style.
        mOutputProblem = reason.isEmpty()
            ? tr("Invalid barcode data \"%1\" for style %2").arg(shortData(data), mBcStyle.fullId())
            : tr("Invalid barcode data \"%1\" for style %2: %3").arg(shortData(data), mBcStyle.fullId(), reason);
        return;
    }
    // Handed over only once the data has proved valid, so the drawing methods need no test beyond
    // the null check.
    mOutputBarcode = std::move(encoder);
}

// An empty result means that the symbol for this record can be drawn. The symbol built here stays
// cached for the drawing that follows.
QString ModelBarcodeObject::outputProblem(const merge::Record &record, const Variables &variables) const
{
    prepareOutput(record, variables);
    return mOutputProblem;
}

void ModelBarcodeObject::drawShadow(QPainter *, bool, const merge::Record &, const Variables &) const
{
    // A barcode casts no shadow: a shadow under the bars would spoil the scan.
}

void ModelBarcodeObject::drawObject(
    QPainter *painter, bool inEditor, const merge::Record &record, const Variables &variables) const
{
    const QColor color = mBcColorNode.color(record, variables);

    if (!inEditor) {
        // Output never shows a placeholder: with no valid symbol for the record it draws nothing.
        prepareOutput(record, variables);
        if (mOutputBarcode) {
            painter->setPen(color);
            brekode::QtRenderer renderer(painter);
            mOutputBarcode->render(renderer);
        }
        return;
    }

    // The order matters. An unavailable style has no encoders, so it comes first. Placeholders are
    // tested before validity because the raw text might itself encode, and the editor would then
    // show a symbol that stands for no record.
    if (!isStyleAvailable())
        drawPlaceHolder(painter, color, tr("Unknown barcode style"));
    else if (mBcData.isEmpty())
        drawPlaceHolder(painter, color, tr("No barcode data"));
    else if (mBcData.hasPlaceHolders())
        drawPlaceHolder(painter, color, mBcData.toString());
    else if (mEditorBarcode && mEditorBarcode->isDataValid()) {
        painter->setPen(color);
        brekode::QtRenderer renderer(painter);
        mEditorBarcode->render(renderer);
    } else
        drawPlaceHolder(painter, color, tr("Invalid barcode data"));
}

// Follows the same rule as other output: without a valid symbol for the record, nothing is drawn.
// The renderer also gets the grid's transform and the symbol's module size.
void ModelBarcodeObject::drawObjectOnDots(
    QPainter *painter, const merge::Record &record, const Variables &variables, const DotGrid &dotGrid) const
{
    prepareOutput(record, variables);
    if (!mOutputBarcode)
        return;
    painter->setPen(mBcColorNode.color(record, variables));
    brekode::DotGridRenderer renderer(
        painter, dotGrid.dotsToWorld, mOutputBarcode->moduleWidth(), mOutputBarcode->moduleHeight());
    mOutputBarcode->render(renderer);
}

// Paints in layers: a grey box, the sample symbol, a grey patch that covers the symbol behind the
// text, then the text. The painter's state is saved and restored around them.
void ModelBarcodeObject::drawPlaceHolder(QPainter *painter, const QColor &color, const QString &text) const
{
    const QString label = text.left(placeHolderLength);
    const QRectF rect(0, 0, w().pt(), h().pt());

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(fillColor);
    painter->drawRect(rect);

    // There is no sample when the style is unavailable; the box and the text are then all that
    // shows.
    if (mSampleBarcode) {
        painter->setPen(color);
        painter->setBrush(Qt::NoBrush);
        brekode::QtRenderer renderer(painter);
        mSampleBarcode->render(renderer);
    }

    QFont font(QStringLiteral("Sans"));
    font.setPointSizeF(6);
    // Measured for the painter's own device, so that the patch fits the text as drawn there.
    QRectF textRect = QFontMetricsF(font, painter->device()).boundingRect(label);
    const double maxW = (w() - 2 * pad).pt();
    const double maxH = (h() - 2 * pad).pt();
    if (textRect.width() > maxW || textRect.height() > maxH) {
        // Scales the 6 point font by the tighter of the two ratios. Text 60 by 8 in a box 48 by 28
        // has 40 by 20 to use: the ratios are 0.67 across and 2.5 down, which gives 4 points. In a
        // box narrower than two pads the ratio is negative, and the floor of 0.4 keeps the font
        // size positive.
        font.setPointSizeF(std::max(0.4, 6 * std::min(maxH / textRect.height(), maxW / textRect.width())));
        textRect = QFontMetricsF(font, painter->device()).boundingRect(label);
    }
    const double tw = textRect.width();
    const double th = textRect.height();

    painter->setPen(Qt::NoPen);
    painter->setBrush(fillColor);
    // Centred like the text and one pad larger on each side: a text 40 wide in a box 48 wide gives
    // a patch from 0 to 48.
    painter->drawRect(QRectF((w().pt() - tw) / 2 - pad.pt(), (h().pt() - th) / 2 - pad.pt(),
        tw + 2 * pad.pt(), th + 2 * pad.pt()));
    painter->setFont(font);
    painter->setPen(color);
    painter->drawText(rect, Qt::AlignCenter, label);
    painter->restore();
}

// The whole rectangle reacts, gaps between the bars included, and it is the same at every scale.
QPainterPath ModelBarcodeObject::hoverPath(double) const
{
    return mHoverPath;
}

} // namespace quorvel::model
