/*
 * Runs the OKI printer profiles through the real plug-in host and checks their answers. One hosted
 * copy serves the run through a shared interface pointer; only the load test drops it and makes a
 * new one, to see the library come and go on its own. Before the host starts, the data folder is
 * moved to a temporary one, so the media file written by the last test reaches the plug-in without
 * touching the user's own data. The table-driven tests spell out the expected values instead of
 * deriving them from the plug-in, so a changed table row shows up here.
 */
#include "HostedPlugin.h"
#include "OkiMediaTestSupport.h"

#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStandardPaths>
#include <QTemporaryDir>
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

// Must equal the id that the plug-in's constructor hands to its base class; loadsThroughTheHost()
// compares the two.
const char *const pluginId = "com.talv.plugins.printer.oki";

// The OKI profiles as the designer gets them: loaded by the real host from the build tree's
// plug-in folder, after the RIP bridge they declare as a dependency.
struct HostedOki : talv::plugins::testing::HostedPlugin<IPrinterProfilePlugin>
{
    // The base class is built first, so its `plugin` is already set when `profiles` copies it.
    HostedOki()
        : HostedPlugin(QLatin1String(pluginId), true, QStringLiteral(TALV_PLUGINS_DIR),
            { QStringLiteral("com.talv.plugins.rip.external") })
        , profiles(plugin)
    { }

    // Borrowed from the loaded plug-in: it must not be used once this host is gone.
    IPrinterProfilePlugin *profiles;
};

// Both lists follow the order of the plug-in's model table, because models() compares the joined
// lists item by item.
const QStringList rollModels { "OKI Pro1040", "OKI Pro1050", "OKI Pro330", "OKI Pro9541", "OKI Pro9542",
    "OKI Pro8432", "OKI PLAVI ES9542R" };
const QStringList sheetModels { "OKI C651", "OKI C844", "OKI CMYK Sheet" };

// Returns a pointer into the given list, so the list must outlive its use; null when the id is
// absent.
const MediaProfile *findMedia(const QList<MediaProfile> &media, const QString &id)
{
    for (const MediaProfile &m : media) {
        if (m.id == id)
            return &m;
    }
    return nullptr;
}

} // namespace

class OkiPrinterProfilesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() first and then the other slots in this order. A slot ending in
    // _data only supplies rows to the slot it is named after.
    void initTestCase();
    void loadsThroughTheHost();
    void models();
    void capabilities_data();
    void capabilities();
    void capabilityExtras();
    void unknownModels_data();
    void unknownModels();
    void defaultProfiles_data();
    void defaultProfiles();
    void rollMedia_data();
    void rollMedia();
    void rollMediaShape();
    void sheetMedia_data();
    void sheetMedia();
    void sheetMediaFromFiles();

private:
    // Declared before the host, and so destroyed after it: the folder outlives the plug-in that
    // reads from it.
    QTemporaryDir m_dataHome;
    QString m_mediaFolder;
    // One host for the whole run; the plug-in reads media files anew on every call.
    std::unique_ptr<HostedOki> m_oki;
    // Borrowed from m_oki, so the two must be replaced together, as loadsThroughTheHost() does.
    IPrinterProfilePlugin *m_profiles = nullptr;
};

void OkiPrinterProfilesTest::initTestCase()
{
    // The application-data folder, where the plug-in looks for media files first.
    QVERIFY(m_dataHome.isValid());
    // Must come before the first question for the data folder, here or in the plug-in.
    // QStandardPaths reads this variable on Linux, and encodeName() gives the path in the form the
    // file system uses.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
    m_mediaFolder
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/oki-media");
    // Stops the run on a platform that ignores the variable, where the last test would otherwise
    // write into the user's real data folder.
    QVERIFY(m_mediaFolder.startsWith(m_dataHome.path()));

    m_oki = std::make_unique<HostedOki>();
    m_profiles = m_oki->profiles;
    // Without the interface the other tests would call through a null pointer; a failure here
    // makes Qt Test skip them, and the host's error text says why loading failed.
    QVERIFY2(m_profiles, qPrintable(m_oki->entry.error));
}

