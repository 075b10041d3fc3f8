#pragma once

// Reading an automation job file (format "TALV_AUTOMATION_JOB") for the batch renderer and
// judging it with the one verdict of the plug-in SDK (AutomationJobVerdict.h), which every
// other road that takes jobs calls too; the value-to-text rule and the field-name lists.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <talv/plugins/AutomationJobVerdict.h>

namespace talv::batch {

using talv::plugins::AutomationJobPatternCache;

// The fields the record engine writes into records, besides those the job names.
extern const char *const kRecordIndexField; // "talvRecordIndex"
extern const char *const kRecordNumberField; // "talvRecordNumber"
extern const char *const kDateField; // "talvDate"
extern const char *const kDateTimeField; // "talvDateTime"
extern const char *const kCopyIndexField; // "talvCopyIndex"
extern const char *const kCopyNumberField; // "talvCopyNumber"

// Widest zero-padded serial a job may ask for; wider ones are refused by the checks.
constexpr int kAutomationMaxPadWidth = talv::plugins::automationJobMaxPadWidth;

// Largest automation job file read (the label server's limit for the job files it reads, too).
constexpr qint64 kAutomationJobFileLimit = 64 * 1024 * 1024;

// Reads the job file as --automation-job does (a regular file of at most
// kAutomationJobFileLimit bytes, a JSON object, no number beyond 64 bits) and gives the verdict
// on it, the template looked for beside the file when checkTemplate is set and a printer
// required when requirePrinter is. Regular expressions of the job are compiled into patterns,
// once each, for the record engine to reuse.
talv::plugins::AutomationJobVerdict judgeAutomationJobFile(const QString &path, bool checkTemplate,
    AutomationJobPatternCache &patterns, bool requirePrinter = true);

// The verdict without the template, as a flag and a message; job receives the job with its
// defaults as soon as the file parses, also on a later fault.
bool loadAutomationJob(
    const QString &path, QJsonObject &job, QString &error, AutomationJobPatternCache &patterns);
bool loadAutomationJob(const QString &path, QJsonObject &job, QString &error);

// The verdict on a job object without its template.
bool validateAutomationJob(const QJsonObject &job, QString &error, AutomationJobPatternCache &patterns);

// "operatorForm"."fields", or an empty array.
QJsonArray operatorFormFields(const QJsonObject &job);
// The form's field names, trimmed, without empties and repeats.
QStringList operatorRuntimeFieldNames(const QJsonObject &job);
// Every field name that the job adds to its records, in the order the preview reports them.
QStringList automationGeneratedFieldNames(const QJsonObject &job);

// The text of object[key]: strings as they are, whole numbers with every digit, other numbers
// in their shortest exact form, bools as
// "true"/"false", anything else (null, arrays, objects, a missing key) as the empty text.
QString jsonStringValue(const QJsonObject &object, const QString &key);

// A whole number in the 32-bit range, else defaultValue (fractions and strings included).
int jobInt(const QJsonObject &object, const QString &key, int defaultValue);
// A whole number of 64 bits, else defaultValue.
qint64 jobInteger(const QJsonObject &object, const QString &key, qint64 defaultValue);
// A JSON string's text, else the empty text.
QString jobText(const QJsonObject &object, const QString &key);
// The size of an array member; 0 for a missing key or another type.
int jobArraySize(const QJsonObject &object, const QString &key);

} // namespace talv::batch
