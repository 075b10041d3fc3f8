/*
 * Describes ten Epson ColorWorks label printers from fixed tables; it talks to no device and
 * changes no state. A model name is looked up in the model table, and the row found supplies the
 * capabilities, the default profile and the choice of media presets. printerModels() gives the
 * exact names that the other three calls accept; any other name gets an unfilled answer rather
 * than an error. White-ink hints travel as plain map entries attached to the media presets.
 */
#include "EpsonColorWorksPlugin.h"

#include <iterator>

using talv::plugins::MediaProfile;
using talv::plugins::PrinterCapabilities;
using talv::plugins::PrinterProfile;

namespace {

// Picks the preset list in mediaProfiles(). CompactDesktop also switches on the extra entries of
// that family through isCompactDesktop().
enum class MediaTable { Narrow, Wide, CompactDesktop };

// One model and everything the plug-in says about it.
struct EpsonModel
{
    // Key for every lookup, so it must be unique: indexOf() would find the first of two equal
    // names.
    const char *name;
    const char *resolutions; // dpi, ascending, blank-separated
    const char *colorModes; // plain CMYK first
    // Decides whether white modes are reported; colorModes is not searched for "+W", so both must
    // be set for a white-ink model.
    bool whiteChannel;
    double maxWidthMm;
    const char *inkType;
    int maxSpeedMmS; // 0: not stated
    const char *connectivity; // separated by "|", as an entry has a blank
    bool extendedGamut;
    bool autoCutter;
    bool highSpeed;
    const char *region; // the compact desktop models only
    int defaultDpi;
    // Has to appear in colorModes. Models with more than one mode name the last one, so the C4000
    // starts in CMYK+W and the C6000A in CMYK+ExtGamut.
    const char *defaultColorMode;
    MediaTable media;
};

const char *const lanOnly = "USB|Ethernet";
const char *const lanWifi = "USB|Ethernet|optional Wi-Fi";

// Rows are filled by position. The three flags after the connectivity are extended gamut, cutter
// and high speed in that order, and a swap would still compile: "false, true, false" for the C6500
// means a cutter alone. New rows may go anywhere, as the name list is built from this table.
const EpsonModel models[] = {
    { "Epson ColorWorks C3500", "360 720", "CMYK", false, 112.0, "dye", 65, lanOnly, false, false, false,
        nullptr, 720, "CMYK", MediaTable::Narrow },
    { "Epson ColorWorks CW-D3800e", "600 1200", "CMYK", false, 107.95, "dye", 0, lanWifi, false, false, false,
        "Europe", 1200, "CMYK", MediaTable::CompactDesktop },
    { "Epson ColorWorks CW-D3800u", "600 1200", "CMYK", false, 107.95, "dye", 0, lanWifi, false, false, false,
        "North America", 1200, "CMYK", MediaTable::CompactDesktop },
    { "Epson ColorWorks C4000", "360 720", "CMYK CMYK+W", true, 112.0, "pigment", 70, lanOnly, false, false,
        false, nullptr, 720, "CMYK+W", MediaTable::Narrow },
    { "Epson ColorWorks C6000", "360 720", "CMYK", false, 203.0, "pigment", 103, lanOnly, false, false, false,
        nullptr, 720, "CMYK", MediaTable::Wide },
    { "Epson ColorWorks C6000A", "360 720 1440", "CMYK CMYK+ExtGamut", false, 203.0, "pigment", 103, lanOnly,
        true, false, false, nullptr, 720, "CMYK+ExtGamut", MediaTable::Wide },
    { "Epson ColorWorks C6500", "360 720", "CMYK", false, 203.0, "pigment", 103, lanOnly, false, true, false,
        nullptr, 720, "CMYK", MediaTable::Wide },
    { "Epson ColorWorks C6500A", "360 720 1440", "CMYK CMYK+ExtGamut", false, 203.0, "pigment", 103, lanOnly,
        true, true, false, nullptr, 720, "CMYK+ExtGamut", MediaTable::Wide },
    { "Epson ColorWorks C7500", "600", "CMYK", false, 108.0, "pigment", 298, lanOnly, false, false, true,
        nullptr, 600, "CMYK", MediaTable::Narrow },
    { "Epson ColorWorks C7500G", "600", "CMYK CMYK+W", true, 108.0, "pigment", 298, lanOnly, false, false,
        true, nullptr, 600, "CMYK+W", MediaTable::Narrow },
};

// Keeps one name for each row in row order, which is what lets findModel() use a position in this
// list as an index into models. The table holds constants only, so it is ready before this runs at
// load time.
QStringList buildModelList()
{
    QStringList names;
    for (const EpsonModel &model : models)
        names.append(QLatin1String(model.name));
    return names;
}

// Built when the library is loaded, released when it is unloaded.
const QStringList kAllModels = buildModelList();

// No trade-press article could be checked when this table was written, so the citation names
// only what is known and says so, rather than quoting a headline nobody verified.
const char *const sourceCitation
    = "Epson product announcement of the ColorWorks CW-D3800 compact desktop colour label "
      "printers (publication, date and headline not verified)";

const EpsonModel *findModel(const QString &name)
{
    // The match is exact and case-sensitive: "Epson ColorWorks C4000" is at position 3 and gives
    // models[3], while "C4000" gives -1 and so null. The pointer refers to the table and needs no
    // freeing.
    const int index = kAllModels.indexOf(name);
    return index < 0 ? nullptr : &models[index];
}

QStringList split(const char *text, char separator = ' ')
{
    // Empty pieces are skipped, so a doubled separator adds no entry. With "|",
    // "USB|Ethernet|optional Wi-Fi" gives three entries and keeps the blank in the last.
    return QString::fromLatin1(text).split(QLatin1Char(separator), Qt::SkipEmptyParts);
}

QList<int> numbers(const char *text)
{
    QList<int> list;
    for (const QString &word : split(text))
        list.append(word.toInt());
    return list;
}

bool isCompactDesktop(const EpsonModel &model)
{
    return model.media == MediaTable::CompactDesktop;
}

QVariantMap whiteOpts(const QString &strategy, int density, bool requiresUnderprint, const QStringList &modes)
{
    return { { QStringLiteral("whiteStrategy"), strategy },
        { QStringLiteral("defaultWhiteDensityPercent"), density },
        { QStringLiteral("requiresUnderprint"), requiresUnderprint },
        { QStringLiteral("recommendedWhiteModes"), modes } };
}

MediaProfile media(const QString &id, const QString &name, const QString &material, const QString &sensing,
    double widthMm, double gapMm, const QVariantMap &properties)
{
    MediaProfile preset;
    preset.id = id;
    preset.name = name;
    preset.material = material;
    preset.sensing = sensing;
    preset.widthMm = widthMm;
    preset.gapMm = gapMm;
    preset.properties = properties;
    return preset;
}

// How a medium depends on white ink. UnderprintRequired and WhiteFirst both demand an underprint
// at full density; the other two white cases set a lower density and also allow printing without
// white, as "none" is among their modes.
enum class White { None, UnderprintRequired, DensityManaged, WhiteFirst, OptionalUnderprint };

QVariantMap whiteProperties(White white)
{
    switch (white) {
    // Leaves the switch for the empty map at the end, so a preset without white hints has none of
    // these keys. A reader must allow for that.
    case White::None:
        break;
    case White::UnderprintRequired:
        return whiteOpts(
            QStringLiteral("underprint-required"), 100, true, split("underprint whiteOnly spotWhite"));
    case White::DensityManaged:
        return whiteOpts(
            QStringLiteral("white-density-managed"), 80, false, split("none underprint spotWhite"));
    case White::WhiteFirst:
        return whiteOpts(QStringLiteral("white-first"), 100, true, split("underprint whiteOnly spotWhite"));
    case White::OptionalUnderprint:
        return whiteOpts(
            QStringLiteral("optional-underprint"), 70, false, split("none underprint spotWhite"));
    }
    return {};
}

// A preset of the two media tables; gap media have a 3 mm gap, black-mark media none.
struct MediaRow
{
    // Ids in the wide table end in "w", which keeps "paper-matte-gap-100w" apart from the narrow
    // "paper-matte-gap-100".
    const char *id;
    const char *name; // UTF-8: the tables put an em dash between size and sensing
    const char *material;
    // Sets both the sensing word and the gap in fromRows(), so the two cannot disagree.
    bool blackMark;
    // The width that is compared and reported; the ones in id and name are text and have to be
    // kept equal by hand.
    double widthMm;
    White white;
};

const MediaRow wideRows[] = {
    { "paper-matte-gap-100w", "Matte paper 100 mm — gap", "paper", false, 100.0, White::None },
    { "paper-matte-gap-150w", "Matte paper 150 mm — gap", "paper", false, 150.0, White::None },
    { "paper-matte-gap-203w", "Matte paper 203 mm — gap", "paper", false, 203.0, White::None },
    { "paper-gloss-gap-100w", "Gloss paper 100 mm — gap", "paper-gloss", false, 100.0, White::None },
    { "paper-gloss-gap-150w", "Gloss paper 150 mm — gap", "paper-gloss", false, 150.0, White::None },
    { "paper-gloss-gap-203w", "Gloss paper 203 mm — gap", "paper-gloss", false, 203.0, White::None },
    { "pp-matte-gap-100w", "PP matte 100 mm — gap", "polypropylene", false, 100.0, White::None },
    { "pp-matte-gap-150w", "PP matte 150 mm — gap", "polypropylene", false, 150.0, White::None },
    { "pp-matte-gap-203w", "PP matte 203 mm — gap", "polypropylene", false, 203.0, White::None },
    { "pp-gloss-gap-100w", "PP gloss 100 mm — gap", "polypropylene-gloss", false, 100.0, White::None },
    { "pp-gloss-gap-203w", "PP gloss 203 mm — gap", "polypropylene-gloss", false, 203.0, White::None },
    { "polyester-matte-mark-150w", "Polyester matte 150 mm — black mark", "polyester", true, 150.0,
        White::None },
    { "polyester-matte-mark-203w", "Polyester matte 203 mm — black mark", "polyester", true, 203.0,
        White::None },
    { "transparent-gap-100w", "Transparent 100 mm — gap", "transparent", false, 100.0,
        White::UnderprintRequired },
    { "transparent-gap-150w", "Transparent 150 mm — gap", "transparent", false, 150.0,
        White::UnderprintRequired },
    { "metallic-gap-100w", "Metallic 100 mm — gap", "metallic", false, 100.0, White::DensityManaged },
    { "metallic-gap-150w", "Metallic 150 mm — gap", "metallic", false, 150.0, White::DensityManaged },
    { "black-vinyl-mark-100w", "Black vinyl 100 mm — black mark", "vinyl-black", true, 100.0,
        White::WhiteFirst },
};

const MediaRow narrowRows[] = {
    { "paper-matte-gap-60", "Matte paper 60 mm — gap", "paper", false, 60.0, White::None },
    { "paper-matte-gap-80", "Matte paper 80 mm — gap", "paper", false, 80.0, White::None },
    { "paper-matte-gap-100", "Matte paper 100 mm — gap", "paper", false, 100.0, White::None },
    { "paper-matte-gap-112", "Matte paper 112 mm — gap", "paper", false, 112.0, White::None },
    { "paper-gloss-gap-80", "Gloss paper 80 mm — gap", "paper-gloss", false, 80.0, White::None },
    { "paper-gloss-gap-100", "Gloss paper 100 mm — gap", "paper-gloss", false, 100.0, White::None },
    { "pp-matte-gap-80", "PP matte 80 mm — gap", "polypropylene", false, 80.0, White::None },
    { "pp-matte-gap-100", "PP matte 100 mm — gap", "polypropylene", false, 100.0, White::None },
    { "pp-gloss-gap-80", "PP gloss 80 mm — gap", "polypropylene-gloss", false, 80.0, White::None },
    { "pp-gloss-gap-100", "PP gloss 100 mm — gap", "polypropylene-gloss", false, 100.0, White::None },
    { "polyester-matte-mark-80", "Polyester matte 80 mm — black mark", "polyester", true, 80.0, White::None },
    { "polyester-gloss-mark-80", "Polyester gloss 80 mm — black mark", "polyester-gloss", true, 80.0,
        White::None },
    { "transparent-gap-80", "Transparent polyester 80 mm — gap", "transparent", false, 80.0,
        White::UnderprintRequired },
    { "transparent-mark-80", "Transparent polyester 80 mm — black mark", "transparent", true, 80.0,
        White::UnderprintRequired },
    { "synthetic-white-gap-80", "White synthetic 80 mm — gap (CMYK+W models)", "synthetic-white", false, 80.0,
        White::OptionalUnderprint },
    { "black-vinyl-mark-80", "Black vinyl 80 mm — black mark (CMYK+W models)", "vinyl-black", true, 80.0,
        White::WhiteFirst },
    { "metallic-gap-80", "Metallic silver 80 mm — gap", "metallic", false, 80.0, White::DensityManaged },
};

// The narrowest media path of the compact desktop models.
const double compactMaxWidthMm = 108.0;

// Turns table rows into presets in table order. The array size is deduced, so added rows are
// picked up without a count. A limit of 0 means none; otherwise wider rows are skipped and a row
// of exactly the limit stays. With 108, the 112 mm paper goes and the 100 mm paper stays.
template<size_t N> QList<MediaProfile> fromRows(const MediaRow (&rows)[N], double maxWidthMm = 0.0)
{
    QList<MediaProfile> list;
    for (const MediaRow &row : rows) {
        if (maxWidthMm > 0.0 && row.widthMm > maxWidthMm)
            continue;
        // The name is the one field decoded as UTF-8, for its em dash; read as Latin-1 it would
        // come out garbled. A black-mark row such as "polyester-matte-mark-80" gets "black-mark"
        // and a gap of 0, a gap row gets "gap" and 3.
        list.append(media(QLatin1String(row.id), QString::fromUtf8(row.name), QLatin1String(row.material),
            row.blackMark ? QStringLiteral("black-mark") : QStringLiteral("gap"), row.widthMm,
            row.blackMark ? 0.0 : 3.0, whiteProperties(row.white)));
    }
    return list;
}

QList<MediaProfile> wideMedia()
{
    return fromRows(wideRows);
}

QList<MediaProfile> narrowMedia()
{
    return fromRows(narrowRows);
}

// Fanfold and badge stock of the compact desktop models; their names use a plain hyphen.
QList<MediaProfile> compactDesktopMedia()
{
    const QString paper = QStringLiteral("paper");
    const QString gap = QStringLiteral("gap");
    // Written out by hand because MediaRow has no place for the feed and workflow entries. No
    // width limit is applied to these, so a new one has to be checked against the limit above; 102
    // and 80 mm fit within 108.
    return {
        media(QStringLiteral("paper-matte-fanfold-102"), QStringLiteral("Matte paper 102 mm - fanfold"),
            paper, gap, 102.0, 3.0,
            { { QStringLiteral("feed"), QStringLiteral("fanfold") },
                { QStringLiteral("escLabelRecommended"), true } }),
        media(QStringLiteral("shipping-label-fanfold-102"), QStringLiteral("Shipping label 102 mm - fanfold"),
            paper, gap, 102.0, 3.0,
            { { QStringLiteral("feed"), QStringLiteral("fanfold") },
                { QStringLiteral("workflow"), QStringLiteral("shipping-label") } }),
        media(QStringLiteral("visitor-badge-roll-80"), QStringLiteral("Visitor badge 80 mm - roll"),
            QStringLiteral("badge-paper"), gap, 80.0, 3.0,
            { { QStringLiteral("feed"), QStringLiteral("roll") },
                { QStringLiteral("workflow"), QStringLiteral("visitor-badge") } }),
    };
}

} // namespace

