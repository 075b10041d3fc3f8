#pragma once

// The shared check of an automation job record (format "TALV_AUTOMATION_JOB"). Header-only and
// Qt Core only: every intake plug-in compiles it whole, so they all give the same verdict and
// the same message for the same job.

#include "AutomationJobRules.h"
#include "AutomationResult.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <limits>

namespace talv {
namespace plugins {

// The job's printer: a string names it; an object names it by its "model", or by its "id" when
// the model is empty; anything else names none (empty text).
inline QString automationJobPrinterName(const QJsonObject &job)
{
    const QJsonValue printer = job.value(QLatin1String("printer"));
    if (printer.isString())
        return printer.toString();
    if (printer.isObject()) {
        const QJsonObject object = printer.toObject();
        const QString model = automationJobTextValue(object.value(QLatin1String("model")));
        return model.isEmpty() ? automationJobTextValue(object.value(QLatin1String("id"))) : model;
    }
    return QString();
}

namespace detail {

inline bool refuseAutomationJob(AutomationResult &result, const QString &message)
{
    result.errors.append(message);
    return false;
}

inline qint64 automationJobArraySize(const QJsonObject &job, const char *key)
{
    const QJsonValue value = job.value(QLatin1String(key));
    return value.isArray() ? qint64(value.toArray().size()) : 0;
}

} // namespace detail

// Checks a job and stops at its first fault. Appends at most one message to result.errors;
// never touches success, warnings or the two paths. "format" and "schemaVersion" always go
// into result.metadata, the other keys only for an accepted job. formatMessage is the caller's
// text for a record of another kind; its %1 receives the job's "format".
inline bool validateAutomationJobContract(
    const QJsonObject &job, AutomationResult &result, const QString &formatMessage)
{
    using detail::refuseAutomationJob;

    const QString format = automationJobTextValue(job.value(QLatin1String("format")));
    result.metadata.insert(QStringLiteral("format"), format);
    result.metadata.insert(
        QStringLiteral("schemaVersion"), automationJobTextValue(job.value(QLatin1String("schemaVersion"))));

    if (format != QLatin1String("TALV_AUTOMATION_JOB"))
        return refuseAutomationJob(result, formatMessage.arg(format));

    const QString jobTemplate = automationJobTextValue(job.value(QLatin1String("template")));
    if (jobTemplate.isEmpty())
        return refuseAutomationJob(result, QStringLiteral("Automation job template is required."));

    const QString printer = automationJobPrinterName(job);
    if (printer.isEmpty())
        return refuseAutomationJob(result, QStringLiteral("Automation job printer is required."));

    const int quantity = automationJobIntValue(job.value(QLatin1String("quantity")), 0);
    if (quantity <= 0)
        return refuseAutomationJob(
            result, QStringLiteral("Automation job quantity must be greater than zero."));

    const qint64 recordCount = detail::automationJobArraySize(job, "data");
    if (recordCount == 0)
        return refuseAutomationJob(result, QStringLiteral("Automation job data array is required."));

    if (!validateAutomationJobNumbers(job, result.errors))
        return false;

    // A count beyond the int range cannot be named by a 32-bit recordLast anyway.
    const int defaultLast = int(qMin<qint64>(recordCount, std::numeric_limits<int>::max()));
    const int recordFirst = automationJobIntValue(job.value(QLatin1String("recordFirst")), 1);
    const int recordLast = automationJobIntValue(job.value(QLatin1String("recordLast")), defaultLast);
    if (recordFirst < 1)
        return refuseAutomationJob(result, QStringLiteral("Automation job recordFirst must be at least 1."));
    if (recordLast < recordFirst)
        return refuseAutomationJob(result,
            QStringLiteral("Automation job recordLast must be greater than or equal to recordFirst."));
    if (recordLast > recordCount)
        return refuseAutomationJob(
            result, QStringLiteral("Automation job recordLast exceeds data record count."));

    if (job.contains(QLatin1String("serial"))) {
        const QJsonValue serialValue = job.value(QLatin1String("serial"));
        if (!serialValue.isObject())
            return refuseAutomationJob(result, QStringLiteral("Automation job serial must be an object."));
        const QJsonObject serial = serialValue.toObject();
        // The field is not trimmed: a blank is a usable field name for the renderer.
        if (automationJobTextValue(serial.value(QLatin1String("field"))).isEmpty())
            return refuseAutomationJob(result, QStringLiteral("Automation job serial.field is required."));
        if (automationJobIntValue(serial.value(QLatin1String("step")), 1) == 0)
            return refuseAutomationJob(result, QStringLiteral("Automation job serial.step cannot be zero."));
        if (automationJobIntValue(serial.value(QLatin1String("padWidth")), 0) < 0)
            return refuseAutomationJob(
                result, QStringLiteral("Automation job serial.padWidth cannot be negative."));
    }

    if (job.contains(QLatin1String("calculated"))) {
        const QJsonValue calculatedValue = job.value(QLatin1String("calculated"));
        if (!calculatedValue.isObject())
            return refuseAutomationJob(
                result, QStringLiteral("Automation job calculated must be an object."));
        const QJsonObject calculated = calculatedValue.toObject();
        if (calculated.isEmpty())
            return refuseAutomationJob(
                result, QStringLiteral("Automation job calculated must contain fields."));
        for (auto it = calculated.constBegin(); it != calculated.constEnd(); ++it) {
            if (it.key().trimmed().isEmpty() || !it.value().isString())
                return refuseAutomationJob(result,
                    QStringLiteral("Automation job calculated fields must use non-empty string templates."));
        }
    }

    if (job.contains(QLatin1String("quantityField"))
        && automationJobTextValue(job.value(QLatin1String("quantityField"))).trimmed().isEmpty())
        return refuseAutomationJob(
            result, QStringLiteral("Automation job quantityField must be a non-empty field name."));

    // One cache for both checks, so a pattern named in the form and in a filter compiles once.
    AutomationJobPatternCache patterns;
    if (!validateAutomationJobOperatorForm(job, result.errors, patterns))
        return false;
    if (!validateAutomationJobDataRules(job, result.errors, patterns))
        return false;
    if (!validateAutomationJobLabelLimit(job, result.errors))
        return false;

    const QStringList runtimeFields = automationJobRuntimeFieldNames(job);
    const QJsonObject rip = job.value(QLatin1String("rip")).toObject();
    const QJsonValue routeValue = job.value(QLatin1String("outputRoute"));
    QVariantMap &metadata = result.metadata;
    metadata.insert(
        QStringLiteral("automationJobId"), automationJobTextValue(job.value(QLatin1String("jobId"))));
    metadata.insert(QStringLiteral("template"), jobTemplate);
    metadata.insert(QStringLiteral("printer"), printer);
    metadata.insert(QStringLiteral("quantity"), quantity);
    metadata.insert(QStringLiteral("recordCount"), recordCount);
    metadata.insert(QStringLiteral("recordFirst"), recordFirst);
    metadata.insert(QStringLiteral("recordLast"), recordLast);
    metadata.insert(QStringLiteral("filterCount"), detail::automationJobArraySize(job, "filters"));
    metadata.insert(QStringLiteral("sortFieldCount"), detail::automationJobArraySize(job, "sort"));
    metadata.insert(
        QStringLiteral("conditionalRuleCount"), detail::automationJobArraySize(job, "conditional"));
    metadata.insert(QStringLiteral("operatorFormFieldCount"), qint64(runtimeFields.size()));
    metadata.insert(QStringLiteral("runtimeVariableFields"), runtimeFields);
    metadata.insert(
        QStringLiteral("whiteMode"), automationJobTextValue(rip.value(QLatin1String("whiteMode"))));
    metadata.insert(
        QStringLiteral("screening"), automationJobTextValue(rip.value(QLatin1String("screening"))));
    metadata.insert(QStringLiteral("outputRoute"),
        routeValue.isString() ? routeValue.toString() : QStringLiteral("talv-rip"));
    return true;
}

} // namespace plugins
} // namespace talv
