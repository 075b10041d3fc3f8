// The Project Version Snapshot dialog and its history: file names, copy and save, history
// entries with archived document copies, Compare With..., and the history browser's rows,
// comparison, restore and paths.
#include "LibraryTestKit.h"

#include "library/LibraryFiles.h"
#include "library/LibraryTools.h"
#include "library/ProjectVersionSnapshot.h"
#include "library/ProjectVersionSnapshotDialog.h"
#include "library/SnapshotComparisonDialog.h"
#include "library/SnapshotHistoryBrowser.h"

#include "format/XmlLabelVidavav.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::library;
using namespace librarytest;

namespace {

// A file that cannot be opened reads as empty bytes, so a missing file compares unequal to any
// real content and the caller's QCOMPARE reports it.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held, as WriteOnly truncates. The bytes are flushed when the local
// QFile is destroyed, so a caller can read the path back on its next line. The function returns
// void because QVERIFY leaves it with a plain return.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Backdates a file so that the age order of the history rows is fixed by the test and not by how
// fast the files were written.
void setTime(const QString &path, const QDateTime &time)
{
    QFile file(path);
    // setFileTime() needs an open file, and ReadWrite opens it without truncating; WriteOnly would
    // empty the record just written.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Adds one object and so leaves the document modified. The tests use both effects: the object
// total in summaries and reports rises by exactly one, and a document saved before the call has
// unsaved changes after it.
void addBox(model::Model *document)
{
    document->addObject(
        new model::ModelBoxObject(model::Distance::mm(1), model::Distance::mm(1), model::Distance::mm(5),
            model::Distance::mm(5), false, model::Distance::pt(1), model::ColorNode(), model::ColorNode()));
}

// Writes the document and hands the path back, so that a call can initialise a constant. A
// document saved here counts as unmodified until the next edit, which is why
// historyEntryWithArchive() sees no question about unsaved changes.
QString save(model::Model *document, const QString &path)
{
    model::XmlLabelVidavav::writeFile(document, path);
    return path;
}

// Gives bare file names sorted by name, not paths, so callers join them with the folder again. The
// filter looks at the suffix alone: an archived label document that itself ends in ".json" is
// listed too, which jsonDocumentKeepsItsArchive() counts on.
QStringList jsonFiles(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral("*.json") }, QDir::Files, QDir::Name);
}

} // namespace

// Drives the snapshot dialog and the history browser without a user. Each test builds its own
// HostFixture, queues replies with fx.ui.answer() before the action that asks for them, and then
// checks the recorded calls, messages and statuses along with the files on disk. Modal dialogs do
// not block: a test that needs to look inside one sets fx.ui.onExec, which receives the dialog in
// place of exec(). The tests share the environment and the history folder, and init() empties that
// folder before each of them.
class SnapshotDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void defaultFileName_data();
    void defaultFileName();
    void historyFolder();
    void refusedWithoutLabelFrame();
    void summaryCopyAndSave();
    void historyEntryWithArchive();
    void historyEntryNamesNeverCollide();
    void unsavedChangesChoices();
    void neverSavedDocument();
    void compareWith();
    void browserRows();
    void browserCompareSelected();
    void restore();
    void restoreRefusesForeignPaths();
    void jsonDocumentKeepsItsArchive();
    void changedCopyIsOfferedWithAWarning();
    void listingReadsNoCopy();
    void historyEntryInterruptedBetweenItsWrites();
    void copyPathAndFolder();

private:
    // Made once for the whole run; it supplies the home and application data folders the tests
    // write to.
    std::unique_ptr<TestEnvironment> mEnv;
    // Path of the history folder, set again by init() before each test.
    QString mHistory;
};

// Qt Test calls this once, before the first init(). The environment has to exist by then, since
// init() asks for the history folder and deletes what is in it.
void SnapshotDialogTest::initTestCase()
{
    mEnv = std::make_unique<TestEnvironment>();
}

// Qt Test calls this before each test function, and before each data row of one. Many tests take
// the first or only entry of the folder, so an entry left by an earlier test would be mistaken for
// their own.
void SnapshotDialogTest::init()
{
    mHistory = versionSnapshotsFolder();
    QDir(mHistory).removeRecursively();
    // The folder went with its content, and tests such as compareWith() write straight into it
    // before any dialog could create it.
    QDir().mkpath(mHistory);
}

// Qt Test pairs this with defaultFileName() by the "_data" suffix and runs that test once per row.
void SnapshotDialogTest::defaultFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("base");
    // The base ends at the first dot, not the last: "shipping.eu.talv" gives "shipping" and not
    // "shipping.eu".
    QTest::newRow("two suffixes") << "/tmp/shipping.eu.talv"
                                  << "shipping";
    QTest::newRow("one suffix") << "/tmp/box.talv"
                                << "box";
    // Nothing stands before the first dot, so the base would be empty and the fixed name
    // "label-project" takes its place.
    QTest::newRow("empty after the suffix") << "/tmp/.talv"
                                            << "label-project";
}

void SnapshotDialogTest::defaultFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, base);
    auto document = labelDocument(50, 30);
    document->setFileName(fileName);
    // The stamp is in UTC and stops at whole seconds: 14:05:09.042 on 1 March 2026 becomes
    // 20260301T140509Z. Two snapshots within one second therefore get the same default name, which
    // historyEntryNamesNeverCollide() deals with.
    const QDateTime at(QDate(2026, 3, 1), QTime(14, 5, 9, 42), Qt::UTC);
    QCOMPARE(defaultSnapshotFileName(document.get(), at),
        base + QStringLiteral("-version-snapshot-20260301T140509Z.json"));
    // A document without a file name still gets a usable default, built on "Untitled".
    auto untitled = labelDocument(50, 30);
    QVERIFY(defaultSnapshotFileName(untitled.get(), at).startsWith(QStringLiteral("Untitled")));
}

