// The project version snapshot record and its comparison: document facts and digest, template,
// label, objects, counts, groups and spot colours, the text form, and the comparison report.
#include "LibraryTestKit.h"

#include "library/ProjectVersionSnapshot.h"
#include "library/SnapshotComparison.h"

#include "format/XmlLabelParser.h"
#include "format/XmlLabelVidavav.h"
#include "model/ColorNode.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelTextObject.h"
#include "model/SpotColor.h"
#include "model/Version.h"
#include "templates/FrameRect.h"
#include "templates/Layout.h"
#include "templates/Template.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

#include <unistd.h>

using namespace quorvel;
using namespace quorvel::library;
using namespace librarytest;

namespace {

// The position, size and line never vary, so two boxes with the default fill have the same stored
// content and differ only in their run-time ids. unchangedComparesClean and objectChanges build on
// this.
model::ModelBoxObject *addBox(
    model::Model *document, const model::ColorNode &fill = model::ColorNode(QColor(0, 0, 0)))
{
    auto *object
        = new model::ModelBoxObject(model::Distance::mm(10), model::Distance::mm(5), model::Distance::mm(20),
            model::Distance::mm(8), false, model::Distance::pt(1), model::ColorNode(QColor(0, 0, 0)), fill);
    document->addObject(object);
    return object;
}

// Only the library and the name vary between calls. The alternate colour 0xe1, 0x06, 0x00 is the
// same RGB as the node's own 225, 6, 0, and the snapshot is expected to write it as "#E10600".
model::ColorNode spotFill(const QString &library, const QString &name)
{
    model::SpotColor spot;
    spot.library = library;
    spot.name = name;
    spot.alternateColor = QColor(0xe1, 0x06, 0x00);
    spot.tintPercent = 80;
    model::ColorNode node(QColor(225, 6, 0));
    node.setSpotColor(spot);
    return node;
}

// A failed write only logs a warning and the path is still returned, so a caller notices the
// failure through its later checks on the file or the record. The path comes back so that creating
// the file and naming it fit in one statement.
QString saveDocument(model::Model *document, const QString &path)
{
    QString error;
    if (!model::XmlLabelVidavav::writeFile(document, path, &error))
        qWarning() << error;
    return path;
}

} // namespace

// Qt Test runs the private slots as test functions in the order they are declared. Slots ending in
// _data are not run as tests themselves; they supply the rows for the slot of the same name
// without that ending.
class VersionSnapshotTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void neverSavedDocument();
    void savedDocumentDigest();
    void unreadableSavedFile();
    void pathIsTrimmed();
    void templateAndLabel();
    void objectsCountsGroupsSpots();
    void emptyLabel();
    void textForm();
    void sha256();
    void valueText_data();
    void valueText();
    void valueEquality();
    void unchangedComparesClean();
    void savingShowsModifiedAndDigest();
    void objectChanges();
    void objectMatching_data();
    void objectMatching();
    void savedFileComparedWithItselfAfterReopening();
    void sparseReference();

private:
    // One environment serves all tests of the run, so files written under its home() stay visible
    // to later tests. Each test that writes there therefore uses a file name of its own.
    std::unique_ptr<TestEnvironment> mEnv;
};

// Qt Test calls this slot once before the first test function, so mEnv is set before any test asks
// for home().
void VersionSnapshotTest::initTestCase()
{
    mEnv = std::make_unique<TestEnvironment>();
}

// A document without a file still gets a complete record: identity, format and origin are filled
// in, while the facts that need a file on disk are left out.
void VersionSnapshotTest::neverSavedDocument()
{
    auto document = labelDocument(60, 40);
    const QJsonObject record = buildProjectVersionSnapshot(document.get());
    QCOMPARE(
        record.value(QStringLiteral("format")).toString(), QStringLiteral("TALV_PROJECT_VERSION_SNAPSHOT"));
    QCOMPARE(record.value(QStringLiteral("schemaVersion")).toString(), QStringLiteral("1.0"));
    QCOMPARE(record.value(QStringLiteral("product")).toString(), QStringLiteral("Quillmark Vidavav"));
    QCOMPARE(record.value(QStringLiteral("applicationVersion")).toString(), model::Version::LONG_STRING);
    QCOMPARE(
        record.value(QStringLiteral("source")).toString(), QStringLiteral("tools.project-version-snapshot"));
    // This is the shape of a random UUID in lower case without braces: the third block starts with
    // the version digit 4, the fourth with one of 8, 9, a or b.
    QVERIFY(QRegularExpression(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                .match(record.value(QStringLiteral("snapshotId")).toString())
                .hasMatch());
    // The time must be in UTC, marked by Z, with exactly three digits of milliseconds.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"))
                .match(record.value(QStringLiteral("createdAt")).toString())
                .hasMatch());
    // Only the start of the name is fixed, so whatever follows "Untitled" may vary.
    QVERIFY(record.value(QStringLiteral("documentName")).toString().startsWith(QStringLiteral("Untitled")));
    QCOMPARE(record.value(QStringLiteral("documentOriginalPath")).toString(), QString());
    QCOMPARE(record.value(QStringLiteral("documentExists")).toBool(), false);
    // These keys must be absent, not null or empty. An empty digest has a meaning of its own, see
    // unreadableSavedFile. The key is passed as the message so that a failure tells which one was
    // present.
    for (const char *key : { "documentLastModified", "documentSizeBytes", "documentOriginalSha256" })
        QVERIFY2(!record.contains(QLatin1String(key)), key);
    // Every build is a new snapshot.
    QVERIFY(buildProjectVersionSnapshot(document.get()).value(QStringLiteral("snapshotId"))
        != record.value(QStringLiteral("snapshotId")));
}

