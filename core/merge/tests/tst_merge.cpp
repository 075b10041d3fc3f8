#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/None.h"
#include "merge/TextKinds.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace quorvel::merge;

class TstMerge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Factory::init(); }

    void builtinKindsInOrder();
    void lookupFallbacks_data();
    void lookupFallbacks();
    void reRegisteringKeepsOneEntry();
    void noneReadsNothing();
    void selection();
};

void TstMerge::builtinKindsInOrder()
{
    struct Kind
    {
        const char* id;
        const char* name;
        Factory::SourceType type;
    };
    const Kind kinds[] = {
        {"None", "None", Factory::NoSource},
        {"Text/Comma", "Text: Comma Separated Values (CSV)", Factory::FileSource},
        {"Text/Comma/Line1Keys", "Text: Comma Separated Values (CSV), keys on line 1", Factory::FileSource},
        {"Text/Tab", "Text: Tab Separated Values (TSV)", Factory::FileSource},
        {"Text/Tab/Line1Keys", "Text: Tab Separated Values (TSV), keys on line 1", Factory::FileSource},
        {"Text/Colon", "Text: Colon Separated Values", Factory::FileSource},
        {"Text/Colon/Line1Keys", "Text: Colon Separated Values, keys on line 1", Factory::FileSource},
        {"Text/Semicolon", "Text: Semicolon Separated Values", Factory::FileSource},
        {"Text/Semicolon/Keys", "Text: Semicolon Separated Values, keys on line 1", Factory::FileSource},
    };

    Factory::init(); // a second call registers nothing again
    const QStringList names = Factory::nameList();
    QCOMPARE(names.size(), int(std::size(kinds)));
    for (int i = 0; i < int(std::size(kinds)); ++i) {
        const QString id = QString::fromLatin1(kinds[i].id);
        QCOMPARE(names[i], QString::fromLatin1(kinds[i].name));
        QCOMPARE(Factory::indexToId(i), id); // index 0 answers "None" by rule, which is right here
        QCOMPARE(Factory::idToName(id), names[i]);
        QCOMPARE(Factory::nameToId(names[i]), id);
        QCOMPARE(Factory::idToType(id), kinds[i].type);
        std::unique_ptr<Merge> merge(Factory::createMerge(id));
        QVERIFY(merge);
        QCOMPARE(merge->id(), id);
    }
    QCOMPARE(TextSemicolonKeys::id(), QStringLiteral("Text/Semicolon/Keys"));
}

void TstMerge::lookupFallbacks_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("keyed semicolon in the other keyed form") << "Text/Semicolon/Line1Keys";
    QTest::newRow("plug-in kind never registered") << "plugin:com.talv.plugins.datasource.csv";
    QTest::newRow("empty") << "";
    QTest::newRow("case differs") << "text/comma";
}

void TstMerge::lookupFallbacks()
{
    QFETCH(QString, id);
    std::unique_ptr<Merge> merge(Factory::createMerge(id));
    QVERIFY(merge);
    QCOMPARE(merge->id(), None::id());
    QCOMPARE(Factory::idToType(id), Factory::NoSource);
    QCOMPARE(Factory::idToName(id), QStringLiteral("None"));
    QCOMPARE(Factory::nameToId(id), QStringLiteral("None"));

    for (int i : {-1, 0, int(Factory::nameList().size()), 1000})
        QCOMPARE(Factory::indexToId(i), QStringLiteral("None"));
}

void TstMerge::reRegisteringKeepsOneEntry()
{
    const qsizetype before = Factory::nameList().size();
    Factory::registerBackend("test:kind", "Test kind", Factory::NonFileSource, &TextCsv::create);
    Factory::registerBackend("test:kind", "Test kind", Factory::NonFileSource, &TextCsv::create);
    QCOMPARE(Factory::nameList().size(), before + 1);

    // A new display name replaces the old one in place.
    Factory::registerBackend("test:kind", "Test kind renamed", Factory::FileSource, &None::create);
    const QStringList names = Factory::nameList();
    QCOMPARE(names.size(), before + 1);
    QCOMPARE(names.last(), QStringLiteral("Test kind renamed"));
    QCOMPARE(Factory::nameToId("Test kind"), QStringLiteral("None"));
    QCOMPARE(Factory::nameToId("Test kind renamed"), QStringLiteral("test:kind"));
    QCOMPARE(Factory::indexToId(int(before)), QStringLiteral("test:kind"));
    QCOMPARE(Factory::idToType("test:kind"), Factory::FileSource);
}

void TstMerge::noneReadsNothing()
{
    None none;
    QSignalSpy changed(&none, &Merge::sourceChanged);
    none.setSource(QStringLiteral(TALV_TEST_DATA_DIR "/basic.csv"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(none.source(), QStringLiteral(TALV_TEST_DATA_DIR "/basic.csv"));
    QVERIFY(none.recordList().isEmpty());
    QVERIFY(none.keys().isEmpty());
    QCOMPARE(none.primaryKey(), QString());
    QCOMPARE(none.lastError(), QString()); // reading nothing is its job, not a failure

    std::unique_ptr<Merge> copy(none.clone());
    QCOMPARE(copy->id(), None::id());
    QCOMPARE(copy->source(), none.source());
}

void TstMerge::selection()
{
    TextCsv merge;
    merge.setSource(QStringLiteral(TALV_TEST_DATA_DIR "/empty-fields.csv"));
    QCOMPARE(merge.recordList().size(), 3);
    QCOMPARE(merge.nSelectedRecords(), 3);

    QSignalSpy selection(&merge, &Merge::selectionChanged);
    merge.setSelected(-1, false);
    merge.setSelected(3, false);
    QCOMPARE(selection.count(), 0);
    QCOMPARE(merge.nSelectedRecords(), 3);

    merge.setSelected(1, false);
    QCOMPARE(selection.count(), 1);
    QCOMPARE(merge.nSelectedRecords(), 2);
    const QList<Record> selected = merge.selectedRecords();
    QCOMPARE(selected.size(), 2);
    QCOMPARE(selected[1].value("1"), QStringLiteral("x")); // list order kept

    merge.unselectAll();
    QCOMPARE(merge.nSelectedRecords(), 0);
    QVERIFY(merge.selectedRecords().isEmpty());
    merge.selectAll();
    QCOMPARE(merge.nSelectedRecords(), 3);
    QCOMPARE(selection.count(), 3);

    None empty;
    QSignalSpy emptySelection(&empty, &Merge::selectionChanged);
    empty.selectAll();
    QCOMPARE(emptySelection.count(), 1);
}

QTEST_GUILESS_MAIN(TstMerge)
#include "tst_merge.moc"
