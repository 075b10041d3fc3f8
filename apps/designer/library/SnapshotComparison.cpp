#include "library/SnapshotComparison.h"

#include "library/LibraryTexts_p.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <cmath>
#include <limits>

namespace quorvel::library {

namespace {

struct TrackedMember
{
    const char *label;
    const char *block; // null: a top-level member
    const char *key;
};

const TrackedMember TrackedMembers[] = {
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Document path"), nullptr, "documentOriginalPath" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Document modified"), nullptr, "documentWasModified" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Document SHA-256"), nullptr, "documentOriginalSha256" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Template"), "template", "templateName" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Template part"), "template", "part" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Label width mm"), "label", "widthMm" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Label height mm"), "label", "heightMm" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Labels per page"), "label", "labelsPerPage" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Total objects"), "counts", "totalObjects" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Visible objects"), "counts", "visibleObjects" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Hidden objects"), "counts", "hiddenObjects" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Locked objects"), "counts", "lockedObjects" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "White objects"), "counts", "whiteObjects" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Groups"), "counts", "groups" },
    { QT_TRANSLATE_NOOP("quorvel::MainWindow", "Spot colors"), nullptr, "spotColorCount" },
};

QJsonValue member(const QJsonObject &record, const TrackedMember &tracked)
{
    const QString key = QString::fromLatin1(tracked.key);
    if (!tracked.block)
        return record.value(key);
    // A block that is missing or not an object reads as empty.
    return record.value(QString::fromLatin1(tracked.block)).toObject().value(key);
}

// The id of an object entry as a 32-bit integer, 0 when it is not one.
int entryId(const QJsonValue &id)
{
    if (!id.isDouble())
        return 0;
    const double value = id.toDouble();
    if (!std::isfinite(value) || value != std::floor(value) || value < std::numeric_limits<int>::min()
        || value > std::numeric_limits<int>::max())
        return 0;
    return int(value);
}

QString joinedIds(const QList<int> &ids)
{
    QStringList texts;
    for (int id : ids)
        texts.append(QString::number(id));
    return texts.join(QStringLiteral(", "));
}

} // namespace

bool snapshotValuesEqual(const QJsonValue &a, const QJsonValue &b)
{
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null:
        return true;
    case QJsonValue::Double:
        return a.toDouble() == b.toDouble();
    case QJsonValue::Object: {
        const QJsonObject oa = a.toObject();
        const QJsonObject ob = b.toObject();
        if (oa.size() != ob.size())
            return false;
        for (auto it = oa.constBegin(); it != oa.constEnd(); ++it) {
            if (!ob.contains(it.key()) || !snapshotValuesEqual(it.value(), ob.value(it.key())))
                return false;
        }
        return true;
    }
    case QJsonValue::Array: {
        const QJsonArray aa = a.toArray();
        const QJsonArray ab = b.toArray();
        if (aa.size() != ab.size())
            return false;
        for (qsizetype i = 0; i < aa.size(); ++i) {
            if (!snapshotValuesEqual(aa.at(i), ab.at(i)))
                return false;
        }
        return true;
    }
    default:
        return a == b;
    }
}

QString snapshotValueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'f', 3);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    default:
        return QStringLiteral("-");
    }
}

QMap<int, QJsonObject> snapshotObjectsById(const QJsonValue &objects)
{
    QMap<int, QJsonObject> byId;
    for (const QJsonValue &element : objects.toArray()) {
        const QJsonObject entry = element.toObject();
        byId.insert(entryId(entry.value(QStringLiteral("id"))), entry);
    }
    return byId;
}

QString compareVersionSnapshots(
    const QJsonObject &reference, const QJsonObject &current, const QString &referencePath)
{
    QStringList lines;
    lines << LibraryTexts::tr("Project Version Snapshot comparison")
          << LibraryTexts::tr("Reference: %1").arg(referencePath)
          << LibraryTexts::tr("Current snapshot: %1")
                 .arg(current.value(QStringLiteral("snapshotId")).toString())
          << QString();
    const int headerLines = lines.size();

    for (const TrackedMember &tracked : TrackedMembers) {
        const QJsonValue before = member(reference, tracked);
        const QJsonValue after = member(current, tracked);
        if (!snapshotValuesEqual(before, after)) {
            // One substitution pass: a "%1" inside a value stays as it is.
            lines << QStringLiteral("- %1: %2 -> %3")
                         .arg(LibraryTexts::tr(tracked.label), snapshotValueText(before),
                             snapshotValueText(after));
        }
    }

    const QMap<int, QJsonObject> before = snapshotObjectsById(reference.value(QStringLiteral("objects")));
    const QMap<int, QJsonObject> after = snapshotObjectsById(current.value(QStringLiteral("objects")));
    QList<int> added;
    QList<int> removed;
    QList<int> changed;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        const auto old = before.constFind(it.key());
        if (old == before.constEnd())
            added.append(it.key());
        else if (!snapshotValuesEqual(old.value(), it.value()))
            changed.append(it.key());
    }
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        if (!after.contains(it.key()))
            removed.append(it.key());
    }
    if (!added.isEmpty())
        lines << LibraryTexts::tr("- Added objects: %1").arg(joinedIds(added));
    if (!removed.isEmpty())
        lines << LibraryTexts::tr("- Removed objects: %1").arg(joinedIds(removed));
    if (!changed.isEmpty())
        lines << LibraryTexts::tr("- Changed objects: %1").arg(joinedIds(changed));

    if (lines.size() == headerLines)
        lines << LibraryTexts::tr("No tracked differences detected.");
    return lines.join(QLatin1Char('\n'));
}

} // namespace quorvel::library
