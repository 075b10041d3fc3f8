/*
 * Lists the project version snapshots of one history folder, compares a chosen one with the open
 * document and restores its archived copy to a file. loadSnapshotHistoryRows fills the table from
 * the folder's JSON files and stores each file's path in the row's first cell. The commands on a
 * row get that path from selectedPath; comparing and restoring then read the record from disk
 * again, as it may have changed since it was listed. The host is reached through the snapshot
 * dialog, which is also the parent and must outlive the browser.
 */
#include "library/SnapshotHistoryBrowser.h"

#include "library/LibraryFiles.h"
#include "library/LibraryTexts_p.h"
#include "library/LibraryUi.h"
#include "library/ProjectVersionSnapshot.h"
#include "library/ProjectVersionSnapshotDialog.h"
#include "library/SnapshotComparison.h"
#include "library/SnapshotComparisonDialog.h"

#include "model/Model.h"
#include "widgets/TableColumns.h"

#include "widgets/PlainText.h"
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel::library {

QJsonObject readVersionSnapshotFile(const QString &path)
{
    const QJsonObject record = readJsonObjectFile(path, MaxSnapshotFileBytes);
    // A record that passes holds at least its "format" member, so callers can take an empty object
    // as failure. A format that is not a string reads as empty text and fails the test too.
    if (record.value(QStringLiteral("format")).toString() != QLatin1String("TALV_PROJECT_VERSION_SNAPSHOT"))
        return {};
    return record;
}

QString restorableArchivedCopy(const QJsonObject &record, const QString &historyFolder)
{
    const QString path = record.value(QStringLiteral("historyArchivedDocumentPath")).toString();
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    // Both folders are compared with links and dot segments resolved. With the history folder
    // /data/history, a record naming /data/history/../a.xml resolves to /data/a.xml, whose folder
    // is /data, and is refused; so are a file in a subfolder and a link that leads out of the
    // folder. A folder that does not exist has an empty canonical path and matches nothing.
    const QString folder = QDir(historyFolder).canonicalPath();
    if (!info.isFile() || folder.isEmpty() || QFileInfo(info.canonicalFilePath()).absolutePath() != folder)
        return QString();
    return info.absoluteFilePath();
}

bool archivedCopyMatches(const QJsonObject &record, const QString &copyPath)
{
    const QString sha = record.value(QStringLiteral("historyArchivedDocumentSha256")).toString();
    // The empty test comes first, so a record without a hash matches without the copy being read.
    // Case is ignored because hexadecimal digits can be written either way.
    return sha.isEmpty() || sha.compare(fileSha256Hex(copyPath), Qt::CaseInsensitive) == 0;
}

SnapshotHistoryBrowser::SnapshotHistoryBrowser(
    ProjectVersionSnapshotDialog *snapshotDialog, const QString &folder)
    : QDialog(snapshotDialog)
    , mSnapshotDialog(snapshotDialog)
    , mFolder(folder)
{
    setWindowTitle(LibraryTexts::tr("Project Snapshot History"));
    resize(980, 620);
    auto *layout = new QVBoxLayout(this);
    mLabel = new QLabel(LibraryTexts::tr("History folder: %1").arg(folder), this);
    mLabel->setWordWrap(true);
    layout->addWidget(mLabel);

    mTable = new QTableWidget(0, 7, this);
    mTable->setHorizontalHeaderLabels({ LibraryTexts::tr("Created"), LibraryTexts::tr("Document"),
        LibraryTexts::tr("Objects"), LibraryTexts::tr("Spots"), LibraryTexts::tr("Modified"),
        LibraryTexts::tr("Archive"), LibraryTexts::tr("File") });
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->verticalHeader()->setVisible(false);
    mTable->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(mTable, 1);

    struct Spec
    {
        const char *text;
        void (SnapshotHistoryBrowser::*run)();
    };
    // Indexed by the Button enum, so the entries must stand in its order: entry 2 becomes
    // mButtons[RestoreCopy]. The table is static and set up once, so it holds the source texts,
    // and the loop below translates them for each dialog.
    static const Spec specs[ButtonCount] = {
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Refresh"),
            &SnapshotHistoryBrowser::loadSnapshotHistoryRows },
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Compare Selected"),
            &SnapshotHistoryBrowser::compareSelectedSnapshot },
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Restore Copy..."),
            &SnapshotHistoryBrowser::restoreSnapshotDocumentCopy },
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Copy Path"), &SnapshotHistoryBrowser::copySnapshotPath },
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Open Folder"), &SnapshotHistoryBrowser::openFolder },
        { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Close"), &SnapshotHistoryBrowser::accept },
    };
    auto *row = new QHBoxLayout;
    for (int i = 0; i < ButtonCount; ++i) {
        if (i == Close)
            row->addStretch();
        mButtons[i] = new QPushButton(LibraryTexts::tr(specs[i].text), this);
        // Push buttons in a QDialog are auto-default, so Enter in the table could otherwise click
        // one of them.
        mButtons[i]->setAutoDefault(false);
        connect(mButtons[i], &QPushButton::clicked, this, specs[i].run);
        row->addWidget(mButtons[i]);
    }
    layout->addLayout(row);
    loadSnapshotHistoryRows();
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

