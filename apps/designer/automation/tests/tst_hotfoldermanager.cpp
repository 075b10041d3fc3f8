/*
 * Drives the hotfolder dialog through its fields and named buttons, then checks the folder table,
 * the summary line, the recorded prompts and what lies on disk. Most tests build the dialog
 * straight from a JSON object and work in a temporary folder. The tests of the tool command place
 * a configuration in the default workspace, call the blocking entry point and act on the modal
 * dialog from a timer that fires inside its event loop. Prompts, folder choices and opened URLs go
 * to a shared recorder, which is renewed before a test, and the default workspace is deleted after
 * it.
 */
#include "AutomationTestSupport.h"
#include "automation/AutomationTools.h"
#include "automation/HotfolderManagerDialog.h"
#include "automation/LabelServerWorkspace.h"

#include "SharedFileTraps.h"

#include <talv/plugins/RegularFile.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <QTimer>

#include <unistd.h>

using automationtest::child;
using automationtest::PromptRecorder;
using automationtest::readJson;
using automationtest::writeFile;
using automationtest::writeJson;
using quorvel::HotfolderManagerDialog;

namespace {

using Field = HotfolderManagerDialog::Field;

// The roles in row order, which the tests below rely on when they use bare row numbers: 0 is the
// workspace, 1 to 8 the automation folders, 9 to 14 the print spool, 15 the RIP hotfolder, 16 and
// 17 config and logs. Inserting or moving a role shifts those numbers, the expected total of 18
// and the line numbers in the diagnostic test.
const QStringList kRoles { "Workspace", "Automation incoming", "Automation retry", "Automation reprint",
    "Automation processing", "Automation done", "Automation error", "Automation hold", "Automation deleted",
    "Print-spool incoming", "Print-spool processing", "Print-spool done", "Print-spool error",
    "Print-spool hold", "Print-spool deleted", "RIP hotfolder", "Config", "Logs" };

// Collects the texts of one column from top to bottom. Each cell must hold an item, because item()
// returns null for an unset cell and the result is used unchecked. Columns as tested here: 0 role,
// 1 path, 2 exists, 3 writable, 4 file count, 5 status.
QStringList column(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts.append(table->item(row, column)->text());
    return texts;
}

// Builds the expected value for a column in which all rows agree, so that one comparison covers
// both the row count and the texts. A count of zero gives an empty list.
QStringList repeated(const QString &text, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(text);
    return list;
}

// The smallest useful configuration: with just the workspace named, the other fields start from
// their defaults below it.
QJsonObject workspaceConfig(const QString &workspace)
{
    return { { "workspacePath", workspace } };
}

// Clicks a button by its name. The slots run before click() returns, so the effects can be checked
// on the next line. A disabled button ignores click(), which would show up as a missing prompt or
// an unchanged folder.
void click(HotfolderManagerDialog &dialog, const char *name)
{
    child<QPushButton>(&dialog, name)->click();
}

} // namespace

// Qt Test runs the private slots as tests in the order of declaration, except for the reserved
// names: initTestCase() runs once at the start, init() and cleanup() surround each test and each
// data row, and a slot ending in _data supplies the rows for the test it is named after. Tests
// must not depend on one another, since the recorder and the default workspace are reset between
// them.
class TestHotfolderManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fieldsStartFromTheConfiguration();
    void missingFoldersNeedCreatingUntilCreated();
    void folderStatesAndFileCounts();
    void emptyWorkspaceFieldGivesRelativeRows();
    void defaultsFollowTheWorkspaceAsTyped();
    void savesTheConfiguration();
    void prepareFoldersCreatesThenSaves();
    void rowActionsNeedARow();
    void pathFieldButtons();
    void diagnosticHasTwentyFourLines();
    void toolCommandChecksPermissionAndReadsTheDefaultWorkspace();
    void damagedConfigurationIsNeverReplaced_data();
    void damagedConfigurationIsNeverReplaced();
    void configurationOfEveryKindOfFile_data();
    void configurationOfEveryKindOfFile();
    void lastColumnStretchesAfterRefresh();

private:
    // Created in initTestCase() and held here, so it stays alive across the tests until this
    // object is destroyed.
    std::unique_ptr<automationtest::PrivateUserFolders> m_userFolders;
    // Records message boxes, folder choices and opened URLs in place of the user. A test sets
    // folderAnswer beforehand and reads messages, folderStarts or openedUrls afterwards.
    PromptRecorder m_prompts;
};

void TestHotfolderManager::initTestCase()
{
    // Has to be in place before the first test, as cleanup() deletes the default workspace with
    // its whole content after each one.
    m_userFolders = std::make_unique<automationtest::PrivateUserFolders>();
}

