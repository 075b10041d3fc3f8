#pragma once

#include <QCoreApplication>

namespace quorvel::production {

// The production tools speak in the main window's translation context, so their texts sit in
// one catalogue with the commands that open them.
class ProductionTexts
{
    Q_DECLARE_TR_FUNCTIONS(quorvel::MainWindow)
};

} // namespace quorvel::production
