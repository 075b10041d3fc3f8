/*
 * Fits columns to their contents, then stretches the last.
 */
#include "widgets/TableColumns.h"

#include <QHeaderView>
#include <QTableView>

namespace quorvel {

void resizeColumnsKeepingLastStretched(QTableView *table)
{
    QHeaderView *header = table->horizontalHeader();
    const int columns = header->count();
    // A table of no or one column skips the loop.
    for (int column = 0; column + 1 < columns; ++column)
        table->resizeColumnToContents(column);
    header->setStretchLastSection(true);
}

} // namespace quorvel