// Checks both ways of finding the history folder: the call without arguments used by the rest of
// the tests, and the call that is told the program's folder.
void SnapshotDialogTest::historyFolder()
{
    QCOMPARE(mHistory, QDir(mEnv->appData()).filePath(QStringLiteral("version-snapshots")));
    QTemporaryDir dir;
    // With the program inside an application bundle, the history folder lies beside the bundle,
    // not in it, and takes the bundle's name without ".app". Here "Quillmark Vidavav.app" leads to
    // "Quillmark Vidavav Version Snapshots" in the same parent folder.
    const QString program = dir.filePath(QStringLiteral("Quillmark Vidavav.app/Contents/MacOS"));
    QDir().mkpath(program);
    QCOMPARE(versionSnapshotsFolder(program, QString()),
        dir.filePath(QStringLiteral("Quillmark Vidavav Version Snapshots")));
    // Outside a bundle, and with the second argument empty, there is no folder to name and the
    // result is an empty string.
    QVERIFY(versionSnapshotsFolder(dir.path(), QString()).isEmpty());
}

// Runs the entry point on a model with no label in it. The check has to come before the dialog is
// built and shown, so the test asks for the message and for the absence of any exec call.
void SnapshotDialogTest::refusedWithoutLabelFrame()
{
    HostFixture fx;
    LibraryHost host = fx.host();
    model::Model frameless;
    // The host asks for its model through this function, so replacing it swaps the document. The
    // lambda refers to the local model, which outlives the call below.
    host.model = [&frameless] { return &frameless; };
    runProjectVersionSnapshot(host);
    QCOMPARE(fx.ui.messages(), QStringList { QStringLiteral("Open or create a label project first.") });
    QVERIFY(fx.ui.callsOf(QStringLiteral("exec")).isEmpty());
}

void SnapshotDialogTest::summaryCopyAndSave()
{
    HostFixture fx;
    addBox(fx.model.get());
    QString title;
    // Stands in for the modal loop: it notes the title and returns at once, so that
    // runProjectVersionSnapshot() comes back.
    fx.ui.onExec = [&](QDialog *d) {
        title = d->windowTitle();
        return int(QDialog::Accepted);
    };
    runProjectVersionSnapshot(fx.host());
    QCOMPARE(title, QStringLiteral("Project Version Snapshot"));

    // Built directly and not executed, so the test can press its buttons and read its widgets one
    // after another.
    ProjectVersionSnapshotDialog dialog(fx.host());
    // The box was added to a document that has not been saved, hence one object and "modified:
    // yes".
    QCOMPARE(dialog.summaryLabel()->text(),
        QStringLiteral("Project snapshot: 1 objects, 0 spot colors, modified: yes"));
    QCOMPARE(dialog.jsonView()->toPlainText(), snapshotJsonText(dialog.currentSnapshot()));
    // The clipboard must get the text exactly as shown, which is also what the save below writes
    // to the file.
    dialog.button(ProjectVersionSnapshotDialog::CopyJson)->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), dialog.jsonView()->toPlainText());

    const QString path = QDir(mEnv->home()).filePath(QStringLiteral("snap.json"));
    // Queued before the click, because the file chooser takes its reply while click() is still
    // running.
    fx.ui.answer(path);
    dialog.button(ProjectVersionSnapshotDialog::SaveJson)->click();
    QCOMPARE(QString::fromUtf8(readAll(path)), dialog.jsonView()->toPlainText());
    // For a document without a file of its own, the chooser is offered a path in the home folder
    // with the "Untitled" default name.
    QVERIFY(fx.ui.callsOf(QStringLiteral("save"))
                .first()
                .text.startsWith(mEnv->home() + QStringLiteral("/Untitled")));

    // The parent folders do not exist, so the write fails and the message must name the path that
    // was tried.
    const QString bad = QDir(mEnv->home()).filePath(QStringLiteral("no/folder/s.json"));
    fx.ui.answer(bad);
    dialog.saveJson();
    QCOMPARE(fx.ui.messages().last(), QStringLiteral("Could not write snapshot file:\n") + bad);

    // Refresh rebuilds the record.
    const QString before = dialog.currentSnapshot().value(QStringLiteral("snapshotId")).toString();
    // The open dialog does not follow the document by itself. After this second box it still holds
    // the old record until Refresh is pressed, and the new record is told from the old by its
    // snapshotId.
    addBox(fx.model.get());
    dialog.button(ProjectVersionSnapshotDialog::Refresh)->click();
    QVERIFY(dialog.currentSnapshot().value(QStringLiteral("snapshotId")).toString() != before);
    QCOMPARE(dialog.summaryLabel()->text(),
        QStringLiteral("Project snapshot: 2 objects, 0 spot colors, modified: yes"));
    // The whole list is compared, so it also shows that the failed save and the refresh posted no
    // status. The extra parentheses keep the commas of the braces from splitting the macro's
    // arguments.
    QCOMPARE(
        fx.statuses, (QStringList { "Project version snapshot copied", "Project version snapshot saved" }));
}

