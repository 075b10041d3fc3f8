#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace quorvel {
class UndoRedoModel;
}

namespace quorvel::model {
class Model;
class Template;
} // namespace quorvel::model

namespace quorvel::library {

class LibraryUi;

// What the library tools need of the main window that opens them. The window fills it for each
// command; every service is asked afresh when it is used, since a tool may run commands (Save)
// that change the window's state.
struct LibraryHost
{
    // Parent of the tools' dialogs and of their first messages.
    QWidget *window = nullptr;
    // The window's label document, or null.
    std::function<model::Model *()> model;
    // The undo model made with that document, or null.
    std::function<UndoRedoModel *()> undoRedoModel;
    // The window's Save command (asks for a file name when the document has none); the caller
    // reads the document's modified flag afterwards to learn the outcome.
    std::function<void()> fileSave;
    // A message in the window's status bar for the given time.
    std::function<void(const QString &text, int timeoutMs)> showStatus;
    // The designer's plug-in folders, in search order (where the library catalogue is found).
    QStringList pluginSearchPaths;
    // Opens a new, unmodified document on the template, in this window when it is empty or in a
    // new window otherwise, and answers that document; null when nothing was opened.
    std::function<model::Model *(const model::Template &)> newLabelWindowFromTemplate;
    // Null: the real dialogs. Tests answer through their own.
    LibraryUi *ui = nullptr;
    // Whether the active operator may change documents ("design"); unset: yes. Without it the
    // tools only show: nothing is inserted and no document is made.
    std::function<bool()> mayDesign;

    model::Model *currentModel() const { return model ? model() : nullptr; }
    UndoRedoModel *currentUndoRedoModel() const { return undoRedoModel ? undoRedoModel() : nullptr; }
    bool designAllowed() const { return !mayDesign || mayDesign(); }
    LibraryUi &dialogs() const;
    void status(const QString &text, int timeoutMs = 5000) const
    {
        if (showStatus)
            showStatus(text, timeoutMs);
    }
};

} // namespace quorvel::library
