/*
 * Decides whether a production ticket may be queued, and supplies the small readings of printer,
 * media, label size and run length that the decision rests on. evaluateProductionReadiness() takes
 * the dialog's form and sorts its findings into blocking issues and warnings. The proof check
 * hands its verdict over as a JSON object, from which both the blocking text and the approval line
 * are drawn. Once nothing else blocks, the render job is gathered and judged on trial, so that
 * step has to come last. No result is kept between calls.
 */
#include "production/ProductionReadiness.h"

#include "production/ProductionDataFiles.h"
#include "production/ProductionPreflight.h"
#include "production/ProductionQueue.h"
#include "production/ProductionTexts_p.h"
#include "production/ProofApproval.h"
#include "production/ProofWorkspace.h"

#include "model/Model.h"
#include "model/ModelObject.h"
#include "templates/Frame.h"

#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/PluginGuard.h>
#include <talv/plugins/RegularFile.h>

#include <QDir>
#include <QJsonArray>
#include <QFile>
#include <QJsonDocument>

namespace quorvel::production {

namespace {

// Points per millimetre as the production records count them.
constexpr double kPointsPerMm = 2.83464566929;
// Width comparisons allow this much, in millimetres.
constexpr double kWidthToleranceMm = 0.01;

// A missing member and one of another type both read as empty text, so a number or an object where
// text belongs fails the later comparisons and is never converted.
QString stringMember(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// For message texts only; the comparisons use the unrounded widths. A label of 100.014 mm on a 100
// mm printer is refused and shown as 100.01 against 100.00.
QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

// Writes the verdict members over any earlier ones of the same name. Without a message the member
// is left out, and evaluateProductionReadiness() puts its general proof text in place of an absent
// message.
void setState(QJsonObject &result, bool valid, const char *status, const QString &message)
{
    result.insert(QStringLiteral("valid"), valid);
    result.insert(QStringLiteral("status"), QLatin1String(status));
    if (!message.isEmpty())
        result.insert(QStringLiteral("message"), message);
}

} // namespace

// The checks run in order and the first that fails fixes the status, so a later status implies
// that the earlier tests passed. Every return carries "required", "path", "valid" and "status".
// The file is read once, and the same bytes serve both the parsing and the comparison with the
// recorded approval, so a change of the file in between cannot split the two.
QJsonObject checkApprovedBatProof(bool requireApprovedBat, const QString &proofPath)
{
    const QString path = proofPath.trimmed();
    QJsonObject result;
    result.insert(QStringLiteral("required"), requireApprovedBat);
    result.insert(QStringLiteral("path"), path);
    // A ticket that needs no proof is valid without its file being opened, though a path typed in
    // is still reported back.
    if (!requireApprovedBat) {
        setState(result, true, "not-required", QString());
        return result;
    }
    if (path.isEmpty()) {
        setState(result, false, "missing-proof",
            ProductionTexts::tr("Approved BAT proof is required before queueing production."));
        return result;
    }
    // The path is typed into the ticket and checked on every refresh: a FIFO or a device there
    // must not hold the designer, nor a huge file fill its memory.
    constexpr qint64 proofLimitBytes = 16 * 1024 * 1024;
    QByteArray bytes;
    QString reason;
    if (!talv::plugins::readRegularFile(path, proofLimitBytes, &bytes, &reason)) {
        setState(result, false, "unreadable",
            ProductionTexts::tr("Approved BAT proof file %1 could not be opened (%2).")
                .arg(QDir::toNativeSeparators(path), reason));
        return result;
    }
    // Text that is not JSON, or is JSON but no object, becomes an empty record here. It then ends
    // as "invalid-format", while "unreadable" is kept for a file whose bytes could not be had.
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QJsonObject record = document.isObject() ? document.object() : QJsonObject();

    // The proof's own "status" moves to "proofStatus", because "status" in the result holds the
    // verdict of this check; under one name the two would overwrite each other.
    static const struct
    {
        const char *from;
        const char *to;
    } copied[] = {
        { "proofId", "proofId" },
        { "orderId", "orderId" },
        { "customerEmail", "customerEmail" },
        { "status", "proofStatus" },
        { "statusUpdatedAt", "statusUpdatedAt" },
        { "approvalTokenSha256", "approvalTokenSha256" },
    };
    // Copied before the record is judged, so a refused proof still reports its id, order and own
    // status. Members the record lacks arrive as empty text.
    for (const auto &member : copied)
        result.insert(QLatin1String(member.to), stringMember(record, member.from));

    // The readiness line names the proof; a record without an id by its file.
    const QString proofId = stringMember(record, "proofId").trimmed();
    const QString name = proofId.isEmpty() ? QFileInfo(path).fileName() : proofId;
    if (stringMember(record, "format") != QLatin1String("TALV_PROOF_APPROVAL")) {
        setState(result, false, "invalid-format", ProductionTexts::tr("BAT proof file format is invalid."));
        return result;
    }
    if (stringMember(record, "status") != QLatin1String("approved")) {
        setState(result, false, "not-approved",
            ProductionTexts::tr("BAT proof %1 exists but is not approved.").arg(name));
        return result;
    }
    // The status is a field anyone can type: only the approved queue and a recorded approval count.
    const QString canonical = canonicalProofPath(path);
    const QFileInfo location(canonical);
    const QDir queue = location.dir();
    // A second QDir, since cdUp() changes the object it is called on. For
    // /work/proofs/approved/a.json the queue is "approved" and its parent "proofs", which passes;
    // /work/approved/a.json fails on the parent's name. The cdUp() must stand before the parent's
    // name is tested, as the condition is evaluated from left to right.
    QDir proofs = queue;
    if (queue.dirName() != QLatin1String("approved") || !proofs.cdUp()
        || proofs.dirName() != QLatin1String("proofs")) {
        setState(result, false, "not-in-approved-queue",
            ProductionTexts::tr("BAT proof %1 does not lie in the proofs/approved folder of a proof "
                                "workspace; only a proof approved in Tools > Proof Approval counts.")
                .arg(name));
        return result;
    }
    // The problems found are told together in one message, so the proof can be completed in one
    // go.
    const QStringList problems = validateProofJson(record);
    if (!problems.isEmpty()) {
        setState(result, false, "incomplete",
            ProductionTexts::tr("BAT proof %1 is incomplete: %2.").arg(name, problems.join(QStringLiteral("; "))));
        return result;
    }
    // Looks up the approval by location, id and the exact bytes judged above. The record's own
    // "approved" is not enough: when this finds no approval, the status tells a proof altered
    // since its approval from one with no approval recorded.
    const RecordedProofApproval approval = findRecordedProofApproval(canonical, stringMember(record, "proofId"), bytes);
    if (!approval.approved) {
        setState(result, false, approval.changedSinceApproval ? "changed-after-approval" : "no-recorded-approval",
            approval.changedSinceApproval
                ? ProductionTexts::tr("BAT proof %1 was changed after it was approved; approve it again in "
                                      "Tools > Proof Approval.")
                      .arg(name)
                : ProductionTexts::tr("No approval of BAT proof %1 is recorded; approve it in Tools > Proof "
                                      "Approval.")
                      .arg(name));
        return result;
    }
    const QString expiresText = stringMember(record, "approvalExpiresAt");
    // Without a zone the text is local time; with or without milliseconds.
    const QDateTime expires = QDateTime::fromString(expiresText, Qt::ISODateWithMs);
    // QDateTime compares instants, so the zones need not match: 12:00 at +02:00 counts as 10:00
    // UTC. A proof is still good at the very moment of its expiry, and expired after it.
    if (expires.isValid() && expires < QDateTime::currentDateTimeUtc()) {
        setState(result, false, "expired",
            ProductionTexts::tr("Approved BAT proof %1 token is expired.").arg(name));
        return result;
    }
    // Who approved, when and how comes from the recorded approval and not from the proof's own
    // members. approvedProofLine() reads these members, so they have to be set wherever the status
    // is "approved".
    setState(result, true, "approved", QString());
    result.insert(QStringLiteral("approvalExpiresAt"), expiresText);
    result.insert(QStringLiteral("approvedBy"), approval.approvedBy);
    result.insert(QStringLiteral("approvedAt"), approval.approvedAt);
    result.insert(QStringLiteral("approvalMethod"), approval.method);
    return result;
}

// Empty for every status but "approved", including a proof that is not required. The four texts go
// into one arg() call, which fills the places in a single pass; chained calls would take a "%2"
// inside a proof id for a place to fill.
QString approvedProofLine(const QJsonObject &proofCheck)
{
    if (proofCheck.value(QStringLiteral("status")).toString() != QLatin1String("approved"))
        return QString();
    return ProductionTexts::tr("BAT proof %1 approved by %2 (%3) at %4.")
        .arg(proofCheck.value(QStringLiteral("proofId")).toString(),
            proofCheck.value(QStringLiteral("approvedBy")).toString(),
            approvalMethodText(proofCheck.value(QStringLiteral("approvalMethod")).toString()),
            proofCheck.value(QStringLiteral("approvedAt")).toString());
}

// A printer that no plugin answers for gives default capabilities. When the guarded call reports
// failure, whatever it had already assigned is replaced by defaults too, so callers never work
// with half a result.
talv::plugins::PrinterCapabilities selectedPrinterCapabilities(
    const PrinterPluginMap &printerPlugins, const QString &targetPrinter)
{
    talv::plugins::IPrinterProfilePlugin *plugin = printerPlugins.value(targetPrinter, nullptr);
    talv::plugins::PrinterCapabilities capabilities;
    if (plugin && !talv::plugins::guardPluginCall([&] { capabilities = plugin->capabilities(targetPrinter); }))
        capabilities = talv::plugins::PrinterCapabilities();
    return capabilities;
}

// Either sign is enough: the printer kind, or the "sheetFed" flag in the extra values, where a
// missing flag counts as false.
bool isSheetFedCapabilities(const talv::plugins::PrinterCapabilities &capabilities)
{
    return capabilities.printerKind == QLatin1String("sheet-fed")
        || capabilities.extra.value(QStringLiteral("sheetFed")).toBool();
}

// Wider than isSheetFedCapabilities(), as it also accepts a printer by its family name. It asks
// the plugin anew on each call.
bool isSheetFedPrinterSelected(const PrinterPluginMap &printerPlugins, const QString &targetPrinter)
{
    const talv::plugins::PrinterCapabilities capabilities
        = selectedPrinterCapabilities(printerPlugins, targetPrinter);
    return isSheetFedCapabilities(capabilities)
        || capabilities.extra.value(QStringLiteral("printerFamily")).toString()
        == QLatin1String("OKI CMYK Sheet");
}

bool hasExternalOkiMediaProfile(const std::optional<talv::plugins::MediaProfile> &mediaProfile)
{
    return mediaProfile && mediaProfile->properties.value(QStringLiteral("externalOkiMediaProfile")).toBool();
}

// Text typed by hand wins over the chosen profile, and a profile without an id counts as none
// chosen. An empty result is what raises the media warning.
QString productionMediaText(
    const QString &customMediaText, const std::optional<talv::plugins::MediaProfile> &mediaProfile)
{
    const QString custom = customMediaText.trimmed();
    if (!custom.isEmpty())
        return custom;
    if (mediaProfile && !mediaProfile->id.isEmpty())
        return mediaProfile->name;
    return QString();
}

// Goes by the last suffix of the name in any letter case, so "orders.v2.CSV" counts; the content
// is not looked at.
bool isRecordDataFile(const QFileInfo &file)
{
    const QString suffix = file.suffix().toLower();
    return suffix == QLatin1String("csv") || suffix == QLatin1String("json")
        || suffix == QLatin1String("xlsx");
}

// Text is never split: "a,b" stays one element. Empty text and an invalid variant give an empty
// list, and a plain number such as 42 becomes the single element "42".
QStringList variantToStringList(const QVariant &value)
{
    if (value.canConvert<QStringList>()) {
        const QStringList list = value.toStringList();
        // A plain string converts to a one-element list, an empty one to an empty list.
        if (value.typeId() != QMetaType::QString || !value.toString().isEmpty())
            return list;
        return {};
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList list;
        for (const QVariant &element : value.toList())
            list.append(element.toString());
        return list;
    }
    const QString text = value.toString();
    return text.isEmpty() ? QStringList() : QStringList { text };
}

// The size of the label is that of frame "0", converted from points: 283.46 pt gives 100 mm.
// Without a document or that frame the width is 0, which exceeds no printer or media limit.
double labelWidthMm(const model::Model *document)
{
    const model::Frame *frame = document ? document->frame(QStringLiteral("0")) : nullptr;
    return frame ? frame->w().pt() / kPointsPerMm : 0.0;
}

double labelHeightMm(const model::Model *document)
{
    const model::Frame *frame = document ? document->frame(QStringLiteral("0")) : nullptr;
    return frame ? frame->h().pt() / kPointsPerMm : 0.0;
}

// Counts objects and not settings: one that prints white and also has an underprint adds one.
int whiteInkObjectCount(const model::Model *document)
{
    if (!document)
        return 0;
    int count = 0;
    for (const model::ModelObject *object : document->objectList()) {
        const model::WhiteInkSettings white = object->whiteInkSettings();
        if (white.printWhite || white.mask || white.underprint)
            ++count;
    }
    return count;
}

// Both ends count, so records 3 to 7 are 5. A range that is switched off or runs backwards gives
// 0, whereas estimatedLabelCount() then still counts one pass.
int computeSelectedRecordCount(const ProductionTicketForm &form)
{
    if (!form.recordRangeEnabled || form.recordLast < form.recordFirst)
        return 0;
    return form.recordLast - form.recordFirst + 1;
}

// Quantity is per record: 500 labels for records 1 to 12 make 6000, while a backward range such as
// 5 to 2 falls back to a factor of 1 and gives 500. The values are widened before the subtraction
// and the product, which could otherwise overflow an int.
qint64 estimatedLabelCount(int quantity, bool rangeEnabled, int first, int last)
{
    const qint64 factor = rangeEnabled ? qMax<qint64>(1, qint64(last) - first + 1) : 1;
    return qint64(quantity) * factor;
}

qint64 computeEstimatedLabelCount(const ProductionTicketForm &form)
{
    return estimatedLabelCount(form.quantity, form.recordRangeEnabled, form.recordFirst, form.recordLast);
}

// Converts before formatting, so the text ends in "Z" whatever zone the time came in: 14:30 at
// +02:00 is written as 12:30:00.000Z.
QString isoUtc(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QString isoUtcNow()
{
    return isoUtc(QDateTime::currentDateTimeUtc());
}

// Goes on after a finding, so the operator sees the problems together; only the trial of the
// render job depends on what was found before. The document may be null: that blocks at once, and
// the later size and white ink readings accept it.
ProductionReadiness evaluateProductionReadiness(const ProductionTicketForm &form)
{
    ProductionReadiness readiness;
    QStringList &blocking = readiness.blockingIssues;
    QStringList &warnings = readiness.warnings;
    const model::Model *document = form.document;

    // The file on disk has to match what is open, so a label never saved and one with unsaved
    // changes block alike.
    if (!document || document->fileName().trimmed().isEmpty() || document->isModified())
        blocking.append(ProductionTexts::tr("Save the label document before queueing a render job."));

    if (form.requireApprovedBat) {
        const QJsonObject proof = checkApprovedBatProof(form.requireApprovedBat, form.proofPath);
        readiness.approvedProof = approvedProofLine(proof);
        if (!proof.value(QStringLiteral("valid")).toBool()) {
            const QString message = proof.value(QStringLiteral("message")).toString();
            blocking.append(message.isEmpty()
                    ? ProductionTexts::tr("Approved BAT proof is required before queueing production.")
                    : message);
        }
    }

    // A run without a data file is allowed. A given path must exist; CSV, JSON and Excel files
    // must also have a record range enabled, while a file of another kind passes here on existence
    // alone.
    const QString dataPath = form.dataFilePath.trimmed();
    if (!dataPath.isEmpty()) {
        const QFileInfo dataFile(dataPath);
        if (!dataFile.exists())
            blocking.append(ProductionTexts::tr("The selected data file %1 was not found.")
                                .arg(QDir::toNativeSeparators(dataPath)));
        else if (isRecordDataFile(dataFile) && !form.recordRangeEnabled)
            blocking.append(ProductionTexts::tr("The selected data file has no detected data records."));
    }

    if (computeEstimatedLabelCount(form) > kShortRunLimit)
        warnings.append(ProductionTexts::tr("The estimated run is above the 5000-label short-run target."));
    if (productionMediaText(form.customMediaText, form.mediaProfile).isEmpty())
        warnings.append(ProductionTexts::tr("Media/profile is not specified."));

    // A width limit of 0 means none is known and skips the comparison. With 100 mm allowed, a
    // label of 100.005 mm passes and one of 100.02 mm blocks, so rounding from points does not
    // refuse a label of exactly the full width.
    const talv::plugins::PrinterCapabilities capabilities
        = selectedPrinterCapabilities(form.printerPlugins, form.targetPrinter);
    const double width = labelWidthMm(document);
    const double printerWidth = capabilities.maxWidthMm;
    if (printerWidth > 0 && width > printerWidth + kWidthToleranceMm)
        blocking.append(ProductionTexts::tr("Label width %1 mm exceeds selected printer maximum width %2 mm.")
                            .arg(twoDecimals(width), twoDecimals(printerWidth)));
    const double mediaWidth = form.mediaProfile ? form.mediaProfile->widthMm : 0.0;
    if (mediaWidth > 0 && width > mediaWidth + kWidthToleranceMm)
        blocking.append(ProductionTexts::tr("Label width %1 mm exceeds selected media width %2 mm.")
                            .arg(twoDecimals(width), twoDecimals(mediaWidth)));

    // An empty model means no profile was loaded. Its missing white channel then says nothing
    // about the printer, so it must not block the run.
    const bool printerLoaded = !capabilities.model.isEmpty();
    if (whiteInkObjectCount(document) > 0 && printerLoaded && !capabilities.whiteChannel)
        blocking.append(ProductionTexts::tr(
            "The document uses white ink objects but the selected printer profile has no white channel."));

    // The export roads refuse such a destination; a run that carries it is not queued.
    const QString destinationProblem = mediaDestinationProfileProblem(form.mediaProfile);
    if (!destinationProblem.isEmpty())
        blocking.append(destinationProblem);

    // These findings only warn. The second branch reads the media profile without testing it,
    // which holds because hasExternalOkiMediaProfile() is true only when there is one.
    if (isSheetFedPrinterSelected(form.printerPlugins, form.targetPrinter)) {
        if (!hasExternalOkiMediaProfile(form.mediaProfile)) {
            warnings.append(ProductionTexts::tr(
                "OKI CMYK sheet printer is using a generic media preset; use an external OKI "
                "media JSON profile for production calibration."));
        } else if (form.mediaProfile->properties.value(QStringLiteral("destinationIccPath"))
                       .toString()
                       .isEmpty()) {
            warnings.append(ProductionTexts::tr(
                "External OKI media profile has no destination ICC path; color output will "
                "rely on the driver/default profile."));
        }
    }

    if (form.operatorText.trimmed().isEmpty())
        warnings.append(ProductionTexts::tr("Operator/workstation is not specified."));

    // The render job as Queue Render Job would write it, judged by the renderer's own verdict.
    // A run already blocked is not read further; a data file that cannot be read is the data
    // status's to tell, and every queueing refuses it.
    if (blocking.isEmpty()) {
        QString gatherError;
        const QJsonArray records = gatherRenderJobRecords(form, form.pluginManager, &gatherError);
        // A failed gathering leaves no records, and judging the job over them would complain of
        // missing merge fields instead of the file. The data file is examined a second time only
        // when there is a refusal to explain.
        QString refusal = gatherError.isEmpty() ? renderJobRefusal(form, records) : QString();
        // A file of a kind passed on by its path gives no records here; when it cannot be
        // read, that is the problem to tell, not the labels it would leave empty.
        if (!refusal.isEmpty() && !dataFileProblem(form.dataFilePath, form.pluginManager).isEmpty())
            refusal.clear();
        if (!refusal.isEmpty())
            blocking.append(ProductionTexts::tr("The label server would refuse the render job: %1").arg(refusal));
    }
    return readiness;
}

} // namespace quorvel::production
