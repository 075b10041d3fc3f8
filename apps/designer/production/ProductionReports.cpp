/*
 * Writes the four records behind the ticket dialog's save buttons and composes the plain-text
 * readiness report. Each public save function only hands its kind to saveFile, which takes the
 * wording from a table row, asks for a path, builds the content and reports the outcome. The
 * readiness text runs the rules and the proof check itself, so it describes the form and the files
 * at the moment of the call. Nothing is kept between two saves.
 */
#include "production/ProductionReports.h"

#include "production/ProductionHost.h"
#include "production/ProductionPreflight.h"
#include "production/ProductionPrompter.h"
#include "production/ProductionReadiness.h"
#include "production/ProductionTexts_p.h"
#include "production/ProductionTicket.h"
#include "production/TicketActionContext.h"
#include "production/VersionSnapshot.h"

#include "model/Model.h"
#include "operators/ToolFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace quorvel::production {

namespace {

// The values double as row numbers of kSaveActions, so a new kind needs a row at the same
// position; Snapshot is 3 and reads the fourth row.
enum class SavedKind { Ticket, Readiness, Preflight, Snapshot };

// One row of wording for a save. The texts are untranslated sources, which ProductionTexts::tr
// looks up at the moment of use, so they follow the language active then.
struct SaveAction
{
    SavedKind kind;
    const char *fallbackStem;
    const char *title;
    // Follows the cleaned stem in the proposed name: a document called "Label 12/A" is offered as
    // "Label-12-A.readiness.txt".
    const char *suffix;
    const char *filter;
    const char *success;
    // Must keep its %1, which takes the path that could not be written.
    const char *failure;
};

// The context in QT_TRANSLATE_NOOP has to match the one ProductionTexts declares; with another
// context the lookup would find no translation and show the English source.
const SaveAction kSaveActions[] = {
    { SavedKind::Ticket, "production-ticket",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Save Production Ticket"), ".production-ticket.json",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "JSON files (*.json);;All files (*)"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Production ticket saved"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Could not write production ticket:\n%1") },
    { SavedKind::Readiness, "production-readiness",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Save Production Readiness"), ".readiness.txt",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Text files (*.txt);;All files (*)"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Production readiness saved"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Could not write production readiness:\n%1") },
    { SavedKind::Preflight, "production-preflight",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Save Production Preflight"), ".preflight.json",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "JSON files (*.json);;All files (*)"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Production preflight saved"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Could not write production preflight:\n%1") },
    { SavedKind::Snapshot, "version-snapshot",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Save Version Snapshot"), ".version-snapshot.json",
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "JSON files (*.json);;All files (*)"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Version snapshot saved"),
        QT_TRANSLATE_NOOP("quorvel::MainWindow", "Could not write version snapshot:\n%1") },
};

// The switch has no default, which lets a compiler warn when a new kind is not handled; the empty
// array after it serves only a value outside the enum.
QByteArray savedContent(SavedKind kind, const ProductionTicketForm &form)
{
    switch (kind) {
    case SavedKind::Ticket:
        return operators::indentedJson(buildProductionTicket(form));
    case SavedKind::Readiness:
        // The report text ends without a line break, so the file's last one is added here.
        return productionReadinessText(form).toUtf8() + '\n';
    case SavedKind::Preflight:
        return operators::indentedJson(buildProductionPreflight(form));
    case SavedKind::Snapshot:
        return operators::indentedJson(buildVersionSnapshotJson(form));
    }
    return QByteArray();
}

// Reads the form twice: before the prompt for the document's name, after it for the content. The
// context must carry a host, since success is reported through it.
void saveFile(const TicketActionContext &context, SavedKind kind)
{
    const SaveAction &action = kSaveActions[int(kind)];
    ProductionPrompter &prompter = ProductionPrompter::current();
    const QString stem = sanitizeFileStem(context.form().document, QLatin1String(action.fallbackStem));
    const QString proposed = QDir::home().filePath(stem + QLatin1String(action.suffix));
    const QString path = prompter.saveFileName(
        context.dialog, ProductionTexts::tr(action.title), proposed, ProductionTexts::tr(action.filter));
    // An empty path counts as a cancelled prompt: nothing is built or written, and no message
    // appears.
    if (path.isEmpty())
        return;
    // Built when the name is confirmed, from the dialog as it stands then.
    if (!operators::replaceFileContent(path, savedContent(kind, context.form()))) {
        prompter.message(context.dialog, QMessageBox::Warning, ProductionTexts::tr("Production Job Ticket"),
            ProductionTexts::tr(action.failure).arg(path));
        // Leaves before the status line, so a failed write is not also announced as saved.
        return;
    }
    context.host->status(ProductionTexts::tr(action.success));
}

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

QString sanitizeFileStem(model::Model *document, const QString &fallbackStem)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    const QString name = document ? document->shortName() : QString();
    // Trimming only decides whether the name is blank; a name that is used keeps its outer spaces,
    // so " A" ends up as "-A". A null document takes the fallback.
    QString stem = name.trimmed().isEmpty() ? fallbackStem : name;
    // The fallback goes through the same replacement. Adjacent unsafe characters share one dash:
    // "Größe 5" becomes "Gr-e-5".
    return stem.replace(unsafe, QStringLiteral("-"));
}

QString productionReadinessText(const ProductionTicketForm &form)
{
    const ProductionReadiness readiness = evaluateProductionReadiness(form);
    const QJsonObject proof = checkApprovedBatProof(form.requireApprovedBat, form.proofPath);

    QStringList lines;
    lines.append(ProductionTexts::tr("Quillmark Vidavav production readiness"));
    const QString name = form.document ? form.document->shortName() : QString();
    lines.append(ProductionTexts::tr("Document: %1")
                     .arg(name.trimmed().isEmpty() ? ProductionTexts::tr("Untitled") : name));
    lines.append(ProductionTexts::tr("Target printer: %1").arg(targetPrinterText(form.targetPrinter)));
    const QString media = productionMediaText(form.customMediaText, form.mediaProfile);
    lines.append(ProductionTexts::tr("Media: %1")
                     .arg(media.trimmed().isEmpty() ? ProductionTexts::tr("Not specified") : media));
    // This test also accepts the "OKI CMYK Sheet" family, so the two lines can appear for a
    // printer whose ticket has no "sheetFeed" section, which needs the kind or the flag.
    if (isSheetFedPrinterSelected(form.printerPlugins, form.targetPrinter)) {
        lines.append(
            ProductionTexts::tr("OKI sheet media profile: %1")
                .arg(hasExternalOkiMediaProfile(form.mediaProfile) ? ProductionTexts::tr("external JSON")
                                                                   : ProductionTexts::tr("generic preset")));
        const QString icc = form.mediaProfile
            ? form.mediaProfile->properties.value(QStringLiteral("destinationIccPath")).toString()
            : QString();
        // Four outcomes: no path, a path without a file, a file that
        // mediaDestinationProfileProblem objects to, and a usable profile shown by its path.
        // Existence is tested first, so an absent file is reported as missing and not as a wrong
        // profile.
        QString iccText = ProductionTexts::tr("not configured");
        if (!icc.isEmpty() && !QFileInfo::exists(icc))
            iccText = ProductionTexts::tr("missing file: %1").arg(icc);
        else if (!icc.isEmpty())
            iccText = mediaDestinationProfileProblem(form.mediaProfile).isEmpty()
                ? icc
                : ProductionTexts::tr("not a CMYK output profile: %1").arg(icc);
        lines.append(ProductionTexts::tr("OKI sheet ICC: %1").arg(iccText));
    }
    lines.append(ProductionTexts::tr("Label width: %1 mm").arg(twoDecimals(labelWidthMm(form.document))));
    lines.append(ProductionTexts::tr("Route: %1").arg(form.routeText));
    // A missing status is not a string and prints as "unknown"; a present one is printed as the
    // raw state word, untranslated.
    const QJsonValue status = proof.value(QStringLiteral("status"));
    lines.append(ProductionTexts::tr("BAT approval: %1")
                     .arg(status.isString() ? status.toString() : ProductionTexts::tr("unknown")));
    const QString proofPath = proof.value(QStringLiteral("path")).toString();
    if (!proofPath.isEmpty())
        lines.append(ProductionTexts::tr("BAT file: %1").arg(proofPath));
    const QString approvedBy = approvedProofLine(proof);
    if (!approvedBy.isEmpty())
        lines.append(approvedBy);
    lines.append(ProductionTexts::tr("Quantity: %1").arg(form.quantity));
    // Repeats the factor behind the estimate, not computeSelectedRecordCount: a disabled or
    // reversed range gives 1 here and 0 there. Records 10 to 12 give 3. Widening before the
    // subtraction keeps it from overflowing int.
    const qint64 factor
        = form.recordRangeEnabled ? qMax<qint64>(1, qint64(form.recordLast) - form.recordFirst + 1) : 1;
    lines.append(ProductionTexts::tr("Selected records: %1").arg(factor));
    // The limit is part of the translated sentence, so a change of kShortRunLimit must be repeated
    // here and in the translations. A quantity of 200 over 3 records prints "600 / 5000".
    lines.append(ProductionTexts::tr("Estimated labels: %1 / 5000").arg(computeEstimatedLabelCount(form)));
    lines.append(ProductionTexts::tr("Status: %1")
                     .arg(readiness.isQueueable() ? ProductionTexts::tr("Queueable")
                                                  : ProductionTexts::tr("Blocked")));
    // Each heading appears only with at least one sentence beneath it, and the sentences keep the
    // order in which the rules found them.
    if (!readiness.blockingIssues.isEmpty()) {
        lines.append(ProductionTexts::tr("Blocking issues:"));
        for (const QString &issue : readiness.blockingIssues)
            lines.append(QStringLiteral("- ") + issue);
    }
    if (!readiness.warnings.isEmpty()) {
        lines.append(ProductionTexts::tr("Warnings:"));
        for (const QString &warning : readiness.warnings)
            lines.append(QStringLiteral("- ") + warning);
    }
    return lines.join(QLatin1Char('\n'));
}

void saveProductionTicketJson(const TicketActionContext &context)
{
    saveFile(context, SavedKind::Ticket);
}

void saveReadinessReport(const TicketActionContext &context)
{
    saveFile(context, SavedKind::Readiness);
}

void savePreflightJson(const TicketActionContext &context)
{
    saveFile(context, SavedKind::Preflight);
}

void saveVersionSnapshot(const TicketActionContext &context)
{
    saveFile(context, SavedKind::Snapshot);
}

} // namespace quorvel::production
