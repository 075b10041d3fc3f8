/*
 * Loads the ColorWorks printer plug-in through the plug-in host and checks what it reports against
 * tables written out here. One hosted copy is created before the first test and shared by the
 * rest, including its logger, so a test that expects an exact number of log lines also depends on
 * the calls made before it. Data-driven tests take their rows from the function of the same name
 * ending in _data, while the others look up single models and presets by position. The lists are
 * compared in order, so reordering a table in the plug-in fails here even when its content is
 * unchanged.
 */
#include "HostedPlugin.h"

#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QtTest>

#include <memory>

using talv::plugins::IPlugin;
using talv::plugins::IPrinterProfilePlugin;
using talv::plugins::MediaProfile;
using talv::plugins::PluginManager;
using talv::plugins::PrinterCapabilities;
using talv::plugins::PrinterProfile;
using talv::plugins::testing::readJsonObject;

namespace {

const char *const pluginId = "com.talv.plugins.printer.epson.colorworks";

// Pairs the hosting helper with a typed pointer to the interface under test. The base class is
// constructed before the member, so plugin is already set when profiles copies it.
struct HostedEpson : talv::plugins::testing::HostedPlugin<IPrinterProfilePlugin>
{
    HostedEpson()
        : HostedPlugin(QLatin1String(pluginId))
        , profiles(plugin)
    { }

    // Raw pointer that this struct never deletes. initTestCase checks it for null once, and the
    // tests then use it unchecked.
    IPrinterProfilePlugin *profiles;
};

// Order matters: the list is compared as a whole with printerModels(), which must also match the
// order in the metadata.
const QStringList allModels { "Epson ColorWorks C3500", "Epson ColorWorks CW-D3800e",
    "Epson ColorWorks CW-D3800u", "Epson ColorWorks C4000", "Epson ColorWorks C6000",
    "Epson ColorWorks C6000A", "Epson ColorWorks C6500", "Epson ColorWorks C6500A", "Epson ColorWorks C7500",
    "Epson ColorWorks C7500G" };

// Builds the full name the plug-in looks up: model("C6000") gives "Epson ColorWorks C6000". The
// code isn't checked, so a typing slip yields an unknown model and empty records rather than an
// error here.
QString model(const char *code)
{
    return QStringLiteral("Epson ColorWorks ") + QLatin1String(code);
}

// Keeps order and duplicates, because callers slice the result by position and count repeated ids
// in it.
QStringList ids(const QList<MediaProfile> &media)
{
    QStringList list;
    for (const MediaProfile &m : media)
        list.append(m.id);
    return list;
}

// Built from the code point U+2014, so the expected names don't depend on the encoding the
// compiler assumes for this source.
QString emDash()
{
    return QString(QChar(0x2014));
}

} // namespace

// Qt Test finds the private slots by name and runs them in the order declared. It calls
// initTestCase first, and a slot ending in _data only supplies rows to its namesake, so renaming
// one of a pair without the other breaks the link.
class EpsonColorWorksProfilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsThroughTheHost();
    void capabilities_data();
    void capabilities();
    void extraKeys();
    void unknownModels_data();
    void unknownModels();
    void defaultProfiles_data();
    void defaultProfiles();
    void mediaLists_data();
    void mediaLists();
    void mediaRows();

private:
    // Filled in initTestCase and kept until the test object is destroyed, so one plug-in instance
    // and one log serve the whole run.
    std::unique_ptr<HostedEpson> m_epson;
};

void EpsonColorWorksProfilesTest::initTestCase()
{
    m_epson = std::make_unique<HostedEpson>();
    // The state comes before the pointer so that a failed load prints the host's own error text.
    // When either check fails, Qt Test runs none of the test functions, which is why they can
    // dereference profiles directly.
    QVERIFY2(m_epson->entry.state == PluginManager::Loaded, qPrintable(m_epson->entry.error));
    QVERIFY(m_epson->profiles);
}

