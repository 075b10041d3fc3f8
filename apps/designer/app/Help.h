#pragma once

class QWidget;

namespace quorvel {

// The Help menu's commands: each runs its dialog modally over the parent.
class Help
{
public:
    Help() = delete;

    static void displayContents(QWidget *parent);
    static void displayReportBug(QWidget *parent);
    static void displayAbout(QWidget *parent);
};

} // namespace quorvel
