/*
 * Feeds hand-written JSON to the functions of the oki namespace and compares what comes back, from
 * single values and paths up to whole folders of media files. The tests that load media write
 * their files into a temporary folder of their own and pass the folder list explicitly, so neither
 * the machine's real media folders nor another test's files can change a result. Lists are
 * compared by their ids in exact order, which makes file order, entry order and dropped entries
 * part of every such check.
 */
#include "../OkiSheetMedia_p.h"
#include "OkiMediaTestSupport.h"
#include "SharedFileTraps.h"

#include <talv/plugins/RegularFile.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using talv::plugins::MediaProfile;

namespace {

// Stand in for the page formats and feed sources that a model offers by default. An entry that
// names none of its own must come back with these lists, so the values only need to be
// recognisable. They are also passed for other models, where just the ids and names are checked.
const QStringList c651Formats { "A6", "A5", "A4", "custom-sheet" };
const QStringList c651Feeds { "tray1", "multipurpose", "bypass" };

} // namespace

// The reader of OKI media files, on folders of its own.
class OkiSheetMediaTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test ties the rows to the test by name: the "_data" suffix makes it call stringLists()
    // once for each row. Renaming one without the other breaks that link.
    void stringLists_data();
    void stringLists();
    void resolvedPaths();
    void searchFolders();
    void entriesAndModels();
    void entryFields();
    void precedence();
    void unreadableContent();
    void filesOfEveryKind();
};

void OkiSheetMediaTest::stringLists_data()
{
    QTest::addColumn<QByteArray>("json"); // the value of "v"
    QTest::addColumn<QStringList>("expected");
    // Traced: " A4 " is trimmed to "A4", the empty and the blank string are dropped, 5 is dropped
    // because it is not a string, and "A5" stays. One bad element does not spoil the rest of the
    // array.
    QTest::newRow("array") << QByteArray(R"([" A4 ", "", 5, "  ", "A5"])") << QStringList { "A4", "A5" };
    QTest::newRow("string") << QByteArray(R"(" A4 ")") << QStringList { "A4" };
    QTest::newRow("commas kept") << QByteArray(R"("A4,A5")") << QStringList { "A4,A5" };
    QTest::newRow("blank string") << QByteArray(R"("   ")") << QStringList();
    QTest::newRow("number") << QByteArray("4") << QStringList();
    QTest::newRow("object") << QByteArray(R"({"a": "A4"})") << QStringList();
}

void OkiSheetMediaTest::stringLists()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, expected);
    // The row's text is wrapped in an object because QJsonDocument takes only an object or an
    // array at the top level; a bare string or number would not parse, and its row would test a
    // missing value instead.
    const QJsonObject object = QJsonDocument::fromJson("{\"v\": " + json + "}").object();
    QCOMPARE(oki::stringListFromJson(object.value("v")), expected);
}

void OkiSheetMediaTest::resolvedPaths()
{
    QTemporaryDir dir;
    // The file is never created: resolving needs only the folder part of its path.
    const QFileInfo jsonFile(dir.filePath("media/a.json"));
    const QJsonObject entry { { "rel", " icc/../x.icc " }, { "abs", "/opt/icc/./y.icc" }, { "blank", "  " },
        { "number", 3 } };
    // Relative: the file's folder joined as it is, without cleaning.
    QCOMPARE(oki::resolvedJsonFilePath(entry, "rel", jsonFile), dir.filePath("media") + "/icc/../x.icc");
    // The expected text is computed by QFileInfo and not written out, which leaves the treatment
    // of "/./" to Qt.
    QCOMPARE(
        oki::resolvedJsonFilePath(entry, "abs", jsonFile), QFileInfo("/opt/icc/./y.icc").absoluteFilePath());
    QVERIFY(oki::resolvedJsonFilePath(entry, "blank", jsonFile).isEmpty());
    QVERIFY(oki::resolvedJsonFilePath(entry, "number", jsonFile).isEmpty());
    QVERIFY(oki::resolvedJsonFilePath(entry, "missing", jsonFile).isEmpty());
}