// Follows one entry of an unmodified, saved document from the button to the disk: a JSON record
// and, beside it, a byte-for-byte copy of the label file, which the record names, locates and
// describes by its hash.
void SnapshotDialogTest::historyEntryWithArchive()
{
    HostFixture fx;
    addBox(fx.model.get());
    const QString document = save(fx.model.get(), QDir(mEnv->home()).filePath(QStringLiteral("box.talv")));
    ProjectVersionSnapshotDialog dialog(fx.host());
    dialog.button(ProjectVersionSnapshotDialog::SaveToHistory)->click();
    // Memory and file agree after the save, so the question about unsaved changes is not asked.
    QVERIFY(fx.ui.callsOf(QStringLiteral("unsaved")).isEmpty());
    const QStringList entries = jsonFiles(mHistory);
    QCOMPARE(entries.size(), 1);
    QVERIFY(entries.first().startsWith(QStringLiteral("box-version-snapshot-")));
    const QJsonObject entry
        = QJsonDocument::fromJson(readAll(QDir(mHistory).filePath(entries.first()))).object();
    // Entry and copy share a base name and differ in the suffix, which comes from the document:
    // "box-version-snapshot-<stamp>.json" goes with "box-version-snapshot-<stamp>.talv".
    // completeBaseName() drops just the last suffix.
    const QString archive = QFileInfo(entries.first()).completeBaseName() + QStringLiteral(".talv");
    QCOMPARE(entry.value(QStringLiteral("historyArchivedDocumentCopied")).toBool(), true);
    QCOMPARE(entry.value(QStringLiteral("historyDocumentWasModifiedAtArchive")).toBool(), false);
    QCOMPARE(entry.value(QStringLiteral("historyArchivedDocumentFile")).toString(), archive);
    QCOMPARE(entry.value(QStringLiteral("historyArchivedDocumentPath")).toString(),
        mHistory + QLatin1Char('/') + archive);
    QCOMPARE(readAll(QDir(mHistory).filePath(archive)), readAll(document));
    QCOMPARE(
        entry.value(QStringLiteral("historyArchivedDocumentSha256")).toString(), fileSha256Hex(document));
    // The original's hash is recorded here because the file matches the snapshot; for a modified
    // document the key is left out, as unsavedChangesChoices() checks.
    QCOMPARE(entry.value(QStringLiteral("documentOriginalSha256")).toString(), fileSha256Hex(document));
    QVERIFY(!entry.contains(QStringLiteral("historyArchiveWarning")));
    QCOMPARE(fx.statuses, QStringList { QStringLiteral("Project version snapshot saved to history") });
    // The dialog's own snapshot has no history keys.
    QVERIFY(!dialog.currentSnapshot().contains(QStringLiteral("historyArchivedDocumentCopied")));
    // The history keys belong to the written entry alone. If they leaked into the dialog's record,
    // a later Copy JSON or Save JSON would carry the archive details of an unrelated entry.
    QVERIFY(!dialog.jsonView()->toPlainText().contains(QStringLiteral("historyArchived")));
}

// Default names have a resolution of one second, so entries added in quick succession ask for the
// same name. Each must still get its own record and its own copy.
void SnapshotDialogTest::historyEntryNamesNeverCollide()
{
    HostFixture fx;
    // The document has no suffix, so its copies take ".quorvel" instead.
    const QString document = save(fx.model.get(), QDir(mEnv->home()).filePath(QStringLiteral("plain")));
    ProjectVersionSnapshotDialog dialog(fx.host());
    // The archive name the next entry would take is in use already.
    const QString next = defaultSnapshotFileName(fx.model.get());
    // Occupies the copy's name while the entry's name is still free. A search for a free name that
    // looked at the ".json" file alone would overwrite this one or refer to it.
    writeAll(QDir(mHistory).filePath(QFileInfo(next).completeBaseName() + QStringLiteral(".quorvel")), "x");
    for (int i = 0; i < 3; ++i)
        dialog.addSnapshotToHistory();
    const QStringList entries = jsonFiles(mHistory);
    QCOMPARE(entries.size(), 3);
    QStringList archives;
    for (const QString &name : entries) {
        const QJsonObject entry = QJsonDocument::fromJson(readAll(QDir(mHistory).filePath(name))).object();
        archives << entry.value(QStringLiteral("historyArchivedDocumentFile")).toString();
        QVERIFY(archives.last().endsWith(QStringLiteral(".quorvel")));
        // Comparing content, and not just names, catches an entry that points at the one-byte file
        // planted above.
        QCOMPARE(readAll(QDir(mHistory).filePath(archives.last())), readAll(document));
    }
    archives.removeDuplicates();
    // Three records could still share one copy; removing duplicates shows that there are three
    // different ones.
    QCOMPARE(archives.size(), 3);
}

