// The plug-in manager dialog over real fixture plug-ins copied into temporary folders.

#include "TestSupport.h"

#include "app/PluginFolders.h"
#include "app/PluginManagerDialog.h"

#include <talv/plugins/IPlugin.h>

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace quorvel;
using talv::plugins::PluginManager;

namespace {

// The build folder is a string literal set at compile time, so the fixture plug-ins must have been
// built before these tests run.
const QString kFixtures = QStringLiteral(TALV_BUILD_DIR "/tests/fixtures/designerapp");

// "base" gives ".../designerapp/libtalv_plugin_appfixture_base". The last part matters beyond
// finding the folder: an install keeps it as the name of the installed copy.
QString fixtureFolder(const QString &name)
{
    return kFixtures + QStringLiteral("/libtalv_plugin_appfixture_") + name;
}

// Finds a plug-in by the exact text of its name column and returns -1 when it is not listed. A row
// number holds only until the table is filled again, so tests ask anew after a change.
int rowOf(const PluginManagerDialog &dialog, const QString &name)
{
    for (int row = 0; row < dialog.table()->rowCount(); ++row) {
        if (dialog.table()->item(row, 1)->text() == name)
            return row;
    }
    return -1;
}

// Matches the full text of the entry, including a closing "…", and returns null when the row's
// menu has no such entry. The row must be a valid one.
QAction *menuEntry(const PluginManagerDialog &dialog, int row, const QString &text)
{
    for (QAction *action : dialog.actionsButton(row)->menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Builds one scripted answer for a modal box. The pointer is captured by value, so the string it
// points to has to outlive the script that runs the answer.
std::function<void(QWidget *)> clickButton(QMessageBox::StandardButton button, QString *text = nullptr)
{
    return [=](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // A failure here leaves only the lambda; the test function is marked as failed but goes
        // on.
        QVERIFY(box);
        // The text is taken before the click, because the click closes the box and the caller may
        // then destroy it.
        if (text)
            *text = box->text();
        // The button must be one the box really has, since button() returns null for the others.
        box->button(button)->click();
    };
}

} // namespace

// Each test gets its own pair of plug-in folders from init(): a system one holding a base and a
// plug-in that depends on it, and an empty user one. State passes between dialog and test through
// these folders, the table and the log. Calls that open a modal box block, so their answers are
// scripted beforehand.
class TestPluginManagerDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rows();
    void dependentsKeepABaseEnabled();
    void disableAndEnable();
    void refreshLogStartsWithShutdown();
    void installWithoutManifest();
    void installAndOverwrite();
    void failedInstallKeepsTheInstalledPlugin();
    void installDropsDisabledMarker();
    void deleteOnlyUserPlugins();
    void copyDirectory();
    void stateTable();
    void searchPaths();
    void unresolvedSymbolIsLoadFailed();
    void dialogsAndWindowsGoInAnyOrder();

private:
    // The test object lives through all tests, so the folder is held by pointer and made anew for
    // each one.
    QTemporaryDir *mRoot = nullptr;
    QString mSystem;
    QString mUser;
    // The system folder comes first; the log test relies on it being scanned first.
    QStringList paths() const { return { mSystem, mUser }; }
};

// Runs before every test function; if a check fails here, Qt Test skips that function.
void TestPluginManagerDialog::init()
{
    mRoot = new QTemporaryDir();
    mSystem = mRoot->filePath(QStringLiteral("system"));
    // The user folder sits one level deeper, so that its parent can serve as a plug-in source that
    // contains its own destination.
    mUser = mRoot->filePath(QStringLiteral("user/plugins"));
    QDir().mkpath(mUser);
    // The system folder is not created beforehand: copyDirectory() makes missing parent folders.
    // Nothing is copied to the user folder.
    for (const QString &name : { QStringLiteral("base"), QStringLiteral("dependent") })
        QVERIFY(
            PluginManagerDialog::copyDirectory(fixtureFolder(name), mSystem + QStringLiteral("/") + name));
}

void TestPluginManagerDialog::cleanup()
{
    // Deleting the object removes the whole tree from disk. By then the test function has returned
    // and its local dialogs are gone, so no dialog still works on the folder.
    delete mRoot;
}

void TestPluginManagerDialog::rows()
{
    PluginManagerDialog dialog(paths(), mUser);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Plugin Manager"));
    QTableWidget *table = dialog.table();
    QCOMPARE(table->columnCount(), 9);
    QCOMPARE(table->horizontalHeaderItem(8)->text(), QStringLiteral("Actions"));
    QCOMPARE(table->rowCount(), 2);
    const int dependent = rowOf(dialog, QStringLiteral("Fixture dependent"));
    QVERIFY(dependent >= 0);
    QCOMPARE(table->item(dependent, 0)->text(), QStringLiteral("Loaded"));
    // The same green that stateTable() expects for Loaded.
    QCOMPARE(table->item(dependent, 0)->foreground().color(), QColor(46, 125, 50));
    QVERIFY(table->item(dependent, 0)->font().bold());
    QCOMPARE(table->item(dependent, 2)->text(), QStringLiteral("tool"));
    QCOMPARE(table->item(dependent, 3)->text(), QStringLiteral("1.0.0"));
    QCOMPARE(table->item(dependent, 4)->text(), QStringLiteral("TALV"));
    // The dependency is shown by its id and minimum version, not by the name in the base's own
    // row.
    QCOMPARE(
        table->item(dependent, 6)->text(), QStringLiteral("com.talv.plugins.tool.appfixture-base >= 1.0"));
    // Compared as canonical paths, because the temporary folder may be reached through a symbolic
    // link and then have two spellings.
    QCOMPARE(QDir(table->item(dependent, 7)->text()).canonicalPath(),
        QDir(mSystem + QStringLiteral("/dependent")).canonicalPath());
    QToolButton *button = dialog.actionsButton(dependent);
    QCOMPARE(button->text(), QStringLiteral("Actions ▾"));
    QCOMPARE(button->property("pluginId").toString(),
        QStringLiteral("com.talv.plugins.tool.appfixture-dependent"));
    QCOMPARE(button->property("disabled").toBool(), false);
    QVERIFY(menuEntry(dialog, dependent, QStringLiteral("Show in Finder"))->isEnabled());
    QVERIFY(menuEntry(dialog, dependent, QStringLiteral("Edit manifest (plugin.json)"))->isEnabled());
    QCOMPARE(dialog.entries().size(), 2);
    // A folder that exists but holds no plug-ins is reported in the log and adds no row.
    QVERIFY(dialog.logView()->toPlainText().contains(QStringLiteral("No plugins found in %1").arg(mUser)));
}

void TestPluginManagerDialog::dependentsKeepABaseEnabled()
{
    PluginManagerDialog dialog(paths(), mUser);
    const int base = rowOf(dialog, QStringLiteral("Fixture base"));
    QAction *disable = menuEntry(dialog, base, QStringLiteral("Disable"));
    // The entry has to be present but greyed out, so that its tooltip can give the reason checked
    // next.
    QVERIFY(disable && !disable->isEnabled());
    QCOMPARE(disable->toolTip(), QStringLiteral("Required by: Fixture dependent"));
    QCOMPARE(dialog.dependentsForPlugin(QStringLiteral("com.talv.plugins.tool.appfixture-base")),
        QStringList { QStringLiteral("Fixture dependent") });
    // An empty id has no dependents, rather than matching everything.
    QVERIFY(dialog.dependentsForPlugin(QString()).isEmpty());
    // The command refuses too, with a log line.
    dialog.togglePlugin(QStringLiteral("com.talv.plugins.tool.appfixture-base"),
        dialog.table()->item(base, 7)->text(), false);
    // With false as the last argument togglePlugin() takes the call as a request to disable, as
    // the wording of its refusal shows.
    QVERIFY(dialog.logView()->toPlainText().contains(QStringLiteral(
        "Cannot disable 'com.talv.plugins.tool.appfixture-base': required by Fixture dependent")));
    // The marker file is what disables a plug-in, so a refusal that had still written it would
    // take effect at the next scan.
    QVERIFY(!QFileInfo::exists(mSystem + QStringLiteral("/base/.disabled")));
}

void TestPluginManagerDialog::disableAndEnable()
{
    PluginManagerDialog dialog(paths(), mUser);
    int dependent = rowOf(dialog, QStringLiteral("Fixture dependent"));
    menuEntry(dialog, dependent, QStringLiteral("Disable"))->trigger();
    // Disabling leaves the plug-in where it is and only puts a .disabled file into its folder, in
    // the system folder just as in the user one.
    QVERIFY(QFileInfo::exists(mSystem + QStringLiteral("/dependent/.disabled")));
    // The table was filled again after the change, so the old row number is not reused.
    dependent = rowOf(dialog, QStringLiteral("Fixture dependent"));
    QCOMPARE(dialog.table()->item(dependent, 0)->text(), QStringLiteral("Disabled"));
    QCOMPARE(dialog.table()->item(dependent, 0)->foreground().color(), QColor(117, 117, 117));
    // A base that only a disabled plug-in needs can be disabled.
    const int base = rowOf(dialog, QStringLiteral("Fixture base"));
    // Only enabled dependents count: with the dependent off, nothing holds the base any more.
    QVERIFY(menuEntry(dialog, base, QStringLiteral("Disable"))->isEnabled());
    // The refresh that follows a change starts a fresh log with the scans.
    QVERIFY(dialog.logView()->toPlainText().contains(QStringLiteral("Scanning ") + mSystem));
    QVERIFY(menuEntry(dialog, dependent, QStringLiteral("Enable")));
    // Removes the marker and scans again, which brings the dependent back to Loaded while its base
    // is still enabled.
    menuEntry(dialog, dependent, QStringLiteral("Enable"))->trigger();
    QVERIFY(!QFileInfo::exists(mSystem + QStringLiteral("/dependent/.disabled")));
    QCOMPARE(dialog.table()->item(rowOf(dialog, QStringLiteral("Fixture dependent")), 0)->text(),
        QStringLiteral("Loaded"));
    // An empty path is refused with false.
    QVERIFY(!dialog.setPluginDisabled(QString(), true));
    const QString basePath = mSystem + QStringLiteral("/base");
    // This call works below togglePlugin(): it does not ask about dependents, so the base can be
    // disabled although the loaded dependent needs it.
    QVERIFY(dialog.setPluginDisabled(basePath, true));
    // The message is the last thing in the log, so no scan follows; the menu entry, by contrast,
    // refreshes the dialog.
    QVERIFY(dialog.logView()->toPlainText().endsWith(QStringLiteral("Disabled plugin at ") + basePath));
    QVERIFY(dialog.setPluginDisabled(basePath, false));
    QVERIFY(dialog.logView()->toPlainText().endsWith(QStringLiteral("Enabled plugin at ") + basePath));
}

void TestPluginManagerDialog::refreshLogStartsWithShutdown()
{
    PluginManagerDialog dialog(paths(), mUser);
    // The constructor has already loaded the plug-ins, so this second pass has a previous manager
    // to shut down.
    dialog.refresh();
    const QStringList lines = dialog.logView()->toPlainText().split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 3);
    // Every line needs its own [hh:mm:ss] stamp, so a message that broke over two lines would fail
    // here.
    const QRegularExpression stamped(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] "));
    for (const QString &line : lines)
        QVERIFY2(stamped.match(line).hasMatch(), qPrintable(line));
    // The previous manager's plug-ins say goodbye first, then the folders are scanned.
    QVERIFY(lines.at(0).contains(QStringLiteral("INFO  com.talv.plugins.tool.appfixture-")));
    QVERIFY(lines.at(0).endsWith(QStringLiteral(" down")));
    int firstScan = -1;
    // Stops at the first scan line; if there is none, firstScan stays -1 and the next check fails.
    for (int i = 0; i < lines.size() && firstScan < 0; ++i) {
        if (lines.at(i).contains(QStringLiteral("Scanning ")))
            firstScan = i;
    }
    // Both system plug-ins were loaded, and each writes a line as it goes down, so the first scan
    // can be at index 2 at the earliest.
    QVERIFY(firstScan >= 2);
    for (int i = 0; i < firstScan; ++i)
        QVERIFY(lines.at(i).endsWith(QStringLiteral(" down")));
    QVERIFY(lines.at(firstScan).endsWith(QStringLiteral("Scanning ") + mSystem));
}

