/*
 * Checks barcode requests and draws them with the zint library. A symbology name is normalised
 * first, then looked up in tables that give its zint code, whether it is read as GS1 and, for EAN
 * and UPC, its digit count. validate collects errors and metadata from these; renderBarcode runs
 * validate itself, encodes the text it approved and copies zint's bitmap into a QImage. No state
 * is kept between calls apart from a lookup table built once.
 */
#include "ZintBarcodePlugin.h"

#include <talv/plugins/Gs1Checks.h>

#include <QHash>

#include <zint.h>

#include <cstring>
#include <memory>

using namespace talv::plugins;

namespace {

// The fields are filled by position. The capability words are separated by spaces, and the one
// before the closing quote of the first part keeps the two joined literals from running together.
const PluginIdentity identity = {
    "com.talv.plugins.barcode.zint",
    "Zint Barcode",
    "barcode",
    "zint barcode-render barcode-validation gs1-ai-validation gs1-datamatrix gs1-qr-code hri-metadata "
    "modulo-10-check-digit",
    "Zint barcode plugin initialized.",
    "Zint barcode plugin shut down.",
};

// Every accepted spelling, after normalising, and its zint symbology. This zint has one EAN
// symbology for EAN-8 and EAN-13, told apart by the digit count; the data always carries its
// check digit, which zint then verifies.
struct Alias
{
    const char *name;
    int code;
};

// Names must be written as normalizedSymbology returns them, in capitals with underscores, because
// only the requested name is normalised before the lookup.
const Alias aliases[] = {
    { "AZTEC", BARCODE_AZTEC },
    { "CODE128", BARCODE_CODE128 },
    { "DATAMATRIX", BARCODE_DATAMATRIX },
    { "EAN8", BARCODE_EANX_CHK },
    { "EAN_8", BARCODE_EANX_CHK },
    { "EAN13", BARCODE_EANX_CHK },
    { "EAN_13", BARCODE_EANX_CHK },
    { "GS1_128", BARCODE_GS1_128 },
    { "GS1_DATAMATRIX", BARCODE_DATAMATRIX },
    { "GS1_DATA_MATRIX", BARCODE_DATAMATRIX },
    { "GS1_QR", BARCODE_QRCODE },
    { "GS1_QR_CODE", BARCODE_QRCODE },
    { "PDF417", BARCODE_PDF417 },
    { "QRCODE", BARCODE_QRCODE },
    { "QR_CODE", BARCODE_QRCODE },
    { "UPCA", BARCODE_UPCA },
    { "UPC_A", BARCODE_UPCA },
};

// GS1 DataMatrix and GS1 QR share their zint codes with the plain kinds, so the code cannot tell
// them apart; this list of names does. A new GS1 spelling belongs both here and in the aliases.
const char *const gs1Symbologies[]
    = { "GS1_128", "GS1_DATAMATRIX", "GS1_DATA_MATRIX", "GS1_QR", "GS1_QR_CODE" };

// EAN/UPC spellings and the check the data must pass.
struct EanUpcCheck
{
    const char *name;
    const char *label;
    int digits;
};

const EanUpcCheck eanUpcChecks[] = {
    { "EAN8", "EAN-8", 8 },
    { "EAN_8", "EAN-8", 8 },
    { "EAN13", "EAN-13", 13 },
    { "EAN_13", "EAN-13", 13 },
    { "UPCA", "UPC-A", 12 },
    { "UPC_A", "UPC-A", 12 },
};

// Expects a name already normalised. The pointer leads into the constant table and is not to be
// freed; null means the symbology is neither EAN nor UPC.
const EanUpcCheck *eanUpcCheckFor(const QString &normalized)
{
    for (const EanUpcCheck &check : eanUpcChecks) {
        if (normalized == QLatin1String(check.name))
            return &check;
    }
    return nullptr;
}

void addError(BarcodeValidationResult &result, const QString &text)
{
    result.errors.append(text);
    result.valid = false;
}

// Deletes the symbol on every way out of a render.
struct SymbolDeleter
{
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

} // namespace

ZintBarcodePlugin::ZintBarcodePlugin()
    : PluginFrame(identity)
{ }

QStringList ZintBarcodePlugin::supportedSymbologies() const
{
    return { QStringLiteral("AZTEC"), QStringLiteral("CODE128"), QStringLiteral("DATAMATRIX"),
        QStringLiteral("EAN8"), QStringLiteral("EAN13"), QStringLiteral("GS1_128"),
        QStringLiteral("GS1_DATAMATRIX"), QStringLiteral("GS1_QR_CODE"), QStringLiteral("PDF417"),
        QStringLiteral("QR_CODE"), QStringLiteral("UPCA") };
}

QString ZintBarcodePlugin::normalizedSymbology(const QString &symbology)
{
    // " ean-13 " becomes "EAN_13". Spaces inside the name stay, so "EAN 13" finds no alias.
    return symbology.trimmed().toUpper().replace(QLatin1Char('-'), QLatin1Char('_'));
}

int ZintBarcodePlugin::symbologyCode(const QString &symbology)
{
    // Built on the first call and only read afterwards; the language guarantees that concurrent
    // first calls build it once.
    static const QHash<QString, int> table = [] {
        QHash<QString, int> map;
        for (const Alias &alias : aliases)
            map.insert(QLatin1String(alias.name), alias.code);
        return map;
    }();
    // 0 stands for an unknown name, which validate turns into an error.
    return table.value(normalizedSymbology(symbology), 0);
}

bool ZintBarcodePlugin::isGs1Symbology(const QString &symbology)
{
    const QString normalized = normalizedSymbology(symbology);
    for (const char *name : gs1Symbologies) {
        if (normalized == QLatin1String(name))
            return true;
    }
    return false;
}

int ZintBarcodePlugin::inputMode(const QString &symbology)
{
    return isGs1Symbology(symbology) ? GS1_MODE : UNICODE_MODE;
}

bool ZintBarcodePlugin::validate(const BarcodeRequest &request, BarcodeValidationResult &result)
{
    // Whatever the caller's result held is dropped. The checks then run on after an error, so one
    // call can report several problems.
    result = BarcodeValidationResult();
    result.valid = true;
    const QString normalized = normalizedSymbology(request.symbology);

    if (request.value.isEmpty())
        addError(result, QStringLiteral("Barcode value is empty."));
    if (symbologyCode(request.symbology) == 0)
        addError(result, QStringLiteral("Unsupported barcode symbology: ") + request.symbology);
    // 149 brings the warning and 150 does not; a warning leaves the request valid.
    if (request.dpi <= 149)
        result.warnings.append(QStringLiteral("Barcode DPI is low for print validation."));

    result.metadata.insert(QStringLiteral("symbology"), normalized);
    result.metadata.insert(QStringLiteral("quietZone"), request.quietZone);
    result.metadata.insert(QStringLiteral("showHumanReadable"), request.showHumanReadable);
    result.metadata.insert(QStringLiteral("dpi"), request.dpi);

    if (isGs1Symbology(request.symbology)) {
        validateGs1ApplicationIdentifiers(request.value, result);
        // The human-readable text is repeated under "hri", the key the EAN and UPC branch also
        // fills, but only if the GS1 check provided one.
        const auto human = result.metadata.constFind(QStringLiteral("humanReadable"));
        if (human != result.metadata.constEnd())
            result.metadata.insert(QStringLiteral("hri"), human.value());
    } else if (const EanUpcCheck *check = eanUpcCheckFor(normalized)) {
        validateEanUpcCheckDigit(request.value, check->digits, QLatin1String(check->label), result);
        // Covers the earlier checks as well as the check digit, so a refused value is never
        // offered as readable text.
        if (result.valid) {
            result.metadata.insert(QStringLiteral("humanReadableText"), request.value);
            result.metadata.insert(QStringLiteral("machineReadable"), request.value);
            result.metadata.insert(QStringLiteral("hri"), request.value);
        }
    }
    return result.valid;
}

QImage ZintBarcodePlugin::renderBarcode(const BarcodeRequest &request)
{
    BarcodeValidationResult checked;
    // The reasons stay in the local result and are not logged: the caller sees only a null image
    // and must call validate to learn why.
    if (!validate(request, checked))
        return QImage();

    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        log().error(QStringLiteral("Zint render failed: out of memory"));
        return QImage();
    }
    symbol->symbology = symbologyCode(request.symbology);
    symbol->input_mode = inputMode(request.symbology);
    symbol->scale = float(request.options.value(QStringLiteral("scale"), 2.0).toDouble());
    symbol->show_hrt = request.showHumanReadable ? 1 : 0;
    // This zint has no output resolution of its own; the module size comes from the scale alone.
    symbol->output_options |= request.quietZone ? BARCODE_QUIET_ZONES : BARCODE_NO_QUIET_ZONES;