void TestHotfolderManager::init()
{
    // A fresh recorder replaces the old one before it is installed, so message counts start at
    // zero and no folder answer is left over from the test before.
    m_prompts = PromptRecorder();
    m_prompts.install();
}

void TestHotfolderManager::cleanup()
{
    quorvel::resetAutomationPrompts();
    // The tool tests leave configurations, and even folders in place of files, in the default
    // workspace. Without this the next data row would find them there. Removing a workspace that
    // was never made does no harm.
    QDir(quorvel::defaultLabelServerWorkspace()).removeRecursively();
}

void TestHotfolderManager::fieldsStartFromTheConfiguration()
{
    // An empty configuration: the fields must show the default workspace and the standard folders
    // below it.
    HotfolderManagerDialog defaults({});
    QCOMPARE(defaults.windowTitle(), QStringLiteral("Hotfolder Manager"));
    const QString ws = quorvel::defaultLabelServerWorkspace();
    QCOMPARE(HotfolderManagerDialog::defaultWorkspace(), ws);
    QCOMPARE(defaults.field(Field::Workspace)->text(), ws);
    QCOMPARE(defaults.field(Field::AutomationIncoming)->text(), ws + QLatin1String("/automation/incoming"));
    QCOMPARE(defaults.field(Field::AutomationRetry)->text(), ws + QLatin1String("/automation/retry"));
    QCOMPARE(defaults.field(Field::AutomationReprint)->text(), ws + QLatin1String("/automation/reprint"));
    QCOMPARE(defaults.field(Field::PrintSpoolIncoming)->text(), ws + QLatin1String("/print-spool/incoming"));
    QCOMPARE(defaults.field(Field::RipHotfolder)->text(), ws + QLatin1String("/rip-hotfolder/incoming"));

    // Strings are taken as they stand; a value that is no string, or missing, takes its default.
    // An intake is always the workspace's own folder, the one the label server watches: one that
    // a configuration names elsewhere is not offered.
    const QJsonObject config { { "workspacePath", "/shop/ws/" },
        { "automation", QJsonObject { { "incoming", "rel/in" }, { "retry", 5 } } },
        { "rip", QJsonObject { { "hotfolder", "" } } }, { "printSpool", "not an object" } };
    // The slash at the end of "/shop/ws/" stays in the workspace field but is not doubled in the
    // paths made from it. "rel/in" and the number 5 are both passed over in favour of the
    // workspace's own intakes, while the empty RIP hotfolder is a string and therefore stays empty
    // instead of taking its default.
    HotfolderManagerDialog dialog(config);
    QCOMPARE(dialog.field(Field::Workspace)->text(), QStringLiteral("/shop/ws/"));
    QCOMPARE(dialog.field(Field::AutomationIncoming)->text(), QStringLiteral("/shop/ws/automation/incoming"));
    for (const Field intake : { Field::AutomationIncoming, Field::AutomationRetry, Field::AutomationReprint,
             Field::PrintSpoolIncoming })
        QVERIFY(dialog.field(intake)->isReadOnly());
    QVERIFY(!dialog.field(Field::RipHotfolder)->isReadOnly());
    QCOMPARE(dialog.field(Field::AutomationRetry)->text(), QStringLiteral("/shop/ws/automation/retry"));
    QCOMPARE(
        dialog.field(Field::PrintSpoolIncoming)->text(), QStringLiteral("/shop/ws/print-spool/incoming"));
    QCOMPARE(dialog.field(Field::RipHotfolder)->text(), QString());

    // A number is no string, so the workspace falls back to the default. The table is still filled
    // with its full set of roles in the fixed order.
    HotfolderManagerDialog numbered(QJsonObject { { "workspacePath", 42 } });
    QCOMPARE(numbered.field(Field::Workspace)->text(), ws);
    QCOMPARE(column(numbered.folderTable(), 0), kRoles);
}

