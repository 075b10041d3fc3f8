// The library catalogue: where it is found, how it is read into the tree, the local reusable
// object branch, and the entry tests the commands share.
#include "LibraryTestKit.h"

#include "library/LibraryCatalog.h"
#include "library/LibraryFiles.h"

#include "SharedFileTraps.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTreeWidget>
#include <QtTest>

using namespace quorvel::library;
using namespace librarytest;

namespace {

// A failed QVERIFY returns from this helper alone: the failure is recorded, but the calling test
// carries on. Missing parent folders are created first, so callers may name a nested path in an
// empty temporary folder.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Text that does not parse gives an empty object instead of an error, so a typing mistake in a
// test's JSON shows up later as missing rows.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Reads the first three columns in order: name, kind, and industry or origin. A column that was
// not set reads as an empty string.
QStringList rowTexts(const QTreeWidgetItem *item)
{
    return { item->text(0), item->text(1), item->text(2) };
}

} // namespace

class LibraryCatalogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstFolderWins();
    void loadFailures_data();
    void loadFailures();
    void treeRows();
    void emptyCatalogHasGroupsOnly();
    void localObjectsListed();
    void localObjectsOfEveryKindOfFile();
    void folderResolution();
    void pageSize_data();
    void pageSize();
    void canInsert_data();
    void canInsert();
    void shippedCatalogHasTheBuiltInIds();

private:
    // Kept for the life of the test object because the reusable objects folder lies under its
    // appData(). Tests therefore share that folder, and those that write into it must clear it
    // again.
    std::unique_ptr<TestEnvironment> mEnv;
};

void LibraryCatalogTest::initTestCase()
{
    mEnv = std::make_unique<TestEnvironment>();
}

void LibraryCatalogTest::firstFolderWins()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a"));
    const QString b = dir.filePath(QStringLiteral("b"));
    const QString c = dir.filePath(QStringLiteral("c"));
    // Folder "a" is never created, so the search has to pass over a missing folder. Both "b" and
    // "c" hold a catalogue, so the result depends purely on list order.
    writeFile(b + QStringLiteral("/library_templates/catalog.json"), "{}");
    writeFile(c + QStringLiteral("/library_templates/catalog.json"), "{}");
    QCOMPARE(findLibraryCatalog({ a, b, c }), b + QStringLiteral("/library_templates/catalog.json"));
    // A search without a hit returns an empty path; it does not return the place where the file
    // would have been.
    QVERIFY(findLibraryCatalog({ a }).isEmpty());
}

void LibraryCatalogTest::loadFailures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    // This content is well-formed JSON, but its root is an array. A catalogue must be an object,
    // so it gets the same message as a syntax error.
    QTest::newRow("array") << QByteArray("[1, 2]") << "Catalog is not valid JSON:\n";
    QTest::newRow("syntax") << QByteArray("{ \"templatePacks\": ") << "Catalog is not valid JSON:\n";
    // Empty content tells the test not to create the file at all, which is how the failed open is
    // produced.
    QTest::newRow("unreadable") << QByteArray() << "Could not open catalog:\n";
}

void LibraryCatalogTest::loadFailures()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("catalog.json"));
    if (!content.isEmpty())
        writeFile(path, content);
    QJsonObject catalog;
    QString text;
    QVERIFY(!loadLibraryCatalog(path, &catalog, &text));
    // The path follows the line break that ends each expected message, so the whole text is
    // compared, not just its beginning.
    QCOMPARE(text, message + path);
}

