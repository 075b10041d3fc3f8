/*
 * Checks the static Settings accessors against a real QSettings store in a temporary folder, and
 * the texts that Version reports. main() points the config folder at that place before the store
 * is first opened, and init() empties the store ahead of every test, so a getter answers its
 * default until the test writes something. Tests write through a setter, look at the stored text
 * through stored(), and read back through the getter; storeRaw() plants values that the setters
 * would not write. Defaults that follow the locale need a process of their own, so
 * localeDefaults() starts this same program again and compares the tab-separated lines it prints.
 */
#include "model/Settings.h"
#include "model/Version.h"

#include <QGuiApplication>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using quorvel::model::Distance;
using quorvel::model::Settings;
using quorvel::model::Units;
namespace Version = quorvel::model::Version;

namespace {

// As the first argument it makes main() print the defaults and return before any test runs.
// localeDefaults() passes it to the child.
const char kChildFlag[] = "--print-locale-defaults";

// Run in a child process under a given locale: prints what a fresh store answers, one
// "name<TAB>value" line each.
int printLocaleDefaults()
{
    // The stream is flushed when it is destroyed on return, so the lines reach stdout before the
    // child exits.
    QTextStream out(stdout);
    auto line = [&out](const char *name, const QString &value) { out << name << '\t' << value << '\n'; };
    // Lets the parent check that the child answered from the folder it was given and not from a
    // user's own settings.
    line("store", Settings::instance()->fileName());
    line("units", Settings::units().toIdString());
    line("pageSizeFamily", Settings::preferedPageSizeFamily() == Settings::US ? "us" : "iso");
    line("searchIso", Settings::searchIsoPaperSizes() ? "true" : "false");
    line("searchUs", Settings::searchUsPaperSizes() ? "true" : "false");
    // 17 significant digits are enough to restore any double exactly from its text.
    line("gridSpacingPt", QString::number(Settings::gridSpacing().pt(), 'g', 17));
    // A value has to fit on one output line, so only the report's last line is sent; it holds the
    // locale's name.
    line("versionLastLine", Version::details().split(QLatin1Char('\n')).last());
    return 0;
}

// What the store file holds, read through a separate QSettings after a sync.
QVariant stored(const QString &key)
{
    // Pending changes go out to the file first. The reader below finds the same store through the
    // organization and application names set in main(), so those must be set before this is
    // called. A key that is absent gives an invalid QVariant, which the reset checks rely on.
    Settings::instance()->sync();
    QSettings reader;
    return reader.value(key);
}

// Goes past the typed setters and their clamping, so a test can see what a getter alone makes of
// an odd value.
void storeRaw(const QString &key, const QVariant &value)
{
    Settings::instance()->setValue(key, value);
}

} // namespace

// QTest runs the private slots in the order declared here. A slot ending in _data fills the table
// for the slot of the same name, which then runs once for each row.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void storeIsIsolated();
    void localeDefaults_data();
    void localeDefaults();
    void fixedDefaults();
    void interfaceLanguage_data();
    void interfaceLanguage();
    void enumTexts();
    void gridSubdivisions();
    void lengths();
    void renderingIntent();
    void recentFiles();
    void recentTemplates();
    void emptyListsStayEmpty();
    void changedSignal();
    void versionReport();
};

void TestSettings::init()
{
    // Runs before each table row too, so no row sees what an earlier one stored. It wipes whatever
    // store is open, which is why main() must have redirected the config folder by now.
    Settings::instance()->clear();
}

void TestSettings::storeIsIsolated()
{
    // Set by main() for this process. If the redirect stopped working, init() would be clearing
    // the user's own settings.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!config.isEmpty());
    // The slash makes this a match on a whole folder name: without it a neighbour such as
    // "config2" would pass for "config".
    QVERIFY2(Settings::instance()->fileName().startsWith(config + QLatin1Char('/')),
        qPrintable(Settings::instance()->fileName()));
    // The organization name given in main() is part of the store's path.
    QVERIFY(Settings::instance()->fileName().contains(QLatin1String("TALV")));
    QVERIFY(Settings::isInitialized());
}