// Takes the same modified document through each answer to the question about unsaved changes:
// Cancel, Save Now with and without a successful save, and Archive Saved File Only.
void SnapshotDialogTest::unsavedChangesChoices()
{
    HostFixture fx;
    const QString document = save(fx.model.get(), QDir(mEnv->home()).filePath(QStringLiteral("tray.talv")));
    // Kept from before the edit below, as the hash of these bytes is what Archive Saved File Only
    // has to record.
    const QByteArray savedBytes = readAll(document);
    addBox(fx.model.get());
    ProjectVersionSnapshotDialog dialog(fx.host());

    fx.ui.unsavedAnswer = LibraryUi::CancelChoice;
    dialog.addSnapshotToHistory();
    // The recorded call holds the headline in its text and the longer explanation in its initial
    // field.
    const ScriptedUi::Call asked = fx.ui.callsOf(QStringLiteral("unsaved")).first();
    QCOMPARE(asked.text, QStringLiteral("The current label has unsaved changes."));
    QCOMPARE(asked.initial,
        QStringLiteral("Save before adding this project to history so the archived document copy contains "
                       "the latest edits."));
    QVERIFY(jsonFiles(mHistory).isEmpty());

    // Save Now whose save is cancelled.
    fx.ui.unsavedAnswer = LibraryUi::SaveNow;
    dialog.addSnapshotToHistory();
    QCOMPARE(fx.ui.messages().last(),
        QStringLiteral("The document is still modified. History entry was not created."));
    QVERIFY(jsonFiles(mHistory).isEmpty());

    // Archive Saved File Only: the last saved file is archived, the entry says it was modified.
    fx.ui.unsavedAnswer = LibraryUi::ArchiveSavedFileOnly;
    dialog.addSnapshotToHistory();
    QCOMPARE(jsonFiles(mHistory).size(), 1);
    QJsonObject entry
        = QJsonDocument::fromJson(readAll(QDir(mHistory).filePath(jsonFiles(mHistory).first()))).object();
    QCOMPARE(entry.value(QStringLiteral("historyDocumentWasModifiedAtArchive")).toBool(), true);
    QCOMPARE(entry.value(QStringLiteral("documentWasModified")).toBool(), true);
    // The file on disk is not what the snapshot describes, so no hash is given as the original's.
    // The hash of the archived copy is still recorded, since it describes the copy and not the
    // document in memory.
    QVERIFY(!entry.contains(QStringLiteral("documentOriginalSha256")));
    QCOMPARE(entry.value(QStringLiteral("historyArchivedDocumentSha256")).toString(),
        QString::fromLatin1(QCryptographicHash::hash(savedBytes, QCryptographicHash::Sha256).toHex()));

    // Save Now that saves.
    fx.fileSave = [&] { save(fx.model.get(), document); };
    fx.ui.unsavedAnswer = LibraryUi::SaveNow;
    // Clears the entry of the previous step, so that the first JSON file is the one made next.
    QDir(mHistory).removeRecursively();
    QDir().mkpath(mHistory);
    dialog.addSnapshotToHistory();
    entry = QJsonDocument::fromJson(readAll(QDir(mHistory).filePath(jsonFiles(mHistory).first()))).object();
    QCOMPARE(entry.value(QStringLiteral("documentWasModified")).toBool(), false);
    QCOMPARE(
        entry.value(QStringLiteral("historyArchivedDocumentSha256")).toString(), fileSha256Hex(document));
    // The dialog was built while the document was modified. "modified: no" shows that its snapshot
    // was rebuilt after the save, before the entry was written.
    QCOMPARE(dialog.summaryLabel()->text(),
        QStringLiteral("Project snapshot: 1 objects, 0 spot colors, modified: no"));
}

// With no file on disk there is nothing to copy. The entry is still created, as a record of the
// project's state, and carries a warning in place of the archive path.
void SnapshotDialogTest::neverSavedDocument()
{
    HostFixture fx;
    fx.ui.unsavedAnswer = LibraryUi::ArchiveSavedFileOnly;
    // Set by hand so that the question about unsaved changes applies without adding an object.
    fx.model->setModified();
    ProjectVersionSnapshotDialog dialog(fx.host());
    dialog.addSnapshotToHistory();
    // Counts files of every kind: the JSON record must be alone, with no empty or partial copy
    // beside it.
    QCOMPARE(QDir(mHistory).entryList(QDir::Files).size(), 1);
    const QJsonObject entry
        = QJsonDocument::fromJson(readAll(QDir(mHistory).filePath(jsonFiles(mHistory).first()))).object();
    QCOMPARE(entry.value(QStringLiteral("historyArchivedDocumentCopied")).toBool(), false);
    QCOMPARE(entry.value(QStringLiteral("historyArchiveWarning")).toString(),
        QStringLiteral("Save the label document before creating a restorable history entry."));
    QVERIFY(!entry.contains(QStringLiteral("historyArchivedDocumentPath")));
}

// Covers the two ways a reference can be refused, then a comparison that works.
void SnapshotDialogTest::compareWith()
{
    HostFixture fx;
    ProjectVersionSnapshotDialog dialog(fx.host());
    const QString reference = QDir(mHistory).filePath(QStringLiteral("ref.json"));
    // Written while the document is empty, which gives the 0.000 side of the report further down.
    writeAll(reference, snapshotJsonText(buildProjectVersionSnapshot(fx.model.get())).toUtf8());
    const QString foreign = QDir(mHistory).filePath(QStringLiteral("foreign.json"));
    // Valid JSON, but an array and not an object: parsing alone is not enough to accept a file as
    // a snapshot.
    writeAll(foreign, "[1, 2]");

    // Replies are used in the order they were queued, one for each of the two calls below. The
    // second path names a file that does not exist.
    fx.ui.answer(foreign).answer(QString(reference + QStringLiteral(".gone")));
    dialog.compareWith();
    dialog.compareWith();
    QCOMPARE(fx.ui.messages(),
        (QStringList { "The selected file is not a TALV project version snapshot.",
            "Could not read snapshot file:\n" + reference + ".gone" }));
    QCOMPARE(fx.ui.callsOf(QStringLiteral("open")).first().text, mHistory);

    addBox(fx.model.get());
    QString report;
    // The comparison is read and copied from while it is being executed, the moment at which the
    // test is handed the dialog.
    fx.ui.onExec = [&](QDialog *d) {
        auto *comparison = qobject_cast<SnapshotComparisonDialog *>(d);
        report = comparison->reportView()->toPlainText();
        comparison->copyButton()->click();
        return int(QDialog::Accepted);
    };
    const QString before = dialog.currentSnapshot().value(QStringLiteral("snapshotId")).toString();
    fx.ui.answer(reference);
    dialog.button(ProjectVersionSnapshotDialog::CompareWith)->click();
    QCOMPARE(
        fx.ui.callsOf(QStringLiteral("exec")).last().title, QStringLiteral("Project Snapshot Comparison"));
    const QString current = dialog.currentSnapshot().value(QStringLiteral("snapshotId")).toString();
    // Comparing first takes a fresh snapshot. Otherwise the box added after the dialog was built
    // would be missing and the report would show no change in the object total.
    QVERIFY(current != before);
    QVERIFY(report.startsWith(QStringLiteral("Project Version Snapshot comparison\nReference: ") + reference
        + QStringLiteral("\nCurrent snapshot: ") + current));
    QVERIFY(report.contains(QStringLiteral("- Total objects: 0.000 -> 1.000")));
    QCOMPARE(QGuiApplication::clipboard()->text(), report);
    QCOMPARE(fx.statuses.last(), QStringLiteral("Project snapshot comparison copied"));
}