void EpsonColorWorksProfilesTest::loadsThroughTheHost()
{
    // Through IPlugin, capabilities() takes no argument and returns the plug-in's list of words.
    // The call of the same name on profiles takes a model and returns that printer's record.
    IPlugin *plugin = m_epson->entry.instance;
    QCOMPARE(plugin->id(), QLatin1String(pluginId));
    QCOMPARE(plugin->name(), QStringLiteral("Epson ColorWorks Printer Profiles"));
    QCOMPARE(plugin->type(), QStringLiteral("printer-profile"));
    // The plug-in names 19 words; its metadata 16 of them.
    QCOMPARE(plugin->capabilities().size(), 19);
    QCOMPARE(plugin->capabilities().constLast(), QStringLiteral("fanfold-media"));
    // A cross-cast between two bases of the plug-in object, which a static_cast can't do from
    // IPlugin alone.
    QObject *object = dynamic_cast<QObject *>(plugin);
    QCOMPARE(object->qt_metacast("EpsonColorWorksPlugin"), static_cast<void *>(object));
    // qobject_cast finds an interface through this same lookup by identifier. The result must be
    // the address of the interface part of the object, which can differ from the address of its
    // QObject part.
    QCOMPARE(object->qt_metacast(TALV_IPRINTERPROFILEPLUGIN_IID), static_cast<void *>(m_epson->profiles));

    // TALV_SOURCE_DIR has to be a string literal, as it is joined to the path at compile time.
    // Comparing the source tree's plugin.json with the block embedded in the library shows that
    // the library was built from the same metadata.
    const QJsonObject source = readJsonObject(
        QStringLiteral(TALV_SOURCE_DIR "/plugins/libtalv_plugin_printer_epson_colorworks/plugin.json"));
    // Only the metadata is read through this loader, and load() is not called on it. Qt puts the
    // content of plugin.json under the "MetaData" key, beside entries of its own such as the IID.
    QPluginLoader loader(m_epson->entry.libraryPath);
    const QJsonObject block = loader.metaData().value(QLatin1String("MetaData")).toObject();
    QCOMPARE(block, source);
    QCOMPARE(block.value("capabilities").toArray().size(), 16);
    // The metadata's model list is the plug-in's own.
    QStringList listed;
    for (const QJsonValue &value : block.value("supportedModels").toArray())
        listed.append(value.toString());
    QCOMPARE(listed, m_epson->profiles->printerModels());
    QCOMPARE(m_epson->profiles->printerModels(), allModels);
    // An exact match of the whole log: the start-up line and nothing from the calls above.
    QCOMPARE(m_epson->logger.lines(), QStringList { "INFO  Epson ColorWorks plugin initialized." });
}

// Values must follow the order of the columns and have exactly their types, since Qt Test aborts
// on a mismatch. Hence 112.0 rather than 112 for the double column, and an explicit QVariant
// around the speed.
void EpsonColorWorksProfilesTest::capabilities_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("resolutions");
    QTest::addColumn<QStringList>("colorModes");
    QTest::addColumn<bool>("white");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("ink");
    QTest::addColumn<QVariant>("speed"); // invalid: no key

    const QList<int> low { 360, 720 };
    const QList<int> fine { 360, 720, 1440 };
    const QStringList cmyk { "CMYK" };
    const QStringList white { "CMYK", "CMYK+W" };
    const QStringList gamut { "CMYK", "CMYK+ExtGamut" };
    QTest::newRow("C3500") << model("C3500") << low << cmyk << false << 112.0 << "dye" << QVariant(65);
    QTest::newRow("CW-D3800e") << model("CW-D3800e") << QList<int> { 600, 1200 } << cmyk << false << 107.95
                               << "dye" << QVariant();
    QTest::newRow("CW-D3800u") << model("CW-D3800u") << QList<int> { 600, 1200 } << cmyk << false << 107.95
                               << "dye" << QVariant();
    QTest::newRow("C4000") << model("C4000") << low << white << true << 112.0 << "pigment" << QVariant(70);
    QTest::newRow("C6000") << model("C6000") << low << cmyk << false << 203.0 << "pigment" << QVariant(103);
    QTest::newRow("C6000A") << model("C6000A") << fine << gamut << false << 203.0 << "pigment"
                            << QVariant(103);
    QTest::newRow("C6500") << model("C6500") << low << cmyk << false << 203.0 << "pigment" << QVariant(103);
    QTest::newRow("C6500A") << model("C6500A") << fine << gamut << false << 203.0 << "pigment"
                            << QVariant(103);
    QTest::newRow("C7500") << model("C7500") << QList<int> { 600 } << cmyk << false << 108.0 << "pigment"
                           << QVariant(298);
    QTest::newRow("C7500G") << model("C7500G") << QList<int> { 600 } << white << true << 108.0 << "pigment"
                            << QVariant(298);
}