void LibraryCatalogTest::treeRows()
{
    // The entries lose one field after another to exercise the fallbacks: a full template, one
    // with just an id, an empty object, and a value that is not an object. The first pack has no
    // name and the second has no id.
    const QJsonObject catalog = json(R"({
        "templatePacks": [
            { "id": "food", "industry": "Food", "templates": [
                { "id": "t1", "name": "Front", "industry": "Other" },
                { "id": "t2" },
                {},
                "not an object"
            ] }
        ],
        "assetPacks": [
            { "name": "Marks", "assets": [ { "id": "fragile", "name": "Fragile", "type": "pictogram" }, { "id": "x" } ] }
        ]
    })");
    QTreeWidget tree;
    tree.setColumnCount(3);
    // The returned item is the local group, so that callers can reload that branch later without
    // searching for it.
    QTreeWidgetItem *local = fillLibraryTree(&tree, catalog);
    QCOMPARE(tree.topLevelItemCount(), 3);
    QCOMPARE(rowTexts(tree.topLevelItem(0)), (QStringList { "Template packs", "Group", "" }));
    QCOMPARE(rowTexts(tree.topLevelItem(1)), (QStringList { "Asset packs", "Group", "" }));
    QCOMPARE(rowTexts(tree.topLevelItem(2)), (QStringList { "Local reusable objects", "Group", "Local" }));
    QCOMPARE(local, tree.topLevelItem(2));

    QTreeWidgetItem *pack = tree.topLevelItem(0)->child(0);
    // Without a name the pack shows its id, so "food" fills the first column while "Food" in the
    // third comes from its industry.
    QCOMPARE(rowTexts(pack), (QStringList { "food", "Template pack", "Food" }));
    // One row for each array element, including the string, so row positions match positions in
    // the catalogue.
    QCOMPARE(pack->childCount(), 4);
    // The pack's industry, not the template's own.
    QCOMPARE(rowTexts(pack->child(0)), (QStringList { "Front", "Template", "Food" }));
    QCOMPARE(pack->child(1)->text(0), QStringLiteral("t2"));
    QCOMPARE(pack->child(2)->text(0), QString());
    // The entry travels with its row as indented JSON text under Qt::UserRole. An element that is
    // not an object is stored as an empty object, which prints as a brace, a line break and a
    // brace.
    QCOMPARE(pack->child(3)->data(0, Qt::UserRole).toString(), QStringLiteral("{\n}\n"));

    QTreeWidgetItem *assets = tree.topLevelItem(1)->child(0);
    QCOMPARE(rowTexts(assets), (QStringList { "Marks", "Asset pack", "" }));
    // For assets the second column is the entry's own type; the next row has none and falls back
    // to "Asset".
    QCOMPARE(rowTexts(assets->child(0)), (QStringList { "Fragile", "pictogram", "" }));
    QCOMPARE(rowTexts(assets->child(1)), (QStringList { "x", "Asset", "" }));

    // The pack row carries the whole pack; a group row carries nothing.
    tree.setCurrentItem(pack);
    // The count is 4 because the pack is stored as it was read, with the string element still in
    // its array.
    QCOMPARE(selectedLibraryEntry(&tree).value(QStringLiteral("templates")).toArray().size(), 4);
    tree.setCurrentItem(pack->child(0));
    // Only the displayed column takes the pack's industry. The stored entry keeps "Other", so
    // commands that work on the entry see the template's own value.
    QCOMPARE(
        selectedLibraryEntry(&tree).value(QStringLiteral("industry")).toString(), QStringLiteral("Other"));
    tree.setCurrentItem(tree.topLevelItem(1));
    QVERIFY(selectedLibraryEntry(&tree).isEmpty());
    // Having no current row is a separate case from a group row without data, and both must give
    // an empty object.
    tree.setCurrentItem(nullptr);
    QVERIFY(selectedLibraryEntry(&tree).isEmpty());
}

void LibraryCatalogTest::emptyCatalogHasGroupsOnly()
{
    QTreeWidget tree;
    fillLibraryTree(&tree, QJsonObject());
    // The three groups exist whatever the catalogue holds. Children of the local group are not
    // checked here, since they come from the reusable objects folder and not from the catalogue.
    QCOMPARE(tree.topLevelItemCount(), 3);
    QCOMPARE(tree.topLevelItem(0)->childCount(), 0);
    QCOMPARE(tree.topLevelItem(1)->childCount(), 0);
}

