#include "automation/AutomationMode.h"

#include "automation/AutomationJob.h"
#include "automation/AutomationPreview.h"
#include "automation/AutomationRecords.h"
#include "automation/AutomationTemplate.h"

#include "OutputFile.h"
#include "ProjectMode.h"
#include "RenderOutput.h"
#include "SpoolStep.h"

#include "format/XmlLabelParser.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/LabelFields.h"
#include "model/Model.h"
#include "model/PageRenderer.h"
#include "model/Variables.h"
#include "templates/Frame.h"

#include <talv/plugins/AutomationJobContract.h>
#include <talv/plugins/AutomationJobRules.h>
#include <talv/plugins/AutomationJobVerdict.h>

#include <QDebug>
#include <QJsonDocument>
#include <QPrinter>
#include <QTemporaryFile>

#include <cstdio>
#include <limits>
#include <memory>

namespace talv::batch {

namespace {

// The kind the expanded records are handed over in, whatever merge source the template has:
// only a keyed comma source reads back exactly the CSV that writeAutomationCsv writes.
const char *const kAutomationMergeKind = "Text/Comma/Line1Keys";

int failWith(const QString &error)
{
    qWarning() << "Error:" << error;
    return -1;
}

bool writeStandardOutput(const QByteArray &bytes)
{
    const bool written
        = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    return std::fflush(stdout) == 0 && written;
}

struct RenderRequest
{
    QString templatePath;
    QJsonArray expanded;
    int quantity = 1;
    QVariantMap summary;
};

void reportFileError(const QString &reason, const QString &fileName)
{
    QDebug line = qWarning();
    line.noquote() << QStringLiteral("Error:") << reason;
    line.quote() << fileName;
}

int renderAutomationJob(const BatchOptions &options, const RenderRequest &request)
{
    std::unique_ptr<quorvel::model::Model> model(
        quorvel::model::XmlLabelParser::readFile(request.templatePath));
    if (!model) {
        qWarning() << "Error: could not read automation job template.";
        return -1;
    }
    warnFontSubstitutions(*model);
    const quorvel::model::Frame *frame = model->frame(QStringLiteral("0"));
    if (!frame) {
        qWarning() << "Error: the automation job template has no label frame:" << request.templatePath;
        return -1;
    }
    // As in project mode: the start position lies on the first sheet.
    int first = 1;
    if (!readCountOption("first", options.first, 1, qMax(1, frame->nLabels()), &first))
        return -1;

    const QString outputName = outputFileName(options.output);
    qDebug() << "Output =" << outputName;
    OutputFile output(outputName);
    QString reason;
    if (!output.check(&reason)) {
        reportFileError(reason, outputName);
        return -1;
    }

    // Records that hold none of the fields the label reads would print every field empty. The
    // label's own merge file does not tell: it is often not there where the job is rendered.
    const QStringList templateFields = quorvel::model::labelMergeFields(*model);
    const QString noFields = talv::plugins::automationJobTemplateFieldsRefusal(request.expanded, templateFields);
    if (!noFields.isEmpty())
        return failWith(noFields);

    // Every expanded record reaches its label through the merge CSV, also when the template
    // has no merge data or its own merge file is unreadable now. No record's values become
    // variables: a record whose field is empty would print the first record's value there.
    QTemporaryFile csv;
    QString error;
    if (!writeAutomationCsv(request.expanded, csv, error))
        return failWith(error);
    quorvel::merge::Merge *merge
        = quorvel::merge::Factory::createMerge(QString::fromLatin1(kAutomationMergeKind));
    model->setMerge(merge);
    merge->setSource(csv.fileName());
    // Read whole: the records are in memory, and a run killed from here on (a stopping
    // server's render) leaves none of them behind in the temporary folder.
    csv.remove();
    if (!merge->lastError().isEmpty() || merge->recordList().size() != request.expanded.size())
        return failWith(
            QStringLiteral("automation job records could not be handed to the template: %1 of %2 read. %3")
                .arg(merge->recordList().size())
                .arg(request.expanded.size())
                .arg(merge->lastError())
                .trimmed());

    QPrinter printer(QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(output.writePath());

    quorvel::model::PageRenderer renderer(model.get());
    renderer.setNCopies(request.quantity);
    renderer.setStartItem(first - 1);
    renderer.setIsCollated(options.collate);
    renderer.setAreGroupsContiguous(!options.group);
    renderer.setPrintOutlines(options.outlines);
    renderer.setPrintCropMarks(options.cropMarks);
    renderer.setPrintReverse(options.reverse);
    // A label problem names the record of the job's "data" to mend, not its place in the run
    // that the job's first record, filters, sort and copies made.
    QList<int> recordNumbers;
    for (const QJsonValue &record : request.expanded)
        recordNumbers.append(
            record.toObject().value(QLatin1String(talv::plugins::kAutomationRecordNumberField)).toInt(-1));
    renderer.setRecordNumbers(recordNumbers);
    if (!printAndCommit(renderer, printer, &output))
        return -1;

    if (options.spoolDirSet
        && !spoolRenderedOutput(
            options.spoolDir, outputName, printer.resolution(), request.summary, SpoolMode::AutomationJob))
        return -1;
    return 0;
}

} // namespace

QVariantMap automationSpoolSummary(const QJsonObject &job, const QString &templatePath, int preparedCount,
    int selectedCount, int renderedCount)
{
    const QJsonObject rip = job.value(QLatin1String("rip")).toObject();
    const QJsonValue route = job.value(QLatin1String("outputRoute"));
    QVariantMap summary;
    summary.insert(QStringLiteral("inputFormat"), QStringLiteral("TALV_AUTOMATION_JOB"));
    summary.insert(QStringLiteral("automationJobId"), jobText(job, QStringLiteral("jobId")));
    summary.insert(QStringLiteral("template"), templatePath);
    summary.insert(QStringLiteral("quantity"), jobInt(job, QStringLiteral("quantity"), 0));
    summary.insert(QStringLiteral("recordCount"), jobArraySize(job, QStringLiteral("data")));
    summary.insert(QStringLiteral("recordFirst"), jobInt(job, QStringLiteral("recordFirst"), 1));
    summary.insert(QStringLiteral("recordLast"), jobInt(job, QStringLiteral("recordLast"), preparedCount));
    summary.insert(QStringLiteral("filteredRecordCount"), preparedCount);
    summary.insert(QStringLiteral("selectedRecordCount"), selectedCount);
    summary.insert(QStringLiteral("renderedRecordCount"), renderedCount);
    summary.insert(QStringLiteral("filterCount"), jobArraySize(job, QStringLiteral("filters")));
    summary.insert(QStringLiteral("sortFieldCount"), jobArraySize(job, QStringLiteral("sort")));
    summary.insert(QStringLiteral("conditionalRuleCount"), jobArraySize(job, QStringLiteral("conditional")));
    summary.insert(QStringLiteral("quantityField"), jobText(job, QStringLiteral("quantityField")));
    summary.insert(QStringLiteral("operatorFormFieldCount"), int(operatorFormFields(job).size()));
    summary.insert(QStringLiteral("runtimeVariableFields"), operatorRuntimeFieldNames(job));
    summary.insert(QStringLiteral("generatedVariableFields"), automationGeneratedFieldNames(job));
    summary.insert(
        QStringLiteral("outputRoute"), route.isString() ? route.toString() : QStringLiteral("talv-rip"));
    summary.insert(QStringLiteral("printer"), talv::plugins::automationJobPrinterName(job));
    summary.insert(QStringLiteral("whiteMode"), jobText(rip, QStringLiteral("whiteMode")));
    summary.insert(QStringLiteral("screening"), jobText(rip, QStringLiteral("screening")));
    return summary;
}

int runAutomationJobMode(const BatchOptions &options)
{
    if (!options.positional.isEmpty()) {
        qWarning() << "Error: --automation-job cannot be combined with a positional project file.";
        return -1;
    }
    // The job names its records, copies, printer and values; an option that would name them
    // too is not read, so a run with one would print other labels than the caller asked for.
    QStringList unread;
    const auto notRead = [&unread](bool given, const char *name) {
        if (given)
            unread.append(QString::fromLatin1(name));
    };
    notRead(options.printerSet, "--printer");
    notRead(options.inputSet, "--input");
    notRead(options.sheetsSet, "--sheets");
    notRead(options.copiesSet, "--copies");
    notRead(!options.defines.isEmpty(), "--define");
    // The render options are read with the preview as well, which writes nothing: a caller may
    // switch the preview on and off in one command line.
    if (!unread.isEmpty()) {
        qWarning().noquote()
            << QStringLiteral("Error: --automation-job cannot be combined with %1.").arg(unread.join(QStringLiteral(", ")));
        return -1;
    }

    // One cache for the whole run: each of the job's patterns compiles once, in the checks,
    // and the record engine reuses it for every record.
    talv::plugins::AutomationJobPatternCache patterns;
    // The one verdict that every road calls: the checks, the prepared and selected records and
    // their label count; the preview reads no template, so only the render looks for it. A
    // printer is needed only by the spool, which hands the output to one.
    const talv::plugins::AutomationJobVerdict verdict = judgeAutomationJobFile(options.automationJob,
        !options.automationPreview, patterns, options.spoolDirSet);
    if (!verdict.accepted)
        return failWith(verdict.message);
    const QJsonObject &job = verdict.job;
    const QJsonArray &prepared = verdict.prepared;

    QJsonObject working = job;
    working.insert(QStringLiteral("sourceRecordCount"), jobArraySize(job, QStringLiteral("data")));
    working.insert(QStringLiteral("data"), prepared);
    working.insert(QStringLiteral("preparedRecordCount"), int(prepared.size()));

    const QJsonArray &selected = verdict.selected;
    QString error;
    const QJsonArray expanded = expandedAutomationDataByQuantity(selected, job, error);
    if (!error.isEmpty())
        return failWith(error);

    if (options.automationPreview) {
        bool ok = false;
        const int limit = options.automationPreviewLimit.toInt(&ok, 10);
        if (!ok || limit < 0) {
            qWarning() << "Error: --automation-preview-limit must be zero or greater.";
            return -1;
        }
        const QJsonObject preview = automationPreviewJson(working, selected, expanded, limit);
        if (!writeStandardOutput(QJsonDocument(preview).toJson(QJsonDocument::Indented))) {
            qWarning() << "Error: could not write the automation preview to standard output.";
            return -1;
        }
        return 0;
    }

    RenderRequest request;
    request.expanded = expanded;
    request.quantity = jobInt(job, QStringLiteral("quantity"), 0);
    // Checked like project mode's "--first", before anything is read or written; the template's
    // sheet bounds it further once it is read.
    int first = 1;
    if (options.firstSet
        && !readCountOption("first", options.first, 1, std::numeric_limits<int>::max(), &first))
        return -1;

    request.templatePath = verdict.templatePath;
    qDebug() << "Automation job =" << options.automationJob;
    qDebug() << "Project file =" << request.templatePath;
    if (!checkAutomationTemplateFiles(request.templatePath, error))
        return failWith(error);

    request.summary = automationSpoolSummary(
        job, request.templatePath, int(prepared.size()), int(selected.size()), int(expanded.size()));
    return renderAutomationJob(options, request);
}

} // namespace talv::batch
