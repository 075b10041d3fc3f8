/*
 * Drives the media inventory dialog through its buttons and fields and checks the result in its
 * tables, in the JSON record files, in the SQLite database and in the messages shown. A
 * RecordingPrompter stands between the dialog and the user: it collects the texts and supplies the
 * answers, so nothing waits for input. A test writes record files below a temporary workspace,
 * points the dialog at it, which refreshes the tables, then clicks and compares. Files changed
 * behind the dialog's back need another refresh before its tables show them. The workspace, users
 * store and settings are reset before each test function, so tests do not depend on their order.
 */
#include "operators/InventoryWorkspace.h"
#include "operators/MediaInventoryDialog.h"
#include "operators/OperatorTools.h"
#include "operators/ToolFiles.h"
#include "operators/UsersStore.h"

#include "OperatorsTestSupport.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>

using namespace quorvel;
using namespace quorvel::operators;

namespace {

// Collects one column from top to bottom, so a single comparison checks both the row count and the
// sort order.
QStringList column(const QTableWidget *table, int column)
{
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << cell(table, row, column);
    return cells;
}

// Counts the rows of a table through a separate connection, independent of the one the dialog
// uses. Returns -1 when the database cannot be opened or the query fails, so a missing table
// cannot be mistaken for an empty one. The table name goes into the SQL text unescaped, so pass
// fixed names only.
int sqliteCount(const QString &database, const QString &table)
{
    int count = -1;
    {
        // The inner block destroys the query and the database handle before removeDatabase() runs.
        // Qt warns that the connection is still in use, and leaves its queries unusable, if a
        // handle is alive at that point.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "count");
        db.setDatabaseName(database);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec("SELECT COUNT(*) FROM " + table) && query.next())
                count = query.value(0).toInt();
        }
    }
    // Frees the connection name, so the next call can register "count" again.
    QSqlDatabase::removeDatabase("count");
    return count;
}

} // namespace

// In these tests the prompter is declared before the dialog, so it exists while the dialog is
// built and is destroyed after it. The dialog is never handed the prompter.
class TestMediaInventoryDialog : public QObject
{
    Q_OBJECT

private:
    // Owned by this class: init() replaces it for each test function and cleanupTestCase() deletes
    // the last one. Deleting it also removes the folder on disk.
    QTemporaryDir *m_temp = nullptr;
    // A folder below the temporary one that does not exist yet after init(). Tests that write
    // records first create it with ensureInventoryWorkspace(); the others leave that to the
    // dialog.
    QString m_workspace;

    // Records and the database lie below "inventory" in the workspace, so tests name them relative
    // to that folder.
    QString path(const QString &relative) const { return m_workspace + "/inventory/" + relative; }

    // Switches the dialog from the default workspace to the temporary one. The blanks around the
    // path are deliberate: later checks expect paths without them, so the dialog has to trim the
    // field. Setting the text is followed by an explicit refresh to fill the tables.
    void point(MediaInventoryDialog &dialog)
    {
        dialog.workspaceField()->setText(" " + m_workspace + " ");
        dialog.refreshMediaInventory();
    }

private slots:
    // Qt Test calls this before each test function. Removing the users store matters because
    // toolNeedsManageInventory() writes one, and clearing the settings drops the active operator
    // it chose.
    void init()
    {
        delete m_temp;
        m_temp = new QTemporaryDir;
        m_workspace = m_temp->path() + "/ws";
        QDir(usersStoreFolder()).removeRecursively();
        QSettings().clear();
    }
    void cleanupTestCase() { delete m_temp; }

