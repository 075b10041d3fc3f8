#pragma once

#include <QCoreApplication>

namespace quorvel {

// The commands run on behalf of the main window and translate in its context.
struct MainWindowText
{
    Q_DECLARE_TR_FUNCTIONS(quorvel::MainWindow)
};

} // namespace quorvel