void TestHotfolderManager::missingFoldersNeedCreatingUntilCreated()
{
    QTemporaryDir root;
    // Neither a, a/b nor a/b/ws exists, so the dialog has to look several levels up to find a
    // folder that does.
    const QString ws = root.filePath(QStringLiteral("a/b/ws"));
    HotfolderManagerDialog dialog(workspaceConfig(ws));
    const QTableWidget *table = dialog.folderTable();
    QCOMPARE(table->rowCount(), 18);
    QCOMPARE(column(table, 1).at(4), ws + QLatin1String("/automation/processing"));
    QCOMPARE(column(table, 1).at(17), ws + QLatin1String("/logs"));
    QCOMPARE(column(table, 5), repeated(QStringLiteral("Needs create"), 18));
    QCOMPARE(column(table, 2), repeated(QStringLiteral("No"), 18));
    // For a missing folder the writable column tells whether it could be made: the nearest
    // existing folder above it, here the temporary root, is what counts. That is why the rows say
    // "No" for existing but "Yes" for writable.
    QCOMPARE(column(table, 3), repeated(QStringLiteral("Yes"), 18));
    // The highlight covers the six cells of a row, not just its status. Row 7 stands in for the
    // rest. After creation its brush is gone again, which the check for NoBrush below confirms.
    for (int c = 0; c < 6; ++c)
        QCOMPARE(table->item(7, c)->background().color(), QColor(255, 244, 204));
    QCOMPARE(dialog.summaryLabel()->text(),
        QStringLiteral("Hotfolder configuration needs attention: 0 empty path(s), 18 missing folder(s), 0 "
                       "not writable."));

    click(dialog, "createMissingButton");
    QCOMPARE(m_prompts.messages.size(), 1);
    QCOMPARE(m_prompts.messages.at(0).icon, QMessageBox::Information);
    QCOMPARE(m_prompts.messages.at(0).title, QStringLiteral("Hotfolder Manager"));
    // The number counts table rows, not directories made on disk: parents such as a/b, automation
    // and print-spool come into being on the way and are not included.
    QCOMPARE(m_prompts.lastText(), QStringLiteral("18 missing folder(s) created."));
    QCOMPARE(column(table, 5), repeated(QStringLiteral("Ready"), 18));
    QCOMPARE(table->item(7, 0)->background().style(), Qt::NoBrush);
    QCOMPARE(dialog.summaryLabel()->text(),
        QStringLiteral("Hotfolder configuration ready: all folders exist and are writable."));
    QVERIFY(QFileInfo(ws + QLatin1String("/rip-hotfolder/incoming")).isDir());

    // A second click finds nothing missing, so it reports zero and leaves the folders as they are.
    click(dialog, "createMissingButton");
    QCOMPARE(m_prompts.lastText(), QStringLiteral("0 missing folder(s) created."));

    // One that cannot be made is named; the others are made.
    writeFile(root.filePath(QStringLiteral("plain")), "x");
    // No folder can be made below a plain file, so this row must fail, while retry2 next to it can
    // be made. The outcome is one created and one named in the warning, which shows that a failure
    // does not stop the run. Prepare Folders behaves differently and stops at the first one.
    dialog.field(Field::RipHotfolder)->setText(root.filePath(QStringLiteral("plain/rip")));
    dialog.field(Field::AutomationRetry)->setText(root.filePath(QStringLiteral("retry2")));
    click(dialog, "createMissingButton");
    QCOMPARE(m_prompts.messages.last().icon, QMessageBox::Warning);
    QCOMPARE(m_prompts.lastText(),
        QStringLiteral("1 folder(s) created. Could not create:\n")
            + root.filePath(QStringLiteral("plain/rip")));
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("retry2"))).isDir());
}

