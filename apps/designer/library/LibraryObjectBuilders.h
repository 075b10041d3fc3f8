#pragma once

#include "templates/Distance.h"

#include <QFont>
#include <QString>

namespace quorvel::model {
class ColorNode;
class Model;
class ModelBarcodeObject;
class ModelBoxObject;
class ModelTextObject;
} // namespace quorvel::model

namespace quorvel::library {

// Points per millimetre of every library length: the core's factor.
inline constexpr double PointsPerMm = 2.83464566929;
inline model::Distance libraryMm(double mm)
{
    return model::Distance::pt(mm * PointsPerMm);
}

// The builders that give all library content one look. Each appends its object on top of the
// document (which owns it from then on) and returns it; selection is the caller's business.
//
// A text in "Sans", vertically centred, word-wrapped, shrinking to fit, line spacing 1.0, no
// italic, underline, transform or shadow. The text is stored as given, field references
// included.
model::ModelTextObject *addLibraryTextObject(model::Model *model, const QString &text,
    QFont::Weight fontWeight, const model::ColorNode &textColor, Qt::Alignment hAlign, model::Distance x,
    model::Distance y, model::Distance w, model::Distance h, double fontSize);

// A barcode with checksum and quiet zone on and no transform; null, with the document left as
// it was, when the registry does not hold the backend and style pair.
model::ModelBarcodeObject *addLibraryBarcodeObject(model::Model *model, const model::ColorNode &barcodeColor,
    const QString &backendId, const QString &styleId, const QString &data, bool showText, model::Distance x,
    model::Distance y, model::Distance w, model::Distance h);

// A rectangle without shadow and transform: the frames and placeholders of library content.
model::ModelBoxObject *addLibraryBoxObject(model::Model *model, model::Distance x, model::Distance y,
    model::Distance w, model::Distance h, bool lockAspectRatio, double lineWidthPt,
    const model::ColorNode &lineColor, const model::ColorNode &fillColor);

} // namespace quorvel::library