EpsonColorWorksPlugin::EpsonColorWorksPlugin()
    : ProductionPlugin("com.talv.plugins.printer.epson.colorworks")
{ }

QStringList EpsonColorWorksPlugin::printerModels() const
{
    return kAllModels;
}

PrinterCapabilities EpsonColorWorksPlugin::capabilities(const QString &name) const
{
    PrinterCapabilities caps;
    const EpsonModel *model = findModel(name);
    if (!model)
        return caps;

    caps.model = name;
    caps.printerKind = QStringLiteral("roll-label");
    caps.resolutions = numbers(model->resolutions);
    caps.colorModes = split(model->colorModes);
    caps.whiteChannel = model->whiteChannel;
    if (model->whiteChannel)
        caps.whiteModes = split("none underprint overprint whiteOnly spotWhite");
    caps.maxWidthMm = model->maxWidthMm;
    caps.maxLabelLengthMm = 10000.0;
    caps.mediaSensing = split("gap black-mark continuous");
    caps.rollFed = true;

    QVariantMap &extra = caps.extra;
    extra.insert(QStringLiteral("officialDriverFallbackSupported"), true);
    extra.insert(QStringLiteral("officialDriverFallbackBackend"), QStringLiteral("com.talv.print.qt"));
    extra.insert(QStringLiteral("vendor"), QStringLiteral("Epson"));
    extra.insert(QStringLiteral("series"), QStringLiteral("ColorWorks"));
    extra.insert(QStringLiteral("inkType"), QLatin1String(model->inkType));
    // The key is left out for the CW-D3800 models, whose speed is 0 in the table. A reader must
    // take its absence as unknown, not as zero.
    if (model->maxSpeedMmS > 0)
        extra.insert(QStringLiteral("maxSpeedMmS"), model->maxSpeedMmS);
    extra.insert(QStringLiteral("connectivity"), split(model->connectivity, '|'));
    // This flag and the next two are present when true and absent when false, so a lookup has to
    // default to false.
    if (model->extendedGamut)
        extra.insert(QStringLiteral("extendedGamut"), true);
    if (model->autoCutter)
        extra.insert(QStringLiteral("autoCutter"), true);
    if (model->highSpeed)
        extra.insert(QStringLiteral("highSpeed"), true);
    if (isCompactDesktop(*model)) {
        extra.insert(QStringLiteral("compactDesktop"), true);
        extra.insert(QStringLiteral("shortRunTarget"), true);
        extra.insert(QStringLiteral("escLabelEmulation"), true);
        extra.insert(QStringLiteral("mediaFeed"), split("roll fanfold"));
        extra.insert(QStringLiteral("cartridgeVolumeMl"), 50);
        extra.insert(QStringLiteral("region"), QLatin1String(model->region));
        extra.insert(QStringLiteral("source"), QLatin1String(sourceCitation));
    }
    return caps;
}

