/*
 * Answers what the OKI printers can do, how they start out and which media they take. Each of the
 * three queries first looks the model up by its exact name and gives an empty answer when there is
 * none; after that one table row decides the rest, the roll or sheet branch included. Roll models
 * turn rows of white-ink advice into media, while sheet models merge four presets with the entries
 * that the media-file loader returns. Nothing is kept between calls, so an answer depends on the
 * model name and, for sheet media, on the files present at that moment.
 */
#include "OkiPrinterProfilePlugin.h"

#include "OkiSheetMedia_p.h"

#include <QSet>

#include <iterator>

using talv::plugins::MediaProfile;
using talv::plugins::PrinterCapabilities;
using talv::plugins::PrinterProfile;

namespace {

enum class MediaList { Pro10xx, WideRoll, Sheet };

// One OKI model. A model has a white channel exactly when it has a colour mode with white.
struct OkiModel
{
    // Lookup key for findModel() and the source of the default profile's id and name, so renaming
    // a model changes those too.
    const char *name;
    MediaList media;
    const char *printerFamily;
    const char *colorMode; // the mode without white
    const char *whiteColorMode; // null without a white channel
    double maxWidthMm;
    double maxLabelLengthMm;
    const char *processColors; // blank-separated, or null
    bool shortRunOptimized;
    // Sheet models: what their media offer.
    const char *pageFormats;
    // The roll rows leave both lists null; only sheetList() reads them, and it runs for Sheet rows
    // alone.
    const char *feedSources;
};

// printerModels() lists the names in this order. The fields are filled by position, so a new field
// needs a value in each row, or a place at the end, where a row without it gets zero or null.
const OkiModel models[] = {
    { "OKI Pro1040", MediaList::Pro10xx, "OKI Pro10xx", "CMYK", nullptr, 125, 1300, nullptr, true, nullptr,
        nullptr },
    { "OKI Pro1050", MediaList::Pro10xx, "OKI Pro10xx", "CMYK", "CMYK+W", 125, 1300, nullptr, true, nullptr,
        nullptr },
    { "OKI Pro330", MediaList::WideRoll, "OKI Pro330", "CMY", nullptr, 330, 1200, "C M Y", false, nullptr,
        nullptr },
    { "OKI Pro9541", MediaList::WideRoll, "OKI Pro95xx", "CMYK", "CMYK+W", 330, 1200, nullptr, false, nullptr,
        nullptr },
    { "OKI Pro9542", MediaList::WideRoll, "OKI Pro95xx", "CMYK", "CMYK+W", 330, 1200, nullptr, false, nullptr,
        nullptr },
    { "OKI Pro8432", MediaList::WideRoll, "OKI Pro8432", "CMYK", "CMYW", 297, 1200, "C M Y W", false, nullptr,
        nullptr },
    { "OKI PLAVI ES9542R", MediaList::WideRoll, "PLAVI ES9542R", "CMYK", "CMYK+W", 330, 1200, nullptr, false,
        nullptr, nullptr },
    { "OKI C651", MediaList::Sheet, "OKI CMYK Sheet", "CMYK", nullptr, 320, 457, nullptr, false,
        "A6 A5 A4 custom-sheet", "tray1 multipurpose bypass" },
    { "OKI C844", MediaList::Sheet, "OKI CMYK Sheet", "CMYK", nullptr, 320, 457, nullptr, false,
        "A6 A5 A4 A3 SRA3 custom-sheet", "tray1 tray2 multipurpose bypass" },
    { "OKI CMYK Sheet", MediaList::Sheet, "OKI CMYK Sheet", "CMYK", nullptr, 320, 457, nullptr, false,
        "A6 A5 A4 custom-sheet", "tray1 multipurpose bypass" },
};

const char *const qtPrintBackend = "com.talv.print.qt";

// Splits at blanks and drops empty parts, so "C M Y" gives three items and a doubled blank adds
// none. An item can't contain a blank itself, so names in these lists must do without one, as
// "custom-sheet" does.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Whole, case-sensitive names only.
const OkiModel *findModel(const QString &name)
{
    // The result points into the constant table: callers must not free it, and it stays valid as
    // long as the library is loaded. Null means an unknown name, which the public queries turn
    // into an empty answer.
    for (const OkiModel &model : models) {
        if (name == QLatin1String(model.name))
            return &model;
    }
    return nullptr;
}

// False for an unknown model as well, so a caller can't tell it from a model without white.
bool isWhiteModel(const QString &model)
{
    const OkiModel *found = findModel(model);
    return found && found->whiteColorMode;
}

bool isSheet(const OkiModel &model)
{
    return model.media == MediaList::Sheet;
}

// White-ink advice for one roll medium.
struct WhiteAdvice
{
    const char *strategy;
    int densityPercent;
    bool requiresUnderprint;
    // Blank-separated for words(). "none" is a mode like the others, so advice without white still
    // gives a list of one item.
    const char *modes;
};

// Writes the same five keys for each roll medium, whether white is advised or not. A row with
// noWhite gives strategy "none", density 0, no underprint and modes { "none" }, so readers need
// not handle a missing key.
QVariantMap whiteMediaOptions(const QString &whiteStrategy, int defaultWhiteDensityPercent,
    bool requiresUnderprint, const QStringList &recommendedWhiteModes)
{
    return {
        { QStringLiteral("whiteStrategy"), whiteStrategy },
        { QStringLiteral("defaultWhiteDensityPercent"), defaultWhiteDensityPercent },
        { QStringLiteral("requiresUnderprint"), requiresUnderprint },
        { QStringLiteral("recommendedWhiteModes"), recommendedWhiteModes },
        // Object-level white is always a RIP job, whatever the printer's driver can do.
        { QStringLiteral("requiresRipForObjectWhite"), true },
    };
}

MediaProfile rollMedia(const QString &id, const QString &name, const QString &material,
    const QString &sensing, double widthMm, double gapMm, const QVariantMap &properties)
{
    MediaProfile media;
    media.id = id;
    media.name = name;
    media.material = material;
    media.sensing = sensing;
    media.widthMm = widthMm;
    media.gapMm = gapMm;
    media.properties = properties;
    return media;
}

// A roll medium; `onWhite` replaces `advice` on a model with a white channel, where it is set.
struct RollMediaRow
{
    const char *id;
    const char *name;
    const char *material;
    const char *sensing;
    double widthMm;
    // 3 on the gap-sensed rows, 0 on the black-mark and manual ones.
    double gapMm;
    WhiteAdvice advice;
    WhiteAdvice onWhite;
};

const WhiteAdvice noWhite = { "none", 0, false, "none" };
// Its null strategy sends rollList() back to the row's `advice`; the other values are not read.
const WhiteAdvice unset = { nullptr, 0, false, nullptr };
const WhiteAdvice optionalUnderprint = { "optional-underprint", 70, false, "none underprint spotWhite" };
const WhiteAdvice underprintRequired = { "underprint-required", 100, true, "underprint spotWhite whiteOnly" };

// On these two models the white test is the same whether it asks for "OKI Pro1050" by name or
// for a white channel: of the two, only the Pro1050 has one.
const RollMediaRow pro10xxMedia[] = {
    { "paper-gap-76", "Paper roll 76 mm gap sensor", "paper", "gap", 76, 3, noWhite, unset },
    { "paper-gap-100", "Paper roll 100 mm gap sensor", "paper", "gap", 100, 3, noWhite, unset },
    { "pp-gap-100", "PP roll 100 mm gap sensor", "polypropylene", "gap", 100, 3, noWhite,
        optionalUnderprint },
    { "transparent-mark-100", "Transparent roll 100 mm black mark", "transparent", "black-mark", 100, 0,
        { "driver-cmyk-only", 0, false, "none" }, underprintRequired },
    { "paper-gap-125", "Paper roll 125 mm gap sensor", "paper", "gap", 125, 3, noWhite, unset },
};

// Rows 2 to 5 advise white on every wide model, the Pro330 without a white channel included.
const RollMediaRow wideRollMedia[] = {
    { "paper-gap-100", "Paper roll 100 mm gap sensor", "paper", "gap", 100, 3, noWhite, unset },
    { "pp-gap-100", "PP roll 100 mm gap sensor", "polypropylene", "gap", 100, 3, optionalUnderprint, unset },
    { "transparent-mark-100", "Transparent roll 100 mm black mark", "transparent", "black-mark", 100, 0,
        underprintRequired, unset },
    { "black-mark-100", "Black roll 100 mm black mark", "black", "black-mark", 100, 0,
        { "white-first", 100, true, "underprint spotWhite whiteOnly" }, unset },
    { "metallic-mark-100", "Metallic roll 100 mm black mark", "metallic", "black-mark", 100, 0,
        { "white-density-managed", 85, true, "underprint spotWhite" }, unset },
    { "paper-gap-150", "Paper roll 150 mm gap sensor", "paper", "gap", 150, 3, noWhite, unset },
    { "pp-gap-203", "PP roll 203 mm gap sensor", "polypropylene", "gap", 203, 3, noWhite,
        optionalUnderprint },
    { "sheet-a4-transfer", "A4 transfer/sheet workflow", "sheet", "manual", 210, 0, noWhite,
        { "driver-managed-white", 70, false, "none underprint spotWhite" } },
};

// A built-in sheet medium; null lists take the model's.
struct SheetMediaRow
{
    const char *id;
    const char *name;
    const char *material;
    // A list given here holds for each sheet model: labels and card stay on "multipurpose bypass"
    // even on the OKI C844, which has two trays.
    const char *feedSources;
    const char *mediaType;
    const char *recommendedFeed;
    // False leaves the "requiresManualFeed" key out instead of writing false.
    bool requiresManualFeed;
    bool customOkiMediaType;
};

const SheetMediaRow sheetMediaRows[] = {
    { "oki-sheet-plain", "OKI sheet plain paper", "plain-paper", nullptr, "Plain", "tray1", false, false },
    { "oki-sheet-label", "OKI sheet labels / adhesive stock", "sheet-label", "multipurpose bypass", "Labels",
        "multipurpose", true, false },
    { "oki-sheet-card", "OKI sheet card/heavy media", "card", "multipurpose bypass", "CardStock",
        "multipurpose", true, false },
    { "oki-sheet-custom", "OKI custom media type", "custom", nullptr, "Custom", "bypass", false, true },
};

// Makes one medium per row from begin up to, but not including, end, in table order. The model
// matters only through its white channel, which picks between the two pieces of advice in a row.
QList<MediaProfile> rollList(const OkiModel &model, const RollMediaRow *begin, const RollMediaRow *end)
{
    const bool white = model.whiteColorMode != nullptr;
    QList<MediaProfile> list;
    for (const RollMediaRow *row = begin; row != end; ++row) {
        // Both conditions are needed. "pp-gap-203" gives density 70 on the OKI Pro9541 and 0 on
        // the OKI Pro330, which has no white channel; "black-mark-100" has no `onWhite`, so it
        // gives 100 on both.
        const WhiteAdvice &advice = white && row->onWhite.strategy ? row->onWhite : row->advice;
        list.append(rollMedia(QLatin1String(row->id), QLatin1String(row->name), QLatin1String(row->material),
            QLatin1String(row->sensing), row->widthMm, row->gapMm,
            whiteMediaOptions(QLatin1String(advice.strategy), advice.densityPercent,
                advice.requiresUnderprint, words(advice.modes))));
    }
    return list;
}

// Puts the built-in media first, in row order, then the file entries that don't clash with them.
// The model's page formats and feed sources serve twice: in the presets, and as defaults for file
// entries that name none.
QList<MediaProfile> sheetList(const OkiModel &model)
{
    const QStringList pageFormats = words(model.pageFormats);
    const QStringList feedSources = words(model.feedSources);
    QList<MediaProfile> list;
    QSet<QString> builtInIds;
    for (const SheetMediaRow &row : sheetMediaRows) {
        QVariantMap given { { QStringLiteral("mediaType"), QLatin1String(row.mediaType) },
            { QStringLiteral("recommendedFeed"), QLatin1String(row.recommendedFeed) },
            { QStringLiteral("whiteStrategy"), QStringLiteral("none") } };
        if (row.requiresManualFeed)
            given.insert(QStringLiteral("requiresManualFeed"), true);
        if (row.customOkiMediaType)
            given.insert(QStringLiteral("customOkiMediaType"), true);
        list.append(
            oki::sheetMedia(QLatin1String(row.id), QLatin1String(row.name), QLatin1String(row.material),
                pageFormats, row.feedSources ? words(row.feedSources) : feedSources, given));
        builtInIds.insert(QLatin1String(row.id));
    }
    // A built-in medium always wins over a file's entry of the same id.
    const QList<MediaProfile> external = oki::loadExternalSheetMedia(model.name, pageFormats, feedSources);
    // The loader has already dropped repeated ids among the files, so checking against the
    // built-in ids is enough and the set need not grow. The test is case-sensitive:
    // "OKI-sheet-plain" would pass as a new medium.
    for (const MediaProfile &media : external) {
        if (!builtInIds.contains(media.id))
            list.append(media);
    }
    return list;
}

} // namespace

