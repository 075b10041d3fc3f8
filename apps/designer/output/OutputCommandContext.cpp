/*
 * Shows a command's success text for five seconds, if there is a status bar.
 */
#include "OutputCommandContext.h"

#include <QStatusBar>

namespace quorvel {

void OutputCommandContext::showStatus(const QString &text) const
{
    if (statusBar)
        statusBar->showMessage(text, 5000);
}

} // namespace quorvel