    void freshAccount()
    {
        RecordingPrompter prompter;
        QMainWindow window;
        MediaInventoryDialog dialog(&window);
        QCOMPARE(dialog.windowTitle(), QString("Media Inventory"));
        // Before point() is called the dialog already shows the default workspace and has created
        // its folder tree there, so building a dialog writes to disk.
        QCOMPARE(dialog.workspaceField()->text(), operators::defaultWorkspacePath());
        QVERIFY(QDir(operators::defaultWorkspacePath()).exists("inventory/movements/error"));
        QCOMPARE(dialog.summaryLabel()->text(),
            QString("0 media / 0 rolls / 0 stock movement files / 0 alerts / 0 low-stock roll(s)."));

        point(dialog);
        // The order of the lines is part of the check. With no unreadable files there are no
        // "unreadableRolls" and "unreadableOtherRecords" lines; listsTheRecords() shows them
        // appended at the end.
        const QStringList expected = { "workspace=" + m_workspace, "media=0", "rolls=0", "movements=0",
            "alerts=0", "lowStock=0", "sqlite=" + m_workspace + "/inventory/inventory.sqlite" };
        QCOMPARE(dialog.diagnosticLines(), expected);
        button(&dialog, "Copy Diagnostic")->click();
        QCOMPARE(QApplication::clipboard()->text(), expected.join('\n'));
        QCOMPARE(prompter.statusMessages.last(), QString("Inventory diagnostic copied."));

        // The tables are empty here, so nothing can be selected and the click must end in a
        // message instead of a file operation.
        button(&dialog, "Apply Selected Movement")->click();
        QCOMPARE(prompter.lastText(), QString("Select an incoming stock movement first."));
        QCOMPARE(prompter.messages.last().title, QString("Apply Movement"));

        button(&dialog, "Prepare Workspace")->click();
        QCOMPARE(prompter.lastText(), QString("Inventory workspace is ready."));
        button(&dialog, "Open Inventory Folder")->click();
        // The whole list is compared, so this also proves that none of the earlier clicks opened a
        // folder.
        QCOMPARE(prompter.openedFolders, QStringList { m_workspace + "/inventory" });
    }