OkiPrinterProfilePlugin::OkiPrinterProfilePlugin()
    : ProductionPlugin("com.talv.plugins.printer.oki")
{ }

QStringList OkiPrinterProfilePlugin::printerModels() const
{
    QStringList names;
    for (const OkiModel &model : models)
        names.append(QLatin1String(model.name));
    return names;
}

// Fills the fields shared by all models first, then splits into sheet and roll. The white fields
// keep the record's defaults unless the row has a mode with white, so a sheet model reports no
// channel and no white modes.
PrinterCapabilities OkiPrinterProfilePlugin::capabilities(const QString &name) const
{
    PrinterCapabilities caps;
    const OkiModel *model = findModel(name);
    if (!model)
        return caps;

    caps.model = name;
    caps.colorModes = QStringList { QLatin1String(model->colorMode) };
    caps.maxWidthMm = model->maxWidthMm;
    caps.maxLabelLengthMm = model->maxLabelLengthMm;
    caps.extra.insert(QStringLiteral("printerFamily"), QLatin1String(model->printerFamily));
    caps.extra.insert(QStringLiteral("officialDriverFallbackSupported"), true);
    caps.extra.insert(QStringLiteral("officialDriverFallbackBackend"), QLatin1String(qtPrintBackend));

    // Returns early, so nothing below applies to sheet models; a key meant for both kinds must be
    // set above or in both branches.
    if (isSheet(*model)) {
        caps.printerKind = QStringLiteral("sheet-fed");
        caps.resolutions = { 600, 1200 };
        caps.rollFed = false;
        caps.extra.insert(QStringLiteral("ripRecommended"), false);
        caps.extra.insert(QStringLiteral("officialDriverFallbackPurpose"),
            QStringLiteral("CMYK sheet printing through official OKI driver/CUPS/Windows spooler"));
        caps.extra.insert(QStringLiteral("sheetFed"), true);
        caps.extra.insert(QStringLiteral("rollFed"), false);
        caps.extra.insert(QStringLiteral("supportsTraySelection"), true);
        caps.extra.insert(QStringLiteral("feedSources"), words("tray1 tray2 multipurpose bypass"));
        caps.extra.insert(QStringLiteral("pageFormats"), words("A6 A5 A4 A3 SRA3 custom-sheet"));
        caps.extra.insert(QStringLiteral("whiteWorkflowSupported"), false);
        caps.extra.insert(QStringLiteral("customOkiMediaTypesRequired"), true);
        caps.extra.insert(QStringLiteral("customOkiMediaTypesSource"),
            QStringLiteral("OKI driver media definitions / supplied OKI media files"));
        return caps;
    }

    caps.printerKind = QStringLiteral("roll-label");
    caps.resolutions = { 600 };
    caps.mediaSensing = words("gap black-mark continuous");
    caps.rollFed = true;
    caps.extra.insert(QStringLiteral("ripRecommended"), true);
    caps.extra.insert(QStringLiteral("officialDriverFallbackPurpose"),
        QStringLiteral("CMYK and basic driver-managed white output"));
    caps.extra.insert(QStringLiteral("officialDriverFallbackLimitations"),
        QStringList { QStringLiteral("Advanced object-level white separation requires TALV RIP."),
            QStringLiteral(
                "Spot white, underprint masks, spread/choke, and per-object white density depend on "
                "driver support."),
            QStringLiteral(
                "Screening and CMYK+W output ordering are controlled by the official OKI driver.") });
    if (model->shortRunOptimized)
        caps.extra.insert(QStringLiteral("shortRunOptimized"), true);
    if (model->processColors)
        caps.extra.insert(QStringLiteral("processColors"), words(model->processColors));
    // The mode without white stays first and this one goes behind it, as { "CMYK", "CMYW" } for
    // the OKI Pro8432. Channel flag, colour mode and white modes hang on the same test, so they
    // can't contradict each other.
    if (model->whiteColorMode) {
        caps.whiteChannel = true;
        caps.colorModes.append(QLatin1String(model->whiteColorMode));
        caps.whiteModes = words("none underprint overprint whiteOnly spotWhite autoWhite");
    }
    return caps;
}

