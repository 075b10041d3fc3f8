/*
 * Audits the ink of one label document and returns the findings as a report. The first page is
 * painted over white into an image, its distinct colours are converted to CMYK in one call, and a
 * second pass over the same pixels sums the inks and finds the highest total. White and spot
 * coverage come from separate masks rendered from the model, so they describe a label and not the
 * page. A missing frame, an empty page or an image that cannot be allocated ends the audit with
 * that single error.
 */
#include "InkCoverageValidationPlugin.h"

#include "ValidationIssues.h"
#include "ValidationOptions.h"

#include "model/ColorManagement.h"
#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/PageRenderer.h"
#include "prepress/SeparationRenderer.h"
#include "prepress/WhiteInkMaskRenderer.h"
#include "templates/Frame.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

using namespace talv::plugins;
using quorvel::model::ColorManagement;

namespace {

const PluginIdentity identity = {
    "com.talv.plugins.validation.ink-coverage",
    "Ink Coverage Audit",
    "validation",
    "ink-coverage tac cmyk icc white-coverage spot-coverage rip-preflight",
    "Ink coverage audit plugin initialized.",
    "Ink coverage audit plugin shut down.",
};

// Mean ink of a mask in percent: 0 no ink anywhere, 100 full ink everywhere.
double maskAveragePercent(const QImage &mask)
{
    // An empty mask counts as no ink, which also keeps the division by the pixel count below away
    // from zero.
    if (mask.isNull() || mask.width() <= 0 || mask.height() <= 0)
        return 0;
    // One byte per pixel lets line[x] be read directly as the ink of pixel x, whatever format the
    // mask came in.
    const QImage gray = mask.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    // A mask with half its pixels at 255 and half at 0 gives 50. Rows are fetched one by one
    // because QImage may pad each of them.
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            sum += line[x] / 255.0;
    }
    return sum * 100 / (double(gray.width()) * double(gray.height()));
}

QString percent(double value)
{
    return QString::number(value, 'f', 2);
}

// One side of the audit image: half away from zero, at least one pixel.
int imageSide(double points, double scale)
{
    // A 72 point side at 96 dpi has a scale of 4/3 and gives 96 pixels.
    const double side = std::round(points * scale);
    // The limit is tested while the value is still a double, since casting one beyond the int
    // range is undefined.
    return side >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                           : qMax(1, int(side));
}

// The result of one conversion: the inks and the error text it gave.
} // namespace

InkCoverageValidationPlugin::InkCoverageValidationPlugin()
    : PluginFrame(identity)
{ }

QString InkCoverageValidationPlugin::validationDomain() const
{
    return QStringLiteral("ink-coverage");
}

