/*
 * Walks a document's objects, checks the data of its barcode objects and collects the findings as
 * issues in one report. validateDocument picks out and counts the barcodes, validateBarcodeObject
 * gathers errors, warnings and metadata for one of them in a BarcodeValidationResult, and
 * appendIssues turns that result into issues. The order of steps matters: the encoder's verdict
 * goes into the result before the data checks add theirs, and the sector rules run only while no
 * error has been recorded. These methods share no members; the report travels by reference and
 * each result lives for a single object.
 */
#include "BarcodeValidationPlugin.h"

#include "ValidationIssues.h"

#include "barcode/Backends.h"
#include "barcode/DataCheck.h"
#include "model/Model.h"
#include "merge/Record.h"
#include "model/ModelObject.h"
#include "model/RawText.h"
#include "model/Variables.h"

#include <talv/plugins/Gs1Checks.h>

#include <QSet>

using namespace talv::plugins;

namespace {

// The adjacent string literals join into one space-separated list, so the space that ends its
// first half keeps "sscc-check-digit" and "date-ai-validation" apart.
const PluginIdentity identity = {
    "com.talv.plugins.validation.barcode",
    "Barcode Validation",
    "validation",
    "barcode-validation gs1-ai-validation gtin-check-digit ean-check-digit sscc-check-digit "
    "date-ai-validation sector-rules-udi-logistics-food",
    "Barcode validation plugin initialized.",
    "Barcode validation plugin shut down.",
};

// The style's full id (its id alone for a built-in style), upper case, "-" as "_":
// "zint::gs1-128" gives ZINT::GS1_128.
QString symbologyKey(const quorvel::barcode::Style &style)
{
    QString key = style.fullId();
    if (key.isEmpty())
        key = style.id();
    return key.toUpper().replace(QLatin1Char('-'), QLatin1Char('_'));
}

// Text and flag change together: an error added here also withholds the "barcode-valid" issue.
// Unlike warnings, equal errors are not merged.
void addError(BarcodeValidationResult &result, const QString &text)
{
    result.errors.append(text);
    result.valid = false;
}

// Compares the whole text, so two warnings that differ in a single character are both kept. The
// valid flag stays as it is.
void addWarningOnce(BarcodeValidationResult &result, const QString &text)
{
    if (!result.warnings.contains(text))
        result.warnings.append(text);
}

// The medical, logistics and food rules for GS1 data that passed its element checks. Returns
// the ids of the sectors that applied, in their fixed order.
QStringList applySectorRules(
    const QString &key, const QList<Gs1Element> &elements, BarcodeValidationResult &result)
{
    // The set answers whether an AI occurs at all; it loses order and repeats, so the rule about
    // position has to go back to the element list.
    QSet<QString> ais;
    for (const Gs1Element &element : elements)
        ais.insert(element.ai);
    const auto has = [&ais](const char *ai) { return ais.contains(QLatin1String(ai)); };

    QStringList sectors;
    // These searches are case-sensitive and rely on the upper-case key: "datamatrix" matches as
    // DATAMATRIX and "zint::dmtx" as ZINT::DMTX. The sectors do not exclude each other, so one
    // barcode can collect findings from several.
    if (key.contains(QLatin1String("DATAMATRIX")) || key.contains(QLatin1String("DATA_MATRIX"))
        || key.contains(QLatin1String("DMTX"))) {
        sectors.append(QStringLiteral("udi-gs1-datamatrix"));
        if (!has("01"))
            addError(result, QObject::tr("UDI GS1 DataMatrix must include device identifier AI 01."));
        // One of the four is enough to avoid the warning; a missing AI 01 is an error of its own
        // and does not affect this test.
        if (!has("10") && !has("11") && !has("17") && !has("21"))
            addWarningOnce(result,
                QObject::tr(
                    "UDI GS1 DataMatrix should include at least one production identifier: lot AI 10, "
                    "manufacture date AI 11, expiry AI 17 or serial AI 21."));
    }
    // AI 00 being in the set means the list has at least one element, which is what makes first()
    // valid below.
    if (has("00")) {
        sectors.append(QStringLiteral("logistics-sscc"));
        if (elements.first().ai != QLatin1String("00"))
            addError(
                result, QObject::tr("Logistics SSCC AI 00 must be the first GS1 application identifier."));
        if (!key.contains(QLatin1String("GS1_128")))
            addWarningOnce(result,
                QObject::tr("Logistics SSCC is normally printed as GS1-128 for carton and pallet labels."));
    }
    // Any one of these AIs brings in the food rules, whatever the symbology. AIs 01 and 17 on
    // ZINT::GS1_128 give the sector and the missing-lot warning but no error; AI 10 alone gives
    // the missing-GTIN error and no warning.
    if (has("10") || has("15") || has("17")) {
        sectors.append(QStringLiteral("food-lot-date"));
        if (!has("01"))
            addError(result, QObject::tr("Food batch/expiry GS1 data should include GTIN AI 01."));
        if ((has("15") || has("17")) && !has("10"))
            addWarningOnce(result,
                QObject::tr("Food labels with a date should also include batch/lot AI 10 for traceability."));
        if (has("15") && has("17"))
            addWarningOnce(result,
                QObject::tr("Food labels normally use either best-before AI 15 or expiry AI 17, not both."));
    }
    return sectors;
}

} // namespace