void TestSettings::localeDefaults_data()
{
    // The text columns hold exactly what the child prints; the grid spacing is compared as a
    // number.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("pageSizeFamily");
    QTest::addColumn<QString>("searchIso");
    QTest::addColumn<QString>("searchUs");
    QTest::addColumn<double>("gridSpacingPt");

    // A millimetre is 72 / 25.4 points, so 5 mm come to about 14.173 pt.
    const double fiveMm = 5 * 2.83464566929;
    // With inches the default grid is 9 pt, which is 9 / 72 = 0.125 in.
    QTest::newRow("en_US") << "en_US"
                           << "in"
                           << "us"
                           << "false"
                           << "true" << 9.0;
    QTest::newRow("de_DE") << "de_DE"
                           << "mm"
                           << "iso"
                           << "true"
                           << "false" << fiveMm;
    // Canada prefers US paper but measures in metric.
    QTest::newRow("en_CA") << "en_CA"
                           << "mm"
                           << "us"
                           << "false"
                           << "true" << fiveMm;
    // The same language as en_US with the opposite answers: the territory decides, not the
    // language.
    QTest::newRow("en_GB") << "en_GB"
                           << "mm"
                           << "iso"
                           << "true"
                           << "false" << fiveMm;
}

// The system locale comes from the environment a process starts with, so each row runs this
// program again under its locale, collects the printed name and value pairs, and compares them
// with the row.
void TestSettings::localeDefaults()
{
    QFETCH(QString, locale);
    QFETCH(QString, units);
    QFETCH(QString, pageSizeFamily);
    QFETCH(QString, searchIso);
    QFETCH(QString, searchUs);
    QFETCH(double, gridSpacingPt);

    // A new empty folder for each row, so the child finds no stored values and has to answer with
    // defaults. It is removed when the row ends.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks the other LC_ variables, but LANGUAGE is a separate list of languages.
    // Taking them all out leaves nothing of the caller's locale in the child.
    for (const char *name : { "LANGUAGE", "LC_MEASUREMENT", "LC_PAPER", "LC_NUMERIC", "LC_MESSAGES" })
        env.remove(QString::fromLatin1(name));
    env.insert("LC_ALL", locale + ".UTF-8");
    env.insert("LANG", locale + ".UTF-8");
    env.insert("HOME", home.path());
    // A child skips the redirect in main(), so its home and config folder have to be set here.
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    // The child creates a QGuiApplication, and this platform lets it do so without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(kChildFlag) });
    // Gives up after 30 seconds. The wait also returns false when the program could not be
    // started.
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);

    QMap<QString, QString> got;
    for (const QString &line :
        QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        // Cuts at the first tab, so "units<TAB>mm" becomes the key "units" with the value "mm",
        // and a later tab would stay in the value.
        const int tab = line.indexOf('\t');
        got.insert(line.left(tab), line.mid(tab + 1));
    }
    // Checked before the defaults: answers from another store would say nothing about a fresh one.
    // A name the child did not print reads as an empty string here and fails.
    QVERIFY2(got.value("store").startsWith(home.filePath("config") + '/'), qPrintable(got.value("store")));
    QCOMPARE(got.value("units"), units);
    QCOMPARE(got.value("pageSizeFamily"), pageSizeFamily);
    QCOMPARE(got.value("searchIso"), searchIso);
    QCOMPARE(got.value("searchUs"), searchUs);
    // QCOMPARE allows doubles a tiny relative error, so the rounded factor behind fiveMm is close
    // enough.
    QCOMPARE(got.value("gridSpacingPt").toDouble(), gridSpacingPt);
    QCOMPARE(got.value("versionLastLine"), ">     Name: " + locale);
}