void OkiPrinterProfilesTest::loadsThroughTheHost()
{
    // The lifecycle lines come from the first manager to load the library and the last to let
    // it go: this one alone, while the run's own host steps aside.
    m_profiles = nullptr;
    // The shared pointer is cleared first because it dangles from here on.
    m_oki.reset();
    {
        // The block limits this host's life, so it is gone before the shared one is made again
        // below.
        HostedOki oki;
        // QVERIFY2 instead of QCOMPARE, so that a failure prints the host's error text and not
        // just two states.
        QVERIFY2(oki.entry.state == PluginManager::Loaded, qPrintable(oki.entry.error));
        QVERIFY(oki.profiles);
        IPlugin *plugin = oki.entry.instance;
        QCOMPARE(plugin->id(), QLatin1String(pluginId));
        QCOMPARE(plugin->name(), QStringLiteral("OKI Printer Profiles"));
        QCOMPARE(plugin->type(), QStringLiteral("printer-profile"));
        QCOMPARE(plugin->version(), QStringLiteral("1.0.0"));
        QCOMPARE(plugin->capabilities().size(), 16);
        QCOMPARE(plugin->capabilities().constFirst(), QStringLiteral("roll-label"));

        // A cross-cast: IPlugin and QObject are separate bases of the plug-in, so only a run-time
        // cast gets from one to the other.
        QObject *object = dynamic_cast<QObject *>(plugin);
        // qt_metacast() must return the address of the part that the name stands for. With several
        // bases the interface can lie at another address than the QObject, so the results are
        // compared as plain addresses, each with its own part.
        QCOMPARE(object->qt_metacast("OkiPrinterProfilePlugin"), static_cast<void *>(object));
        QCOMPARE(
            object->qt_metacast("talv::plugins::IPrinterProfilePlugin"), static_cast<void *>(oki.profiles));
        QCOMPARE(object->qt_metacast(TALV_IPRINTERPROFILEPLUGIN_IID), static_cast<void *>(oki.profiles));
        // The common base isn't registered as an interface, so asking for it by name gives null;
        // only the printer-profile interface answers, by class name and by its identifier.
        QCOMPARE(object->qt_metacast("talv::plugins::IPlugin"), nullptr);

        const QJsonObject source
            = readJsonObject(QStringLiteral(TALV_SOURCE_DIR "/plugins/libtalv_plugin_printer_oki/plugin.json"));
        // metaData() reads what was built into the library, with plugin.json under "MetaData".
        // Comparing it with the source file catches a library built from an older plugin.json.
        QPluginLoader loader(oki.entry.libraryPath);
        QCOMPARE(loader.metaData().value(QLatin1String("MetaData")).toObject(), source);
        // The example media file has to be deployed beside the library, in the folder the host
        // loaded it from.
        QVERIFY(QFile::exists(
            oki.entry.directory.filePath(QStringLiteral("examples/oki-cmyk-sheet-media.example.json"))));

        QVERIFY(oki.logger.lines().contains(QStringLiteral("INFO  OKI printer profile plugin initialized.")));
        // Destroying the manager is what triggers the shutdown line. The logger belongs to the
        // same host but must still be alive to be read, hence the reset here instead of waiting
        // for the end of the block.
        oki.manager.reset();
        QVERIFY(oki.logger.lines().contains(QStringLiteral("INFO  OKI printer profile plugin shut down.")));
    }
    // The later tests call through m_profiles, so the shared host has to be back before this one
    // ends.
    m_oki = std::make_unique<HostedOki>();
    m_profiles = m_oki->profiles;
    QVERIFY(m_profiles);
}

void OkiPrinterProfilesTest::models()
{
    QCOMPARE(m_profiles->printerModels(), rollModels + sheetModels);
}

