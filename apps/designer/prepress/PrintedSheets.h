#pragma once

#include "model/PageRenderer.h"

#include <QSizeF>

namespace quorvel::model {

class Model;
class ModelObject;

// How many sheets the sheet forms of the mask renderers cover: the run of the designer's payload,
// what talv-label-batch prints without options (each merge record once, or one full sheet
// without merge data; LabelRun). 0 when nothing is printed.
int printedSheetCount(const Model &model);

// The label as it prints, the area of the printed-label forms of the mask renderers: the label
// frame's width and height in millimetres, which for a rotated document are the design's height
// and width. (0, 0) without a label frame.
QSizeF printedLabelSizeMm(const Model &model);

// The first label of what prints (the designer's run, LabelRun): the first ticked record and the
// variables as they start, which the printed-label forms of the mask renderers draw, so that a
// proof of a merge run shows what its first label prints. False when the run prints no label.
bool firstPrintedLabel(const Model &model, PageRenderer::Label *label);

// Whether the object draws the same on every label of a run: no substitution field in its text
// or barcode data, and no colour or file name taken from a field. Labels whose plate is drawn
// only by such objects share one plate per label position.
bool drawsAlikeOnEveryLabel(const ModelObject &object);

} // namespace quorvel::model
