// Recovery copies: every two minutes a modified document is written to the autosave folder, and
// copies left by a crash or a discarded window are offered once per run. A failed write is logged
// and shown in the status bar.

#include "MainWindow.h"

#include "RecoveryCopiesDialog.h"

#include "format/XmlLabelVidavav.h"
#include "model/Model.h"

#include <talv/plugins/UserDataPaths.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include <memory>

namespace quorvel {

namespace {

bool recoveryPromptShown = false;
bool promptOnOpen = true;

} // namespace

void MainWindow::resetRecoveryPrompt()
{
    recoveryPromptShown = false;
}

void MainWindow::setRecoveryPromptOnOpen(bool on)
{
    promptOnOpen = on;
}

bool MainWindow::recoveryPromptOnOpen()
{
    return promptOnOpen;
}

QString MainWindow::autoSaveFolder()
{
    // The per-user data folder every program and plug-in of the system shares.
    return QDir(talv::plugins::userDataFolder()).filePath(QStringLiteral("autosave"));
}

QString MainWindow::autoSaveDirectoryPath() const
{
    const QString folder = autoSaveFolder();
    QDir().mkpath(folder);
    return folder;
}

QString MainWindow::autoSavePath() const
{
    if (!mModel)
        return QString();
    QString name = mModel->fileName().isEmpty() ? mModel->shortName()
                                                : QFileInfo(mModel->fileName()).completeBaseName();
    name = name.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("untitled");
    for (QChar &c : name) {
        const bool asciiWord
            = c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'));
        const bool otherLetter = c.unicode() >= 128 && c.isLetterOrNumber();
        if (!asciiWord && !otherLetter)
            c = QLatin1Char('_');
    }
    return QDir(autoSaveDirectoryPath())
        .filePath(QStringLiteral("%1-%2.autosave.talv").arg(name, mAutoSaveId));
}

void MainWindow::onAutoSaveTimeout()
{
    if (!mModel || !mModel->isModified())
        return;
    const QString path = autoSavePath();
    if (path.isEmpty())
        return;
    // The copy takes the file name and loses the modified flag, not the document.
    std::unique_ptr<model::Model> copy(mModel->save());
    if (!copy)
        return;
    QString error;
    if (model::XmlLabelVidavav::writeFile(copy.get(), path, &error) && QFileInfo::exists(path)) {
        mLastAutoSavePath = path;
        statusBar()->showMessage(tr("Autosaved recovery copy"), 3000);
    } else {
        qWarning().noquote() << "Autosave failed:" << path << error;
        // Not a box at every tick, but the user learns that no recovery copy is being kept.
        statusBar()->showMessage(tr("Autosave failed: %1").arg(error.isEmpty() ? path : error), 10000);
    }
}

void MainWindow::removeAutoSaveCopy()
{
    if (!mLastAutoSavePath.isEmpty() && QFile::exists(mLastAutoSavePath))
        QFile::remove(mLastAutoSavePath);
    mLastAutoSavePath.clear();
}

void MainWindow::cleanupAutoSave()
{
    removeAutoSaveCopy();
}

void MainWindow::promptRecoveryCopiesIfAvailable()
{
    if (recoveryPromptShown)
        return;
    const QFileInfoList copies = RecoveryCopiesDialog::recoveryCopies(autoSaveDirectoryPath());
    if (copies.isEmpty())
        return;
    recoveryPromptShown = true;

    QMessageBox box(this);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(tr("Recovery Copies Available"));
    box.setText(tr("%1 autosaved recovery copy/copies are available.").arg(copies.size()));
    box.setInformativeText(tr("Open the recovery manager to review, open or delete them."));
    QPushButton *open = box.addButton(tr("Open Recovery Manager"), QMessageBox::AcceptRole);
    box.addButton(tr("Later"), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() == open)
        fileRecoveryCopies();
}

void MainWindow::fileRecoveryCopies()
{
    RecoveryCopiesDialog dialog(autoSaveDirectoryPath(), this);
    dialog.exec();
}

} // namespace quorvel