void OkiSheetMediaTest::searchFolders()
{
    // Pure path arithmetic, so none of these folders has to exist. The order matters, since the
    // loader lets the earlier folder win.
    QCOMPARE(oki::sheetMediaSearchFolders("/home/u/.local/share/talv-quillmark", "/opt/talv/bin"),
        (QStringList { "/home/u/.local/share/talv-quillmark/oki-media", "/opt/talv/bin/OKI Media Profiles",
            "/opt/talv/bin/../OKI Media Profiles" }));
    // Inside a bundle the last folder lies beside the bundle.
    QCOMPARE(oki::sheetMediaSearchFolders(QString(), "/Applications/TALV.app/Contents/MacOS"),
        (QStringList { "/Applications/TALV.app/Contents/MacOS/OKI Media Profiles",
            "/Applications/TALV.app/../OKI Media Profiles" }));
    // Only the exact name marks a bundle.
    QCOMPARE(oki::sheetMediaSearchFolders(QString(), "/x/macos").value(1),
        QStringLiteral("/x/macos/../OKI Media Profiles"));

    // A real bundle tree: the folder beside it is found.
    QTemporaryDir root;
    // The search path runs through "TALV.app/..", which the file system resolves only if the
    // bundle folder is really there.
    const QString app = root.filePath("TALV.app/Contents/MacOS");
    QVERIFY(QDir().mkpath(app));
    writeText(
        root.filePath("OKI Media Profiles/beside.json"), R"({"id": "beside", "name": "Beside the bundle"})");
    const QList<MediaProfile> media = oki::loadSheetMediaFromFolders(
        oki::sheetMediaSearchFolders(QString(), app), "OKI C651", c651Formats, c651Feeds);
    QCOMPARE(ids(media), QStringList { "beside" });
    // Compared in canonical form, because the reported path may still hold the ".." and the
    // temporary folder may itself be reached through a link.
    QCOMPARE(QFileInfo(media.constFirst().properties.value("sourceFile").toString()).canonicalFilePath(),
        QFileInfo(root.filePath("OKI Media Profiles/beside.json")).canonicalFilePath());
}

void OkiSheetMediaTest::entriesAndModels()
{
    QTemporaryDir dir;
    writeText(dir.filePath("one.json"), R"({"id": "single", "name": "Single object"})");
    // Mixes entries that must load with ones that must not: a bare number, a blank name, a missing
    // id and an id that is no string are each skipped without losing the entries after them.
    // "models" appears both as a single string and as an array.
    writeText(dir.filePath("two.json"), R"([
        {"id": "c844-only", "name": "C844", "models": "OKI C844"},
        7,
        {"id": "wildcard", "name": "All sheets", "models": ["oki cmyk sheet"]},
        {"id": "c651-lower", "name": "C651 by any case", "models": ["OKI c651", "OKI Pro1050"]},
        {"id": "  trimmed  ", "name": " Trimmed "},
        {"id": "no-name", "name": "   "},
        {"name": "No id"},
        {"id": 12, "name": "Number id"}
    ])");

    // "single" and "trimmed" name no models and so fit every sheet model, "wildcard" fits through
    // the general sheet name, and "c651-lower" shows that case is ignored. Only "c844-only" falls
    // out.
    QCOMPARE(ids(oki::loadSheetMediaFromFolders({ dir.path() }, "OKI C651", c651Formats, c651Feeds)),
        (QStringList { "single", "wildcard", "c651-lower", "trimmed" }));
    QCOMPARE(ids(oki::loadSheetMediaFromFolders({ dir.path() }, "OKI C844", c651Formats, c651Feeds)),
        (QStringList { "single", "c844-only", "wildcard", "trimmed" }));
    // The general name works in one direction only: asked for as the model itself, it does not
    // gather the entries written for the C651 or the C844.
    const QList<MediaProfile> media
        = oki::loadSheetMediaFromFolders({ dir.path() }, "OKI CMYK Sheet", c651Formats, c651Feeds);
    QCOMPARE(ids(media), (QStringList { "single", "wildcard", "trimmed" }));
    QCOMPARE(media.at(2).name, QStringLiteral("Trimmed"));
}

