/*
 * Runs four document checks along one shared path and opens the separations preview. A constant
 * Check record holds what differs between the checks: texts, plug-in id, dialog size and the
 * questions to ask. Each check command hands its record to runCheck(), which tests for a document,
 * asks, finds the plug-in and calls it under a guard. The resulting report goes to showReport(),
 * which lists the issues in a modal dialog. The text behind its Copy and Save buttons is made
 * once, before the dialog opens.
 */
#include "ValidationCommands.h"

#include "output/CommandSteps_p.h"
#include "output/ExportColorOptions.h"
#include "output/OutputCommandContext.h"
#include "output/OutputText_p.h"
#include "output/PluginLookup.h"
#include "output/SeparationPreviewDialog.h"

#include "model/LabelRun.h"
#include "model/Model.h"

#include <talv/plugins/IValidationPlugin.h>
#include <talv/plugins/PluginGuard.h>
#include <talv/plugins/ValidationReport.h>

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// The records below store untranslated literals, and this looks them up on use. That way the
// records can be initialised at program start, before a translator is installed.
QString tr(const char *text)
{
    return MainWindowText::tr(text);
}

// How much runCheck() asks before the plug-in runs: nothing, the colour management page, or that
// page followed by the resolution and the TAC warning threshold.
enum class CheckSteps { None, ColorPage, ColorPageAndThresholds };

// The records below fill these fields by position, so adding or moving one means changing all
// four. Texts shown to the user are marked with QT_TRANSLATE_NOOP there; the plug-in id and the
// report file name are used as they stand.
struct Check
{
    const char *title;
    const char *pluginId;
    int width;
    int height;
    const char *reportFile;
    const char *noDocument;
    const char *notAvailable;
    const char *noIssue;
    const char *copied;
    const char *saved;
    CheckSteps steps;
    // Adds a sixth column to the table in the dialog. It does not affect the copied or saved text,
    // which gives an issue's details for any check.
    bool detailsColumn;
};

const Check prepressCheck { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Prepress Validation"),
    "com.talv.plugins.validation.prepress", 920, 520, "quillmark-creator-prepress-validation.txt",
    QT_TRANSLATE_NOOP(
        "quorvel::MainWindow", "Open or create a label document before running prepress validation."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "The prepress validation plugin is not available."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "No prepress issue found."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "Prepress validation report copied."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "Prepress validation report saved."), CheckSteps::None, false };

const Check colorRipCheck { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Color/RIP Audit"),
    "com.talv.plugins.validation.color-rip", 980, 560, "quillmark-creator-color-rip-audit.txt",
    QT_TRANSLATE_NOOP(
        "quorvel::MainWindow", "Open or create a label document before running the Color/RIP audit."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "The Color/RIP audit plugin is not available."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "No Color/RIP issue found."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "Color/RIP audit report copied."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "Color/RIP audit report saved."), CheckSteps::ColorPage, false };

// The only record that asks for thresholds, and so the only one whose plug-in also receives the
// options of the label run.
const Check inkCoverageCheck { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Ink Coverage Audit"),
    "com.talv.plugins.validation.ink-coverage", 980, 560, "quillmark-creator-ink-coverage-audit.txt",
    QT_TRANSLATE_NOOP(
        "quorvel::MainWindow", "Open or create a label document before running the ink coverage audit."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "The ink coverage audit plugin is not available."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "No ink coverage issue found."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "Ink coverage audit report copied."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "Ink coverage audit report saved."),
    CheckSteps::ColorPageAndThresholds, false };

// The only record with the details column. As it asks nothing, its plug-in gets an empty options
// map, just as in the prepress check.
const Check barcodeCheck { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Barcode Validation"),
    "com.talv.plugins.validation.barcode", 920, 520, "quillmark-creator-barcode-validation.txt",
    QT_TRANSLATE_NOOP(
        "quorvel::MainWindow", "Open or create a label document before running barcode validation."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "The barcode validation plugin is not available."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "No barcode issue found."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "Barcode validation report copied."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "Barcode validation report saved."), CheckSteps::None, true };

// 1 is a warning and 2 an error; any other number, negative or above 2, counts as information.
// severityColor() and validationCountLine() divide the values in the same way, so the three have
// to be changed together.
QString severityText(int severity)
{
    switch (severity) {
    case 1:
        return QObject::tr("Warning");
    case 2:
        return QObject::tr("Error");
    default:
        return QObject::tr("Info");
    }
}