// One row per model with the record's plain fields; capabilities() derives the expected `extra`
// keys from the kind and the model name.
void OkiPrinterProfilesTest::capabilities_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<int>>("resolutions");
    QTest::addColumn<QStringList>("colorModes");
    QTest::addColumn<bool>("white");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("family");

    const QList<int> roll { 600 };
    const QList<int> sheet { 600, 1200 };
    QTest::newRow("Pro1040") << "OKI Pro1040"
                             << "roll-label" << roll << QStringList { "CMYK" } << false << 125.0 << 1300.0
                             << "OKI Pro10xx";
    QTest::newRow("Pro1050") << "OKI Pro1050"
                             << "roll-label" << roll << QStringList { "CMYK", "CMYK+W" } << true << 125.0
                             << 1300.0 << "OKI Pro10xx";
    QTest::newRow("Pro330") << "OKI Pro330"
                            << "roll-label" << roll << QStringList { "CMY" } << false << 330.0 << 1200.0
                            << "OKI Pro330";
    QTest::newRow("Pro9541") << "OKI Pro9541"
                             << "roll-label" << roll << QStringList { "CMYK", "CMYK+W" } << true << 330.0
                             << 1200.0 << "OKI Pro95xx";
    QTest::newRow("Pro9542") << "OKI Pro9542"
                             << "roll-label" << roll << QStringList { "CMYK", "CMYK+W" } << true << 330.0
                             << 1200.0 << "OKI Pro95xx";
    // The odd one among the white models: its second mode is "CMYW" without a plus sign, and it is
    // 297 mm wide where the other wide models have 330.
    QTest::newRow("Pro8432") << "OKI Pro8432"
                             << "roll-label" << roll << QStringList { "CMYK", "CMYW" } << true << 297.0
                             << 1200.0 << "OKI Pro8432";
    QTest::newRow("PLAVI") << "OKI PLAVI ES9542R"
                           << "roll-label" << roll << QStringList { "CMYK", "CMYK+W" } << true << 330.0
                           << 1200.0 << "PLAVI ES9542R";
    // The three sheet models share all their values, so one loop covers them.
    for (const QString &model : sheetModels) {
        QTest::newRow(qPrintable(model)) << model << "sheet-fed" << sheet << QStringList { "CMYK" } << false
                                         << 320.0 << 457.0 << "OKI CMYK Sheet";
    }
}

// Checks each field for each model, and for `extra` mostly which keys are present. Their longer
// values are left to capabilityExtras().
void OkiPrinterProfilesTest::capabilities()
{
    QFETCH(QString, model);
    QFETCH(QString, kind);
    QFETCH(QList<int>, resolutions);
    QFETCH(QStringList, colorModes);
    QFETCH(bool, white);
    QFETCH(double, width);
    QFETCH(double, length);
    QFETCH(QString, family);

    const PrinterCapabilities caps = m_profiles->capabilities(model);
    const bool roll = kind == QLatin1String("roll-label");
    QCOMPARE(caps.model, model);
    QCOMPARE(caps.printerKind, kind);
    QCOMPARE(caps.resolutions, resolutions);
    QCOMPARE(caps.colorModes, colorModes);
    QCOMPARE(caps.whiteChannel, white);
    // The outer brackets are needed: the preprocessor would take the commas inside the braces as
    // separate macro arguments.
    QCOMPARE(caps.whiteModes,
        (white ? QStringList { "none", "underprint", "overprint", "whiteOnly", "spotWhite", "autoWhite" }
               : QStringList()));
    QCOMPARE(caps.maxWidthMm, width);
    QCOMPARE(caps.maxLabelLengthMm, length);
    QCOMPARE(caps.mediaSensing, (roll ? QStringList { "gap", "black-mark", "continuous" } : QStringList()));
    QCOMPARE(caps.rollFed, roll);

    const QVariantMap &extra = caps.extra;
    QCOMPARE(extra.value("printerFamily").toString(), family);
    // Compared as QVariant and not through toBool(), which would turn a missing key into false and
    // let it pass for sheet models.
    QCOMPARE(extra.value("ripRecommended"), QVariant(roll));
    QCOMPARE(extra.value("officialDriverFallbackSupported"), QVariant(true));
    QCOMPARE(extra.value("officialDriverFallbackBackend"), QVariant(QStringLiteral("com.talv.print.qt")));
    // This key belongs to roll models alone, so its presence must agree with the kind.
    QCOMPARE(extra.contains("officialDriverFallbackLimitations"), roll);
    QCOMPARE(extra.contains("shortRunOptimized"), model == "OKI Pro1040" || model == "OKI Pro1050");
    QCOMPARE(extra.contains("processColors"), model == "OKI Pro330" || model == "OKI Pro8432");
    // The reverse case: a roll record must not have any of these keys. "rollFed" counts too, as
    // only sheet records repeat it in `extra`.
    for (const char *sheetKey :
        { "sheetFed", "rollFed", "supportsTraySelection", "feedSources", "pageFormats",
            "whiteWorkflowSupported", "customOkiMediaTypesRequired", "customOkiMediaTypesSource" })
        QCOMPARE(extra.contains(QLatin1String(sheetKey)), !roll);
}

