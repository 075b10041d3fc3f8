// Local reusable objects: the free file name rule, saving the document selection, and the
// import, export, duplicate, update, rename, delete, refresh, copy and reveal commands.
#include "LibraryTestKit.h"

#include "library/LibraryCatalog.h"
#include "library/LibraryFiles.h"
#include "library/ReusableObjects.h"
#include "library/TemplateAssetLibraryDialog.h"

#include "editor/UndoRedoModel.h"
#include "format/XmlLabelVidavav.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelImageObject.h"

#include <QClipboard>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>

using namespace quorvel;
using namespace quorvel::library;
using namespace librarytest;

using Dialog = TemplateAssetLibraryDialog;

namespace {

// A file that is missing or cannot be read gives the same result as an empty one, so tests that
// care about the difference check for the file itself.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the folders on the way, which lets a test write straight into a subfolder. A failed
// QVERIFY leaves only this helper, not the test that called it.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Returns an empty object for a missing or broken file, so comparisons of single keys fail instead
// of crashing.
QJsonObject readObject(const QString &path)
{
    return QJsonDocument::fromJson(readAll(path)).object();
}

// Adds a 4 mm square at the given x and returns it so that the caller can select it. The box
// itself is left unselected.
model::ModelBoxObject *addBox(model::Model *document, double xMm)
{
    auto *object = new model::ModelBoxObject(model::Distance::mm(xMm), model::Distance::mm(1),
        model::Distance::mm(4), model::Distance::mm(4), false, model::Distance::pt(1),
        model::ColorNode(QColor(0, 0, 0)), model::ColorNode(QColor(255, 255, 255)));
    document->addObject(object);
    return object;
}

// Leaves hidden files out, so a test that must notice those lists the folder itself with
// QDir::Hidden. Sorting by name puts "-" before ".", hence crate-copy-1 before crate-copy.
QStringList fileNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Most tests drive the dialog through a scripted host: they queue the answers, run a command by
// its button or its method, and then compare files, messages and statuses. A dialog lists the
// folder when it is built, so files a test needs in the list are written before that.
class ReusableObjectsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void uniquePath_data();
    void uniquePath();
    void saveSelection();
    void saveRefusals();
    void dottedNamesAreListed();
    void namesHoldingMarkersAreListedAsTyped();
    void import_data();
    void import();
    void importRejects();
    void exportAsset();
    void duplicateTwice();
    void update();
    void unwritableBytesKeepTheOldFiles();
    void rename();
    void deleteAsset();
    void refresh();
    void copyAndReveal();
    void catalogueRowsAreNotLocal();
    void oversizedSelectionIsRefused();

private:
    // A library file "crate.labelasset" named Crate, holding one box, with an extra key.
    QString addCrate();
    // Looks only at the direct children of the local group, so a catalogue row of the same name is
    // never returned. The result is null when no row matches.
    QTreeWidgetItem *localRow(Dialog &dialog, const QString &name);

    std::unique_ptr<TestEnvironment> mEnv;
    // The library folder, emptied by init() before each test and each data row.
    QString mFolder;
};

void ReusableObjectsTest::initTestCase()
{
    mEnv = std::make_unique<TestEnvironment>();
}

void ReusableObjectsTest::init()
{
    mFolder = reusableObjectsFolder();
    // Deletes the folder with all it holds, so the test environment has to be set up before this
    // runs.
    QDir(mFolder).removeRecursively();
    QDir().mkpath(mFolder);
}

QString ReusableObjectsTest::addCrate()
{
    // The document is needed only while the record is made; the record carries the serialized box
    // and outlives it.
    auto document = labelDocument(50, 30);
    QJsonObject record
        = newReusableObjectRecord(QStringLiteral("Crate"), { addBox(document.get(), 1) }, document.get());
    // A key the library does not know. Commands that rewrite the record must carry it along, which
    // the duplicate, update and rename tests check.
    record.insert(QStringLiteral("zzCustom"), QStringLiteral("kept"));
    const QString path = QDir(mFolder).filePath(QStringLiteral("crate.labelasset"));
    writeAll(path, indentedJson(record));
    return path;
}

QTreeWidgetItem *ReusableObjectsTest::localRow(Dialog &dialog, const QString &name)
{
    for (int i = 0; i < dialog.localRow()->childCount(); ++i) {
        if (dialog.localRow()->child(i)->text(0) == name)
            return dialog.localRow()->child(i);
    }
    return nullptr;
}

