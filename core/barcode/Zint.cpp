#include "barcode/Zint.h"

#include <talv/plugins/Gs1Checks.h>

#include <QDebug>
#include <QLoggingCategory>

#include <zint.h>

#include <algorithm>

namespace quorvel::barcode::Zint {

namespace {

// zint's reasons are diagnostics: every build logs its refusals here, also the designer's
// preview of unmerged data and a style's example, which no user asked to print. A refused label
// is reported by whoever prints it, with errorText(). Off unless asked for
// (QT_LOGGING_RULES="talv.barcode.zint.debug=true").
Q_LOGGING_CATEGORY(zintLog, "talv.barcode.zint", QtInfoMsg)

const double MinSize = 5;
const double HexagonHeightPerDiameter = 1.1547005383792515; // 2 / sqrt(3): zint gives the flat diameter

// Fixed-ratio symbologies keep zint's aspect ratio inside the requested box.
void fitRatio(int symbology, double fw, double fh, double &w, double &h)
{
    if (!ZBarcode_Cap(symbology, ZINT_CAP_FIXED_RATIO))
        return;
    if (fw == fh) {
        w = h = std::min(w, h);
    } else if (h < w) {
        w = h * fw / fh;
    } else {
        h = w * fh / fw;
    }
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A GS1 element string never starts or ends with white space; a field value may.
std::string trimmed(const std::string &data)
{
    std::size_t first = 0;
    std::size_t last = data.size();
    while (first < last && isSpace(data[first]))
        ++first;
    while (last > first && isSpace(data[last - 1]))
        --last;
    return data.substr(first, last - first);
}

// The element string zint reads, after the shared GS1 checks (the ones every verdict runs):
// data they refuse is refused here too, with their reasons, so that nothing prints that a check
// calls invalid. Round brackets (the form printed under the symbol) are handed on in square
// brackets, as the checks read them.
std::string gs1Input(const std::string &data, std::string *error)
{
    talv::plugins::BarcodeValidationResult checked;
    checked.valid = true;
    talv::plugins::validateGs1ApplicationIdentifiers(QString::fromStdString(trimmed(data)), checked);
    if (!checked.errors.isEmpty()) {
        *error = checked.errors.join(QLatin1Char(' ')).toStdString();
        return std::string();
    }
    return checked.metadata.value(QStringLiteral("machineReadable")).toString().toStdString();
}

} // namespace

bool encodesGs1(int symbology, const std::string &data)
{
    switch (symbology) {
    case BARCODE_GS1_128:
    case BARCODE_DBAR_EXP:
    case BARCODE_DBAR_EXPSTK:
        return true;
    case BARCODE_DATAMATRIX:
    case BARCODE_QRCODE: {
        const std::string element = trimmed(data);
        return !element.empty() && element[0] == '[';
    }
    default:
        return false;
    }
}

bool Base::validate(const std::string &rawData)
{
    return !rawData.empty();
}

void Base::vectorize(
    const std::string &, const std::string &, const std::string &cookedData, double &w, double &h)
{
    mErrorText.clear();
    // An older libzint replaces a symbology it lacks by Code 128 and only warns; that would print
    // a different symbol than the one chosen, so such data is invalid for the style instead.
    if (!ZBarcode_ValidID(mSymbology)) {
        mErrorText = "symbology " + std::to_string(mSymbology) + " is not in the linked zint";
        qCDebug(zintLog).noquote() << QStringLiteral(
            "Zint::ZBarcode_ValidID: symbology %1 is not in the linked zint %2")
                                  .arg(mSymbology)
                                  .arg(ZBarcode_Version());
        setIsDataValid(false);
        return;
    }

    zint_symbol *symbol = ZBarcode_Create();
    if (!symbol) {
        mErrorText = "out of memory";
        qCDebug(zintLog).noquote() << "Zint::ZBarcode_Create: out of memory";
        setIsDataValid(false);
        return;
    }
    symbol->symbology = mSymbology;
    const bool gs1 = encodesGs1(mSymbology, cookedData);
    symbol->input_mode = gs1 ? GS1_MODE : UNICODE_MODE;
    symbol->scale = 0.5f;
    symbol->option_2 = mOption2;
    symbol->show_hrt = showText() ? 1 : 0;
    symbol->output_options |= quietZone() ? BARCODE_QUIET_ZONES : BARCODE_NO_QUIET_ZONES;

    std::string input = cookedData;
    if (gs1) {
        input = gs1Input(cookedData, &mErrorText);
        if (!mErrorText.empty()) {
            qCDebug(zintLog).noquote() << QStringLiteral("Zint::GS1: ") + QString::fromStdString(mErrorText);
            ZBarcode_Delete(symbol);
            setIsDataValid(false);
            clear();
            return;
        }
    }
    // The real length: a NUL byte is data, not the end of it.
    const auto *data = reinterpret_cast<const unsigned char *>(input.data());
    // GS1 data that zint only warns about (a check it could not make) never reaches a label.
    const int refused = gs1 ? ZINT_WARN_NONCOMPLIANT : ZINT_ERROR;
    int result = ZBarcode_Encode(symbol, data, int(input.size()));
    if (result >= refused) {
        fail("Zint::ZBarcode_Encode: ", symbol);
    } else {
        result = ZBarcode_Buffer_Vector(symbol, 0);
        if (result >= refused || !symbol->vector)
            fail("Zint::ZBarcode_Buffer_Vector: ", symbol);
        else
            vectorizeVector(symbol, w, h);
    }
    ZBarcode_Delete(symbol);
}

void Base::vectorizeVector(zint_symbol *symbol, double &w, double &h)
{
    const zint_vector *vector = symbol->vector;
    w = std::max(w, MinSize);
    h = std::max(h, MinSize);
    const double vw = vector->width > 0 ? vector->width : 1;
    const double vh = vector->height > 0 ? vector->height : 1;
    fitRatio(mSymbology, vw, vh, w, h);

    const double sx = w / vw;
    const double sy = h / vh;
    w = sx * vw;
    h = sy * vh;

    // zint's vector unit is one module at the scale set above; a symbol of several rows (stacked
    // or 2D) keeps its rows on that unit too.
    setModule(sx, symbol->rows > 1 ? sy : 0);
    for (const zint_vector_rect *r = vector->rectangles; r; r = r->next)
        addBox(sx * r->x, sy * r->y, sx * r->width, sy * r->height);
    for (const zint_vector_circle *c = vector->circles; c; c = c->next)
        addRing(sx * c->x, sy * c->y, sx * c->diameter / 2, sx * c->width);
    for (const zint_vector_hexagon *x = vector->hexagons; x; x = x->next) {
        const double t = sy * x->diameter * HexagonHeightPerDiameter;
        addHexagon(sx * x->x, sy * x->y - t / 2, t);
    }
    if (showText()) {
        for (const zint_vector_string *s = vector->strings; s; s = s->next) {
            const std::string text(reinterpret_cast<const char *>(s->text));
            addText(sx * s->x, sy * s->y, std::min(sx, sy) * s->fsize, text,
                static_cast<brekode::HAlign>(s->halign));
        }
    }
}

void Base::fail(const char *call, const zint_symbol *symbol)
{
    mErrorText = symbol->errtxt;
    qCDebug(zintLog).noquote() << QString::fromLatin1(call) + QString::fromUtf8(symbol->errtxt);
    setIsDataValid(false);
    clear();
}

} // namespace quorvel::barcode::Zint
