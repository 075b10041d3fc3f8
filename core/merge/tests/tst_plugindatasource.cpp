#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/None.h"
#include "merge/PluginDataSource.h"

#include <talv/plugins/IDataSourcePlugin.h>

#include <QPluginLoader>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace quorvel::merge;
using talv::plugins::IDataSourcePlugin;

using Fields = QMap<QString, QString>;

class TstPluginDataSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registersOnce();
    void readsPluginRecords();
    void failingPluginGivesError();
    void withoutPluginReadsNothing();

private:
    QString data(const char* name) const
    {
        return QStringLiteral(TALV_TEST_DATA_DIR "/") + QString::fromLatin1(name);
    }

    QPluginLoader mLoader{QStringLiteral(TEST_DATASOURCE_PLUGIN)};
    IDataSourcePlugin* mPlugin = nullptr;
    QString mKind;
};

void TstPluginDataSource::initTestCase()
{
    Factory::init();
    QObject* instance = mLoader.instance();
    QVERIFY2(instance, qPrintable(mLoader.errorString()));
    mPlugin = qobject_cast<IDataSourcePlugin*>(instance);
    QVERIFY(mPlugin);
    mKind = QStringLiteral("plugin:") + mPlugin->id();
}

void TstPluginDataSource::registersOnce()
{
    // Not yet registered: the kind falls back to None, as in the batch program.
    QVERIFY(PluginDataSource::create(mKind) == nullptr);
    std::unique_ptr<Merge> before(Factory::createMerge(mKind));
    QCOMPARE(before->id(), None::id());
    QCOMPARE(Factory::idToType(mKind), Factory::NoSource);

    const qsizetype builtins = Factory::nameList().size();
    for (int window = 0; window < 3; ++window)
        Factory::registerPluginBackend(mKind, mPlugin->name(), Factory::FileSource, mPlugin);

    const QStringList names = Factory::nameList();
    QCOMPARE(names.size(), builtins + 1);
    QCOMPARE(names.last(), mPlugin->name());
    QCOMPARE(Factory::nameToId(mPlugin->name()), mKind);
    QCOMPARE(Factory::indexToId(int(builtins)), mKind);
    QCOMPARE(Factory::idToType(mKind), Factory::FileSource);
    QCOMPARE(Factory::idToName(mKind), mPlugin->name());
}

void TstPluginDataSource::readsPluginRecords()
{
    std::unique_ptr<Merge> merge(Factory::createMerge(mKind));
    QVERIFY(merge);
    QCOMPARE(merge->id(), mKind);

    QSignalSpy changed(merge.get(), &Merge::sourceChanged);
    merge->setSource(data("plugin-records.json"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(merge->lastError(), QString());
    QCOMPARE(merge->keys(), (QStringList{"id", "name"}));
    QCOMPARE(merge->primaryKey(), QStringLiteral("id"));

    // Keys come from each record; numbers and booleans arrive as text; the record without
    // entries is skipped, not taken as the end.
    const QList<Fields> expected{
        {{"id", "1"}, {"name", "Ann"}, {"extra", "true"}},
        {{"id", "2.5"}, {"name", "Bob"}},
        {{"id", "3"}, {"name", ""}},
    };
    const QList<Record>& records = merge->recordList();
    QCOMPARE(records.size(), expected.size());
    for (int i = 0; i < records.size(); ++i) {
        QCOMPARE(Fields(records[i]), expected[i]);
        QVERIFY(records[i].isSelected());
    }

    merge->setSelected(1, false);
    merge->reloadSource();
    QCOMPARE(merge->recordList().size(), 3);
    QVERIFY(!merge->recordList()[1].isSelected());
    QVERIFY(merge->recordList()[2].isSelected());

    std::unique_ptr<Merge> copy(merge->clone());
    QCOMPARE(copy->id(), mKind);
    QCOMPARE(copy->keys(), merge->keys());
    QCOMPARE(copy->recordList().size(), 3);
    QVERIFY(!copy->recordList()[1].isSelected());

    merge->setSource(data("plugin-no-records.json"));
    QVERIFY(merge->recordList().isEmpty());
    QCOMPARE(merge->keys(), QStringList{"id"});
    QCOMPARE(merge->lastError(), QString()); // empty, not broken
    QCOMPARE(copy->recordList().size(), 3);
}

void TstPluginDataSource::failingPluginGivesError()
{
    std::unique_ptr<Merge> merge(Factory::createMerge(mKind));
    merge->setSource(data("plugin-records.json"));
    QCOMPARE(merge->recordList().size(), 3);

    const QString missing = data("no-such-records.json");
    QSignalSpy changed(merge.get(), &Merge::sourceChanged);
    merge->setSource(missing);
    QCOMPARE(changed.count(), 1);
    QVERIFY(merge->recordList().isEmpty());
    QVERIFY(merge->keys().isEmpty());
    QCOMPARE(merge->primaryKey(), QString());
    QVERIFY(merge->lastError().contains(missing));
    QVERIFY(merge->lastError().contains(mPlugin->name()));

    // A location with credentials is named without them.
    merge->setSource(QStringLiteral("https://user:Pa55w0rd@erp.example/labels?api_key=K3y&page=2"));
    QVERIFY(merge->recordList().isEmpty());
    QVERIFY2(merge->lastError().contains(QLatin1String("\"https://erp.example/labels?page=2\"")),
        qPrintable(merge->lastError()));
    QVERIFY(!merge->lastError().contains(QLatin1String("Pa55w0rd")));
    QVERIFY(!merge->lastError().contains(QLatin1String("K3y")));
}

void TstPluginDataSource::withoutPluginReadsNothing()
{
    PluginDataSource merge(QStringLiteral("plugin:com.talv.plugins.datasource.absent"), nullptr);
    merge.setSource(data("plugin-records.json"));
    QVERIFY(merge.recordList().isEmpty());
    QVERIFY(!merge.lastError().isEmpty());
    QVERIFY(PluginDataSource::create(QStringLiteral("plugin:com.talv.plugins.datasource.absent")) == nullptr);
}

QTEST_GUILESS_MAIN(TstPluginDataSource)
#include "tst_plugindatasource.moc"