// A name in "existing" that ends in a slash stands for a folder. "current" is the file of the
// object being renamed, or empty when there is none.
void ReusableObjectsTest::uniquePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("expected");
    // The name is lower-cased and each run of characters that are not allowed becomes one hyphen:
    // ": " and "/" give one each.
    QTest::newRow("reduced") << "Box: Front/Back" << QStringList() << ""
                             << "box-front-back.labelasset";
    QTest::newRow("taken") << "Box: Front/Back" << QStringList { "box-front-back.labelasset" } << ""
                           << "box-front-back-1.labelasset";
    // The counter starts at 1 and goes up until a name is free: box and box-1 are taken, so the
    // result is box-2.
    QTest::newRow("counted up") << "Box" << QStringList { "box.labelasset", "box-1.labelasset" } << ""
                                << "box-2.labelasset";
    // A folder holding the name counts as taken too, since no file could be written there.
    QTest::newRow("folder blocks") << "Box" << QStringList { "box.labelasset/" } << ""
                                   << "box-1.labelasset";
    // Nothing usable is left of the name, so a fixed one takes its place. Names of dots only and
    // empty names end the same way.
    QTest::newRow("only symbols") << "***" << QStringList() << ""
                                  << "reusable-object.labelasset";
    // Never a hidden file, never a name that reads as an option.
    QTest::newRow("leading dot") << ".NET cable label" << QStringList() << ""
                                 << "net-cable-label.labelasset";
    // The dots and slashes at the front are dropped as a whole, so a typed name cannot lead out of
    // the library folder.
    QTest::newRow("path reduced") << "../../x" << QStringList() << ""
                                  << "x.labelasset";
    QTest::newRow("leading hyphens") << "--force" << QStringList() << ""
                                     << "force.labelasset";
    QTest::newRow("only dots") << "..." << QStringList() << ""
                               << "reusable-object.labelasset";
    QTest::newRow("empty") << "" << QStringList() << ""
                           << "reusable-object.labelasset";
    // Dots inside the name survive; only those at its start are removed.
    QTest::newRow("dots kept") << "Shelf Label.final" << QStringList() << ""
                               << "shelf-label.final.labelasset";
    // Lower-casing works on the whole of Unicode, but only plain letters are kept: the first
    // letter turns into a hyphen, which is then trimmed from the front.
    QTest::newRow("unicode lower-cased then reduced") << "ÄPFEL Kiste" << QStringList() << ""
                                                      << "pfel-kiste.labelasset";
    // The object's own file does not block its new name, so a change of case alone keeps the file
    // in place.
    QTest::newRow("own file is free") << "CRATE" << QStringList { "crate.labelasset" } << "crate.labelasset"
                                      << "crate.labelasset";
    // Only the object's own file is exempt. The file of another object still pushes the name on to
    // the next number.
    QTest::newRow("another's file is not")
        << "Shelf" << QStringList { "crate.labelasset", "shelf.labelasset" } << "crate.labelasset"
        << "shelf-1.labelasset";
}

void ReusableObjectsTest::uniquePath()
{
    QFETCH(QString, name);
    QFETCH(QStringList, existing);
    QFETCH(QString, current);
    QFETCH(QString, expected);
    // A new folder for each row, so the files of one row cannot block the names of another.
    QTemporaryDir dir;
    for (const QString &e : existing) {
        if (e.endsWith(QLatin1Char('/')))
            QDir().mkpath(dir.filePath(e));
        else
            writeAll(dir.filePath(e), "{}");
    }
    // The function only works out a path; it is given the current file as a full path, or a null
    // string when the object has none yet.
    QCOMPARE(
        uniqueReusableObjectPath(dir.path(), name, current.isEmpty() ? QString() : dir.filePath(current)),
        dir.filePath(expected));
}