QColor severityColor(int severity)
{
    switch (severity) {
    case 1:
        return QColor(178, 106, 0);
    case 2:
        return QColor(198, 40, 40);
    default:
        return QColor(21, 101, 192);
    }
}

// A negative index is shown as a dash. Index 0 is an ordinary object and is printed as "0".
QString objectText(int objectIndex)
{
    return objectIndex < 0 ? QStringLiteral("-") : QString::number(objectIndex);
}

} // namespace

// An empty report gives the check's own sentence instead of three zeros. Issues with the
// severities 2, 1, 0 and 7 give "1 error(s), 1 warning(s), 2 info item(s).", since an unknown
// value counts as information.
QString validationCountLine(const talv::plugins::ValidationReport &report, const QString &noIssue)
{
    if (report.issues.isEmpty())
        return noIssue;
    int errors = 0;
    int warnings = 0;
    int infos = 0;
    for (const talv::plugins::ValidationIssue &issue : report.issues) {
        if (issue.severity == 2)
            ++errors;
        else if (issue.severity == 1)
            ++warnings;
        else
            ++infos;
    }
    return tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "%1 error(s), %2 warning(s), %3 info item(s)."))
        .arg(errors)
        .arg(warnings)
        .arg(infos);
}

namespace {

void showReport(
    const OutputCommandContext &context, const Check &check, const talv::plugins::ValidationReport &report)
{
    const QString title = tr(check.title);
    // Lives on the stack for the length of the modal exec() below. The widgets are its children
    // and are destroyed with it.
    QDialog dialog(context.parent);
    dialog.setObjectName(QStringLiteral("validationReportDialog"));
    dialog.setWindowTitle(title);
    dialog.resize(check.width, check.height);
    auto *layout = new QVBoxLayout(&dialog);

    // Kept in a variable because the label and the text report both show this same line.
    const QString count = validationCountLine(report, tr(check.noIssue));
    auto *countLabel = new QLabel(count, &dialog);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    countLabel->setWordWrap(true);
    layout->addWidget(countLabel);

    QStringList headers { QObject::tr("Severity"), QObject::tr("Object"), QObject::tr("Code"),
        QObject::tr("Title"), QObject::tr("Message") };
    // The header and the cells of a row depend on the same flag. If only one of them were changed,
    // the columns would no longer match their titles.
    if (check.detailsColumn)
        headers.append(QObject::tr("Details"));
    auto *table = new QTableWidget(int(report.issues.size()), int(headers.size()), &dialog);
    table->setObjectName(QStringLiteral("issueTable"));
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    for (int row = 0; row < report.issues.size(); ++row) {
        const talv::plugins::ValidationIssue &issue = report.issues.at(row);
        QStringList cells { severityText(issue.severity), objectText(issue.objectIndex), issue.code,
            issue.title, issue.message };
        if (check.detailsColumn)
            cells.append(validationMetadataText(issue.details));
        // One colour for the whole row, so the severity can be seen from any column.
        const QColor color = severityColor(issue.severity);
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            item->setForeground(color);
            // The table takes ownership of the item, so nothing has to be deleted here.
            table->setItem(row, column, item);
        }
    }
    // Done after the cells are filled, because the widths are measured from their contents. The
    // last column then takes whatever width is left.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Built once and passed to both buttons, so copying and saving give the same report with the
    // same time in it, however long the dialog stays open.
    const QString text = validationReportText(title, count, report);
    addValidationReportButtons(&dialog, buttons, text, QString::fromLatin1(check.reportFile),
        tr(check.copied), tr(check.saved), context.statusBar, &context.dialogs());
    context.dialogs().exec(&dialog);
}