void TestHotfolderManager::folderStatesAndFileCounts()
{
    QTemporaryDir root;
    const QString ws = root.path();
    QDir().mkpath(ws + QLatin1String("/automation/incoming/sub"));
    writeFile(ws + QLatin1String("/automation/incoming/a.json"), "{}");
    writeFile(ws + QLatin1String("/automation/incoming/b.json"), "{}");
    writeFile(ws + QLatin1String("/automation/incoming/.hidden.json"), "{}");
    QFile::link(ws + QLatin1String("/automation/incoming/a.json"),
        ws + QLatin1String("/automation/incoming/link.json"));
    writeFile(ws + QLatin1String("/plain-file"), "x");

    // The dialog counts files while filling its table, so the fixture has to be complete before
    // this line.
    HotfolderManagerDialog dialog(workspaceConfig(ws));
    dialog.field(Field::AutomationRetry)->setText(QLatin1String("  ") + ws + QLatin1String("/plain-file "));
    dialog.field(Field::AutomationReprint)->setText(ws + QLatin1String("/x/y/z/deep"));
    // The expected 3 in row 1 is made up of a.json, b.json and link.json; .hidden.json and the
    // folder sub are left out.
    const QTableWidget *table = dialog.folderTable();
    // Files directly in the folder: hidden files and sub-folders do not count, links to files do.
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("3"));
    QCOMPARE(table->item(1, 5)->text(), QStringLiteral("Ready"));
    QCOMPARE(table->item(0, 5)->text(), QStringLiteral("Ready"));
    // A plain file is no folder; the field is trimmed.
    QCOMPARE(table->item(2, 1)->text(), ws + QLatin1String("/plain-file"));
    QCOMPARE(table->item(2, 2)->text(), QStringLiteral("No"));
    QCOMPARE(table->item(2, 5)->text(), QStringLiteral("Needs create"));
    QCOMPARE(table->item(3, 5)->text(), QStringLiteral("Needs create"));

    // Create Selected on the plain file fails.
    dialog.folderTable()->setCurrentCell(2, 0);
    click(dialog, "createSelectedButton");
    QCOMPARE(m_prompts.messages.last().icon, QMessageBox::Warning);
    QCOMPARE(m_prompts.lastText(),
        QStringLiteral("Could not create folder: ") + ws + QLatin1String("/plain-file"));
    // A folder below a plain file cannot be made either.
    dialog.field(Field::RipHotfolder)->setText(ws + QLatin1String("/plain-file/rip"));
    // Here the nearest existing thing above the path is a file, so nothing can be made below it.
    // The row counts twice in the summary: as one of the 16 missing folders (18 rows less the
    // workspace and automation/incoming) and as the 1 not writable.
    QCOMPARE(table->item(15, 5)->text(), QStringLiteral("Parent not writable"));
    QCOMPARE(dialog.summaryLabel()->text(),
        QStringLiteral("Hotfolder configuration needs attention: 0 empty path(s), 16 missing folder(s), 1 "
                       "not writable."));

    // Create Selected on the deep folder makes it with its parents.
    dialog.folderTable()->setCurrentCell(3, 0);
    // Cleared because success is silent: an empty list afterwards proves that the button showed no
    // message, which the earlier warning would otherwise hide.
    m_prompts.messages.clear();
    click(dialog, "createSelectedButton");
    QVERIFY(m_prompts.messages.isEmpty());
    QCOMPARE(table->item(3, 5)->text(), QStringLiteral("Ready"));

    if (::geteuid() != 0) {
        // Permissions mean nothing to the superuser, so only others see these states.
        const QString locked = ws + QLatin1String("/locked");
        QDir().mkpath(locked);
        // Readable and searchable but without write permission: the folder itself then shows as
        // "Not writable", and a missing folder below it as "Parent not writable".
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        dialog.field(Field::AutomationReprint)->setText(locked);
        dialog.field(Field::PrintSpoolIncoming)->setText(locked + QLatin1String("/in"));
        QCOMPARE(table->item(3, 5)->text(), QStringLiteral("Not writable"));
        QCOMPARE(table->item(9, 5)->text(), QStringLiteral("Parent not writable"));
        QFile::setPermissions(
            locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

void TestHotfolderManager::emptyWorkspaceFieldGivesRelativeRows()
{
    QTemporaryDir root;
    HotfolderManagerDialog dialog(workspaceConfig(root.path()));
    // Blanks count as empty once trimmed. The rows below must then become relative, as in
    // "automation/processing"; joining with a slash regardless would give "/automation/processing"
    // and point at the root of the file system.
    dialog.field(Field::Workspace)->setText(QStringLiteral("   "));
    const QTableWidget *table = dialog.folderTable();
    QCOMPARE(table->item(0, 1)->text(), QString());
    QCOMPARE(table->item(0, 5)->text(), QStringLiteral("Missing path"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("No"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("No"));
    QCOMPARE(table->item(4, 1)->text(), QStringLiteral("automation/processing"));
    QCOMPARE(table->item(16, 1)->text(), QStringLiteral("config"));
    // The intakes follow the workspace, as the folders below it do.
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("automation/incoming"));
    QVERIFY(dialog.summaryLabel()->text().contains(QLatin1String("1 empty path(s)")));
}

void TestHotfolderManager::defaultsFollowTheWorkspaceAsTyped()
{
    HotfolderManagerDialog dialog(workspaceConfig(QStringLiteral("/x")));
    dialog.field(Field::Workspace)->setText(QStringLiteral(" /shop/ws "));
    // The defaults are joined to the field's raw text, so the blanks at both ends survive in the
    // field: " /shop/ws " gives " /shop/ws /automation/incoming". Trimming the row removes the
    // leading blank, but the one before the second slash is now inside the path and stays.
    click(dialog, "useDefaultsButton");
    QCOMPARE(
        dialog.field(Field::AutomationIncoming)->text(), QStringLiteral(" /shop/ws /automation/incoming"));
    QCOMPARE(dialog.field(Field::RipHotfolder)->text(), QStringLiteral(" /shop/ws /rip-hotfolder/incoming"));
    // The rows take the fields trimmed.
    QCOMPARE(dialog.folderTable()->item(1, 1)->text(), QStringLiteral("/shop/ws /automation/incoming"));
    // A slash at the end is not doubled when the defaults are joined on.
    dialog.field(Field::Workspace)->setText(QStringLiteral("/shop/"));
    click(dialog, "useDefaultsButton");
    QCOMPARE(dialog.field(Field::PrintSpoolIncoming)->text(), QStringLiteral("/shop/print-spool/incoming"));
}

void TestHotfolderManager::savesTheConfiguration()
{
    QTemporaryDir root;
    const QString ws = root.filePath(QStringLiteral("ws"));
    HotfolderManagerDialog dialog(workspaceConfig(ws));
    dialog.field(Field::RipHotfolder)->clear();
    // An intake field is read-only for typing, but setText() still works, so a test can put a
    // value there that a user could not enter. The saved value is expected trimmed and still
    // relative.
    dialog.field(Field::AutomationRetry)->setText(QStringLiteral("  relative/retry  "));
    click(dialog, "saveButton");
    QCOMPARE(m_prompts.lastText(), QStringLiteral("Configuration saved."));
    QCOMPARE(m_prompts.messages.last().icon, QMessageBox::Information);

    const QString path = HotfolderManagerDialog::configPath(ws);
    QCOMPARE(path, ws + QLatin1String("/config/hotfolders.json"));
    QJsonObject saved = readJson(path);
    // The time differs from run to run, so it is taken out and checked by its form alone: UTC with
    // three digits of milliseconds and a closing Z. What remains can be compared as a whole, which
    // also catches an extra or missing key.
    const QString updatedAt = saved.take(QStringLiteral("updatedAt")).toString();
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"))
                .match(updatedAt)
                .hasMatch());
    QCOMPARE(saved,
        QJsonObject(
            { { "format", "TALV_HOTFOLDER_CONFIG" }, { "schemaVersion", "1.0" }, { "workspacePath", ws },
                { "automation",
                    QJsonObject { { "incoming", QString(ws + "/automation/incoming") },
                        { "retry", "relative/retry" }, { "reprint", QString(ws + "/automation/reprint") } } },
                { "printSpool", QJsonObject { { "incoming", QString(ws + "/print-spool/incoming") } } },
                { "rip", QJsonObject { { "hotfolder", "" } } } }));
    // Indented with four blanks, keys in order.
    QVERIFY(automationtest::readFile(path).startsWith("{\n    \"automation\": {\n        \"incoming\""));
    // Saving made only the config folder.
    QVERIFY(!QFileInfo::exists(ws + QLatin1String("/automation")));

    // Read back, the empty RIP hotfolder stays empty and shows as a missing path.
    HotfolderManagerDialog reopened(HotfolderManagerDialog::readConfig(ws));
    QCOMPARE(reopened.field(Field::RipHotfolder)->text(), QString());
    QCOMPARE(reopened.folderTable()->item(15, 5)->text(), QStringLiteral("Missing path"));

    // No workspace, and a configuration that cannot be written.
    dialog.field(Field::Workspace)->setText(QStringLiteral(" "));
    click(dialog, "saveButton");
    QCOMPARE(m_prompts.messages.last().icon, QMessageBox::Warning);
    QCOMPARE(m_prompts.lastText(), QStringLiteral("Workspace path is required."));
    const QString blocked = root.filePath(QStringLiteral("blocked"));
    // A file named config occupies the place of the folder that Save needs, so the write must fail
    // and the message must name the full path.
    writeFile(blocked + QLatin1String("/config"), "a file where the folder goes");
    dialog.field(Field::Workspace)->setText(blocked);
    click(dialog, "saveButton");
    QCOMPARE(m_prompts.lastText(),
        QStringLiteral("Could not write configuration: ") + blocked
            + QLatin1String("/config/hotfolders.json"));

    // Damaged files read as no configuration.
    writeFile(HotfolderManagerDialog::configPath(ws), "[1,2]");
    // The content is valid JSON but an array, so it too reads as an empty object, just like broken
    // text and a missing file.
    QCOMPARE(HotfolderManagerDialog::readConfig(ws), QJsonObject());
    writeFile(HotfolderManagerDialog::configPath(ws), "{broken");
    QCOMPARE(HotfolderManagerDialog::readConfig(ws), QJsonObject());
    QCOMPARE(HotfolderManagerDialog::readConfig(root.filePath(QStringLiteral("none"))), QJsonObject());
}

void TestHotfolderManager::prepareFoldersCreatesThenSaves()
{
    QTemporaryDir root;
    const QString ws = root.filePath(QStringLiteral("ws"));
    HotfolderManagerDialog dialog(workspaceConfig(ws));
    dialog.field(Field::RipHotfolder)->clear();
    click(dialog, "prepareFoldersButton");
    QCOMPARE(m_prompts.lastText(), QStringLiteral("Folders prepared and configuration saved."));
    // 17 of the 18 rows are ready: the RIP path was cleared, and an empty path is skipped without
    // counting as a failure or blocking the save.
    QCOMPARE(column(dialog.folderTable(), 5).count(QStringLiteral("Ready")), 17);
    QVERIFY(QFileInfo::exists(HotfolderManagerDialog::configPath(ws)));

    // The first folder that cannot be made stops it before the configuration is written.
    const QString other = root.filePath(QStringLiteral("other"));
    writeFile(root.filePath(QStringLiteral("plain")), "x");
    // The workspace has to be set first, because changing it rewrites the intake fields and would
    // undo the path set on the next line.
    dialog.field(Field::Workspace)->setText(other);
    dialog.field(Field::AutomationIncoming)->setText(root.filePath(QStringLiteral("plain/in")));
    click(dialog, "prepareFoldersButton");
    QCOMPARE(m_prompts.messages.last().icon, QMessageBox::Warning);
    QCOMPARE(m_prompts.lastText(),
        QStringLiteral("Could not create folder: ") + root.filePath(QStringLiteral("plain/in")));
    // The workspace is row 0 and the failing intake row 1, so the workspace folder already exists
    // when the run stops. Folders made up to then are not taken back, but no configuration is
    // written.
    QVERIFY(QFileInfo(other).isDir());
    QVERIFY(!QFileInfo::exists(HotfolderManagerDialog::configPath(other)));
}

void TestHotfolderManager::rowActionsNeedARow()
{
    QTemporaryDir root;
    HotfolderManagerDialog dialog(workspaceConfig(root.path()));
    QCOMPARE(dialog.selectedHotfolderPath(), QString());
    // A known text is placed on the clipboard so that an untouched clipboard can be told from one
    // overwritten with an empty path. Copying without a row does nothing and stays silent, whereas
    // the other two buttons ask for a selection.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    click(dialog, "copyPathButton");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(m_prompts.messages.isEmpty());
    for (const char *button : { "createSelectedButton", "openSelectedButton" }) {
        click(dialog, button);
        QCOMPARE(m_prompts.messages.last().icon, QMessageBox::Information);
        QCOMPARE(m_prompts.lastText(), QStringLiteral("Select a folder row first."));
    }
    QVERIFY(m_prompts.openedUrls.isEmpty());

    // The column does not matter: a cell in column 2 still yields the path of its row, here logs.
    dialog.folderTable()->setCurrentCell(17, 2);
    QCOMPARE(dialog.selectedHotfolderPath(), root.path() + QLatin1String("/logs"));
    click(dialog, "copyPathButton");
    QCOMPARE(QGuiApplication::clipboard()->text(), root.path() + QLatin1String("/logs"));
    click(dialog, "openSelectedButton");
    // The logs folder was never made, yet its URL is handed on: opening does not depend on the
    // folder existing.
    QCOMPARE(m_prompts.openedUrls, QList<QUrl> { QUrl::fromLocalFile(root.path() + QLatin1String("/logs")) });
}

void TestHotfolderManager::pathFieldButtons()
{
    HotfolderManagerDialog dialog(workspaceConfig(QStringLiteral("/ws")));
    QLineEdit *rip = dialog.field(Field::RipHotfolder);
    rip->clear();
    m_prompts.folderAnswer = QStringLiteral("/picked");
    click(dialog, "ripHotfolderBrowseButton");
    QCOMPARE(m_prompts.folderCaptions, QStringList { "Select Hotfolder" });
    // With the field empty, the folder choice starts in the home folder.
    QCOMPARE(m_prompts.folderStarts, QStringList { QDir::homePath() });
    QCOMPARE(rip->text(), QStringLiteral("/picked"));
    QCOMPARE(dialog.folderTable()->item(15, 1)->text(), QStringLiteral("/picked"));
    // An empty answer stands for a cancelled choice and must leave the field as it was.
    m_prompts.folderAnswer.clear();
    click(dialog, "ripHotfolderBrowseButton");
    QCOMPARE(rip->text(), QStringLiteral("/picked"));

    rip->setText(QStringLiteral("  /picked/x "));
    click(dialog, "ripHotfolderOpenButton");
    rip->setText(QStringLiteral("  "));
    click(dialog, "ripHotfolderOpenButton");
    // Two clicks but one URL: the first path is opened trimmed, and the blank field is not opened
    // at all.
    QCOMPARE(m_prompts.openedUrls, QList<QUrl> { QUrl::fromLocalFile(QStringLiteral("/picked/x")) });
}

void TestHotfolderManager::diagnosticHasTwentyFourLines()
{
    QTemporaryDir root;
    QDir().mkpath(root.filePath(QStringLiteral("automation/incoming")));
    writeFile(root.filePath(QStringLiteral("automation/incoming/j.json")), "{}");
    // The blank in front of the workspace path checks that the report uses trimmed paths
    // throughout, as the expected lines carry none.
    HotfolderManagerDialog dialog(workspaceConfig(QLatin1Char(' ') + root.path()));
    click(dialog, "copyDiagnosticButton");
    const QString text = QGuiApplication::clipboard()->text();
    QCOMPARE(text, dialog.diagnosticText());
    QVERIFY(!text.endsWith(QLatin1Char('\n')));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 24);
    QCOMPARE(lines.at(0), QStringLiteral("Hotfolder Manager diagnostic"));
    QCOMPARE(lines.at(1), QStringLiteral("Workspace: ") + root.path());
    QVERIFY(lines.at(2).startsWith(QLatin1String("Generated: ")));
    QVERIFY(lines.at(2).endsWith(QLatin1Char('Z')));
    QCOMPARE(lines.at(3), QString());
    QCOMPARE(lines.at(4), QStringLiteral("Workspace\t%1\texists\twritable\t0\tReady").arg(root.path()));
    QCOMPARE(lines.at(5),
        QStringLiteral("Automation incoming\t%1/automation/incoming\texists\twritable\t1\tReady")
            .arg(root.path()));
    QCOMPARE(lines.at(8),
        QStringLiteral("Automation processing\t%1/automation/processing\tmissing\twritable\t0\tNeeds create")
            .arg(root.path()));
    QCOMPARE(lines.at(22), QString());
    // 16 are missing because just the workspace and automation/incoming exist among the 18 rows.
    QCOMPARE(lines.at(23), QStringLiteral("Summary: 0 empty path(s), 16 missing folder(s), 0 not writable."));
}

void TestHotfolderManager::toolCommandChecksPermissionAndReadsTheDefaultWorkspace()
{
    QStringList asked;
    // The check refuses, so the call must return without opening the dialog. Were it to open, the
    // call would block here, since nothing has been arranged to close it.
    quorvel::runHotfolderManager(
        nullptr, [&asked](QWidget *, const QString &permission, const QString &label) {
            asked << permission << label;
            return false;
        });
    QCOMPARE(asked, QStringList({ "configure-hotfolders", "Hotfolder Manager" }));

    const QString ws = quorvel::defaultLabelServerWorkspace();
    // The file lies in the default workspace but names another one. The dialog must show the named
    // workspace along with the RIP folder from this same file.
    writeJson(HotfolderManagerDialog::configPath(ws),
        { { "workspacePath", "/elsewhere" }, { "rip", QJsonObject { { "hotfolder", "/rip/in" } } } });
    QString workspace;
    QString rip;
    // The call below blocks while the dialog is open, so the timer is set first and fires within
    // the dialog's own event loop. The values are copied out and compared after the call, because
    // the dialog does not outlive it. The click on closeButton is what lets the call return.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<HotfolderManagerDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        workspace = dialog->field(Field::Workspace)->text();
        rip = dialog->field(Field::RipHotfolder)->text();
        child<QPushButton>(dialog, "closeButton")->click();
    });
    // An empty permission function does not hold the tool back: the dialog opens without asking.
    quorvel::runHotfolderManager(nullptr, {});
    QCOMPARE(workspace, QStringLiteral("/elsewhere"));
    QCOMPARE(rip, QStringLiteral("/rip/in"));
}