// Covers the defaults that do not depend on the locale. They are read from the store that init()
// has just emptied, so the values come from the getters themselves.
void TestSettings::fixedDefaults()
{
    QCOMPARE(Settings::interfaceLanguage(), QStringLiteral("system"));
    QVERIFY(Settings::searchOtherPaperSizes());
    QVERIFY(Settings::searchAllCategories());
    QCOMPARE(Settings::searchCategoryList(), QStringList());
    QCOMPARE(Settings::templatePickerMode(), QListView::IconMode);
    QCOMPARE(Settings::recentTemplateList(), QStringList());
    QCOMPARE(Settings::recentFileList(), QStringList());
    // With nothing stored the getter follows the system. On a machine with no default printer both
    // sides are empty and the check still holds.
    QCOMPARE(Settings::recentPrinter(), QPrinterInfo::defaultPrinterName());
    QCOMPARE(Settings::gridOrigin(), Settings::TOP_LEFT);
    QCOMPARE(Settings::gridSubdivisionCount(), 4);
    QCOMPARE(Settings::prepressBleed(), Distance::mm(2));
    QCOMPARE(Settings::prepressMargin(), Distance::mm(3));
    QCOMPARE(Settings::prepressSafety(), Distance::mm(2));
    QVERIFY(!Settings::softProofPreviewEnabled());
    QCOMPARE(Settings::softProofSourceIccPath(), QString());
    QCOMPARE(Settings::softProofDestinationIccPath(), QString());
    QCOMPARE(Settings::softProofRenderingIntent(), QStringLiteral("relative-colorimetric"));
    QVERIFY(Settings::softProofBlackPointCompensation());
    QCOMPARE(Settings::maxRecentFiles(), 5);
    // The order counts, because lists are compared item by item.
    QCOMPARE(Settings::supportedInterfaceLanguages(),
        QStringList({ "system", "en", "fr", "it", "es", "de", "ja", "zh", "zh_CN" }));
    // Reading defaults writes nothing.
    QVERIFY(Settings::instance()->allKeys().isEmpty());
}

void TestSettings::interfaceLanguage_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");

    // The spaces are trimmed first and "zh" is then turned into "zh_CN", although "zh" itself is
    // among the supported languages.
    QTest::newRow("zh with spaces") << " zh  "
                                    << "zh_CN";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "zh_CN";
    QTest::newRow("de") << "de"
                        << "de";
    QTest::newRow("padded fr") << "\tfr "
                               << "fr";
    // An unsupported language falls back to "system" and is not stored as given.
    QTest::newRow("unsupported pt") << "pt"
                                    << "system";
    // The match is case-sensitive, so "DE" is not taken for "de".
    QTest::newRow("case differs") << "DE"
                                  << "system";
    // A region is not cut off to find a supported language: "de_AT" does not become "de".
    QTest::newRow("region variant") << "de_AT"
                                    << "system";
    QTest::newRow("empty") << ""
                           << "system";
}

void TestSettings::interfaceLanguage()
{
    QFETCH(QString, given);
    QFETCH(QString, expected);

    // The setter has to normalise before it stores. Checking the raw text first shows that the
    // getter is not covering for it.
    Settings::setInterfaceLanguage(given);
    QCOMPARE(stored("Locale/interfaceLanguage").toString(), expected);
    QCOMPARE(Settings::interfaceLanguage(), expected);

    // Values written by someone else are normalised on read too.
    storeRaw("Locale/interfaceLanguage", given);
    QCOMPARE(Settings::interfaceLanguage(), expected);
}

// Enum values and units are kept as lower-case text and matched exactly on read. A text that does
// not match gives one set value for each key, and for the view mode and the grid origin that is
// the opposite of the default for a key that is absent.
void TestSettings::enumTexts()
{
    Settings::setPreferedPageSizeFamily(Settings::ISO);
    QCOMPARE(stored("Locale/preferedPageSizeFamily").toString(), QStringLiteral("iso"));
    QCOMPARE(Settings::preferedPageSizeFamily(), Settings::ISO);
    Settings::setPreferedPageSizeFamily(Settings::US);
    QCOMPARE(stored("Locale/preferedPageSizeFamily").toString(), QStringLiteral("us"));
    // Anything but the exact text "iso" reads as US, even the same word in capitals.
    storeRaw("Locale/preferedPageSizeFamily", "ISO");
    QCOMPARE(Settings::preferedPageSizeFamily(), Settings::US);

    Settings::setTemplatePickerMode(QListView::ListMode);
    QCOMPARE(stored("TemplatePicker/viewMode").toString(), QStringLiteral("list"));
    QCOMPARE(Settings::templatePickerMode(), QListView::ListMode);
    Settings::setTemplatePickerMode(QListView::IconMode);
    QCOMPARE(stored("TemplatePicker/viewMode").toString(), QStringLiteral("icon"));
    QCOMPARE(Settings::templatePickerMode(), QListView::IconMode);
    // An unknown text reads as ListMode, whereas a missing key reads as IconMode.
    storeRaw("TemplatePicker/viewMode", "ICON");
    QCOMPARE(Settings::templatePickerMode(), QListView::ListMode);

    Settings::setGridOrigin(Settings::CENTER);
    QCOMPARE(stored("Grid/origin").toString(), QStringLiteral("center"));
    QCOMPARE(Settings::gridOrigin(), Settings::CENTER);
    Settings::setGridOrigin(Settings::TOP_LEFT);
    QCOMPARE(stored("Grid/origin").toString(), QStringLiteral("top_left"));
    // An unknown text reads as CENTER, whereas a missing key reads as TOP_LEFT.
    storeRaw("Grid/origin", "Top_Left");
    QCOMPARE(Settings::gridOrigin(), Settings::CENTER);

    Settings::setUnits(Units::pc());
    QCOMPARE(stored("Locale/units").toString(), QStringLiteral("pc"));
    QCOMPARE(Settings::units(), Units::pc());
    // Units that are not recognised read as points, not as the locale's own units.
    storeRaw("Locale/units", "MM");
    QCOMPARE(Settings::units(), Units::pt());
}