void EpsonColorWorksProfilesTest::capabilities()
{
    // From here on, model is the row's string and hides the helper function of that name. The rows
    // therefore carry full model names already.
    QFETCH(QString, model);
    QFETCH(QList<int>, resolutions);
    QFETCH(QStringList, colorModes);
    QFETCH(bool, white);
    QFETCH(double, width);
    QFETCH(QString, ink);
    QFETCH(QVariant, speed);

    const PrinterCapabilities caps = m_epson->profiles->capabilities(model);
    QCOMPARE(caps.model, model);
    QCOMPARE(caps.printerKind, QStringLiteral("roll-label"));
    QCOMPARE(caps.resolutions, resolutions);
    QCOMPARE(caps.colorModes, colorModes);
    QCOMPARE(caps.whiteChannel, white);
    // White modes go with the white channel: five modes with it, an empty list without. The outer
    // parentheses are needed because the preprocessor would otherwise split the macro's arguments
    // at the commas inside the braces.
    QCOMPARE(caps.whiteModes,
        (white ? QStringList { "none", "underprint", "overprint", "whiteOnly", "spotWhite" }
               : QStringList()));
    QCOMPARE(caps.maxWidthMm, width);
    QCOMPARE(caps.maxLabelLengthMm, 10000.0);
    QCOMPARE(caps.mediaSensing, (QStringList { "gap", "black-mark", "continuous" }));
    QVERIFY(caps.rollFed);
    QCOMPARE(caps.extra.value("inkType").toString(), ink);
    // A missing key reads as an invalid QVariant, so the rows with QVariant() pass only when the
    // speed is left out, not when it is 0.
    QCOMPARE(caps.extra.value("maxSpeedMmS"), speed);
    QCOMPARE(caps.extra.value("officialDriverFallbackSupported"), QVariant(true));
    QCOMPARE(
        caps.extra.value("officialDriverFallbackBackend").toString(), QStringLiteral("com.talv.print.qt"));
    QCOMPARE(caps.extra.value("vendor").toString(), QStringLiteral("Epson"));
    QCOMPARE(caps.extra.value("series").toString(), QStringLiteral("ColorWorks"));
}

void EpsonColorWorksProfilesTest::extraKeys()
{
    // Fetches a fresh record on each call, so changing a returned map can't affect later checks.
    const auto extra = [&](const char *code) { return m_epson->profiles->capabilities(model(code)).extra; };
    // The flag keys a model has; each is true where present, absent otherwise.
    const auto flags = [&](const char *code) {
        QStringList set;
        // The result follows this order, not the map's alphabetical one: C6500A gives
        // extendedGamut before autoCutter.
        for (const char *key : { "extendedGamut", "autoCutter", "highSpeed", "compactDesktop" }) {
            const QVariant value = extra(code).value(QLatin1String(key));
            // A key that is present but false adds "not true" to the list, so it fails the
            // comparison instead of passing for an absent one.
            if (value.isValid())
                set.append(value == QVariant(true) ? QLatin1String(key) : QLatin1String("not true"));
        }
        return set;
    };
    QCOMPARE(flags("C6000"), QStringList());
    QCOMPARE(flags("C6000A"), QStringList { "extendedGamut" });
    QCOMPARE(flags("C6500"), QStringList { "autoCutter" });
    QCOMPARE(flags("C6500A"), (QStringList { "extendedGamut", "autoCutter" }));
    QCOMPARE(flags("C7500G"), QStringList { "highSpeed" });
    QCOMPARE(flags("CW-D3800e"), QStringList { "compactDesktop" });
    QCOMPARE(flags("C3500"), QStringList());

    QCOMPARE(extra("C3500").value("connectivity").toStringList(), (QStringList { "USB", "Ethernet" }));
    // The seven are inkType, maxSpeedMmS, the two fallback keys, vendor, series and connectivity.
    // The count catches a key added without a check here.
    QCOMPARE(extra("C3500").size(), 7);

    // The compact desktop models differ only in their region.
    QVariantMap europe = extra("CW-D3800e");
    const QVariantMap america = extra("CW-D3800u");
    QCOMPARE(europe.value("region").toString(), QStringLiteral("Europe"));
    QCOMPARE(america.value("region").toString(), QStringLiteral("North America"));
    // Both regions were checked above, so overwriting one hides nothing, and the comparison then
    // covers all the remaining keys at once.
    europe.insert("region", america.value("region"));
    QCOMPARE(europe, america);
    QCOMPARE(
        america.value("connectivity").toStringList(), (QStringList { "USB", "Ethernet", "optional Wi-Fi" }));
    QCOMPARE(america.value("mediaFeed").toStringList(), (QStringList { "roll", "fanfold" }));
    QCOMPARE(america.value("cartridgeVolumeMl"), QVariant(50));
    QCOMPARE(america.value("shortRunTarget"), QVariant(true));
    QCOMPARE(america.value("escLabelEmulation"), QVariant(true));
    QVERIFY(!america.value("source").toString().isEmpty());
    QVERIFY(!america.contains("maxSpeedMmS"));
    // Five common keys (inkType, two fallback keys, vendor, series) plus compactDesktop, region,
    // connectivity, mediaFeed, cartridgeVolumeMl, shortRunTarget, escLabelEmulation and source.
    QCOMPARE(america.size(), 13);
}

