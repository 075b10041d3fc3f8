/*
 * Compares two project snapshots held as JSON and writes the differences as a text report. A fixed
 * table of members is compared value by value; the object lists are first aligned on their
 * unchanged objects, and what lies between is reported as changed, added or removed. Both halves
 * rest on the same recursive equality test, which ignores "id" members in objects and allows for
 * rounding in numbers. The reference snapshot is the first argument throughout, and swapping the
 * two turns additions into removals. Nothing is kept between calls.
 */
#include "library/SnapshotComparison.h"

#include "library/LibraryTexts_p.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvel::library {

namespace {

struct TrackedMember
{
    // Untranslated source text, marked for translation in the table and translated when a report
    // line is written.
    const char *label;
    const char *block; // null: a top-level member
    // Also steers the comparison: a key ending in "Mm" selects the millimetre rule in
    // numbersEqual.
    const char *key;
};

// The row order is the order of the report lines, and a further row is all it takes to track
// another member.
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

// A member missing from both snapshots gives two undefined values, which count as equal and add no
// line. Missing from one, it differs and prints as "-".
QJsonValue member(const QJsonObject &record, const TrackedMember &tracked)
{
    const QString key = QString::fromLatin1(tracked.key);
    if (!tracked.block)
        return record.value(key);
    // A block that is missing or not an object reads as empty.
    return record.value(QString::fromLatin1(tracked.block)).toObject().value(key);
}

// Points per millimetre, the factor the snapshot's millimetres were made with.
constexpr double PointsPerMm = 2.83464566929;

// Equal to six significant digits: within half a unit of the sixth digit of the larger value,
// which is what rounding to six digits can move a number by.
bool equalToSixDigits(double a, double b)
{
    // Settles two zeros before the logarithm below, which has no finite value for zero. Equal
    // infinities also end here.
    if (a == b)
        return true;
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    const double larger = std::max(std::fabs(a), std::fabs(b));
    // For 123.456 the logarithm rounds down to 2, so the half step is 0.5 * 10^-3 = 0.0005:
    // 123.4564 counts as equal and 123.457 does not.
    const double halfStep = 0.5 * std::pow(10.0, std::floor(std::log10(larger)) - 5);
    // The small extra factor lets a gap of exactly half a step pass despite binary rounding error.
    return std::fabs(a - b) <= halfStep * (1 + 1e-9);
}

bool numbersEqual(double a, double b, const QString &key)
{
    // The tolerance has to be taken in points, because the sixth digit falls elsewhere in
    // millimetres. 100 mm is about 283.465 points, with a half step of 0.0005 points; 100.0004 mm
    // is about 0.0011 points away and so differs, though six digits of the millimetre value would
    // have hidden it.
    if (key.endsWith(QLatin1String("Mm")))
        return equalToSixDigits(a * PointsPerMm, b * PointsPerMm);
    // Whole numbers must match exactly. With six digits, 1234567 and 1234568 would pass as equal,
    // since the half step there is 5.
    if (a == std::floor(a) && b == std::floor(b))
        return a == b;
    return equalToSixDigits(a, b);
}

QString joinedPositions(const QList<int> &positions)
{
    QStringList texts;
    for (int position : positions)
        texts.append(QString::number(position));
    return texts.join(QStringLiteral(", "));
}

// The texts of two values that differ; numbers that print alike with three decimals get as
// many more as it takes to tell them apart.
QPair<QString, QString> differenceTexts(const QJsonValue &a, const QJsonValue &b)
{
    QString before = snapshotValueText(a);
    QString after = snapshotValueText(b);
    // 1.23412 and 1.23418 both print as 1.234, and a fourth decimal gives 1.2341 and 1.2342. The
    // loop stops after nine decimals, so a still smaller difference prints as two equal texts.
    for (int decimals = 4; before == after && a.isDouble() && b.isDouble() && decimals <= 9; ++decimals) {
        before = QString::number(a.toDouble(), 'f', decimals);
        after = QString::number(b.toDouble(), 'f', decimals);
    }
    return { before, after };
}

// Keeps the order and length of the array, so that index i stays position i + 1 in the report. An
// element that is not an object becomes an empty one, and a value that is not an array gives an
// empty list.
QList<QJsonObject> objectEntries(const QJsonValue &objects)
{
    QList<QJsonObject> entries;
    // The run-time id is no part of what the file stores; dropped once here, not per comparison.
    for (const QJsonValue &element : objects.toArray()) {
        QJsonObject entry = element.toObject();
        entry.remove(QStringLiteral("id"));
        entries.append(entry);
    }
    return entries;
}

// Longest common subsequence tables beyond this many cells are not built; the objects between
// the common start and end are then paired by position.
constexpr qint64 MaxMatchCells = 4'000'000;

} // namespace

