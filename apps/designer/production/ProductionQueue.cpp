#include "production/ProductionQueue.h"

#include "production/ProductionDataFiles.h"
#include "production/ProductionHost.h"
#include "production/ProductionPreflight.h"
#include "production/ProductionPrompter.h"
#include "production/ProductionReadiness.h"
#include "production/ProductionTexts_p.h"
#include "production/ProductionTicket.h"
#include "production/TicketActionContext.h"

#include "automation/LabelServerWorkspace.h"
#include "automation/QueueJobActions.h"
#include "model/LabelFields.h"
#include "model/Model.h"
#include "operators/ToolFiles.h"

#include <talv/plugins/AutomationJobVerdict.h>
#include <talv/plugins/DataValueText.h>
#include <talv/plugins/DurableFile.h>

#include "process/SpoolRoutes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

namespace quorvel::production {

namespace {

QString title()
{
    return ProductionTexts::tr("Production Job Ticket");
}

void warn(QWidget *parent, const QString &text)
{
    ProductionPrompter::current().message(parent, QMessageBox::Warning, title(), text);
}

QString documentShortName(model::Model *document)
{
    return document ? document->shortName() : QString();
}

// The record range of a render job: First to the larger of First and Last, so a reversed
// range takes the single record First.
struct TakenRange
{
    int first;
    int upper;
    bool takes(int number) const { return number >= first && number <= upper; }
};

TakenRange takenRange(const ProductionTicketForm &form)
{
    const int first = form.recordRangeEnabled ? form.recordFirst : 1;
    const int last = form.recordRangeEnabled ? form.recordLast : 1;
    return { first, qMax(1, qMax(first, last)) };
}

QString gatherCsv(const QString &path, const TakenRange &range, QJsonArray &data)
{
    const CsvDataRecords csv = readCsvDataRecords(path);
    if (!csv.error.isEmpty())
        return dataFileError(path, csv.error);
    for (int index = 0; index < csv.records.size(); ++index) {
        if (!range.takes(index + 1))
            continue;
        const QStringList &row = csv.records.at(index);
        QJsonObject record;
        for (int column = 0; column < csv.header.size(); ++column) {
            const QString key = csv.header.at(column).trimmed();
            if (key.isEmpty())
                continue;
            record.insert(key, column < row.size() ? row.at(column) : QString());
        }
        if (!record.isEmpty())
            data.append(record);
    }
    return QString();
}

QString gatherJson(const QString &path, const TakenRange &range, QJsonArray &data)
{
    const JsonDataRecords json = readJsonDataRecords(path);
    if (!json.error.isEmpty())
        return dataFileError(path, json.error);
    for (int index = 0; index < json.records.size(); ++index) {
        if (range.takes(index + 1) && !json.records.at(index).isEmpty())
            data.append(json.records.at(index));
    }
    return QString();
}

QString gatherExcel(
    talv::plugins::PluginManager *manager, const QString &path, const TakenRange &range, QJsonArray &data)
{
    const ExcelDataRecords excel = readExcelDataRecords(manager, path);
    if (!excel.error.isEmpty())
        return excel.error;
    for (int index = 0; index < excel.records.size(); ++index) {
        if (!range.takes(index + 1) || excel.records.at(index).isEmpty())
            continue;
        // Each cell as the text the merge kind prints for it, so the job prints what a project
        // reading the workbook prints.
        QJsonObject record;
        const QVariantMap &cells = excel.records.at(index);
        for (auto it = cells.constBegin(); it != cells.constEnd(); ++it)
            record.insert(it.key(), talv::plugins::dataValueText(it.value()));
        data.append(record);
    }
    return QString();
}

// On disk for good before it is reported queued: written without a name, synced, linked in
// under a name nothing had (a name taken meanwhile by another queueing is skipped) and the
// folder synced. The label server never sees half a file, and two queueings never share one.
bool writeQueueFile(const QString &intake, const QString &name, const QByteArray &bytes, QString *written)
{
    bool taken = true;
    for (int attempt = 0; attempt < 16 && taken; ++attempt) {
        *written = uniqueQueueTargetPath(intake, name);
        if (talv::plugins::writeFileDurably(
                *written, bytes, nullptr, talv::plugins::DurablePlacement::NewName, &taken))
            return true;
    }
    return false;
}

} // namespace

QString automationIntakeFolder(QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return QString();
    };
    const QString defaultWorkspace = defaultLabelServerWorkspace();
    const QString configPath = hotfolderConfigurationPath(defaultWorkspace);
    // Read as the Hotfolder Manager reads it; a FIFO or a device in its place never blocks.
    const HotfolderConfiguration configuration = readHotfolderConfiguration(defaultWorkspace);
    if (!configuration.present)
        return QDir(defaultWorkspace).filePath(QStringLiteral("automation/incoming"));
    // A configuration that cannot be read may name another intake: guessing the default would
    // hand the job to a folder no server watches.
    if (!configuration.problem.isEmpty())
        return fail(configuration.problem);
    const QJsonObject object = configuration.object;
    const QJsonValue workspaceValue = object.value(QStringLiteral("workspacePath"));
    if (!workspaceValue.isUndefined() && !workspaceValue.isString())
        return fail(ProductionTexts::tr("The hot folder configuration %1 has a \"workspacePath\" that is not "
                                        "a text.")
                        .arg(configPath));
    const QJsonValue automation = object.value(QStringLiteral("automation"));
    if (!automation.isUndefined() && !automation.isObject())
        return fail(ProductionTexts::tr("The hot folder configuration %1 has an \"automation\" entry that is "
                                        "not an object.")
                        .arg(configPath));
    const QJsonValue incoming = automation.toObject().value(QStringLiteral("incoming"));
    if (!incoming.isUndefined() && !incoming.isString())
        return fail(ProductionTexts::tr("The hot folder configuration %1 has an \"automation\" \"incoming\" "
                                        "folder that is not a text.")
                        .arg(configPath));