void TestHotfolderManager::damagedConfigurationIsNeverReplaced_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: a folder in the file's place
    QTest::addColumn<QString>("reason");
    QTest::newRow("cut off") << QByteArray("{\"workspacePath\": \"/srv/la") << "is not valid JSON";
    QTest::newRow("no object") << QByteArray("[1, 2]") << "holds no JSON object";
    QTest::newRow("unreadable") << QByteArray() << "cannot be opened";
}

// A configuration that cannot be read may name other folders than the defaults shown: it is
// named when the tool opens, and neither Save nor Prepare Folders writes over it.
void TestHotfolderManager::damagedConfigurationIsNeverReplaced()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString ws = quorvel::defaultLabelServerWorkspace();
    const QString path = HotfolderManagerDialog::configPath(ws);
    if (content.isEmpty())
        QVERIFY(QDir().mkpath(path));
    else
        writeFile(path, content);

    QStringList opened;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<HotfolderManagerDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Copied before the buttons are clicked, so that opened holds just what was reported while
        // the tool started.
        for (const auto &message : m_prompts.messages)
            opened.append(message.text);
        // The save goes to the workspace in the field, so the field is set to the one whose
        // configuration is damaged. Otherwise the clicks might aim at another file and prove
        // nothing.
        dialog->field(Field::Workspace)->setText(ws);
        for (const char *button : { "saveButton", "prepareFoldersButton" })
            child<QPushButton>(dialog, button)->click();
        child<QPushButton>(dialog, "closeButton")->click();
    });
    quorvel::runHotfolderManager(nullptr, {});

    QCOMPARE(opened.size(), 1);
    QVERIFY2(opened.first().contains(path) && opened.first().contains(reason), qPrintable(opened.first()));
    // One message from opening, one from Save and one from Prepare Folders. The last two are at
    // index 1 and 2 and must say that the file was not replaced.
    QCOMPARE(m_prompts.messages.size(), 3);
    for (int i = 1; i < 3; ++i) {
        QCOMPARE(m_prompts.messages.at(i).icon, QMessageBox::Warning);
        const QString text = m_prompts.messages.at(i).text;
        QVERIFY2(text.contains(path) && text.contains(reason) && text.contains(QLatin1String("not replaced")),
            qPrintable(text));
    }
    if (content.isEmpty())
        QVERIFY(QFileInfo(path).isDir());
    else
        QCOMPARE(automationtest::readFile(path), content);
    // Prepare Folders stopped before making any folder.
    QVERIFY(!QFileInfo::exists(ws + QLatin1String("/automation")));
}

