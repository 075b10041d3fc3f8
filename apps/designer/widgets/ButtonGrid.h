#pragma once

#include <QList>

class QAbstractButton;
class QBoxLayout;
class QGridLayout;

namespace quorvel {

// Lays out many buttons as a grid of at most `columns` per row, in order, and adds the grid to
// the layout: a long row of buttons wraps instead of widening its window past the screen.
QGridLayout *addButtonGrid(QBoxLayout *layout, const QList<QAbstractButton *> &buttons, int columns);

} // namespace quorvel
