/*
 * Holds the records a data source has read and turns its loosely typed options into plain values.
 * A derived open() calls clearStore() and then appends; the read methods answer from the two lists
 * until the next open. appendRecord() and, through it, appendJsonRecords() extend the field list
 * as they go, while appendRowRecords() adds records only and leaves the field list to its caller.
 * Lists and maps are Qt's implicitly shared types, so returning them is cheap and a copy handed
 * out is not changed by a later open.
 */
#include "DataSourcePlugin.h"

#include <talv/plugins/DataValueText.h>

#include <QMap>

#include <algorithm>

namespace talv {
namespace plugins {

namespace {

// The value stored under key, or an invalid variant when the key is absent.
bool lookUp(const DataSourceConfig &config, const char *key, QVariant &value)
{
    // On a miss value stays as the caller passed it. The returned flag is what tells an absent key
    // from a stored null, and so whether the fallback applies.
    const auto it = config.options.constFind(QLatin1String(key));
    if (it == config.options.constEnd())
        return false;
    value = it.value();
    return true;
}

} // namespace

DataSourcePlugin::DataSourcePlugin(const PluginIdentity &identity)
    : PluginFrame(identity)
{ }

QStringList DataSourcePlugin::fields() const
{
    return fieldNames;
}

int DataSourcePlugin::recordCount() const
{
    return int(recordList.size());
}

QVariantMap DataSourcePlugin::record(int index) const
{
    // QList::at() must not be called with an index outside the list, so a negative one and one
    // equal to the size are turned away first.
    if (index < 0 || index >= recordList.size())
        return QVariantMap();
    return recordList.at(index);
}

QList<QVariantMap> DataSourcePlugin::records() const
{
    return recordList;
}

QString DataSourcePlugin::textOption(const DataSourceConfig &config, const char *key, const QString &fallback)
{
    QVariant value;
    return lookUp(config, key, value) ? value.toString() : fallback;
}

bool DataSourcePlugin::flagOption(const DataSourceConfig &config, const char *key, bool fallback)
{
    QVariant value;
    return lookUp(config, key, value) ? value.toBool() : fallback;
}

int DataSourcePlugin::intOption(const DataSourceConfig &config, const char *key, int fallback)
{
    QVariant value;
    return lookUp(config, key, value) ? value.toInt() : fallback;
}

QVariantMap DataSourcePlugin::mapOption(const DataSourceConfig &config, const char *key)
{
    QVariant value;
    return lookUp(config, key, value) ? value.toMap() : QVariantMap();
}

QByteArray DataSourcePlugin::bytesOption(const DataSourceConfig &config, const char *key)
{
    QVariant value;
    return lookUp(config, key, value) ? value.toByteArray() : QByteArray();
}

void DataSourcePlugin::clearStore()
{
    fieldNames.clear();
    recordList.clear();
}

qint64 DataSourcePlugin::cellsAllowedFor(qint64 bytes)
{
    constexpr qint64 allowance = 65536;
    constexpr qint64 perByte = 16;
    // No bytes allow 65536 values; 1000 bytes allow 65536 + 16 * 1000 = 81536.
    return allowance + perByte * bytes;
}

void DataSourcePlugin::appendRowRecords(
    const QStringList &names, const QList<QStringList> &rows, qsizetype firstRow)
{
    QMap<QString, qsizetype> columns; // in the order of a record's keys
    // Inserting a name again replaces its column: the names a, b, a give a = 2 and b = 1.
    for (qsizetype j = 0; j < names.size(); ++j)
        columns.insert(names.at(j), j);
    QVariantMap emptyRecord;
    // The keys arrive in ascending order, so each belongs at the end, and the hint spares the
    // search for its place.
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        emptyRecord.insert(emptyRecord.cend(), it.key(), QString());
    // A firstRow beyond the last row would make the difference negative; it then counts as no
    // rows.
    recordList.reserve(recordList.size() + qMax(rows.size() - firstRow, qsizetype(0)));
    const QStringList *previous = nullptr;
    for (qsizetype r = firstRow; r < rows.size(); ++r) {
        const QStringList &row = rows.at(r);
        // True for a row without cells as well as for one whose cells are all empty.
        if (std::all_of(row.cbegin(), row.cend(), [](const QString &cell) { return cell.isEmpty(); })) {
            recordList.append(emptyRecord);
        } else if (previous && row == *previous) {
            // The comparison includes the number of cells: after "x", a row of "x" and an empty
            // cell gets a record of its own, though with equal content.
            recordList.append(recordList.constLast());
        } else {
            // A copy of the empty record costs no key comparisons.
            QVariantMap record = emptyRecord;
            // begin() detaches the copy, so emptyRecord stays empty. Both maps hold the same keys
            // in the same order, which lets value advance in step with the columns.
            auto value = record.begin();
            for (auto it = columns.cbegin(); it != columns.cend(); ++it, ++value) {
                if (it.value() < row.size())
                    value.value() = row.at(it.value());
            }
            recordList.append(record);
        }
        // Points into rows, which the loop does not change, so it stays valid for the next round.
        previous = &row;
    }
}

void DataSourcePlugin::appendRecord(const QVariantMap &record)
{
    for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
        if (!fieldNames.contains(it.key()))
            fieldNames.append(it.key());
    }
    recordList.append(record);
}

bool DataSourcePlugin::appendJsonRecords(
    const QByteArray &payload, const DataSourceConfig &config, const JsonRecordMessages &messages)
{
    const QString key = textOption(config, "recordsKey", QStringLiteral("records"));
    const JsonRecords read = readJsonRecords(payload, key, flagOption(config, "allowSingleObject", true));
    // Runs before the fault is looked at, so records read ahead of a bad element are kept even
    // though the call returns false.
    for (const QVariantMap &record : read.records)
        appendRecord(record);
    switch (read.fault) {
    case JsonRecordsFault::None:
        return true;
    case JsonRecordsFault::Parse:
        log().error(QString::fromLatin1(messages.parseFailed) + read.parseError);
        break;
    case JsonRecordsFault::NotArrayOrObject:
        log().error(QString::fromLatin1(messages.notArrayOrObject));
        break;
    case JsonRecordsFault::KeyNotArray:
        log().error(QString::fromLatin1(messages.keyNotArray).arg(key));
        break;
    case JsonRecordsFault::KeyMissing:
        log().error(QString::fromLatin1(messages.keyMissing).arg(key));
        break;
    case JsonRecordsFault::RecordNotObject:
        log().error(QString::fromLatin1(messages.recordNotObject).arg(read.position));
        break;
    }
    return false;
}

} // namespace plugins
} // namespace talv
