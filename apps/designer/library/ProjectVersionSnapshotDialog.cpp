/*
 * Shows the current document's snapshot and carries out what can be done with it: copy, save,
 * archive to history, compare and browse. refresh() builds a new record, and setCurrentSnapshot()
 * stores it together with its text, so the buttons work on what the view shows. Archiving and
 * comparing refresh first, while copying and saving take the shown text as it stands. A history
 * entry is a JSON file that may name a copy of the document beside it; the copy is made first,
 * because the entry records its name and digest. The same folder lookup serves archiving,
 * comparing and browsing.
 */
#include "library/ProjectVersionSnapshotDialog.h"
#include "library/LibraryTools.h"

#include "library/LibraryFiles.h"
#include "library/LibraryTexts_p.h"
#include "library/LibraryUi.h"
#include "library/ProjectVersionSnapshot.h"
#include "library/SnapshotComparison.h"
#include "library/SnapshotComparisonDialog.h"
#include "library/SnapshotHistoryBrowser.h"
#include "operators/ToolFiles.h"

#include "model/Model.h"
#include "output/CalibrationProfile.h"

#include "widgets/PlainText.h"
#include <talv/plugins/UserDataPaths.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace quorvel::library {

// The result is a bare file name; callers add the folder. A missing document or an empty short
// name gives "label-project". Of a short name "shelf.v2" the part "shelf" is left.
QString defaultSnapshotFileName(model::Model *model, const QDateTime &now)
{
    // The short name is already the file's complete base name; one more suffix goes.
    QString base = model ? QFileInfo(model->shortName()).completeBaseName() : QString();
    if (base.isEmpty())
        base = QStringLiteral("label-project");
    // UTC in a fixed-width, year-first form makes names with the same base sort by time, and the
    // quoted T and Z stay literal letters. Both values are filled in by one arg() call, so a "%2"
    // inside the document's name is not replaced.
    return QStringLiteral("%1-version-snapshot-%2.json")
        .arg(base, now.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
}

// Tells the user about a failure itself, so a caller only has to stop on false and must not warn
// again.
bool writeSnapshotFile(LibraryUi &ui, QWidget *parent, const QString &path, const QString &text)
{
    if (operators::replaceFileContent(path, text.toUtf8()))
        return true;
    ui.message(QMessageBox::Warning, parent, LibraryTexts::tr("Project Version Snapshot"),
        LibraryTexts::tr("Could not write snapshot file:\n%1").arg(path));
    return false;
}

QString versionSnapshotsFolder()
{
    return versionSnapshotsFolder(QCoreApplication::applicationDirPath(), talv::plugins::userDataFolder());
}

// The folder beside the program wins when there is one; otherwise a folder in the user's data is
// created and used. An empty result means that neither place is known. The result of mkpath() is
// not reported here, so callers that need the folder call it again and test it.
QString versionSnapshotsFolder(const QString &programFolder, const QString &appDataFolder)
{
    const QString beside = bundleSiblingFolder(QStringLiteral("Version Snapshots"), programFolder);
    if (!beside.isEmpty())
        return beside;
    if (appDataFolder.isEmpty())
        return QString();
    const QString folder = QDir(appDataFolder).filePath(QStringLiteral("version-snapshots"));
    QDir().mkpath(folder);
    return folder;
}

ProjectVersionSnapshotDialog::ProjectVersionSnapshotDialog(const LibraryHost &host, QWidget *parent)
    : QDialog(parent)
    , mHost(host)
{
    setWindowTitle(LibraryTexts::tr("Project Version Snapshot"));
    resize(900, 680);
    auto *layout = new QVBoxLayout(this);
    mSummary = new QLabel(this);
    mSummary->setWordWrap(true);
    mJsonView = new QPlainTextEdit(this);
    mJsonView->setReadOnly(true);
    layout->addWidget(mSummary);
    layout->addWidget(mJsonView, 1);

    struct Spec
    {
        const char *text;
        void (ProjectVersionSnapshotDialog::*run)();
    };
    // The order has to match the button enum: the loop uses one index for this table and for
    // mButtons, and compares it with Close. The texts are only registered here and are translated
    // when the buttons are made.
    static const Spec specs[ButtonCount] = {
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Refresh"), &ProjectVersionSnapshotDialog::refresh },
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Copy JSON"), &ProjectVersionSnapshotDialog::copyJson },
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Save JSON..."), &ProjectVersionSnapshotDialog::saveJson },
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Save to History"),
            &ProjectVersionSnapshotDialog::addSnapshotToHistory },
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Compare With..."),
            &ProjectVersionSnapshotDialog::compareWith },
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "History Browser..."),
            &ProjectVersionSnapshotDialog::showSnapshotHistory },
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Open History Folder"),
            &ProjectVersionSnapshotDialog::openVersionHistoryFolder },
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Close"), &ProjectVersionSnapshotDialog::accept },
    };
    auto *buttons = new QHBoxLayout;
    for (int i = 0; i < ButtonCount; ++i) {
        // The stretch goes in just before Close and pushes it to the right edge, apart from the
        // other commands.
        if (i == Close)
            buttons->addStretch();
        mButtons[i] = new QPushButton(LibraryTexts::tr(specs[i].text), this);
        // Push buttons in a dialog are auto-default at first, so Enter could otherwise trigger one
        // of these commands.
        mButtons[i]->setAutoDefault(false);
        connect(mButtons[i], &QPushButton::clicked, this, specs[i].run);
        buttons->addWidget(mButtons[i]);
    }
    layout->addLayout(buttons);
    refresh();
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