// Builds a starting profile whose colour mode is one that capabilities() lists, as both read the
// same two fields. An unknown model gets the record as constructed.
PrinterProfile OkiPrinterProfilePlugin::defaultProfile(const QString &name) const
{
    PrinterProfile profile;
    const OkiModel *model = findModel(name);
    if (!model)
        return profile;

    // "OKI PLAVI ES9542R" becomes "oki-plavi-es9542r". Model names must stay distinct after this
    // change, or two models would share an id.
    profile.id = name.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
    profile.name = name + QStringLiteral(" Default");
    profile.model = name;
    profile.dpi = 600;
    // A white model starts in its mode with white.
    profile.colorMode = QLatin1String(model->whiteColorMode ? model->whiteColorMode : model->colorMode);

    QVariantMap &options = profile.options;
    options.insert(QStringLiteral("ripRequired"), false);
    options.insert(QStringLiteral("officialDriverFallbackSupported"), true);
    options.insert(QStringLiteral("officialDriverFallbackBackend"), QLatin1String(qtPrintBackend));
    options.insert(QStringLiteral("whiteChannel"), isWhiteModel(name));
    options.insert(QStringLiteral("shortRunTargetMaxLabels"), 5000);
    // Both branches set "ripRecommended", "rollFed" and the fallback mode; the sheet branch alone
    // adds "sheetFed", a feed source, a page format and a media type.
    if (isSheet(*model)) {
        options.insert(QStringLiteral("ripRecommended"), false);
        options.insert(
            QStringLiteral("officialDriverFallbackMode"), QStringLiteral("driver-managed-cmyk-sheet"));
        options.insert(QStringLiteral("rollFed"), false);
        options.insert(QStringLiteral("sheetFed"), true);
        // "multipurpose" and "A4" appear in the lists of each sheet row, so this start fits all
        // three models.
        options.insert(QStringLiteral("feedSource"), QStringLiteral("multipurpose"));
        options.insert(QStringLiteral("pageFormat"), QStringLiteral("A4"));
        options.insert(QStringLiteral("mediaType"), QStringLiteral("OKI custom media"));
    } else {
        options.insert(QStringLiteral("ripRecommended"), true);
        options.insert(QStringLiteral("officialDriverFallbackMode"), QStringLiteral("driver-managed"));
        options.insert(QStringLiteral("rollFed"), true);
    }
    return profile;
}

QList<MediaProfile> OkiPrinterProfilePlugin::mediaProfiles(const QString &name) const
{
    const OkiModel *model = findModel(name);
    if (!model)
        return {};
    // Without a default label, a compiler that warns about unhandled enumerators points here when
    // MediaList grows; the return below covers a value outside the list.
    switch (model->media) {
    case MediaList::Sheet:
        return sheetList(*model);
    case MediaList::Pro10xx:
        return rollList(*model, std::begin(pro10xxMedia), std::end(pro10xxMedia));
    case MediaList::WideRoll:
        return rollList(*model, std::begin(wideRollMedia), std::end(wideRollMedia));
    }
    return {};
}