    void listsTheRecords()
    {
        RecordingPrompter prompter;
        QVERIFY(operators::ensureInventoryWorkspace(m_workspace));
        // Not valid JSON, so the row takes its ID "bad" from the file name and shows the reason in
        // the name column.
        QVERIFY(writeText(path("media/bad.json"), "{ nope"));
        QVERIFY(writeText(path("media/m1.json"), R"({"mediaId": "m1", "name": "Gloss", "widthMm": 50,
            "material": "PP", "supplier": "Acme", "unitCost": 1.5})"));
        // Saved by earlier versions from an empty or dotted id: listed, not lost. A copy's
        // resource file from another system is no record.
        QVERIFY(writeText(path("media/.json"), R"({"mediaId": ""})"));
        QVERIFY(writeText(path("media/._m1.json"), "\x05\x16\x07"));
        QVERIFY(writeText(path("rolls/.r0.json"), R"({"rollId": ".r0", "remainingMm": 7000,
            "reorderThresholdMm": 10})"));
        // Remaining length equals the threshold, 5000 and 5000. The row must read "Reorder", so
        // reaching the threshold already counts as low stock, not only falling below it.
        QVERIFY(writeText(path("rolls/r1.json"), R"({"rollId": "r1", "mediaId": "m1", "remainingMm": 5000,
            "initialLengthMm": 50000, "reorderThresholdMm": 5000})"));
        QVERIFY(writeText(
            path("rolls/r2.json"), R"({"rollId": "r2", "remainingMm": 6000, "reorderThresholdMm": 10})"));
        // No stock figures can be read from these: they say so, and never count as low stock.
        QVERIFY(writeText(path("rolls/r3.json"), R"({"rollId": "r3", "remainingMm": )"));
        // Valid JSON, but an array and not an object. It takes a different message from r3, whose
        // text is cut off.
        QVERIFY(writeText(path("rolls/r4.json"), "[5000]"));
        const QDateTime now = QDateTime::currentDateTime();
        // Has no "movementId", so the table shows the file's base name "old". It also lacks the
        // ".movement" part of the name and is listed all the same.
        QVERIFY(writeText(
            path("movements/incoming/old.json"), R"({"rollId": "r1", "quantity": 3, "labelLengthMm": 2.5})"));
        // Modification times are set explicitly because files written in quick succession could
        // share one, which would leave the sort order to chance.
        QVERIFY(setModified(path("movements/incoming/old.json"), now.addSecs(-100)));
        QVERIFY(writeText(
            path("movements/incoming/new.movement.json"), R"({"movementId": "new", "quantity": 1})"));
        QVERIFY(setModified(path("movements/incoming/new.movement.json"), now));
        QVERIFY(writeText(path("movements/done/d.movement.json"), R"({"movementId": "d"})"));
        // The newest of the four movements, yet expected in the last row: the queue comes first in
        // the order, and only within Incoming does the newer file come first.
        QVERIFY(setModified(path("movements/done/d.movement.json"), now.addSecs(60)));
        QVERIFY(writeText(path("alerts/a1.json"), R"({"alertId": "a1", "rollId": "r1", "message": "low"})"));
        // Cut off: shown as unreadable, never as a movement of 0 labels or an empty alert.
        QVERIFY(writeText(path("movements/incoming/cut.movement.json"), R"({"rollId": "r1", "quantity": 9)"));
        QVERIFY(setModified(path("movements/incoming/cut.movement.json"), now.addSecs(-200)));
        QVERIFY(writeText(path("alerts/a0.json"), "{"));
        QVERIFY(setModified(path("alerts/a0.json"), now.addSecs(-200)));

        MediaInventoryDialog dialog(nullptr);
        point(dialog);
        // Three rows from four files: the empty ID, "bad" and "m1". The "._m1.json" file is left
        // out, while ".json" is kept although its name also begins with a dot.
        QCOMPARE(column(dialog.mediaTable(), 0), QStringList({ "", "bad", "m1" }));
        QVERIFY2(cell(dialog.mediaTable(), 1, 1).startsWith("Unreadable: the file is not valid JSON: "),
            qPrintable(cell(dialog.mediaTable(), 1, 1)));
        // The cell holds the reason, so the tooltip carries the path that tells the user which
        // file to look at.
        QCOMPARE(dialog.mediaTable()->item(1, 1)->toolTip(), path("media/bad.json"));
        // Figures of an unreadable record stay blank. A 0 here would look like a real width or
        // price.
        QCOMPARE(cell(dialog.mediaTable(), 1, 2), QString());
        QCOMPARE(cell(dialog.mediaTable(), 1, 5), QString());
        QCOMPARE(cell(dialog.mediaTable(), 2, 2), QString("50.00"));
        QCOMPARE(cell(dialog.mediaTable(), 2, 5), QString("1.5000"));
        QCOMPARE(column(dialog.rollTable(), 0), QStringList({ ".r0", "r1", "r2", "r3", "r4" }));
        // Only the first three states are compared as a list; the last two rows hold error texts
        // and are checked separately, because the parser's own wording follows the fixed
        // beginning.
        QCOMPARE(column(dialog.rollTable(), 5).mid(0, 3), QStringList({ "OK", "Reorder", "OK" }));
        QVERIFY2(cell(dialog.rollTable(), 3, 5).startsWith("Unreadable: the file is not valid JSON: "),
            qPrintable(cell(dialog.rollTable(), 3, 5)));
        QCOMPARE(cell(dialog.rollTable(), 4, 5), QString("Unreadable: the file does not hold a JSON object."));
        for (int row : { 3, 4 }) {
            for (int figure : { 1, 2, 3, 4 })
                QCOMPARE(cell(dialog.rollTable(), row, figure), QString());
        }
        QCOMPARE(cell(dialog.rollTable(), 1, 2), QString("5000.0"));

        QTableWidget *movements = dialog.movementTable();
        QCOMPARE(column(movements, 0), QStringList({ "Incoming", "Incoming", "Incoming", "Done" }));
        // "cut.movement" is the file name without its last suffix only, used because the movement
        // ID cannot be read from the cut file.
        QCOMPARE(column(movements, 1), QStringList({ "new", "old", "cut.movement", "d" }));
        QVERIFY2(cell(movements, 2, 2).startsWith("Unreadable: the file is not valid JSON: "),
            qPrintable(cell(movements, 2, 2)));
        for (int figure : { 3, 4, 5 })
            QCOMPARE(cell(movements, 2, figure), QString());
        // Column 6 keeps the full file path in its user data, independent of the text shown. An
        // unreadable row has it too.
        QCOMPARE(movements->item(2, 6)->data(Qt::UserRole).toString(), path("movements/incoming/cut.movement.json"));
        QCOMPARE(cell(movements, 1, 4), QString("2.50"));
        // Consumption is quantity times label length when the movement names no gap or waste: 3 x
        // 2.5 = 7.5.
        QCOMPARE(cell(movements, 1, 5), QString("7.5"));
        QCOMPARE(movements->item(1, 6)->data(Qt::UserRole).toString(), path("movements/incoming/old.json"));
        // Newest first: a1 was just written, while a0 was dated 200 seconds back.
        QCOMPARE(column(dialog.alertTable(), 0), QStringList({ "a1", "a0" }));
        QCOMPARE(cell(dialog.alertTable(), 0, 2), QString("low"));
        QVERIFY2(cell(dialog.alertTable(), 1, 2).startsWith("Unreadable: the file is not valid JSON: "),
            qPrintable(cell(dialog.alertTable(), 1, 2)));
        // Unreadable files still count in the totals: 5 rolls include r3 and r4. The three other
        // records are bad.json, the cut movement and a0.json. Only r1 is low on stock.
        QCOMPARE(dialog.summaryLabel()->text(),
            QString("3 media / 5 rolls / 4 stock movement files / 2 alerts / 1 low-stock roll(s). 2 roll "
                    "file(s) could not be read. 3 other record file(s) could not be read."));
        QCOMPARE(dialog.diagnosticLines().at(5), QString("lowStock=1"));
        QCOMPARE(dialog.diagnosticLines().mid(dialog.diagnosticLines().size() - 2),
            QStringList({ "unreadableRolls=2", "unreadableOtherRecords=3" }));

        // The Done row cannot be applied.
        movements->selectRow(3);
        button(&dialog, "Apply Selected Movement")->click();
        QCOMPARE(prompter.lastText(), QString("Only movements from the Incoming queue can be applied."));
    }