// Checks the texts and lists in `extra`, then proves by comparing whole maps that models meant to
// be alike differ only where they should.
void OkiPrinterProfilesTest::capabilityExtras()
{
    const QStringList limitations { "Advanced object-level white separation requires TALV RIP.",
        "Spot white, underprint masks, spread/choke, and per-object white density depend on driver support.",
        "Screening and CMYK+W output ordering are controlled by the official OKI driver." };
    for (const QString &model : rollModels) {
        const QVariantMap extra = m_profiles->capabilities(model).extra;
        QCOMPARE(extra.value("officialDriverFallbackLimitations").toStringList(), limitations);
        QCOMPARE(extra.value("officialDriverFallbackPurpose").toString(),
            QStringLiteral("CMYK and basic driver-managed white output"));
    }
    QCOMPARE(m_profiles->capabilities("OKI Pro1040").extra.value("shortRunOptimized"), QVariant(true));
    QCOMPARE(m_profiles->capabilities("OKI Pro330").extra.value("processColors").toStringList(),
        (QStringList { "C", "M", "Y" }));
    QCOMPARE(m_profiles->capabilities("OKI Pro8432").extra.value("processColors").toStringList(),
        (QStringList { "C", "M", "Y", "W" }));

    // The PLAVI differs from the Pro9541 in its family only.
    PrinterCapabilities plavi = m_profiles->capabilities("OKI PLAVI ES9542R");
    PrinterCapabilities pro9541 = m_profiles->capabilities("OKI Pro9541");
    // Model and family are made equal first, so that any other difference left in the maps fails
    // the comparison.
    plavi.model = pro9541.model;
    plavi.extra.insert("printerFamily", pro9541.extra.value("printerFamily"));
    QCOMPARE(plavi.extra, pro9541.extra);
    QCOMPARE(plavi.colorModes, pro9541.colorModes);

    // The sheet records differ only in the model.
    const PrinterCapabilities c651 = m_profiles->capabilities("OKI C651");
    // Takes the OKI C651 as the yardstick; its own values are checked one by one below, which
    // thereby covers the other two.
    for (const QString &model : sheetModels) {
        const PrinterCapabilities caps = m_profiles->capabilities(model);
        QCOMPARE(caps.extra, c651.extra);
        QCOMPARE(caps.resolutions, c651.resolutions);
    }
    const QVariantMap sheet = c651.extra;
    QCOMPARE(sheet.value("feedSources").toStringList(),
        (QStringList { "tray1", "tray2", "multipurpose", "bypass" }));
    QCOMPARE(sheet.value("pageFormats").toStringList(),
        (QStringList { "A6", "A5", "A4", "A3", "SRA3", "custom-sheet" }));
    QCOMPARE(sheet.value("sheetFed"), QVariant(true));
    QCOMPARE(sheet.value("rollFed"), QVariant(false));
    QCOMPARE(sheet.value("whiteWorkflowSupported"), QVariant(false));
    QCOMPARE(sheet.value("customOkiMediaTypesSource").toString(),
        QStringLiteral("OKI driver media definitions / supplied OKI media files"));
    QCOMPARE(sheet.value("officialDriverFallbackPurpose").toString(),
        QStringLiteral("CMYK sheet printing through official OKI driver/CUPS/Windows spooler"));
    // 3 keys common to all models plus 10 of the sheet branch. A new key in either place has to be
    // counted here.
    QCOMPARE(sheet.size(), 13);
}

// Near misses of real names: wrong case, a blank at either end and a missing first word. They fail
// if the lookup ever starts to trim, fold case or match parts.
void OkiPrinterProfilesTest::unknownModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("lower case") << "oki pro1050";
    QTest::newRow("trailing blank") << "OKI Pro1050 ";
    QTest::newRow("leading blank") << " OKI C651";
    QTest::newRow("no maker") << "Pro1050";
    QTest::newRow("empty") << "";
}

