/*
 * Carries out the File menu's work: making, opening, saving and closing projects, one document per
 * window. Opening reads a document, records the digest of its file and places it in an empty
 * window or a new one; saving compares that digest first, so that another program's change is not
 * overwritten unasked. A recovery copy takes its own path and ends as an unnamed, modified
 * document, which makes Save ask for a name. The windows share one current folder, which follows
 * the last project opened or saved and is where the file dialogs start if the document has no file
 * of its own.
 */
#include "File.h"

#include "MainWindow.h"
#include "RecoveryCopiesDialog.h"

#include "format/XmlLabelParser.h"
#include "format/XmlLabelVidavav.h"
#include "model/FontSubstitution.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "templates/FileUtil.h"
#include "templates/Frame.h"
#include "templates/Template.h"
#include "templatesui/SelectProductDialog.h"
#include "templatesui/TemplateDesigner.h"
#include "widgets/PlainText.h"
#include "widgets/WindowTitle.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>

namespace quorvel {

// Stays relative to the process's working folder until a project is opened or saved.
QString File::mCwd = QStringLiteral(".");

namespace {

// The file name and content digest a document was last read from or written to, kept on the
// document itself so that it ends with it.
const char *const kDiskState = "talvDiskState";

// The SHA-256 of the file's bytes; empty when it cannot be read.
QByteArray fileDigest(const QString &fileName)
{
    QFile file(fileName);
    // An empty result stands for "could not be read"; a file of zero bytes still has a digest of
    // 32 bytes, so the two are never confused.
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads the device in pieces up to its end, so a large project is not held in memory whole.
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

} // namespace

// Stores a pair: the file name and the digest in hex. Call it after each read or write of the
// document's file, or the next save takes the document's own output for somebody else's change.
void File::rememberDiskState(model::Model *document)
{
    if (document)
        document->setProperty(kDiskState,
            QStringList {
                document->fileName(), QString::fromLatin1(fileDigest(document->fileName()).toHex()) });
}

// Answers true only when there is something to compare. A document without a stored pair, or one
// whose name has changed since, counts as unchanged.
bool File::changedOnDisk(const model::Model *document)
{
    const QStringList known = document->property(kDiskState).toStringList();
    if (known.size() != 2 || known.first() != document->fileName())
        return false;
    const QByteArray now = fileDigest(document->fileName());
    // A file that is gone or unreadable gives an empty digest and counts as unchanged too, so Save
    // writes it again without asking.
    return !now.isEmpty() && QString::fromLatin1(now.toHex()) != known.last();
}

// Compares canonical paths, so a relative name or a symbolic link finds the window that shows the
// same file. A file that does not exist has no canonical path and matches no window.
MainWindow *File::windowShowing(const QString &fileName)
{
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    if (canonical.isEmpty())
        return nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<MainWindow *>(widget);
        if (window && window->model() && !window->model()->fileName().isEmpty()
            && QFileInfo(window->model()->fileName()).canonicalFilePath() == canonical)
            return window;
    }
    return nullptr;
}

QString File::projectFilter()
{
    return tr("Quillmark Vidavav files (*.talv);;All files (*)");
}

namespace {

// A font the project asks for that is not installed is drawn with another one everywhere:
// say which, so that the swap is not found only on the printed labels.
void tellFontSubstitutions(MainWindow *window, const model::Model &document)
{
    QStringList notes;
    for (const model::FontSubstitution &substitution : model::fontSubstitutions(document))
        notes.append(model::describeFontSubstitution(substitution));
    if (notes.isEmpty())
        return;
    for (const QString &note : std::as_const(notes))
        qWarning().noquote() << "Warning:" << note;
    // The message leaves the status bar after 30000 ms, half a minute; the warnings above stay in
    // the log.
    window->statusBar()->showMessage(notes.join(QLatin1Char(' ')), 30000);
}

} // namespace

// Reuses `window` only while it is empty, so that a project already open is never replaced. A new
// window is shown here and deletes itself when closed; showing a reused one is left to the caller,
// as openWindows() does with its spare.
MainWindow *File::place(MainWindow *window, model::Model *document)
{
    MainWindow *target = window && window->isEmpty() ? window : nullptr;
    if (!target) {
        target = new MainWindow();
        target->setAttribute(Qt::WA_DeleteOnClose);
    }
    target->setModel(document);
    if (target != window)
        target->show();
    tellFontSubstitutions(target, *document);
    return target;
}

// The template is copied out and the dialog destroyed at the end of the inner block, before the
// label's window opens.
bool File::newLabel(MainWindow *window)
{
    model::Template tmplate;
    {
        SelectProductDialog dialog(window);
        dialog.exec();
        tmplate = dialog.tmplate();
    }
    if (tmplate.isNull())
        return false;
    return newLabelWindowFromTemplate(window, tmplate) != nullptr;
}

void File::templateDesigner(MainWindow *window)
{
    TemplateDesigner designer(window);
    designer.exec();
}

bool File::newLabelFromTemplate(MainWindow *window, const model::Template &tmplate)
{
    return newLabelWindowFromTemplate(window, tmplate) != nullptr;
}

// Gives null for a null template or one without a frame "0". Both are checked before the document
// is allocated, so nothing has to be freed.
MainWindow *File::newLabelWindowFromTemplate(MainWindow *window, const model::Template &tmplate)
{
    const model::Frame *frame = tmplate.isNull() ? nullptr : tmplate.frame(QStringLiteral("0"));
    if (!frame)
        return nullptr;
    auto *document = new model::Model();
    document->setTmplate(tmplate);
    // A tall label is laid out rotated; a square one is not.
    document->setRotate(frame->h() > frame->w());
    // Choosing the template and rotation is not the user's edit, so the new label starts as
    // unmodified.
    document->clearModified();
    return place(window, document);
}

// Starts in the folder of the window's own project if that file still exists, otherwise in the
// shared current folder.
void File::open(MainWindow *window)
{
    QString startFolder = mCwd;
    if (window && window->model()) {
        const QFileInfo current(window->model()->fileName());
        if (!window->model()->fileName().isEmpty() && current.isFile())
            startFolder = current.absolutePath();
    }
    const QString fileName = QFileDialog::getOpenFileName(window,
        windowTitleNamingProgramOnce(tr("Open Project — Quillmark Vidavav")), startFolder, projectFilter());
    if (fileName.isEmpty())
        return;
    open(fileName, window);
}

// Gives null when the file cannot be read, after a message unless `unreadable` is Skipped, and
// takes the name off the recent files in both cases. The caller has to place the document it gets.
model::Model *File::read(const QString &fileName, Unreadable unreadable)
{
    model::Model *document = model::XmlLabelParser::readFile(fileName);
    if (!document) {
        model::Settings::removeFromRecentFileList(fileName);
        if (unreadable == Unreadable::Skipped)
            return nullptr;
        QMessageBox box;
        // Keeps a file name that looks like markup from being shown as such.
        box.setTextFormat(Qt::PlainText);
        box.setText(tr("Unable to open ") + QLatin1Char('"') + fileName + tr("\"."));
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
    }
    return document;
}

// Both the suffix and the folder must match: a file named x.autosave.talv that the user keeps
// elsewhere opens as an ordinary project.
bool File::isRecoveryCopy(const QString &fileName)
{
    const QFileInfo file(fileName);
    if (!file.fileName().endsWith(QLatin1String(".autosave.talv")))
        return false;
    const QString folder = QFileInfo(MainWindow::autoSaveFolder()).canonicalFilePath();
    // The empty check matters: if neither folder existed, both canonical paths would be empty and
    // would compare equal.
    return !folder.isEmpty() && QFileInfo(file.absolutePath()).canonicalFilePath() == folder;
}

// Tries three routes in turn: a recovery copy, a window already showing the file, and a fresh
// read. Returns the window with the project, or null for an empty name or an unreadable file.
MainWindow *File::open(const QString &fileName, MainWindow *window, Unreadable unreadable)
{
    if (fileName.isEmpty())
        return nullptr;
    if (isRecoveryCopy(fileName)) {
        // An entry left by an earlier version goes as well.
        model::Settings::removeFromRecentFileList(fileName);
        return openRecoveryCopy(fileName, window, unreadable);
    }
    // A second window on the file would save over the first one's work and the other way round.
    if (MainWindow *showing = windowShowing(fileName)) {
        showing->show();
        showing->raise();
        showing->activateWindow();
        // Uses the name the window already has, not the spelling just given, so that one file does
        // not enter the list under two names.
        model::Settings::addToRecentFileList(showing->model()->fileName());
        mCwd = QFileInfo(fileName).absolutePath();
        return showing;
    }
    model::Model *document = read(fileName, unreadable);
    if (!document)
        return nullptr;
    // Taken right after the read, so that a change made from now on is noticed by save().
    rememberDiskState(document);
    MainWindow *target = place(window, document);
    model::Settings::addToRecentFileList(document->fileName());
    mCwd = QFileInfo(fileName).absolutePath();
    return target;
}

MainWindow *File::openRecoveryCopy(const QString &fileName, MainWindow *window, Unreadable unreadable)
{
    if (fileName.isEmpty())
        return nullptr;
    model::Model *document = read(fileName, unreadable);
    if (!document)
        return nullptr;
    // The copy's own path would make Save write into the autosave folder, where the recovery
    // manager deletes files; the folder and the copy stay out of the recent files and the
    // current folder too.
    document->setFileName(QString());
    document->shortName();
    // The recovered work has no project file yet; marked as modified, it is not taken for saved.
    document->setModified();
    MainWindow *target = place(window, document);
    // saveAs() offers this name, since the document itself no longer has one.
    target->setRecoveredName(RecoveryCopiesDialog::originalName(fileName));
    return target;
}

// Needs a window with a document; save() and saveAs() check this before calling.
bool File::write(MainWindow *window, const QString &fileName)
{
    model::Model *document = window->model();
    QString error;
    if (!model::XmlLabelVidavav::writeFile(document, fileName, &error)) {
        // The previous file is kept; the document stays modified, so nothing is lost.
        plainMessage(window, QMessageBox::Critical,
            windowTitleNamingProgramOnce(tr("Save Project — Quillmark Vidavav")),
            tr("Unable to save \"%1\".").arg(QDir::toNativeSeparators(fileName)) + QStringLiteral("\n\n")
                + error);
        return false;
    }
    // Records the file just written, or the next save would ask about this window's own output.
    rememberDiskState(document);
    if (!document->fileName().isEmpty())
        model::Settings::addToRecentFileList(document->fileName());
    mCwd = QFileInfo(fileName).absolutePath();
    // A copy older than the saved file would be offered at the next start.
    if (!document->isModified())
        window->cleanupAutoSave();
    return true;
}

// True means that the project is on disk as the window shows it, or needed no writing. False
// covers a failed write as well as a cancelled dialog or a No.
bool File::save(MainWindow *window)
{
    if (!window || !window->model())
        return false;
    model::Model *document = window->model();
    if (document->fileName().isEmpty())
        return saveAs(window);
    if (!document->isModified())
        return true;
    if (changedOnDisk(document)) {
        QMessageBox box(QMessageBox::Warning,
            windowTitleNamingProgramOnce(tr("Save Project — Quillmark Vidavav")),
            tr("%1 was changed on disk since this window opened or last saved it.")
                .arg(QDir::toNativeSeparators(document->fileName())),
            QMessageBox::Yes | QMessageBox::No, window);
        box.setInformativeText(tr("Do you want to replace it with this window's version?"));
        showMessageBoxAsPlainText(&box);
        // Enter or a hasty answer keeps the version on disk.
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return false;
    }
    return write(window, document->fileName());
}

bool File::saveAs(MainWindow *window)
{
    if (!window || !window->model())
        return false;
    model::Model *document = window->model();

    // Answering No to replacing a file brings the file dialog back; cancelling that dialog is what
    // leaves without saving.
    for (;;) {
        // The first that applies is suggested: the document's existing file, the recovered name in
        // the current folder (labels gives labels.talv), or the folder alone.
        QString startPath = mCwd;
        if (!document->fileName().isEmpty() && QFileInfo(document->fileName()).isFile())
            startPath = QFileInfo(document->fileName()).absoluteFilePath();
        else if (document->fileName().isEmpty() && !window->recoveredName().isEmpty())
            startPath = QDir(mCwd).filePath(window->recoveredName() + QStringLiteral(".talv"));

        QString fileName = QFileDialog::getSaveFileName(window,
            windowTitleNamingProgramOnce(tr("Save Project As — Quillmark Vidavav")), startPath,
            projectFilter(), nullptr, QFileDialog::DontConfirmOverwrite);
        if (fileName.isEmpty())
            return false;
        fileName = model::FileUtil::addExtension(fileName, QStringLiteral(".talv"));

        if (QFileInfo::exists(fileName)) {
            QMessageBox box(QMessageBox::Warning, tr("Save Label As"), tr("%1 already exists.").arg(fileName),
                QMessageBox::Yes | QMessageBox::No, window);
            box.setInformativeText(tr("Do you want to replace it?"));
            box.setDefaultButton(QMessageBox::No);
            if (box.exec() != QMessageBox::Yes)
                continue;
        }
        return write(window, fileName);
    }
}

void File::close(MainWindow *window)
{
    if (window)
        window->close();
}

// Asks each window to close and goes on to the next even if one refuses. There is no quit call: by
// Qt's default the event loop ends with the last window, so a refusal keeps the program running.
void File::exit()
{
    // Each close may run a save prompt whose event loop deletes other top-level widgets, so the
    // windows are collected first and held by guarded pointers.
    QList<QPointer<MainWindow>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MainWindow *>(widget))
            windows.append(window);
    }
    for (const QPointer<MainWindow> &window : qAsConst(windows)) {
        if (window)
            window->close();
    }
}

} // namespace quorvel