    void addRecords()
    {
        RecordingPrompter prompter;
        MediaInventoryDialog dialog(nullptr);
        point(dialog);
        QString proposedId;
        // Runs in place of the user when the dialog opens a form. It fills the fields by object
        // name, so renaming one of those widgets makes findChild() return null and the test crash.
        prompter.dialogHandler = [&](QDialog *form) {
            // Read before it is overwritten: the proposed ID is the only trace of what the form
            // offered.
            proposedId = form->findChild<QLineEdit *>("mediaIdEdit")->text();
            form->findChild<QLineEdit *>("mediaIdEdit")->setText(" pp-50 ");
            form->findChild<QLineEdit *>("nameEdit")->setText(" Gloss ");
            // More decimals than the record keeps: 50.456 is stored as 50.46 and 0.12345 as
            // 0.1235.
            form->findChild<QDoubleSpinBox *>("widthBox")->setValue(50.456);
            form->findChild<QDoubleSpinBox *>("unitCostBox")->setValue(0.12345);
            return int(QDialog::Accepted);
        };
        button(&dialog, "Add Media")->click();
        // The proposal is "media-" followed by groups of eight and six digits, not an empty field
        // the user has to fill.
        QVERIFY(QRegularExpression("^media-\\d{8}-\\d{6}$").match(proposedId).hasMatch());
        const QJsonObject media = readJsonObject(path("media/pp-50.json"));
        QCOMPARE(media.value("format").toString(), QString("TALV_MEDIA_PROFILE"));
        QCOMPARE(media.value("name").toString(), QString("Gloss"));
        QCOMPARE(media.value("widthMm").toDouble(), 50.46);
        QCOMPARE(media.value("unitCost").toDouble(), 0.1235);
        // A field left blank reads back as an empty string.
        QCOMPARE(media.value("material").toString(), QString());
        QVERIFY(!media.contains("schemaVersion"));
        QCOMPARE(dialog.mediaTable()->rowCount(), 1);
        // Adding a record also brings the database up to date, without a click on "Sync SQLite".
        QCOMPARE(sqliteCount(path("inventory.sqlite"), "media"), 1);

        prompter.dialogHandler = [](QDialog *form) {
            // QCOMPARE returns without a value on failure and cannot be used in a lambda that
            // returns int. Wrong defaults therefore reject the form, no roll is written, and the
            // checks after the click fail.
            if (form->findChild<QDoubleSpinBox *>("initialLengthBox")->value() != 50000
                || form->findChild<QDoubleSpinBox *>("thresholdBox")->value() != 5000)
                return int(QDialog::Rejected);
            form->findChild<QLineEdit *>("rollIdEdit")->setText("r1");
            form->findChild<QLineEdit *>("mediaIdEdit")->setText(" pp-50 ");
            // Below the proposed threshold of 5000, so the new row must show "Reorder" at once.
            form->findChild<QDoubleSpinBox *>("remainingBox")->setValue(4000);
            return int(QDialog::Accepted);
        };
        button(&dialog, "Add Roll")->click();
        const QJsonObject roll = readJsonObject(path("rolls/r1.json"));
        QCOMPARE(roll.value("mediaId").toString(), QString("pp-50"));
        QCOMPARE(roll.value("initialLengthMm").toDouble(), 50000.0);
        QCOMPARE(roll.value("remainingMm").toDouble(), 4000.0);
        QCOMPARE(roll.value("reorderThresholdMm").toDouble(), 5000.0);
        QCOMPARE(cell(dialog.rollTable(), 0, 5), QString("Reorder"));

        // Accepts the form untouched, so the figures checked below are its defaults: 100 labels of
        // 0.1 mm, and -1 for both the remaining length and the threshold.
        prompter.dialogHandler = [](QDialog *) { return int(QDialog::Accepted); };
        button(&dialog, "Create Consumption Movement")->click();
        const QStringList incoming = QDir(path("movements/incoming")).entryList(QDir::Files);
        QCOMPARE(incoming.size(), 1);
        QVERIFY(QRegularExpression("^movement-\\d{8}-\\d{6}-\\d{3}\\.movement\\.json$")
                    .match(incoming.first())
                    .hasMatch());
        const QJsonObject movement = readJsonObject(path("movements/incoming/" + incoming.first()));
        QCOMPARE(movement.value("quantity"), QJsonValue(100));
        QCOMPARE(movement.value("labelLengthMm").toDouble(), 0.1);
        QCOMPARE(movement.value("remainingBeforeMm").toDouble(), -1.0);
        QCOMPARE(movement.value("reorderThresholdMm").toDouble(), -1.0);
        // A movement without a roll ID can be created; applyAMovement() shows that it is refused
        // when it is applied.
        QCOMPARE(movement.value("rollId").toString(), QString());
        QCOMPARE(movement.value("format").toString(), QString("TALV_INVENTORY_MOVEMENT"));
        // The file name is built from the ID inside the record, so the two must stay equal.
        QCOMPARE(incoming.first(), movement.value("movementId").toString() + ".movement.json");
        QCOMPARE(sqliteCount(path("inventory.sqlite"), "movements"), 1);
        // The three successful additions above raised no message box.
        QVERIFY(prompter.messages.isEmpty());

        // An id with a separator would file the record outside its folder: refused.
        prompter.dialogHandler = [](QDialog *form) {
            form->findChild<QLineEdit *>("mediaIdEdit")->setText("../../escape");
            return int(QDialog::Accepted);
        };
        button(&dialog, "Add Media")->click();
        QCOMPARE(prompter.lastText(),
            QString("Media ID must not contain \"/\" or \"\\\" and must not be \".\" or \"..\"."));
        QCOMPARE(prompter.messages.last().title, QString("Add Media"));
        // Two steps up from inventory/media is the workspace itself, so this is where
        // "../../escape" would have landed.
        QVERIFY(!QFile::exists(m_workspace + "/escape.json"));

        // Cancel writes nothing.
        prompter.dialogHandler = nullptr;
        button(&dialog, "Add Roll")->click();
        // The one file is r1.json from the earlier step.
        QCOMPARE(QDir(path("rolls")).entryList(QDir::Files).size(), 1);
    }