// The digest is tied to an unmodified document: it is present right after saving and disappears
// with the first unsaved change, while the size of the file on disk stays in the record.
void VersionSnapshotTest::savedDocumentDigest()
{
    auto document = labelDocument(60, 40);
    addBox(document.get());
    const QString path
        = saveDocument(document.get(), QDir(mEnv->home()).filePath(QStringLiteral("shelf.quorvel")));
    QVERIFY(!document->isModified());
    // The expected size and digest are computed here from the raw bytes of the file, independently
    // of the snapshot code.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QJsonObject record = buildProjectVersionSnapshot(document.get());
    QCOMPARE(record.value(QStringLiteral("documentName")).toString(), QStringLiteral("shelf"));
    QCOMPARE(record.value(QStringLiteral("documentExists")).toBool(), true);
    QCOMPARE(record.value(QStringLiteral("documentWasModified")).toBool(), false);
    QCOMPARE(record.value(QStringLiteral("documentSizeBytes")).toInteger(), qint64(bytes.size()));
    QCOMPARE(record.value(QStringLiteral("documentOriginalSha256")).toString(),
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    QVERIFY(record.value(QStringLiteral("documentLastModified")).toString().endsWith(QLatin1Char('Z')));

    // Unsaved changes: the saved file no longer identifies the document.
    addBox(document.get());
    // The record is a plain value and does not follow the document, so it has to be built again
    // after the second box is added.
    record = buildProjectVersionSnapshot(document.get());
    QCOMPARE(record.value(QStringLiteral("documentWasModified")).toBool(), true);
    QVERIFY(record.contains(QStringLiteral("documentSizeBytes")));
    // The file on disk still exists and could be hashed, but its digest would describe content
    // without the second box.
    QVERIFY(!record.contains(QStringLiteral("documentOriginalSha256")));
}

// A saved, unmodified document whose file cannot be read keeps the digest key with an empty value.
// That sets it apart from a modified document, where the key is missing altogether.
void VersionSnapshotTest::unreadableSavedFile()
{
    if (geteuid() == 0)
        QSKIP("file permissions do not bind the superuser");
    auto document = labelDocument(60, 40);
    const QString path
        = saveDocument(document.get(), QDir(mEnv->home()).filePath(QStringLiteral("locked.quorvel")));
    // Clearing all permission bits makes the file unreadable even for its owner, while it still
    // exists at its path.
    QFile::setPermissions(path, QFileDevice::Permissions());
    const QJsonObject record = buildProjectVersionSnapshot(document.get());
    // The permissions are restored before the first check, because a failing QVERIFY returns from
    // the function at once and would leave the file locked.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The check for the key is needed beside the comparison below, since toString() on a missing
    // value also gives an empty string.
    QVERIFY(record.contains(QStringLiteral("documentOriginalSha256")));
    QCOMPARE(record.value(QStringLiteral("documentOriginalSha256")).toString(), QString());
}

void VersionSnapshotTest::pathIsTrimmed()
{
    auto document = labelDocument(60, 40);
    const QString path
        = saveDocument(document.get(), QDir(mEnv->home()).filePath(QStringLiteral("trim.quorvel")));
    // With the blanks left in, the path would name no existing file. The record must hold the
    // trimmed path and also use it to look for the file, which is why documentExists is checked as
    // well.
    document->setFileName(QStringLiteral("  ") + path + QStringLiteral(" "));
    const QJsonObject record = buildProjectVersionSnapshot(document.get());
    QCOMPARE(record.value(QStringLiteral("documentOriginalPath")).toString(), path);
    QCOMPARE(record.value(QStringLiteral("documentExists")).toBool(), true);
}

void VersionSnapshotTest::templateAndLabel()
{
    // A label one inch wide: 72 points are 25.400000000011996 mm with the core's factor.
    model::Template tmplate(QStringLiteral("Acme"), QStringLiteral("A-1"), QStringLiteral("Sheet"),
        QStringLiteral("other"), model::Distance::mm(100), model::Distance::mm(150), model::Distance::pt(0));
    model::FrameRect frame(model::Distance::pt(72), model::Distance::mm(100), model::Distance::pt(0),
        model::Distance::pt(0), model::Distance::pt(0), QStringLiteral("0"));
    // Two columns by three rows give the 6 labels per page expected below.
    frame.addLayout(model::Layout(2, 3, model::Distance::pt(0), model::Distance::pt(0),
        model::Distance::pt(72), model::Distance::mm(100)));
    tmplate.addFrame(frame);
    model::Model document;
    document.setTmplate(tmplate);
    // Rotation is recorded only as a flag. The width stays 25.4 mm and the height 100 mm, as the
    // frame defines them, and the two are not swapped.
    document.setRotate(true);
    const QJsonObject record = buildProjectVersionSnapshot(&document);
    const QJsonObject t = record.value(QStringLiteral("template")).toObject();
    // The name is made of the first two constructor arguments joined by a blank; "Sheet" and
    // "other" take no part in it.
    QCOMPARE(t.value(QStringLiteral("templateName")).toString(), QStringLiteral("Acme A-1"));
    QCOMPARE(t.value(QStringLiteral("pageWidthMm")).toDouble(), 100.0);
    QCOMPARE(t.value(QStringLiteral("rollWidthMm")).toDouble(), 0.0);
    const QJsonObject label = record.value(QStringLiteral("label")).toObject();
    QCOMPARE(label.value(QStringLiteral("frameId")).toString(), QStringLiteral("0"));
    QCOMPARE(label.value(QStringLiteral("widthMm")).toDouble(), 25.400000000011996);
    QCOMPARE(label.value(QStringLiteral("heightMm")).toDouble(), 100.0);
    QCOMPARE(label.value(QStringLiteral("labelsPerPage")).toInt(), 6);
    QCOMPARE(label.value(QStringLiteral("rotated")).toBool(), true);
    QCOMPARE(label.value(QStringLiteral("layoutDescription")).toString(), frame.layoutDescription());
    // The text must keep the full precision of a double but write a whole number without a
    // fraction. The comma in the second pattern makes sure that the number ends after 100.
    const QString text = snapshotJsonText(record);
    QVERIFY(text.contains(QStringLiteral("\"widthMm\": 25.400000000011996")));
    QVERIFY(text.contains(QStringLiteral("\"heightMm\": 100,")));
}

// Six objects are set up so that each total can be told from the others: index 0 is hidden and
// locked, 1 to 3 are in group 7, 4 is in group 2 and excludes its underprint, and 5 only has other
// ink values.
void VersionSnapshotTest::objectsCountsGroupsSpots()
{
    auto document = labelDocument(60, 40);
    model::ModelBoxObject *hidden
        = addBox(document.get(), spotFill(QStringLiteral("PANTONE"), QStringLiteral("485 C")));
    hidden->setVisible(false);
    hidden->setLocked(true);
    // The library and name differ from those of the first box only in case and surrounding blanks,
    // so these three boxes must not add a spot colour of their own.
    for (int i = 0; i < 3; ++i)
        addBox(document.get(), spotFill(QStringLiteral(" pantone "), QStringLiteral("485 c ")))
            ->setGroupId(7);
    // The empty library name is deliberate: the record is expected to list this colour under
    // "User".
    model::ModelBoxObject *excluded = addBox(document.get(), spotFill(QString(), QStringLiteral("Varnish")));
    excluded->setGroupId(2);
    model::WhiteInkSettings white;
    white.excludeUnderprint = true;
    excluded->setWhiteInkSettings(white);
    model::WhiteInkSettings dense;
    dense.density = 50;
    dense.spread = model::Distance::mm(0.5);
    addBox(document.get())->setWhiteInkSettings(dense);
    // Only group 2 gets a name. Group 7 must still be listed, with an empty display name.
    document->setGroupDisplayName(2, QStringLiteral("Lid"));

    const QJsonObject record = buildProjectVersionSnapshot(document.get());
    const QJsonObject counts = record.value(QStringLiteral("counts")).toObject();
    // Of the two boxes with their own ink settings only one counts as a white object. The last
    // part of objectChanges shows that changing the density alone does not alter this count.
    QCOMPARE(counts,
        QJsonObject({ { "totalObjects", 6 }, { "visibleObjects", 5 }, { "hiddenObjects", 1 },
            { "lockedObjects", 1 }, { "groups", 2 }, { "whiteObjects", 1 } }));
    // Groups are listed by ascending id and once each: 2 comes before 7 although the boxes of
    // group 7 were added first, and its three members make one entry.
    QCOMPARE(record.value(QStringLiteral("groups")).toArray(),
        QJsonArray({ QJsonObject { { "groupId", 2 }, { "displayName", "Lid" } },
            QJsonObject { { "groupId", 7 }, { "displayName", "" } } }));

    // The entries follow the order in which the boxes were added, so the indexes below, 0 for the
    // hidden box and 5 for the dense one, depend on the order of the addBox calls above.
    const QJsonArray objects = record.value(QStringLiteral("objects")).toArray();
    QCOMPARE(objects.size(), 6);
    const QJsonObject first = objects.at(0).toObject();
    QCOMPARE(first.value(QStringLiteral("id")).toInt(), hidden->id());
    // The type is the class name with its namespaces, so renaming the class or moving it changes
    // the stored records.
    QCOMPARE(
        first.value(QStringLiteral("type")).toString(), QStringLiteral("quorvel::model::ModelBoxObject"));
    QCOMPARE(first.value(QStringLiteral("xMm")).toDouble(), 10.0);
    QCOMPARE(first.value(QStringLiteral("widthMm")).toDouble(), 20.0);
    QCOMPARE(first.value(QStringLiteral("visible")).toBool(), false);
    QCOMPARE(first.value(QStringLiteral("locked")).toBool(), true);
    const QJsonObject ink = objects.at(5).toObject().value(QStringLiteral("whiteInk")).toObject();
    QCOMPARE(ink.value(QStringLiteral("densityPercent")).toDouble(), 50.0);
    QCOMPARE(ink.value(QStringLiteral("spreadMm")).toDouble(), 0.5);
    // This setting was never touched above, so the entry carries default values as well as changed
    // ones.
    QCOMPARE(ink.value(QStringLiteral("printInCmyk")).toBool(), true);

    // One entry per spot colour, case and blanks aside, where it was first used.
    const QJsonArray spots = record.value(QStringLiteral("spotColors")).toArray();
    // Four boxes share 485 C, one uses Varnish and the last has a plain colour, which leaves 2
    // entries. The hidden box counts too: it comes first, so its spelling "485 C" is the one that
    // is kept.
    QCOMPARE(spots.size(), 2);
    QCOMPARE(record.value(QStringLiteral("spotColorCount")).toInt(), 2);
    QCOMPARE(spots.at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("485 C"));
    QCOMPARE(spots.at(1).toObject().value(QStringLiteral("library")).toString(), QStringLiteral("User"));
    QCOMPARE(
        spots.at(0).toObject().value(QStringLiteral("alternateColor")).toString(), QStringLiteral("#E10600"));
}

// With no objects the lists are empty and the counts are zero; textForm checks separately that
// such keys are written at all.
void VersionSnapshotTest::emptyLabel()
{
    auto document = labelDocument(60, 40);
    const QJsonObject record = buildProjectVersionSnapshot(document.get());
    QVERIFY(record.value(QStringLiteral("objects")).toArray().isEmpty());
    QVERIFY(record.value(QStringLiteral("groups")).toArray().isEmpty());
    QVERIFY(record.value(QStringLiteral("spotColors")).toArray().isEmpty());
    QCOMPARE(record.value(QStringLiteral("spotColorCount")).toInt(), 0);
    for (const QJsonValue &count : record.value(QStringLiteral("counts")).toObject())
        QCOMPARE(count.toInt(), 0);
}

// The exact set and order of keys is fixed here, at the top level and inside whiteInk. Adding,
// renaming or dropping a member of the record means changing these lists too.
void VersionSnapshotTest::textForm()
{
    auto document = labelDocument(60, 40);
    addBox(document.get());
    QJsonObject record = buildProjectVersionSnapshot(document.get());
    // These two keys are added after the build to show that late additions are sorted in as well.
    // "historyArchiveWarning" precedes "historyArchivedDocumentCopied" because upper-case W sorts
    // before lower-case d.
    record.insert(QStringLiteral("historyArchiveWarning"), QStringLiteral("w"));
    record.insert(QStringLiteral("historyArchivedDocumentCopied"), false);
    const QString text = snapshotJsonText(record);
    QVERIFY(text.endsWith(QStringLiteral("}\n")));
    QStringList top;
    QStringList whiteInk;
    bool inWhite = false;
    // The keys are read from the text line by line, because parsing it back into a QJsonObject
    // would sort them and hide the order that was really written.
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Top-level keys are indented by exactly four blanks; deeper ones have a blank where the
        // quote is expected. For a line starting with four blanks and "counts", the closing quote
        // is at index 11, so mid(5, 6) gives the name.
        if (line.startsWith(QStringLiteral("    \"")))
            top << line.mid(5, line.indexOf(QLatin1Char('"'), 5) - 5);
        // The order of the branches matters: the opening line sets the flag without being
        // collected, and the closing brace clears it before it could be taken for a member. The
        // members are flat, so the first closing brace ends the block, and the single box means
        // there is only one block.
        if (line.contains(QStringLiteral("\"whiteInk\"")))
            inWhite = true;
        else if (inWhite && line.trimmed().startsWith(QLatin1Char('}')))
            inWhite = false;
        else if (inWhite)
            whiteInk << line.trimmed().section(QLatin1Char('"'), 1, 1);
    }
    // The document was never saved, so the keys for file time, size and digest do not appear here.
    QCOMPARE(top,
        (QStringList { "applicationVersion", "counts", "createdAt", "documentExists", "documentName",
            "documentOriginalPath", "documentWasModified", "format", "groups", "historyArchiveWarning",
            "historyArchivedDocumentCopied", "label", "objects", "product", "schemaVersion", "snapshotId",
            "source", "spotColorCount", "spotColors", "template" }));
    QCOMPARE(whiteInk,
        (QStringList { "chokeMm", "densityPercent", "excludeUnderprint", "generateUnderprint", "printInCmyk",
            "printInWhite", "spreadMm", "useAsWhiteMask" }));
}

