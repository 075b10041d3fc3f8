#pragma once

#include "merge/Merge.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

namespace quorvel {

// The records of one merge source as a table: one row per record, one column per field key
// (the primary key first) and an empty last column that takes the spare width. Column 0 also
// carries each record's selection flag as a check box.
class MergeTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The source is not owned and may be null (then the table has no rows).
    explicit MergeTableModel(merge::Merge *merge, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Ticks a record through the source, which announces the change to everyone who prints.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private slots:
    void onSelectionChanged();

private:
    QPointer<merge::Merge> mMerge; // the source may go before the page replaces this model
    QStringList mKeys;
    int mTickedRow = -1; // the row setData() is changing, while it does
};

} // namespace quorvel