// The count is held to 1 to 16 twice, when it is written and again when it is read, so a value
// from outside the setter cannot leave that range.
void TestSettings::gridSubdivisions()
{
    // Pairs of the value given and the value expected: 0 and -5 are raised to 1, 17 is lowered to
    // 16, and the limits themselves pass unchanged.
    const std::pair<int, int> writes[] = { { 0, 1 }, { -5, 1 }, { 1, 1 }, { 7, 7 }, { 16, 16 }, { 17, 16 } };
    for (const auto &[given, expected] : writes) {
        Settings::setGridSubdivisionCount(given);
        QCOMPARE(stored("Grid/subdivisions").toInt(), expected);
        QCOMPARE(Settings::gridSubdivisionCount(), expected);
    }
    // The store keeps the 40; the getter brings it down to 16 on the way out.
    storeRaw("Grid/subdivisions", 40);
    QCOMPARE(Settings::gridSubdivisionCount(), 16);
    storeRaw("Grid/subdivisions", 0);
    QCOMPARE(Settings::gridSubdivisionCount(), 1);

    // A reset removes the key and does not write the default, so the 4 read afterwards comes from
    // the getter.
    Settings::resetGridSubdivisionCount();
    QVERIFY(!stored("Grid/subdivisions").isValid());
    QCOMPARE(Settings::gridSubdivisionCount(), 4);
}

// Lengths are stored as text, a number followed by the id of the units current at the time of
// writing. The units are therefore set before the lengths, and changing them later does not
// rewrite what is already stored.
void TestSettings::lengths()
{
    Settings::setUnits(Units::mm());
    // A negative length is raised to zero before it is written.
    Settings::setPrepressBleed(Distance::mm(-3));
    QCOMPARE(stored("Prepress/bleed").toString(), QStringLiteral("0mm"));
    QCOMPARE(Settings::prepressBleed(), Distance());
    Settings::setPrepressMargin(Distance::in(1));
    QCOMPARE(stored("Prepress/margin").toString(), QStringLiteral("25.4mm"));
    // Negative zero is not less than zero, so a plain comparison would let it through, and its
    // sign could turn up in the text as "-0mm".
    Settings::setPrepressSafety(Distance::pt(-0.0));
    QCOMPARE(stored("Prepress/safety").toString(), QStringLiteral("0mm"));

    // Written in whatever units are current; read back in any unit.
    Settings::setUnits(Units::in());
    // 9 pt are 9 / 72 = 0.125 in, and reading the text back gives the same 9 pt.
    Settings::setPrepressSafety(Distance::pt(9));
    QCOMPARE(stored("Prepress/safety").toString(), QStringLiteral("0.125in"));
    QCOMPARE(Settings::prepressSafety(), Distance::pt(9));
    // 18 pt are 18 / 72 = 0.25 in.
    Settings::setGridSpacing(Distance::pt(18));
    QCOMPARE(stored("Grid/spacing").toString(), QStringLiteral("0.25in"));
    QCOMPARE(Settings::gridSpacing(), Distance::pt(18));

    // Stored as read: a negative length written by hand is not clamped on read.
    storeRaw("Prepress/bleed", "-1 cm");
    QCOMPARE(Settings::prepressBleed(), Distance::cm(-1));

    // As with the subdivisions, a reset leaves no key behind, so the default can follow the units
    // or locale again.
    Settings::resetGridSpacing();
    QVERIFY(!stored("Grid/spacing").isValid());
}