ValidationReport InkCoverageValidationPlugin::validateDocument(
    const quorvel::model::Model &model, const QVariantMap &options)
{
    ValidationReport report;
    const quorvel::model::Frame *frame = model.frame(QStringLiteral("0"));
    if (!frame) {
        report.issues.append(validationIssue(SeverityError, QStringLiteral("missing-frame"),
            tr("Missing label frame"), tr("The document has no valid label frame.")));
        return report;
    }

    // Zero and negative values fall back to 96 as well, so the scale below is positive.
    int dpi = validationIntOption(options, QStringLiteral("dpi"), 96);
    if (dpi < 1)
        dpi = 96;
    const double tacWarning = validationDoubleOption(options, QStringLiteral("tacWarning"), 280);
    const double tacError = validationDoubleOption(options, QStringLiteral("tacError"), 340);

    // The first page of the run of the options (LabelRun: one copy when they name none).
    quorvel::model::PageRenderer renderer(&model);
    quorvel::model::LabelRun::fromOptions(options).applyTo(renderer);
    const QRectF page = renderer.pageRect();
    // Written as a negated comparison so that a NaN side is refused along with zero and negative
    // ones.
    if (!(page.width() > 0) || !(page.height() > 0)) {
        report.issues.append(validationIssue(SeverityError, QStringLiteral("invalid-page-geometry"),
            tr("Invalid page geometry"), tr("The document page rectangle is empty.")));
        return report;
    }

    const double scale = dpi / 72.0;
    QImage image(imageSide(page.width(), scale), imageSide(page.height(), scale), QImage::Format_ARGB32);
    if (image.isNull()) {
        // The resolution has no upper limit; say so instead of averaging over nothing.
        report.issues.append(validationIssue(SeverityError, QStringLiteral("audit-image-too-large"),
            tr("Audit image too large"),
            tr("The %1 x %2 pixel audit image at %3 dpi could not be allocated.")
                .arg(QString::number(imageSide(page.width(), scale)),
                    QString::number(imageSide(page.height(), scale)), QString::number(dpi))));
        return report;
    }
    // A new QImage holds undefined pixels. White stands for bare paper, so places the page leaves
    // unpainted count as such in the averages.
    image.fill(QColor(Qt::white));
    {
        // The inner block destroys the painter, which ends the painting before the pixels are
        // read.
        QPainter painter(&image);
        painter.setRenderHints(
            QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // The page is measured in points, 72 to the inch, so the painter is scaled to make it fill
        // the image.
        painter.scale(scale, scale);
        renderer.printPage(&painter, 0);
    }

    quorvel::model::ColorManagementOptions cm;
    cm.sourceIccPath = validationTextOption(options, QStringLiteral("sourceIccPath"), QString());
    cm.destinationIccPath = validationTextOption(options, QStringLiteral("destinationIccPath"), QString());
    cm.renderingIntent = validationTextOption(
        options, QStringLiteral("renderingIntent"), QStringLiteral("relative-colorimetric"));
    cm.blackPointCompensation = validationBoolOption(options, QStringLiteral("blackPointCompensation"), true);

    // Every distinct colour of the page goes through one transform; a photo holds hundreds of
    // thousands of them, and opening the profiles per colour would take minutes.
    QHash<QRgb, int> indexOf;
    // indexOf gives a colour's position in this list, and the same position is used for its result
    // in inks. Entries are appended and not reordered.
    QVector<QRgb> distinct;
    for (int y = 0; y < image.height(); ++y) {
        // The ARGB32 format chosen above is what allows a row to be read as QRgb values.
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!indexOf.contains(line[x])) {
                indexOf.insert(line[x], int(distinct.size()));
                distinct.append(line[x]);
            }
        }
    }
    QString fallbackError;
    const QVector<quorvel::model::CmykColor> inks = ColorManagement::convertRgbToCmyk(distinct, cm, &fallbackError);

    double cyan = 0, magenta = 0, yellow = 0, black = 0, tacSum = 0, tacMax = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The image has not changed since the first pass, so each pixel's colour is found in
            // the hash.
            const quorvel::model::CmykColor &ink = inks[indexOf.value(line[x])];
            cyan += ink.cyan;
            magenta += ink.magenta;
            yellow += ink.yellow;
            black += ink.black;
            // Inks are fractions of 1, so the total is a percentage that reaches 400 with four
            // full inks. Pure K gives 100.
            const double tac = (ink.cyan + ink.magenta + ink.yellow + ink.black) * 100;
            tacSum += tac;
            tacMax = qMax(tacMax, tac);
        }
    }

    const double pixels = double(image.width()) * double(image.height());
    // The ink sums are fractions and need the factor 100, while tacSum is already in percent. The
    // order of the findings matters to the tests, which pick these lines by position: averages,
    // maximum, fallback if there is one, white, spots.
    report.issues.append(
        validationIssue(SeverityInfo, QStringLiteral("coverage-cmyk-average"), tr("Average CMYK coverage"),
            tr("C=%1%, M=%2%, Y=%3%, K=%4%, average TAC=%5% at %6 dpi.")
                .arg(percent(cyan * 100 / pixels), percent(magenta * 100 / pixels),
                    percent(yellow * 100 / pixels), percent(black * 100 / pixels), percent(tacSum / pixels),
                    QString::number(dpi))));
    // The error threshold is tested first, and reaching a threshold counts as exceeding it. A
    // maximum of 100 with thresholds of 50 and 100 is an error, with 50 and 100.4 a warning.
    const ValidationSeverity tacSeverity
        = tacMax >= tacError ? SeverityError : (tacMax >= tacWarning ? SeverityWarning : SeverityInfo);
    // The thresholds are shown without decimals but compared unrounded, so 100.4 reads as 100 in
    // the text.
    report.issues.append(validationIssue(tacSeverity, QStringLiteral("coverage-tac-max"), tr("Maximum TAC"),
        tr("Maximum total area coverage is %1%. Warning threshold=%2%, error threshold=%3%.")
            .arg(percent(tacMax), QString::number(tacWarning, 'f', 0), QString::number(tacError, 'f', 0))));
    // The averages and the maximum above stay in the report, and this warning qualifies them.
    if (!fallbackError.isEmpty())
        report.issues.append(validationIssue(SeverityWarning, QStringLiteral("color-conversion-fallback"),
            tr("Color conversion fallback"), fallbackError));

    // The plates of the label as it prints, a rotated document's design turned onto it.
    const QImage whiteMask = quorvel::model::WhiteInkMaskRenderer::renderPrintedLabelMask(model, dpi);
    report.issues.append(
        validationIssue(SeverityInfo, QStringLiteral("coverage-white"), tr("White plate coverage"),
            tr("Average white/underprint coverage is %1%.").arg(percent(maskAveragePercent(whiteMask)))));

    const QList<quorvel::model::SpotSeparation> separations
        = quorvel::model::SeparationRenderer::renderPrintedLabelSeparations(
            model, quorvel::model::SeparationRenderer::collectSpotColors(model), dpi);
    for (const quorvel::model::SpotSeparation &separation : separations) {
        // A library name of blanks alone is shown as "Spot".
        const QString library = separation.spotColor.library.trimmed();
        // All values go into a single arg call, so a percent sign with a digit inside a spot name
        // is not taken for a placeholder.
        report.issues.append(
            validationIssue(SeverityInfo, QStringLiteral("coverage-spot"), tr("Spot/Pantone coverage"),
                tr("%1 %2 average coverage is %3%.")
                    .arg(library.isEmpty() ? QStringLiteral("Spot") : library, separation.spotColor.name,
                        percent(maskAveragePercent(separation.mask)))));
    }
    // Says outright that there are no spots, so that the missing lines are not mistaken for a
    // skipped check.
    if (separations.isEmpty())
        report.issues.append(validationIssue(SeverityInfo, QStringLiteral("coverage-no-spot"),
            tr("No spot colors"), tr("No spot/Pantone separation is active in this document.")));
    return report;
}
