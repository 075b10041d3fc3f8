#pragma once

#include <QObject>
#include <QString>

namespace quorvel {

namespace model {
class Model;
class Template;
} // namespace model

class MainWindow;

// The designer's project file commands, as static operations on the main window they were
// given from. A command that produces a document places it in that window when the window is
// empty, otherwise in a new main window that it shows.
class File : public QObject
{
    Q_OBJECT

public:
    File() = delete;

    // Runs the product chooser, then newLabelWindowFromTemplate(); true when a window holds the
    // new document.
    static bool newLabel(MainWindow *window);
    static bool newLabelFromTemplate(MainWindow *window, const model::Template &tmplate);
    // A new, unmodified document on the template (rotated when its label is taller than wide),
    // placed by the rule above; null for a null template or one without a label frame.
    static MainWindow *newLabelWindowFromTemplate(MainWindow *window, const model::Template &tmplate);

    // What opening does with a file that cannot be read: a message box names it, or (the
    // command line at start-up) it is skipped without one.
    enum class Unreadable { Told, Skipped };

    static void open(MainWindow *window);
    // The one road by which a project file is opened (the command line, Open, Open Recent, a
    // recovery copy by its path): the document is placed by the rule above, and the window says
    // what the project asks for that this machine lacks. A file that a main window already shows
    // is not read again: that window is raised. The window that shows the file, or null.
    static MainWindow *open(
        const QString &fileName, MainWindow *window, Unreadable unreadable = Unreadable::Told);
    // The main window whose document is the file (by its canonical path), or null.
    static MainWindow *windowShowing(const QString &fileName);
    // Notes the content of the document's file as this window read or wrote it. Save compares
    // it with the file on disk and asks before replacing a file another program or window
    // changed meanwhile.
    static void rememberDiskState(model::Model *document);
    // Opens a recovery copy as an untitled, modified document (placed like open()), so that Save
    // asks where to save and never writes into the autosave folder; the copy stays on disk and
    // out of the recent files. The window that shows it, or null when it cannot be read.
    static MainWindow *openRecoveryCopy(
        const QString &fileName, MainWindow *window, Unreadable unreadable = Unreadable::Told);
    // A recovery copy of the autosave folder, whatever road opens it (the command line, Open,
    // Open Recent): every one of them opens it as openRecoveryCopy() does.
    static bool isRecoveryCopy(const QString &fileName);
    // True when the document is saved (or had nothing to save); false when there is no
    // document, the user cancelled or the file could not be written (the user is told why). A
    // save that leaves the document unmodified removes its recovery copy, on every road (the
    // commands, the close prompt).
    static bool save(MainWindow *window);
    static bool saveAs(MainWindow *window);
    // Runs the product template designer modally; it registers what it builds itself.
    static void templateDesigner(MainWindow *window);
    static void close(MainWindow *window);
    static void exit();

    // The folder last used for opening or saving a project; "." at start, never stored.
    static QString currentFolder() { return mCwd; }
    static void setCurrentFolder(const QString &folder) { mCwd = folder; }

    static QString projectFilter();

private:
    // Writes the document and, on success, records it in the recent files and as the current
    // folder; on failure shows why over the window.
    static bool write(MainWindow *window, const QString &fileName);
    // True when the document's file holds other content than when it was last read or written
    // here; false when it is gone or nothing was noted for that name.
    static bool changedOnDisk(const model::Model *document);
    static model::Model *read(const QString &fileName, Unreadable unreadable);
    static MainWindow *place(MainWindow *window, model::Model *document);

    static QString mCwd;
};

} // namespace quorvel
