// The plug-ins a main window loads when it is built: data-source plug-ins become merge sources
// that outlive the window.

#include "TestSupport.h"

#include "merge/Factory.h"
#include "merge/Merge.h"

using namespace quorvel;

namespace {

const QString kFixtures = QStringLiteral(TALV_BUILD_DIR "/tests/fixtures/designerapp");
const QString kSql = QStringLiteral("plugin:com.talv.plugins.data-source.appfixture-sql");
const QString kCsv = QStringLiteral("plugin:com.talv.plugins.data-source.appfixture-csv");
const QString kNoHyphen = QStringLiteral("plugin:com.talv.plugins.data-source.appfixture-nohyphen");

} // namespace

class TestMainWindowPlugins : public QObject
{
    Q_OBJECT

private slots:
    void dataSourcesRegistered();
    void sourcesOutliveTheWindow();
};

void TestMainWindowPlugins::dataSourcesRegistered()
{
    QCOMPARE(merge::Factory::idToType(kSql), merge::Factory::NoSource);
    MainWindow::overridePluginFolders({ QStringLiteral("/no/such/folder"), kFixtures });
    {
        MainWindow window;
        Q_UNUSED(window)
    }
    MainWindow::overridePluginFolders({});
    // "sql" in the capabilities: a source without a file; "csv": a file source.
    QCOMPARE(merge::Factory::idToType(kSql), merge::Factory::NonFileSource);
    QCOMPARE(merge::Factory::idToType(kCsv), merge::Factory::FileSource);
    QCOMPARE(merge::Factory::idToName(kSql), QStringLiteral("Fixture SQL source"));
    QVERIFY(merge::Factory::nameList().contains(QStringLiteral("Fixture CSV source")));
    // The kind word must be "data-source" exactly.
    QCOMPARE(merge::Factory::idToType(kNoHyphen), merge::Factory::NoSource);
}

void TestMainWindowPlugins::sourcesOutliveTheWindow()
{
    // The window of the previous test is gone; its plug-ins are still loaded.
    std::unique_ptr<merge::Merge> source(merge::Factory::createMerge(kCsv));
    QVERIFY(source);
    QCOMPARE(source->id(), kCsv);
    source->setSource(QStringLiteral("anything"));
    QCOMPARE(source->keys(), QStringList { QStringLiteral("name") });
    // A second window registers the same kinds again without listing them twice.
    MainWindow::overridePluginFolders({ kFixtures });
    const int names = merge::Factory::nameList().size();
    {
        MainWindow window;
        Q_UNUSED(window)
    }
    MainWindow::overridePluginFolders({});
    QCOMPARE(merge::Factory::nameList().size(), names);
}

DESIGNER_TEST_MAIN(TestMainWindowPlugins)
#include "tst_mainwindowplugins.moc"
