#pragma once

#include <QCoreApplication>

namespace quorvel::operators {

// The operator, order and inventory tools speak in the main window's translation context, so
// their texts sit in one catalogue with the commands that open them.
class OperatorTexts
{
    Q_DECLARE_TR_FUNCTIONS(quorvel::MainWindow)
};

} // namespace quorvel::operators
