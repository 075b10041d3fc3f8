// The plug-ins a main window loads when it is built: data-source plug-ins become merge sources
// that outlive the window.

#include "TestSupport.h"

#include "app/DesignerStartup.h"
#include "editor/UndoRedoModel.h"
#include "format/XmlLabelParser.h"
#include "format/XmlLabelVidavav.h"
#include "app/File.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "output/PrintView.h"
#include "pages/MergeView.h"

#include <QComboBox>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <dlfcn.h>

using namespace quorvel;

namespace {

const QString kFixtures = QStringLiteral(TALV_BUILD_DIR "/tests/fixtures/designerapp");
const QString kSql = QStringLiteral("plugin:com.talv.plugins.data-source.appfixture-sql");
const QString kCsv = QStringLiteral("plugin:com.talv.plugins.data-source.appfixture-csv");
const QString kNoHyphen = QStringLiteral("plugin:com.talv.plugins.data-source.appfixture-nohyphen");

// A saved project whose merge source is of the given kind and location.
QString projectWithMerge(const QTemporaryDir &folder, const QString &name, const QString &kind, const QString &src)
{
    std::unique_ptr<model::Model> document(testsupport::makeModel(1));
    const QString path = folder.filePath(name);
    if (!model::XmlLabelVidavav::writeFile(document.get(), path))
        return QString();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QDomDocument xml;
    xml.setContent(file.readAll());
    file.close();
    QDomElement merge = xml.createElement(QStringLiteral("Merge"));
    merge.setAttribute(QStringLiteral("type"), kind);
    merge.setAttribute(QStringLiteral("src"), src);
    xml.documentElement().appendChild(merge);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(xml.toByteArray());
    return path;
}

QDomElement savedMerge(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QDomDocument xml;
    xml.setContent(file.readAll());
    return xml.documentElement().firstChildElement(QStringLiteral("Merge"));
}

} // namespace

class TestMainWindowPlugins : public QObject
{
    Q_OBJECT

private slots:
    // First: it needs a process in which no window has loaded the plug-ins yet.
    void projectOpenedAtStartUpKeepsItsPluginSource();
    void dataSourcesRegistered();
    void sourcesOutliveTheWindow();
    void unreadableKindIsKeptAndSaid();
    void databaseKindReadsThroughConnectionAndQuery();
};

// What a double-click does: the project is named on the command line before any window
// exists. Its plug-in kind is read through the plug-in, not dropped as an unknown kind.
void TestMainWindowPlugins::projectOpenedAtStartUpKeepsItsPluginSource()
{
    QCOMPARE(merge::Factory::idToType(kSql), merge::Factory::NoSource);
    QVERIFY(!merge::Factory::isRegistered(kCsv));
    QTemporaryDir folder;
    const QString path = projectWithMerge(folder, QStringLiteral("saved.talv"), kCsv, QStringLiteral("records.db"));
    QVERIFY(!path.isEmpty());
    MainWindow::overridePluginFolders({ kFixtures });
    const QList<MainWindow *> windows = DesignerStartup::openWindows({ path });
    MainWindow::overridePluginFolders({});
    QCOMPARE(windows.size(), 1);
    merge::Merge *source = windows.first()->model()->merge();
    QCOMPARE(source->id(), kCsv);
    QCOMPARE(source->source(), folder.filePath(QStringLiteral("records.db")));
    QCOMPARE(source->recordList().size(), 1);
    QCOMPARE(windows.first()->printView()->renderer().nItems(), 1);
    auto *combo = windows.first()->mergeView()->findChild<QComboBox *>(QStringLiteral("formatCombo"));
    QCOMPARE(combo->currentText(), QStringLiteral("Fixture CSV source"));
    QVERIFY(!windows.first()->findChild<QMessageBox *>(QStringLiteral("mergeSourceProblemBox")));
    qDeleteAll(windows);
}