PrinterProfile EpsonColorWorksPlugin::defaultProfile(const QString &name) const
{
    PrinterProfile profile;
    const EpsonModel *model = findModel(name);
    if (!model)
        return profile;

    // Lower-casing comes first because the prefix to remove is in lower case, and the prefix goes
    // before blanks become hyphens because it contains blanks itself. "Epson ColorWorks CW-D3800e"
    // becomes "cw-d3800e" and the id "epson-cw-d3800e-default".
    const QString code = name.toLower()
                             .remove(QStringLiteral("epson colorworks "))
                             .replace(QLatin1Char(' '), QLatin1Char('-'));
    profile.id = QStringLiteral("epson-%1-default").arg(code);
    profile.name = name + QString::fromUtf8(" — Default");
    profile.model = name;
    profile.dpi = model->defaultDpi;
    profile.colorMode = QLatin1String(model->defaultColorMode);

    QVariantMap &options = profile.options;
    options.insert(QStringLiteral("vendor"), QStringLiteral("Epson"));
    options.insert(QStringLiteral("rollFed"), true);
    options.insert(QStringLiteral("officialDriverFallbackSupported"), true);
    options.insert(QStringLiteral("officialDriverFallbackBackend"), QStringLiteral("com.talv.print.qt"));
    options.insert(QStringLiteral("officialDriverFallbackMode"), QStringLiteral("driver-managed"));
    // Always present here, unlike in the capabilities.
    options.insert(QStringLiteral("autoCutter"), model->autoCutter);
    if (isCompactDesktop(*model)) {
        options.insert(QStringLiteral("escLabelEmulation"), true);
        options.insert(QStringLiteral("mediaFeed"), split("roll fanfold"));
        options.insert(QStringLiteral("shortRunTarget"), true);
        options.insert(QStringLiteral("region"), QLatin1String(model->region));
    }
    return profile;
}

QList<MediaProfile> EpsonColorWorksPlugin::mediaProfiles(const QString &name) const
{
    const EpsonModel *model = findModel(name);
    if (!model)
        return {};
    // No default label, so a compiler that checks enum switches can point at a table added without
    // a case. The return at the end is for a value outside the enum.
    switch (model->media) {
    case MediaTable::Wide:
        return wideMedia();
    case MediaTable::CompactDesktop:
        // Puts the general rolls first and the special stock after them. Of the 17 narrow rows the
        // limit removes one, the 112 mm paper, so with the three special presets the result has
        // 19.
        return fromRows(narrowRows, compactMaxWidthMm) + compactDesktopMedia();
    case MediaTable::Narrow:
        return narrowMedia();
    }
    return {};
}