ProjectVersionSnapshotDialog::~ProjectVersionSnapshotDialog() = default;

// Sets the record and its text together. Changing one without the other would let a saved file
// differ from the history entry made from the same view.
void ProjectVersionSnapshotDialog::setCurrentSnapshot(const QJsonObject &snapshot)
{
    mSnapshot = snapshot;
    mJsonView->setPlainText(snapshotJsonText(mSnapshot));
}

// Each call gives the record a new id and creation time. Without a document it returns early, and
// the earlier snapshot stays on view.
void ProjectVersionSnapshotDialog::refresh()
{
    model::Model *model = mHost.currentModel();
    if (!model)
        return;
    setCurrentSnapshot(buildProjectVersionSnapshot(model));
    const QJsonObject counts = mSnapshot.value(QStringLiteral("counts")).toObject();
    mSummary->setText(
        LibraryTexts::tr("Project snapshot: %1 objects, %2 spot colors, modified: %3")
            .arg(counts.value(QStringLiteral("totalObjects")).toInt())
            .arg(mSnapshot.value(QStringLiteral("spotColorCount")).toInt())
            .arg(mSnapshot.value(QStringLiteral("documentWasModified")).toBool() ? LibraryTexts::tr("yes")
                                                                                 : LibraryTexts::tr("no")));
}

void ProjectVersionSnapshotDialog::copyJson()
{
    // Copies the text on view instead of building a new record, so the id and time in the
    // clipboard are the ones the user sees.
    QGuiApplication::clipboard()->setText(mJsonView->toPlainText());
    mHost.status(LibraryTexts::tr("Project version snapshot copied"));
}

void ProjectVersionSnapshotDialog::saveJson()
{
    // The time in the proposed name is that of saving, which can be later than the creation time
    // inside the record.
    const QString proposal = QDir(QDir::homePath()).filePath(defaultSnapshotFileName(mHost.currentModel()));
    const QString path = mHost.dialogs().saveFileName(this, LibraryTexts::tr("Save Project Version Snapshot"),
        proposal, LibraryTexts::tr("JSON files (*.json);;All files (*)"));
    if (path.isEmpty())
        return;
    if (writeSnapshotFile(mHost.dialogs(), this, path, mJsonView->toPlainText()))
        mHost.status(LibraryTexts::tr("Project version snapshot saved"));
}

void ProjectVersionSnapshotDialog::warn(const QString &text)
{
    mHost.dialogs().message(QMessageBox::Warning, this, LibraryTexts::tr("Project Version Snapshot"), text);
}