void TestMainWindowPlugins::dataSourcesRegistered()
{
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

// A kind this program cannot read (its plug-in is not installed) keeps kind and location: the
// user is told on opening, the Merge page names it, nothing prints, and Save writes it back.
void TestMainWindowPlugins::unreadableKindIsKeptAndSaid()
{
    const QString gone = QStringLiteral("plugin:com.example.data-source.gone");
    QTemporaryDir folder;
    const QString path = projectWithMerge(folder, QStringLiteral("orders.talv"), gone, QStringLiteral("orders.db"));
    const QList<MainWindow *> windows = DesignerStartup::openWindows({ path });
    QCOMPARE(windows.size(), 1);
    MainWindow *window = windows.first();
    merge::Merge *source = window->model()->merge();
    QCOMPARE(source->id(), gone);
    QCOMPARE(source->recordList().size(), 0);
    const QString reason = "The merge source kind \"" + gone
        + "\" is not available here (its plug-in is not installed or did not load); the merge source \""
        + folder.filePath(QStringLiteral("orders.db")) + "\" cannot be read.";
    QCOMPARE(source->lastError(), reason);

    auto *box = window->findChild<QMessageBox *>(QStringLiteral("mergeSourceProblemBox"));
    QVERIFY(box);
    QCOMPARE(box->informativeText(), reason);
    box->close();

    auto *combo = window->mergeView()->findChild<QComboBox *>(QStringLiteral("formatCombo"));
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->placeholderText(), gone + QStringLiteral(" (not available)"));
    QCOMPARE(window->mergeView()->findChild<QLineEdit *>(QStringLiteral("locationLineEdit"))->text(),
        QStringLiteral("orders.db"));
    QCOMPARE(window->mergeView()->findChild<QLabel *>(QStringLiteral("recordPreviewSummaryLabel"))->text(),
        "No records loaded: " + reason);

    // Nothing prints from it, and the reason leads the problems.
    QCOMPARE(window->printView()->renderer().nItems(), 0);

    const QString copy = folder.filePath(QStringLiteral("copy.talv"));
    QVERIFY(model::XmlLabelVidavav::writeFile(window->model(), copy));
    const QDomElement saved = savedMerge(copy);
    QCOMPARE(saved.attribute(QStringLiteral("type")), gone);
    QCOMPARE(saved.attribute(QStringLiteral("src")), QStringLiteral("orders.db"));
    qDeleteAll(windows);

    // The other roads a project comes by say it too: File > Open (and a recent file, which
    // opens the same way) and a recovery copy.
    for (const bool recovery : { false, true }) {
        MainWindow empty;
        if (recovery)
            File::openRecoveryCopy(copy, &empty);
        else
            File::open(copy, &empty);
        QVERIFY(empty.model());
        QCOMPARE(empty.model()->merge()->id(), gone);
        auto *told = empty.findChild<QMessageBox *>(QStringLiteral("mergeSourceProblemBox"));
        QVERIFY2(told, recovery ? "recovery copy" : "File > Open");
        QVERIFY(told->informativeText().contains(QLatin1String("is not available here")));
        told->close();
    }
}