// An unknown model must give empty records from all three queries, not an error or a neighbour's
// data.
void OkiPrinterProfilesTest::unknownModels()
{
    QFETCH(QString, model);
    const PrinterCapabilities caps = m_profiles->capabilities(model);
    QVERIFY(caps.model.isEmpty() && caps.printerKind.isEmpty() && caps.colorModes.isEmpty());
    QVERIFY(!caps.whiteChannel && !caps.rollFed && caps.extra.isEmpty() && caps.resolutions.isEmpty());
    QCOMPARE(caps.maxWidthMm, 0.0);

    const PrinterProfile profile = m_profiles->defaultProfile(model);
    // The plug-in doesn't touch the profile of an unknown model, so 600 is the default of the
    // record itself here.
    QCOMPARE(profile.dpi, 600);
    QVERIFY(profile.id.isEmpty() && profile.name.isEmpty() && profile.model.isEmpty());
    QVERIFY(profile.colorMode.isEmpty() && profile.options.isEmpty());

    QVERIFY(m_profiles->mediaProfiles(model).isEmpty());
}

// The id is the lower-cased name with hyphens for blanks. A white model starts in its mode with
// white, so the colour mode column holds the second mode of the capabilities for it.
void OkiPrinterProfilesTest::defaultProfiles_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("colorMode");
    QTest::addColumn<bool>("white");

    QTest::newRow("Pro1040") << "OKI Pro1040"
                             << "oki-pro1040"
                             << "CMYK" << false;
    QTest::newRow("Pro1050") << "OKI Pro1050"
                             << "oki-pro1050"
                             << "CMYK+W" << true;
    QTest::newRow("Pro330") << "OKI Pro330"
                            << "oki-pro330"
                            << "CMY" << false;
    QTest::newRow("Pro9541") << "OKI Pro9541"
                             << "oki-pro9541"
                             << "CMYK+W" << true;
    QTest::newRow("Pro9542") << "OKI Pro9542"
                             << "oki-pro9542"
                             << "CMYK+W" << true;
    QTest::newRow("Pro8432") << "OKI Pro8432"
                             << "oki-pro8432"
                             << "CMYW" << true;
    QTest::newRow("PLAVI") << "OKI PLAVI ES9542R"
                           << "oki-plavi-es9542r"
                           << "CMYK+W" << true;
    QTest::newRow("C651") << "OKI C651"
                          << "oki-c651"
                          << "CMYK" << false;
    QTest::newRow("C844") << "OKI C844"
                          << "oki-c844"
                          << "CMYK" << false;
    QTest::newRow("CMYK Sheet") << "OKI CMYK Sheet"
                                << "oki-cmyk-sheet"
                                << "CMYK" << false;
}

void OkiPrinterProfilesTest::defaultProfiles()
{
    QFETCH(QString, model);
    QFETCH(QString, id);
    QFETCH(QString, colorMode);
    QFETCH(bool, white);

    const PrinterProfile profile = m_profiles->defaultProfile(model);
    QCOMPARE(profile.id, id);
    QCOMPARE(profile.name, model + QStringLiteral(" Default"));
    QCOMPARE(profile.model, model);
    QCOMPARE(profile.dpi, 600);
    QCOMPARE(profile.colorMode, colorMode);
    // The default mode is one the printer has.
    QVERIFY(m_profiles->capabilities(model).colorModes.contains(colorMode));

    const bool sheet = sheetModels.contains(model);
    // The complete set of options, compared as a whole map below, so an extra key fails as surely
    // as a missing one.
    QVariantMap expected { { "ripRequired", false }, { "ripRecommended", !sheet },
        { "officialDriverFallbackSupported", true }, { "officialDriverFallbackBackend", "com.talv.print.qt" },
        { "officialDriverFallbackMode", sheet ? "driver-managed-cmyk-sheet" : "driver-managed" },
        { "rollFed", !sheet }, { "whiteChannel", white }, { "shortRunTargetMaxLabels", 5000 } };
    // Four keys on top of the common eight, giving twelve options for a sheet model.
    if (sheet) {
        expected.insert("sheetFed", true);
        expected.insert("feedSource", "multipurpose");
        expected.insert("pageFormat", "A4");
        expected.insert("mediaType", "OKI custom media");
    }
    QCOMPARE(profile.options, expected);
    // QVariant compares numbers by value, so the map comparison would accept 5000 stored as
    // another numeric type; this pins the type.
    QCOMPARE(profile.options.value("shortRunTargetMaxLabels").userType(), QMetaType::Int);
}