SnapshotHistoryBrowser::~SnapshotHistoryBrowser() = default;

void SnapshotHistoryBrowser::loadSnapshotHistoryRows()
{
    QFileInfoList files = QDir(mFolder).entryInfoList(
        { QStringLiteral("*.json") }, QDir::Files | QDir::Readable, QDir::NoSort);
    // Newest first; equal times by name.
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        // The order follows the file's modification time, not the createdAt text shown in the
        // first column, so a file rewritten later moves up although its record keeps its date.
        const QDateTime ta = a.lastModified();
        const QDateTime tb = b.lastModified();
        return ta != tb ? ta > tb : a.fileName() < b.fileName();
    });

    struct Row
    {
        QString path, fileName, createdAt, document;
        int objects, spots;
        bool modified, archive;
    };
    QList<Row> rows;
    for (const QFileInfo &info : files) {
        const QJsonObject record = readVersionSnapshotFile(info.absoluteFilePath());
        // JSON files that are not snapshots are passed over. Rows are therefore collected first,
        // and the table gets its row count from the accepted records, not from the files found.
        if (record.isEmpty())
            continue;
        // Absent members read as empty text, 0 or false, so an incomplete record still gets a row.
        // An archive is listed as restorable when the record says it was copied and the file is
        // there now; its hash is not checked here.
        rows.append({ info.absoluteFilePath(), info.fileName(),
            record.value(QStringLiteral("createdAt")).toString(),
            record.value(QStringLiteral("documentName")).toString(),
            record.value(QStringLiteral("counts")).toObject().value(QStringLiteral("totalObjects")).toInt(),
            record.value(QStringLiteral("spotColorCount")).toInt(),
            record.value(QStringLiteral("documentWasModified")).toBool(),
            record.value(QStringLiteral("historyArchivedDocumentCopied")).toBool()
                && !restorableArchivedCopy(record, mFolder).isEmpty() });
    }

    mTable->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const Row &row = rows.at(r);
        // In the order of the header labels; the column count, this array and the loop below must
        // change together.
        const QString cells[7] = { row.createdAt, row.document, QString::number(row.objects),
            QString::number(row.spots), row.modified ? LibraryTexts::tr("yes") : LibraryTexts::tr("no"),
            row.archive ? LibraryTexts::tr("restorable") : LibraryTexts::tr("metadata only"), row.fileName };
        for (int c = 0; c < 7; ++c)
            mTable->setItem(r, c, new QTableWidgetItem(cells[c]));
        // The File column shows just the name, so the full path that the commands need is kept
        // with the first cell.
        mTable->item(r, 0)->setData(PathRole, row.path);
    }
    resizeColumnsKeepingLastStretched(mTable);
    mLabel->setText(
        LibraryTexts::tr("History folder: %1\n%2 snapshot(s)").arg(mFolder, QString::number(rows.size())));
}

QString SnapshotHistoryBrowser::selectedPath() const
{
    // currentRow() is -1 when no row is current; the empty path that results tells callers that
    // nothing is selected.
    const int row = mTable->currentRow();
    const QTableWidgetItem *item = row >= 0 ? mTable->item(row, 0) : nullptr;
    return item ? item->data(PathRole).toString() : QString();
}

void SnapshotHistoryBrowser::compareSelectedSnapshot()
{
    const LibraryHost &host = mSnapshotDialog->host();
    const QString title = LibraryTexts::tr("Project Snapshot History");
    const QString path = selectedPath();
    if (path.isEmpty()) {
        host.dialogs().message(
            QMessageBox::Information, this, title, LibraryTexts::tr("Select a snapshot first."));
        return;
    }
    const QJsonObject reference = readVersionSnapshotFile(path);
    if (reference.isEmpty()) {
        host.dialogs().message(
            QMessageBox::Warning, this, title, LibraryTexts::tr("Could not read the selected snapshot."));
        return;
    }
    model::Model *model = host.currentModel();
    if (!model)
        return;
    // One snapshot, taken now, serves both the snapshot dialog and the report, so both get the
    // same state of the document. In the report the selected file is the old side and the document
    // the new one.
    const QJsonObject current = buildProjectVersionSnapshot(model);
    mSnapshotDialog->setCurrentSnapshot(current);
    SnapshotComparisonDialog comparison(host, compareVersionSnapshots(reference, current, path), this);
    host.dialogs().exec(&comparison);
}

