#pragma once

#include <QSizeF>

namespace quorvel::model {

class Model;

// How many sheets the sheet forms of the mask renderers cover: the run that fills every label
// position of each sheet from the first, each merge record filling its own sheets, as a payload
// printed with that many copies (labels per sheet) from position 0. 0 when nothing is printed.
int printedSheetCount(const Model &model);

// The label as it prints, the area of the printed-label forms of the mask renderers: the label
// frame's width and height in millimetres, which for a rotated document are the design's height
// and width. (0, 0) without a label frame.
QSizeF printedLabelSizeMm(const Model &model);

} // namespace quorvel::model
