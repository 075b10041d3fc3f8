#pragma once

#include <QCoreApplication>

namespace quorvel::library {

// The library tools speak in the main window's translation context, so their texts sit in one
// catalogue with the commands that open them.
class LibraryTexts
{
    Q_DECLARE_TR_FUNCTIONS(quorvel::MainWindow)
};

} // namespace quorvel::library