void ReusableObjectsTest::saveSelection()
{
    HostFixture fx;
    QList<model::ModelObject *> picked;
    for (double x : { 1.0, 10.0, 20.0, 30.0 })
        picked << addBox(fx.model.get(), x);
    // Drops the modified flag left from adding the boxes, so the check at the end tells whether
    // saving touched the document.
    fx.model->clearModified();
    // Leaves the boxes at 1, 20 and 30 mm, a selection with a gap. Saving all the objects, or the
    // first three, would give another payload.
    picked.removeAt(1);
    fx.model->selectObjects(picked);
    Dialog dialog(fx.host(), QString(), QJsonObject());
    // A search that matches nothing would hide the new row, which is why saving has to clear it.
    dialog.searchField()->setText(QStringLiteral("zzz"));
    // The spaces around the name must be trimmed before it is stored, while the colon and slash
    // stay in the name and are replaced only in the file name.
    fx.ui.answer(QStringLiteral("  Box: Front/Back  "));
    dialog.button(Dialog::SaveSelection)->click();

    const QList<ScriptedUi::Call> prompts = fx.ui.callsOf(QStringLiteral("text"));
    QCOMPARE(prompts.size(), 1);
    QCOMPARE(prompts.first().title, QStringLiteral("Save Reusable Object"));
    QCOMPARE(prompts.first().text, QStringLiteral("Name"));
    // The suggested name carries the date and time, with a dot between hours and minutes.
    QVERIFY(QRegularExpression(QStringLiteral("^Reusable object \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d$"))
                .match(prompts.first().initial)
                .hasMatch());

    const QString path = QDir(mFolder).filePath(QStringLiteral("box-front-back.labelasset"));
    const QByteArray text = readAll(path);
    QVERIFY(text.endsWith("}\n"));
    QStringList keys;
    // Lines indented by exactly four spaces hold the top-level keys. The key starts at position 5,
    // after the quote, and ends before the next quote: for "name" that quote is at 9, so mid()
    // takes 9 - 5 = 4 characters.
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith("    \""))
            keys << QString::fromLatin1(line.mid(5, line.indexOf('"', 5) - 5));
    }
    // The keys come in alphabetical order because QJsonObject keeps them sorted. Comparing the
    // full list also proves that no other key is written.
    QCOMPARE(keys,
        (QStringList { "format", "name", "objectCount", "payloadBase64", "payloadMimeType", "savedAt",
            "schemaVersion", "sourceDocument", "type" }));
    const QJsonObject record = QJsonDocument::fromJson(text).object();
    QCOMPARE(record.value(QStringLiteral("name")).toString(), QStringLiteral("Box: Front/Back"));
    QCOMPARE(record.value(QStringLiteral("objectCount")).toInt(), 3);
    // The document has never been saved to a file, so it has no name to give. That the key itself
    // is there is known from the list above.
    QCOMPARE(record.value(QStringLiteral("sourceDocument")).toString(), QString());
    QCOMPARE(record.value(QStringLiteral("payloadMimeType")).toString(),
        QStringLiteral("application/x-quorvel-objects"));
    // The time is written in UTC with milliseconds, so its text sorts in the order of time.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"))
                .match(record.value(QStringLiteral("savedAt")).toString())
                .hasMatch());
    const QByteArray payload
        = QByteArray::fromBase64(record.value(QStringLiteral("payloadBase64")).toString().toLatin1());
    // The payload must be the same stream that serializing the selection gives, object order
    // included.
    QCOMPARE(payload, model::XmlLabelVidavav::serializeObjects(picked, fx.model.get()));
    QVERIFY(payload.startsWith("<?xml"));
    QDomDocument doc;
    QVERIFY(doc.setContent(payload));
    QCOMPARE(doc.documentElement().tagName(), QStringLiteral("Quorvel-objects"));

    // The list is reloaded and the search cleared; the document is untouched.
    QVERIFY(localRow(dialog, QStringLiteral("Box: Front/Back")));
    QVERIFY(dialog.searchField()->text().isEmpty());
    QCOMPARE(fx.statuses, QStringList { QStringLiteral("Reusable object saved") });
    QVERIFY(!fx.model->isModified());
    // Saving to the library is no edit, so it must leave nothing to undo.
    QVERIFY(!fx.undo->canUndo());
    QCOMPARE(fx.model->getSelection(), picked);
}

// Three ways to end without a file: nothing selected, the name prompt cancelled, and a name of
// spaces only. Only the first one explains itself with a message.
void ReusableObjectsTest::saveRefusals()
{
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), QJsonObject());
    // Called without a queued answer, because the refusal has to come before the prompt for a
    // name.
    dialog.saveReusableObject();
    QCOMPARE(fx.ui.messages(),
        QStringList {
            QStringLiteral("Select one or more objects in the document before saving a reusable object.") });

    fx.model->selectObject(addBox(fx.model.get(), 1));
    fx.ui.cancel();
    dialog.saveReusableObject();
    // Trimmed to nothing, the name counts as none given. The fixed fallback file name is not used
    // for it.
    fx.ui.answer(QStringLiteral("   "));
    dialog.saveReusableObject();
    // Still the one message from the first attempt: cancelling and leaving the name blank are
    // silent.
    QCOMPARE(fx.ui.messages().size(), 1);
    QVERIFY(fileNames(mFolder).isEmpty());
    QVERIFY(fx.statuses.isEmpty());
}

void ReusableObjectsTest::dottedNamesAreListed()
{
    // Saved under a visible file, listed and checked under the name the user gave.
    HostFixture fx;
    addBox(fx.model.get(), 1);
    fx.model->selectAll();
    Dialog dialog(fx.host(), QString(), QJsonObject());
    fx.ui.answer(QStringLiteral(".NET cable label"));
    dialog.button(Dialog::SaveSelection)->click();
    // Lists hidden files as well, so a file saved as ".net-cable-label" would be seen and fail the
    // comparison.
    QCOMPARE(QDir(mFolder).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("net-cable-label.labelasset") });
    QVERIFY(localRow(dialog, QStringLiteral(".NET cable label")));

    // An object that an earlier version saved as a hidden file is found again.
    const QString hidden = QDir(mFolder).filePath(QStringLiteral(".old.labelasset"));
    // Copying the saved file gives a valid record under a hidden name; the name inside is then
    // changed so that the two rows can be told apart.
    QVERIFY(QFile::copy(QDir(mFolder).filePath(QStringLiteral("net-cable-label.labelasset")), hidden));
    QJsonObject record = QJsonDocument::fromJson(readAll(hidden)).object();
    record.insert(QStringLiteral("name"), QStringLiteral(".old"));
    writeAll(hidden, indentedJson(record));
    dialog.refreshReusableObjectLibrary();
    QVERIFY(localRow(dialog, QStringLiteral(".old")));
    QCOMPARE(dialog.localRow()->childCount(), 2);
    // The check must find the same two files as the list. If one of them skipped hidden files, the
    // counts would differ.
    const ReusableObjectLibraryReport report
        = validateReusableObjectLibrary(QString(), mFolder, QDateTime::currentDateTimeUtc());
    QCOMPARE(report.summary, QStringLiteral("2 file(s) checked, 2 valid, 0 issue(s)."));
}