void TestPluginManagerDialog::installWithoutManifest()
{
    PluginManagerDialog dialog(paths(), mUser);
    QTemporaryDir source;
    QString text;
    // The script is set up before the install, which blocks in the message box, and is kept in a
    // variable so that it is still there when the box opens.
    const auto script = testsupport::answerModals({ clickButton(QMessageBox::Ok, &text) });
    dialog.installPluginFrom(source.path());
    QCOMPARE(text, QStringLiteral("The selected directory does not contain a plugin.json manifest."));
    // A refused source must leave no trace in the user folder, not even an empty target folder.
    QVERIFY(QDir(mUser).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestPluginManagerDialog::installAndOverwrite()
{
    PluginManagerDialog dialog(paths(), mUser);
    // No answer is scripted, because a first install finds nothing to overwrite and asks nothing.
    dialog.installPluginFrom(fixtureFolder(QStringLiteral("csvsource")));
    // The installed folder takes the name of the source folder, not the plug-in's id or its
    // display name.
    const QString target = mUser + QStringLiteral("/libtalv_plugin_appfixture_csvsource");
    QVERIFY(QFileInfo::exists(target + QStringLiteral("/plugin.json")));
    QVERIFY(rowOf(dialog, QStringLiteral("Fixture CSV source")) >= 0);
    QVERIFY(dialog.logView()->toPlainText().contains(QStringLiteral("Scanning ")));

    // Installed again: No leaves the installed copy alone.
    QFile marker(target + QStringLiteral("/keep-me"));
    // This file is not in the source, so it tells the old copy from a new one: still there after
    // No, gone after Yes.
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    QString question;
    {
        // Each script lives in its own block, so it is gone before the next one is set up.
        const auto script = testsupport::answerModals({ clickButton(QMessageBox::No, &question) });
        dialog.installPluginFrom(fixtureFolder(QStringLiteral("csvsource")));
    }
    QCOMPARE(question,
        QStringLiteral(
            "A plugin named \"libtalv_plugin_appfixture_csvsource\" already exists in the user plugins "
            "folder.\n\nOverwrite it?"));
    QVERIFY(QFileInfo::exists(target + QStringLiteral("/keep-me")));
    // Yes replaces it whole.
    {
        const auto script = testsupport::answerModals({ clickButton(QMessageBox::Yes) });
        dialog.installPluginFrom(fixtureFolder(QStringLiteral("csvsource")));
    }
    // Its absence shows that the old folder was removed, not merely copied over.
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/keep-me")));
    QVERIFY(QFileInfo::exists(target + QStringLiteral("/plugin.json")));
}

void TestPluginManagerDialog::failedInstallKeepsTheInstalledPlugin()
{
    PluginManagerDialog dialog(paths(), mUser);
    const QString installed = mUser + QStringLiteral("/csv");
    // Copied in behind the dialog's back, after its scan. The overwrite question scripted below
    // must therefore come from what is on disk and not from the table.
    QVERIFY(PluginManagerDialog::copyDirectory(fixtureFolder(QStringLiteral("csvsource")), installed));
    QFile marker(installed + QStringLiteral("/keep-me"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();

    // A new copy that cannot be made whole (a linked folder inside) leaves the old one as it was.
    QTemporaryDir source;
    // The same folder name as the installed copy, so that the install meets it and has to ask.
    const QString broken = source.filePath(QStringLiteral("csv"));
    QVERIFY(PluginManagerDialog::copyDirectory(fixtureFolder(QStringLiteral("csvsource")), broken));
    // The link points to the folder that contains the copy, so following it would lead round in a
    // circle without end.
    QVERIFY(QFile::link(source.path(), broken + QStringLiteral("/loop")));
    QString failure;
    {
        // The answers are used in order: Yes to the overwrite question, then Ok to the failure
        // message.
        const auto script = testsupport::answerModals(
            { clickButton(QMessageBox::Yes), clickButton(QMessageBox::Ok, &failure) });
        dialog.installPluginFrom(broken);
        // No scripted answer may be left over, so both boxes did appear.
        QCOMPARE(script->pending(2), 0);
    }
    QVERIFY2(failure.startsWith(QStringLiteral("Could not copy the plugin directory.")), qPrintable(failure));
    QVERIFY(QFileInfo::exists(installed + QStringLiteral("/keep-me")));
    QVERIFY(QFileInfo::exists(installed + QStringLiteral("/plugin.json")));
    // Hidden entries are listed too, so a half-made copy left beside the old one would show up
    // even under a name with a leading dot.
    QCOMPARE(QDir(mUser).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("csv") });

    // A folder that holds the user plugins folder is refused, not copied into itself.
    const QString parent = mRoot->filePath(QStringLiteral("user"));
    // With a manifest the parent folder passes for a plug-in, so the refusal cannot come from the
    // missing manifest check and has to come from the copy.
    QVERIFY(QFile::copy(installed + QStringLiteral("/plugin.json"), parent + QStringLiteral("/plugin.json")));
    {
        // Only one answer is needed: the user folder has no entry called "user", so nothing is
        // asked about overwriting.
        const auto script = testsupport::answerModals({ clickButton(QMessageBox::Ok, &failure) });
        dialog.installPluginFrom(parent);
        QCOMPARE(script->pending(1), 0);
    }
    QVERIFY2(failure.startsWith(QStringLiteral("Could not copy the plugin directory.")), qPrintable(failure));
    QCOMPARE(QDir(mUser).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("csv") });
}

void TestPluginManagerDialog::installDropsDisabledMarker()
{
    QTemporaryDir source;
    const QString disabledCopy = source.filePath(QStringLiteral("sql"));
    QVERIFY(PluginManagerDialog::copyDirectory(fixtureFolder(QStringLiteral("sqlsource")), disabledCopy));
    {
        // The marker is empty, as only its existence counts; the block closes the file before the
        // install reads the folder.
        QFile marker(disabledCopy + QStringLiteral("/.disabled"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
    }
    PluginManagerDialog dialog(paths(), mUser);
    dialog.installPluginFrom(disabledCopy);
    // The plug-in arrives enabled even though its source was disabled.
    QVERIFY(!QFileInfo::exists(mUser + QStringLiteral("/sql/.disabled")));
    const int row = rowOf(dialog, QStringLiteral("Fixture SQL source"));
    QVERIFY(row >= 0);
    // The state is checked as well as the file, which shows that the scan after the install saw no
    // marker.
    QCOMPARE(dialog.table()->item(row, 0)->text(), QStringLiteral("Loaded"));
}

void TestPluginManagerDialog::deleteOnlyUserPlugins()
{
    PluginManagerDialog dialog(paths(), mUser);
    dialog.installPluginFrom(fixtureFolder(QStringLiteral("csvsource")));
    const int system = rowOf(dialog, QStringLiteral("Fixture base"));
    QAction *systemDelete = menuEntry(dialog, system, QStringLiteral("Delete Plugin…"));
    // Both system and user plug-ins have the entry; where the plug-in lies decides whether it is
    // enabled.
    QVERIFY(!systemDelete->isEnabled());
    QCOMPARE(systemDelete->toolTip(), QStringLiteral("Only user-installed plugins can be deleted"));
    // Even when asked directly, a folder outside the user folder, or the folder itself, stays.
    dialog.deletePlugin(QStringLiteral("Fixture base"), mSystem + QStringLiteral("/base"));
    // No answer is scripted for these two calls, so the refusal must come without a modal box,
    // which would wait here for a click.
    dialog.deletePlugin(QStringLiteral("all"), mUser);
    QVERIFY(QFileInfo::exists(mSystem + QStringLiteral("/base/plugin.json")));
    QVERIFY(QFileInfo::exists(mUser));

    const int user = rowOf(dialog, QStringLiteral("Fixture CSV source"));
    QAction *userDelete = menuEntry(dialog, user, QStringLiteral("Delete Plugin…"));
    QVERIFY(userDelete->isEnabled());
    // No keeps it; Yes deletes it and refreshes.
    {
        const auto script = testsupport::answerModals({ clickButton(QMessageBox::No) });
        // Declining changes nothing and refreshes nothing, so the same action can be triggered
        // again below.
        userDelete->trigger();
    }
    QVERIFY(QFileInfo::exists(mUser + QStringLiteral("/libtalv_plugin_appfixture_csvsource")));
    QString question;
    {
        const auto script = testsupport::answerModals({ clickButton(QMessageBox::Yes, &question) });
        userDelete->trigger();
    }
    // The question names the plug-in as the table does, not by its folder.
    QVERIFY(question.startsWith(
        QStringLiteral("Are you sure you want to permanently delete \"Fixture CSV source\"?")));
    QVERIFY(!QFileInfo::exists(mUser + QStringLiteral("/libtalv_plugin_appfixture_csvsource")));
    // The row is gone without a call to refresh(), so deleting refreshes the dialog by itself.
    QCOMPARE(rowOf(dialog, QStringLiteral("Fixture CSV source")), -1);
}

void TestPluginManagerDialog::copyDirectory()
{
    QTemporaryDir source;
    QDir(source.path()).mkpath(QStringLiteral("Sub/deeper"));
    // The files cover the top level, a hidden name and two depths of subfolder; each holds its own
    // relative name.
    for (const QString &name : { QStringLiteral("a.txt"), QStringLiteral(".hidden"),
             QStringLiteral("Sub/b.txt"), QStringLiteral("Sub/deeper/c.txt") }) {
        QFile file(source.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    QTemporaryDir target;
    const QString into = target.filePath(QStringLiteral("new/parents"));
    // Neither "new" nor "parents" exists yet; the copy creates both.
    QVERIFY(PluginManagerDialog::copyDirectory(source.path(), into));
    QVERIFY(QFileInfo::exists(into + QStringLiteral("/Sub/deeper/c.txt")));
    // Names with a leading dot are left out without making the copy fail, so true does not mean
    // that every file was copied. The .disabled marker has such a name.
    QVERIFY(!QFileInfo::exists(into + QStringLiteral("/.hidden")));
    // A file that exists already stops the copy.
    QVERIFY(!PluginManagerDialog::copyDirectory(source.path(), into));
    // A source that does not exist is a failure, while the empty one below counts as a complete
    // copy.
    QVERIFY(!PluginManagerDialog::copyDirectory(source.filePath(QStringLiteral("missing")), target.path()));
    QTemporaryDir empty;
    QVERIFY(PluginManagerDialog::copyDirectory(empty.path(), target.filePath(QStringLiteral("empty"))));
    // A linked folder is refused rather than followed.
    QVERIFY(QFile::link(source.path(), source.filePath(QStringLiteral("Sub/loop"))));
    // The target is a fresh path, so the failure comes from the link and not from files that
    // already exist.
    QVERIFY(!PluginManagerDialog::copyDirectory(source.path(), target.filePath(QStringLiteral("looped"))));
}

void TestPluginManagerDialog::stateTable()
{
    // Lists each state with the text and colour it should have. The four states in which a plug-in
    // could not be used share one red.
    const struct
    {
        PluginManager::State state;
        const char *text;
        QColor color;
    } rows[] = {
        { PluginManager::Discovered, "Discovered", QColor(21, 101, 192) },
        { PluginManager::Incompatible, "Incompatible", QColor(198, 40, 40) },
        { PluginManager::MissingDependency, "Missing dependency", QColor(198, 40, 40) },
        { PluginManager::MissingBinary, "Missing binary", QColor(198, 40, 40) },
        { PluginManager::LoadFailed, "Load failed", QColor(198, 40, 40) },
        { PluginManager::Disabled, "Disabled", QColor(117, 117, 117) },
        { PluginManager::Loaded, "Loaded", QColor(46, 125, 50) },
        { PluginManager::State(42), "Unknown", QColor() },
    };
    // State(42) matches no named state and covers the fallback: the text "Unknown" and an invalid
    // colour, which is what QColor() gives.
    for (const auto &row : rows) {
        QCOMPARE(PluginManagerDialog::stateText(row.state), QString::fromLatin1(row.text));
        QCOMPARE(PluginManagerDialog::stateColor(row.state), row.color);
    }
    // The version part appears only when a minimum is given: "a" with an empty version stays "a",
    // "b" with "2.1" becomes "b >= 2.1", and a comma joins them.
    QCOMPARE(PluginManagerDialog::dependenciesText(
                 { { QStringLiteral("a"), QString() }, { QStringLiteral("b"), QStringLiteral("2.1") } }),
        QStringLiteral("a, b >= 2.1"));
}

void TestPluginManagerDialog::searchPaths()
{
    QTemporaryDir root;
    // Not created here, so that the check after the first call can show that asking for the paths
    // makes it.
    const QString user = root.filePath(QStringLiteral("data/plugins"));
    // Outside a bundle.
    QCOMPARE(pluginManagerSearchPaths(root.filePath(QStringLiteral("prefix/bin")), user),
        QStringList({ root.filePath(QStringLiteral("prefix/plugins")),
            root.filePath(QStringLiteral("prefix/lib/talv-quillmark/plugins")), user }));
    QVERIFY(QFileInfo(user).isDir());
    // An empty data folder adds no user entry, so the list ends after the two folders beside bin.
    QCOMPARE(mainWindowPluginSearchPaths(root.filePath(QStringLiteral("prefix/bin")), QString()),
        QStringList({ root.filePath(QStringLiteral("prefix/plugins")),
            root.filePath(QStringLiteral("prefix/lib/talv-quillmark/plugins")) }));
    // Inside Designer.app/Contents/MacOS.
    const QString macos = root.filePath(QStringLiteral("Apps/Designer.app/Contents/MacOS"));
    // The bundle layout is recognised from the path of the program's folder; apart from MacOS and
    // its parents, none of the bundle's folders is made here.
    QDir().mkpath(macos);
    const QString contents = root.filePath(QStringLiteral("Apps/Designer.app/Contents"));
    const QString beside = root.filePath(QStringLiteral("Apps/Designer Plugins"));
    QCOMPARE(pluginManagerSearchPaths(macos, user),
        QStringList({ contents + QStringLiteral("/Resources/share/talv-quillmark/plugins"),
            contents + QStringLiteral("/PlugIns"), beside,
            contents + QStringLiteral("/lib/talv-quillmark/plugins"), user }));
    // The folder beside the bundle is created by the call, like the user folder.
    QVERIFY(QFileInfo(beside).isDir());
    // This function takes the data folder and adds "/plugins" itself, so "data" ends in the same
    // user path that the other function is handed whole. It also lists Contents/plugins, which the
    // manager's list does not have.
    QCOMPARE(mainWindowPluginSearchPaths(macos, root.filePath(QStringLiteral("data"))),
        QStringList({ contents + QStringLiteral("/Resources/share/talv-quillmark/plugins"),
            contents + QStringLiteral("/PlugIns"), beside, contents + QStringLiteral("/plugins"),
            contents + QStringLiteral("/lib/talv-quillmark/plugins"), user }));
}

// A plug-in that calls a function no library defines is listed as not loaded, with the loader's
// message, and the dialog (like the designer's start) carries on with the others.
void TestPluginManagerDialog::unresolvedSymbolIsLoadFailed()
{
    // This fixture comes from another fixture folder, so fixtureFolder() cannot name it. It must
    // be in place before the dialog is made, because the constructor scans.
    QVERIFY(PluginManagerDialog::copyDirectory(
        QStringLiteral(TALV_BUILD_DIR "/tests/fixtures/pluginhost/libtalv_plugin_fixture_unresolved"),
        mSystem + QStringLiteral("/unresolved")));
    PluginManagerDialog dialog(paths(), mUser);
    const int row = rowOf(dialog, QStringLiteral("Fixture unresolved"));
    QVERIFY(row >= 0);
    QCOMPARE(dialog.table()->item(row, 0)->text(), QStringLiteral("Load failed"));
    // The failure stays with one plug-in; one that was loaded from the same folder is unaffected.
    QCOMPARE(dialog.table()->item(rowOf(dialog, QStringLiteral("Fixture dependent")), 0)->text(),
        QStringLiteral("Loaded"));
    const QString log = dialog.logView()->toPlainText();
    // The loader names the missing function, so the fault is found while loading and not at a
    // first call that would bring down the program.
    QVERIFY2(log.contains(QStringLiteral("com.talv.plugins.tool.unresolved: Cannot load library "))
            && log.contains(QStringLiteral("undefined symbol: talv_fixture_function_defined_nowhere")),
        qPrintable(log));
}

// Every plug-in manager dialog and main window holds the plug-in libraries it loaded, and they share
// them: whichever goes first, what the others loaded keeps working. Two dialogs first, the last of
// which unloads; then with a window, whose plug-ins stay loaded until the application ends.
void TestPluginManagerDialog::dialogsAndWindowsGoInAnyOrder()
{
    // Set before any window is made, so that the windows load from this test's system folder.
    MainWindow::overridePluginFolders({ mSystem });
    // With 2 holders only the dialogs take part; with 3 the window joins as number 2, next to
    // dialogs 0 and 1.
    for (const int holders : { 2, 3 }) {
        std::vector<int> order(holders);
        // next_permutation() visits every order only when it starts from the sorted one: 2 orders
        // for two holders, 6 for three.
        std::iota(order.begin(), order.end(), 0);
        do {
            // All holders are made anew for each order, since the previous round destroyed them.
            std::unique_ptr<PluginManagerDialog> dialogs[2];
            std::unique_ptr<MainWindow> window;
            dialogs[0] = std::make_unique<PluginManagerDialog>(paths(), mUser);
            // The window is made between the two dialogs, so it is neither the first nor the last
            // to load the libraries.
            if (holders == 3) {
                window = std::make_unique<MainWindow>();
                window->show();
            }
            dialogs[1] = std::make_unique<PluginManagerDialog>(paths(), mUser);
            // A refresh drops and reloads this dialog's plug-ins while the other holders still use
            // the same libraries.
            dialogs[1]->refresh();
            for (const int gone : order) {
                if (gone == 2) {
                    window->close();
                    window.reset();
                } else {
                    dialogs[gone].reset();
                }
                // After each departure all remaining dialogs are checked; once both are gone there
                // is nothing left to check.
                for (const auto &dialog : dialogs) {
                    if (!dialog)
                        continue;
                    int loaded = 0;
                    for (const PluginManager::PluginInfo &entry : dialog->entries()) {
                        if (entry.state != PluginManager::Loaded)
                            continue;
                        // The id is asked of the plug-in object itself, which runs code inside the
                        // library; had it been unloaded too early, this call would crash or give a
                        // wrong answer.
                        QCOMPARE(entry.instance->id(), entry.manifest.id);
                        ++loaded;
                    }
                    // The base and the dependent. Without the count, a dialog that had lost its
                    // entries would pass the loop unnoticed.
                    QCOMPARE(loaded, 2);
                }
            }
        } while (std::next_permutation(order.begin(), order.end()));
    }
    // The override belongs to the class and not to a window, so it would otherwise carry over to
    // windows made later.
    MainWindow::clearPluginFolderOverride();
}

DESIGNER_TEST_MAIN(TestPluginManagerDialog)
#include "tst_pluginmanagerdialog.moc"