    // A configured string is taken as it is, even when empty; the writer then refuses it.
    const QString workspace = workspaceValue.isString() ? workspaceValue.toString() : defaultWorkspace;
    const QString watched = QDir(workspace).filePath(QStringLiteral("automation/incoming"));
    // The label server takes jobs from its workspace's intake and from no other folder: a job
    // written anywhere else would be "queued" and never print.
    if (incoming.isString() && !incoming.toString().trimmed().isEmpty()
        && QDir::cleanPath(incoming.toString()) != QDir::cleanPath(watched))
        return fail(ProductionTexts::tr("The hot folder configuration %1 names the intake folder %2, which no label "
                                        "server watches: the label server takes jobs only from %3. Open the Hotfolder "
                                        "Manager and save the configuration again.")
                        .arg(configPath, incoming.toString(), watched));
    return incoming.isString() ? incoming.toString() : watched;
}

QString queueFileName(const QString &shortName, const QString &kind, const QDateTime &utcTime)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    QString stem = shortName.trimmed().isEmpty() ? QStringLiteral("label-job") : shortName;
    stem.replace(unsafe, QStringLiteral("-"));
    return QStringLiteral("%1-%2.%3.json")
        .arg(utcTime.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")), stem, kind);
}

bool queueFileToAutomationIncoming(QWidget *parent, const QString &shortName, const QJsonObject &object,
    const QString &kind, QString *writtenPath)
{
    QString configError;
    const QString intake = automationIntakeFolder(&configError);
    if (!configError.isEmpty()) {
        warn(parent, configError + QLatin1Char('\n') + ProductionTexts::tr("Nothing was queued."));
        return false;
    }
    if (intake.trimmed().isEmpty() || !QDir().mkpath(intake)) {
        warn(parent, ProductionTexts::tr("Could not prepare automation incoming folder:\n%1").arg(intake));
        return false;
    }
    const QString name = queueFileName(shortName, kind, QDateTime::currentDateTimeUtc());
    QString target;
    if (!writeQueueFile(intake, name, operators::indentedJson(object), &target)) {
        warn(parent, ProductionTexts::tr("Could not queue file:\n%1").arg(target));
        return false;
    }
    if (writtenPath)
        *writtenPath = target;
    return true;
}