void OkiSheetMediaTest::entryFields()
{
    QTemporaryDir dir;
    // The first entry tries to override the keys that the builder fixes and adds keys of its own;
    // the second gives the optional fields in their valid forms.
    writeText(dir.filePath("media/shop.json"), R"([
        {"id": "defaults", "name": "Defaults", "material": 5, "whiteStrategy": "underprint",
         "customOkiMediaType": false, "sheetFed": false, "notes": "keep dry", "weights": [90, 120],
         "extra": {"a": 1}, "nothing": null, "sourceIccPath": "  ", "mediaType": "Labels 2",
         "recommendedFeed": "bypass"},
        {"id": "given", "name": "Given", "material": "", "pageFormats": "A4", "feedSources": ["bypass", 3],
         "sourceIccPath": "icc/src.icc", "destinationIccPath": "/opt/icc/dest.icc"}
    ])");
    const QList<MediaProfile> media
        = oki::loadSheetMediaFromFolders({ dir.filePath("media") }, "OKI C651", c651Formats, c651Feeds);
    QCOMPARE(media.size(), 2);

    const MediaProfile &defaults = media.at(0);
    // A material that is not a string counts as not given and becomes "custom". The empty string
    // in the second entry is a given value and stays empty.
    QCOMPARE(defaults.material, QStringLiteral("custom"));
    QCOMPARE(defaults.sensing, QStringLiteral("none"));
    QCOMPARE(defaults.widthMm, 0.0);
    const QVariantMap &p = defaults.properties;
    QCOMPARE(p.value("pageFormats").toStringList(), c651Formats);
    QCOMPARE(p.value("feedSources").toStringList(), c651Feeds);
    // The sheet keys win over the file, which asked for "underprint" and for false in the next
    // two.
    QCOMPARE(p.value("whiteStrategy").toString(), QStringLiteral("none"));
    QCOMPARE(p.value("customOkiMediaType"), QVariant(true));
    QCOMPARE(p.value("sheetFed"), QVariant(true));
    QCOMPARE(p.value("whiteChannel"), QVariant(false));
    QCOMPARE(p.value("externalOkiMediaProfile"), QVariant(true));
    // Keys the reader has no use for pass through with their JSON type, nested lists and maps
    // included.
    QCOMPARE(p.value("notes").toString(), QStringLiteral("keep dry"));
    QCOMPARE(p.value("weights").toList(), (QVariantList { 90, 120 }));
    QCOMPARE(p.value("extra").toMap(), (QVariantMap { { "a", 1 } }));
    // Asks for the key and not its value, since a null in the file must still leave the key in
    // place.
    QVERIFY(p.contains("nothing"));
    QCOMPARE(p.value("mediaType").toString(), QStringLiteral("Labels 2"));
    QCOMPARE(p.value("recommendedFeed").toString(), QStringLiteral("bypass"));
    // A blank path is kept as the file wrote it; no ICC profile is named.
    QCOMPARE(p.value("sourceIccPath").toString(), QStringLiteral("  "));
    QVERIFY(!p.contains("mediaIccProfile") && !p.contains("destinationIccPath"));
    QCOMPARE(p.value("sourceFile").toString(), QFileInfo(dir.filePath("media/shop.json")).absoluteFilePath());

    const MediaProfile &given = media.at(1);
    QCOMPARE(given.material, QString());
    QCOMPARE(given.properties.value("pageFormats").toStringList(), QStringList { "A4" });
    QCOMPARE(given.properties.value("feedSources").toStringList(), QStringList { "bypass" });
    // A relative ICC path counts from the JSON file's folder, not from the current folder of the
    // process.
    QCOMPARE(given.properties.value("sourceIccPath").toString(),
        QFileInfo(dir.filePath("media")).absoluteFilePath() + "/icc/src.icc");
    QCOMPARE(given.properties.value("destinationIccPath").toString(), QStringLiteral("/opt/icc/dest.icc"));
    // With both paths given, the media profile is the destination one, not the source.
    QCOMPARE(given.properties.value("mediaIccProfile").toString(), QStringLiteral("/opt/icc/dest.icc"));
}

