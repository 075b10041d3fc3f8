#pragma once

#include "production/ProductionTicketForm.h"

#include <talv/plugins/PrinterCapabilities.h>

#include <QFileInfo>
#include <QJsonObject>
#include <QStringList>
#include <QVariant>

namespace quorvel::production {

// The judgement of one run: blocking issues stop a render job from being queued, warnings are
// shown and stop nothing. Each list keeps the order in which the rules found its sentences.
struct ProductionReadiness
{
    QStringList blockingIssues;
    QStringList warnings;
    // With "Require approved BAT" and an approved proof: the line that names the proof and who
    // approved it, how and when; empty otherwise.
    QString approvedProof;

    bool isQueueable() const { return blockingIssues.isEmpty(); }
};

// The short-run target of every production tool.
constexpr int kShortRunLimit = 5000;

// Applies the readiness rules to the form, reading the proof file and the data file afresh.
ProductionReadiness evaluateProductionReadiness(const ProductionTicketForm &form);

// Whether the approved BAT proof record at the path allows production: "required", "path",
// "valid", "status" (and "message" for the refusing states), plus the record's identity once
// the file could be opened. Never fails; every problem is a state. Only a complete record that
// lies in the proofs/approved folder of a workspace, whose approval the audit trail records for
// exactly its present content, and whose link has not expired, is "approved"; the result then
// names who approved it ("approvedBy", "approvedAt", "approvalMethod").
QJsonObject checkApprovedBatProof(bool requireApprovedBat, const QString &proofPath);
// "BAT proof <id> approved by <who> (<how>) at <when>." for an approved check; else empty.
QString approvedProofLine(const QJsonObject &proofCheck);

// The capabilities the plug-in registered for the model reports for it; an empty record when
// no plug-in serves the model (exact text match).
talv::plugins::PrinterCapabilities selectedPrinterCapabilities(
    const PrinterPluginMap &printerPlugins, const QString &targetPrinter);
// Sheet-fed by kind, by the "sheetFed" flag, or by the "OKI CMYK Sheet" family.
bool isSheetFedPrinterSelected(const PrinterPluginMap &printerPlugins, const QString &targetPrinter);
// Sheet-fed by kind or by the "sheetFed" flag only (the family does not count).
bool isSheetFedCapabilities(const talv::plugins::PrinterCapabilities &capabilities);
// The media profile's "externalOkiMediaProfile" property; false without a profile.
bool hasExternalOkiMediaProfile(const std::optional<talv::plugins::MediaProfile> &mediaProfile);
// The trimmed custom text, else the profile's name when it has an id, else empty.
QString productionMediaText(
    const QString &customMediaText, const std::optional<talv::plugins::MediaProfile> &mediaProfile);
// A CSV, JSON or XLSX file by its suffix, in any letter case.
bool isRecordDataFile(const QFileInfo &file);
// A string list, a list of values in their string form, or a non-empty single string.
QStringList variantToStringList(const QVariant &value);

// The document's label frame "0" in millimetres (points / 2.83464566929); 0 without a frame.
double labelWidthMm(const model::Model *document);
double labelHeightMm(const model::Model *document);
// Objects printed in white, used as white mask or given an underprint.
int whiteInkObjectCount(const model::Model *document);

// Records taken by the run: 0 while the range is disabled or reversed, else Last - First + 1.
int computeSelectedRecordCount(const ProductionTicketForm &form);
// Quantity times max(1, Last - First + 1) while the range is enabled, else the quantity; held in
// 64 bits, since 5000 labels for each of 500000 records does not fit 32.
qint64 computeEstimatedLabelCount(const ProductionTicketForm &form);
qint64 estimatedLabelCount(int quantity, bool rangeEnabled, int first, int last);

// A date-time as records write it: UTC, ISO 8601 with milliseconds and "Z".
QString isoUtc(const QDateTime &time);
// The current time in that form.
QString isoUtcNow();

} // namespace quorvel::production