QString renderJobOutputRoute(int routeIndex)
{
    switch (ProductionRoute(routeIndex)) {
    case ProductionRoute::OfficialDriver:
        return QStringLiteral("official-driver");
    case ProductionRoute::PdfHandoff:
        return QStringLiteral("pdf-file");
    case ProductionRoute::QueueOnly:
        return QStringLiteral("queue-only");
    default:
        return QStringLiteral("talv-rip");
    }
}

QString recordTotalChangedText(const ProductionTicketForm &form, talv::plugins::PluginManager *manager)
{
    if (!form.recordRangeEnabled)
        return QString();
    const int total = dataFileRecordCount(form.dataFilePath, manager);
    if (total < 0 || total == form.recordMaximum)
        return QString();
    return ProductionTexts::tr("The ticket counts %1 records in the data file %2, but it now holds %3.")
        .arg(QString::number(form.recordMaximum), QDir::toNativeSeparators(form.dataFilePath.trimmed()),
            QString::number(total));
}

QJsonArray gatherRenderJobRecords(
    const ProductionTicketForm &form, talv::plugins::PluginManager *manager, QString *error)
{
    QJsonArray data;
    const QString path = form.dataFilePath.trimmed();
    const TakenRange range = takenRange(form);
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        QString readError;
        bool recordFile = true;
        if (suffix == QLatin1String("csv"))
            readError = gatherCsv(path, range, data);
        else if (suffix == QLatin1String("json"))
            readError = gatherJson(path, range, data);
        else if (suffix == QLatin1String("xlsx"))
            readError = gatherExcel(manager, path, range, data);
        else
            recordFile = false;
        // A record file that gives no record never becomes a placeholder run.
        if (recordFile && (!readError.isEmpty() || data.isEmpty())) {
            if (error)
                *error = !readError.isEmpty() ? readError
                                              : ProductionTexts::tr("The data file %1 gave no records in the "
                                                                    "selected range.")
                                                    .arg(QDir::toNativeSeparators(path));
            return {};
        }
    }
    if (data.isEmpty()) {
        QJsonObject placeholder;
        if (!path.isEmpty())
            placeholder.insert(QStringLiteral("_dataFile"), path);
        data.append(placeholder);
    }
    return data;
}

namespace {

// The render job without its ticket: the ticket carries the readiness, which judges this job.
QJsonObject renderJobRecord(const ProductionTicketForm &form, const QJsonArray &data)
{
    QJsonObject job;
    job.insert(QStringLiteral("format"), QStringLiteral("TALV_AUTOMATION_JOB"));
    job.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    job.insert(QStringLiteral("jobId"), newRecordId());
    job.insert(QStringLiteral("createdAt"), isoUtcNow());
    job.insert(QStringLiteral("template"), form.document ? form.document->fileName() : QString());
    job.insert(QStringLiteral("printer"), form.targetPrinter);
    job.insert(QStringLiteral("quantity"), form.quantity);
    job.insert(QStringLiteral("data"), data);
    job.insert(QStringLiteral("recordFirst"), 1);
    job.insert(QStringLiteral("recordLast"), data.size());
    job.insert(QStringLiteral("sourceRecordFirst"), form.recordRangeEnabled ? form.recordFirst : 1);
    job.insert(QStringLiteral("sourceRecordLast"), form.recordRangeEnabled ? form.recordLast : 1);
    job.insert(QStringLiteral("sourceRecordTotal"), form.recordRangeEnabled ? form.recordMaximum : 0);
    job.insert(QStringLiteral("selectedRecordCount"), data.size());
    job.insert(QStringLiteral("estimatedLabelCount"), computeEstimatedLabelCount(form));
    job.insert(QStringLiteral("outputRoute"), renderJobOutputRoute(form.routeIndex));
    job.insert(QStringLiteral("scheduledAt"), scheduledAtText(form.scheduleEnabled, form.scheduleTime));
    const QJsonObject color = buildMediaColorManagementJson(form.mediaProfile);
    if (!color.isEmpty())
        job.insert(QStringLiteral("color"), color);
    return job;
}

} // namespace

QJsonObject buildRenderJob(const ProductionTicketForm &form, const QJsonArray &data)
{
    QJsonObject job = renderJobRecord(form, data);
    job.insert(QStringLiteral("productionTicket"), buildProductionTicket(form));
    return job;
}