void ReusableObjectsTest::namesHoldingMarkersAreListedAsTyped()
{
    HostFixture fx;
    addBox(fx.model.get(), 1);
    fx.model->selectAll();
    Dialog dialog(fx.host(), QString(), QJsonObject());
    // "%2" is a place marker to QString::arg(). A name filled into a text before the other values
    // would be changed by the next arg().
    fx.ui.answer(QStringLiteral("50%2 off"));
    dialog.button(Dialog::SaveSelection)->click();
    QVERIFY(localRow(dialog, QStringLiteral("50%2 off")));

    // A file copied in by hand keeps its "%" in the name; the check report shows it as it is.
    const QString saved = QDir(mFolder).filePath(QStringLiteral("50-2-off.labelasset"));
    // The new file name holds both "%2" and "%1", so it would catch a report line that puts in its
    // values one after another.
    QVERIFY(QFile::rename(saved, QDir(mFolder).filePath(QStringLiteral("50%2 off %1.labelasset"))));
    const ReusableObjectLibraryReport report
        = validateReusableObjectLibrary(QString(), mFolder, QDateTime::currentDateTimeUtc());
    QCOMPARE(report.summary, QStringLiteral("1 file(s) checked, 1 valid, 0 issue(s)."));
    // The multiline option lets the anchors match at each line of the report. The byte count may
    // not start with 0, so an empty payload would not pass.
    static const QRegularExpression line(
        QStringLiteral("^OK 50%2 off %1\\.labelasset - 1 object\\(s\\), [1-9][0-9]* byte\\(s\\)$"),
        QRegularExpression::MultilineOption);
    QVERIFY2(line.match(report.reportText).hasMatch(), qPrintable(report.reportText));
}

// An empty chosen name stands for importing a file that already lies in the library.
void ReusableObjectsTest::import_data()
{
    QTest::addColumn<QString>("chosenName");
    QTest::addColumn<QString>("stored");
    // Only the last extension is taken off; "Shelf Label.final" then goes through the same
    // reduction as a typed name.
    QTest::newRow("dotted name") << "Shelf Label.final.labelasset"
                                 << "shelf-label.final.labelasset";
    // A .json file can be chosen as well, but it is stored with the library's own extension.
    QTest::newRow("json file") << "bin.json"
                               << "bin.labelasset";
    // Nothing is left once the extension is gone, so the fixed name is used.
    QTest::newRow("extension only") << ".labelasset"
                                    << "reusable-object.labelasset";
    // The chosen file holds the wanted name itself, so the copy gets the next number and the
    // original stays.
    QTest::newRow("already in the library") << ""
                                            << "crate-1.labelasset";
}

void ReusableObjectsTest::import()
{
    QFETCH(QString, chosenName);
    QFETCH(QString, stored);
    // The crate lies in the library in every row, which is why two rows are expected after each
    // import.
    const QString crate = addCrate();
    const QByteArray bytes = readAll(crate);
    QString chosen = crate;
    if (!chosenName.isEmpty()) {
        // Written to the home folder, outside the library, as a file received from elsewhere would
        // be.
        chosen = QDir(mEnv->home()).filePath(chosenName);
        writeAll(chosen, bytes);
    }
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), QJsonObject());
    dialog.searchField()->setText(QStringLiteral("x"));
    fx.ui.answer(chosen);
    dialog.button(Dialog::ImportAsset)->click();
    QCOMPARE(fx.ui.callsOf(QStringLiteral("open")).first().text, mEnv->home());
    // An import copies the bytes as they are. It does not write the record anew, so unknown keys
    // and the layout of the text survive.
    QCOMPARE(readAll(QDir(mFolder).filePath(stored)), bytes);
    QCOMPARE(fx.statuses, QStringList { QStringLiteral("Reusable object imported") });
    QVERIFY(dialog.searchField()->text().isEmpty());
    QCOMPARE(dialog.localRow()->childCount(), 2);
    // Cleans up the home folder, which init() does not empty. The crate itself is not removed
    // here, as init() clears the library.
    if (!chosenName.isEmpty())
        QFile::remove(chosen);
}

