/*
 * Builds text, barcode and box objects with fixed settings and adds them to a document. The three
 * builders work alike: construct the object from the caller's geometry and colours, hand it to
 * Model::addObject(), then return the same pointer for further use. The barcode builder first
 * looks up the style and may end without an object.
 */
#include "library/LibraryObjectBuilders.h"

#include "barcode/Backends.h"
#include "model/ColorNode.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelTextObject.h"

#include <QTransform>

namespace quorvel::library {

using model::Distance;

// Lengths come as Distance, so millimetres go through libraryMm() first: 10 mm becomes
// 28.3464566929 pt. Only fontSize is a bare number.
model::ModelTextObject *addLibraryTextObject(model::Model *model, const QString &text,
    QFont::Weight fontWeight, const model::ColorNode &textColor, Qt::Alignment hAlign, Distance x, Distance y,
    Distance w, Distance h, double fontSize)
{
    auto *object = new model::ModelTextObject(x, y, w, h, false, text, QStringLiteral("Sans"), fontSize,
        fontWeight, false, false, textColor, hAlign, Qt::AlignVCenter, QTextOption::WordWrap, 1.0, true,
        QTransform(), false, Distance::pt(0), Distance::pt(0), 1.0, model::ColorNode());
    model->addObject(object);
    return object;
}

model::ModelBarcodeObject *addLibraryBarcodeObject(model::Model *model, const model::ColorNode &barcodeColor,
    const QString &backendId, const QString &styleId, const QString &data, bool showText, Distance x,
    Distance y, Distance w, Distance h)
{
    // The registry answers an unknown pair with its default style.
    const barcode::Style &style = barcode::Backends::style(backendId, styleId);
    // Tested before anything is allocated, so on this return there is no object to free and the
    // document is unchanged.
    if (!(style != barcode::Backends::defaultStyle()))
        return nullptr;
    auto *object = new model::ModelBarcodeObject(
        x, y, w, h, false, style, showText, true, data, barcodeColor, QTransform(), true);
    model->addObject(object);
    return object;
}

model::ModelBoxObject *addLibraryBoxObject(model::Model *model, Distance x, Distance y, Distance w,
    Distance h, bool lockAspectRatio, double lineWidthPt, const model::ColorNode &lineColor,
    const model::ColorNode &fillColor)
{
    auto *object = new model::ModelBoxObject(x, y, w, h, lockAspectRatio, Distance::pt(lineWidthPt),
        lineColor, fillColor, QTransform(), false, Distance::pt(0), Distance::pt(0), 1.0, model::ColorNode());
    model->addObject(object);
    return object;
}

} // namespace quorvel::library