void OkiSheetMediaTest::precedence()
{
    QTemporaryDir dir;
    const QString appData = dir.filePath("appdata/oki-media");
    const QString beside = dir.filePath("OKI Media Profiles");
    // The id "shared" stands in two folders and "ab" in two files of one folder, so both levels of
    // precedence are tried.
    writeText(appData + "/z.json", R"({"id": "shared", "name": "From the application data"})");
    writeText(beside + "/a.json", R"([{"id": "shared", "name": "Beside"}, {"id": "ab", "name": "From a"}])");
    writeText(beside + "/b.json", R"([{"id": "ab", "name": "From b"}, {"id": "only-b", "name": "B"}])");
    writeText(beside + "/C.JSON", R"({"id": "capitals", "name": "Capital suffix"})");
    writeText(beside + "/.hidden.json", R"({"id": "hidden", "name": "Hidden"})");
    writeText(beside + "/notes.txt", R"({"id": "text", "name": "Not JSON by name"})");
    // A folder whose name fits the pattern must not be taken for a media file.
    QVERIFY(QDir().mkpath(beside + "/folder.json"));

    // The missing folder sits between the two real ones, so a reader that stopped there would lose
    // everything after "shared".
    const QList<MediaProfile> media = oki::loadSheetMediaFromFolders(
        { appData, dir.filePath("missing"), beside }, "OKI C651", c651Formats, c651Feeds);
    // Name order is case-sensitive: "C.JSON" before "a.json".
    QCOMPARE(ids(media), (QStringList { "shared", "capitals", "ab", "only-b" }));
    QCOMPARE(media.at(0).name, QStringLiteral("From the application data"));
    QCOMPARE(media.at(0).properties.value("sourceFile").toString(),
        QFileInfo(appData + "/z.json").absoluteFilePath());
    QCOMPARE(media.at(2).name, QStringLiteral("From a"));
}

void OkiSheetMediaTest::unreadableContent()
{
    QTemporaryDir dir;
    // Cut off inside the second value. The id before the cut is complete, yet a file that does not
    // parse gives no entries.
    writeText(dir.filePath("broken.json"), R"([{"id": "cut", "name": "Cut sh)");
    writeText(dir.filePath("scalar.json"), "42");
    writeText(dir.filePath("empty.json"), "");
    writeText(dir.filePath("locked.json"), R"({"id": "locked", "name": "Unreadable"})");
    QFile::setPermissions(dir.filePath("locked.json"), QFileDevice::WriteOwner);
    writeText(dir.filePath("ok.json"), R"({"id": "ok", "name": "Readable"})");

    // Root may read a file whatever its permission bits say, so the expectation below follows what
    // this process can really do.
    const bool canReadAnyway = QFile(dir.filePath("locked.json")).open(QIODevice::ReadOnly); // root
    const QList<MediaProfile> media
        = oki::loadSheetMediaFromFolders({ dir.path() }, "OKI C651", c651Formats, c651Feeds);
    QCOMPARE(ids(media), (canReadAnyway ? QStringList { "locked", "ok" } : QStringList { "ok" }));
}

// The media folder is one that outside writers fill: beside a valid file, a FIFO, a link to a
// device, a folder and a file past the limit are skipped at once, and the valid one is read.
void OkiSheetMediaTest::filesOfEveryKind()
{
    QTemporaryDir dir;
    const QList<talv::testing::SharedFileTrap> traps
        = talv::testing::makeSharedFileTraps(dir.path(), QStringLiteral("shop.json"),
            talv::plugins::kMaxSharedSettingsFileBytes, R"({"id": "shop", "name": "Shop media"})", true);
    // Must exist before the load starts: opening a FIFO for reading can block until a writer opens
    // it, and the test would then hang instead of failing.
    const talv::testing::FifoWatchdog watchdog(talv::testing::trapFifos(traps));
    const QList<MediaProfile> media
        = oki::loadSheetMediaFromFolders({ dir.path() }, "OKI C651", c651Formats, c651Feeds);
    // Checked apart from the ids, because a reader that waited and was then let go could still
    // return the right list.
    QVERIFY2(!watchdog.released(), "the reader waited for a writer of the FIFO");
    QCOMPARE(ids(media), QStringList { "shop" });
}

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(OkiSheetMediaTest)
#include "tst_oki_sheet_media.moc"