void TestSettings::renderingIntent()
{
    // Pairs of the name given and the name expected. The match is exact: a capital letter or a
    // leading space is enough to fall back to "relative-colorimetric", and unlike the interface
    // language nothing is trimmed.
    const std::pair<const char *, const char *> cases[] = {
        { "perceptual", "perceptual" },
        { "absolute-colorimetric", "absolute-colorimetric" },
        { "Perceptual", "relative-colorimetric" },
        { " saturation", "relative-colorimetric" },
        { "vivid", "relative-colorimetric" },
    };
    for (const auto &[given, expected] : cases) {
        Settings::setSoftProofRenderingIntent(given);
        QCOMPARE(stored("ColorManagement/softProofRenderingIntent").toString(), QString(expected));
        QCOMPARE(Settings::softProofRenderingIntent(), QString(expected));
        // Puts the unchanged name back into the store, so that the getter's own fallback is tested
        // and not just the setter's.
        storeRaw("ColorManagement/softProofRenderingIntent", given);
        QCOMPARE(Settings::softProofRenderingIntent(), QString(expected));
    }
}

void TestSettings::recentFiles()
{
    // Added from last to first, because each new entry goes to the front: "/a.qlb", added last,
    // ends up at the head.
    for (const char *path : { "/e.qlb", "/d.qlb", "/c.qlb", "/b.qlb", "/a.qlb" })
        Settings::addToRecentFileList(path);
    QCOMPARE(Settings::recentFileList(), QStringList({ "/a.qlb", "/b.qlb", "/c.qlb", "/d.qlb", "/e.qlb" }));

    // A path already in the list moves to the front and the others keep their order; the length
    // stays at 5.
    Settings::addToRecentFileList("/c.qlb");
    QCOMPARE(Settings::recentFileList(), QStringList({ "/c.qlb", "/a.qlb", "/b.qlb", "/d.qlb", "/e.qlb" }));

    // A sixth path pushes the oldest, "/e.qlb", off the end, as the list holds 5.
    Settings::addToRecentFileList("/f.qlb");
    QCOMPARE(stored("Recent/files").toStringList(),
        QStringList({ "/f.qlb", "/c.qlb", "/a.qlb", "/b.qlb", "/d.qlb" }));

    // The second path is not in the list, and removing it must leave the rest as it was.
    Settings::removeFromRecentFileList("/a.qlb");
    Settings::removeFromRecentFileList("/not-there.qlb");
    QCOMPARE(Settings::recentFileList(), QStringList({ "/f.qlb", "/c.qlb", "/b.qlb", "/d.qlb" }));

    // Duplicates left by an older store all go when the entry is added again.
    storeRaw("Recent/files", QStringList({ "/x", "/y", "/x" }));
    Settings::addToRecentFileList("/x");
    QCOMPARE(Settings::recentFileList(), QStringList({ "/x", "/y" }));
}

void TestSettings::recentTemplates()
{
    // Builds the full history, newest first, without a limit, so that its first ten entries are
    // what the list should hold.
    QStringList expected;
    for (int i = 1; i <= 12; ++i) {
        Settings::addToRecentTemplateList(QStringLiteral("Vendor %1").arg(i));
        expected.prepend(QStringLiteral("Vendor %1").arg(i));
    }
    QCOMPARE(Settings::recentTemplateList(), expected.mid(0, 10));
    // The list runs from Vendor 12 down to Vendor 3 at this point. Vendor 5 moves from the middle
    // to the front, so the size stays at 10 and Vendor 3 is not pushed out.
    Settings::addToRecentTemplateList("Vendor 5");
    QCOMPARE(Settings::recentTemplateList().size(), 10);
    QCOMPARE(Settings::recentTemplateList().first(), QStringLiteral("Vendor 5"));
    QCOMPARE(Settings::recentTemplateList().count("Vendor 5"), 1);
    QCOMPARE(Settings::recentTemplateList().last(), QStringLiteral("Vendor 3"));
}

