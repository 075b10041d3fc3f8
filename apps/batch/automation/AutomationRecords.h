#pragma once

// The record engine of an automation job, as the plug-in SDK holds it (AutomationJobRecords.h,
// the stages every road's verdict runs), and the hand-off of its result to the label project as
// a merge CSV or as variables.

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <talv/plugins/AutomationJobRecords.h>

class QTemporaryFile;

namespace talv::batch {

using talv::plugins::AutomationJobPatternCache;

// Most labels one job may print; a job past it is refused naming the count.
constexpr qint64 kAutomationLabelBound = talv::plugins::automationJobMaxLabels;

// Most characters that a job's own rules may write into its records, all records together.
constexpr qsizetype kAutomationFieldTextLimit = talv::plugins::automationJobFieldTextLimit;

using talv::plugins::augmentedAutomationData;
using talv::plugins::automationRecordMatchesFilter;
using talv::plugins::calculatedTemplateValue;
using talv::plugins::expandedAutomationDataByQuantity;
using talv::plugins::preparedAutomationData;
using talv::plugins::selectedAutomationData;
using talv::plugins::sortedAutomationData;

// The text of the merge CSV for records: a header of every field name in first-seen order,
// then one line per record; every cell quoted. Empty with error set when a record is not an
// object or no record has a field.
QByteArray automationCsv(const QJsonArray &records, QString &error);

// Writes automationCsv(records) into file (not yet open) and closes it.
bool writeAutomationCsv(const QJsonArray &records, QTemporaryFile &file, QString &error);

} // namespace talv::batch
