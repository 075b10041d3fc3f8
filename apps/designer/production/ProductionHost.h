#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace quorvel::model {
class Model;
}

namespace quorvel::production {

// What the production tools need of the main window that opens them. The main window fills it
// for each command; a service left empty is one that this build lacks, and the buttons that
// would call it are disabled.
struct ProductionHost
{
    // Parent of the tools' dialogs and of the permission gate's message.
    QWidget *window = nullptr;
    // The window's label document, or null; asked afresh each time, since a tool may run
    // commands that replace it.
    std::function<model::Model *()> model;
    // The window's Save command (asks for a file name when the document has none). The caller
    // reads the document's file name and modified flag afterwards to learn the outcome.
    std::function<void()> fileSave;
    // A message in the window's status bar for the given time.
    std::function<void(const QString &text, int timeoutMs)> showStatus;
    // The designer's plug-in folders, in scan order.
    QStringList pluginSearchPaths;
    // The window's commands the tools open: Tools > Separations Preview..., Tools > Hotfolder
    // Manager..., Tools > Template & Asset Library..., and the Merge page (its page button
    // turned on).
    std::function<void()> separationPreview;
    std::function<void()> hotfolderManager;
    std::function<void()> templateAssetLibrary;
    std::function<void()> showMergePage;

    model::Model *currentModel() const { return model ? model() : nullptr; }
    void status(const QString &text, int timeoutMs = 5000) const
    {
        if (showStatus)
            showStatus(text, timeoutMs);
    }
};

} // namespace quorvel::production