// The steps depend on each other: settle unsaved changes, rebuild the snapshot, pick free names,
// copy the document, then write the entry. Returning before the copy leaves no new file in the
// history folder.
void ProjectVersionSnapshotDialog::addSnapshotToHistory()
{
    model::Model *model = mHost.currentModel();
    if (!model)
        return;
    if (model->isModified()) {
        const LibraryUi::UnsavedChoice choice
            = mHost.dialogs().unsavedChanges(this, LibraryTexts::tr("Project Version Snapshot"),
                LibraryTexts::tr("The current label has unsaved changes."),
                LibraryTexts::tr("Save before adding this project to history so the archived document copy "
                                 "contains the latest edits."));
        if (choice == LibraryUi::CancelChoice)
            return;
        if (choice == LibraryUi::SaveNow) {
            // The save callback is optional. Without it the document stays modified, and the test
            // below ends the command with the warning.
            if (mHost.fileSave)
                mHost.fileSave();
            // Fetched again because the callback may leave the host with another document or none,
            // and the earlier pointer must not be used after that.
            model = mHost.currentModel();
            // The document's state is what counts: a cancelled or failed save leaves it modified,
            // and then no entry is made.
            if (!model || model->isModified()) {
                warn(LibraryTexts::tr("The document is still modified. History entry was not created."));
                return;
            }
        }
    }
    // Must follow the save, so that the entry describes the saved state. After "Archive Saved File
    // Only" the snapshot still shows the unsaved edits, while the copy below holds the file as
    // last saved.
    refresh();

    const QString folder = versionSnapshotsFolder();
    if (folder.isEmpty()) {
        warn(LibraryTexts::tr("Could not resolve the project version history folder."));
        return;
    }
    // mkpath() also succeeds when the folder is already there, so this fails only if it cannot be
    // created.
    if (!QDir().mkpath(folder)) {
        warn(LibraryTexts::tr("Could not create the project version history folder:\n%1").arg(folder));
        return;
    }
    const QDir dir(folder);
    QString entryName = defaultSnapshotFileName(model);
    // Two entries within one second: the later one is counted up, the earlier one stays.
    const QString stem = QFileInfo(entryName).completeBaseName();
    // For a taken name shelf.json the loop tries shelf-1.json, then shelf-2.json, until one is
    // free.
    for (int n = 1; QFileInfo::exists(dir.filePath(entryName)); ++n)
        entryName = QStringLiteral("%1-%2.json").arg(stem, QString::number(n));
    const QString entryPath = dir.filePath(entryName);

    // A copy, so that the history keys go into the file but not into the record behind the view.
    QJsonObject entry = mSnapshot;
    // Written as false first and replaced after a successful copy, so every entry has the key
    // whatever happens in between.
    entry.insert(QStringLiteral("historyArchivedDocumentCopied"), false);
    // Tells a later reader that the archived file may lack edits which the snapshot lists.
    entry.insert(QStringLiteral("historyDocumentWasModifiedAtArchive"), model->isModified());

    const QFileInfo document(model->fileName());
    QString archivePath;
    QString notCopied;
    if (!model->fileName().isEmpty() && document.isFile()) {
        // Only the last suffix is kept, so the copy of shelf.v2.quorvel ends in .quorvel. A file
        // without a suffix gets "quorvel".
        const QString suffix = document.suffix().isEmpty() ? QStringLiteral("quorvel") : document.suffix();
        const QString base = QFileInfo(entryName).completeBaseName();
        // The plain name is tried first. The loop asks about links separately because exists() is
        // false for a link whose target is gone, although the name is taken.
        QString archiveName = QStringLiteral("%1.%2").arg(base, suffix);
        // A ".json" document would otherwise take the entry's own name, and the entry, written
        // last, would replace the copy.
        for (int n = 1; archiveName == entryName || QFileInfo::exists(dir.filePath(archiveName))
             || QFileInfo(dir.filePath(archiveName)).isSymLink();
             ++n)
            archiveName = QStringLiteral("%1-%2.%3").arg(base, QString::number(n), suffix);
        archivePath = dir.filePath(archiveName);
        // QFile::copy() does not overwrite, so a file that appeared under this name after the loop
        // ends in the failure branch and is kept.
        if (QFile::copy(document.absoluteFilePath(), archivePath)) {
            entry.insert(QStringLiteral("historyArchivedDocumentCopied"), true);
            entry.insert(QStringLiteral("historyArchivedDocumentFile"), archiveName);
            entry.insert(QStringLiteral("historyArchivedDocumentPath"), archivePath);
            // Computed from the copy and not from the original, so the digest describes the file
            // that would be restored.
            entry.insert(QStringLiteral("historyArchivedDocumentSha256"), fileSha256Hex(archivePath));
        } else {
            entry.insert(QStringLiteral("historyArchiveWarning"),
                LibraryTexts::tr("Could not copy the current document file into history."));
            // Kept for the end, because the text says that the snapshot was saved and that is not
            // known yet.
            notCopied = LibraryTexts::tr("The snapshot was saved to history, but without a restorable copy of "
                                         "the document: %1 could not be copied to %2.")
                            .arg(QDir::toNativeSeparators(document.absoluteFilePath()),
                                QDir::toNativeSeparators(archivePath));
            // An empty path tells the cleanup below that this run made no copy, so it removes
            // nothing.
            archivePath.clear();
        }
    } else {
        entry.insert(QStringLiteral("historyArchiveWarning"),
            LibraryTexts::tr("Save the label document before creating a restorable history entry."));
    }

    // Written last, when the archive's name, path and digest are known. The warning on failure has
    // already been shown.
    if (!writeSnapshotFile(mHost.dialogs(), this, entryPath, snapshotJsonText(entry))) {
        // A copy that no entry names would never be listed or restored.
        if (!archivePath.isEmpty())
            QFile::remove(archivePath);
        return;
    }
    mHost.status(LibraryTexts::tr("Project version snapshot saved to history"));
    if (!notCopied.isEmpty())
        warn(notCopied);
}