// The ODBC kind through the Merge page: a connection typed in the location, a query, the
// records read; both are saved with the project and read again when it opens.
void TestMainWindowPlugins::databaseKindReadsThroughConnectionAndQuery()
{
    const char *const driver = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";
    if (!QFile::exists(QLatin1String(driver)))
        QSKIP("the SQLite ODBC driver (libsqliteodbc) is not installed");
    // The driver opens and closes the installer library at every connection; kept loaded, what
    // it caches stays its own.
    QVERIFY(dlopen("libodbcinst.so.2", RTLD_NOW));
    QTemporaryDir folder;
    const QString db = folder.filePath(QStringLiteral("shop.sqlite"));
    {
        QSqlDatabase setup = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
        setup.setDatabaseName(db);
        QVERIFY(setup.open());
        QSqlQuery query(setup);
        QVERIFY(query.exec("CREATE TABLE labels (sku TEXT, name TEXT)"));
        QVERIFY(query.exec("INSERT INTO labels VALUES ('A1', 'Bolt'), ('A2', 'Nut'), ('A3', 'Washer')"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    QFile inst(folder.filePath(QStringLiteral("odbcinst.ini")));
    QVERIFY(inst.open(QIODevice::WriteOnly));
    inst.write(QByteArray("[TalvSQLite3]\nDriver=") + driver + "\n");
    inst.close();
    QFile ini(folder.filePath(QStringLiteral("odbc.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[TalvShop]\nDriver=TalvSQLite3\nDatabase=" + db.toUtf8() + "\n");
    ini.close();
    qputenv("ODBCSYSINI", folder.path().toUtf8());
    qputenv("ODBCINI", ini.fileName().toUtf8());

    MainWindow::overridePluginFolders({ QStringLiteral(TALV_PLUGINS_DIR) });
    MainWindow window;
    MainWindow::overridePluginFolders({});
    window.setModel(testsupport::makeModel(1));
    MergeView *page = window.mergeView();
    auto *combo = page->findChild<QComboBox *>(QStringLiteral("formatCombo"));
    const int odbc = combo->findText(QStringLiteral("ODBC / SQL Data Source"));
    QVERIFY(odbc > 0);
    combo->setCurrentIndex(odbc);
    emit combo->activated(odbc);
    auto *location = page->findChild<QLineEdit *>(QStringLiteral("locationLineEdit"));
    auto *query = page->findChild<QLineEdit *>(QStringLiteral("queryLineEdit"));
    auto *read = page->findChild<QPushButton *>(QStringLiteral("readRecordsButton"));
    QVERIFY(!location->isReadOnly() && location->isEnabled());
    QVERIFY(query->isVisibleTo(page) && read->isVisibleTo(page));

    location->setText(QStringLiteral("TalvShop"));
    query->setText(QStringLiteral("SELECT sku, name FROM labels WHERE sku <> 'A2' ORDER BY sku"));
    read->click();
    merge::Merge *source = window.model()->merge();
    QCOMPARE(source->lastError(), QString());
    QCOMPARE(source->recordList().size(), 2);
    QCOMPARE(source->recordList().at(1).value(QStringLiteral("name")), QStringLiteral("Washer"));
    QCOMPARE(window.printView()->renderer().nItems(), 2);
    QVERIFY(window.model()->isModified());

    const QString path = folder.filePath(QStringLiteral("stock.talv"));
    QVERIFY(model::XmlLabelVidavav::writeFile(window.model(), path));
    std::unique_ptr<model::Model> reopened(model::XmlLabelParser::readFile(path));
    QVERIFY(reopened);
    QCOMPARE(reopened->merge()->id(), source->id());
    QCOMPARE(reopened->merge()->source(), QStringLiteral("TalvShop"));
    QCOMPARE(reopened->merge()->options().value(QStringLiteral("query")).toString(), query->text());
    QCOMPARE(reopened->merge()->recordList().size(), 2);

    // The batch renderer reads the saved connection and query the same way: one label for each
    // of the two records the query gives.
    QProcess batch;
    batch.setProcessChannelMode(QProcess::MergedChannels);
    batch.start(QStringLiteral(TALV_BIN_DIR "/talv-label-batch"),
        { QStringLiteral("-o"), folder.filePath(QStringLiteral("stock.pdf")), path });
    QVERIFY(batch.waitForFinished(120000));
    const QByteArray log = batch.readAll();
    QVERIFY2(batch.exitStatus() == QProcess::NormalExit && batch.exitCode() == 0, log.constData());
    QVERIFY2(log.contains("Printing 2 items on 1 page."), log.constData());

    // Another kind, then undo: the binding is back.
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    QCOMPARE(window.model()->merge()->id(), QStringLiteral("None"));
    window.undoRedoModel()->undo();
    QCOMPARE(window.model()->merge()->source(), QStringLiteral("TalvShop"));
    QCOMPARE(query->text(), QStringLiteral("SELECT sku, name FROM labels WHERE sku <> 'A2' ORDER BY sku"));
}

DESIGNER_TEST_MAIN(TestMainWindowPlugins)
#include "tst_mainwindowplugins.moc"
