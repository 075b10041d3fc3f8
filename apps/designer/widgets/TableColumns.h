#pragma once

class QTableView;

namespace quorvel {

// Sizes every column but the last to its contents; the last keeps stretching over the width
// that is left. (Sizing all columns to their contents would fix the last one's width too.)
void resizeColumnsKeepingLastStretched(QTableView *table);

} // namespace quorvel