// Picks the rows where the white advice depends on the model, each with a model on either side of
// the choice, and some where it doesn't.
void OkiPrinterProfilesTest::rollMedia_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mediaId");
    QTest::addColumn<QString>("strategy");
    QTest::addColumn<int>("density");
    QTest::addColumn<bool>("underprint");
    QTest::addColumn<QStringList>("modes");

    // The three mode lists that recur below, in the order the plug-in gives them; the comparison
    // is sensitive to order.
    const QStringList none { "none" };
    const QStringList optional { "none", "underprint", "spotWhite" };
    const QStringList required { "underprint", "spotWhite", "whiteOnly" };
    // The same medium on two models: the OKI Pro1040 has no white channel and gets density 0, the
    // OKI Pro1050 has one and gets 100.
    QTest::newRow("Pro1040 transparent") << "OKI Pro1040"
                                         << "transparent-mark-100"
                                         << "driver-cmyk-only" << 0 << false << none;
    QTest::newRow("Pro1050 transparent") << "OKI Pro1050"
                                         << "transparent-mark-100"
                                         << "underprint-required" << 100 << true << required;
    QTest::newRow("Pro1040 pp") << "OKI Pro1040"
                                << "pp-gap-100"
                                << "none" << 0 << false << none;
    QTest::newRow("Pro1050 pp") << "OKI Pro1050"
                                << "pp-gap-100"
                                << "optional-underprint" << 70 << false << optional;
    // The wide list advises white on the Pro330 as well, but for its last two rows.
    QTest::newRow("Pro330 transparent") << "OKI Pro330"
                                        << "transparent-mark-100"
                                        << "underprint-required" << 100 << true << required;
    QTest::newRow("Pro330 metallic") << "OKI Pro330"
                                     << "metallic-mark-100"
                                     << "white-density-managed" << 85 << true
                                     << QStringList { "underprint", "spotWhite" };
    // The last two rows of the wide list keep separate advice for white models, so the OKI Pro330
    // gets "none" here while the OKI Pro8432 below gets density 70.
    QTest::newRow("Pro330 pp 203") << "OKI Pro330"
                                   << "pp-gap-203"
                                   << "none" << 0 << false << none;
    QTest::newRow("Pro330 transfer") << "OKI Pro330"
                                     << "sheet-a4-transfer"
                                     << "none" << 0 << false << none;
    QTest::newRow("Pro8432 pp 203") << "OKI Pro8432"
                                    << "pp-gap-203"
                                    << "optional-underprint" << 70 << false << optional;
    QTest::newRow("PLAVI transfer") << "OKI PLAVI ES9542R"
                                    << "sheet-a4-transfer"
                                    << "driver-managed-white" << 70 << false << optional;
    // This medium has one piece of advice for all wide models, white channel or not.
    QTest::newRow("Pro9541 black") << "OKI Pro9541"
                                   << "black-mark-100"
                                   << "white-first" << 100 << true << required;
}

void OkiPrinterProfilesTest::rollMedia()
{
    QFETCH(QString, model);
    QFETCH(QString, mediaId);
    QFETCH(QString, strategy);
    QFETCH(int, density);
    QFETCH(bool, underprint);
    QFETCH(QStringList, modes);

    const QList<MediaProfile> media = m_profiles->mediaProfiles(model);
    // Points into `media`, which is why the list is kept in a variable and not passed as a
    // temporary.
    const MediaProfile *found = findMedia(media, mediaId);
    QVERIFY(found);
    // Compares the whole map, so it also proves that no sixth key has crept in.
    QCOMPARE(found->properties,
        (QVariantMap { { "whiteStrategy", strategy }, { "defaultWhiteDensityPercent", density },
            { "requiresUnderprint", underprint }, { "recommendedWhiteModes", modes },
            { "requiresRipForObjectWhite", true } }));
}