// Two kinds of refusal: a file that was read but is no asset, and a file that could not be read,
// whose message names the path.
void ReusableObjectsTest::importRejects()
{
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), QJsonObject());
    const QString noPayload = QDir(mEnv->home()).filePath(QStringLiteral("empty.labelasset"));
    // The format is right but the payload is empty. Import refuses this, just as the validation
    // report calls it an issue.
    writeAll(noPayload, R"({"format":"TALV_REUSABLE_OBJECT_ASSET","payloadBase64":""})");
    const QString array = QDir(mEnv->home()).filePath(QStringLiteral("array.labelasset"));
    writeAll(array, "[1]");
    const QString huge = QDir(mEnv->home()).filePath(QStringLiteral("huge.labelasset"));
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte past the limit. resize() sets the length without the test having to write that
        // many bytes, and the enclosing block closes the file before it is imported.
        QVERIFY(file.resize(MaxAssetFileBytes + 1));
    }
    // Queued in the order of the four imports below, and the expected messages follow the same
    // order.
    fx.ui.answer(noPayload).answer(array).answer(huge).answer(
        QDir(mEnv->home()).filePath(QStringLiteral("missing")));
    for (int i = 0; i < 4; ++i)
        dialog.importReusableObject();
    QCOMPARE(fx.ui.messages(),
        (QStringList { "The selected file is not a valid reusable object asset.",
            "The selected file is not a valid reusable object asset.",
            "Could not read reusable object asset:\n" + huge,
            "Could not read reusable object asset:\n"
                + QDir(mEnv->home()).filePath(QStringLiteral("missing")) }));
    QCOMPARE(fx.ui.calls.last().title, QStringLiteral("Import Reusable Object"));
    QVERIFY(fileNames(mFolder).isEmpty());
    // The file is large and the home folder is not emptied between tests.
    QFile::remove(huge);
}

void ReusableObjectsTest::exportAsset()
{
    const QString crate = addCrate();
    const QByteArray bytes = readAll(crate);
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), QJsonObject());
    // The export works on the current row, so the row is chosen before the command runs.
    dialog.tree()->setCurrentItem(localRow(dialog, QStringLiteral("Crate")));

    const QString target = QDir(mEnv->home()).filePath(QStringLiteral("shared.labelasset"));
    fx.ui.answer(target);
    dialog.button(Dialog::ExportAsset)->click();
    // The suggested target is the asset's own file name in the home folder.
    QCOMPARE(fx.ui.callsOf(QStringLiteral("save")).first().text,
        mEnv->home() + QStringLiteral("/crate.labelasset"));
    QCOMPARE(readAll(target), bytes);
    QCOMPARE(fx.statuses, QStringList { QStringLiteral("Reusable object exported") });

    // An existing file: No keeps it, Yes replaces it.
    writeAll(target, "old");
    // Two answers for one command: first the target path, then the reply to the replace question.
    fx.ui.answer(target).answer(QMessageBox::No);
    dialog.exportReusableObject();
    QCOMPARE(readAll(target), QByteArray("old"));
    // The question names the full target path, so the user sees which file would be lost.
    QCOMPARE(fx.ui.calls.last().text, QStringLiteral("Replace the existing file?\n") + target);
    fx.ui.answer(target).answer(QMessageBox::Yes);
    dialog.exportReusableObject();
    QCOMPARE(readAll(target), bytes);

    // Onto the asset itself: nothing is deleted.
    fx.ui.answer(crate);
    dialog.exportReusableObject();
    // If the target were removed before the copy, this would lose the only file. It must be
    // unchanged, and no replace question is asked for it.
    QCOMPARE(readAll(crate), bytes);
    // One status each for the first export, for the confirmed replacement and for the export onto
    // itself; the export answered with No adds none.
    QCOMPARE(fx.statuses.size(), 3);
    // These are the two replace questions; messages() lists questions as well as warnings.
    QCOMPARE(fx.ui.messages().size(), 2);
}

void ReusableObjectsTest::duplicateTwice()
{
    const QString crate = addCrate();
    const QJsonObject original = readObject(crate);
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), QJsonObject());
    for (int i = 0; i < 2; ++i) {
        // The row is looked up again in each round, so the second copy too is made from Crate and
        // not from the first copy.
        dialog.tree()->setCurrentItem(localRow(dialog, QStringLiteral("Crate")));
        fx.ui.answer(QStringLiteral("Crate copy"));
        dialog.button(Dialog::DuplicateAsset)->click();
    }
    QCOMPARE(fx.ui.callsOf(QStringLiteral("text")).first().initial, QStringLiteral("Crate copy"));
    // Both copies have the same display name, so only the file names keep them apart: the second
    // gets "-1".
    QCOMPARE(fileNames(mFolder),
        (QStringList { "crate-copy-1.labelasset", "crate-copy.labelasset", "crate.labelasset" }));
    const QJsonObject copy = readObject(QDir(mFolder).filePath(QStringLiteral("crate-copy-1.labelasset")));
    QCOMPARE(copy.value(QStringLiteral("name")).toString(), QStringLiteral("Crate copy"));
    // The origin is noted by its file name, without a folder and not by its display name.
    QCOMPARE(copy.value(QStringLiteral("duplicatedFrom")).toString(), QStringLiteral("crate.labelasset"));
    QVERIFY(copy.contains(QStringLiteral("duplicatedAt")));
    // A duplicate keeps the rest of the record, including the time of the first save and the key
    // the library does not know.
    for (const char *key : { "savedAt", "payloadBase64", "zzCustom", "objectCount" })
        QCOMPARE(copy.value(QLatin1String(key)), original.value(QLatin1String(key)));
    QCOMPARE(fx.statuses.last(), QStringLiteral("Reusable object duplicated"));
}

