#pragma once

// Documents and report helpers for the validation and barcode plug-ins' tests; the sheets,
// spot colours and boxes come from the prepress renderers' test documents.

#include "PrepressTestDocuments.h"

#include "model/ModelBarcodeObject.h"
#include "model/ModelImageObject.h"
#include "model/ModelLineObject.h"

#include <talv/plugins/ValidationReport.h>

#include <QImage>
#include <QString>
#include <QStringList>

namespace validationtest {

using namespace prepresstest;

// A length of value millimetres as the core gives it back: mm(value) in points over the core's
// factor.
double coreMm(double value);

// A barcode of the registered style (Backends::init() must have run), 40 x 20 mm at (5, 5) mm.
quorvel::model::ModelBarcodeObject *addBarcode(
    quorvel::model::Model &model, const QString &backendId, const QString &styleId, const QString &data);
// An embedded image of the given pixel size shown at the given millimetre size at (0, 0).
quorvel::model::ModelImageObject *addImage(
    quorvel::model::Model &model, const QSize &pixels, double wMm, double hMm);
// A line from (x, y) mm with end-point offsets (dx, dy) mm.
quorvel::model::ModelLineObject *addLine(
    quorvel::model::Model &model, double x, double y, double dx, double dy);

// "code" for each issue, in report order.
QStringList codes(const talv::plugins::ValidationReport &report);
// "severity code objectIndex: message" for each issue: everything but title and details.
QStringList lines(const talv::plugins::ValidationReport &report);
// The first issue with the code; an issue with an empty code when there is none.
talv::plugins::ValidationIssue issue(const talv::plugins::ValidationReport &report, const QString &code);

} // namespace validationtest
