#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace quorvel::library {

// What changed between a stored project version snapshot (the reference) and a fresh one: a
// header, one "- label: old -> new" line per tracked member whose stored value differs, and the
// objects added, removed and changed; "No tracked differences detected." when nothing did.
// Lines are joined by line feeds, none after the last.
QString compareVersionSnapshots(
    const QJsonObject &reference, const QJsonObject &current, const QString &referencePath);

// The objects of two "objects" arrays matched by what the project file stores: their content
// (every member but the run-time "id") and their order. The longest run of equal entries in
// order is unchanged; between two such entries the others pair up in order as changed, and
// the rest are added or removed. Numbers are positions in the object list, counting from 1
// at the bottom of the drawing order: in the current list for added and changed objects, in
// the reference for removed ones. Ascending.
struct SnapshotObjectChanges
{
    QList<int> added;
    QList<int> removed;
    QList<int> changed;
};
SnapshotObjectChanges compareSnapshotObjects(const QJsonValue &reference, const QJsonValue &current);

// A value as a difference line writes it: strings as they are, numbers with three decimals,
// true/false, "-" for null or missing, objects and arrays as compact JSON.
QString snapshotValueText(const QJsonValue &value);

// Equal when both are missing or both have the same type and the same value as the project
// file stores it. The file keeps lengths in points and every number to six significant digits,
// so numbers within that rounding of each other are equal: under a key ending "Mm" compared as
// points, otherwise as they are (two whole numbers only when equal). Objects member by member
// (their "id" left out: it is given at run time), arrays element by element.
bool snapshotValuesEqual(const QJsonValue &a, const QJsonValue &b, const QString &key = QString());

} // namespace quorvel::library