// Goes through the three outcomes in turn: no selection, the question answered with No, and the
// question answered with Yes.
void ReusableObjectsTest::update()
{
    const QString crate = addCrate();
    const QJsonObject original = readObject(crate);
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), QJsonObject());
    dialog.tree()->setCurrentItem(localRow(dialog, QStringLiteral("Crate")));
    dialog.updateReusableObject();
    QCOMPARE(fx.ui.messages(),
        QStringList {
            QStringLiteral("Select one or more document objects before updating the reusable object.") });

    QList<model::ModelObject *> picked { addBox(fx.model.get(), 2), addBox(fx.model.get(), 9) };
    fx.model->selectObjects(picked);
    // The selection was made after the dialog was built, so the test asks for the buttons to be
    // worked out again before it reads their state.
    dialog.updateLibraryButtons();
    QVERIFY(dialog.button(Dialog::UpdateAsset)->isEnabled());
    fx.ui.answer(QMessageBox::No);
    dialog.button(Dialog::UpdateAsset)->click();
    // Compares the whole record, so even a changed time stamp would count as a write.
    QCOMPARE(readObject(crate), original);

    dialog.searchField()->setText(QStringLiteral("crate"));
    fx.ui.answer(QMessageBox::Yes);
    dialog.updateReusableObject();
    const QJsonObject updated = readObject(crate);
    // The count changes with the payload, from the one box of the crate to the two selected now.
    QCOMPARE(updated.value(QStringLiteral("objectCount")).toInt(), 2);
    QCOMPARE(QByteArray::fromBase64(updated.value(QStringLiteral("payloadBase64")).toString().toLatin1()),
        model::XmlLabelVidavav::serializeObjects(picked, fx.model.get()));
    QVERIFY(updated.contains(QStringLiteral("updatedAt")));
    for (const char *key : { "name", "savedAt", "zzCustom" })
        QCOMPARE(updated.value(QLatin1String(key)), original.value(QLatin1String(key)));
    // Updating keeps the search, unlike saving a new object, which clears it.
    QCOMPARE(dialog.searchField()->text(), QStringLiteral("crate"));
    QCOMPARE(fx.statuses, QStringList { QStringLiteral("Reusable object updated") });
}

// Checks that a failed write leaves the old bytes in place, both for an asset being rewritten and
// for an export over an existing file.
void ReusableObjectsTest::unwritableBytesKeepTheOldFiles()
{
    const QString crate = addCrate();
    const QByteArray bytes = readAll(crate);
    const QString target = QDir(mEnv->home()).filePath(QStringLiteral("shared.labelasset"));
    writeAll(target, "old");
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), QJsonObject());
    fx.model->selectObjects({ addBox(fx.model.get(), 2) });

    // A file size limit of nothing makes the system refuse the bytes, as a full disk would.
    // Both files are small, so the refusal comes only when the buffered bytes are written out:
    // once for the rewritten asset, once for its copy over an existing file.
    rlimit saved {};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // Copies the limits so that only the soft one is lowered. With the hard limit unchanged, the
    // process may raise the soft one again without special rights.
    rlimit small = saved;
    small.rlim_cur = 0;
    // By default this signal ends the process when a write goes past the limit. Ignored, it lets
    // the write fail with an error that the code can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    // Up to the restoring call below there is no check on purpose: a failed QVERIFY would return
    // from the test and leave the limit and the signal as they are for the tests that follow.
    dialog.tree()->setCurrentItem(localRow(dialog, QStringLiteral("Crate")));
    fx.ui.answer(QMessageBox::Yes);
    dialog.updateReusableObject();
    dialog.tree()->setCurrentItem(localRow(dialog, QStringLiteral("Crate")));
    fx.ui.answer(target).answer(QMessageBox::Yes);
    dialog.exportReusableObject();
    // Restored before the comparisons, because the limit holds for the whole process, including a
    // test log that is written to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(readAll(crate), bytes);
    QCOMPARE(readAll(target), QByteArray("old"));
    // One file only: a partly written or temporary file must not stay behind in the library. The
    // next line asks the same of the export's target folder.
    QCOMPARE(fileNames(mFolder), QStringList { "crate.labelasset" });
    QCOMPARE(QDir(mEnv->home()).entryList({ "shared*" }, QDir::Files), QStringList { "shared.labelasset" });
    // Each command asked its replace question, then warned of the failure.
    const QStringList messages = fx.ui.messages();
    QCOMPARE(messages.size(), 4);
    // The messages alternate between question and warning, so the warnings are at 1 and 3. Each
    // names the file that kept its old content.
    QCOMPARE(messages[1], QStringLiteral("Could not update reusable object:\n") + crate);
    QCOMPARE(messages[3], QStringLiteral("Could not replace the existing file:\n") + target);
    QVERIFY(fx.statuses.isEmpty());
}

