/*
 * Wraps a list of buttons into a grid filled from the left; with three columns, index 4 lands in
 * row 1, column 1.
 */
#include "widgets/ButtonGrid.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGridLayout>

namespace quorvel {

QGridLayout *addButtonGrid(QBoxLayout *layout, const QList<QAbstractButton *> &buttons, int columns)
{
    auto *grid = new QGridLayout;
    // Zero or negative counts become one column, which keeps the division and remainder below
    // defined.
    const int perRow = qMax(1, columns);
    for (int i = 0; i < buttons.size(); ++i)
        grid->addWidget(buttons.at(i), i / perRow, i % perRow);
    layout->addLayout(grid);
    return grid;
}

} // namespace quorvel