void runCheck(const OutputCommandContext &context, const Check &check)
{
    const QString title = tr(check.title);
    CommandUi &ui = context.dialogs();
    // The validation call and the label run below dereference context.model without another test
    // and rely on this one.
    if (!context.model || !context.model->frame(QStringLiteral("0"))) {
        steps::information(context, title, tr(check.noDocument));
        return;
    }
    QVariantMap options;
    if (check.steps != CheckSteps::None) {
        // Put in before the colour page opens, so the page is handed a map that already has a
        // mode. Cancelling the page ends the check before a plug-in is looked up.
        options.insert(QStringLiteral("mode"), QStringLiteral("CMYK+W"));
        if (!editColorManagementOptions(context.parent, options, ui))
            return;
    }
    // This check does not ask for a resolution and passes a fixed one, while the ink coverage
    // check below asks and uses the key "dpi" instead.
    if (check.steps == CheckSteps::ColorPage)
        options.insert(QStringLiteral("previewDpi"), 96);
    if (check.steps == CheckSteps::ColorPageAndThresholds) {
        bool ok = false;
        // The index 1 preselects "96". The answer is a text, which steps::resolutionValue()
        // converts further down.
        const QString dpi = ui.item(context.parent, title,
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Audit resolution (DPI):")),
            { QStringLiteral("72"), QStringLiteral("96"), QStringLiteral("144"), QStringLiteral("203"),
                QStringLiteral("300") },
            1, &ok);
        if (!ok)
            return;
        const double warning = ui.decimal(context.parent, title,
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "TAC warning threshold (%):")), 280, 0, 400, 0, 1,
            &ok);
        if (!ok)
            return;
        options.insert(QStringLiteral("dpi"), steps::resolutionValue(dpi));
        options.insert(QStringLiteral("tacWarning"), warning);
        // Keeps the error limit from falling below the warning limit: a warning at 300 gives an
        // error at 340, and a warning at 360 gives an error at 360 too.
        options.insert(QStringLiteral("tacError"), std::max(340.0, warning));
        // The audit measures the first sheet of the run that prints, as the exports hold it.
        options.insert(model::LabelRun::forDocument(*context.model).toOptions());
    }

    // Has to stay in scope until the validation call is over, because the plug-in is found through
    // its manager.
    CommandPluginHost host;
    talv::plugins::IValidationPlugin *plugin
        = findValidationPlugin(&host.manager, context.pluginFolders, QString::fromLatin1(check.pluginId));
    if (!plugin) {
        steps::critical(context, title, tr(check.notAvailable));
        return;
    }
    talv::plugins::ValidationReport report;
    QString thrown;
    // An exception leaves the report empty, and an empty report would read as "no issue found".
    // The command therefore shows the failure and stops.
    if (!talv::plugins::guardPluginCall(
            [&] { report = plugin->validateDocument(*context.model, options); }, &thrown)) {
        steps::critical(context, title,
            tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "The plug-in failed: %1")).arg(thrown));
        return;
    }
    showReport(context, check, report);
}

} // namespace

void separationPreviewCommand(const OutputCommandContext &context)
{
    const QString title = tr(QT_TRANSLATE_NOOP("quorvel::MainWindow", "Separations Preview"));
    // The dialog can cope with a missing frame itself, but would then open as an empty window;
    // this gives a plain message instead.
    if (!context.model || !context.model->frame(QStringLiteral("0"))) {
        steps::information(context, title,
            tr(QT_TRANSLATE_NOOP(
                "quorvel::MainWindow", "Open or create a label document before previewing separations.")));
        return;
    }
    SeparationPreviewDialog dialog(context.model, context.parent);
    context.dialogs().exec(&dialog);
}

void prepressValidationCommand(const OutputCommandContext &context)
{
    runCheck(context, prepressCheck);
}

void colorRipAuditCommand(const OutputCommandContext &context)
{
    runCheck(context, colorRipCheck);
}

void inkCoverageAuditCommand(const OutputCommandContext &context)
{
    runCheck(context, inkCoverageCheck);
}

void barcodeValidationCommand(const OutputCommandContext &context)
{
    runCheck(context, barcodeCheck);
}

