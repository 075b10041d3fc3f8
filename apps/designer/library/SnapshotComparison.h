#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>

namespace quorvel::library {

// What changed between a stored project version snapshot (the reference) and a fresh one: a
// header, one "- label: old -> new" line per tracked member that differs, and the ids of the
// objects added, removed and changed; "No tracked differences detected." when nothing did.
// Lines are joined by line feeds, none after the last.
QString compareVersionSnapshots(
    const QJsonObject &reference, const QJsonObject &current, const QString &referencePath);

// The entries of an "objects" array keyed by their integer "id" (0 when missing or not a
// 32-bit integer), a later entry replacing an earlier one of the same id.
QMap<int, QJsonObject> snapshotObjectsById(const QJsonValue &objects);

// A value as a difference line writes it: strings as they are, numbers with three decimals,
// true/false, "-" for null or missing, objects and arrays as compact JSON.
QString snapshotValueText(const QJsonValue &value);

// Equal when both are missing or both have the same type and value; numbers compare by value.
bool snapshotValuesEqual(const QJsonValue &a, const QJsonValue &b);

} // namespace quorvel::library
