#pragma once

class QTabWidget;

namespace quorvel {

class NotebookUtil
{
public:
    NotebookUtil() = delete;

    // Lets the tab widget's window take a size that fits every tab: shows the window, makes
    // each tab current in turn, hides the window and restores the current tab. Run on a
    // dialog before it is first shown.
    static void establishSize(QTabWidget *tabWidget);
};

} // namespace quorvel