// The expected value is the well-known SHA-256 test vector for the three bytes "abc", so the
// helper is checked against the standard and not against Qt's own hash.
void VersionSnapshotTest::sha256()
{
    const QString path = QDir(mEnv->home()).filePath(QStringLiteral("abc.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc");
    // Closing flushes the buffered bytes; without it the helper might hash a file that is still
    // empty.
    file.close();
    QCOMPARE(fileSha256Hex(path),
        QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // A file that cannot be opened gives an empty string, the same result the snapshot stores for
    // an unreadable document.
    QCOMPARE(fileSha256Hex(path + QStringLiteral(".missing")), QString());
}

void VersionSnapshotTest::valueText_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("string") << QJsonValue(QStringLiteral("a b")) << "a b";
    QTest::newRow("empty string") << QJsonValue(QString()) << "";
    // Numbers are printed with three decimals even when whole, which is why counts read "3.000 ->
    // 4.000" in the comparison report.
    QTest::newRow("integer") << QJsonValue(12) << "12.000";
    QTest::newRow("fraction") << QJsonValue(50.8) << "50.800";
    QTest::newRow("true") << QJsonValue(true) << "true";
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "-";
    // A missing value prints like null. An empty string prints as nothing, so the report can still
    // tell "empty" from "not there".
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "-";
    // Objects and arrays are printed as compact JSON on one line, which keeps a report entry to
    // one line.
    QTest::newRow("object") << QJsonValue(QJsonObject { { "a", 1 }, { "b", "x" } }) << R"({"a":1,"b":"x"})";
    QTest::newRow("array") << QJsonValue(QJsonArray { 1, true }) << "[1,true]";
}

void VersionSnapshotTest::valueText()
{
    QFETCH(QJsonValue, value);
    QFETCH(QString, text);
    QCOMPARE(snapshotValueText(value), text);
}

// The optional third argument is the member name, and it decides how numbers are compared: lengths
// in mm go through points, other fractions are rounded as they are, and counts must match exactly.
void VersionSnapshotTest::valueEquality()
{
    QVERIFY(snapshotValuesEqual(QJsonValue(QJsonValue::Undefined), QJsonValue(QJsonValue::Undefined)));
    // Both print as "-", yet they are different values, so equality cannot be decided by comparing
    // the printed texts.
    QVERIFY(!snapshotValuesEqual(QJsonValue(QJsonValue::Undefined), QJsonValue(QJsonValue::Null)));
    QVERIFY(snapshotValuesEqual(QJsonValue(5), QJsonValue(5.0)));
    // Types are not converted into each other: 1 is not true, although 5 and 5.0 above are the
    // same JSON number.
    QVERIFY(!snapshotValuesEqual(QJsonValue(1), QJsonValue(true)));
    QVERIFY(!snapshotValuesEqual(
        QJsonValue(QJsonObject { { "a", 1 } }), QJsonValue(QJsonObject { { "a", 1 }, { "b", 1 } })));

    // Numbers as the project file stores them: lengths as points, six significant digits.
    const double mm100 = 283.465 / 2.83464566929; // 100 mm after a round trip through the file
    // This makes sure that the round trip really shifts the value: 100 mm are 283.464566929
    // points, stored as 283.465, which read back as about 100.00015 mm.
    QVERIFY(mm100 != 100.0);
    QVERIFY(snapshotValuesEqual(QJsonValue(100.0), QJsonValue(mm100), QStringLiteral("widthMm")));
    // One step in the sixth digit of the stored points is a change.
    QVERIFY(!snapshotValuesEqual(
        QJsonValue(100.0), QJsonValue(283.466 / 2.83464566929), QStringLiteral("widthMm")));
    // 100.001 mm are about 283.4674 points, stored as 283.467 and not 283.465, so a thousandth of
    // a millimetre still counts as a change at this size.
    QVERIFY(!snapshotValuesEqual(QJsonValue(100.0), QJsonValue(100.001), QStringLiteral("widthMm")));
    // A percentage is no length, so its own value is rounded to six digits: 12.3456789 becomes
    // 12.3457. The next check differs within those six digits and must be reported.
    QVERIFY(
        snapshotValuesEqual(QJsonValue(12.3456789), QJsonValue(12.3457), QStringLiteral("densityPercent")));
    QVERIFY(!snapshotValuesEqual(QJsonValue(12.3456), QJsonValue(12.3457), QStringLiteral("densityPercent")));
    // Whole numbers (counts) only when equal.
    QVERIFY(!snapshotValuesEqual(QJsonValue(1000000), QJsonValue(1000001), QStringLiteral("totalObjects")));
    // The run-time id of an object entry is no stored value.
    QVERIFY(snapshotValuesEqual(QJsonValue(QJsonObject { { "id", 3 }, { "xMm", 1 } }),
        QJsonValue(QJsonObject { { "id", 9 }, { "xMm", 1 } })));
}

// The two records have different snapshot ids, and still no difference may be reported: members
// that vary with each build are not tracked.
void VersionSnapshotTest::unchangedComparesClean()
{
    auto document = labelDocument(60, 40);
    addBox(document.get());
    const QJsonObject reference = buildProjectVersionSnapshot(document.get());
    const QJsonObject current = buildProjectVersionSnapshot(document.get());
    // The whole text is fixed here, without a newline at the end. The title, the two reference
    // lines and the blank line are the four lines that other tests skip with mid(4).
    QCOMPARE(compareVersionSnapshots(reference, current, QStringLiteral("/h/ref.json")),
        QStringLiteral("Project Version Snapshot comparison\nReference: /h/ref.json\nCurrent snapshot: ")
            + current.value(QStringLiteral("snapshotId")).toString()
            + QStringLiteral("\n\nNo tracked differences detected."));
}

void VersionSnapshotTest::savingShowsModifiedAndDigest()
{
    auto document = labelDocument(60, 40);
    const QString path
        = saveDocument(document.get(), QDir(mEnv->home()).filePath(QStringLiteral("cmp.quorvel")));
    // The unsaved box makes the reference a modified document, so that record has no digest and
    // its side of the report reads "-".
    addBox(document.get());
    const QJsonObject reference = buildProjectVersionSnapshot(document.get());
    // Saving to the same path keeps the path and the name equal, which leaves only the modified
    // flag and the digest to differ.
    saveDocument(document.get(), path);
    const QJsonObject current = buildProjectVersionSnapshot(document.get());
    const QStringList lines = compareVersionSnapshots(reference, current, path).split(QLatin1Char('\n'));
    // The list is complete: the file's size and time of last change are in both records but get no
    // line of their own.
    QCOMPARE(lines.mid(4),
        (QStringList { "- Document modified: true -> false",
            "- Document SHA-256: - -> "
                + current.value(QStringLiteral("documentOriginalSha256")).toString() }));
}

// The numbers after "Added objects" and "Changed objects" are positions in the object list
// starting at 1, not totals, unlike the numbers in the count lines.
void VersionSnapshotTest::objectChanges()
{
    auto document = labelDocument(60, 40);
    model::ModelBoxObject *kept = addBox(document.get());
    model::ModelBoxObject *dense = addBox(document.get());
    model::ModelBoxObject *gone = addBox(document.get());
    const QJsonObject reference = buildProjectVersionSnapshot(document.get());
    model::WhiteInkSettings ink;
    ink.density = 80;
    dense->setWhiteInkSettings(ink);
    const int goneId = gone->id();
    // Deleting one plain box and adding another leaves no trace in the report, because the new box
    // has the same stored content as the deleted one.
    document->deleteObject(gone);
    model::ModelBoxObject *added = addBox(document.get());
    addBox(document.get());
    const QJsonObject current = buildProjectVersionSnapshot(document.get());
    const QStringList lines = compareVersionSnapshots(reference, current, QString()).split(QLatin1Char('\n'));
    // Objects are matched by what they store, and the plain boxes are all alike: the reference
    // held three of them, the document now holds three and, at position 2, a box unlike any
    // before.
    QCOMPARE(lines.mid(4),
        (QStringList {
            "- Total objects: 3.000 -> 4.000", "- Visible objects: 3.000 -> 4.000", "- Added objects: 2" }));

    // Only the white-ink density of the one box changes: a changed object, no White objects line.
    auto single = labelDocument(60, 40);
    // With a single box there is no equal one to match instead, so the same ink change is now
    // reported as a change and not as an addition.
    model::ModelBoxObject *only = addBox(single.get());
    const QJsonObject before = buildProjectVersionSnapshot(single.get());
    only->setWhiteInkSettings(ink);
    QCOMPARE(compareVersionSnapshots(before, buildProjectVersionSnapshot(single.get()), QString())
                 .split(QLatin1Char('\n'))
                 .mid(4),
        QStringList { "- Changed objects: 1" });
    Q_UNUSED(kept);
    Q_UNUSED(goneId);
    Q_UNUSED(added);
}

void VersionSnapshotTest::objectMatching_data()
{
    // Entries by letter: each letter one stored content; "id" differs on every side.
    QTest::addColumn<QString>("before");
    // Positions start at 1. Those in "added" count in the list after the change, those in
    // "removed" in the list before it.
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("changed");
    QTest::newRow("same") << "abc"
                          << "abc"
                          << ""
                          << ""
                          << "";
    QTest::newRow("inserted at the bottom") << "abc"
                                            << "xabc"
                                            << "1"
                                            << ""
                                            << "";
    // The letters a, b and c keep their order and match; x and y have no partner between their
    // neighbours and are added at 2 and 4.
    QTest::newRow("inserted between") << "abc"
                                      << "axbyc"
                                      << "2, 4"
                                      << ""
                                      << "";
    QTest::newRow("deleted") << "abcd"
                             << "acd"
                             << ""
                             << "2"
                             << "";
    // Between the matching a and c, one entry is left over on each side. Such a pair is reported
    // as one change, not as a removal and an addition.
    QTest::newRow("one changed") << "abc"
                                 << "axc"
                                 << ""
                                 << ""
                                 << "2";
    // Leftovers between two matches are paired in order: b goes with x as the change at 2, and y
    // remains as the addition at 3.
    QTest::newRow("changed and one more") << "abc"
                                          << "axyc"
                                          << "3"
                                          << ""
                                          << "2";
    // Here b and c match. The a before them and the a after them lie in different gaps, so they
    // are not paired, and a move shows as one removal and one addition.
    QTest::newRow("moved to the top") << "abc"
                                      << "bca"
                                      << "3"
                                      << "1"
                                      << "";
    // Nothing matches, so both lists form one gap: a with x and b with y are changes, and z is
    // left over as the addition at 3.
    QTest::newRow("all new") << "ab"
                             << "xyz"
                             << "3"
                             << ""
                             << "1, 2";
    QTest::newRow("from nothing") << ""
                                  << "ab"
                                  << "1, 2"
                                  << ""
                                  << "";
    QTest::newRow("to nothing") << "ab"
                                << ""
                                << ""
                                << "1, 2"
                                << "";
}

// The letters are turned into small object entries and the resulting positions back into text,
// which keeps the table of rows readable.
void VersionSnapshotTest::objectMatching()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, added);
    QFETCH(QString, removed);
    QFETCH(QString, changed);
    int nextId = 1;
    // The counter runs on across both lists, so no id occurs twice whichever list is built first.
    // Equal letters can then match only by their content; the letter goes into "type" and the rest
    // is the same throughout.
    const auto entries = [&nextId](const QString &letters) {
        QJsonArray array;
        for (const QChar letter : letters)
            array.append(QJsonObject { { "id", nextId++ }, { "type", QString(letter) }, { "xMm", 1.5 } });
        return QJsonValue(array);
    };
    // An empty list gives an empty string, which is what the rows use for "none".
    const auto text = [](const QList<int> &numbers) {
        QStringList parts;
        for (int n : numbers)
            parts << QString::number(n);
        return parts.join(QStringLiteral(", "));
    };
    const SnapshotObjectChanges changes = compareSnapshotObjects(entries(before), entries(after));
    QCOMPARE(text(changes.added), added);
    QCOMPARE(text(changes.removed), removed);
    QCOMPARE(text(changes.changed), changed);
}