void LibraryCatalogTest::localObjectsListed()
{
    const QString folder = reusableObjectsFolder();
    QCOMPARE(folder, QDir(mEnv->appData()).filePath(QStringLiteral("reusable-objects")));
    QVERIFY(QFileInfo(folder).isDir());
    // The file claims a path of its own in assetPath. The listing must replace it with the file's
    // real location, or the commands that act on assetPath would reach a file outside the folder.
    writeFile(folder + QStringLiteral("/crate.labelasset"),
        R"({"format":"TALV_REUSABLE_OBJECT_ASSET","name":"Crate","assetPath":"/etc/passwd","payloadBase64":"QQ=="})");
    // With no name in the file, the row takes the file name minus its last suffix, so
    // "Box.v2.labelasset" becomes "Box.v2" and not "Box".
    writeFile(folder + QStringLiteral("/Box.v2.labelasset"), R"({"format":"TALV_REUSABLE_OBJECT_ASSET"})");
    // From here on come the files that must not be listed: another format, text that is not JSON,
    // the right content under the wrong suffix, and a folder whose name carries the right suffix.
    writeFile(folder + QStringLiteral("/other.labelasset"), R"({"format":"SOMETHING_ELSE","name":"Other"})");
    writeFile(folder + QStringLiteral("/broken.labelasset"), "not json");
    writeFile(
        folder + QStringLiteral("/note.json"), R"({"format":"TALV_REUSABLE_OBJECT_ASSET","name":"Note"})");
    QDir().mkpath(folder + QStringLiteral("/dir.labelasset"));
    QFile older(folder + QStringLiteral("/crate.labelasset"));
    // setFileTime needs an open file, and ReadWrite keeps the content where WriteOnly would
    // truncate it. Moving the time back a minute fixes the order even when both files were written
    // within one clock step.
    QVERIFY(older.open(QIODevice::ReadWrite));
    QVERIFY(older.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    older.close();

    QTreeWidget tree;
    QTreeWidgetItem *local = fillLibraryTree(&tree, QJsonObject());
    QCOMPARE(local->childCount(), 2);
    // Newest first.
    QCOMPARE(rowTexts(local->child(0)), (QStringList { "Box.v2", "Reusable object", "Local" }));
    QCOMPARE(rowTexts(local->child(1)), (QStringList { "Crate", "Reusable object", "Local" }));
    tree.setCurrentItem(local->child(1));
    const QJsonObject entry = selectedLibraryEntry(&tree);
    QCOMPARE(
        entry.value(QStringLiteral("assetPath")).toString(), folder + QStringLiteral("/crate.labelasset"));
    QVERIFY(isLocalReusableObjectEntry(entry));
    QVERIFY(local->isExpanded());

    // Reloading replaces the branch; a file too large to be a reusable object is skipped.
    QFile::remove(folder + QStringLiteral("/Box.v2.labelasset"));
    QFile big(folder + QStringLiteral("/big.labelasset"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write(R"({"format":"TALV_REUSABLE_OBJECT_ASSET","name":"Big","pad":")");
    // Resizing stretches the file to 16 bytes past the limit without having to write that much
    // data.
    QVERIFY(big.resize(MaxAssetFileBytes + 16));
    big.close();
    loadLocalReusableObjects(local);
    // The branch had two rows. Box.v2 is gone from the disk and Big is passed over, so one row is
    // left; a reload that merely appended would show more.
    QCOMPARE(local->childCount(), 1);
    QCOMPARE(local->child(0)->text(0), QStringLiteral("Crate"));
    // The folder is shared through mEnv, so files left here would turn up in later tests.
    QDir(folder).removeRecursively();
}

// The reusable objects folder is the user's, and others copy into it: beside a valid asset, a
// FIFO, a link to a device, a folder and a file past the limit are passed over at once.
void LibraryCatalogTest::localObjectsOfEveryKindOfFile()
{
    const QString folder = reusableObjectsFolder();
    // Starts without leftovers from other tests, because the check below expects exactly one row.
    QDir(folder).removeRecursively();
    const QList<talv::testing::SharedFileTrap> traps
        = talv::testing::makeSharedFileTraps(folder, QStringLiteral("crate.labelasset"), MaxAssetFileBytes,
            R"({"format":"TALV_REUSABLE_OBJECT_ASSET","name":"Crate"})", true);
    // Must exist before the tree is filled. Opening a FIFO for reading blocks until a writer
    // appears, so the watchdog turns a hang into a failed check: released() tells whether it had
    // to step in.
    const talv::testing::FifoWatchdog watchdog(talv::testing::trapFifos(traps));
    QTreeWidget tree;
    QTreeWidgetItem *local = fillLibraryTree(&tree, QJsonObject());
    QVERIFY2(!watchdog.released(), "the library waited for a writer of the FIFO");
    QCOMPARE(local->childCount(), 1);
    QCOMPARE(rowTexts(local->child(0)).first(), QStringLiteral("Crate"));
    QDir(folder).removeRecursively();
}

void LibraryCatalogTest::folderResolution()
{
    QTemporaryDir dir;
    // Models a program inside a macOS bundle. The folder belongs next to the bundle, three levels
    // above the program's own folder, and the call creates it.
    const QString program = dir.filePath(QStringLiteral("Quillmark Vidavav.app/Contents/MacOS"));
    QDir().mkpath(program);
    const QString beside = dir.filePath(QStringLiteral("Quillmark Vidavav Reusable Objects"));
    QCOMPARE(reusableObjectsFolder(program, dir.filePath(QStringLiteral("data"))), beside);
    QVERIFY(QFileInfo(beside).isDir());
    // Outside a bundle the folder goes under the given data folder. With no data folder either,
    // the result is an empty path.
    QCOMPARE(reusableObjectsFolder(dir.filePath(QStringLiteral("bin")), dir.filePath(QStringLiteral("data"))),
        dir.filePath(QStringLiteral("data/reusable-objects")));
    QVERIFY(reusableObjectsFolder(dir.filePath(QStringLiteral("bin")), QString()).isEmpty());
}

void LibraryCatalogTest::pageSize_data()
{
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<bool>("valid");
    QTest::newRow("one number") << QByteArray("[60]") << false;
    QTest::newRow("zero width") << QByteArray("[0, 40]") << false;
    QTest::newRow("negative height") << QByteArray("[60, -1]") << false;
    // Numbers written as strings are refused, not converted.
    QTest::newRow("strings") << QByteArray(R"(["60", "40"])") << false;
    // Just the first two elements count as width and height, so a third does no harm.
    QTest::newRow("extra element") << QByteArray("[60, 40, 5]") << true;
    QTest::newRow("fractions") << QByteArray("[62.4, 29]") << true;
    QTest::newRow("not an array") << QByteArray("60") << false;
}

void LibraryCatalogTest::pageSize()
{
    QFETCH(QByteArray, size);
    QFETCH(bool, valid);
    // The row's bytes are pasted in unparsed, which lets a row supply any JSON value, such as the
    // bare number 60.
    const QJsonObject entry = QJsonDocument::fromJson("{\"pageSizeMm\": " + size + "}").object();
    QCOMPARE(libraryEntryHasPageSize(entry), valid);
}

void LibraryCatalogTest::canInsert_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("insertable");
    QTest::newRow("asset") << QByteArray(R"({"type":"pictogram","name":"Fragile"})") << true;
    QTest::newRow("no name") << QByteArray(R"({"type":"pictogram"})") << false;
    // The mere presence of "templates" or "assets" marks a pack, even when the array is empty and
    // both type and name are there.
    QTest::newRow("template pack") << QByteArray(R"({"type":"x","name":"y","templates":[]})") << false;
    QTest::newRow("asset pack") << QByteArray(R"({"type":"x","name":"y","assets":[]})") << false;
    QTest::newRow("reusable with payload")
        << QByteArray(R"({"format":"TALV_REUSABLE_OBJECT_ASSET","payloadBase64":"QQ=="})") << true;
    // The reusable object format has its own rule, which comes before the one for type and name:
    // this entry has both and is still refused for want of a payload, while the row above has
    // neither and is accepted.
    QTest::newRow("reusable without payload")
        << QByteArray(R"({"format":"TALV_REUSABLE_OBJECT_ASSET","type":"reusable-object","name":"A"})")
        << false;
    QTest::newRow("empty") << QByteArray("{}") << false;
}

void LibraryCatalogTest::canInsert()
{
    QFETCH(QByteArray, entry);
    QFETCH(bool, insertable);
    QCOMPARE(libraryEntryCanInsert(QJsonDocument::fromJson(entry).object()), insertable);
}

void LibraryCatalogTest::shippedCatalogHasTheBuiltInIds()
{
    const QString path = findLibraryCatalog({ QStringLiteral(TALV_PLUGINS_DIR) });
    QVERIFY2(!path.isEmpty(), "the template library plug-in's catalogue is not in the build tree");
    QJsonObject catalog;
    QString message;
    QVERIFY2(loadLibraryCatalog(path, &catalog, &message), qPrintable(message));
    QTreeWidget tree;
    fillLibraryTree(&tree, catalog);
    QStringList ids;
    // Group 0 holds templates and group 1 assets. The local group is left out because it does not
    // come from the shipped catalogue.
    for (int group = 0; group < 2; ++group) {
        QTreeWidgetItem *top = tree.topLevelItem(group);
        for (int p = 0; p < top->childCount(); ++p) {
            for (int e = 0; e < top->child(p)->childCount(); ++e) {
                // selectedLibraryEntry reads the current row, so each row has to be made current
                // before its entry can be fetched.
                tree.setCurrentItem(top->child(p)->child(e));
                const QJsonObject entry = selectedLibraryEntry(&tree);
                ids << entry.value(QStringLiteral("id")).toString();
                // Each shipped entry must be usable by its command: a template needs a valid page
                // size, an asset must be insertable.
                QCOMPARE(group == 0 ? libraryEntryHasPageSize(entry) : libraryEntryCanInsert(entry), true);
            }
        }
    }
    // Checks just that these ids are present, so the catalogue may grow, but renaming or removing
    // one of them fails here.
    for (const char *id : { "warehouse-bin-60x30", "food-ingredients-80x50", "food-front-60x40",
             "logistics-gs1-100x150", "medical-udi-50x25", "oki-white-underprint-90x60", "fragile",
             "keep-dry", "recyclable", "allergen-block", "udi-block", "gs1-hri-block" })
        QVERIFY2(ids.contains(QLatin1String(id)), id);
}

QTEST_MAIN(LibraryCatalogTest)
#include "tst_library_catalog.moc"