// Puts five files in the folder, of which three are snapshot records, and checks which are listed,
// in what order and with which fallback values.
void SnapshotDialogTest::browserRows()
{
    HostFixture fx;
    ProjectVersionSnapshotDialog dialog(fx.host());
    QJsonObject record = buildProjectVersionSnapshot(fx.model.get());
    const QDateTime now = QDateTime::currentDateTime();
    // The time is set after the write, since writing the file would move it to the present again.
    const auto put = [&](const QString &name, const QJsonObject &r, int ageSecs) {
        writeAll(QDir(mHistory).filePath(name), snapshotJsonText(r).toUtf8());
        setTime(QDir(mHistory).filePath(name), now.addSecs(-ageSecs));
    };
    // Copied flag set, but the archived file is gone; a sparse record; two of one age.
    QJsonObject gone = record;
    gone.insert(QStringLiteral("historyArchivedDocumentCopied"), true);
    gone.insert(
        QStringLiteral("historyArchivedDocumentPath"), QDir(mHistory).filePath(QStringLiteral("gone.talv")));
    put(QStringLiteral("b.json"), gone, 10);
    // Has the format and nothing else, so that each column must cope with a missing field. It is
    // as old as b.json and is written after it, which leaves the name to settle their order.
    put(QStringLiteral("a.json"), QJsonObject { { "format", "TALV_PROJECT_VERSION_SNAPSHOT" } }, 10);
    put(QStringLiteral("newest.json"), record, 0);
    // A JSON object of another format; like the plain text file below it must be passed over
    // without an error.
    put(QStringLiteral("other.json"), QJsonObject { { "format", "TALV_SKU_TEMPLATE_MAPPING" } }, 0);
    writeAll(QDir(mHistory).filePath(QStringLiteral("text.json")), "no json");

    SnapshotHistoryBrowser browser(&dialog, mHistory);
    QTableWidget *table = browser.table();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(
        browser.folderLabel()->text(), QStringLiteral("History folder: %1\n3 snapshot(s)").arg(mHistory));
    QStringList files;
    for (int r = 0; r < 3; ++r)
        files << table->item(r, 6)->text();
    // Newest first, and by name when the times are equal: newest.json at 0 seconds, then a.json
    // before b.json, both at 10 seconds.
    QCOMPARE(files, (QStringList { "newest.json", "a.json", "b.json" }));
    QCOMPARE(table->item(0, 0)->text(), record.value(QStringLiteral("createdAt")).toString());
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("0"));
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("no"));
    // The copied flag is set in b.json, but its copy does not exist. The state shown depends on
    // the file as well as on the flag.
    QCOMPARE(table->item(2, 5)->text(), QStringLiteral("metadata only"));
    // The table shows the bare name; the full path travels in the first cell's data.
    QCOMPARE(table->item(0, 0)->data(SnapshotHistoryBrowser::PathRole).toString(),
        QDir(mHistory).filePath(QStringLiteral("newest.json")));

    // Refresh rereads the folder.
    QFile::remove(QDir(mHistory).filePath(QStringLiteral("a.json")));
    browser.button(SnapshotHistoryBrowser::Refresh)->click();
    QCOMPARE(table->rowCount(), 2);
}

// Compares from the browser: with nothing selected, with a row whose file has gone, and with a
// readable one. The result goes back into the snapshot dialog the browser was given.
void SnapshotDialogTest::browserCompareSelected()
{
    HostFixture fx;
    ProjectVersionSnapshotDialog dialog(fx.host());
    const QString path = QDir(mHistory).filePath(QStringLiteral("s.json"));
    writeAll(path, snapshotJsonText(buildProjectVersionSnapshot(fx.model.get())).toUtf8());
    SnapshotHistoryBrowser browser(&dialog, mHistory);

    browser.button(SnapshotHistoryBrowser::CompareSelected)->click();
    QCOMPARE(fx.ui.messages().last(), QStringLiteral("Select a snapshot first."));

    browser.table()->setCurrentCell(0, 0);
    // The row stays in the table, as the folder is not read again, so the selection now points at
    // a missing file.
    QFile::remove(path);
    const QString kept = dialog.currentSnapshot().value(QStringLiteral("snapshotId")).toString();
    browser.compareSelectedSnapshot();
    QCOMPARE(fx.ui.messages().last(), QStringLiteral("Could not read the selected snapshot."));
    // A failed read must come to nothing: the snapshot dialog keeps the record it had.
    QCOMPARE(dialog.currentSnapshot().value(QStringLiteral("snapshotId")).toString(), kept);

    // The same path is filled again before the box is added, so the still selected row now has a
    // reference with no objects.
    writeAll(path, snapshotJsonText(buildProjectVersionSnapshot(fx.model.get())).toUtf8());
    const QString summary = dialog.summaryLabel()->text();
    addBox(fx.model.get());
    QString report;
    fx.ui.onExec = [&](QDialog *d) {
        report = qobject_cast<SnapshotComparisonDialog *>(d)->reportView()->toPlainText();
        return int(QDialog::Accepted);
    };
    browser.compareSelectedSnapshot();
    QVERIFY(report.contains(QStringLiteral("- Total objects: 0.000 -> 1.000")));
    // The snapshot dialog now holds the fresh snapshot; its summary line stays.
    QVERIFY(dialog.currentSnapshot().value(QStringLiteral("snapshotId")).toString() != kept);
    QCOMPARE(dialog.jsonView()->toPlainText(), snapshotJsonText(dialog.currentSnapshot()));
    // The box is in the new record but not in this line, which still has the text from before the
    // comparison.
    QCOMPARE(dialog.summaryLabel()->text(), summary);
}

