#pragma once

#include "output/OutputCommandContext.h"

#include <talv/plugins/ExportProgress.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QProgressDialog;

namespace quorvel {

class MainWindowExportLogger;

namespace model {
class Frame;
}

// Steps that the output commands share.
namespace steps {

// Points per millimetre, as the label core converts lengths.
constexpr double pointsPerMm = 2.83464566929;

// The document's label frame; without a document or frame, a warning box titled with the
// command's title and null.
const model::Frame *labelFrame(
    const OutputCommandContext &context, const QString &title, const QString &text);

// The document's folder (home when empty) joined with the name: the short name followed by
// nameSuffix, or fallback when the short name is empty, then fileSuffix.
QString defaultTarget(const OutputCommandContext &context, const QString &nameSuffix, const QString &fallback,
    const QString &fileSuffix);

// A folder proposed to a folder dialog, which accepts only folders that exist: made (one level)
// for as long as the object lives, and taken away again if it is still empty then, so that a
// cancelled or redirected export leaves nothing behind.
class ProposedFolder
{
public:
    explicit ProposedFolder(const QString &path);
    ~ProposedFolder();
    ProposedFolder(const ProposedFolder &) = delete;
    ProposedFolder &operator=(const ProposedFolder &) = delete;

    const QString &path() const { return mPath; }

private:
    QString mPath;
    bool mMade = false;
};

// The template page in millimetres.
QSizeF pageSizeMm(const OutputCommandContext &context);

// A resolution item in base 10; 0 when it is no int.
int resolutionValue(const QString &item);

// Success in the status bar, failure as a critical box with the lines or the fallback text.
void reportOutcome(const OutputCommandContext &context, bool ok, const QString &title, const QString &success,
    const QStringList &lines, const QString &failure);

// The progress of one export, shown in a modal progress dialog titled with the command's title
// (only when the export takes long enough to be worth one) with a Cancel button. Handed to the
// plug-in as ExportSettings::progress.
class ExportProgressDialog : public talv::plugins::ExportProgress
{
public:
    ExportProgressDialog(const OutputCommandContext &context, const QString &title);
    ~ExportProgressDialog() override;

    bool advance(int done, int total) override;
    // Whether the user cancelled: the export then wrote nothing.
    bool wasCancelled() const { return mCancelled; }

private:
    const OutputCommandContext &mContext;
    QString mTitle;
    std::unique_ptr<QProgressDialog> mDialog;
    bool mCancelled = false;
};

// Where an export writes first: a new hidden folder beside the files it creates (in the chosen
// file's folder, or inside the chosen folder), so that nothing of the user's is written through
// or replaced before the whole result is known. Removed with what is left in it when it goes.
class ExportWorkspace
{
public:
    // folderTarget: the export writes into target, a folder; else it writes the file target.
    ExportWorkspace(const QString &target, bool folderTarget);
    ~ExportWorkspace();
    ExportWorkspace(const ExportWorkspace &) = delete;
    ExportWorkspace &operator=(const ExportWorkspace &) = delete;

    // False, with the reason naming the folder, when the workspace cannot be made there.
    bool isValid(QString *reason = nullptr) const;
    // What the plug-in is handed instead of the target.
    QString exportPath() const { return mExportPath; }
    // The folder the files go to.
    QString destination() const { return mDestination; }
    // A plug-in's line about its output with the workspace's paths told as the places they go.
    QStringList placesTold(const QStringList &lines) const;

    // Every file the export made, taken to its place beside the target, all of them or none. An
    // existing file of other content is replaced only after the user said Yes to the question
    // naming every such file (question holds %1 for the folder and %2 for the list); the chosen
    // file itself was agreed to in the save dialog. False when nothing was placed: the user's no
    // is told in the status bar (declined), a failure in a box.
    bool place(const OutputCommandContext &context, const QString &title, const QString &question,
        const QString &declined, QStringList *placed = nullptr);

private:
    QString mTarget;
    bool mFolderTarget;
    QString mDestination;
    bool mMadeDestination = false;
    std::unique_ptr<QTemporaryDir> mWorkspace;
    QString mExportPath;
};

void critical(const OutputCommandContext &context, const QString &title, const QString &text);
void warning(const OutputCommandContext &context, const QString &title, const QString &text);
void information(const OutputCommandContext &context, const QString &title, const QString &text);

} // namespace steps
} // namespace quorvel
