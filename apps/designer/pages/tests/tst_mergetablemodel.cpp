/*
 * Checks the table that shows the records of a merge source, with a check box per record in column
 * 0. The tests write a small CSV, load it through the factory and wrap the merge in the model.
 * Ticks go both ways: setData changes the record in the merge, and a change made in the merge
 * comes back as dataChanged for the check boxes. The merge is declared before the model that
 * points to it, so it is destroyed after the model.
 */
#include "PagesTest.h"

#include "pages/MergeTableModel.h"

#include "merge/Factory.h"
#include "merge/Merge.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using quorvel::MergeTableModel;

namespace {

std::unique_ptr<quorvel::merge::Merge> csvSource(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("records.csv"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
    file.close();
    std::unique_ptr<quorvel::merge::Merge> merge(
        quorvel::merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys")));
    merge->setSource(path);
    return merge;
}

// Includes the spare last column, whose heading is an empty string, so the expected lists end with
// QString().
QStringList headers(const MergeTableModel &model)
{
    QStringList list;
    for (int c = 0; c < model.columnCount(); ++c)
        list << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return list;
}

} // namespace

class TestMergeTableModel : public QObject
{
    Q_OBJECT

private slots:
    void columnsPutPrimaryKeyFirstOnce();
    void noneSourceHasEmptyColumns();
    void cellsAndHeaders();
    void tickingIsAnnounced();
    void selectAllNotifiesEachCheckBox();
};

void TestMergeTableModel::columnsPutPrimaryKeyFirstOnce()
{
    QTemporaryDir dir;
    // Of the two sku columns one is left: the primary key sku, then name and price, then the spare
    // column, four in all.
    auto merge = csvSource(dir, "sku,name,sku,price\nA1,Bolt,A1b,2\n");
    MergeTableModel model(merge.get());
    QCOMPARE(headers(model),
        (QStringList { QStringLiteral("sku"), QStringLiteral("name"), QStringLiteral("price"), QString() }));
}

void TestMergeTableModel::noneSourceHasEmptyColumns()
{
    std::unique_ptr<quorvel::merge::Merge> none(quorvel::merge::Factory::createMerge(QStringLiteral("None")));
    MergeTableModel model(none.get());
    // Two columns without headings remain for a source that has no keys; a model with no source at
    // all has one.
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(headers(model), (QStringList { QString(), QString() }));

    MergeTableModel empty(nullptr);
    QCOMPARE(empty.rowCount(), 0);
    QCOMPARE(empty.columnCount(), 1);
}

void TestMergeTableModel::cellsAndHeaders()
{
    QTemporaryDir dir;
    auto merge = csvSource(dir, "sku,name,price\nA1,Bolt,2\nA2,Nut\n");
    MergeTableModel model(merge.get());
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Bolt"));
    // A record without the field has an empty cell, not a text.
    QVERIFY(!model.data(model.index(1, 2)).isValid());
    // The spare last column holds nothing.
    QVERIFY(!model.data(model.index(0, 3)).isValid());
    // Row headings count from 1 while rows count from 0.
    QCOMPARE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).toInt(), 1);

    QCOMPARE(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(!model.data(model.index(0, 1), Qt::CheckStateRole).isValid());
    QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());

    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemFlags(Qt::ItemIsEnabled));
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemFlags(Qt::NoItemFlags));
}

// A tick is a selection change like any other: the source announces it, so the page, the
// document and every renderer counting the selected records hear of it; the view repaints the
// one check box.
void TestMergeTableModel::tickingIsAnnounced()
{
    QTemporaryDir dir;
    auto merge = csvSource(dir, "k\n1\n2\n3\n4\n");
    MergeTableModel model(merge.get());
    QSignalSpy sourceSpy(merge.get(), &quorvel::merge::Merge::selectionChanged);
    QSignalSpy modelSpy(&model, &QAbstractItemModel::dataChanged);

    QVERIFY(model.setData(model.index(3, 0), int(Qt::Unchecked), Qt::CheckStateRole));
    QCOMPARE(sourceSpy.count(), 1);
    QCOMPARE(modelSpy.count(), 1);
    QCOMPARE(modelSpy.at(0).at(0).toModelIndex(), model.index(3, 0));
    QCOMPARE(modelSpy.at(0).at(1).toModelIndex(), model.index(3, 0));
    // Records start out selected, so unticking one of four leaves three.
    QCOMPARE(merge->nSelectedRecords(), 3);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(merge->recordList().at(i).isSelected(), i != 3);
    QCOMPARE(model.data(model.index(3, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Signals left blocked on the merge would keep its later selection changes from every
    // listener.
    QVERIFY(!merge->signalsBlocked());

    // Anything but the check box of column 0 is refused.
    sourceSpy.clear();
    QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("x"), Qt::EditRole));
    QVERIFY(!model.setData(model.index(0, 1), 0, Qt::CheckStateRole));
    // Row 9 lies beyond the four records.
    QVERIFY(!model.setData(model.index(9, 0), 0, Qt::CheckStateRole));
    // The refused calls must leave both the record and the signal count as they were.
    QVERIFY(merge->recordList().at(0).isSelected());
    QCOMPARE(sourceSpy.count(), 0);
}

void TestMergeTableModel::selectAllNotifiesEachCheckBox()
{
    QTemporaryDir dir;
    QByteArray csv = "k,v\n";
    for (int i = 0; i < 500; ++i)
        csv += QByteArray::number(i) + ",x\n";
    auto merge = csvSource(dir, csv);
    MergeTableModel model(merge.get());
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    // The records are already selected at this point, yet each of the 500 is announced on its own,
    // with row 499 as the last.
    merge->selectAll();
    QCOMPARE(spy.count(), 500);
    QCOMPARE(spy.at(499).at(0).toModelIndex(), model.index(499, 0));
    QCOMPARE(spy.at(499).at(1).toModelIndex(), model.index(499, 0));
    // The third argument names the changed roles; limiting it to the check state tells views that
    // the texts need no refresh.
    QCOMPARE(spy.at(0).at(2).value<QList<int>>(), QList<int> { Qt::CheckStateRole });
}

PAGES_TEST_MAIN(TestMergeTableModel)
#include "tst_mergetablemodel.moc"