void VersionSnapshotTest::savedFileComparedWithItselfAfterReopening()
{
    // A document made in this run is saved and its snapshot stored; the file, opened again as
    // after a restart (new run-time ids, lengths read back from the file's points), compares
    // with no difference at all.
    model::Template tmplate = labelTemplate(100, 50.8);
    auto document = std::make_unique<model::Model>();
    document->setTmplate(tmplate);
    // Values such as 3.3 and a third of it do not come out even in points, so they are rounded
    // when written to the file. Round numbers alone would not show this.
    for (double x : { 1.0, 3.3, 10.0, 17.77 }) {
        auto *object = new model::ModelBoxObject(model::Distance::mm(x), model::Distance::mm(x / 3),
            model::Distance::mm(33.3), model::Distance::mm(7.1), false, model::Distance::pt(1),
            model::ColorNode(QColor(0, 0, 0)), model::ColorNode(QColor(10, 20, 30)));
        model::WhiteInkSettings ink;
        // More than six significant digits are used on purpose here and for the spread, so that
        // the file cannot hold the values exactly.
        ink.density = 87.654321;
        ink.spread = model::Distance::mm(0.123456);
        object->setWhiteInkSettings(ink);
        document->addObject(object);
    }
    // Edited in this run: the first object was deleted, so the others' ids are not those a fresh
    // reading of the file gives.
    document->deleteObject(document->objectList().first());
    const QString path
        = saveDocument(document.get(), QDir(mEnv->home()).filePath(QStringLiteral("self.quorvel")));
    QVERIFY(!document->isModified());
    // The reference is taken after saving, so that its modified flag, digest and path can agree
    // with those of the reopened file.
    const QJsonObject reference = buildProjectVersionSnapshot(document.get());

    std::unique_ptr<model::Model> reopened(model::XmlLabelParser::readFile(path));
    QVERIFY(reopened);
    const QJsonObject current = buildProjectVersionSnapshot(reopened.get());
    // This guards the setup: if the ids happened to agree, the comparison below would not show
    // that they are ignored.
    QVERIFY(reference.value("objects").toArray().at(0).toObject().value("id")
        != current.value("objects").toArray().at(0).toObject().value("id"));
    QCOMPARE(compareVersionSnapshots(reference, current, path).split(QLatin1Char('\n')).mid(4),
        QStringList { QStringLiteral("No tracked differences detected.") });

    // A real change still shows, with its stored values.
    reopened->objectList().at(1)->setPosition(model::Distance::mm(11), model::Distance::mm(2));
    // The box at index 1 moves from 10 mm to 11 mm, far beyond the rounding of the file. Only the
    // one line is looked for, since the edit may bring other lines as well.
    const QStringList lines
        = compareVersionSnapshots(reference, buildProjectVersionSnapshot(reopened.get()), path)
              .split(QLatin1Char('\n'));
    // The 2 is the position of the moved box, index 1 counted from 1, and not a number of boxes.
    QVERIFY(lines.contains(QStringLiteral("- Changed objects: 2")));
}