QString renderJobRefusal(const ProductionTicketForm &form, const QJsonArray &data)
{
    talv::plugins::AutomationJobVerdictOptions options;
    // The server renders the job from its processing folder; the template is the label's own
    // absolute path.
    options.jobPath = QDir(automationIntakeFolder()).filePath(QStringLiteral("render.automation-job.json"));
    if (form.document)
        options.templateFields = model::labelMergeFields(*form.document);
    return talv::plugins::judgeAutomationJob(renderJobRecord(form, data), options).message;
}

namespace {

// What one queueing button is called in its messages.
struct QueueKind
{
    const char *saveQuestion;
    const char *stillUnsaved;
    const char *blocked;
};

const QueueKind kTicketKind { QT_TRANSLATE_NOOP("quorvel::MainWindow",
                                  "The label must be saved before queuing a production ticket. Save it now?"),
    QT_TRANSLATE_NOOP("quorvel::MainWindow",
        "Production ticket was not queued because the label is still unsaved or modified."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "Production ticket was not queued:\n%1") };
const QueueKind kRenderJobKind { QT_TRANSLATE_NOOP("quorvel::MainWindow",
                                     "The label must be saved before queuing a render job. Save it now?"),
    QT_TRANSLATE_NOOP("quorvel::MainWindow",
        "Render job was not queued because the label is still unsaved or modified."),
    QT_TRANSLATE_NOOP("quorvel::MainWindow", "Render job was not queued:\n%1") };

// The save gate and the readiness gate that every queueing passes: the label saved (offering
// Save), then no blocking issue. False when nothing may be queued; the user has been told. The
// form is read again after a save.
bool passesQueueGates(const TicketActionContext &context, const QueueKind &kind, ProductionTicketForm *form)
{
    ProductionPrompter &prompter = ProductionPrompter::current();
    const auto saved = [](const model::Model *document) {
        return document && !document->fileName().trimmed().isEmpty() && !document->isModified();
    };
    *form = context.form();
    if (!saved(form->document)) {
        const QMessageBox::StandardButton answer = prompter.question(context.dialog, title(),
            ProductionTexts::tr(kind.saveQuestion), QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save);
        if (answer != QMessageBox::Save)
            return false;
        if (context.host->fileSave)
            context.host->fileSave();
        *form = context.form();
        if (!saved(form->document)) {
            warn(context.dialog, ProductionTexts::tr(kind.stillUnsaved));
            return false;
        }
    }

    const ProductionReadiness readiness = evaluateProductionReadiness(*form);
    if (!readiness.isQueueable()) {
        warn(context.dialog, ProductionTexts::tr(kind.blocked).arg(readiness.blockingIssues.join(QLatin1Char('\n'))));
        if (context.refreshTicket)
            context.refreshTicket();
        return false;
    }
    // Read again now: the dialog's record count may be older than the file, and a run queued
    // from a file that cannot be read would print placeholder labels.
    const QString dataProblem = dataFileProblem(form->dataFilePath, context.pluginManager);
    if (!dataProblem.isEmpty()) {
        warn(context.dialog, dataProblem + QLatin1Char('\n') + ProductionTexts::tr("Nothing was queued."));
        if (context.refreshTicket)
            context.refreshTicket();
        return false;
    }
    return true;
}

} // namespace

void queueProductionTicket(const TicketActionContext &context)
{
    ProductionTicketForm form;
    if (!passesQueueGates(context, kTicketKind, &form))
        return;
    const QString changed = recordTotalChangedText(form, context.pluginManager);
    if (!changed.isEmpty()) {
        warn(context.dialog,
            changed + QLatin1Char(' ') + ProductionTexts::tr("The ticket has been read again; check it and queue again.")
                + QLatin1Char('\n') + ProductionTexts::tr("Nothing was queued."));
        if (context.refreshTicket)
            context.refreshTicket();
        return;
    }
    QString written;
    if (!queueFileToAutomationIncoming(context.dialog, documentShortName(form.document),
            buildProductionTicket(form), QStringLiteral("production-ticket"), &written))
        return;
    context.host->status(ProductionTexts::tr("Production ticket queued"));
    // What happens to it, said as it happens: a ticket describes the run and is filed, never
    // printed; the render job prints it.
    ProductionPrompter::current().message(context.dialog, QMessageBox::Information, title(),
        ProductionTexts::tr("Production ticket queued in:\n%1").arg(written) + QLatin1String("\n\n")
            + ProductionTexts::tr("The label server files the ticket with the run's record and prints nothing from "
                                  "it; Queue Render Job queues the labels to print."));
}