// Near misses that would succeed if the lookup ignored case, trimmed blanks or accepted the code
// without its prefix.
void EpsonColorWorksProfilesTest::unknownModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("lower case") << "epson colorworks c6000";
    QTest::newRow("trailing blank") << "Epson ColorWorks C6000 ";
    QTest::newRow("bare code") << "C6000";
    QTest::newRow("empty") << "";
}

void EpsonColorWorksProfilesTest::unknownModels()
{
    QFETCH(QString, model);
    const PrinterCapabilities caps = m_epson->profiles->capabilities(model);
    QVERIFY(caps.model.isEmpty() && caps.printerKind.isEmpty() && caps.resolutions.isEmpty());
    QVERIFY(!caps.rollFed && caps.extra.isEmpty() && caps.mediaSensing.isEmpty());
    QCOMPARE(caps.maxLabelLengthMm, 0.0);

    const PrinterProfile profile = m_epson->profiles->defaultProfile(model);
    // An unknown model's profile still carries 600 dpi, so a caller can't recognise it by the
    // resolution; the empty id or model tells.
    QCOMPARE(profile.dpi, 600);
    QVERIFY(profile.id.isEmpty() && profile.name.isEmpty() && profile.model.isEmpty());
    QVERIFY(profile.colorMode.isEmpty() && profile.options.isEmpty());
    QVERIFY(m_epson->profiles->mediaProfiles(model).isEmpty());
    // Still only the start-up line, so unknown names are not logged. The log is shared, so a line
    // written during an earlier test would fail here too.
    QCOMPARE(m_epson->logger.lines().size(), 1);
}

// The id is the lower-case code between "epson-" and "-default". The colour mode is the last one
// the model lists, but the resolution need not be the highest: C6000A offers 1440 and defaults to
// 720.
void EpsonColorWorksProfilesTest::defaultProfiles_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("colorMode");

    QTest::newRow("C3500") << model("C3500") << "epson-c3500-default" << 720 << "CMYK";
    QTest::newRow("CW-D3800e") << model("CW-D3800e") << "epson-cw-d3800e-default" << 1200 << "CMYK";
    QTest::newRow("CW-D3800u") << model("CW-D3800u") << "epson-cw-d3800u-default" << 1200 << "CMYK";
    QTest::newRow("C4000") << model("C4000") << "epson-c4000-default" << 720 << "CMYK+W";
    QTest::newRow("C6000") << model("C6000") << "epson-c6000-default" << 720 << "CMYK";
    QTest::newRow("C6000A") << model("C6000A") << "epson-c6000a-default" << 720 << "CMYK+ExtGamut";
    QTest::newRow("C6500") << model("C6500") << "epson-c6500-default" << 720 << "CMYK";
    QTest::newRow("C6500A") << model("C6500A") << "epson-c6500a-default" << 720 << "CMYK+ExtGamut";
    QTest::newRow("C7500") << model("C7500") << "epson-c7500-default" << 600 << "CMYK";
    QTest::newRow("C7500G") << model("C7500G") << "epson-c7500g-default" << 600 << "CMYK+W";
}