// Restores an archived copy to a new place, over an existing file, onto itself, and with the copy
// gone.
void SnapshotDialogTest::restore()
{
    HostFixture fx;
    addBox(fx.model.get());
    save(fx.model.get(), QDir(mEnv->home()).filePath(QStringLiteral("shelf.talv")));
    ProjectVersionSnapshotDialog dialog(fx.host());
    dialog.addSnapshotToHistory();
    const QString entryPath = QDir(mHistory).filePath(jsonFiles(mHistory).first());
    const QString archived = QJsonDocument::fromJson(readAll(entryPath))
                                 .object()
                                 .value(QStringLiteral("historyArchivedDocumentPath"))
                                 .toString();
    SnapshotHistoryBrowser browser(&dialog, mHistory);
    QCOMPARE(browser.table()->item(0, 5)->text(), QStringLiteral("restorable"));
    browser.table()->setCurrentCell(0, 0);

    const QString target = QDir(mEnv->home()).filePath(QStringLiteral("shelf-restored.talv"));
    fx.ui.answer(target);
    browser.button(SnapshotHistoryBrowser::RestoreCopy)->click();
    // The path offered is the original's base name with "-restored" added, so accepting it does
    // not replace the original label file.
    QCOMPARE(fx.ui.callsOf(QStringLiteral("save")).last().text, target);
    QCOMPARE(
        fx.ui.callsOf(QStringLiteral("save")).last().title, QStringLiteral("Restore Project Snapshot Copy"));
    QCOMPARE(readAll(target), readAll(archived));
    QCOMPARE(fx.statuses.last(), QStringLiteral("Project snapshot document copy restored"));

    // Replacing: No keeps the file, Yes replaces it.
    writeAll(target, "mine");
    // Two questions in a row: the chooser takes the path, then the message box takes the reply
    // about replacing the file.
    fx.ui.answer(target).answer(QMessageBox::No);
    browser.restoreSnapshotDocumentCopy();
    QCOMPARE(readAll(target), QByteArray("mine"));
    fx.ui.answer(target).answer(QMessageBox::Yes);
    browser.restoreSnapshotDocumentCopy();
    QCOMPARE(readAll(target), readAll(archived));

    // The archived copy itself is never deleted.
    const QByteArray archivedBytes = readAll(archived);
    // Source and target are the same file here. Clearing the target before copying would destroy
    // the only archived version.
    fx.ui.answer(archived);
    browser.restoreSnapshotDocumentCopy();
    QCOMPARE(readAll(archived), archivedBytes);

    // With the archive gone, the entry is metadata only.
    QFile::remove(archived);
    // The state column is worked out when rows are loaded, so the list is read again after the
    // copy has been removed.
    browser.loadSnapshotHistoryRows();
    QCOMPARE(browser.table()->item(0, 5)->text(), QStringLiteral("metadata only"));
    browser.table()->setCurrentCell(0, 0);
    browser.restoreSnapshotDocumentCopy();
    QCOMPARE(fx.ui.messages().last(), QStringLiteral("This snapshot has no restorable document copy."));
}

// Builds three records by hand: one pointing outside the folder, one pointing at a link inside it
// that leads outside, and one with a real copy. Just the last may be restored.
void SnapshotDialogTest::restoreRefusesForeignPaths()
{
    // A record may only restore a copy that lies in the history folder itself.
    HostFixture fx;
    ProjectVersionSnapshotDialog dialog(fx.host());
    const QString secret = QDir(mEnv->home()).filePath(QStringLiteral("secret.txt"));
    writeAll(secret, "secret");
    QJsonObject record = buildProjectVersionSnapshot(fx.model.get());
    record.insert(QStringLiteral("historyArchivedDocumentCopied"), true);
    record.insert(QStringLiteral("historyArchivedDocumentPath"), secret);
    writeAll(QDir(mHistory).filePath(QStringLiteral("evil.json")), snapshotJsonText(record).toUtf8());
    // By its path the link lies in the history folder, but its target does not. Comparing the
    // folder part of the path alone would accept it.
    QFile::link(secret, QDir(mHistory).filePath(QStringLiteral("link.talv")));
    record.insert(
        QStringLiteral("historyArchivedDocumentPath"), QDir(mHistory).filePath(QStringLiteral("link.talv")));
    writeAll(QDir(mHistory).filePath(QStringLiteral("linked.json")), snapshotJsonText(record).toUtf8());
    // A flag of false with a real copy beside it still restores.
    const QString beside = QDir(mHistory).filePath(QStringLiteral("beside.talv"));
    writeAll(beside, "copy");
    // The column and the restore go by different things: with this flag the row reads "metadata
    // only", and yet the copy that exists beside the record is restored.
    record.insert(QStringLiteral("historyArchivedDocumentCopied"), false);
    record.insert(QStringLiteral("historyArchivedDocumentPath"), beside);
    // Chosen to show how the offered name is made: only the last suffix goes, so "tray.large.xml"
    // gives "tray.large-restored". The result ends in ".talv" like the archived copy, not in the
    // original's ".xml".
    record.insert(QStringLiteral("documentOriginalPath"), QStringLiteral("/labels/tray.large.xml"));
    writeAll(QDir(mHistory).filePath(QStringLiteral("flag.json")), snapshotJsonText(record).toUtf8());

    SnapshotHistoryBrowser browser(&dialog, mHistory);
    QCOMPARE(browser.table()->rowCount(), 3);
    // The three files were written moments apart, so the row order is not relied on; each row is
    // recognised by the file name in its seventh column.
    for (int r = 0; r < browser.table()->rowCount(); ++r) {
        QCOMPARE(browser.table()->item(r, 5)->text(), QStringLiteral("metadata only"));
        browser.table()->setCurrentCell(r, 0);
        const QString name = browser.table()->item(r, 6)->text();
        const QString target = QDir(mEnv->home()).filePath(name + QStringLiteral(".out"));
        // The other two records must be refused before a file is chosen, so no reply is queued for
        // them.
        if (name == QLatin1String("flag.json"))
            fx.ui.answer(target);
        browser.restoreSnapshotDocumentCopy();
        if (name == QLatin1String("flag.json")) {
            QCOMPARE(fx.ui.callsOf(QStringLiteral("save")).last().text,
                mEnv->home() + QStringLiteral("/tray.large-restored.talv"));
            QCOMPARE(readAll(target), QByteArray("copy"));
        } else {
            QCOMPARE(
                fx.ui.messages().last(), QStringLiteral("This snapshot has no restorable document copy."));
            QVERIFY(!QFile::exists(target));
        }
    }
}