void queueRenderJob(const TicketActionContext &context)
{
    ProductionPrompter &prompter = ProductionPrompter::current();
    ProductionTicketForm form = context.form();
    // A route the label server does not hand off would end as a job "done" with nothing handed
    // on: it is refused first, before anything is asked or queued.
    if (!talv::process::isHandedOffRoute(renderJobOutputRoute(form.routeIndex))) {
        warn(context.dialog,
            ProductionTexts::tr("Render job was not queued:\n%1")
                .arg(ProductionTexts::tr("The label server does not hand off the route \"%1\": it prints through the "
                                         "official printer driver or hands the job to the RIP. Choose one of those "
                                         "routes, export the labels for a PDF or TIFF handoff, or use Queue Ticket to "
                                         "queue the ticket alone.")
                         .arg(form.routeText)));
        return;
    }
    if (!passesQueueGates(context, kRenderJobKind, &form))
        return;

    // The short-run target asks; it refuses nothing.
    const qint64 estimate = computeEstimatedLabelCount(form);
    if (estimate > kShortRunLimit
        && prompter.question(context.dialog, title(),
               ProductionTexts::tr("This job is estimated at %1 labels, above the 5000-label short-run target. "
                                   "Queue it anyway?")
                   .arg(estimate),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
        return;

    // Gathered first: the ticket's range was counted on the file as the dialog last read it, and
    // a job of fewer records than its ticket would print other labels than the ticket says.
    QString gatherError;
    const QJsonArray records = gatherRenderJobRecords(form, context.pluginManager, &gatherError);
    if (!gatherError.isEmpty()) {
        warn(context.dialog, gatherError + QLatin1Char('\n') + ProductionTexts::tr("Nothing was queued."));
        return;
    }
    if (form.recordRangeEnabled) {
        // The ticket describes the file as the dialog last read it (its record total and the
        // range within it); a file rewritten since then is refused and read again, so that the
        // job, its estimate and its ticket all count the records it holds.
        const TakenRange range = takenRange(form);
        const qint64 counted = qint64(range.upper) - range.first + 1;
        QString changed = recordTotalChangedText(form, context.pluginManager);
        if (records.size() != counted)
            changed = ProductionTexts::tr("The ticket counts %1 records (records %2 to %3), but the data file %4 "
                                          "now gives %5 in that range.")
                          .arg(QString::number(counted), QString::number(range.first),
                              QString::number(range.upper), QDir::toNativeSeparators(form.dataFilePath.trimmed()),
                              QString::number(records.size()));
        if (!changed.isEmpty()) {
            warn(context.dialog,
                changed + QLatin1Char(' ')
                    + ProductionTexts::tr("The ticket has been read again; check it and queue again.")
                    + QLatin1Char('\n') + ProductionTexts::tr("Nothing was queued."));
            if (context.refreshTicket)
                context.refreshTicket();
            return;
        }
    }

    // The renderer's own verdict: a job it would file under error is not queued.
    const QString refusal = renderJobRefusal(form, records);
    if (!refusal.isEmpty()) {
        warn(context.dialog, ProductionTexts::tr("Render job was not queued:\n%1").arg(refusal));
        return;
    }
    const QJsonObject job = buildRenderJob(form, records);
    QString written;
    if (!queueFileToAutomationIncoming(context.dialog, documentShortName(form.document), job,
            QStringLiteral("automation-job"), &written))
        return;
    context.host->status(ProductionTexts::tr("Render job queued"));
    prompter.message(context.dialog, QMessageBox::Information, title(),
        ProductionTexts::tr("Render job queued in:\n%1").arg(written));
}

} // namespace quorvel::production