void ReusableObjectsTest::rename()
{
    const QString crate = addCrate();
    // The smallest record that is needed for a second object, so that its file name is taken when
    // the crate is renamed.
    writeAll(QDir(mFolder).filePath(QStringLiteral("shelf.labelasset")),
        R"({"format":"TALV_REUSABLE_OBJECT_ASSET","name":"Shelf","payloadBase64":"QQ=="})");
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), QJsonObject());
    dialog.tree()->setCurrentItem(localRow(dialog, QStringLiteral("Crate")));
    // Trimmed and reduced, this gives crate.labelasset again, the object's own file. The record is
    // rewritten in place and no second file appears.
    fx.ui.answer(QStringLiteral(" CRATE "));
    dialog.button(Dialog::RenameAsset)->click();
    QCOMPARE(fx.ui.callsOf(QStringLiteral("text")).first().initial, QStringLiteral("Crate"));
    // Read from the old path, which proves that the file has not moved.
    QJsonObject renamed = readObject(crate);
    QCOMPARE(renamed.value(QStringLiteral("name")).toString(), QStringLiteral("CRATE"));
    QVERIFY(renamed.contains(QStringLiteral("renamedAt")));
    QCOMPARE(renamed.value(QStringLiteral("zzCustom")).toString(), QStringLiteral("kept"));

    // A name whose file belongs to another object moves on to the next free name.
    dialog.tree()->setCurrentItem(localRow(dialog, QStringLiteral("CRATE")));
    // Two objects may share a display name. The taken file name is neither overwritten nor asked
    // about.
    fx.ui.answer(QStringLiteral("Shelf"));
    dialog.renameReusableObject();
    // The old crate.labelasset has gone: a rename moves the object and does not leave a copy.
    QCOMPARE(fileNames(mFolder), (QStringList { "shelf-1.labelasset", "shelf.labelasset" }));
    QCOMPARE(readObject(QDir(mFolder).filePath(QStringLiteral("shelf-1.labelasset")))
                 .value(QStringLiteral("name")),
        QJsonValue(QStringLiteral("Shelf")));
    QCOMPARE(fx.statuses, (QStringList { "Reusable object renamed", "Reusable object renamed" }));
    // Nothing was asked and nothing went wrong; name prompts are not counted among the messages.
    QVERIFY(fx.ui.messages().isEmpty());
}

void ReusableObjectsTest::deleteAsset()
{
    const QString crate = addCrate();
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), QJsonObject());
    dialog.tree()->setCurrentItem(localRow(dialog, QStringLiteral("Crate")));
    // With No, both the file and its row must stay.
    fx.ui.answer(QMessageBox::No);
    dialog.button(Dialog::DeleteAsset)->click();
    QVERIFY(QFile::exists(crate));
    QCOMPARE(dialog.localRow()->childCount(), 1);
    // The question gives the full path of the file about to be deleted.
    QCOMPARE(fx.ui.calls.last().text, QStringLiteral("Delete this reusable object?\n") + crate);
    fx.ui.answer(QMessageBox::Yes);
    dialog.deleteReusableObject();
    QVERIFY(!QFile::exists(crate));
    QCOMPARE(dialog.localRow()->childCount(), 0);
    QCOMPARE(fx.statuses, QStringList { QStringLiteral("Reusable object deleted") });
    // The row has gone: the commands do nothing for a group row.
    dialog.deleteReusableObject();
    // The two calls are the confirmations answered with No and Yes. The last command found no
    // asset in the current row and asked nothing.
    QCOMPARE(fx.ui.calls.size(), 2);
}

void ReusableObjectsTest::refresh()
{
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), QJsonObject());
    dialog.button(Dialog::RefreshLibrary)->click();
    // With no asset to choose, the local group row itself becomes the current one.
    QCOMPARE(dialog.tree()->currentItem(), dialog.localRow());
    // Written after the dialog was built, so only a refresh can bring it into the list.
    addCrate();
    dialog.searchField()->setText(QStringLiteral("crate"));
    dialog.refreshReusableObjectLibrary();
    // A refresh goes on to the first asset it finds, which also enables the commands for that
    // asset.
    QCOMPARE(dialog.tree()->currentItem()->text(0), QStringLiteral("Crate"));
    // The search text stays, and the new row matches it, so it can be shown and chosen.
    QCOMPARE(dialog.searchField()->text(), QStringLiteral("crate"));
    QVERIFY(dialog.button(Dialog::DeleteAsset)->isEnabled());
    QCOMPARE(fx.statuses,
        (QStringList { "Reusable object library refreshed", "Reusable object library refreshed" }));
}

void ReusableObjectsTest::copyAndReveal()
{
    const QString crate = addCrate();
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), QJsonObject());
    dialog.tree()->setCurrentItem(localRow(dialog, QStringLiteral("Crate")));
    dialog.button(Dialog::CopyAssetPath)->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), crate);
    // Makes the scripted host report that the address could not be opened, which leads to the
    // second attempt.
    fx.ui.openUrlResult = false;
    dialog.button(Dialog::RevealAsset)->click();
    const QList<ScriptedUi::Call> urls = fx.ui.callsOf(QStringLiteral("url"));
    // First the file itself, then the library folder as the fallback.
    QCOMPARE(urls.size(), 2);
    QCOMPARE(urls.at(0).text, crate);
    QCOMPARE(urls.at(1).text, mFolder);
    QCOMPARE(fx.statuses, (QStringList { "Reusable object path copied", "Reusable object revealed" }));
    dialog.button(Dialog::OpenLocalFolder)->click();
    QCOMPARE(fx.ui.callsOf(QStringLiteral("url")).last().text, mFolder);
}

