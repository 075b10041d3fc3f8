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

#include <zint.h>

#include <algorithm>

namespace quorvel::model {

namespace {

const Distance pad = Distance::pt(4);
const QColor fillColor(224, 224, 224);

const int placeHolderLength = 32;
const int problemDataLength = 64;

// Zint styles that take GS1 element strings: a GS1 style, or any zint style given data that
// starts with an application identifier in brackets.
bool needsGs1Mode(const barcode::Style &style, const QString &data)
{
    return style.backendId() == QLatin1String("zint")
        && (style.id().contains(QLatin1String("gs1"), Qt::CaseInsensitive)
            || data.trimmed().startsWith(QLatin1Char('[')));
}

// The data as a message shows it: control characters (a NUL byte among them) written as \xNN,
// so that the message neither ends early nor hides them.
QString shortData(const QString &data)
{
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

// A zint symbol encoded in GS1 mode. zint checks the element strings (application identifiers,
// lengths, check digits); anything it only warns about counts as invalid here, so that a GTIN
// with a wrong check digit never reaches a label.
class Gs1Barcode : public brekode::Barcode
{
public:
    Gs1Barcode(int symbology, int option2)
        : mSymbology(symbology)
        , mOption2(option2)
    { }

    const QString &error() const { return mError; }

    void build(const std::string &data, double w, double h) override
    {
        clear();
        setWidth(0);
        setHeight(0);
        mError.clear();
        if (data.empty()) {
            setIsEmpty(true);
            setIsDataValid(false);
            return;
        }
        setIsEmpty(false);
        setIsDataValid(false);
        if (!ZBarcode_ValidID(mSymbology)) {
            mError = QStringLiteral("symbology %1 is not in the linked zint").arg(mSymbology);
            return;
        }
        if (!ZBarcode_Cap(mSymbology, ZINT_CAP_GS1)) {
            mError = QStringLiteral("the symbology does not take GS1 data");
            return;
        }
        zint_symbol *symbol = ZBarcode_Create();
        if (!symbol) {
            mError = QStringLiteral("out of memory");
            return;
        }
        symbol->symbology = mSymbology;
        symbol->input_mode = GS1_MODE;
        symbol->scale = 0.5f;
        symbol->option_2 = mOption2;
        symbol->show_hrt = showText() ? 1 : 0;
        symbol->output_options |= quietZone() ? BARCODE_QUIET_ZONES : BARCODE_NO_QUIET_ZONES;

        const auto *bytes = reinterpret_cast<const unsigned char *>(data.c_str());
        int result = ZBarcode_Encode(symbol, bytes, int(data.size()));
        if (result < ZINT_WARN_NONCOMPLIANT)
            result = ZBarcode_Buffer_Vector(symbol, 0);
        if (result >= ZINT_WARN_NONCOMPLIANT || !symbol->vector) {
            mError = QString::fromUtf8(symbol->errtxt);
            ZBarcode_Delete(symbol);
            return;
        }
        vectorize(symbol->vector, symbol->rows, w, h);
        ZBarcode_Delete(symbol);
        setIsDataValid(true);
        setWidth(w);
        setHeight(h);
    }

private:
    void vectorize(const zint_vector *vector, int rows, double &w, double &h)
    {
        const double minSize = 5;
        w = std::max(w, minSize);
        h = std::max(h, minSize);
        const double vw = vector->width > 0 ? vector->width : 1;
        const double vh = vector->height > 0 ? vector->height : 1;
        if (ZBarcode_Cap(mSymbology, ZINT_CAP_FIXED_RATIO)) {
            if (vw == vh)
                w = h = std::min(w, h);
            else if (h < w)
                w = h * vw / vh;
            else
                h = w * vh / vw;
        }
        const double sx = w / vw;
        const double sy = h / vh;
        // One vector unit is one module, as in the zint adapter.
        setModule(sx, rows > 1 ? sy : 0);
        for (const zint_vector_rect *r = vector->rectangles; r; r = r->next)
            addBox(sx * r->x, sy * r->y, sx * r->width, sy * r->height);
        for (const zint_vector_circle *c = vector->circles; c; c = c->next)
            addRing(sx * c->x, sy * c->y, sx * c->diameter / 2, sx * c->width);
        // zint gives a hexagon's flat diameter; the primitive takes its height.
        const double hexagonHeightPerDiameter = 1.1547005383792515;
        for (const zint_vector_hexagon *x = vector->hexagons; x; x = x->next) {
            const double t = sy * x->diameter * hexagonHeightPerDiameter;
            addHexagon(sx * x->x, sy * x->y - t / 2, t);
        }
        if (showText()) {
            for (const zint_vector_string *s = vector->strings; s; s = s->next) {
                addText(sx * s->x, sy * s->y, std::min(sx, sy) * s->fsize,
                    std::string(reinterpret_cast<const char *>(s->text)),
                    static_cast<brekode::HAlign>(s->halign));
            }
        }
    }

    int mSymbology;
    int mOption2;
    QString mError;
};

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
    return barcode::Style(id, backendId, id, false, false, false, false, QString(), false, 0);
}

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
        if (!needsGs1Mode(mBcStyle, mBcData.toString())) {
            mEditorBarcode.reset(createEncoder());
            mEditorBarcode->build(mBcData.toStdString(), w().pt(), h().pt());
        }
        mSampleBarcode.reset(createEncoder());
        mSampleBarcode->build(mBcStyle.defaultDigits().toStdString(), w().pt(), h().pt());

