/*
 * Keeps the catalogue of barcode styles and answers questions about the data a style takes. One
 * static table is the source of it all: init() walks it once to fill the shared backend and style
 * lists and to hand the encoder creators to the brekode factory. The list accessors and style()
 * read those shared lists, so they need init() first. The GS1 and known-style checks read the
 * table itself and work without it. dataCheck() builds on the GS1 answer and picks the rule whose
 * length, name and check digit the EAN/UPC helpers supply.
 */
#include "barcode/Backends.h"

#include "barcode/QrEncode.h"
#include "barcode/Zint.h"
#include "brekode/Factory.h"

#include <QRegularExpression>

#include <iterator>
#include <memory>
#include <string>

namespace quorvel::barcode {

// Holds the backends in the order in which the style table first uses them: qrencode, then zint.
// The empty id of the built-in styles is not entered.
QStringList Backends::mBackendIdList;
QMap<QString, QString> Backends::mBackendNameMap;
// Keeps the order of the style table, which matters because defaultStyle() takes the first entry.
QList<Style> Backends::mStyleList;

namespace {

// Bit masks combined in the flags of a table row. The rows set an optional bit only together with
// its base bit, through TT and CC, so a style never has optional text or an optional checksum
// without having the feature itself.
enum StyleFlag : unsigned {
    Text = 0x01,
    TextOptional = 0x02,
    Checksum = 0x04,
    ChecksumOptional = 0x08,
    Freeform = 0x10,
    Untranslated = 0x20, // the name is stored as written
};
// Shorthands for the table below.
const unsigned TT = Text | TextOptional;
const unsigned C = Checksum;
const unsigned CC = Checksum | ChecksumOptional;
const unsigned F = Freeform;

struct BackendRow
{
    const char *id;
    const char *name; // not translated
};

// Supplies display names only. A new backend needs a row here to get its own name, but it appears
// in backendList() only once a style row uses its id.
const BackendRow BackendTable[] = {
    { "qrencode", "QREncode" },
    { "zint", "Zint" },
};

} // namespace

// A row is identified by backendId and id together. The id alone is not unique: code39, cepnet,
// postnet and upc-a each occur both as a built-in style and under zint.
struct Backends::StyleRow
{
    const char *backendId;
    const char *id;
    const char *name;
    unsigned flags;
    const char *defaultDigits;
    // Usually the length of defaultDigits, but set by hand for each row. The built-in POSTNET
    // example "12345-6789-12" has 11, leaving out the hyphens, while "[01]12345678901231" has 18,
    // counting the brackets.
    int preferedN;
    // Encoder creator for the factory; the built-in encoders register themselves.
    brekode::Factory::BarcodeCreateFct create;
};

namespace {

// Returns null for an id without a row; the constructor then uses the id itself as the display
// name.
const BackendRow *findBackend(const QString &id)
{
    for (const BackendRow &row : BackendTable) {
        if (id == QLatin1String(row.id))
            return &row;
    }
    return nullptr;
}

} // namespace

// Gives the table and, through count, its number of rows. The array is a function-local static, so
// the pointer stays valid after the call, and callers can use it whether or not init() has run.
// Row order is significant: the first row becomes the default style, and the first use of a
// backend id sets its place in the backend list.
const Backends::StyleRow *Backends::styleTable(std::size_t *count)
{
    // Every style, in registration order. Built-in styles have the empty backend id.
    static const StyleRow StyleTable[] = {
        { "", "code39", QT_TR_NOOP("Code 39"), TT | CC | F, "1234567890", 10, nullptr },
        { "", "code39ext", QT_TR_NOOP("Code 39 Extended"), TT | CC | F, "1234567890", 10, nullptr },
        { "", "upc-a", QT_TR_NOOP("UPC-A"), TT | C, "12345678901", 11, nullptr },
        { "", "ean-13", QT_TR_NOOP("EAN-13"), TT | C, "123456789012", 12, nullptr },
        { "", "postnet", QT_TR_NOOP("POSTNET (any)"), C, "12345-6789-12", 11, nullptr },
        { "", "postnet-5", QT_TR_NOOP("POSTNET-5 (ZIP only)"), C, "12345", 5, nullptr },
        { "", "postnet-9", QT_TR_NOOP("POSTNET-9 (ZIP+4)"), C, "12345-6789", 9, nullptr },
        { "", "postnet-11", QT_TR_NOOP("POSTNET-11 (DPBC)"), C, "12345-6789-12", 11, nullptr },
        { "", "cepnet", QT_TR_NOOP("CEPNET"), C, "12345-678", 8, nullptr },
        { "", "onecode", QT_TR_NOOP("USPS Intelligent Mail"), C, "12345678901234567890", 20, nullptr },
        { "", "datamatrix", QT_TR_NOOP("IEC16022 (DataMatrix)"), C, "1234567890AB", 12, nullptr },
        { "qrencode", "qrcode", QT_TR_NOOP("IEC18004 (QRCode)"), C, "1234567890AB", 12,
            &QrEncode::QrCode::create },
        { "zint", "ausp", QT_TR_NOOP("Australia Post Standard"), C | F, "12345678901234567890123", 23,
            &Zint::AusP::create },
        { "zint", "ausrp", QT_TR_NOOP("Australia Post Reply Paid"), C | F, "12345678", 8,
            &Zint::AusRP::create },
        { "zint", "ausrt", QT_TR_NOOP("Australia Post Route Code"), C | F, "12345678", 8,
            &Zint::AusRT::create },
        { "zint", "ausrd", QT_TR_NOOP("Australia Post Redirect"), C | F, "12345678", 8,
            &Zint::AusRD::create },
        { "zint", "aztec", QT_TR_NOOP("Aztec Code"), C | F, "1234567890", 10, &Zint::Aztec::create },
        { "zint", "azrun", QT_TR_NOOP("Aztec Runes"), C | F, "255", 3, &Zint::Azrun::create },
        { "zint", "bc412", QT_TR_NOOP("BC412 (SEMI TI-95)"), TT | C | F, "12345678", 8,
            &Zint::Bc412::create },
        { "zint", "cepnet", QT_TR_NOOP("CEPNet (Brazilian Post)"), C | F, "12345678", 8,
            &Zint::Cepnet::create },
        { "zint", "channel", QT_TR_NOOP("Channel Code"), TT | F, "00", 2, &Zint::Channel::create },
        { "zint", "cbr", QT_TR_NOOP("Codabar"), TT | CC | F, "A00000000B", 10, &Zint::Cbr::create },
        { "zint", "cblockf", QT_TR_NOOP("Codablock-F"), C | F, "0000000000", 10, &Zint::Cblockf::create },
        { "zint", "code1", QT_TR_NOOP("Code One"), C | F, "0000000000", 10, &Zint::Code1::create },
        { "zint", "code11", QT_TR_NOOP("Code 11"), TT | CC | F, "0000000000", 10, &Zint::Code11::create },
        { "zint", "c16k", QT_TR_NOOP("Code 16K"), C | F, "0000000000", 10, &Zint::C16k::create },
        { "zint", "c25m", QT_TR_NOOP("Code 2 of 5 Standard"), TT | CC | F, "0000000000", 10,
            &Zint::C25m::create },
        { "zint", "c25i", QT_TR_NOOP("Code 2 of 5 IATA"), TT | CC | F, "0000000000", 10,
            &Zint::C25i::create },
        { "zint", "c25ind", QT_TR_NOOP("Code 2 of 5 Industrial"), TT | CC | F, "0000000000", 10,
            &Zint::C25ind::create },
        { "zint", "c25dl", QT_TR_NOOP("Code 2 of 5 Data Logic"), TT | CC | F, "0000000000", 10,
            &Zint::C25dl::create },
        { "zint", "code32", QT_TR_NOOP("Code 32 (Italian Pharmacode)"), TT | C | F, "12345678", 8,
            &Zint::Code32::create },
        { "zint", "code39", QT_TR_NOOP("Code 39"), TT | CC | F, "0000000000", 10, &Zint::Code39::create },
        { "zint", "code39e", QT_TR_NOOP("Code 39 Extended"), TT | CC | F, "0000000000", 10,
            &Zint::Code39e::create },
        { "zint", "code49", QT_TR_NOOP("Code 49"), C | F, "0000000000", 10, &Zint::Code49::create },
        { "zint", "code93", QT_TR_NOOP("Code 93"), TT | C | F, "0000000000", 10, &Zint::Code93::create },
        { "zint", "code128", QT_TR_NOOP("Code 128"), TT | C | F, "0000000000", 10, &Zint::Code128::create },
        { "zint", "code128b", QT_TR_NOOP("Code 128 (Mode C suppression)"), TT | C | F, "0000000000", 10,
            &Zint::Code128b::create },
        { "zint", "daft", QT_TR_NOOP("DAFT Code"), F, "DAFTDAFTDAFTDAFT", 16, &Zint::Daft::create },
        { "zint", "dmtx", QT_TR_NOOP("Data Matrix"), C | F, "0000000000", 10, &Zint::Dmtx::create },
        { "zint", "dpl", QT_TR_NOOP("Deutsche Post Leitcode"), TT | C | F, "1234567890123", 13,
            &Zint::Dpl::create },
        { "zint", "dpi", QT_TR_NOOP("Deutsche Post Identcode"), TT | C | F, "12345678901", 11,
            &Zint::Dpi::create },
        { "zint", "dotcode", QT_TR_NOOP("DotCode"), C | F, "0000000000", 10, &Zint::Dotcode::create },
        // An identifier character, then 27 letters and digits: zint 2.11 takes only these 28.
        { "zint", "dpd", QT_TR_NOOP("DPD Code"), TT | C | F, "%000000000000000000000000000", 28,
            &Zint::Dpd::create },
        { "zint", "kix", QT_TR_NOOP("Dutch Post KIX Code"), F, "0000000000", 10, &Zint::Kix::create },
        { "zint", "ean", QT_TR_NOOP("EAN"), TT | C, "123456789012", 12, &Zint::Ean::create },
        { "zint", "ean14", QT_TR_NOOP("EAN-14"), TT | C, "1234567890123", 13, &Zint::Ean14::create },
        { "zint", "fim", QT_TR_NOOP("FIM (Facing ID Mark)"), 0, "A", 1, &Zint::Fim::create },
        { "zint", "flat", QT_TR_NOOP("Flattermarken"), 0, "11111111", 8, &Zint::Flat::create },
        { "zint", "gmtx", QT_TR_NOOP("Grid Matrix"), C | F, "0000000000", 10, &Zint::Gmtx::create },
        { "zint", "gs1-128", QT_TR_NOOP("GS1-128"), TT | C, "[01]12345678901231", 18, &Zint::Gs1128::create },
        { "zint", "rss14", QT_TR_NOOP("GS1 DataBar Omnidirectional"), TT | C | F, "1234567890123", 13,
            &Zint::Rss14::create },
        { "zint", "rssltd", "GS1 DataBar Limited", TT | C | F | Untranslated, "1234567890123", 13,
            &Zint::Rssltd::create },
        { "zint", "rssexp", "GS1 DataBar Expanded", TT | C | Untranslated, "[01]12345678901231", 18,
            &Zint::Rssexp::create },
        { "zint", "rsss", QT_TR_NOOP("GS1 DataBar Stacked"), C | F, "0000000000", 10, &Zint::Rsss::create },
        { "zint", "rssso", QT_TR_NOOP("GS1 DataBar Stacked Omni."), C | F, "0000000000", 10,
            &Zint::Rssso::create },
        { "zint", "rssse", QT_TR_NOOP("GS1 DataBar Expanded Stacked"), C, "[01]12345678901231", 18,
            &Zint::Rssse::create },
        { "zint", "hanxin", QT_TR_NOOP("Han Xin"), C | F, "0000000000", 10, &Zint::Hanxin::create },
        { "zint", "hibc128", QT_TR_NOOP("HIBC Code 128"), TT | C | F, "0000000000", 10,
            &Zint::Hibc128::create },
        { "zint", "hibc39", QT_TR_NOOP("HIBC Code 39"), TT | C | F, "0000000000", 10, &Zint::Hibc39::create },
        { "zint", "hibcdm", QT_TR_NOOP("HIBC Data Matrix"), C | F, "0000000000", 10, &Zint::Hibcdm::create },
        { "zint", "hibcqr", QT_TR_NOOP("HIBC QR Code"), C | F, "0000000000", 10, &Zint::Hibcqr::create },
        { "zint", "hibcpdf", QT_TR_NOOP("HIBC PDF417"), C | F, "0000000000", 10, &Zint::Hibcpdf::create },
        { "zint", "hibcmpdf", QT_TR_NOOP("HIBC MicroPDF417"), C | F, "0000000000", 10,
            &Zint::Hibcmpdf::create },
        { "zint", "hibcblkf", QT_TR_NOOP("HIBC Codablock-F"), C | F, "0000000000", 10,
            &Zint::Hibcblkf::create },
        { "zint", "hibcaz", QT_TR_NOOP("HIBC Aztec Code"), C | F, "0000000000", 10, &Zint::Hibcaz::create },
        { "zint", "i25", QT_TR_NOOP("Interleaved 2 of 5"), TT | CC | F, "0000000000", 10,
            &Zint::I25::create },
        { "zint", "isbn", QT_TR_NOOP("ISBN"), TT | C, "123456789", 9, &Zint::Isbn::create },
        { "zint", "itf14", QT_TR_NOOP("ITF-14"), TT | C | F, "0000000000", 10, &Zint::Itf14::create },
        { "zint", "japan", QT_TR_NOOP("Japanese Postal"), C | F, "0000000000", 10, &Zint::Japan::create },
        { "zint", "korea", QT_TR_NOOP("Korean Postal"), TT | C, "123456", 6, &Zint::Korea::create },
        { "zint", "logm", QT_TR_NOOP("LOGMARS"), TT | CC | F, "0000000000", 10, &Zint::Logm::create },
        { "zint", "maxi", QT_TR_NOOP("Maxicode"), C | F, "0000000000", 10, &Zint::Maxi::create },
        { "zint", "mpdf", QT_TR_NOOP("MicroPDF417"), C | F, "0000000000", 10, &Zint::Mpdf::create },
        { "zint", "mqr", QT_TR_NOOP("Micro QR Code"), C | F, "0000000000", 10, &Zint::Mqr::create },
        { "zint", "msi", QT_TR_NOOP("MSI Plessey"), TT | CC | F, "0000000000", 10, &Zint::Msi::create },
        { "zint", "nve", QT_TR_NOOP("NVE-18 (SSCC-18)"), TT | C, "12345678901234567", 17,
            &Zint::Nve::create },
        { "zint", "pdf", QT_TR_NOOP("PDF417"), C | F, "0000000000", 10, &Zint::Pdf::create },
        { "zint", "pdft", QT_TR_NOOP("PDF417 Compact"), C | F, "0000000000", 10, &Zint::Pdft::create },
        { "zint", "plan", QT_TR_NOOP("PLANET"), C | F, "00000000000", 11, &Zint::Plan::create },
        { "zint", "postnet", QT_TR_NOOP("POSTNET"), C | F, "00000000000", 11, &Zint::Postnet::create },
        { "zint", "pharma", QT_TR_NOOP("Pharmacode"), 0, "123456", 6, &Zint::Pharma::create },
        { "zint", "pharma2", QT_TR_NOOP("Pharmacode 2-track"), 0, "12345678", 8, &Zint::Pharma2::create },
        { "zint", "pzn", QT_TR_NOOP("Pharmazentralnummer (PZN)"), TT | C, "1234567", 7, &Zint::Pzn::create },
        { "zint", "qr", QT_TR_NOOP("QR Code"), C | F, "0000000000", 10, &Zint::Qr::create },
        { "zint", "rmqr", QT_TR_NOOP("rMQR (Rectangular Micro QR)"), C | F, "0000000000", 10,
            &Zint::Rmqr::create },
        { "zint", "rm4", QT_TR_NOOP("Royal Mail 4-State Customer"), C | F, "0000000000", 10,
            &Zint::Rm4::create },
        { "zint", "rm4sm", QT_TR_NOOP("Royal Mail 4-State Mailmark"), C | F, "01000000000000000AA00AA0A", 25,
            &Zint::Rm4sm::create },
        { "zint", "rm2dm", QT_TR_NOOP("Royal Mail 2-D Mailmark"), C | F, "012100123412345678AB19XY1A 0", 28,
            &Zint::Rm2dm::create },
        { "zint", "tele", QT_TR_NOOP("Telepen"), TT | C | F, "0000000000", 10, &Zint::Tele::create },
        { "zint", "telex", QT_TR_NOOP("Telepen Numeric"), TT | C | F, "0000000000", 10,
            &Zint::Telex::create },
        { "zint", "pls", QT_TR_NOOP("UK Plessey"), TT | C | F, "0000000000", 10, &Zint::Pls::create },
        { "zint", "upc-a", QT_TR_NOOP("UPC-A"), TT | C, "12345678901", 11, &Zint::UpcA::create },
        { "zint", "upc-e", QT_TR_NOOP("UPC-E"), TT | C, "1234567", 7, &Zint::UpcE::create },
        { "zint", "upus10", QT_TR_NOOP("UPU S10"), TT | C, "EE876543216CA", 13, &Zint::UpuS10::create },
        { "zint", "usps", QT_TR_NOOP("USPS Intelligent Mail"), C | F, "12345678901234567890", 20,
            &Zint::Usps::create },
        // preferedN 27 although the example has 17 characters
        { "zint", "vin", QT_TR_NOOP("VIN (Vehicle ID Number)"), TT | C, "12345678701234567", 27,
            &Zint::Vin::create },
    };
    *count = std::size(StyleTable);
    return StyleTable;
}

// Makes one pass over the table, appending to the static lists rather than to members of the
// object. Running it twice would enter each style twice, which is why init() guards it.
Backends::Backends()
{
    std::size_t count = 0;
    const StyleRow *table = styleTable(&count);
    for (std::size_t i = 0; i < count; ++i) {
        const StyleRow &row = table[i];
        const QString backendId = QString::fromLatin1(row.backendId);
        // Many rows share a backend, so it is registered at its first row only; registerBackend()
        // itself does not look for duplicates. Built-in rows skip this because their backend id is
        // empty.
        if (!backendId.isEmpty() && !mBackendIdList.contains(backendId)) {
            const BackendRow *backend = findBackend(backendId);
            registerBackend(backendId, backend ? QString::fromLatin1(backend->name) : backendId);
        }
        const QString id = QString::fromLatin1(row.id);
        // The factory key joins both ids, for example "zint::code39", which keeps it apart from
        // the built-in style of the same id. Rows without a creator are left to the built-in
        // encoders' own registration.
        if (row.create)
            brekode::Factory::registerType(
                QString(backendId + QStringLiteral("::") + id).toStdString(), row.create);

        // Translation happens once, here, and the result is stored in the Style. A translator must
        // therefore be installed before init() for its names to appear. QT_TR_NOOP in the table
        // only marks the text for extraction, and rows flagged Untranslated go without it.
        const QString name = (row.flags & Untranslated) ? QString::fromLatin1(row.name) : tr(row.name);
        // Each masked value converts to bool, true for any nonzero result. A row with TT | C | F
        // has 0x17: text, optional text, checksum and freeform are true, and optional checksum is
        // false.
        registerStyle(id, backendId, name, row.flags & Text, row.flags & TextOptional, row.flags & Checksum,
            row.flags & ChecksumOptional, QString::fromLatin1(row.defaultDigits), row.flags & Freeform,
            row.preferedN);
    }
}

// Fills the shared lists on the first call; later calls find the instance and change nothing, so
// calling it again does not duplicate entries.
void Backends::init()
{
    static Backends *instance = nullptr; // lives until exit
    if (!instance)
        instance = new Backends;
}

// Names only the external backends. Built-in styles have to be looked up with an empty backend id,
// which is not in this list.
const QStringList &Backends::backendList()
{
    return mBackendIdList;
}

// An id that was not registered, including the empty id of the built-in styles, gives an empty
// string.
QString Backends::backendName(const QString &backendId)
{
    return mBackendNameMap.value(backendId);
}

const QList<Style> &Backends::styleList()
{
    return mStyleList;
}

// After init() this is the first table row, the built-in Code 39, so reordering the table changes
// what style() falls back to.
const Style &Backends::defaultStyle()
{
    static const Style none; // only before init()
    return mStyleList.isEmpty() ? none : mStyleList.first();
}

// Searches for the exact pair of ids, case included. An unknown pair gives the default style
// instead of an error, so a caller that must tell a miss from a hit has to ask isKnownStyle().
const Style &Backends::style(const QString &backendId, const QString &id)
{
    for (const Style &s : mStyleList) {
        if (s.backendId() == backendId && s.id() == id)
            return s;
    }
    return defaultStyle();
}

// Tells whether this style would encode this data as GS1. Styles of other backends are refused at
// once, and a zint style that is not in the table gives false as well.
bool Backends::encodesGs1(const Style &style, const QString &data)
{
    if (style.backendId() != QLatin1String("zint"))
        return false;
    // The adapter's own answer, so that no check can differ from what it encodes. The adapter is
    // made from the table, not the factory: a plug-in asks this without a registry of its own.
    std::size_t count = 0;
    const StyleRow *table = styleTable(&count);
    for (std::size_t i = 0; i < count; ++i) {
        if (style.backendId() != QLatin1String(table[i].backendId) || style.id() != QLatin1String(table[i].id))
            continue;
        // A new encoder is made for each question and freed on return, so no encoder state carries
        // over from one call to the next.
        std::unique_ptr<brekode::Barcode> encoder(table[i].create ? table[i].create() : nullptr);
        // The cast also yields null for a null encoder, so a row without a creator and an encoder
        // that is not a zint adapter both end in the same false.
        auto *adapter = dynamic_cast<Zint::Base *>(encoder.get());
        if (!adapter)
            return false;
        // symbology() is read only after this call, so the order must stay. The empty string is
        // all that gets encoded; the caller's data goes only to Zint::encodesGs1.
        adapter->encode(std::string());
        return Zint::encodesGs1(adapter->symbology(), data.toStdString());
    }
    return false;
}

// Checks the table and not the registered list, so the answer does not depend on init(), and a
// miss is reported instead of being replaced by the default style.
bool Backends::isKnownStyle(const Style &style)
{
    std::size_t count = 0;
    const StyleRow *table = styleTable(&count);
    for (std::size_t i = 0; i < count; ++i) {
        if (style.backendId() == QLatin1String(table[i].backendId) && style.id() == QLatin1String(table[i].id))
            return true;
    }
    return false;
}

// Looks only at the start of the data and does not check that the number is a real application
// identifier or that the rest fits it.
bool Backends::looksLikeGs1(const QString &data)
{
    // Accepts leading blanks, then two to four ASCII digits between brackets or parentheses.
    // "[01]123" and " (310)5" match; "[1]5" has too few digits and "01123" has no bracket. The
    // pattern is static so that it is built only once.
    static const QRegularExpression bracketedAi(QStringLiteral("^\\s*[\\[\\(][0-9]{2,4}[\\]\\)]"));
    return bracketedAi.match(data).hasMatch();
}

// Finds data written like GS1 that the chosen style would carry as plain characters.
// "[01]12345678901231" in the built-in Code 39 gives true, because encodesGs1() refuses styles
// outside zint.
bool Backends::carriesGs1AsText(const Style &style, const QString &data)
{
    return looksLikeGs1(data) && !encodesGs1(style, data);
}

// Picks the rule by which the data of a style is to be checked. GS1 is asked first because it
// depends on the data too; the other rules follow from the style's id alone.
Backends::DataCheck Backends::dataCheck(const Style &style, const QString &data)
{
    if (encodesGs1(style, data))
        return DataCheck::Gs1;
    // The full id is preferred and the plain id used when it is empty. Upper case and underscores
    // bring spellings together, so that "ean-13" and "EAN_13" both become EAN_13.
    QString key = style.fullId().isEmpty() ? style.id() : style.fullId();
    key = key.toUpper().replace(QLatin1Char('-'), QLatin1Char('_'));
    // The form with an underscore may stand anywhere in the key, which allows for text around it,
    // while the form without one must be the whole key. An id such as "ean14" therefore matches
    // none of these tests and ends as None.
    if (key.contains(QLatin1String("EAN_13")) || key == QLatin1String("EAN13"))
        return DataCheck::Ean13;
    if (key.contains(QLatin1String("EAN_8")) || key == QLatin1String("EAN8"))
        return DataCheck::Ean8;
    if (key.contains(QLatin1String("UPC_A")) || key == QLatin1String("UPCA"))
        return DataCheck::UpcA;
    return DataCheck::None;
}

// Gives the length of the complete number, check digit included. Gs1 and None give 0, which
// eanUpcPrintedNumber() takes as a reason to return the data unchanged.
int Backends::eanUpcLength(DataCheck check)
{
    switch (check) {
    case DataCheck::Ean13:
        return 13;
    case DataCheck::Ean8:
        return 8;
    case DataCheck::UpcA:
        return 12;
    default:
        return 0;
    }
}

// These names are fixed and do not pass through tr(). Gs1 and None give an empty string.
QString Backends::eanUpcName(DataCheck check)
{
    switch (check) {
    case DataCheck::Ean13:
        return QStringLiteral("EAN-13");
    case DataCheck::Ean8:
        return QStringLiteral("EAN-8");
    case DataCheck::UpcA:
        return QStringLiteral("UPC-A");
    default:
        return QString();
    }
}

// Appends the check digit when exactly that digit is missing. Data of another length, including a
// number that is already complete, comes back as it was; an existing check digit is not verified.
QString Backends::eanUpcPrintedNumber(const QString &data, int length)
{
    if (length < 2 || data.size() != length - 1)
        return data;
    int sum = 0;
    int weight = 3; // the digit next to the check digit weighs 3
    // Goes from right to left so that the weights 3 and 1 fall correctly for odd and even lengths
    // alike. For "123456789012" and length 13 the sum is 6+1+0+9+24+7+18+5+12+3+6+1 = 92.
    for (qsizetype i = data.size() - 1; i >= 0; --i) {
        // Compares with ASCII digits directly, since QChar::isDigit would also accept digits of
        // other scripts, for which subtracting '0' gives no value from 0 to 9.
        const QChar c = data.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return data;
        sum += weight * (c.unicode() - '0');
        // Switches between the two weights: 4 - 3 = 1, then 4 - 1 = 3.
        weight = 4 - weight;
    }
    // The digit raises the sum to a multiple of ten: 92 gives 10 - 2 = 8, so the result is
    // 1234567890128. The outer remainder is for sums that already end in 0, where 10 - 0 would not
    // be a single digit.
    return data + QChar('0' + (10 - sum % 10) % 10);
}

// Keeps the list and the map in step: the list holds the order, the map the names. The caller must
// make sure that the id is new, or the list would hold it twice.
void Backends::registerBackend(const QString &id, const QString &name)
{
    mBackendIdList.append(id);
    mBackendNameMap.insert(id, name);
}

// Appends without looking for an equal pair of ids. If a pair were entered twice, style() would
// find only the first.
void Backends::registerStyle(const QString &id, const QString &backendId, const QString &name, bool canText,
    bool textOptional, bool canChecksum, bool checksumOptional, const QString &defaultDigits,
    bool canFreeform, int preferedN)
{
    mStyleList.append(Style(id, backendId, name, canText, textOptional, canChecksum, checksumOptional,
        defaultDigits, canFreeform, preferedN));
}

} // namespace quorvel::barcode