void EpsonColorWorksProfilesTest::defaultProfiles()
{
    QFETCH(QString, model);
    QFETCH(QString, id);
    QFETCH(int, dpi);
    QFETCH(QString, colorMode);

    const PrinterProfile profile = m_epson->profiles->defaultProfile(model);
    QCOMPARE(profile.id, id);
    QCOMPARE(profile.name, model + QStringLiteral(" ") + emDash() + QStringLiteral(" Default"));
    QCOMPARE(profile.model, model);
    QCOMPARE(profile.dpi, dpi);
    QCOMPARE(profile.colorMode, colorMode);
    const PrinterCapabilities caps = m_epson->profiles->capabilities(model);
    // Ties the two tables together: a default must be something the same model says it can print.
    QVERIFY(caps.resolutions.contains(dpi));
    QVERIFY(caps.colorModes.contains(colorMode));

    // Both endings are needed, as "C6500A" doesn't end with "C6500". Unlike the capability extras,
    // where the key is absent, the profile options hold autoCutter as false for models without a
    // cutter.
    const bool cutter = model.endsWith("C6500") || model.endsWith("C6500A");
    const bool compact = model.contains("CW-D3800");
    // Compared as a whole map, so an unexpected key fails as well: six options for most models,
    // ten for the compact ones.
    QVariantMap expected { { "vendor", "Epson" }, { "rollFed", true },
        { "officialDriverFallbackSupported", true }, { "officialDriverFallbackBackend", "com.talv.print.qt" },
        { "officialDriverFallbackMode", "driver-managed" }, { "autoCutter", cutter } };
    if (compact) {
        expected.insert("escLabelEmulation", true);
        expected.insert("mediaFeed", QStringList { "roll", "fanfold" });
        expected.insert("shortRunTarget", true);
        expected.insert("region", model.endsWith('e') ? "Europe" : "North America");
    }
    QCOMPARE(profile.options, expected);
}

void EpsonColorWorksProfilesTest::mediaLists_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    for (const char *code : { "C6000", "C6000A", "C6500", "C6500A" })
        QTest::newRow(code) << model(code) << 18 << "paper-matte-gap-100w"
                            << "black-vinyl-mark-100w";
    for (const char *code : { "C3500", "C4000", "C7500", "C7500G" })
        QTest::newRow(code) << model(code) << 17 << "paper-matte-gap-60"
                            << "metallic-gap-80";
    // 19 is the 17 narrow presets, less the 112 mm one, plus three of their own.
    for (const char *code : { "CW-D3800e", "CW-D3800u" })
        QTest::newRow(code) << model(code) << 19 << "paper-matte-gap-60"
                            << "visitor-badge-roll-80";
}

void EpsonColorWorksProfilesTest::mediaLists()
{
    QFETCH(QString, model);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);

    const QList<MediaProfile> media = m_epson->profiles->mediaProfiles(model);
    QCOMPARE(media.size(), count);
    QCOMPARE(media.constFirst().id, first);
    QCOMPARE(media.constLast().id, last);
    // removeDuplicates returns how many entries it removed, here from a temporary list, so 0 means
    // the ids are unique.
    QCOMPARE(ids(media).removeDuplicates(), 0);
    // The compact models get every narrow preset but the 112 mm one; the others keep it, also
    // the C7500 whose printable width is 108 mm.
    QCOMPARE(ids(media).contains("paper-matte-gap-112"), count == 17);
    for (const MediaProfile &m : media) {
        // Gap media has a 3 mm gap and black-mark media 0. No preset uses "continuous", although
        // the capabilities list it.
        QCOMPARE(m.gapMm, m.sensing == QLatin1String("gap") ? 3.0 : 0.0);
        QVERIFY(m.sensing == QLatin1String("gap") || m.sensing == QLatin1String("black-mark"));
        // Recognised by id: the two fanfold presets and the badge roll. Their names have a plain
        // hyphen where the others have an em dash.
        const bool compactPreset = m.id.contains("fanfold") || m.id.contains("badge");
        QCOMPARE(m.name.contains(emDash()), !compactPreset);
        // Properties are absent, or four keys about white ink, or two about feed and use. An empty
        // map would pass for a compact preset too; mediaRows checks those exactly.
        QVERIFY(m.properties.isEmpty() || m.properties.size() == (compactPreset ? 2 : 4));
    }
}