        const brekode::Barcode *chosen
            = mEditorBarcode && mEditorBarcode->isDataValid() ? mEditorBarcode.get() : mSampleBarcode.get();
        // A sample that does not build (a symbology the linked zint lacks) has no size to take.
        if (chosen->width() > 0 && chosen->height() > 0) {
            // Rounding noise in the encoder's answer is no new size: a size read from a file
            // stays as stored, so a project saved and read again is the same project.
            const auto same = [](double a, double b) { return qAbs(a - b) <= 1e-9 * qMax(qAbs(a), qAbs(b)); };
            const double width = same(chosen->width(), w().pt()) ? w().pt() : chosen->width();
            const double height = same(chosen->height(), h().pt()) ? h().pt() : chosen->height();
            adoptSize(Distance::pt(width), Distance::pt(height));
        }
    }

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

void ModelBarcodeObject::sizeUpdated()
{
    if (!mAdoptingSize)
        update();
}

void ModelBarcodeObject::prepareOutput(const merge::Record &record, const Variables &variables) const
{
    const QString data = mBcData.expand(record, variables);
    // Copies of a label, and the problem check just before the drawing, ask for the same data.
    if (mOutputValid && data == mOutputData)
        return;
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

    std::unique_ptr<brekode::Barcode> encoder(createEncoder());
    if (needsGs1Mode(mBcStyle, data)) {
        // The style's adapter knows the zint symbology and its options; GS1 mode is set here.
        auto *adapter = dynamic_cast<barcode::Zint::Base *>(encoder.get());
        if (!adapter) {
            mOutputProblem = tr("Invalid barcode data \"%1\" for style %2: not a zint style")
                                 .arg(shortData(data), mBcStyle.fullId());
            return;
        }
        adapter->encode(std::string());
        auto gs1 = std::make_shared<Gs1Barcode>(adapter->symbology(), adapter->option2());
        gs1->setChecksum(mBcChecksumFlag);
        gs1->setShowText(mBcTextFlag);
        gs1->setQuietZone(mBcQuietZoneFlag);
        gs1->build(data.trimmed().toStdString(), w().pt(), h().pt());
        if (!gs1->isDataValid()) {
            mOutputProblem = tr("Invalid barcode data \"%1\" for style %2: %3")
                                 .arg(shortData(data), mBcStyle.fullId(), gs1->error());
            return;
        }
        mOutputBarcode = std::move(gs1);
        return;
    }

    encoder->build(data.toStdString(), w().pt(), h().pt());
    if (!encoder->isDataValid()) {
        mOutputProblem
            = tr("Invalid barcode data \"%1\" for style %2").arg(shortData(data), mBcStyle.fullId());
        return;
    }
    mOutputBarcode = std::move(encoder);
}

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
    } else if (mEditorBarcode)
        drawPlaceHolder(painter, color, tr("Invalid barcode data"));
    else
        drawPlaceHolder(painter, color, tr("Plugin barcode"));
}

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

void ModelBarcodeObject::drawPlaceHolder(QPainter *painter, const QColor &color, const QString &text) const
{
    const QString label = text.left(placeHolderLength);
    const QRectF rect(0, 0, w().pt(), h().pt());

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(fillColor);
    painter->drawRect(rect);

    if (mSampleBarcode) {
        painter->setPen(color);
        painter->setBrush(Qt::NoBrush);
        brekode::QtRenderer renderer(painter);
        mSampleBarcode->render(renderer);
    }

    QFont font(QStringLiteral("Sans"));
    font.setPointSizeF(6);
    QRectF textRect = QFontMetricsF(font, painter->device()).boundingRect(label);
    const double maxW = (w() - 2 * pad).pt();
    const double maxH = (h() - 2 * pad).pt();
    if (textRect.width() > maxW || textRect.height() > maxH) {
        font.setPointSizeF(std::max(0.4, 6 * std::min(maxH / textRect.height(), maxW / textRect.width())));
        textRect = QFontMetricsF(font, painter->device()).boundingRect(label);
    }
    const double tw = textRect.width();
    const double th = textRect.height();

    painter->setPen(Qt::NoPen);
    painter->setBrush(fillColor);
    painter->drawRect(QRectF((w().pt() - tw) / 2 - pad.pt(), (h().pt() - th) / 2 - pad.pt(),
        tw + 2 * pad.pt(), th + 2 * pad.pt()));
    painter->setFont(font);
    painter->setPen(color);
    painter->drawText(rect, Qt::AlignCenter, label);
    painter->restore();
}

QPainterPath ModelBarcodeObject::hoverPath(double) const
{
    return mHoverPath;
}

} // namespace quorvel::model
