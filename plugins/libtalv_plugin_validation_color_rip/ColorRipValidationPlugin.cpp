/*
 * Runs one linear audit over a label document and appends its findings to a single report in a
 * fixed order: engine, profiles, test conversion, spot masks, object scan, workflow coverage. The
 * steps hand results on through local state. The first failure of the destination profile or of
 * the test conversion is kept as text, and an empty text later means the profile can be used. Spot
 * keys gathered during the object scan are compared with the separately collected spot list. The
 * plugin keeps no state between calls. A document without a frame ends the audit early, with an
 * empty summary.
 */
#include "ColorRipValidationPlugin.h"

#include "LabelMeasure.h"
#include "ValidationIssues.h"
#include "ValidationOptions.h"

#include "model/ColorManagement.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "prepress/SeparationRenderer.h"
#include "templates/Frame.h"

#include <talv/plugins/RegularFile.h>

#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace talv::plugins;
using quorvel::model::ColorManagement;
using quorvel::model::SeparationRenderer;

namespace {

const PluginIdentity identity = {
    "com.talv.plugins.validation.color-rip",
    "Color/RIP Audit",
    "validation",
    "color-rip-audit icc-validation icc-workflow-coverage littlecms spot-color-validation "
    "spot-separation-validation white-ink-validation underprint-validation",
    "Color/RIP audit plugin initialized.",
    "Color/RIP audit plugin shut down.",
};

// The outputs that one destination profile serves; fixed names, never translated.
const char *const workflows[] = {
    "RIP package CMYK/spot/white metadata",
    "TIFF/PNG raster export",
    "PDF OutputIntent",
    "Canvas soft-proof preview",
    "ZPL/EPL/TSPL/CPCL/SBPL bitmap thresholding",
};

// Turns the fixed table into a string list once per audit; that one list feeds the readiness
// message, the coverage details and the summary, so the three cannot disagree.
QStringList workflowList()
{
    QStringList list;
    for (const char *name : workflows)
        list.append(QLatin1String(name));
    return list;
}

// The library as shown beside a spot's name; "Spot" for a spot without one.
QString libraryText(const quorvel::model::SpotColor &spot)
{
    // Only an empty library is replaced, as in "Spot 185 C"; a library made of blanks would be
    // shown as it stands.
    return spot.library.isEmpty() ? QStringLiteral("Spot") : spot.library;
}

bool isNegative(quorvel::model::Distance distance)
{
    // A value that is not a number is not negative.
    return toMm(distance) < 0;
}

// Checks one colour role of one object. A role without a spot colour adds nothing; otherwise the
// three checks are independent, so one node can yield up to three issues. Issues are per use and
// are not merged: the same faulty spot on line and fill is reported twice, while its key enters
// the set once.
void validateSpotNode(const quorvel::model::ColorNode &node, const QString &roleLabel, int objectId,
    QSet<QString> &seenKeys, ValidationReport &report)
{
    if (!node.hasSpotColor())
        return;
    const quorvel::model::SpotColor spot = node.spotColor();
    // The key is recorded before the checks, so a spot with an empty name or a zero tint still
    // counts. The later comparison with the collected spots relies on this, since a spot with a
    // tint of 0 is in that list too.
    seenKeys.insert(SeparationRenderer::spotKey(spot));
    const QString id = QString::number(objectId);
    if (spot.name.trimmed().isEmpty())
        report.issues.append(validationIssue(SeverityError, QStringLiteral("spot-name-empty"),
            QObject::tr("Spot color name is empty"),
            QObject::tr("Object %1 uses an unnamed spot color on %2.").arg(id, roleLabel), objectId));
    // The arguments go to one arg() call here and below, so a spot name that itself contains "%1"
    // is inserted literally and not replaced again by a later argument.
    if (!spot.alternateColor.isValid())
        report.issues.append(validationIssue(SeverityWarning, QStringLiteral("spot-fallback-invalid"),
            QObject::tr("Spot fallback color is invalid"),
            QObject::tr("Object %1 uses spot %2 on %3 without a valid alternate color.")
                .arg(id, spot.name, roleLabel),
            objectId));
    // Written as a negated comparison so that a tint that is not a number is reported as well;
    // "tintPercent <= 0" would be false for it. Negative tints also land here.
    if (!(spot.tintPercent > 0))
        report.issues.append(validationIssue(SeverityWarning, QStringLiteral("spot-tint-zero"),
            QObject::tr("Spot tint is zero"),
            QObject::tr("Object %1 uses spot %2 on %3 with a tint of 0%; it will not contribute to the spot "
                        "separation.")
                .arg(id, spot.name, roleLabel),
            objectId));
}

} // namespace