void VersionSnapshotTest::sparseReference()
{
    // Another writer's record: only its format; every tracked member reads "-" on its side.
    // Every entry counts, whatever its id, and one that is no object reads as empty.
    auto document = labelDocument(60, 40);
    const QJsonObject current = buildProjectVersionSnapshot(document.get());
    // The path contains place markers as used by QString::arg() and must come out unchanged, so
    // the report may not fill in further values after inserting this text. The objects are two
    // entries sharing id 4 and a bare number.
    QJsonObject reference {
        { "format", "TALV_PROJECT_VERSION_SNAPSHOT" }, { "documentOriginalPath", "%1 and %2" },
        { "objects",
            QJsonArray { QJsonObject { { "id", 4 }, { "type", "old" } }, QJsonObject { { "id", 4 } }, 17 } }
    };
    const QStringList lines
        = compareVersionSnapshots(reference, current, QStringLiteral("r")).split(QLatin1Char('\n'));
    // The document was never saved, so its path is an empty string and the line ends in a blank
    // after the arrow, not in "-".
    QCOMPARE(lines.at(4), QStringLiteral("- Document path: %1 and %2 -> "));
    QVERIFY(lines.contains(QStringLiteral("- Template: - -> Test test")));
    // A count of zero is a value and prints as 0.000, while the missing count of the reference
    // prints as "-".
    QVERIFY(lines.contains(QStringLiteral("- Spot colors: - -> 0.000")));
    // The current label has no objects, so all three reference entries are removed, the bare 17
    // included. The object lines come at the end of the report.
    QCOMPARE(lines.last(), QStringLiteral("- Removed objects: 1, 2, 3"));
}

// The macro supplies main(). The .moc file has to be included after it because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(VersionSnapshotTest)
#include "tst_version_snapshot.moc"
