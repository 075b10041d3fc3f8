#pragma once

#include <QSizeF>

namespace quorvel::model {

class Model;

// How many sheets the sheet forms of the mask renderers cover: the run of the designer's payload,
// what talv-label-batch prints without options (each merge record once, or one full sheet
// without merge data; LabelRun). 0 when nothing is printed.
int printedSheetCount(const Model &model);

// The label as it prints, the area of the printed-label forms of the mask renderers: the label
// frame's width and height in millimetres, which for a rotated document are the design's height
// and width. (0, 0) without a label frame.
QSizeF printedLabelSizeMm(const Model &model);

} // namespace quorvel::model