BarcodeValidationPlugin::BarcodeValidationPlugin()
    : PluginFrame(identity)
{ }

QString BarcodeValidationPlugin::validationDomain() const
{
    return QStringLiteral("barcode");
}

ValidationReport BarcodeValidationPlugin::validateDocument(
    const quorvel::model::Model &model, const QVariantMap & /*options*/)
{
    ValidationReport report;
    int count = 0;
    for (const quorvel::model::ModelObject *object : model.objectList()) {
        if (!object || !object->isBarcodeObject())
            continue;
        // Objects with empty data or an unknown style are counted too, since the count goes up
        // whatever the check finds.
        validateBarcodeObject(*object, report);
        ++count;
    }
    // Written even when it is 0, so a reader of the summary finds the key for a document without
    // barcodes too.
    report.summary.insert(QStringLiteral("barcodeCount"), count);
    if (count == 0)
        report.issues.append(validationIssue(SeverityInfo, QStringLiteral("barcode-none"),
            tr("No barcode object"), tr("The document contains no barcode object.")));
    return report;
}

void BarcodeValidationPlugin::validateBarcodeObject(
    const quorvel::model::ModelObject &object, ValidationReport &report) const
{
    const int id = object.id();
    const QString objectText = QString::number(id);
    // Data made of white space alone becomes empty here and is reported as such. The length in the
    // metadata is also taken after trimming: " 123 " counts as 3.
    const QString data = object.bcData().trimmed();
    const QString key = symbologyKey(object.bcStyle());

    if (data.isEmpty()) {
        report.issues.append(validationIssue(SeverityError, QStringLiteral("barcode-empty-data"),
            tr("Barcode data is empty"), tr("Barcode object %1 has no encoded data.").arg(objectText), id));
        return;
    }

    BarcodeValidationResult result;
    // The checks below only ever lower this flag or leave it, so it has to start as true for a
    // clean object to reach "barcode-valid".
    result.valid = true;
    result.metadata.insert(QStringLiteral("symbology"), key);
    result.metadata.insert(QStringLiteral("showHumanReadable"), object.bcTextFlag());
    result.metadata.insert(QStringLiteral("checksumEnabled"), object.bcChecksumFlag());
    result.metadata.insert(QStringLiteral("quietZone"), object.bcQuietZoneFlag());
    result.metadata.insert(QStringLiteral("dataLength"), qint64(data.size()));

    using quorvel::barcode::Backends;
    const quorvel::barcode::Style style = object.bcStyle();
    if (!Backends::isKnownStyle(style)) {
        // The export refuses such an object whatever its data.
        addError(result, tr("Unknown barcode style \"%1\"").arg(style.fullId().isEmpty() ? style.id() : style.fullId()));
        appendIssues(objectText, id, result, report);
        return;
    }
    const bool hasFields = quorvel::model::RawText(object.bcData()).hasPlaceHolders();
    // An empty record and no variables are enough for this trial run, because the data has no
    // placeholder for them to fill.
    if (!hasFields) {
        // The style's own encoder, as the export runs it: "passed" means it prints.
        const QString problem = object.outputProblem(quorvel::merge::Record(), quorvel::model::Variables());
        if (!problem.isEmpty())
            addError(result, problem);
    }

    // The order of the branches decides which verdict applies: merge fields come first, then GS1
    // typed for a style that carries it as text, and the data rules last. The first two add a
    // warning and leave the flag alone, so such an object can still be reported as valid.
    const Backends::DataCheck check = Backends::dataCheck(style, data);
    if (hasFields) {
        // The rules would judge the field names; each record's value is encoded when printing.
        result.warnings.append(tr("The data holds merge fields: each record's value is checked by the "
                                  "barcode's encoder when the labels are printed."));
    } else if (Backends::carriesGs1AsText(style, data)) {
        // Such a symbol carries the brackets as text; a GS1 verdict would be about data it
        // does not hold.
        result.warnings.append(tr("Symbology %1 does not encode GS1: the data will be encoded as plain text, "
                                  "brackets included.")
                                   .arg(key));
    } else if (check == Backends::DataCheck::Gs1) {
        quorvel::barcode::runDataCheck(object.bcStyle(), data, result);
        // Copied under "hri" so that GS1 and EAN/UPC barcodes offer their printed text under the
        // same metadata key.
        const auto human = result.metadata.constFind(QStringLiteral("humanReadable"));
        if (human != result.metadata.constEnd())
            result.metadata.insert(QStringLiteral("hri"), human.value());
        // The encoder's error counts here as well: data that cannot be printed gets no sector
        // findings on top.
        if (result.errors.isEmpty()) {
            // A separate parse: its findings have already been reported above.
            BarcodeValidationResult parsed;
            parsed.valid = true;
            const QList<Gs1Element> elements = parseGs1ApplicationIdentifiers(data, parsed);
            if (!elements.isEmpty() && parsed.errors.isEmpty()) {
                const QStringList sectors = applySectorRules(key, elements, result);
                // AIs 01, 10 and 17 on ZINT::DMTX give "udi-gs1-datamatrix,food-lot-date".
                if (!sectors.isEmpty())
                    result.metadata.insert(QStringLiteral("sectorRules"), sectors.join(QLatin1Char(',')));
            }
        }
    } else if (check != Backends::DataCheck::None) {
        quorvel::barcode::runDataCheck(object.bcStyle(), data, result);
        // The flag also covers the encoder's trial run above, so no printed number is given for
        // data the encoder refused.
        if (result.valid)
            result.metadata.insert(QStringLiteral("hri"),
                Backends::eanUpcPrintedNumber(data, Backends::eanUpcLength(check)));
    } else {
        result.warnings.append(tr("No detailed business validation rule is available for symbology %1.")
                                   .arg(key.isEmpty() ? tr("unknown") : key));
    }

    appendIssues(objectText, id, result, report);
}

