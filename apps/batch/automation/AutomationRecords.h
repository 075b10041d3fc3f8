#pragma once

// The record engine of an automation job: augmentation (operator-form values, record number,
// date, serial, conditional and calculated fields), filtering, sorting, the record range and
// the per-record copies, and the hand-off of the result as a merge CSV or as variables.
// Every stage copies; none changes the job or its input list.

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <talv/plugins/AutomationJobRules.h>

class QTemporaryFile;

namespace talv::plugins {
class AutomationJobPatternCache;
}

namespace talv::batch {

using talv::plugins::AutomationJobPatternCache;

// Most labels one job may print: its expanded records times its "quantity". The same limit
// that the job checks of the server and the intake plug-ins apply.
constexpr int kAutomationLabelLimit = talv::plugins::automationJobLabelLimit;

// Most characters that a job's own rules may write into its records, all records together:
// operator-form values, serials with their prefix and suffix, conditional and calculated
// values. Templates that feed on each other grow without end; such a job fails instead of
// exhausting the memory of the run.
constexpr qsizetype kAutomationFieldTextLimit = qsizetype(32) * 1024 * 1024;

// One augmented record per element of "data", in order. When the values the job writes would
// pass kAutomationFieldTextLimit, an empty list and the message in error.
QJsonArray augmentedAutomationData(
    const QJsonObject &job, AutomationJobPatternCache &patterns, QString &error);

// One condition ("field", "op", "value") on one record. A "regex" pattern is compiled through
// patterns, so a job's pattern compiles once however many records it is tested on.
bool automationRecordMatchesFilter(
    const QJsonObject &record, const QJsonObject &condition, AutomationJobPatternCache &patterns);

// templateText with every {name} replaced by the record's field as text.
QString calculatedTemplateValue(const QString &templateText, const QJsonObject &record);

// Stable sort by the job's "sort" keys in the current locale's collation.
QJsonArray sortedAutomationData(const QJsonArray &records, const QJsonObject &job);

// Augmented, filtered and sorted records; empty with error set when augmentation fails.
QJsonArray preparedAutomationData(
    const QJsonObject &job, AutomationJobPatternCache &patterns, QString &error);

// Elements "recordFirst" to "recordLast" (counted from 1, inclusive) of job["data"].
QJsonArray selectedAutomationData(const QJsonObject &job);

// Each record repeated by its "quantityField" count, copies numbered in "talvCopyIndex" and
// "talvCopyNumber"; the list unchanged when the job names no such field. On a bad count, or
// when the labels (copies times "quantity") would exceed kAutomationLabelLimit, an empty list
// and the message in error. The limit is checked before any copy is made.
QJsonArray expandedAutomationDataByQuantity(
    const QJsonArray &records, const QJsonObject &job, QString &error);

// Field name to text of the first record; empty for an empty list.
QMap<QString, QString> firstAutomationRecordVariables(const QJsonArray &records);

// The text of the merge CSV for records: a header of every field name in first-seen order,
// then one line per record; every cell quoted. Empty with error set when a record is not an
// object or no record has a field.
QByteArray automationCsv(const QJsonArray &records, QString &error);

// Writes automationCsv(records) into file (not yet open) and closes it.
bool writeAutomationCsv(const QJsonArray &records, QTemporaryFile &file, QString &error);

} // namespace talv::batch