// Puts the title, the time and the count line first, then the metadata if there is any, then one
// line per issue, such as "Warning | object=3 | B12 | Size | Too small". The empty strings in the
// list become blank lines when it is joined.
QString validationReportText(
    const QString &title, const QString &countLine, const talv::plugins::ValidationReport &report)
{
    QStringList lines { title,
        MainWindowText::tr("Generated: %1").arg(QDateTime::currentDateTime().toString(Qt::ISODate)),
        countLine };
    if (!report.summary.isEmpty()) {
        lines << QString() << MainWindowText::tr("Report metadata:")
              << validationMetadataText(report.summary);
    }
    lines << QString() << MainWindowText::tr("Issues:");
    // Keeps the heading from standing over nothing when the report has no issues.
    if (report.issues.isEmpty())
        lines << QStringLiteral("- none");
    for (const talv::plugins::ValidationIssue &issue : report.issues) {
        // The five values go in through one arg() call, so something like "%2" inside a message
        // stays as it is and is not replaced by a later value.
        QString line = QStringLiteral("%1 | object=%2 | %3 | %4 | %5")
                           .arg(severityText(issue.severity), objectText(issue.objectIndex), issue.code,
                               issue.title, issue.message);
        const QString details = validationMetadataText(issue.details);
        // The separator is added only with details behind it, so a line never ends in an empty
        // field.
        if (!details.isEmpty())
            line += QStringLiteral(" | ") + details;
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// Joins the entries as key=value in key order, as QVariantMap is sorted. A dpi of 300 and an empty
// name give "dpi=300; name=-". An empty map gives an empty string, which callers use to leave the
// details out.
QString validationMetadataText(const QVariantMap &values)
{
    QStringList entries;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        QString text = it.value().toString();
        // Maps and variant lists have no plain string form and come back empty, so they are tried
        // as compact JSON: a list of 1 and 2 becomes [1,2]. An invalid value skips this step.
        if (text.isEmpty() && it.value().metaType().isValid()) {
            const QJsonDocument json = QJsonDocument::fromVariant(it.value());
            if (!json.isNull())
                text = QString::fromUtf8(json.toJson(QJsonDocument::Compact));
        }
        // Reached by empty strings, invalid values and types that cannot be the root of a JSON
        // document. The dash shows that the key was there without a readable value.
        if (text.isEmpty())
            text = QStringLiteral("-");
        entries.append(QStringLiteral("%1=%2").arg(it.key(), text));
    }
    return entries.join(QLatin1String("; "));
}

void addValidationReportButtons(QDialog *dialog, QDialogButtonBox *buttons, const QString &reportText,
    const QString &defaultFileName, const QString &copiedMessage, const QString &savedMessage,
    QStatusBar *statusBar, CommandUi *ui)
{
    // The caller may pass no CommandUi; the standard one then shows the dialogs.
    CommandUi *dialogs = ui ? ui : CommandUi::standard();
    QPushButton *copy = buttons->addButton(QObject::tr("Copy Report"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyReportButton"));
    QPushButton *save = buttons->addButton(QObject::tr("Save Report..."), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("saveReportButton"));
    // Becomes null when the status bar is destroyed, so a later click skips the message instead of
    // using a dead pointer.
    QPointer<QStatusBar> bar(statusBar);
    // The dialog is the context object, so the connection ends with it. The strings are captured
    // by value because the parameters are references that may be gone by the time of the click.
    QObject::connect(copy, &QPushButton::clicked, dialog, [reportText, copiedMessage, bar]() {
        QApplication::clipboard()->setText(reportText);
        if (bar)
            bar->showMessage(copiedMessage, 5000);
    });
    // The CommandUi is captured as a bare pointer, so it has to live at least as long as the
    // dialog.
    QObject::connect(save, &QPushButton::clicked, dialog,
        [dialog, dialogs, reportText, defaultFileName, savedMessage, bar]() {
            const QString caption = QObject::tr("Save Validation Report");
            const QString path = dialogs->saveFileName(dialog, caption,
                QDir::home().filePath(defaultFileName), QObject::tr("Text files (*.txt);;All files (*)"));
            // An empty path means that the file dialog was cancelled, which is not an error and
            // brings no message.
            if (path.isEmpty())
                return;
            // The whole report or nothing: a failed write leaves any earlier file as it was.
            QSaveFile file(path);
            // Text mode writes the platform's own line endings, so the '\n' between the lines
            // becomes "\r\n" on Windows.
            bool written = file.open(QIODevice::WriteOnly | QIODevice::Text);
            if (written) {
                // Written as UTF-8 whatever the system's locale, so names and messages in any
                // script keep their characters.
                file.write(reportText.toUtf8());
                // Flushed first: commit() misses a failed flush and would keep a cut-off report.
                written = file.flush() && file.commit();
                if (!written)
                    file.cancelWriting();
            }
            // A file that could not be opened and a write that failed later both end here, with
            // the same message. The report dialog stays open, so the user can try another place.
            if (!written) {
                dialogs->message(QMessageBox::Critical, dialog, caption,
                    QObject::tr("Could not write the validation report."));
                return;
            }
            if (bar)
                bar->showMessage(savedMessage, 5000);
        });
}

} // namespace quorvel