    void addRollNeverSilentlyResetsStock()
    {
        RecordingPrompter prompter;
        QVERIFY(operators::ensureInventoryWorkspace(m_workspace));
        QVERIFY(writeText(path("rolls/r1.json"),
            R"({"rollId": "r1", "remainingMm": 1740, "reorderThresholdMm": 2000, "lastMovementId": "m"})"));
        // Both sides are parsed and written out again, so the comparison covers the content and
        // not the spacing of the file.
        const QByteArray before = QJsonDocument(readJsonObject(path("rolls/r1.json"))).toJson();
        MediaInventoryDialog dialog(nullptr);
        point(dialog);
        // The handler captures this by reference; assigning a new ID is enough to change what the
        // next form enters.
        QString id = "r1";
        prompter.dialogHandler = [&](QDialog *form) {
            form->findChild<QLineEdit *>("rollIdEdit")->setText(id);
            return int(QDialog::Accepted);
        };

        prompter.yesAnswer = false;
        button(&dialog, "Add Roll")->click();
        // Questions are recorded as title, a bar and text. The remaining length is named in the
        // question so the user sees which stock figure would be lost.
        QCOMPARE(prompter.questions,
            QStringList {
                "Add Roll|A roll with the ID r1 already exists with 1740.0 mm remaining. Replace it and "
                "reset its stock to the entered lengths?" });
        QCOMPARE(QJsonDocument(readJsonObject(path("rolls/r1.json"))).toJson(), before);

        prompter.yesAnswer = true;
        button(&dialog, "Add Roll")->click();
        // The form's default length replaces 1740. "lastMovementId" is gone as well, so the old
        // record is replaced as a whole and not merged with the new one.
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), 50000.0);
        QVERIFY(!readJsonObject(path("rolls/r1.json")).contains("lastMovementId"));

        // An empty id or a hidden file name is refused with the reason; nothing is written.
        const QList<QPair<QString, QString>> refused
            = { { "  ", "Roll ID is required." }, { ".r2", "Roll ID must not begin with a dot." } };
        for (const auto &entry : refused) {
            id = entry.first;
            button(&dialog, "Add Roll")->click();
            QCOMPARE(prompter.lastText(), entry.second);
            QCOMPARE(prompter.messages.last().title, QString("Add Roll"));
        }
        // QDir::Hidden is needed: without it a wrongly written ".r2.json" would not be listed on
        // systems that hide dot files, and the check would pass.
        QCOMPARE(QDir(path("rolls")).entryList(QDir::Files | QDir::Hidden), QStringList { "r1.json" });
        // Still the two questions about r1: an invalid ID is refused before anything is asked.
        QCOMPARE(prompter.questions.size(), 2);

        // A roll whose file cannot be read is not asked about as one without a stock figure.
        QVERIFY(writeText(path("rolls/r3.json"), "[1740]"));
        id = "r3";
        prompter.yesAnswer = false;
        button(&dialog, "Add Roll")->click();
        QCOMPARE(prompter.questions.last(),
            QString("Add Roll|A roll with the ID r3 already exists, but its file cannot be read (it does not "
                    "hold a "
                    "JSON object). Replace it with the entered lengths?"));
        // The answer was no, so the unreadable file keeps its content.
        QCOMPARE(fileLines(path("rolls/r3.json")), QList<QByteArray> { "[1740]" });
        QVERIFY(QFile::remove(path("rolls/r3.json")));
        prompter.questions.removeLast();
        prompter.yesAnswer = true;

        // A media profile of an existing id is replaced only when the user agrees.
        QVERIFY(writeText(path("media/m1.json"), R"({"mediaId": "m1", "name": "Kept"})"));
        prompter.yesAnswer = false;
        prompter.dialogHandler = [](QDialog *form) {
            form->findChild<QLineEdit *>("mediaIdEdit")->setText("m1");
            return int(QDialog::Accepted);
        };
        button(&dialog, "Add Media")->click();
        QCOMPARE(prompter.questions.last(),
            QString("Add Media|A media profile with the ID m1 already exists. Replace it?"));
        QCOMPARE(readJsonObject(path("media/m1.json")).value("name").toString(), QString("Kept"));
    }

    // Checks that a movement which cannot be applied leaves the roll untouched and names the
    // cause, and that an applied one is never subtracted twice.
    void applyRefusalsInTheDialog()
    {
        RecordingPrompter prompter;
        QVERIFY(operators::ensureInventoryWorkspace(m_workspace));
        QVERIFY(writeText(path("rolls/r1.json"), R"({"rollId": "r1", "remainingMm": 1000})"));
        QVERIFY(writeText(path("rolls/cut.json"), R"({"rollId": "cut", "remainingMm": 5)"));
        QVERIFY(writeText(path("rolls/empty.json"), "{}"));
        // Kept in a variable because the same bytes are dropped into the queue a second time
        // further down.
        const QByteArray applied
            = R"({"movementId": "m", "rollId": "r1", "quantity": 1, "labelLengthMm": 10})";
        QVERIFY(writeText(path("movements/incoming/m.movement.json"), applied));
        // Subtracting -1000 x 50 mm would add 50000 mm to the roll, which is why a negative
        // quantity is refused.
        QVERIFY(writeText(path("movements/incoming/neg.movement.json"),
            R"({"movementId": "neg", "rollId": "r1", "quantity": -1000, "labelLengthMm": 50})"));
        QVERIFY(writeText(path("movements/incoming/cut.movement.json"),
            R"({"movementId": "cut", "rollId": "cut", "quantity": 1, "labelLengthMm": 1})"));
        QVERIFY(writeText(path("movements/incoming/empty.movement.json"),
            R"({"movementId": "empty", "rollId": "empty", "quantity": 1, "labelLengthMm": 1})"));
        MediaInventoryDialog dialog(nullptr);
        point(dialog);
        // Selects by ID and queue, clicks Apply and returns the last message text. After a success
        // that text is still the one from an earlier message, because success is reported in the
        // status bar; check statusMessages then. An unknown ID leaves the selection as it was.
        const auto apply = [&](const QString &id) {
            QTableWidget *movements = dialog.movementTable();
            for (int row = 0; row < movements->rowCount(); ++row) {
                // The queue has to match as well: once m has been applied and dropped in again,
                // there is a Done row and an Incoming row with the same ID.
                if (cell(movements, row, 1) == id && cell(movements, row, 0) == "Incoming")
                    movements->selectRow(row);
            }
            button(&dialog, "Apply Selected Movement")->click();
            return prompter.lastText();
        };

        QCOMPARE(apply("neg"),
            QString(
                "The selected movement cannot be applied: \"quantity\" is negative (-1000). A stock movement "
                "can only use up roll length."));
        apply("cut");
        QVERIFY(prompter.lastText().startsWith(
            "The roll stock file " + path("rolls/cut.json") + " is unreadable: it is not valid JSON"));
        QCOMPARE(apply("empty"),
            QString("The roll stock file " + path("rolls/empty.json")
                + R"( holds no remaining length ("remainingMm" is missing or not a number).)"));
        // Neither the negative movement nor the other two refusals changed r1.
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), 1000.0);

        apply("m");
        QCOMPARE(prompter.statusMessages.last(), QString("Inventory movement applied."));
        // 1000 - 1 x 10 = 990, as the movement names no gap or waste.
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), 990.0);
        // The same movement dropped into the queue again is not subtracted a second time.
        QVERIFY(writeText(path("movements/incoming/m.movement.json"), applied));
        // The file was written without the dialog's knowledge; until this refresh there is no
        // Incoming row for m to select.
        dialog.refreshMediaInventory();
        QCOMPARE(apply("m"),
            QString("Movement m was already applied (its archived record "
                + path("movements/done/m.movement.json") + " exists); it is not applied again."));
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), 990.0);
        // The refused repeat added no second "applied" status message.
        QCOMPARE(prompter.statusMessages.size(), 1);
    }

    void applyAMovement()
    {
        RecordingPrompter prompter;
        QMainWindow window;
        QVERIFY(operators::ensureInventoryWorkspace(m_workspace));
        QVERIFY(writeText(
            path("rolls/r1.json"), R"({"rollId": "r1", "remainingMm": 5000, "reorderThresholdMm": 2000})"));
        // Uses 100 x (30 + 2) + 50 + 10 = 3260 mm, so the roll drops from 5000 to 1740, which is
        // below its threshold of 2000.
        QVERIFY(writeText(path("movements/incoming/m.movement.json"), R"({"movementId": "m", "rollId": "r1",
            "quantity": 100, "labelLengthMm": 30, "gapMm": 2, "setupWasteMm": 50, "calibrationWasteMm": 10})"));
        QVERIFY(writeText(path("movements/incoming/noroll.movement.json"), R"({"movementId": "noroll"})"));
        QVERIFY(writeText(
            path("movements/incoming/gone.movement.json"), R"({"movementId": "gone", "rollId": "r1"})"));
        MediaInventoryDialog dialog(&window);
        point(dialog);
        QTableWidget *movements = dialog.movementTable();
        const auto selectMovement = [movements](const QString &id) {
            for (int row = 0; row < movements->rowCount(); ++row) {
                if (cell(movements, row, 1) == id)
                    movements->selectRow(row);
            }
        };

        selectMovement("noroll");
        button(&dialog, "Apply Selected Movement")->click();
        QCOMPARE(prompter.lastText(), QString("The selected movement does not contain a roll ID."));

        selectMovement("gone");
        // Removed after the row was selected, so the table still offers a movement whose file is
        // gone.
        QVERIFY(QFile::remove(path("movements/incoming/gone.movement.json")));
        button(&dialog, "Apply Selected Movement")->click();
        QCOMPARE(prompter.lastText(), QString("The selected movement file was not found."));
        // The refusal also refreshed the table: the stale row has disappeared and m and noroll
        // remain.
        QCOMPARE(movements->rowCount(), 2);

        selectMovement("m");
        button(&dialog, "Apply Selected Movement")->click();
        QCOMPARE(prompter.statusMessages.last(), QString("Inventory movement applied."));
        QCOMPARE(readJsonObject(path("rolls/r1.json")).value("remainingMm").toDouble(), 1740.0);
        // The noroll movement stays in Incoming, while m has moved to Done.
        QCOMPARE(column(movements, 0), QStringList({ "Incoming", "Done" }));
        // Applying the movement created the alert itself; the test wrote no alert file.
        QCOMPARE(dialog.alertTable()->rowCount(), 1);
        QCOMPARE(cell(dialog.alertTable(), 0, 2), QString("Roll stock is below reorder threshold."));
        QCOMPARE(sqliteCount(path("inventory.sqlite"), "alerts"), 1);
        // Nothing is current after the tables are rebuilt, so a second click cannot act on
        // whichever row took the old place.
        QCOMPARE(movements->currentRow(), -1);
    }

    void syncButton()
    {
        RecordingPrompter prompter;
        QMainWindow window;
        MediaInventoryDialog dialog(&window);
        point(dialog);
        button(&dialog, "Sync SQLite")->click();
        QCOMPARE(prompter.statusMessages.last(), QString("Inventory SQLite database synchronized."));
        QCOMPARE(prompter.lastText(),
            "Inventory database synchronized:\n" + m_workspace + "/inventory/inventory.sqlite");

        // A roll file that cannot be read is named in a warning.
        QVERIFY(writeText(path("rolls/bad.json"), "{"));
        button(&dialog, "Sync SQLite")->click();
        QCOMPARE(prompter.messages.last().icon, QMessageBox::Warning);
        // The text opens with the success message and then names the file: one unreadable roll
        // does not stop the rest from being synchronized.
        QVERIFY2(prompter.lastText().startsWith("Inventory database synchronized:\n" + m_workspace
                     + "/inventory/inventory.sqlite\n\nRoll stock file " + path("rolls/bad.json")
                     + " could not be read"),
            qPrintable(prompter.lastText()));
        QVERIFY(QFile::remove(path("rolls/bad.json")));

        QVERIFY(QFile::remove(path("inventory.sqlite")));
        // A folder in place of the database file makes opening it fail on any platform, without
        // touching permissions.
        QVERIFY(QDir().mkpath(path("inventory.sqlite")));
        button(&dialog, "Sync SQLite")->click();
        QCOMPARE(prompter.messages.last().icon, QMessageBox::Critical);
        QVERIFY(prompter.lastText().startsWith(
            "Inventory database sync failed:\nCould not open inventory SQLite database: "));
    }

    void browseAndBlankField()
    {
        RecordingPrompter prompter;
        MediaInventoryDialog dialog(nullptr);
        // With no path to start from, the folder chooser has to propose the home folder.
        dialog.workspaceField()->setText(QString());
        button(&dialog, "Browse...")->click();
        QCOMPARE(prompter.chooserTitles.last(), QString("Select Inventory Workspace"));
        QCOMPARE(prompter.chooserProposals.last(), QDir::homePath());

        // A blank field lists the working folder and creates its tree there.
        const QString saved = QDir::currentPath();
        // Moves the working folder into the temporary one, so the tree created for a blank field
        // does not land wherever the test was started.
        QVERIFY(QDir::setCurrent(m_temp->path()));
        button(&dialog, "Refresh")->click();
        QVERIFY(QDir(m_temp->path()).exists("inventory/alerts"));
        // Restored because init() deletes the temporary folder, and later tests must not run from
        // a folder that is gone.
        QVERIFY(QDir::setCurrent(saved));

        prompter.fileAnswer = m_workspace;
        button(&dialog, "Browse...")->click();
        QCOMPARE(dialog.workspaceField()->text(), m_workspace);
        // Choosing a folder fills the field and creates the tree at once, without a click on
        // Refresh.
        QVERIFY(QDir(m_workspace).exists("inventory/media"));
    }

    void toolNeedsManageInventory()
    {
        RecordingPrompter prompter;
        QVERIFY(writeText(usersStorePath(), R"({"users": [{"name": "Pat", "role": "operator",
            "permissions": ["print", "production"]}]})"));
        setActiveOperatorSetting("Pat");
        QMainWindow window;
        operators::runMediaInventoryTool(&window);
        // Refused before the dialog is shown, not closed afterwards.
        QVERIFY(prompter.dialogTitles.isEmpty());
        QCOMPARE(prompter.lastText(),
            QString("The active operator 'Pat' is not allowed to use Media Inventory.\nRequired permission: "
                    "manage-inventory"));

        // The store is rewritten while the active operator stays the same, so the second call has
        // to read the new permissions from the file.
        QVERIFY(writeText(usersStorePath(), R"({"users": [{"name": "Pat", "role": "production",
            "permissions": ["manage-inventory"]}]})"));
        operators::runMediaInventoryTool(&window);
        QCOMPARE(prompter.dialogTitles, QStringList { "Media Inventory" });
    }
};

// The class is defined in this source file and uses Q_OBJECT, so the code moc generates for it has
// to be included below.
OPERATORS_TEST_MAIN(TestMediaInventoryDialog)
#include "tst_media_inventory_dialog.moc"