// Refreshes first, so the chosen file is compared with the document as it is now and not as it was
// when the dialog opened.
void ProjectVersionSnapshotDialog::compareWith()
{
    refresh();
    const QString history = versionSnapshotsFolder();
    const QString path = mHost.dialogs().openFileName(this,
        LibraryTexts::tr("Compare Project Version Snapshot"), history.isEmpty() ? QDir::homePath() : history,
        LibraryTexts::tr("JSON files (*.json);;All files (*)"));
    if (path.isEmpty())
        return;
    QByteArray bytes;
    // The size limit keeps a wrongly chosen huge file from being loaded whole before its format is
    // known.
    if (!readBoundedFile(path, MaxSnapshotFileBytes, &bytes)) {
        warn(LibraryTexts::tr("Could not read snapshot file:\n%1").arg(path));
        return;
    }
    // Text that is not JSON, or whose top level is not an object, gives an empty object here. It
    // then has no "format" and ends in the same message as a foreign file.
    const QJsonObject reference = QJsonDocument::fromJson(bytes).object();
    if (reference.value(QStringLiteral("format")).toString()
        != QLatin1String("TALV_PROJECT_VERSION_SNAPSHOT")) {
        warn(LibraryTexts::tr("The selected file is not a TALV project version snapshot."));
        return;
    }
    // The file is the reference and the current snapshot the other side; swapping them would
    // reverse the direction of the differences.
    SnapshotComparisonDialog comparison(mHost, compareVersionSnapshots(reference, mSnapshot, path), this);
    mHost.dialogs().exec(&comparison);
}

void ProjectVersionSnapshotDialog::showSnapshotHistory()
{
    const QString folder = versionSnapshotsFolder();
    if (folder.isEmpty()) {
        warn(LibraryTexts::tr("Could not resolve the project version history folder."));
        return;
    }
    // Creates the folder when needed, so the browser can also be opened before the first entry
    // exists.
    if (!QDir().mkpath(folder)) {
        warn(LibraryTexts::tr("Could not create the project version history folder:\n%1").arg(folder));
        return;
    }
    SnapshotHistoryBrowser browser(this, folder);
    mHost.dialogs().exec(&browser);
}

void ProjectVersionSnapshotDialog::openVersionHistoryFolder()
{
    const QString folder = versionSnapshotsFolder();
    if (folder.isEmpty()) {
        warn(LibraryTexts::tr("Could not resolve the project version history folder."));
        return;
    }
    mHost.dialogs().openUrl(QUrl::fromLocalFile(folder));
}

// The test for frame "0" has to come before the dialog is made, because its constructor already
// builds a snapshot and that needs a label frame.
void runProjectVersionSnapshot(const LibraryHost &host)
{
    model::Model *model = host.currentModel();
    if (!model || !model->frame(QStringLiteral("0"))) {
        host.dialogs().message(QMessageBox::Information, host.window,
            LibraryTexts::tr("Project Version Snapshot"),
            LibraryTexts::tr("Open or create a label project first."));
        return;
    }
    ProjectVersionSnapshotDialog dialog(host, host.window);
    host.dialogs().exec(&dialog);
}

} // namespace quorvel::library