// Presets are picked by index, so inserting or moving one in the plug-in shifts the numbers used
// below.
void EpsonColorWorksProfilesTest::mediaRows()
{
    const QList<MediaProfile> wide = m_epson->profiles->mediaProfiles(model("C6000"));
    QCOMPARE(ids(wide).mid(9, 2), (QStringList { "pp-gloss-gap-100w", "pp-gloss-gap-203w" }));
    const MediaProfile &polyester = wide.at(11);
    QCOMPARE(
        polyester.name, QStringLiteral("Polyester matte 150 mm ") + emDash() + QStringLiteral(" black mark"));
    QCOMPARE(polyester.material, QStringLiteral("polyester"));
    QCOMPARE(polyester.sensing, QStringLiteral("black-mark"));
    QCOMPARE(polyester.widthMm, 150.0);
    QVERIFY(polyester.properties.isEmpty());

    // Expected of both the wide and the narrow preset at index 13. As the underprint is required,
    // "none" is missing from the recommended modes, while the presets below with
    // requiresUnderprint false start with it.
    const QVariantMap underprintRequired { { "whiteStrategy", "underprint-required" },
        { "defaultWhiteDensityPercent", 100 }, { "requiresUnderprint", true },
        { "recommendedWhiteModes", QStringList { "underprint", "whiteOnly", "spotWhite" } } };
    QCOMPARE(wide.at(13).properties, underprintRequired);
    QCOMPARE(wide.at(15).properties,
        (QVariantMap { { "whiteStrategy", "white-density-managed" }, { "defaultWhiteDensityPercent", 80 },
            { "requiresUnderprint", false },
            { "recommendedWhiteModes", QStringList { "none", "underprint", "spotWhite" } } }));
    QCOMPARE(wide.at(17).properties.value("whiteStrategy").toString(), QStringLiteral("white-first"));
    QCOMPARE(wide.at(17).material, QStringLiteral("vinyl-black"));

    // White presets reach models without white as well.
    const QList<MediaProfile> narrow = m_epson->profiles->mediaProfiles(model("C3500"));
    QCOMPARE(narrow.at(14).name,
        QStringLiteral("White synthetic 80 mm ") + emDash() + QStringLiteral(" gap (CMYK+W models)"));
    QCOMPARE(narrow.at(14).properties,
        (QVariantMap { { "whiteStrategy", "optional-underprint" }, { "defaultWhiteDensityPercent", 70 },
            { "requiresUnderprint", false },
            { "recommendedWhiteModes", QStringList { "none", "underprint", "spotWhite" } } }));
    QCOMPARE(narrow.at(13).properties, underprintRequired);
    QCOMPARE(narrow.at(13).sensing, QStringLiteral("black-mark"));
    QCOMPARE(narrow.at(3).widthMm, 112.0);

    const QList<MediaProfile> compact = m_epson->profiles->mediaProfiles(model("CW-D3800u"));
    // 16 shared presets fill indexes 0 to 15, so the three added for the compact models start at
    // 16.
    QCOMPARE(ids(compact).mid(16),
        (QStringList { "paper-matte-fanfold-102", "shipping-label-fanfold-102", "visitor-badge-roll-80" }));
    QCOMPARE(compact.at(16).name, QStringLiteral("Matte paper 102 mm - fanfold"));
    QCOMPARE(compact.at(16).widthMm, 102.0);
    QCOMPARE(
        compact.at(16).properties, (QVariantMap { { "feed", "fanfold" }, { "escLabelRecommended", true } }));
    QCOMPARE(
        compact.at(17).properties, (QVariantMap { { "feed", "fanfold" }, { "workflow", "shipping-label" } }));
    QCOMPARE(compact.at(18).material, QStringLiteral("badge-paper"));
    QCOMPARE(
        compact.at(18).properties, (QVariantMap { { "feed", "roll" }, { "workflow", "visitor-badge" } }));
}

// Runs with a QCoreApplication, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(EpsonColorWorksProfilesTest)
#include "tst_epson_colorworks_profiles.moc"
