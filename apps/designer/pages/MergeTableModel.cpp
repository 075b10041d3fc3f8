/*
 * Adapts a merge source to Qt's table calls: rows and cells are read from the source on request,
 * while the column keys are copied once, at construction. A tick travels from setData() to the
 * source, whose selectionChanged signal comes back to onSelectionChanged(), and only there are
 * cells reported as changed. Nothing here listens for a new set of records, so MergeView builds a
 * new model when the source announces one.
 */
#include "pages/MergeTableModel.h"

#include "merge/Merge.h"

namespace quorvel {

MergeTableModel::MergeTableModel(merge::Merge *merge, QObject *parent)
    : QAbstractTableModel(parent)
    , mMerge(merge)
{
    if (!mMerge)
        return;

    // The primary key goes first and is skipped in the loop: keys A, ID, B with primary key ID
    // give the columns ID, A, B.
    const QString primaryKey = mMerge->primaryKey();
    mKeys.append(primaryKey);
    for (const QString &key : mMerge->keys()) {
        if (key != primaryKey)
            mKeys.append(key);
    }
    connect(mMerge, &merge::Merge::selectionChanged, this, &MergeTableModel::onSelectionChanged);
}

int MergeTableModel::rowCount(const QModelIndex &) const
{
    return mMerge ? int(mMerge->recordList().size()) : 0;
}

int MergeTableModel::columnCount(const QModelIndex &) const
{
    // Three keys give four columns; the fourth fails the size checks in headerData() and data()
    // and so stays blank.
    return int(mKeys.size()) + 1;
}

QVariant MergeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole && section >= 0 && section < mKeys.size())
        return mKeys.at(section);
    return QVariant();
}

QVariant MergeTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !mMerge)
        return QVariant();
    const QList<merge::Record> &records = mMerge->recordList();
    if (index.row() >= records.size() || index.column() >= mKeys.size())
        return QVariant();

    const merge::Record &record = records.at(index.row());
    if (role == Qt::DisplayRole) {
        const auto it = record.constFind(mKeys.at(index.column()));
        return it != record.constEnd() ? QVariant(it.value()) : QVariant();
    }
    if (role == Qt::CheckStateRole && index.column() == 0)
        return record.isSelected() ? Qt::Checked : Qt::Unchecked;
    return QVariant();
}

bool MergeTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != 0 || !mMerge
        || index.row() >= mMerge->recordList().size())
        return false;

    // The source announces the tick: the page's summary, the document and the renderers that
    // count the selected records all follow it. Only the ticked cell needs repainting here.
    mTickedRow = index.row();
    mMerge->setSelected(index.row(), value.toInt() != 0);
    // Back to -1, so that a later change made elsewhere, such as selecting all, repaints the check
    // box of every row.
    mTickedRow = -1;
    return true;
}

Qt::ItemFlags MergeTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled;
}

void MergeTableModel::onSelectionChanged()
{
    if (mTickedRow >= 0) {
        emit dataChanged(index(mTickedRow, 0), index(mTickedRow, 0), { Qt::CheckStateRole });
        return;
    }
    const int n = rowCount();
    for (int row = 0; row < n; ++row)
        emit dataChanged(index(row, 0), index(row, 0), { Qt::CheckStateRole });
}

} // namespace quorvel