ColorRipValidationPlugin::ColorRipValidationPlugin()
    : PluginFrame(identity)
{ }

QString ColorRipValidationPlugin::validationDomain() const
{
    return QStringLiteral("color-rip");
}

// Profile problems do not stop the audit: spots and white ink are still examined, and only the
// missing frame returns early. Consumers can tell outcomes apart by issue code, since the
// "color-engine" code, for one, is used with both Info and Error severity.
ValidationReport ColorRipValidationPlugin::validateDocument(
    const quorvel::model::Model &model, const QVariantMap &options)
{
    ValidationReport report;

    if (ColorManagement::isAvailable())
        report.issues.append(
            validationIssue(SeverityInfo, QStringLiteral("color-engine"), tr("Color management engine"),
                tr("%1 is available for ICC profile validation and RGB to CMYK conversion.")
                    .arg(ColorManagement::engineName())));
    else
        report.issues.append(
            validationIssue(SeverityError, QStringLiteral("color-engine"), tr("Color management engine"),
                tr("LittleCMS is not available; ICC-managed RIP output cannot be trusted.")));

    // Keys are matched exactly: "DestinationIccPath" is not read as "destinationIccPath". The
    // paths are kept as given, blanks included, and reach the details and the summary untrimmed;
    // trimming is done only to decide whether a profile was named.
    const QString sourcePath = validationTextOption(options, QStringLiteral("sourceIccPath"), QString());
    const QString destinationPath
        = validationTextOption(options, QStringLiteral("destinationIccPath"), QString());
    const QString intent = validationTextOption(
        options, QStringLiteral("renderingIntent"), QStringLiteral("relative-colorimetric"));
    const bool bpc = validationBoolOption(options, QStringLiteral("blackPointCompensation"), true);

    // A path of blanks names no profile. The destination must be a CMYK output profile, as the
    // outputs that use it (the PDF OutputIntent first) ask for.
    const struct
    {
        const char *role;
        // A reference to one of the two path strings above, which outlive this array. The entries
        // must not be bound to temporaries.
        const QString &path;
        QString notSetMessage;
        bool cmykOutput;
    } profiles[] = {
        { "source-icc", sourcePath,
            tr("No source ICC profile was selected; the audit assumes the document source colors are "
               "sRGB."),
            false },
        { "destination-icc", destinationPath,
            tr("No destination CMYK ICC profile was selected; RIP package output will carry metadata but "
               "cannot "
               "prove the target press profile."),
            true },
    };
    // Holds the first reason the destination cannot be used and doubles as the flag for it. It
    // stays empty for a blank destination, which is why readiness also has to test that a path was
    // set.
    QString destinationProblem;
    for (const auto &profile : profiles) {
        // The role is the stem of the issue code: "source-icc" becomes "source-icc-not-set",
        // "source-icc-valid" or "source-icc-invalid".
        const QString role = QLatin1String(profile.role);
        if (profile.path.trimmed().isEmpty()) {
            report.issues.append(validationIssue(SeverityInfo, role + QStringLiteral("-not-set"),
                tr("ICC profile not selected"), profile.notSetMessage));
            continue;
        }
        QString reason;
        // Both profiles must open, but only the destination goes on to the CMYK test. Each later
        // step runs only if the one before it succeeded, so the reason belongs to the step that
        // failed.
        bool valid = ColorManagement::isValidProfile(profile.path, &reason);
        if (valid && profile.cmykOutput) {
            QByteArray bytes;
            quorvel::model::IccProfileDescription description;
            // The file is read up to a fixed size limit and described from its bytes; the && keeps
            // an unread, empty buffer from being described and from replacing the read error.
            valid = talv::plugins::readRegularFile(
                        profile.path, talv::plugins::kMaxSharedProfileFileBytes, &bytes, &reason)
                && ColorManagement::describeProfile(bytes, &description, &reason);
            // A profile can open and still be the wrong kind: an RGB display profile has class
            // "mntr" and colour space "RGB", so it is turned into an error here with both values
            // in the message.
            if (valid && !ColorManagement::isCmykOutput(description)) {
                valid = false;
                reason = tr("The profile is not a CMYK output profile (class \"%1\", colour space \"%2\").")
                             .arg(description.deviceClass, description.colorSpace);
            }
        }
        if (valid) {
            report.issues.append(
                validationIssue(SeverityInfo, role + QStringLiteral("-valid"), tr("ICC profile is valid"),
                    tr("%1: %2").arg(QFileInfo(profile.path).fileName(), profile.path)));
        } else {
            report.issues.append(validationIssue(SeverityError, role + QStringLiteral("-invalid"),
                tr("ICC profile is invalid"), tr("%1: %2").arg(profile.path, reason)));
            // A bad source is not recorded here. It reaches the readiness decision through the
            // test conversion below, which uses both profiles and fails when the source does not
            // open.
            if (profile.cmykOutput)
                destinationProblem = reason;
        }
    }

    const bool destinationSet = !destinationPath.trimmed().isEmpty();
    // The conversion is tried even when the destination has already failed its checks, so a
    // missing file gives two errors, "destination-icc-invalid" and "icc-transform-failed". With a
    // blank destination there is nothing to test and neither transform issue appears.
    if (destinationSet) {
        quorvel::model::ColorManagementOptions cm;
        cm.sourceIccPath = sourcePath;
        cm.destinationIccPath = destinationPath;
        cm.renderingIntent = intent;
        cm.blackPointCompensation = bpc;
        QString error;
        const quorvel::model::CmykColor cmyk
            = ColorManagement::convertRgbToCmyk(QColor(255, 0, 0, 255), cm, &error);
        // Success is judged by the error text alone, not by the returned colour, so the CMYK
        // values are used only in the branch where the text is empty.
        if (!error.isEmpty()) {
            report.issues.append(validationIssue(SeverityError, QStringLiteral("icc-transform-failed"),
                tr("ICC conversion test failed"), error));
            // The earlier reason wins because it is closer to the cause: for a missing file,
            // coverage reports that the file does not exist, not that the transform could not open
            // its profiles.
            if (destinationProblem.isEmpty())
                destinationProblem = error;
        } else {
            report.issues.append(validationIssue(SeverityInfo, QStringLiteral("icc-transform-ok"),
                tr("ICC conversion test succeeded"),
                tr("Sample red converted to CMYK C=%1 M=%2 Y=%3 K=%4 using intent %5, BPC=%6.")
                    .arg(QString::number(cmyk.cyan, 'f', 3), QString::number(cmyk.magenta, 'f', 3),
                        QString::number(cmyk.yellow, 'f', 3), QString::number(cmyk.black, 'f', 3), intent,
                        bpc ? tr("on") : tr("off"))));
        }
    }
    // Only a destination that opened as a CMYK output profile and converted serves the outputs.
    const bool coverageReady = destinationSet && destinationProblem.isEmpty();

    // Everything from here on needs the label's frame. Returning now leaves out the spot, white
    // and coverage issues as well as the summary, so callers must not expect summary keys in each
    // report.
    const quorvel::model::Frame *frame = model.frame(QStringLiteral("0"));
    if (!frame) {
        report.issues.append(
            validationIssue(SeverityError, QStringLiteral("missing-frame"), tr("Missing label frame"),
                tr("The document has no valid label frame, so spot/white separations cannot be rendered.")));
        return report;
    }

    // Each distinct spot is listed once, whatever the number of objects using it: "PANTONE"/"185
    // C" and " pantone "/"185 c " share a key and count as one.
    const QList<quorvel::model::SpotColor> spots = SeparationRenderer::collectSpotColors(model);
    report.issues.append(
        validationIssue(SeverityInfo, QStringLiteral("spot-count"), tr("Document spot colors"),
            spots.isEmpty()
                ? tr("No spot/Pantone color is used by this document.")
                : tr("%1 unique spot/Pantone color(s) are used by this document.").arg(spots.size())));

    // The resolution sets the mask size: a 50 mm wide label at 96 dpi gives 50 / 25.4 * 96 =
    // 188.98, so 189 pixels. At 0 dpi no mask comes back and each spot is reported as empty.
    const int previewDpi = validationIntOption(options, QStringLiteral("previewDpi"), 96);
    // The masks of the label as it prints, a rotated document's design turned onto it.
    const QList<quorvel::model::SpotSeparation> separations
        = SeparationRenderer::renderPrintedLabelSeparations(model, spots, previewDpi);
    // Walks the collected spots, not the separations, because a spot without pixels is missing
    // from the rendered list and would otherwise go unmentioned. For the same reason the two lists
    // are matched by key and not by index.
    for (const quorvel::model::SpotColor &spot : spots) {
        const QString key = SeparationRenderer::spotKey(spot);
        const quorvel::model::SpotSeparation *rendered = nullptr;
        for (const quorvel::model::SpotSeparation &separation : separations) {
            if (SeparationRenderer::spotKey(separation.spotColor) == key) {
                // Points into the separations list, which stays unchanged until the function
                // returns; the loop variable must remain a reference, or this would point at a
                // copy that is gone after the loop.
                rendered = &separation;
                break;
            }
        }
        if (rendered)
            report.issues.append(validationIssue(SeverityInfo, QStringLiteral("spot-mask-ok"),
                tr("Spot separation has pixels"),
                tr("%1 %2 renders a %3x%4 grayscale mask for RIP output.")
                    .arg(libraryText(spot), spot.name, QString::number(rendered->mask.width()),
                        QString::number(rendered->mask.height()))));
        else
            report.issues.append(validationIssue(SeverityWarning, QStringLiteral("spot-mask-empty"),
                tr("Spot separation is empty"),
                tr("%1 %2 is declared but produces no pixels in the current document.")
                    .arg(libraryText(spot), spot.name)));
    }

    // Filled by the scan of the objects below, independently of the collection above, so that the
    // two ways of finding spots can be checked against each other.
    QSet<QString> seenKeys;
    int white = 0;
    int underprint = 0;
    int exclude = 0;
    for (const quorvel::model::ModelObject *object : model.objectList()) {
        if (!object)
            continue;
        const int id = object->id();
        // The order of these calls fixes the order of an object's issues. A colour role added to
        // objects needs a call here too, or its spots would be missing from the keys and could
        // raise the mismatch warning.
        validateSpotNode(object->lineColorNode(), tr("line"), id, seenKeys, report);
        validateSpotNode(object->fillColorNode(), tr("fill"), id, seenKeys, report);
        validateSpotNode(object->textColorNode(), tr("text"), id, seenKeys, report);
        validateSpotNode(object->bcColorNode(), tr("barcode"), id, seenKeys, report);
        validateSpotNode(object->shadowColorNode(), tr("shadow"), id, seenKeys, report);

        const quorvel::model::WhiteInkSettings &ink = object->whiteInkSettings();
        // An object that both prints white and acts as a mask counts once. Underprint is counted
        // on its own, so an object with underprint alone adds 0 to white and 1 to underprint.
        if (ink.printWhite || ink.mask)
            ++white;
        // Such an object still adds to both the underprint and the exclude totals below; the
        // warning does not take it out of the summary.
        if (ink.underprint && ink.excludeUnderprint)
            report.issues.append(validationIssue(SeverityWarning, QStringLiteral("white-underprint-conflict"),
                tr("Conflicting underprint settings"),
                tr("Object %1 both generates and excludes underprint.").arg(id), id));
        // Exclusion alone draws no white, so its geometry does not matter here.
        if ((isNegative(ink.spread) || isNegative(ink.choke))
            && (ink.printWhite || ink.mask || ink.underprint))
            report.issues.append(validationIssue(SeverityWarning, QStringLiteral("white-negative-geometry"),
                tr("Negative white geometry"),
                tr("Object %1 has negative spread/choke values in a white/underprint role.").arg(id), id));
        if (ink.underprint)
            ++underprint;
        if (ink.excludeUnderprint)
            ++exclude;
    }
    report.issues.append(
        validationIssue(SeverityInfo, QStringLiteral("white-summary"), tr("White/underprint summary"),
            tr("%1 object(s) contribute to white, %2 generate underprint, %3 exclude underprint.")
                .arg(QString::number(white), QString::number(underprint), QString::number(exclude))));

    // Compares numbers of distinct keys, not uses: three boxes using two spots give 2 on both
    // sides and no warning.
    if (seenKeys.size() != spots.size())
        report.issues.append(validationIssue(SeverityWarning, QStringLiteral("spot-collection-mismatch"),
            tr("Spot collection mismatch"),
            tr("The document scan found %1 spot key(s), while separation collection returned %2 spot "
               "color(s).")
                .arg(QString::number(seenKeys.size()), QString::number(spots.size()))));

    const QStringList covered = workflowList();
    // The same details go with whichever of the three coverage issues is appended, so a consumer
    // can read the flags without looking at the code. The four output flags share one value
    // because one profile serves them all.
    const QVariantMap coverage {
        { QStringLiteral("sourceIccPath"), sourcePath },
        { QStringLiteral("destinationIccPath"), destinationPath },
        { QStringLiteral("renderingIntent"), intent },
        { QStringLiteral("blackPointCompensation"), bpc },
        { QStringLiteral("coveredWorkflows"), covered },
        { QStringLiteral("pdfOutputIntent"), coverageReady },
        { QStringLiteral("canvasSoftProof"), coverageReady },
        { QStringLiteral("rasterTiffPngTransform"), coverageReady },
        { QStringLiteral("industrialBitmapTransform"), coverageReady },
    };
    // Exactly one coverage issue is appended per full audit: ready, destination set but unusable,
    // or no destination. The -1 stands for no object and has to be written out because the details
    // follow it.
    if (coverageReady)
        report.issues.append(validationIssue(SeverityInfo, QStringLiteral("icc-workflow-coverage-ready"),
            tr("ICC workflow coverage"),
            tr("Destination ICC is set. The same output profile can be used by: %1.")
                .arg(covered.join(QStringLiteral(", "))),
            -1, coverage));
    else if (destinationSet)
        report.issues.append(validationIssue(SeverityWarning,
            QStringLiteral("icc-workflow-coverage-unusable-destination"), tr("ICC workflow coverage"),
            tr("The destination ICC profile cannot be used: %1 PDF OutputIntent, canvas soft-proof, TIFF/PNG "
               "transforms and industrial bitmap export transforms will stay in unmanaged/fallback mode.")
                .arg(destinationProblem),
            -1, coverage));
    else
        report.issues.append(validationIssue(SeverityWarning,
            QStringLiteral("icc-workflow-coverage-missing-destination"), tr("ICC workflow coverage"),
            tr("No destination ICC is set. PDF OutputIntent, canvas soft-proof, TIFF/PNG transforms and "
               "industrial "
               "bitmap export transforms will stay in unmanaged/fallback mode."),
            -1, coverage));

    // Added only when the profile is ready, so with an unusable destination the coverage warning
    // stays the last issue. The count includes spots that produced no mask.
    if (coverageReady && !spots.isEmpty())
        report.issues.append(validationIssue(SeverityInfo, QStringLiteral("pdf-devicen-spot-vector-pending"),
            tr("PDF spot vector output"),
            tr("The document uses %1 spot color(s). Raster spot separations and RIP package masks are "
               "available, "
               "but PDF DeviceN/vector spot output remains optional work.")
                .arg(spots.size()),
            -1,
            QVariantMap { { QStringLiteral("spotCount"), qint64(spots.size()) },
                { QStringLiteral("deviceNVectorPdfReady"), false } }));

    // Filled only at the end of a full audit. It repeats the options in effect, defaults included,
    // so the result can be read without the caller's own option map.
    report.summary.insert(QStringLiteral("sourceIccPath"), sourcePath);
    report.summary.insert(QStringLiteral("destinationIccPath"), destinationPath);
    report.summary.insert(QStringLiteral("renderingIntent"), intent);
    report.summary.insert(QStringLiteral("blackPointCompensation"), bpc);
    report.summary.insert(QStringLiteral("iccWorkflowCoverageReady"), coverageReady);
    report.summary.insert(QStringLiteral("iccCoveredWorkflows"), covered);
    return report;
}