// Covers what rollMedia() leaves out: which media each roll model has, their order, and the plain
// fields of a few samples.
void OkiPrinterProfilesTest::rollMediaShape()
{
    const QStringList pro10xx { "paper-gap-76", "paper-gap-100", "pp-gap-100", "transparent-mark-100",
        "paper-gap-125" };
    const QStringList wide { "paper-gap-100", "pp-gap-100", "transparent-mark-100", "black-mark-100",
        "metallic-mark-100", "paper-gap-150", "pp-gap-203", "sheet-a4-transfer" };
    for (const QString &model : rollModels) {
        const QList<MediaProfile> media = m_profiles->mediaProfiles(model);
        // Only these two use the short list; the other five roll models share the wide one.
        const bool small = model == "OKI Pro1040" || model == "OKI Pro1050";
        QCOMPARE(ids(media), small ? pro10xx : wide);
        for (const MediaProfile &m : media)
            QCOMPARE(m.properties.size(), 5);
    }

    const QList<MediaProfile> wideMedia = m_profiles->mediaProfiles("OKI Pro9542");
    // The one entry of the wide list that isn't a roll: fed by hand, 210 mm wide and without a
    // gap.
    const MediaProfile *transfer = findMedia(wideMedia, "sheet-a4-transfer");
    QCOMPARE(transfer->widthMm, 210.0);
    QCOMPARE(transfer->gapMm, 0.0);
    QCOMPARE(transfer->sensing, QStringLiteral("manual"));
    QCOMPARE(transfer->material, QStringLiteral("sheet"));
    const MediaProfile *black = findMedia(wideMedia, "black-mark-100");
    QCOMPARE(black->name, QStringLiteral("Black roll 100 mm black mark"));
    QCOMPARE(black->sensing, QStringLiteral("black-mark"));
    QCOMPARE(black->gapMm, 0.0);
    // A copy and not a reference or pointer, since the list it comes from is a temporary.
    const MediaProfile first = m_profiles->mediaProfiles("OKI Pro1040").constFirst();
    QCOMPARE(first.name, QStringLiteral("Paper roll 76 mm gap sensor"));
    QCOMPARE(first.material, QStringLiteral("paper"));
    QCOMPARE(first.widthMm, 76.0);
    QCOMPARE(first.gapMm, 3.0);
}

// The lists expected in media without feed sources of their own. The OKI C844 differs from the
// other two by a second tray and the larger formats.
void OkiPrinterProfilesTest::sheetMedia_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("pageFormats");
    QTest::addColumn<QStringList>("feedSources");

    const QStringList four { "A6", "A5", "A4", "custom-sheet" };
    const QStringList three { "tray1", "multipurpose", "bypass" };
    QTest::newRow("C651") << "OKI C651" << four << three;
    QTest::newRow("C844") << "OKI C844" << QStringList { "A6", "A5", "A4", "A3", "SRA3", "custom-sheet" }
                          << QStringList { "tray1", "tray2", "multipurpose", "bypass" };
    QTest::newRow("CMYK Sheet") << "OKI CMYK Sheet" << four << three;
}

// Looks at the built-in media alone and expects exactly four, so it counts on finding no media
// files in the searched folders. The test that writes one therefore comes last.
void OkiPrinterProfilesTest::sheetMedia()
{
    QFETCH(QString, model);
    QFETCH(QStringList, pageFormats);
    QFETCH(QStringList, feedSources);

    const QList<MediaProfile> media = m_profiles->mediaProfiles(model);
    QCOMPARE(ids(media),
        (QStringList { "oki-sheet-plain", "oki-sheet-label", "oki-sheet-card", "oki-sheet-custom" }));
    const QStringList manualFeeds { "multipurpose", "bypass" };
    for (const MediaProfile &m : media) {
        QCOMPARE(m.sensing, QStringLiteral("none"));
        // A sheet medium has no single size: its formats stand in the properties, and both
        // measures stay 0.
        QCOMPARE(m.widthMm, 0.0);
        QCOMPARE(m.gapMm, 0.0);
        QCOMPARE(m.properties.value("pageFormats").toStringList(), pageFormats);
        const bool manual = m.id == "oki-sheet-label" || m.id == "oki-sheet-card";
        // Labels and card name their own feeds, so "tray1" is missing there on each model; the
        // other two media follow the model.
        QCOMPARE(m.properties.value("feedSources").toStringList(), (manual ? manualFeeds : feedSources));
        // An invalid QVariant stands for a missing key. Plain and custom media must leave the key
        // out, and a stored false would fail.
        QCOMPARE(m.properties.value("requiresManualFeed"), manual ? QVariant(true) : QVariant());
        QCOMPARE(m.properties.value("sheetFed"), QVariant(true));
        QCOMPARE(m.properties.value("whiteChannel"), QVariant(false));
        QCOMPARE(m.properties.value("customOkiMediaType"), QVariant(true));
        QCOMPARE(m.properties.value("whiteStrategy"), QVariant(QStringLiteral("none")));
    }
    QCOMPARE(media.at(0).name, QStringLiteral("OKI sheet plain paper"));
    QCOMPARE(media.at(0).material, QStringLiteral("plain-paper"));
    QCOMPARE(media.at(0).properties.value("mediaType").toString(), QStringLiteral("Plain"));
    QCOMPARE(media.at(0).properties.value("recommendedFeed").toString(), QStringLiteral("tray1"));
    QCOMPARE(media.at(2).properties.value("mediaType").toString(), QStringLiteral("CardStock"));
    QCOMPARE(media.at(3).properties.value("recommendedFeed").toString(), QStringLiteral("bypass"));
    // Three keys from the row (media type, recommended feed, white strategy) and five from
    // sheetMedia().
    QCOMPARE(media.at(3).properties.size(), 8);
}