// Opens the browser through the snapshot dialog's own button and tries its path and folder buttons
// from within exec.
void SnapshotDialogTest::copyPathAndFolder()
{
    HostFixture fx;
    ProjectVersionSnapshotDialog dialog(fx.host());
    const QString path = QDir(mHistory).filePath(QStringLiteral("s.json"));
    writeAll(path, snapshotJsonText(buildProjectVersionSnapshot(fx.model.get())).toUtf8());
    // A known value that shows whether a copy without a selection leaves the clipboard alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QStringList clipboardSeen;
    fx.ui.onExec = [&](QDialog *d) {
        auto *browser = qobject_cast<SnapshotHistoryBrowser *>(d);
        // Nothing is selected yet, so "kept" must still be there when the clipboard is read.
        browser->copySnapshotPath();
        clipboardSeen << QGuiApplication::clipboard()->text();
        browser->table()->setCurrentCell(0, 0);
        browser->button(SnapshotHistoryBrowser::CopyPath)->click();
        clipboardSeen << QGuiApplication::clipboard()->text();
        browser->button(SnapshotHistoryBrowser::OpenFolder)->click();
        return int(QDialog::Accepted);
    };
    dialog.button(ProjectVersionSnapshotDialog::HistoryBrowser)->click();
    QCOMPARE(fx.ui.callsOf(QStringLiteral("exec")).first().title, QStringLiteral("Project Snapshot History"));
    QCOMPARE(clipboardSeen, (QStringList { QStringLiteral("kept"), path }));
    dialog.button(ProjectVersionSnapshotDialog::OpenHistoryFolder)->click();
    const QList<ScriptedUi::Call> urls = fx.ui.callsOf(QStringLiteral("url"));
    // One request came from the browser's button and one from the snapshot dialog's; both must
    // open the same folder.
    QCOMPARE(urls.size(), 2);
    QCOMPARE(urls.at(0).text, mHistory);
    QCOMPARE(urls.at(1).text, mHistory);
    // A single status: neither the copy without a selection nor the opening of folders posts one.
    QCOMPARE(fx.statuses, QStringList { QStringLiteral("Project snapshot path copied") });
}

void SnapshotDialogTest::jsonDocumentKeepsItsArchive()
{
    // A project saved under a ".json" name: its copy and the entry must be two files.
    HostFixture fx;
    addBox(fx.model.get());
    const QString document = save(fx.model.get(), QDir(mEnv->home()).filePath(QStringLiteral("crate.json")));
    ProjectVersionSnapshotDialog dialog(fx.host());
    dialog.addSnapshotToHistory();
    const QStringList files = jsonFiles(mHistory);
    // Both the record and the copied label document end in ".json" here, so the base name alone
    // cannot keep them apart as it does for other suffixes.
    QCOMPARE(files.size(), 2);
    QString entryPath;
    for (const QString &file : files) {
        // Tells the record from the copy by its content. A file that does not parse as JSON gives
        // an empty object, which lacks the key.
        if (QJsonDocument::fromJson(readAll(QDir(mHistory).filePath(file))).object().contains(
                QStringLiteral("historyArchivedDocumentPath")))
            entryPath = QDir(mHistory).filePath(file);
    }
    QVERIFY(!entryPath.isEmpty());
    const QString archived = QJsonDocument::fromJson(readAll(entryPath))
                                 .object()
                                 .value(QStringLiteral("historyArchivedDocumentPath"))
                                 .toString();
    QVERIFY(QFileInfo(archived) != QFileInfo(entryPath));
    QCOMPARE(readAll(archived), readAll(document));

    SnapshotHistoryBrowser browser(&dialog, mHistory);
    // The copy matches the browser's kind of file by name but is no snapshot record, so it must
    // not get a row of its own.
    QCOMPARE(browser.table()->rowCount(), 1);
    QCOMPARE(browser.table()->item(0, 5)->text(), QStringLiteral("restorable"));
}

