#pragma once

#include <QString>
#include <QVariantMap>

class QDialog;
class QDialogButtonBox;
class QStatusBar;

namespace talv::plugins {
struct ValidationReport;
}

namespace quorvel {

class CommandUi;
struct OutputCommandContext;

// Tools > Separations Preview on the window's document.
void separationPreviewCommand(const OutputCommandContext &context);

// The checks: ask what the check needs, run the validation plug-in once and show its report in a
// modal dialog with Copy Report and Save Report... buttons. The plug-ins write nothing.
void prepressValidationCommand(const OutputCommandContext &context);
void colorRipAuditCommand(const OutputCommandContext &context);
void inkCoverageAuditCommand(const OutputCommandContext &context);
void barcodeValidationCommand(const OutputCommandContext &context);

// "%1 error(s), %2 warning(s), %3 info item(s)." over the issues (any severity other than 1 and 2
// counts as info), or noIssue when there is none.
QString validationCountLine(const talv::plugins::ValidationReport &report, const QString &noIssue);
// The plain-text report: title, time of generation, count line, metadata and one line per issue.
QString validationReportText(
    const QString &title, const QString &countLine, const talv::plugins::ValidationReport &report);
// "key=value" pairs in key order, joined by "; "; lists and maps as compact JSON, empty as "-".
QString validationMetadataText(const QVariantMap &values);
// Adds "Copy Report" and "Save Report..." (action role, so neither closes the dialog). The status
// bar may be null; ui null means the real dialogs.
void addValidationReportButtons(QDialog *dialog, QDialogButtonBox *buttons, const QString &reportText,
    const QString &defaultFileName, const QString &copiedMessage, const QString &savedMessage,
    QStatusBar *statusBar, CommandUi *ui = nullptr);

} // namespace quorvel