void TestHotfolderManager::configurationOfEveryKindOfFile_data()
{
    // Empty reason: read.
    talv::testing::addSharedFileTrapRows("reason", talv::plugins::kMaxSharedSettingsFileBytes);
}

// The configuration lies in the workspace that the label server and outside writers share: the
// tool opens at once whatever is there, names the file and what it is, and reads a valid one.
void TestHotfolderManager::configurationOfEveryKindOfFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = HotfolderManagerDialog::configPath(quorvel::defaultLabelServerWorkspace());
    QVERIFY(talv::testing::makeSharedFileTrap(
        kind, path, talv::plugins::kMaxSharedSettingsFileBytes, R"({"workspacePath": "/srv/shared"})"));
    // Opening a FIFO for reading normally blocks until a writer appears, so the watchdog must be
    // running before the tool starts. Its released() tells afterwards whether the tool had to be
    // freed from such a wait.
    const talv::testing::FifoWatchdog watchdog({ path });

    QString workspace;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<HotfolderManagerDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        workspace = dialog->field(Field::Workspace)->text();
        child<QPushButton>(dialog, "closeButton")->click();
    });
    quorvel::runHotfolderManager(nullptr, {});
    QVERIFY2(!watchdog.released(), "the tool waited for a writer of the FIFO");
    // A row without a reason must load without a message and show the workspace from the file. In
    // the others one message names path and reason, and the field falls back to the default
    // workspace.
    if (reason.isEmpty()) {
        QVERIFY(m_prompts.messages.isEmpty());
        QCOMPARE(workspace, QStringLiteral("/srv/shared"));
        return;
    }
    QCOMPARE(m_prompts.messages.size(), 1);
    const QString text = m_prompts.messages.first().text;
    QVERIFY2(text.contains(path) && text.contains(reason), qPrintable(text));
    QCOMPARE(workspace, quorvel::defaultLabelServerWorkspace());
}

// After a refresh the status column still takes the width that is left.
void TestHotfolderManager::lastColumnStretchesAfterRefresh()
{
    QTemporaryDir root;
    HotfolderManagerDialog dialog(workspaceConfig(root.path()));
    // Wide enough to leave room beyond the contents of the columns, and shown on screen because
    // the header gets its real geometry only with a laid-out window.
    dialog.resize(1600, 900);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    click(dialog, "refreshStatusButton");
    // Lets layout work still waiting in the event queue finish before the header is measured.
    QApplication::processEvents();
    const QTableWidget *table = dialog.folderTable();
    const QHeaderView *header = table->horizontalHeader();
    const int last = header->count() - 1;
    // The left edge of the last column plus its width must meet the right edge of the viewport
    // exactly: less would leave a gap, more would need scrolling.
    QCOMPARE(header->sectionViewportPosition(last) + header->sectionSize(last), table->viewport()->width());
}

// Supplies a main() with a QApplication, which the widgets, the clipboard and the modal dialogs
// need. The moc file is included below because the Q_OBJECT class is declared in a source file and
// not in a header.
QTEST_MAIN(TestHotfolderManager)
#include "tst_hotfoldermanager.moc"