void SnapshotHistoryBrowser::restoreSnapshotDocumentCopy()
{
    const LibraryHost &host = mSnapshotDialog->host();
    const QString path = selectedPath();
    if (path.isEmpty()) {
        host.dialogs().message(QMessageBox::Information, this, LibraryTexts::tr("Project Snapshot History"),
            LibraryTexts::tr("Select a snapshot first."));
        return;
    }
    const QJsonObject record = readVersionSnapshotFile(path);
    // Checked against the folder again instead of relying on the Archive column. A snapshot file
    // that can no longer be read gives an empty record, hence no path, and ends in the same
    // message.
    const QString archived = restorableArchivedCopy(record, mFolder);
    if (archived.isEmpty()) {
        host.dialogs().message(QMessageBox::Warning, this, LibraryTexts::tr("Project Snapshot History"),
            LibraryTexts::tr("This snapshot has no restorable document copy."));
        return;
    }
    // The copy is read whole only here, never to list it: a history of large projects lists at
    // once. A copy that changed since it was archived is still offered, with what is known.
    if (!archivedCopyMatches(record, archived)
        && host.dialogs().message(QMessageBox::Warning, this, LibraryTexts::tr("Project Snapshot History"),
               LibraryTexts::tr("The archived copy %1 differs from what was archived: its content changed "
                                "since the snapshot was taken (its SHA-256 no longer matches). It may not be "
                                "the project as it was then.\n\nRestore it anyway?")
                   .arg(QDir::toNativeSeparators(archived)),
               QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
        return;
    const QFileInfo archive(archived);
    const QString original
        = QFileInfo(record.value(QStringLiteral("documentOriginalPath")).toString()).fileName();
    // The base name comes from the original document and the suffix from the archive, whose
    // content is what gets written: /jobs/box.v2.quorvel archived as copy1.xml is proposed as
    // box.v2-restored.xml.
    const QString proposalName = original.isEmpty()
        ? archive.fileName()
        : QFileInfo(original).completeBaseName() + QStringLiteral("-restored.") + archive.suffix();
    const QString title = LibraryTexts::tr("Restore Project Snapshot Copy");
    // The file dialog's own overwrite question is turned off because one is asked below; otherwise
    // the user would be asked twice, and even when choosing the archived copy itself.
    const QString target
        = host.dialogs().saveFileName(this, title, QDir(QDir::homePath()).filePath(proposalName),
            LibraryTexts::tr("Label documents (*.quorvel *.xml);;All files (*)"), nullptr,
            QFileDialog::DontConfirmOverwrite);
    if (target.isEmpty())
        return;
    // Choosing the archived copy itself: it is already where it should be, and is never deleted.
    if (isSameFile(target, archived)) {
        host.status(LibraryTexts::tr("Project snapshot document copy restored"));
        return;
    }
    // Noted before copying, because the failure message depends on whether a file was there at the
    // start.
    const bool existed = QFileInfo::exists(target);
    if (existed
        && host.dialogs().message(QMessageBox::Question, this, title,
               LibraryTexts::tr("Replace the existing file?\n%1").arg(target),
               QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
        return;
    // The existing file is replaced only by a complete copy, so it survives any failure.
    if (!copyFileReplacing(archived, target)) {
        // Replacing is named as the failure when a file was there and the archive can be read;
        // otherwise the message speaks of the archived copy.
        host.dialogs().message(QMessageBox::Warning, this, title,
            existed && archive.isReadable()
                ? LibraryTexts::tr("Could not replace the existing file:\n%1").arg(target)
                : LibraryTexts::tr("Could not restore the archived document copy."));
        return;
    }
    host.status(LibraryTexts::tr("Project snapshot document copy restored"));
}

void SnapshotHistoryBrowser::copySnapshotPath()
{
    const QString path = selectedPath();
    if (path.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(path);
    mSnapshotDialog->host().status(LibraryTexts::tr("Project snapshot path copied"));
}

void SnapshotHistoryBrowser::openFolder()
{
    // fromLocalFile() makes a file URL of the path; parsed directly as a URL, a Windows drive
    // letter would be taken for a scheme.
    mSnapshotDialog->host().dialogs().openUrl(QUrl::fromLocalFile(mFolder));
}

} // namespace quorvel::library