// Metadata goes out with the "barcode-valid" issue alone; for a failed object it is dropped.
// Warnings do not hold that issue back, so one object can yield both.
void BarcodeValidationPlugin::appendIssues(
    const QString &objectText, int id, const BarcodeValidationResult &result, ValidationReport &report)
{
    // Both values go into a single arg() call, which fills the places in one pass. With chained
    // calls, a "%1" or "%2" inside the error text, which may quote the user's data, would be taken
    // for a place to fill.
    for (const QString &error : qAsConst(result.errors))
        report.issues.append(validationIssue(SeverityError, QStringLiteral("barcode-invalid"),
            tr("Invalid barcode data"), tr("Barcode object %1: %2").arg(objectText, error), id));
    for (const QString &warning : qAsConst(result.warnings))
        report.issues.append(validationIssue(SeverityWarning, QStringLiteral("barcode-warning"),
            tr("Barcode validation warning"), tr("Barcode object %1: %2").arg(objectText, warning), id));
    // Flag and list are separate fields that the data checks fill through the result they are
    // handed, so both must agree before the object counts as passed.
    if (result.valid && result.errors.isEmpty())
        report.issues.append(
            validationIssue(SeverityInfo, QStringLiteral("barcode-valid"), tr("Barcode data valid"),
                tr("Barcode object %1 passed business validation.").arg(objectText), id, result.metadata));
}
