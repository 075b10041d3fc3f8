/*
 * Drives a read through the calls a kind implements: open(), then readNextRecord() until it
 * returns an empty record, then close(). setSource() starts afresh, while reloadSource() carries
 * the selection over by key value. Both drop the records if an error was set, and emit
 * sourceChanged() last, once the list is final.
 */
#include "merge/Merge.h"

#include <QHash>

namespace quorvel::merge {

Merge::Merge() = default;

// The copy takes over records and error, so it needs no second read; as a new QObject it has no
// parent and no connections.
Merge::Merge(const Merge* other)
    : mId(other->mId), mSource(other->mSource), mRecords(other->mRecords), mError(other->mError),
      mOptions(other->mOptions)
{
}

Merge::~Merge() = default;

void Merge::setError(const QString& error)
{
    if (mError.isEmpty())
        mError = error;
}

void Merge::readAll()
{
    for (;;) {
        Record record = readNextRecord();
        if (record.isEmpty())
            break;
        mRecords.append(record);
    }
}

void Merge::setSource(const QString& source)
{
    mSource = source;
    mRecords.clear();
    // Has to precede open(), since setError() keeps an earlier message and a stale one would
    // discard the new records.
    mError.clear();
    open();
    readAll();
    close();
    // A source that failed part way gives none of its records: the Merge page, the batch and
    // the ticket never print from part of a damaged file.
    if (!mError.isEmpty())
        mRecords.clear();
    emit sourceChanged();
}

void Merge::reloadSource()
{
    // The primary key is asked before reopening: it names the key of the previous read.
    const QString oldKey = primaryKey();
    // Records sharing a key value share one flag, the last one's: 7 selected followed by 7
    // unselected leaves both unselected after the reload.
    QHash<QString, bool> flags;
    for (const Record& record : std::as_const(mRecords))
        flags.insert(record.value(oldKey), record.isSelected());

    mRecords.clear();
    mError.clear();
    open();
    const QString newKey = primaryKey();
    for (;;) {
        Record record = readNextRecord();
        if (record.isEmpty())
            break;
        const auto it = flags.constFind(record.value(newKey));
        if (it != flags.constEnd())
            record.setSelected(it.value());
        mRecords.append(record);
    }
    close();
    // The flags go with the records, so a reload after a failed one has no selection to restore.
    if (!mError.isEmpty())
        mRecords.clear();
    emit sourceChanged();
}

void Merge::setSelected(int i, bool selected)
{
    if (i < 0 || i >= mRecords.size())
        return;
    mRecords[i].setSelected(selected);
    emit selectionChanged();
}

void Merge::selectAll()
{
    for (Record& record : mRecords)
        record.setSelected(true);
    // Sent once after the loop, not per record.
    emit selectionChanged();
}

void Merge::unselectAll()
{
    for (Record& record : mRecords)
        record.setSelected(false);
    emit selectionChanged();
}

int Merge::nSelectedRecords() const
{
    int n = 0;
    for (const Record& record : mRecords)
        n += record.isSelected() ? 1 : 0;
    return n;
}

QList<Record> Merge::selectedRecords() const
{
    QList<Record> list;
    for (const Record& record : mRecords) {
        if (record.isSelected())
            list.append(record);
    }
    return list;
}

} // namespace quorvel::merge
