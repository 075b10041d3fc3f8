/*
 * Each command builds its dialog on the stack over the given parent and blocks in exec() until the
 * user closes it.
 */
#include "Help.h"

#include "AboutDialog.h"
#include "ManualDialog.h"
#include "ReportBugDialog.h"

namespace quorvel {

void Help::displayContents(QWidget *parent)
{
    ManualDialog dialog(parent);
    dialog.exec();
}

void Help::displayReportBug(QWidget *parent)
{
    ReportBugDialog dialog(parent);
    dialog.exec();
}

void Help::displayAbout(QWidget *parent)
{
    AboutDialog dialog(parent);
    dialog.exec();
}

} // namespace quorvel
