/*
 * Gives the output commands their common steps: finding the label frame, proposing a target,
 * showing progress, writing to a workspace and reporting the result. An export constructs an
 * ExportWorkspace, checks isValid, writes to exportPath and then calls place, which moves the
 * files to the destination; the destructor clears whatever remains. Boxes and progress go through
 * the dialogs object of the command context, and status messages through its showStatus.
 */
#include "CommandSteps_p.h"

#include "output/OutputText_p.h"

#include "model/Model.h"
#include "prepress/StagedFiles.h"
#include "templates/Frame.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSizeF>

namespace quorvel::steps {

const model::Frame *labelFrame(const OutputCommandContext &context, const QString &title, const QString &text)
{
    // A missing document and a missing frame end in the same warning, so a caller that gets null
    // can return without telling the user again.
    const model::Frame *frame = context.model ? context.model->frame(QStringLiteral("0")) : nullptr;
    if (!frame)
        warning(context, title, text);
    return frame;
}

QString defaultTarget(const OutputCommandContext &context, const QString &nameSuffix, const QString &fallback,
    const QString &fileSuffix)
{
    // The model is used unchecked here, so a document must be present. With short name "Box",
    // nameSuffix "-proof" and fileSuffix ".pdf" the file is "Box-proof.pdf"; with no short name
    // and fallback "label" it is "label.pdf", without nameSuffix.
    const QString shortName = context.model->shortName();
    const QString base = shortName.isEmpty() ? fallback : shortName + nameSuffix;
    QString folder = context.model->dirPath();
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(base + fileSuffix);
}

ProposedFolder::ProposedFolder(const QString &path)
    : mPath(path)
{
    const QFileInfo info(path);
    // mMade is set only when this object created the folder, so the destructor leaves alone an
    // empty folder that was there before.
    if (!info.exists() && info.dir().exists())
        mMade = info.dir().mkdir(info.fileName());
}

ProposedFolder::~ProposedFolder()
{
    // rmdir removes only an empty folder: whatever the export wrote there stays.
    if (mMade)
        QDir().rmdir(mPath);
}

QSizeF pageSizeMm(const OutputCommandContext &context)
{
    const model::Template *tmplate = context.model->tmplate();
    // Dividing points by points per millimetre gives millimetres: a width of 283.464566929 pt
    // becomes 100 mm. The document and its template must exist.
    return QSizeF(tmplate->pageWidth().pt() / pointsPerMm, tmplate->pageHeight().pt() / pointsPerMm);
}

int resolutionValue(const QString &item)
{
    bool ok = false;
    // The whole text must be a number: "600" gives 600, while "600 dpi" or a value beyond the int
    // range gives 0.
    const int value = item.toInt(&ok, 10);
    return ok ? value : 0;
}

void reportOutcome(const OutputCommandContext &context, bool ok, const QString &title, const QString &success,
    const QStringList &lines, const QString &failure)
{
    if (ok)
        context.showStatus(success);
    else
        critical(context, title, lines.isEmpty() ? failure : lines.join(QLatin1Char('\n')));
}

// The context is kept by reference and must outlive this object. No dialog exists until the first
// advance call.
ExportProgressDialog::ExportProgressDialog(const OutputCommandContext &context, const QString &title)
    : mContext(context)
    , mTitle(title)
{ }

// Defined here because the header only forward declares QProgressDialog, and the unique_ptr needs
// the complete type to delete it.
ExportProgressDialog::~ExportProgressDialog() = default;

bool ExportProgressDialog::advance(int done, int total)
{
    if (!mDialog) {
        mDialog = std::make_unique<QProgressDialog>(mContext.parent);
        mDialog->setWindowTitle(mTitle);
        mDialog->setLabelText(MainWindowText::tr("Exporting..."));
        mDialog->setCancelButtonText(MainWindowText::tr("Cancel"));
        mDialog->setWindowModality(Qt::ApplicationModal);
        // Short exports finish before it would show.
        mDialog->setMinimumDuration(400);
        // With auto reset on, the dialog would reset itself on reaching the maximum, while the
        // export may still be at work.
        mDialog->setAutoReset(false);
        mDialog->setMaximum(total);
        // Setting the first value starts the clock against which the minimum duration is measured.
        mDialog->setValue(0);
    }
    // The cancelled flag is never cleared, so once the user cancels, later calls keep returning
    // false whatever the dialog reports.
    if (!mContext.dialogs().progress(mDialog.get(), done, total))
        mCancelled = true;
    return !mCancelled;
}

// For the file /out/a.pdf the destination is /out, the workspace is a folder such as
// /out/.a.pdf.export-k3Zq9x, and the export path is a.pdf inside it. For the folder /out the
// export path is the workspace itself. The file keeps its name because place recognises the chosen
// file by it.
ExportWorkspace::ExportWorkspace(const QString &target, bool folderTarget)
    : mTarget(target)
    , mFolderTarget(folderTarget)
    , mDestination(folderTarget ? QFileInfo(target).absoluteFilePath() : QFileInfo(target).absolutePath())
{
    const QString name = folderTarget ? QString() : QFileInfo(target).fileName();
    // A folder that is missing is made, as the exports make it, and taken away again if nothing
    // was placed in it.
    if (!QFileInfo::exists(mDestination))
        mMadeDestination = QDir().mkpath(mDestination);
    // Hidden, so that no hot folder takes what is being written.
    mWorkspace = std::make_unique<QTemporaryDir>(
        QDir(mDestination).filePath(QLatin1Char('.') + name + QStringLiteral(".export-XXXXXX")));
    // When the workspace could not be made the export path stays empty, so isValid has to be
    // checked before exporting.
    if (mWorkspace->isValid())
        mExportPath = folderTarget ? mWorkspace->path() : QDir(mWorkspace->path()).filePath(name);
}

ExportWorkspace::~ExportWorkspace()
{
    // The workspace lies inside the destination and must go first; otherwise rmdir would find the
    // folder occupied and leave it behind.
    mWorkspace.reset();
    if (mMadeDestination)
        QDir().rmdir(mDestination);
}

bool ExportWorkspace::isValid(QString *reason) const
{
    if (mWorkspace->isValid())
        return true;
    if (reason) {
        // An existing destination means that only the temporary folder failed; otherwise the
        // destination itself could not be made.
        const QString folder = QDir::toNativeSeparators(mDestination);
        *reason = QFileInfo(mDestination).isDir()
            ? MainWindowText::tr("Could not create a temporary export folder in %1.").arg(folder)
            : MainWindowText::tr("Could not create the export folder %1.").arg(folder);
    }
    return false;
}

QStringList ExportWorkspace::placesTold(const QStringList &lines) const
{
    // An invalid QTemporaryDir has an empty path, and replacing an empty string would insert the
    // destination around every character.
    if (!mWorkspace->isValid())
        return lines;
    QStringList told = lines;
    const QString from = mWorkspace->path();
    for (QString &line : told)
        line.replace(from, mDestination);
    return told;
}

bool ExportWorkspace::place(const OutputCommandContext &context, const QString &title, const QString &question,
    const QString &declined, QStringList *placed)
{
    const QDir from(mWorkspace->path());
    const QDir to(mDestination);
    QStringList files;
    // Hidden files are listed too, or dot files of the export would be lost with the workspace.
    // Paths are kept relative, so subfolders reappear under the destination.
    QDirIterator it(from.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(from.relativeFilePath(it.next()));
    files.sort();
    // The chosen file goes last, so that a reader that waits for it finds the rest in place.
    const QString chosen = mFolderTarget ? QString() : QFileInfo(mTarget).fileName();
    // The file is appended only if the export really made it: a.pdf, b.icc, c.txt with a.pdf
    // chosen becomes b.icc, c.txt, a.pdf. For a folder target nothing is chosen, so every
    // differing file is asked about.
    if (!chosen.isEmpty() && files.removeAll(chosen) > 0)
        files.append(chosen);

    QStringList replaced;
    for (const QString &file : std::as_const(files)) {
        const QString target = to.filePath(file);
        const QFileInfo info(target);
        // exists follows links and is false for a dangling one, hence the separate link test.
        // Files of equal content raise no question but are still staged below.
        if (file != chosen && (info.exists() || info.isSymLink())
            && !model::haveSameContent(from.filePath(file), target))
            replaced.append(QDir::toNativeSeparators(file));
    }
    if (!replaced.isEmpty()) {
        const QMessageBox::StandardButton answer = context.dialogs().message(QMessageBox::Warning,
            context.parent, title,
            question.arg(QDir::toNativeSeparators(to.absolutePath()), replaced.join(QLatin1Char('\n'))),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        // Closing the box counts as no, and the return comes before anything is staged or any
        // subfolder made.
        if (answer != QMessageBox::Yes) {
            context.showStatus(declined);
            return false;
        }
    }

    model::StagedFiles staged;
    QString error;
    for (const QString &file : std::as_const(files)) {
        const QString target = to.filePath(file);
        if (!QDir().mkpath(QFileInfo(target).absolutePath())
            || !staged.stageMove(target, from.filePath(file), &error)) {
            // A failed mkpath gives no text, so the folder name stands in; a non-empty error is
            // also what stops the commit below.
            if (error.isEmpty())
                error = QDir::toNativeSeparators(QFileInfo(target).absolutePath());
            break;
        }
    }
    // The commit is tried only when every listed file has been staged, so a partly staged set is
    // not committed.
    if (error.isEmpty() && staged.targets().size() == files.size() && staged.commit(&error)) {
        if (placed) {
            // The list is touched only on success and follows the placing order, with the chosen
            // file last.
            placed->clear();
            for (const QString &file : std::as_const(files))
                placed->append(to.filePath(file));
        }
        return true;
    }
    critical(context, title, MainWindowText::tr("Could not write the exported files: %1").arg(error));
    return false;
}

void critical(const OutputCommandContext &context, const QString &title, const QString &text)
{
    context.dialogs().message(QMessageBox::Critical, context.parent, title, text);
}

void warning(const OutputCommandContext &context, const QString &title, const QString &text)
{
    context.dialogs().message(QMessageBox::Warning, context.parent, title, text);
}

void information(const OutputCommandContext &context, const QString &title, const QString &text)
{
    context.dialogs().message(QMessageBox::Information, context.parent, title, text);
}

} // namespace quorvel::steps