    // zint's GS1 mode reads square brackets: round ones were rewritten by the check.
    QString text = request.value;
    if (isGs1Symbology(request.symbology))
        text = checked.metadata.value(QStringLiteral("machineReadable"), request.value).toString();
    // Held in a variable because the encoder receives a bare pointer into it; its length counts
    // UTF-8 bytes, not characters, so "é" counts as 2.
    const QByteArray bytes = text.toUtf8();

    const int status = ZBarcode_Encode_and_Buffer(
        symbol.get(), reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()), 0);
    // Codes below ZINT_ERROR are warnings: zint still made a symbol, and it is drawn.
    if (status >= ZINT_ERROR) {
        log().error(QStringLiteral("Zint render failed: ") + QString::fromUtf8(symbol->errtxt));
        return QImage();
    }

    QImage image(symbol->bitmap_width, symbol->bitmap_height, QImage::Format_RGB888);
    if (image.isNull() || !symbol->bitmap) {
        // A scale large enough to exhaust memory for the image.
        log().error(QStringLiteral("Zint render failed: the %1 x %2 pixel image could not be allocated")
                        .arg(symbol->bitmap_width)
                        .arg(symbol->bitmap_height));
        return QImage();
    }
    // QImage pads each row to a multiple of 4 bytes while zint packs its rows: at 101 pixels a row
    // takes 303 bytes in the bitmap but 304 in the image. One copy of the whole block would slant
    // the picture, so rows are copied singly. The wide type also keeps y * rowBytes from
    // overflowing an int.
    const qsizetype rowBytes = qsizetype(symbol->bitmap_width) * 3;
    for (int y = 0; y < symbol->bitmap_height; ++y)
        std::memcpy(image.scanLine(y), symbol->bitmap + y * rowBytes, size_t(rowBytes));
    // The image owns its pixels, so it stays valid when the symbol and its bitmap are deleted on
    // return.
    return image;
}