// An emptied list has to come back with no entries, and not as a list of one empty string. It is
// checked both for a list set to empty and for one whose last entry is removed.
void TestSettings::emptyListsStayEmpty()
{
    Settings::setSearchCategoryList({ "mailing", "media" });
    QCOMPARE(Settings::searchCategoryList(), QStringList({ "mailing", "media" }));
    Settings::setSearchCategoryList({});
    QCOMPARE(Settings::searchCategoryList(), QStringList());
    Settings::setSearchCategoryList({ "mailing" });
    QCOMPARE(Settings::searchCategoryList(), QStringList({ "mailing" }));

    Settings::addToRecentFileList("/only.qlb");
    Settings::removeFromRecentFileList("/only.qlb");
    QCOMPARE(Settings::recentFileList(), QStringList());
    // Looks once more through a separate QSettings, so that the stored form is tested and not just
    // the getter.
    Settings::instance()->sync();
    QCOMPARE(QSettings().value("Recent/files").toStringList(), QStringList());
}

void TestSettings::changedSignal()
{
    using Setter = std::function<void()>;
    // The calls run from top to bottom on one store, so removeFromRecentFileList finds the path
    // added just before it. In its second round there is nothing left to remove, and it still has
    // to signal. Several calls pass values that are clamped or replaced, such as "pt", 99 or
    // "bogus".
    const std::pair<const char *, Setter> setters[] = {
        { "setUnits", [] { Settings::setUnits(Units::cm()); } },
        { "setInterfaceLanguage", [] { Settings::setInterfaceLanguage("pt"); } },
        { "setPreferedPageSizeFamily", [] { Settings::setPreferedPageSizeFamily(Settings::ISO); } },
        { "setSearchIsoPaperSizes", [] { Settings::setSearchIsoPaperSizes(true); } },
        { "setSearchUsPaperSizes", [] { Settings::setSearchUsPaperSizes(false); } },
        { "setSearchOtherPaperSizes", [] { Settings::setSearchOtherPaperSizes(true); } },
        { "setSearchAllCategories", [] { Settings::setSearchAllCategories(false); } },
        { "setSearchCategoryList", [] { Settings::setSearchCategoryList({ "media" }); } },
        { "setTemplatePickerMode", [] { Settings::setTemplatePickerMode(QListView::ListMode); } },
        { "addToRecentTemplateList", [] { Settings::addToRecentTemplateList("Vendor 1"); } },
        { "addToRecentFileList", [] { Settings::addToRecentFileList("/a.qlb"); } },
        { "removeFromRecentFileList", [] { Settings::removeFromRecentFileList("/a.qlb"); } },
        { "setGridOrigin", [] { Settings::setGridOrigin(Settings::CENTER); } },
        { "setGridSpacing", [] { Settings::setGridSpacing(Distance::mm(4)); } },
        { "resetGridSpacing", [] { Settings::resetGridSpacing(); } },
        { "setGridSubdivisionCount", [] { Settings::setGridSubdivisionCount(99); } },
        { "resetGridSubdivisionCount", [] { Settings::resetGridSubdivisionCount(); } },
        { "setPrepressBleed", [] { Settings::setPrepressBleed(Distance::mm(-1)); } },
        { "setPrepressMargin", [] { Settings::setPrepressMargin(Distance::mm(3)); } },
        { "setPrepressSafety", [] { Settings::setPrepressSafety(Distance::mm(2)); } },
        { "setSoftProofPreviewEnabled", [] { Settings::setSoftProofPreviewEnabled(true); } },
        { "setSoftProofSourceIccPath", [] { Settings::setSoftProofSourceIccPath("/a.icc"); } },
        { "setSoftProofDestinationIccPath", [] { Settings::setSoftProofDestinationIccPath("/b.icc"); } },
        { "setSoftProofRenderingIntent", [] { Settings::setSoftProofRenderingIntent("bogus"); } },
        { "setSoftProofBlackPointCompensation", [] { Settings::setSoftProofBlackPointCompensation(false); } },
    };

    // Connected once for the whole table; the count is cleared before each call.
    QSignalSpy spy(Settings::instance(), &Settings::changed);
    for (const auto &[name, set] : setters) {
        // Twice: a setter signals even when the value stays the same.
        for (int round = 0; round < 2; ++round) {
            spy.clear();
            set();
            // Exactly one signal for each call: none would leave listeners with old values, and
            // two would make them do their work twice. The setter's name is shown when the check
            // fails.
            QVERIFY2(spy.count() == 1, name);
        }
    }

    spy.clear();
    // The printer is remembered without a changed signal, so code that needs to know of it cannot
    // wait for one.
    Settings::setRecentPrinter("Label-Printer-2");
    QCOMPARE(spy.count(), 0);
    QCOMPARE(Settings::recentPrinter(), QStringLiteral("Label-Printer-2"));
    QCOMPARE(stored("Recent/printer").toString(), QStringLiteral("Label-Printer-2"));

    // The values went where their getters look.
    QCOMPARE(Settings::units(), Units::cm());
    QVERIFY(!Settings::searchAllCategories());
    QCOMPARE(Settings::softProofDestinationIccPath(), QStringLiteral("/b.icc"));
    QVERIFY(!Settings::softProofBlackPointCompensation());
    QVERIFY(Settings::softProofPreviewEnabled());
}