void ReusableObjectsTest::catalogueRowsAreNotLocal()
{
    // A catalogue asset may carry any keys, the format and a path to a user's file among them.
    QTemporaryDir elsewhere;
    const QString userFile = elsewhere.filePath(QStringLiteral("orders.labelasset"));
    writeAll(userFile, "the user's own file");
    // Lies below the library folder but not directly in it. A test for the start of the path alone
    // would wrongly take it for a local object.
    const QString inSubfolder = mFolder + QStringLiteral("/sub/crate.labelasset");
    writeAll(inSubfolder, "a file below the library folder");
    QJsonObject catalog;
    QJsonArray assets;
    for (const QString &path : { userFile, inSubfolder }) {
        QJsonObject asset;
        asset.insert(QStringLiteral("type"), QStringLiteral("reusable-object"));
        asset.insert(QStringLiteral("name"), QFileInfo(path).completeBaseName());
        // Together with the path and payload below, this gives the catalogue asset all a local one
        // has, so only its origin can tell the two apart.
        asset.insert(QStringLiteral("format"), QStringLiteral("TALV_REUSABLE_OBJECT_ASSET"));
        asset.insert(QStringLiteral("assetPath"), path);
        asset.insert(QStringLiteral("payloadBase64"), QStringLiteral("QQ=="));
        assets.append(asset);
    }
    QJsonObject pack;
    pack.insert(QStringLiteral("name"), QStringLiteral("Pack"));
    pack.insert(QStringLiteral("assets"), assets);
    catalog.insert(QStringLiteral("assetPacks"), QJsonArray { pack });

    HostFixture fx;
    Dialog dialog(fx.host(), QString(), catalog);
    for (const QString &name : { QStringLiteral("orders"), QStringLiteral("crate") }) {
        // Searches the whole tree, since the rows belong to the pack and not to the local group.
        // Exactly one match means that neither was listed as local too.
        const QList<QTreeWidgetItem *> rows = dialog.tree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(rows.size(), 1);
        dialog.tree()->setCurrentItem(rows.first());
        // Every command that reads or changes a local file must be off for such a row.
        for (auto button : { Dialog::DeleteAsset, Dialog::ExportAsset, Dialog::RenameAsset, Dialog::UpdateAsset,
                 Dialog::DuplicateAsset, Dialog::CopyAssetPath, Dialog::RevealAsset })
            QVERIFY2(!dialog.button(button)->isEnabled(), qPrintable(name));
        // The commands are then called directly, past the disabled buttons. An answer is waiting,
        // so a command that did ask would go ahead, and the checks below would catch it.
        fx.ui.answer(QMessageBox::Yes);
        dialog.deleteReusableObject();
        fx.ui.answer(elsewhere.filePath(QStringLiteral("copy.labelasset")));
        dialog.exportReusableObject();
    }
    QCOMPARE(readAll(userFile), QByteArray("the user's own file"));
    QCOMPARE(readAll(inSubfolder), QByteArray("a file below the library folder"));
    QVERIFY(!QFile::exists(elsewhere.filePath(QStringLiteral("copy.labelasset"))));
    // Not even a question or a file prompt may appear for these rows.
    QVERIFY(fx.ui.callsOf(QStringLiteral("message")).isEmpty());
    QVERIFY(fx.ui.callsOf(QStringLiteral("save")).isEmpty());
}

void ReusableObjectsTest::oversizedSelectionIsRefused()
{
    // Noise does not compress: its embedded PNG, Base64 in the stream and again in the file,
    // makes a file past the size the library reads.
    QImage noise(3200, 3200, QImage::Format_ARGB32);
    // A fixed seed gives the same picture, and so the same file size, in each run.
    QRandomGenerator random(7);
    // The buffer is filled as whole 32-bit pixels, hence the division by 4. It holds 3200 x 3200 x
    // 4 = 40,960,000 bytes; each Base64 pass adds a third, so two passes give about 72.8 million
    // bytes, some 69 MiB.
    random.fillRange(reinterpret_cast<quint32 *>(noise.bits()), noise.sizeInBytes() / 4);
    HostFixture fx;
    auto *image = new model::ModelImageObject;
    image->setImage(QStringLiteral("noise.png"), noise);
    fx.model->addObject(image);
    fx.model->selectObjects({ image });
    Dialog dialog(fx.host(), QString(), QJsonObject());
    fx.ui.answer(QStringLiteral("Noise"));
    dialog.button(Dialog::SaveSelection)->click();

    // The refusal must come before anything is stored, as a file past the limit could be saved but
    // never read again.
    QVERIFY(fileNames(mFolder).isEmpty());
    QVERIFY(fx.statuses.isEmpty());
    const QList<ScriptedUi::Call> messages = fx.ui.callsOf(QStringLiteral("message"));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().icon, QMessageBox::Warning);
    // The text has to tell the user the limit; it is printed in full when the check fails.
    QVERIFY2(messages.first().text.contains(QStringLiteral("up to 64 MiB")), qPrintable(messages.first().text));
}

QTEST_MAIN(ReusableObjectsTest)
#include "tst_reusable_objects.moc"