// The hash stored with an entry is checked when a copy is restored. A mismatch leads to a question
// and not to a refusal, so the user can still get at the changed copy.
void SnapshotDialogTest::changedCopyIsOfferedWithAWarning()
{
    HostFixture fx;
    addBox(fx.model.get());
    save(fx.model.get(), QDir(mEnv->home()).filePath(QStringLiteral("jar.talv")));
    ProjectVersionSnapshotDialog dialog(fx.host());
    dialog.addSnapshotToHistory();
    const QString archived = QDir(mHistory).filePath(
        QFileInfo(jsonFiles(mHistory).first()).completeBaseName() + QStringLiteral(".talv"));
    QByteArray changed = readAll(archived);
    changed.append('\n'); // one byte more since it was archived
    writeAll(archived, changed);

    SnapshotHistoryBrowser browser(&dialog, mHistory);
    // The list does not show the change, since finding it would mean reading the copy; see
    // listingReadsNoCopy().
    QCOMPARE(browser.table()->item(0, 5)->text(), QStringLiteral("restorable"));
    browser.table()->setCurrentCell(0, 0);
    const QString target = QDir(mEnv->home()).filePath(QStringLiteral("jar-restored.talv"));
    const QString warning = QStringLiteral(
        "The archived copy %1 differs from what was archived: its content changed since the snapshot was "
        "taken (its SHA-256 no longer matches). It may not be the project as it was then.\n\nRestore it "
        "anyway?")
                                .arg(archived);
    // This reply goes to the warning, which comes before the file chooser. After No, there must be
    // neither a chooser nor a file.
    fx.ui.answer(QMessageBox::No);
    browser.button(SnapshotHistoryBrowser::RestoreCopy)->click();
    QCOMPARE(fx.ui.messages().last(), warning);
    QCOMPARE(fx.ui.callsOf(QStringLiteral("message")).last().icon, QMessageBox::Warning);
    QVERIFY(fx.ui.callsOf(QStringLiteral("save")).isEmpty());
    QVERIFY(!QFile::exists(target));

    // The reverse of the order in restore(): first the answer to the warning, then the path. The
    // target does not exist yet, so no question about replacing follows.
    fx.ui.answer(QMessageBox::Yes).answer(target);
    browser.restoreSnapshotDocumentCopy();
    QCOMPARE(readAll(target), changed);
    QCOMPARE(readAll(archived), changed);
}

// Listing reads no copy's bytes: a history of large projects opens at once. The copy here is a
// sparse file of 2 TiB that no one could hash while waiting.
void SnapshotDialogTest::listingReadsNoCopy()
{
    HostFixture fx;
    ProjectVersionSnapshotDialog dialog(fx.host());
    const QString huge = QDir(mHistory).filePath(QStringLiteral("huge.talv"));
    {
        // The braces close the file before the browser looks at it.
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 2 shifted left by 40 is 2,199,023,255,552 bytes. The qint64 is needed because the shift
        // would overflow a 32-bit int.
        if (!file.resize(qint64(2) << 40))
            QSKIP("the file system holds no sparse file of 2 TiB");
    }
    QJsonObject record = buildProjectVersionSnapshot(fx.model.get());
    record.insert(QStringLiteral("historyArchivedDocumentCopied"), true);
    record.insert(QStringLiteral("historyArchivedDocumentPath"), huge);
    // A recorded digest of the usual 64 characters gives listing something to check the copy
    // against, which it must leave until a restore.
    record.insert(QStringLiteral("historyArchivedDocumentSha256"), QString(64, QLatin1Char('0')));
    writeAll(QDir(mHistory).filePath(QStringLiteral("huge.json")), snapshotJsonText(record).toUtf8());

    SnapshotHistoryBrowser browser(&dialog, mHistory);
    QCOMPARE(browser.table()->rowCount(), 1);
    QCOMPARE(browser.table()->item(0, 5)->text(), QStringLiteral("restorable"));
    browser.button(SnapshotHistoryBrowser::Refresh)->click();
    QCOMPARE(browser.table()->item(0, 5)->text(), QStringLiteral("restorable"));
    QFile::remove(huge);
}

// The entry and its copy are two writes: a failed copy is said, and a failed entry leaves no
// copy that nothing lists.
void SnapshotDialogTest::historyEntryInterruptedBetweenItsWrites()
{
    HostFixture fx;
    addBox(fx.model.get());
    const QString document = save(fx.model.get(), QDir(mEnv->home()).filePath(QStringLiteral("lid.talv")));
    ProjectVersionSnapshotDialog dialog(fx.host());
    // The entry's name, for this and the next seconds, is a link to a folder that does not exist.
    QStringList links;
    // UTC, like the stamp in the default file name; local time would block names the dialog does
    // not use.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The name depends on the second in which the entry is written. Ten links cover that second
    // and the nine after it, which leaves room for a slow run.
    for (int second = 0; second < 10; ++second) {
        links << QDir(mHistory).filePath(defaultSnapshotFileName(fx.model.get(), now.addSecs(second)));
        // Opening such a link for writing follows it into the missing folder and fails, while the
        // history folder itself still takes files. So the copy can be written and the entry
        // cannot.
        QVERIFY(QFile::link(QStringLiteral("/nonexistent-folder/entry.json"), links.last()));
    }
    dialog.addSnapshotToHistory();
    QVERIFY(fx.ui.messages().last().startsWith(QStringLiteral("Could not write snapshot file:")));
    // No label copy may be left behind: without its record the browser would not show it.
    QCOMPARE(QDir(mHistory).entryList({ QStringLiteral("*.talv") }, QDir::Files), QStringList());
    QVERIFY(fx.statuses.isEmpty());
    // Removes the links themselves, which frees the names for the second attempt. std::as_const
    // keeps the loop from detaching the list.
    for (const QString &link : std::as_const(links))
        QFile::remove(link);

    // Once the folder takes files again, the entry and its copy are written as one.
    dialog.addSnapshotToHistory();
    QCOMPARE(jsonFiles(mHistory).size(), 1);
    QCOMPARE(QDir(mHistory).entryList({ QStringLiteral("*.talv") }, QDir::Files).size(), 1);
    QCOMPARE(fx.statuses, QStringList { QStringLiteral("Project version snapshot saved to history") });
    // Clearing up after the failed entry concerns the copy in the history folder; the user's own
    // label file must still be there.
    QVERIFY(QFile::exists(document));
}

// Creates the application object that widgets and the clipboard need, then runs the private slots
// in the order they are declared. The moc output is included below because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_MAIN(SnapshotDialogTest)
#include "tst_snapshot_dialog.moc"