void TestSettings::versionReport()
{
    QCOMPARE(Version::ORGANIZATION_NAME, QStringLiteral("TALV"));
    QCOMPARE(Version::APPLICATION_NAME, QStringLiteral("talv-quillmark"));
    QCOMPARE(Version::DESKTOP_FILE_NAME, QStringLiteral("com.talv.quillmark"));
    QCOMPARE(Version::STRING, QStringLiteral("0.1-master969"));
    QVERIFY(!Version::ORGANIZATION_DOMAIN.isEmpty());
    QVERIFY(Version::WEBSITE.startsWith("https://"));
    QVERIFY(Version::BUG_WEBSITE.startsWith("https://"));
    // The version is followed in brackets by one word without spaces and a date as four, two and
    // two digits. The anchors allow nothing before or after.
    const QRegularExpression longForm(R"(^0\.1-master969 \(\S+ \d{4}-\d{2}-\d{2}\)$)");
    QVERIFY2(longForm.match(Version::LONG_STRING).hasMatch(), qPrintable(Version::LONG_STRING));

    const QString details = Version::details();
    // A line break at the end would add an empty last line when the text is split, and
    // printLocaleDefaults() takes the last line for the locale's name.
    QVERIFY(!details.endsWith('\n'));
    const QStringList lines = details.split('\n');
    // The system lines are built from the same Qt calls at run time, so they fit the machine the
    // test runs on. The platform name is fixed, though: main() sets no platform, so the test has
    // to be started with "offscreen". The separating lines are "> " with the space.
    const QStringList expected = {
        "> TALV QUILLMARK",
        ">     Version: 0.1-master969",
        "> ",
        "> SYSTEM INFO",
        ">     OS: " + QSysInfo::prettyProductName(),
        ">     Kernel: " + QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion(),
        ">     Build CPU Architecture: " + QSysInfo::buildCpuArchitecture(),
        ">     Current CPU Architecture: " + QSysInfo::currentCpuArchitecture(),
        ">     Qt Version: " + QString::fromLatin1(qVersion()),
        ">     QPA Platform: offscreen",
        "> ",
        "> LOCALE",
        ">     Name: " + QLocale::system().name(),
    };
    QCOMPARE(lines, expected);
}

int main(int argc, char **argv)
{
    // Looked up before QGuiApplication is constructed, since that may take arguments out of argv.
    const bool child = argc > 1 && qstrcmp(argv[1], kChildFlag) == 0;
    // The parent keeps its store in a folder of its own; a child gets one from the parent.
    QTemporaryDir home;
    // Has to come before the application object and the first use of Settings, or the store could
    // be opened at the user's own place. If no folder can be made, the program stops here and no
    // test touches a store.
    if (!child) {
        if (!home.isValid())
            return 1;
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    }
    // Constructed after the temporary folder and therefore destroyed before it, so the folder is
    // still there while the application shuts down.
    QGuiApplication app(argc, argv);
    // QSettings builds the store's path from these two names, so they are set before Settings is
    // used. The application name is the test's own.
    QCoreApplication::setOrganizationName(Version::ORGANIZATION_NAME);
    QCoreApplication::setApplicationName(QStringLiteral("talv-settings-test"));
    if (child)
        return printLocaleDefaults();

    TestSettings test;
    const int rc = QTest::qExec(&test, argc, argv);
    // Flush now, so that nothing is written once the folder is gone.
    Settings::instance()->sync();
    return rc;
}

#include "tst_settings.moc"