// Follows one file through the plug-in. Its four entries cover an id that clashes with a built-in
// medium, an entry for a single model, an entry without "models", and a repeated id.
void OkiPrinterProfilesTest::sheetMediaFromFiles()
{
    // "models" and "pageFormats" are given as single strings here, which the reader must take like
    // arrays of one.
    writeText(m_mediaFolder + QStringLiteral("/shop.json"), R"([
        {"id": "oki-sheet-plain", "name": "Shadows a built-in medium"},
        {"id": "gloss-a4", "name": "Gloss A4", "models": "OKI C844", "mediaType": "Glossy"},
        {"id": "matte-a5", "name": "Matte A5", "pageFormats": "A5"},
        {"id": "matte-a5", "name": "Second of the same id"}
    ])");

    // Read on every call: the file is there now, and the roll models never look.
    const QList<MediaProfile> c844 = m_profiles->mediaProfiles("OKI C844");
    // mid(4) skips the built-in media. Of the four entries two remain: the first loses to the
    // built-in medium and the last to the entry before it.
    QCOMPARE(ids(c844).mid(4), (QStringList { "gloss-a4", "matte-a5" }));
    QCOMPARE(c844.at(4).properties.value("mediaType").toString(), QStringLiteral("Glossy"));
    QCOMPARE(c844.at(4).properties.value("externalOkiMediaProfile"), QVariant(true));
    // The media carry the path of the file they came from, in absolute form.
    QCOMPARE(c844.at(4).properties.value("sourceFile").toString(),
        QFileInfo(m_mediaFolder + QStringLiteral("/shop.json")).absoluteFilePath());
    // The name shows which of the two entries with this id was kept: the earlier one.
    QCOMPARE(c844.at(5).name, QStringLiteral("Matte A5"));
    QCOMPARE(c844.at(5).properties.value("pageFormats").toStringList(), QStringList { "A5" });
    // The entry names no feed sources, so it takes those of the model asked for.
    QCOMPARE(c844.at(4).properties.value("feedSources").toStringList(),
        (QStringList { "tray1", "tray2", "multipurpose", "bypass" }));
    // "gloss-a4" is for the OKI C844 alone and drops out; "matte-a5" lists no models and so
    // applies here too.
    QCOMPARE(ids(m_profiles->mediaProfiles("OKI C651")).mid(4), QStringList { "matte-a5" });
    // The temporary list lives until the comparison is done, so the pointer into it holds that
    // long.
    QCOMPARE(findMedia(m_profiles->mediaProfiles("OKI C844"), "oki-sheet-plain")->name,
        QStringLiteral("OKI sheet plain paper"));
    // Still the eight rows of the wide list, although a media file without a model limit is
    // present.
    QCOMPARE(m_profiles->mediaProfiles("OKI Pro9541").size(), 8);

    // With the file gone the next call must be back to four media, which shows that nothing is
    // cached.
    QVERIFY(QFile::remove(m_mediaFolder + QStringLiteral("/shop.json")));
    QCOMPARE(m_profiles->mediaProfiles("OKI C844").size(), 4);
}

// Runs without a GUI but with a QCoreApplication, which the plug-in needs to search the
// application's own folders.
QTEST_GUILESS_MAIN(OkiPrinterProfilesTest)
#include "tst_oki_printer_profiles.moc"
