#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace quorvel::library {

// The kept variable names of a template entry: each "variables" element as text, trimmed,
// empty ones skipped, order and spelling kept.
QStringList templateVariableNames(const QJsonObject &entry);
// "sampleValues" is an object with at least one key.
bool templateHasSampleValues(const QJsonObject &entry);

// The header row without line end: the names joined by ",", each quoted as csvField() does.
QString templateCsvHeader(const QStringList &names);
// The header row and the sample value row, each ended by "\n". A value that is missing or not
// a string is empty; names and values holding ",", '"', CR or LF are quoted with '"' doubled.
QString templateSampleCsv(const QJsonObject &entry, const QStringList &names);
QString csvField(const QString &value);

// The TALV_LIBRARY_SELECTION package of a library row.
QJsonObject librarySelectionPackage(const QString &label, const QString &type, const QString &industry,
    const QJsonObject &object, const QString &catalogPath, const QString &copiedAt);

} // namespace quorvel::library
