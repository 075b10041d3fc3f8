#pragma once

#include "output/CommandUi.h"

#include <QString>
#include <QStringList>

#include <functional>

class QStatusBar;
class QWidget;

namespace quorvel {

namespace model {
class Model;
}
class UndoRedoModel;

// The operator permission gate: true when the active operator may go on (parent, permission
// word, translated action label). The gate warns and records a refusal itself.
using PermissionGate = std::function<bool(QWidget *, const QString &, const QString &)>;

// What an output command takes from its main window.
struct OutputCommandContext
{
    // The window's document; null while the window has none.
    model::Model *model = nullptr;
    // Its undo history: a command that changes the document records one step here first. Null
    // records nothing.
    UndoRedoModel *undoRedoModel = nullptr;
    // Parent of every dialog and box of the command.
    QWidget *parent = nullptr;
    // Where successes are shown for 5000 ms; may be null.
    QStatusBar *statusBar = nullptr;
    // The plug-in folders in search order.
    QStringList pluginFolders;
    // Null: the real dialogs.
    CommandUi *ui = nullptr;
    // The operators library (built after this one) provides the gate; while the window passes
    // none, commands run without a permission check.
    PermissionGate requirePermission;

    CommandUi &dialogs() const { return ui ? *ui : *CommandUi::standard(); }
    bool permits(const QString &permission, const QString &actionLabel) const
    {
        return !requirePermission || requirePermission(parent, permission, actionLabel);
    }
    void showStatus(const QString &text) const;
};

} // namespace quorvel