bool snapshotValuesEqual(const QJsonValue &a, const QJsonValue &b, const QString &key)
{
    // Types are not converted: null differs from a missing value, and the number 1 from the string
    // "1".
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null:
        return true;
    case QJsonValue::Double:
        return numbersEqual(a.toDouble(), b.toDouble(), key);
    case QJsonValue::Object: {
        QJsonObject oa = a.toObject();
        QJsonObject ob = b.toObject();
        // Removed from both copies at each level of nesting, so an object with an "id" can equal
        // one without; the caller's values stay as they are.
        oa.remove(QStringLiteral("id"));
        ob.remove(QStringLiteral("id"));
        // With equal sizes, finding each key of one object in the other proves that the key sets
        // match, so no second loop is needed.
        if (oa.size() != ob.size())
            return false;
        for (auto it = oa.constBegin(); it != oa.constEnd(); ++it) {
            if (!ob.contains(it.key()) || !snapshotValuesEqual(it.value(), ob.value(it.key()), it.key()))
                return false;
        }
        return true;
    }
    case QJsonValue::Array: {
        const QJsonArray aa = a.toArray();
        const QJsonArray ab = b.toArray();
        if (aa.size() != ab.size())
            return false;
        // Elements are compared by position and inherit the array's key, so numbers in an array
        // under a key ending in "Mm" get the millimetre rule too.
        for (qsizetype i = 0; i < aa.size(); ++i) {
            if (!snapshotValuesEqual(aa.at(i), ab.at(i), key))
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
        // Whole numbers get decimals as well: a count of 3 prints as "3.000".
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

// Objects are matched by content and order, not by identity. One that merely moves is therefore
// listed twice: from A B C to B C A, object 1 is removed and object 3 is added.
SnapshotObjectChanges compareSnapshotObjects(const QJsonValue &reference, const QJsonValue &current)
{
    const QList<QJsonObject> before = objectEntries(reference);
    const QList<QJsonObject> after = objectEntries(current);
    const auto same
        = [&](qsizetype i, qsizetype j) { return snapshotValuesEqual(before.at(i), after.at(j)); };

    // Pairs (reference index, current index) of unchanged objects, in order.
    QList<QPair<qsizetype, qsizetype>> kept;
    qsizetype head = 0;
    // Matching the common start and end first keeps the table small. With one object edited in
    // place among 5000, a single pair is left to align, where the full lists would need 25 million
    // cells and exceed the limit.
    while (head < before.size() && head < after.size() && same(head, head)) {
        kept.append({ head, head });
        ++head;
    }
    qsizetype tailBefore = before.size();
    qsizetype tailAfter = after.size();
    QList<QPair<qsizetype, qsizetype>> tail;
    // The bounds stop at head so that no object is matched twice. For A against A A, the start
    // takes the one reference object and the second A is reported as added.
    while (tailBefore > head && tailAfter > head && same(tailBefore - 1, tailAfter - 1)) {
        --tailBefore;
        --tailAfter;
        // The scan runs backwards, so prepending keeps the pairs in ascending order.
        tail.prepend({ tailBefore, tailAfter });
    }
    const qsizetype n = tailBefore - head;
    const qsizetype m = tailAfter - head;
    if (n > 0 && m > 0 && n * m <= MaxMatchCells) {
        // lengths[i][j]: the longest common run of before[head + i ..] and after[head + j ..].
        std::vector<int> lengths(size_t((n + 1) * (m + 1)), 0);
        // The extra row and column stay zero and stand for an exhausted list, which lets the fill
        // read i + 1 and j + 1 without a bounds test.
        const auto at = [&](qsizetype i, qsizetype j) -> int & { return lengths[size_t(i * (m + 1) + j)]; };
        // Filling from the end gives each cell the lengths that lie ahead of it, so the walk below
        // can go forwards and append its pairs in order.
        for (qsizetype i = n - 1; i >= 0; --i) {
            for (qsizetype j = m - 1; j >= 0; --j)
                at(i, j)
                    = same(head + i, head + j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        }
        for (qsizetype i = 0, j = 0; i < n && j < m;) {
            // Makes the same choices as the fill and so follows a longest common run. Objects
            // skipped here are not recorded; they show up as gaps between the kept pairs.
            if (same(head + i, head + j)) {
                kept.append({ head + i, head + j });
                ++i;
                ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    // The loop below needs the pairs in ascending order: start, middle, then end.
    kept.append(tail);
    kept.append({ before.size(), after.size() }); // closes the last gap

    SnapshotObjectChanges changes;
    qsizetype i = 0;
    qsizetype j = 0;
    // For A B C against A X Y C the pairs are (0,0), (2,3) and the closing (3,4). Between the
    // first two lie B and X Y, so B pairs with X as changed 2, and Y is added 3. Changed and added
    // positions count in the current list, removed ones in the reference list, all from 1.
    for (const auto &anchor : kept) {
        // The objects between two unchanged ones: paired in order, the rest added or removed.
        for (; i < anchor.first && j < anchor.second; ++i, ++j)
            changes.changed.append(int(j + 1));
        for (; j < anchor.second; ++j)
            changes.added.append(int(j + 1));
        for (; i < anchor.first; ++i)
            changes.removed.append(int(i + 1));
        // Steps over the unchanged pair itself, so it is never reported.
        i = anchor.first + 1;
        j = anchor.second + 1;
    }
    return changes;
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
    // Taken before the first difference is written; the test at the end relies on it, so header
    // lines must be added above this point.
    const int headerLines = lines.size();

    for (const TrackedMember &tracked : TrackedMembers) {
        const QJsonValue before = member(reference, tracked);
        const QJsonValue after = member(current, tracked);
        if (!snapshotValuesEqual(before, after, QString::fromLatin1(tracked.key))) {
            const QPair<QString, QString> texts = differenceTexts(before, after);
            // One substitution pass: a "%1" inside a value stays as it is.
            lines << QStringLiteral("- %1: %2 -> %3")
                         .arg(LibraryTexts::tr(tracked.label), texts.first, texts.second);
        }
    }

    // A snapshot without an "objects" array counts as having none, so the other side's objects are
    // all listed as added or removed.
    const SnapshotObjectChanges objects = compareSnapshotObjects(
        reference.value(QStringLiteral("objects")), current.value(QStringLiteral("objects")));
    if (!objects.added.isEmpty())
        lines << LibraryTexts::tr("- Added objects: %1").arg(joinedPositions(objects.added));
    if (!objects.removed.isEmpty())
        lines << LibraryTexts::tr("- Removed objects: %1").arg(joinedPositions(objects.removed));
    if (!objects.changed.isEmpty())
        lines << LibraryTexts::tr("- Changed objects: %1").arg(joinedPositions(objects.changed));

    if (lines.size() == headerLines)
        lines << LibraryTexts::tr("No tracked differences detected.");
    return lines.join(QLatin1Char('\n'));
}

} // namespace quorvel::library
