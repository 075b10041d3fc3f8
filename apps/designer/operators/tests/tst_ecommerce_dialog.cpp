/*
 * Drives the e-commerce connectors dialog through its buttons, as a user would, and checks the
 * order and mapping files it leaves on disk. Each test works on a workspace in a temporary folder
 * of its own, with the users store and the settings emptied beforehand. A RecordingPrompter stands
 * in for the user: it collects messages, questions and status lines, answers file choosers, and
 * runs a handler that fills in the forms. Most tests write files straight into a queue folder,
 * refresh the dialog so that it lists them, select a row by file name, click a button, then read
 * the queues back. The refresh must come before the selection, because it clears the selected row.
 */
#include "operators/EcommerceConnectorsDialog.h"
#include "operators/OperatorTools.h"
#include "operators/ToolFiles.h"
#include "operators/UsersStore.h"

#include "OperatorsTestSupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTimer>

using namespace quorvel;
using namespace quorvel::operators;

namespace {

// The extra text goes in just before the closing brace, so it has to start with its own comma, as
// in ', "templateId": "old"'. Without it the record has no template, variables or proof setting.
QJsonObject order(const QString &id, const QString &sku = "SKU-1", const QString &extra = QString())
{
    // The three values are put in with one arg call, so a percent sign in an id is not taken for a
    // marker. Nothing is escaped: a quote in an id or SKU breaks the JSON, and the result is an
    // empty object.
    return QJsonDocument::fromJson(QString(R"({"format": "TALV_ECOMMERCE_ORDER", "source": "shopify",
        "orderId": "%1", "sku": "%2", "quantity": 5, "customer": {"name": "Lee"} %3})")
                                       .arg(id, sku, extra)
                                       .toUtf8())
        .object();
}

// The row of the table whose File column names the file.
int rowOfFile(const QTableWidget *table, const QString &fileName)
{
    // The first match wins. When two queues hold a file of the same name, the one listed earlier
    // is found, so an incoming order comes before its namesake in a later queue.
    for (int row = 0; row < table->rowCount(); ++row) {
        if (cell(table, row, 7) == fileName)
            return row;
    }
    // Row numbers start at 0, so -1 can't be mistaken for a row; select() relies on this.
    return -1;
}

} // namespace

// Holds one test per private slot; Qt Test finds the slots by name and pairs each with its _data
// function where there is one. The members carry only the folder of the running test, so no test
// depends on files left by another.
class TestEcommerceDialog : public QObject
{
    Q_OBJECT

private:
    // Owned here and replaced before each test. Deleting it also removes the folder from the disk
    // with what is in it.
    QTemporaryDir *m_temp = nullptr;
    // Points to a subfolder that does not exist yet when a test starts, so the dialog has to
    // create it. Files to import are put beside it, outside the workspace.
    QString m_workspace;

    // Plain joining of text with forward slashes. The expected messages are built with it too, so
    // they match only if the dialog names its files in the same form.
    QString path(const QString &relative) const { return m_workspace + "/ecommerce/" + relative; }

    // A dialog on this test's workspace, listed once.
    void point(EcommerceConnectorsDialog &dialog)
    {
        // The spaces are there on purpose: the tests then look for files under the bare path,
        // which works only if the dialog trims the field.
        dialog.workspaceField()->setText("  " + m_workspace + " ");
        dialog.refreshEcommerceConnectors();
    }

    // A failed QVERIFY returns from this helper only. The calling test is marked as failed but
    // runs on with whatever row was selected before.
    void select(EcommerceConnectorsDialog &dialog, const QString &fileName)
    {
        // Looked up anew at each call, since row numbers shift whenever an order moves to another
        // queue and the table is filled again.
        const int row = rowOfFile(dialog.orderTable(), fileName);
        QVERIFY(row >= 0);
        dialog.orderTable()->selectRow(row);
    }

private slots:
    // Qt Test calls this before each test function, and again before each data row, so the rows of
    // one data table don't share a workspace either.
    void init()
    {
        // The folder of the previous test goes first; on the first call the pointer is null and
        // the delete does nothing.
        delete m_temp;
        m_temp = new QTemporaryDir;
        m_workspace = m_temp->path() + "/ws";
        // The users store and the settings lie outside the temporary folder, so they would survive
        // from test to test. The permission test, for one, leaves an active operator and a users
        // file behind.
        QDir(usersStoreFolder()).removeRecursively();
        QSettings().clear();
    }
    // Called once after the last test. init() has deleted the earlier folders, so only the last
    // one is left to remove.
    void cleanupTestCase() { delete m_temp; }

    // Follows a dialog from its first opening: it starts on the default workspace and creates the
    // folders there, then does the same for a path typed into the field.
    void freshWorkspace()
    {
        // Declared before the dialog, so it is destroyed after it and is still there for anything
        // the dialog reports while it closes.
        RecordingPrompter prompter;
        QMainWindow window;
        // Both objects are on the stack and the window is the dialog's parent. The dialog must be
        // declared second: it is then destroyed first and leaves its parent, which would otherwise
        // try to delete it.
        EcommerceConnectorsDialog dialog(&window);
        QCOMPARE(dialog.workspaceField()->text(), operators::defaultWorkspacePath());
        // No button has been pressed yet, so the folders come from opening the dialog alone.
        QVERIFY(QDir(operators::defaultWorkspacePath()).exists("ecommerce/archive"));
        QCOMPARE(dialog.windowTitle(), QString("E-commerce Connectors"));

        point(dialog);
        // Refreshing is enough to create the folders of a new workspace; "Prepare Workspace" is
        // not needed first. Other tests rely on this when they write into a queue right after
        // point().
        QVERIFY(QDir(m_workspace).exists("logs"));
        QCOMPARE(dialog.orderTable()->rowCount(), 0);
        QCOMPARE(dialog.summaryLabel()->text(),
            QString("0 e-commerce order file(s). Select an order to inspect or route it."));
        // The order of these lines matters: other tests read the incoming count at index 1 and the
        // mappings count as the last line.
        const QStringList expected = { "workspace=" + m_workspace, "incoming=0", "mapped=0",
            "proof-required=0", "production-ready=0", "error=0", "archive=0", "mappings=0" };
        QCOMPARE(dialog.diagnosticLines(), expected);
        button(&dialog, "Copy Diagnostic")->click();
        // The lines are joined with a newline between them and none after the last.
        QCOMPARE(QApplication::clipboard()->text(), expected.join('\n'));
        QCOMPARE(prompter.statusMessages, QStringList { "E-commerce diagnostic copied." });

        // The folders exist by now, so this also shows that preparing a workspace twice counts as
        // success.
        button(&dialog, "Prepare Workspace")->click();
        QCOMPARE(prompter.lastText(), QString("E-commerce workspace is ready."));
        // A plain file stands where the workspace folder would have to be. No folder can be
        // created beneath it, whatever rights the test runs with, so the failure does not depend
        // on permissions.
        QVERIFY(writeText(m_workspace + "/blocked", "file"));
        dialog.workspaceField()->setText(m_workspace + "/blocked");
        button(&dialog, "Prepare Workspace")->click();
        QCOMPARE(prompter.lastText(), QString("Could not prepare e-commerce workspace."));
        QCOMPARE(prompter.messages.last().icon, QMessageBox::Critical);
    }

    // Checks the sort order of the table, which files are left out, how faulty records are shown
    // and what the details box says. Queues come in a fixed order; within a queue the newest file
    // is first, and equal times are sorted by name.
    void listsEveryQueueInOrder()
    {
        RecordingPrompter prompter;
        // The files are written before any dialog exists, so the folders have to be made by hand
        // here.
        QVERIFY(operators::ensureEcommerceWorkspace(m_workspace));
        // Taken once, so that two files can be given exactly the same time; two separate readings
        // of the clock could differ.
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(writeJson(path("incoming/old.order.json"), order("old")));
        QVERIFY(setModified(path("incoming/old.order.json"), now.addSecs(-60)));
        // Written before "a" on purpose: the expected order a, b can then not come from the order
        // in which the files were created.
        QVERIFY(writeJson(path("incoming/b.order.json"), order("b")));
        QVERIFY(writeJson(path("incoming/a.order.json"), order("a")));
        QVERIFY(setModified(path("incoming/a.order.json"), now));
        QVERIFY(setModified(path("incoming/b.order.json"), now));
        // Has no order id, a quantity that is no whole number and no SKU. It is still an order
        // record, only a faulty one, unlike the text file in the error queue.
        QVERIFY(writeJson(path("archive/A-17.order.json"),
            QJsonObject { { "quantity", 2.5 }, { "proofRequired", false } }));
        QVERIFY(writeText(path("error/notes.json"), "not an order"));
        // A hidden file and a folder whose name ends in .json: both sit in the incoming queue and
        // neither may be listed or counted.
        QVERIFY(writeJson(path("incoming/.hidden.json"), order("hidden")));
        QVERIFY(QDir().mkpath(path("incoming/folder.json")));
        QVERIFY(writeJson(path("mappings/x.mapping.json"), QJsonObject { { "templateId", "t" } }));
        // An empty object with a plain .json name still counts as a mapping file, which makes the
        // count below 2.
        QVERIFY(writeJson(path("mappings/y.json"), QJsonObject()));

        EcommerceConnectorsDialog dialog(nullptr);
        point(dialog);
        QTableWidget *table = dialog.orderTable();
        // Three incoming orders, one file in the error queue and one in the archive.
        QCOMPARE(table->rowCount(), 5);
        QStringList files;
        for (int row = 0; row < table->rowCount(); ++row)
            files << cell(table, row, 7);
        // Incoming: a and b share the newest time and go by name, old is 60 seconds older. Then
        // comes the error queue and last the archive, although "A-17" would sort before "notes".
        QCOMPARE(files,
            QStringList(
                { "a.order.json", "b.order.json", "old.order.json", "notes.json", "A-17.order.json" }));
        QCOMPARE(cell(table, 0, 0), QString("Incoming"));
        QCOMPARE(cell(table, 0, 1), QString("a"));
        QCOMPARE(cell(table, 0, 2), QString("shopify"));
        QCOMPARE(cell(table, 0, 4), QString("5"));
        // The record has no proofRequired value, and a missing one is shown as Yes.
        QCOMPARE(cell(table, 0, 5), QString("Yes"));
        QCOMPARE(cell(table, 0, 6), QString("Lee"));
        QCOMPARE(cell(table, 3, 0), QString("Error"));
        QCOMPARE(cell(table, 3, 1), QString("notes"));
        // Without an order id the file name stands in, less its last extension only:
        // "A-17.order.json" gives "A-17.order".
        QCOMPARE(cell(table, 4, 1), QString("A-17.order"));
        // The quantity 2.5 is not rounded or cut to 2 but shown as 0.
        QCOMPARE(cell(table, 4, 4), QString("0"));
        QCOMPARE(cell(table, 4, 5), QString("No"));
        // A good row has one colour throughout, so its empty template cell is not marked as a
        // fault.
        QCOMPARE(table->item(0, 3)->foreground().color(), table->item(0, 0)->foreground().color());
        // Faulty rows are red. The first and the last column are probed in two different rows,
        // since the colour is meant for the row and not for one cell.
        QCOMPARE(table->item(3, 0)->foreground().color(), QColor(198, 40, 40));
        QCOMPARE(table->item(4, 7)->foreground().color(), QColor(198, 40, 40));
        QVERIFY(table->item(0, 0)->foreground().color() != QColor(198, 40, 40));
        // The hidden file and the folder are missing from the count as well as from the table.
        QCOMPARE(dialog.diagnosticLines().at(1), QString("incoming=3"));
        QCOMPARE(dialog.diagnosticLines().last(), QString("mappings=2"));

        // Details: the problems first for a faulty record, only the JSON for a good one.
        // A file that is no order says so, with no quantity or proof setting of its own.
        QVERIFY2(cell(table, 3, 2).startsWith("Unreadable: the file is not valid JSON: "),
            qPrintable(cell(table, 3, 2)));
        // Left blank, where the faulty archive record shows 0 and No: for an unreadable file there
        // are no values to show, not even defaults.
        for (int column : { 3, 4, 5, 6 })
            QCOMPARE(cell(table, 3, column), QString());
        table->selectRow(3);
        QVERIFY2(dialog.detailsBox()->toPlainText().startsWith("The order file " + path("error/notes.json")
                     + " could not be read: it is not valid JSON: "),
            qPrintable(dialog.detailsBox()->toPlainText()));
        // Mapping it would replace it with what could be made of nothing.
        button(&dialog, "Apply SKU Mapping")->click();
        QVERIFY2(
            prompter.lastText().endsWith("\nThe order was left as it is."), qPrintable(prompter.lastText()));
        // The bytes are compared, not only the existence of the file, because mapping writes the
        // order back.
        QCOMPARE(fileLines(path("error/notes.json")), QList<QByteArray> { "not an order" });
        table->selectRow(0);
        // The whole text of the box is parsed, so a single line of problems above the JSON would
        // make this fail.
        QCOMPARE(QJsonDocument::fromJson(dialog.detailsBox()->toPlainText().toUtf8()).object(), order("a"));
        // Listing again drops the selection and empties the details, even though the same files
        // are found.
        dialog.refreshEcommerceConnectors();
        QVERIFY(dialog.detailsBox()->toPlainText().isEmpty());
        QCOMPARE(table->currentRow(), -1);
    }

    // Fills in the form twice: once with values that need trimming, once without the required SKU.
    void createManualOrder()
    {
        RecordingPrompter prompter;
        EcommerceConnectorsDialog dialog(nullptr);
        point(dialog);
        QString defaultId;
        // Runs while the form is open and plays the user; the value it returns is the result of
        // the form. defaultId is captured by reference so that it can be checked after the click.
        prompter.dialogHandler = [&](QDialog *form) {
            defaultId = form->findChild<QLineEdit *>("orderIdEdit")->text();
            // QCOMPARE can't be used in here, because on failure it returns without a value and
            // this lambda returns an int. A wrong default rejects the form instead, no order is
            // written, and the checks after the click fail.
            if (form->findChild<QComboBox *>("sourceBox")->currentText() != "manual"
                || form->findChild<QSpinBox *>("quantityBox")->value() != 100
                || !form->findChild<QCheckBox *>("proofRequiredBox")->isChecked())
                return int(QDialog::Rejected);
            // Spaces around the id and the SKU have to go before they are stored, and before the
            // file is named. A customer or variables box with nothing but blanks counts as empty.
            form->findChild<QLineEdit *>("orderIdEdit")->setText(" #1001 ");
            form->findChild<QLineEdit *>("skuEdit")->setText(" MUG-11 ");
            form->findChild<QLineEdit *>("customerEdit")->setText("   ");
            form->findChild<QCheckBox *>("proofRequiredBox")->setChecked(false);
            form->findChild<QPlainTextEdit *>("variablesEdit")->setPlainText(" \n ");
            return int(QDialog::Accepted);
        };
        button(&dialog, "Create Manual Order")->click();
        QCOMPARE(prompter.dialogTitles, QStringList { "Create Manual E-commerce Order" });
        // The proposed id is built from eight digits and six digits, as in order-20240131-094500.
        QVERIFY(QRegularExpression("^order-\\d{8}-\\d{6}$").match(defaultId).hasMatch());
        // The file name carries the id in percent encoding, # becoming %23, while the record
        // inside keeps "#1001" as typed.
        const QJsonObject written = readJsonObject(path("incoming/%231001.order.json"));
        QCOMPARE(written.value("orderId").toString(), QString("#1001"));
        QCOMPARE(written.value("sku").toString(), QString("MUG-11"));
        QCOMPARE(written.value("quantity"), QJsonValue(100));
        QCOMPARE(written.value("proofRequired"), QJsonValue(false));
        QCOMPARE(written.value("customer").toObject(), QJsonObject({ { "name", "" } }));
        QCOMPARE(written.value("variables").toObject(), QJsonObject());
        QCOMPARE(written.value("templateId").toString(), QString());
        // The time of creation is stored in UTC, which the trailing Z marks.
        QVERIFY(written.value("createdAt").toString().endsWith('Z'));
        // The command lists the orders again by itself; the test has not refreshed.
        QCOMPARE(dialog.orderTable()->rowCount(), 1);

        // A record that fails its check writes nothing.
        prompter.dialogHandler = [](QDialog *form) {
            // The SKU is left out here. Each run opens a new form, so the MUG-11 typed earlier is
            // not carried over.
            form->findChild<QLineEdit *>("orderIdEdit")->setText("second");
            form->findChild<QPlainTextEdit *>("variablesEdit")->setPlainText("{\"batch\": \"A1\"}");
            return int(QDialog::Accepted);
        };
        button(&dialog, "Create Manual Order")->click();
        QCOMPARE(prompter.lastText(), QString("Order has validation errors:\nsku is required"));
        QVERIFY(!QFile::exists(path("incoming/second.order.json")));
    }

    // A slip in a typed JSON box is refused where it is, with the form kept open on what was
    // typed; once mended, the values are stored. Blank text stands for no values.
    void typedJsonIsNeverDropped_data()
    {
        // The same steps run for both forms. The slip is the text typed at first; the message is
        // compared whole, with the line and column it names.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("slip");
        QTest::addColumn<QString>("message");
        // The comma is the 40th character and the closing brace the 41st. Counting from 1, the
        // error is reported at the brace, where another name was due.
        const QString comma = R"({"finish": "matte", "media": "pp-gloss",})";
        QTest::newRow("mapping, trailing comma")
            << "Add SKU Mapping" << comma
            << "Default variables JSON is not valid JSON: object is missing after a comma at line 1, column 41. Correct it, "
               "or leave the box empty for no values.";
        QTest::newRow("order, trailing comma")
            << "Create Manual Order" << comma
            << "Variables JSON is not valid JSON: object is missing after a comma at line 1, column 41. Correct it, or "
               "leave the box empty for no values.";
        // On the third line two blanks, "finish" and one more blank take up columns 1 to 11.
        // Column 12 is the quote that opens "matte", where a colon was due.
        QTest::newRow("order, third line")
            << "Create Manual Order" << "{\n  \"batch\": \"A1\",\n  \"finish\" \"matte\"\n}"
            << "Variables JSON is not valid JSON: missing name separator at line 3, column 12. Correct "
               "it, or leave the box empty for no values.";
        // Valid JSON, but not an object, so there is no position to report and the message gives
        // an example instead.
        QTest::newRow("order, a list")
            << "Create Manual Order" << "[1, 2]"
            << "Variables JSON must be a JSON object of names and values, such as {\"batch\": \"A001\"}.";
    }
    // Answers each form in two ways: first with its real OK button, where a slip keeps the form
    // open, then by handing back Accepted directly, which goes round the button.
    void typedJsonIsNeverDropped()
    {
        QFETCH(QString, command);
        QFETCH(QString, slip);
        QFETCH(QString, message);
        RecordingPrompter prompter;
        EcommerceConnectorsDialog dialog(nullptr);
        point(dialog);
        const QString mended = R"({"finish": "matte", "media": "pp-gloss"})";
        QStringList seen;
        prompter.dialogHandler = [&](QDialog *form) {
            // Only the order form has this field. In the mapping form the search gives null, and
            // the same handler serves both.
            if (auto *orderId = form->findChild<QLineEdit *>("orderIdEdit"))
                orderId->setText("o1");
            form->findChild<QLineEdit *>("skuEdit")->setText("MUG-11");
            form->findChild<QLineEdit *>("templateIdEdit")->setText("mug");
            auto *box = form->findChild<QPlainTextEdit *>("variablesEdit");
            box->setPlainText(slip);
            // Clicks the real button, so the check tied to it runs. Returning Accepted alone would
            // skip it, as the second handler below does on purpose.
            const auto ok = [form] { form->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click(); };
            ok();
            // Collected here and compared after the form has closed: the message, whether the form
            // stayed open, and the text left in the box. All three must be taken before the box is
            // overwritten.
            seen << prompter.lastText() << (form->result() == QDialog::Accepted ? "closed" : "open")
                 << box->toPlainText();
            box->setPlainText(mended);
            ok();
            // Accepted only if the second click closed the form; had the mended text been refused
            // too, nothing would be stored and the comparison below would fail.
            return form->result();
        };
        button(&dialog, command)->click();
        QCOMPARE(seen, QStringList({ message, "open", slip }));
        // The two commands keep the values under different names: defaultVariables in a mapping,
        // variables in an order.
        const QJsonObject stored = command == "Add SKU Mapping"
            ? readJsonObject(path("mappings/MUG-11.mapping.json")).value("defaultVariables").toObject()
            : readJsonObject(path("incoming/o1.order.json")).value("variables").toObject();
        QCOMPARE(stored, QJsonDocument::fromJson(mended.toUtf8()).object());

        // A form answered without its OK button is checked all the same.
        prompter.dialogHandler = [&](QDialog *form) {
            // A new SKU, so that a mapping written by mistake would show up as a new file and not
            // vanish into the MUG-11 one.
            form->findChild<QLineEdit *>("skuEdit")->setText("OTHER");
            form->findChild<QLineEdit *>("templateIdEdit")->setText("mug");
            form->findChild<QPlainTextEdit *>("variablesEdit")->setPlainText(slip);
            return int(QDialog::Accepted);
        };
        // File names of both folders in one list, so the same comparison covers either command.
        const QStringList before = QDir(path("incoming")).entryList(QDir::Files)
            + QDir(path("mappings")).entryList(QDir::Files);
        button(&dialog, command)->click();
        QCOMPARE(prompter.lastText(), message);
        QCOMPARE(QDir(path("incoming")).entryList(QDir::Files) + QDir(path("mappings")).entryList(QDir::Files),
            before);
    }

    // Each row gives a file name and its content, the name it should be stored under, and whether
    // a warning is due.
    void importOrder_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("warned");
        QTest::newRow("no id keeps the name")
            << "shop.order.json" << QByteArray(R"({"sku": "x"})") << "shop.order.json" << true;
        // The extension .json goes first, leaving "shop.orders"; taking out ".order" gives
        // "shops", and ".order.json" is then added.
        QTest::newRow("every .order removed")
            << "shop.orders.json" << QByteArray("{}") << "shops.order.json" << true;
        // An id that is present but empty does not fall back on the file name "any"; the stored
        // file is called "order".
        QTest::newRow("empty id") << "any.json" << QByteArray(R"({"orderId": ""})") << "order.order.json"
                                  << true;
        // The slash in the id would otherwise name a subfolder; as %2F it stays part of the file
        // name. The unknown "extra" field must survive the import.
        QTest::newRow("valid with id")
            << "in.json"
            << QByteArray(
                   R"({"format": "TALV_ECOMMERCE_ORDER", "source": "webhook", "orderId": "W/9", "sku": "S",
                "quantity": 1, "extra": [1]})")
            << "W%2F9.order.json" << false;
    }
    // Runs one import per data row. Validation errors only cause a warning here: the order is
    // stored all the same, while a manual order with errors is not.
    void importOrder()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, stored);
        QFETCH(bool, warned);
        RecordingPrompter prompter;
        EcommerceConnectorsDialog dialog(nullptr);
        point(dialog);
        const QString source = m_temp->path() + "/" + fileName;
        QVERIFY(writeText(source, content));
        // The path the file chooser will hand back; no real chooser opens.
        prompter.fileAnswer = source;
        button(&dialog, "Import Order JSON")->click();
        QCOMPARE(prompter.chooserTitles, QStringList { "Import E-commerce Order JSON" });
        QCOMPARE(prompter.chooserFilters, QStringList { "JSON files (*.json *.order.json);;All files (*)" });
        QCOMPARE(prompter.messages.size(), warned ? 1 : 0);
        if (warned)
            QVERIFY(prompter.lastText().startsWith("Order has validation errors:\n"));
        QVERIFY(QFile::exists(path("incoming/" + stored)));
        // The stored object equals the source, so missing fields are not filled in and unknown
        // ones are not dropped.
        QCOMPARE(readJsonObject(path("incoming/" + stored)), QJsonDocument::fromJson(content).object());
        // Importing copies the file; the user's own one stays where it was.
        QVERIFY(QFile::exists(source));
    }

    // Takes one dialog through the cases in which a file name is already in use. The steps build
    // on each other: orders stored by one are the obstacles for the next.
    void importRefusesDamagedFilesAndCollisions()
    {
        RecordingPrompter prompter;
        EcommerceConnectorsDialog dialog(nullptr);
        point(dialog);
        // A file that is no JSON object is not stored as an empty order.
        const QString broken = m_temp->path() + "/broken.json";
        QVERIFY(writeText(broken, "{{"));
        prompter.fileAnswer = broken;
        button(&dialog, "Import Order JSON")->click();
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages.last().icon, QMessageBox::Critical);
        QVERIFY2(prompter.lastText().startsWith(
                     "Could not import order.\nThe file " + broken + " is not valid JSON"),
            qPrintable(prompter.lastText()));
        // The file is refused before anything is written, unlike an order that parses but has
        // validation errors.
        QVERIFY(QDir(path("incoming")).isEmpty());

        // Orders "#1001" and "/1001" are two files; neither replaces the other.
        for (const QString id : { "#1001", "/1001" }) {
            // Both orders come from a file of the same name, so only the id can tell the stored
            // files apart.
            const QString source = m_temp->path() + "/in.json";
            QVERIFY(writeJson(source, order(id)));
            prompter.fileAnswer = source;
            button(&dialog, "Import Order JSON")->click();
        }
        QCOMPARE(readJsonObject(path("incoming/%231001.order.json")), order("#1001"));
        QCOMPARE(readJsonObject(path("incoming/%2F1001.order.json")), order("/1001"));
        QCOMPARE(dialog.orderTable()->rowCount(), 2);

        // A name taken by another order is refused, naming both.
        QVERIFY(writeJson(path("incoming/A1.order.json"), order("other")));
        // The id A1 asks for A1.order.json, which holds the order "other". This is no replacement
        // of the same order, so the user is not even asked.
        const QString source = m_temp->path() + "/a1.json";
        QVERIFY(writeJson(source, order("A1")));
        prompter.fileAnswer = source;
        button(&dialog, "Import Order JSON")->click();
        QCOMPARE(prompter.lastText(),
            "Could not import order.\n" + path("incoming/A1.order.json") + " already holds order \"other\"");
        QCOMPARE(readJsonObject(path("incoming/A1.order.json")), order("other"));

        // An order of the same id is replaced only when the user agrees.
        QVERIFY(writeJson(source, order("#1001", "CHANGED")));
        // The chooser still answers with the same source path, whose content is now the changed
        // order #1001.
        prompter.yesAnswer = false;
        button(&dialog, "Import Order JSON")->click();
        // The prompter records a question as its title and its text with a bar between them.
        QCOMPARE(prompter.questions.last(),
            "Import E-commerce Order JSON|Order #1001 is already waiting in the incoming queue ("
                + path("incoming/%231001.order.json") + "). Replace it?");
        QCOMPARE(readJsonObject(path("incoming/%231001.order.json")), order("#1001"));
        prompter.yesAnswer = true;
        button(&dialog, "Import Order JSON")->click();
        QCOMPARE(readJsonObject(path("incoming/%231001.order.json")), order("#1001", "CHANGED"));

        // An order kept under its old name is replaced there, not stored a second time.
        QVERIFY(writeJson(path("incoming/-77.order.json"), order("#77", "OLD")));
        // yesAnswer is still true from the step above, so a question about replacing the order
        // would be agreed to. The match is made by the id inside the file, not by its name.
        QVERIFY(writeJson(source, order("#77", "NEW")));
        button(&dialog, "Import Order JSON")->click();
        QCOMPARE(readJsonObject(path("incoming/-77.order.json")).value("sku").toString(), QString("NEW"));
        QVERIFY(!QFile::exists(path("incoming/%2377.order.json")));
    }

    // An order's SKU in the tool's warning is text: no heading, no image loaded from this disk.
    void warningsShowTheOrderAsItStands()
    {
        // The tools' own message box, looked at as it is shown, then closed.
        struct ShowingPrompter : RecordingPrompter
        {
            // Shows the real message box, so that what the user would see can be read from its
            // label.
            void message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text) override
            {
                // Has to be set before the box opens: the call below does not return until the box
                // is closed, and this timer fires inside the box's own event loop and closes it.
                QTimer::singleShot(0, [this] {
                    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                    if (!box)
                        return;
                    // The name Qt gives to the text label inside a QMessageBox.
                    const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
                    // With AutoText the label decides from the text itself whether it is markup,
                    // so the same guess has to be made here.
                    const bool rich = label->textFormat() == Qt::RichText
                        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
                    // Rich text is reduced to what would be visible, tags gone. Plain text is kept
                    // whole, so the comparison at the end succeeds only if the label treats the
                    // SKU as plain text.
                    shown.append(rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text());
                    box->button(QMessageBox::Ok)->click();
                });
                // Calls the base class past RecordingPrompter, because the real box is wanted
                // here; the text is then found in shown.
                quorvel::ToolPrompter::message(parent, icon, title, text);
            }
            // One entry for each box that was seen; if none appears the list stays empty and the
            // comparison fails.
            QStringList shown;
        } prompter;
        QMainWindow window;
        EcommerceConnectorsDialog dialog(&window);
        point(dialog);
        const QString sku = QStringLiteral("<h1>BIG</h1><img src=\"%1\">").arg(m_temp->filePath("logo.png"));
        QJsonObject hostile = order("o9");
        // Inserted into the finished object, because the quotes in this SKU would break the text
        // that order() parses.
        hostile.insert("sku", sku);
        QVERIFY(writeJson(path("incoming/o9.order.json"), hostile));
        dialog.refreshEcommerceConnectors();
        select(dialog, "o9.order.json");
        button(&dialog, "Apply SKU Mapping")->click();
        QCOMPARE(prompter.shown, QStringList { QString("No SKU mapping was found for %1.").arg(sku) });
    }

    // Two SKUs, "AB 12/x" and "AB-12-x", meet at the file name AB-12-x.mapping.json. The SKU
    // written inside the file has to decide whose mapping it is.
    void mappingsNeverCrossProducts()
    {
        RecordingPrompter prompter;
        QMainWindow window;
        EcommerceConnectorsDialog dialog(&window);
        point(dialog);
        // A mapping of "AB 12/x" kept under the old shared name, and an order of "AB-12-x".
        QVERIFY(writeJson(path("mappings/AB-12-x.mapping.json"),
            QJsonObject { { "sku", "AB 12/x" }, { "templateId", "jar" } }));
        QVERIFY(writeJson(path("incoming/o1.order.json"), order("o1", "AB-12-x")));
        dialog.refreshEcommerceConnectors();
        select(dialog, "o1.order.json");
        button(&dialog, "Apply SKU Mapping")->click();
        // The file name fits the order's SKU but the SKU inside does not, so the file is passed
        // over and the order stays in its queue.
        QCOMPARE(prompter.lastText(), QString("No SKU mapping was found for AB-12-x."));
        QVERIFY(QFile::exists(path("incoming/o1.order.json")));

        // Adding the mapping of "AB-12-x" would write over the other product's file: refused.
        prompter.dialogHandler = [](QDialog *form) {
            form->findChild<QLineEdit *>("skuEdit")->setText("AB-12-x");
            form->findChild<QLineEdit *>("templateIdEdit")->setText("lid");
            return int(QDialog::Accepted);
        };
        button(&dialog, "Add SKU Mapping")->click();
        // Refused without a question: agreeing to replace would lose the mapping of another
        // product.
        QCOMPARE(prompter.lastText(),
            "Could not write SKU mapping.\n" + path("mappings/AB-12-x.mapping.json")
                + " already holds the mapping of SKU \"AB 12/x\"");
        QCOMPARE(readJsonObject(path("mappings/AB-12-x.mapping.json")).value("templateId").toString(),
            QString("jar"));

        // Saving "AB 12/x" again moves it to its own name; then "AB-12-x" gets its own file.
        prompter.dialogHandler = [](QDialog *form) {
            form->findChild<QLineEdit *>("skuEdit")->setText("AB 12/x");
            form->findChild<QLineEdit *>("templateIdEdit")->setText("jar-2");
            return int(QDialog::Accepted);
        };
        button(&dialog, "Add SKU Mapping")->click();
        // The blank becomes %20 and the slash %2F, so this SKU no longer shares a name with
        // "AB-12-x".
        QCOMPARE(readJsonObject(path("mappings/AB%2012%2Fx.mapping.json")).value("templateId").toString(),
            QString("jar-2"));
        // The old file has to go with the move; left in place it would still block the mapping of
        // "AB-12-x" that is added next.
        QVERIFY(!QFile::exists(path("mappings/AB-12-x.mapping.json")));
        prompter.dialogHandler = [](QDialog *form) {
            form->findChild<QLineEdit *>("skuEdit")->setText("AB-12-x");
            form->findChild<QLineEdit *>("templateIdEdit")->setText("lid");
            return int(QDialog::Accepted);
        };
        button(&dialog, "Add SKU Mapping")->click();
        select(dialog, "o1.order.json");
        button(&dialog, "Apply SKU Mapping")->click();
        // The route box was not touched, so the mapping has the form's default route, and the
        // order lands in proof-required.
        QCOMPARE(readJsonObject(path("proof-required/o1.order.json")).value("templateId").toString(),
            QString("lid"));

        // A mapping file holding {} is named, not taken for a missing one.
        QVERIFY(writeText(path("mappings/E.mapping.json"), "{}"));
        QVERIFY(writeJson(path("incoming/o2.order.json"), order("o2", "E")));
        dialog.refreshEcommerceConnectors();
        select(dialog, "o2.order.json");
        button(&dialog, "Apply SKU Mapping")->click();
        QCOMPARE(prompter.lastText(),
            QString("The SKU mapping file E.mapping.json for E cannot be used: it holds no mapping (no "
                    "\"templateId\")."));
    }

    // Follows mappings from the form to the orders: adding, applying, applying again, a name
    // collision, replacing, and a route that is not a queue for mapped orders. The later steps use
    // the files left by the earlier ones.
    void addAndApplyMapping()
    {
        RecordingPrompter prompter;
        QMainWindow window;
        EcommerceConnectorsDialog dialog(&window);
        point(dialog);
        // Builds a handler for the mapping form. It copies its arguments, since they are gone by
        // the time the form opens; an empty route leaves the box at its default.
        const auto fillMapping = [](const QString &sku, const QString &templateId, const QString &route,
                                     const QString &variables) {
            return [=](QDialog *form) {
                form->findChild<QLineEdit *>("skuEdit")->setText(sku);
                form->findChild<QLineEdit *>("templateIdEdit")->setText(templateId);
                if (!route.isEmpty())
                    form->findChild<QComboBox *>("routeBox")->setCurrentText(route);
                form->findChild<QPlainTextEdit *>("variablesEdit")->setPlainText(variables);
                return int(QDialog::Accepted);
            };
        };
        // A SKU of blanks only counts as missing, and no file is written.
        prompter.dialogHandler = fillMapping("   ", "t", QString(), QString());
        button(&dialog, "Add SKU Mapping")->click();
        QCOMPARE(prompter.lastText(), QString("SKU and template ID are required."));
        QVERIFY(QDir(path("mappings")).isEmpty());

        prompter.dialogHandler
            = fillMapping(" AB 12/x ", " tpl-1 ", QString(), "{\"batch\": \"A001\", \"finish\": \"matte\"}");
        button(&dialog, "Add SKU Mapping")->click();
        const QJsonObject mapping = readJsonObject(path("mappings/AB%2012%2Fx.mapping.json"));
        QCOMPARE(mapping.value("sku").toString(), QString("AB 12/x"));
        QCOMPARE(mapping.value("templateId").toString(), QString("tpl-1"));
        QCOMPARE(mapping.value("defaultRoute").toString(), QString("proof-required"));
        QCOMPARE(mapping.value("format").toString(), QString("TALV_SKU_TEMPLATE_MAPPING"));
        QCOMPARE(dialog.diagnosticLines().last(), QString("mappings=1"));

        // The order brings its own batch and template, both of which the mapping sets as well, so
        // the result shows which side wins for each.
        QVERIFY(writeJson(path("incoming/o1.order.json"),
            order("o1", "AB 12/x", R"(, "variables": {"batch": "B7"}, "templateId": "old")")));
        QVERIFY(writeJson(path("incoming/o2.order.json"), order("o2", "NOPE")));
        dialog.refreshEcommerceConnectors();

        // The refresh above has cleared the selection, so no order is chosen at this point.
        button(&dialog, "Apply SKU Mapping")->click();
        QCOMPARE(prompter.lastText(), QString("Select an order first."));

        select(dialog, "o2.order.json");
        button(&dialog, "Apply SKU Mapping")->click();
        QCOMPARE(prompter.lastText(), QString("No SKU mapping was found for NOPE."));
        QCOMPARE(prompter.messages.last().title, QString("Apply SKU Mapping"));

        select(dialog, "o1.order.json");
        button(&dialog, "Apply SKU Mapping")->click();
        QCOMPARE(prompter.statusMessages.last(), QString("SKU mapping applied."));
        QVERIFY(!QFile::exists(path("incoming/o1.order.json")));
        // The order moves to the queue of its route and is in no other.
        QVERIFY(!QFile::exists(path("mapped/o1.order.json")));
        const QJsonObject mapped = readJsonObject(path("proof-required/o1.order.json"));
        // For the template the mapping wins: "old" becomes "tpl-1".
        QCOMPARE(mapped.value("templateId").toString(), QString("tpl-1"));
        // For the variables the order wins: batch stays B7 and not A001, while finish, which the
        // order lacks, is filled in from the mapping.
        QCOMPARE(mapped.value("variables").toObject(),
            QJsonDocument::fromJson(R"({"batch": "B7", "finish": "matte"})").object());
        QCOMPARE(mapped.value("mappedSku").toString(), QString("AB 12/x"));
        // Stored relative to the workspace, not as a full path.
        QCOMPARE(
            mapped.value("mappingSource").toString(), QString("ecommerce/mappings/AB%2012%2Fx.mapping.json"));

        // Applied again from its queue: rewritten in place.
        const QString firstStamp = mapped.value("mappingAppliedAt").toString();
        // Lets the clock move on, so that the second stamp differs. The stamps are compared as
        // text, which follows time because they share one format with the largest unit first.
        QTest::qWait(5);
        select(dialog, "o1.order.json");
        const int row = dialog.orderTable()->currentRow();
        QCOMPARE(cell(dialog.orderTable(), row, 0), QString("Proof required"));
        button(&dialog, "Apply SKU Mapping")->click();
        QVERIFY(readJsonObject(path("proof-required/o1.order.json")).value("mappingAppliedAt").toString()
            > firstStamp);
        // Orders o1 and o2: the second mapping has not produced another copy of o1.
        QCOMPARE(dialog.orderTable()->rowCount(), 2);

        // Another order of the same file name already in the route's queue: nothing moves.
        QVERIFY(writeJson(path("incoming/o1.order.json"), order("o1-again", "AB 12/x")));
        dialog.refreshEcommerceConnectors();
        select(dialog, "o1.order.json");
        QCOMPARE(cell(dialog.orderTable(), dialog.orderTable()->currentRow(), 0), QString("Incoming"));
        button(&dialog, "Apply SKU Mapping")->click();
        QCOMPARE(prompter.lastText(), "Target file already exists.\n" + path("proof-required/o1.order.json"));
        // Compared as a whole, so the mapping may not have changed the order before the move was
        // refused.
        QCOMPARE(readJsonObject(path("incoming/o1.order.json")), order("o1-again", "AB 12/x"));
        QVERIFY(QFile::remove(path("incoming/o1.order.json")));

        // The same SKU again replaces its mapping only when the user agrees.
        prompter.yesAnswer = false;
        // This handler serves both clicks below; only the answer to the question changes between
        // them.
        prompter.dialogHandler = fillMapping("AB 12/x", "tpl-2", QString(), QString());
        button(&dialog, "Add SKU Mapping")->click();
        QVERIFY(!prompter.questions.isEmpty());
        QCOMPARE(prompter.questions.last(),
            "Add SKU Mapping|SKU AB 12/x already has a mapping (" + path("mappings/AB%2012%2Fx.mapping.json")
                + "). Replace it?");
        QCOMPARE(readJsonObject(path("mappings/AB%2012%2Fx.mapping.json")).value("templateId").toString(),
            QString("tpl-1"));
        prompter.yesAnswer = true;
        button(&dialog, "Add SKU Mapping")->click();
        QCOMPARE(readJsonObject(path("mappings/AB%2012%2Fx.mapping.json")).value("templateId").toString(),
            QString("tpl-2"));

        // A route that is no queue files the order in the mapped folder only.
        QVERIFY(writeJson(path("mappings/ARC.mapping.json"), QJsonObject { { "defaultRoute", "archive" } }));
        QVERIFY(writeJson(path("incoming/o3.order.json"), order("o3", "ARC")));
        dialog.refreshEcommerceConnectors();
        select(dialog, "o3.order.json");
        button(&dialog, "Apply SKU Mapping")->click();
        QVERIFY(QFile::exists(path("mapped/o3.order.json")));
        QVERIFY(!QFile::exists(path("archive/o3.order.json")));
        QVERIFY(!QFile::exists(path("proof-required/o3.order.json")));
    }

    // Two dialogs on one workspace: the order the first one listed is replaced in the second.
    // Mapping or routing from the first acts on the file as it is now, never on the listed copy.
    void changedOrderIsReadAgainBeforeItIsMapped()
    {
        RecordingPrompter prompter;
        EcommerceConnectorsDialog first(nullptr);
        EcommerceConnectorsDialog second(nullptr);
        // Creates the folders that the files below are written to; the list is still empty at this
        // time.
        point(first);
        QVERIFY(writeJson(
            path("mappings/MUG.mapping.json"), QJsonObject { { "sku", "MUG" }, { "templateId", "tpl" } }));
        QVERIFY(writeJson(path("incoming/1001.order.json"), order("1001", "MUG")));
        // The first dialog now holds the order with quantity 5, read before the second dialog
        // changes the file.
        first.refreshEcommerceConnectors();
        point(second);
        prompter.dialogHandler = [](QDialog *form) {
            form->findChild<QLineEdit *>("orderIdEdit")->setText("1001");
            form->findChild<QLineEdit *>("skuEdit")->setText("MUG");
            form->findChild<QSpinBox *>("quantityBox")->setValue(50);
            return int(QDialog::Accepted);
        };
        button(&second, "Create Manual Order")->click();
        // The order already exists, so the second dialog asks before it replaces it, and the
        // prompter agrees without being told to.
        QCOMPARE(prompter.questions.size(), 1);
        QCOMPARE(readJsonObject(path("incoming/1001.order.json")).value("quantity"), QJsonValue(50));

        const QString changed = "The order file " + path("incoming/1001.order.json")
            + " changed since the list was read. Refresh the list and check it again.";
        select(first, "1001.order.json");
        // Confirms that the first dialog still shows the old quantity; otherwise the refusals
        // below would prove nothing.
        QCOMPARE(cell(first.orderTable(), first.orderTable()->currentRow(), 4), QString("5"));
        button(&first, "Apply SKU Mapping")->click();
        QCOMPARE(prompter.lastText(), changed);
        QVERIFY(!prompter.statusMessages.contains("SKU mapping applied."));
        // Still 50: the old copy with 5 was not written back over the newer order.
        QCOMPARE(readJsonObject(path("incoming/1001.order.json")).value("quantity"), QJsonValue(50));
        QVERIFY(!QFile::exists(path("proof-required/1001.order.json")));

        // Routing moves a file and does not rewrite it, yet it is held to the same rule, since the
        // user decided on what the list showed.
        select(first, "1001.order.json");
        button(&first, "Route to Production")->click();
        QCOMPARE(prompter.lastText(), changed);
        QVERIFY(QFile::exists(path("incoming/1001.order.json")));
        QVERIFY(!QFile::exists(path("production-ready/1001.order.json")));

        // Listed again, the order of 50 is the one mapped.
        first.refreshEcommerceConnectors();
        select(first, "1001.order.json");
        button(&first, "Apply SKU Mapping")->click();
        QCOMPARE(prompter.statusMessages.last(), QString("SKU mapping applied."));
        QCOMPARE(readJsonObject(path("proof-required/1001.order.json")).value("quantity"), QJsonValue(50));
        QVERIFY(!QFile::exists(path("incoming/1001.order.json")));

        // An order removed since it was listed is reported, and nothing is written for it.
        QVERIFY(writeJson(path("incoming/1002.order.json"), order("1002", "MUG")));
        first.refreshEcommerceConnectors();
        select(first, "1002.order.json");
        // Deleted behind the dialog's back, after it was listed and selected.
        QVERIFY(QFile::remove(path("incoming/1002.order.json")));
        button(&first, "Apply SKU Mapping")->click();
        QVERIFY(prompter.lastText().startsWith("The order file " + path("incoming/1002.order.json")));
        QVERIFY(!QFile::exists(path("proof-required/1002.order.json")));
    }

    // Routes orders between queues and checks that a target file is never overwritten and that a
    // refused order stays where it was.
    void routing()
    {
        RecordingPrompter prompter;
        EcommerceConnectorsDialog dialog(nullptr);
        point(dialog);
        QVERIFY(writeJson(path("proof-required/p.order.json"), order("p")));
        QVERIFY(writeJson(path("archive/z.order.json"), order("z")));
        // Same file name, different ids: comparing both files afterwards shows whether either one
        // was lost.
        QVERIFY(writeJson(path("incoming/dup.order.json"), order("dup-in")));
        QVERIFY(writeJson(path("production-ready/dup.order.json"), order("dup-ready")));
        QVERIFY(writeJson(path("incoming/gone.order.json"), order("gone")));
        dialog.refreshEcommerceConnectors();

        button(&dialog, "Route to Proof")->click();
        QCOMPARE(prompter.lastText(), QString("Select an order first."));

        select(dialog, "p.order.json");
        // The order is already in this queue, so the target is the file itself, and it is reported
        // as an existing one.
        button(&dialog, "Route to Proof")->click();
        QCOMPARE(prompter.lastText(), QString("Target file already exists."));
        QVERIFY(QFile::exists(path("proof-required/p.order.json")));

        select(dialog, "z.order.json");
        // An archived order can be taken back into production; it is moved, not copied.
        button(&dialog, "Route to Production")->click();
        QCOMPARE(readJsonObject(path("production-ready/z.order.json")), order("z"));
        QVERIFY(!QFile::exists(path("archive/z.order.json")));

        select(dialog, "dup.order.json");
        QCOMPARE(cell(dialog.orderTable(), dialog.orderTable()->currentRow(), 0), QString("Incoming"));
        button(&dialog, "Route to Production")->click();
        QCOMPARE(prompter.lastText(), QString("Target file already exists."));
        QCOMPARE(readJsonObject(path("incoming/dup.order.json")), order("dup-in"));
        QCOMPARE(readJsonObject(path("production-ready/dup.order.json")), order("dup-ready"));

        select(dialog, "gone.order.json");
        QVERIFY(QFile::remove(path("incoming/gone.order.json")));
        // Counted beforehand, so that exactly one message is expected for the failure, not one for
        // each step that went wrong.
        const int messages = prompter.messages.size();
        button(&dialog, "Route to Proof")->click();
        QCOMPARE(prompter.messages.size(), messages + 1);
        QCOMPARE(prompter.lastText(), QString("Could not route selected order."));
        QCOMPARE(prompter.messages.last().icon, QMessageBox::Critical);
    }

    // Does not call point(), so the workspace folder does not exist until it is chosen in the
    // second half.
    void browseAndOpen()
    {
        RecordingPrompter prompter;
        EcommerceConnectorsDialog dialog(nullptr);
        // With no path in the field the chooser has to start somewhere, and the home folder is
        // proposed.
        dialog.workspaceField()->setText(QString());
        button(&dialog, "Browse...")->click();
        QCOMPARE(prompter.chooserTitles.last(), QString("Select E-commerce Workspace"));
        QCOMPARE(prompter.chooserProposals.last(), QDir::homePath());
        // No answer was set for the chooser, which counts as cancelling: the field stays as it
        // was.
        QCOMPARE(dialog.workspaceField()->text(), QString());

        prompter.fileAnswer = m_workspace;
        button(&dialog, "Browse...")->click();
        QCOMPARE(dialog.workspaceField()->text(), m_workspace);
        // Choosing a folder also prepares it; neither a refresh nor "Prepare Workspace" was
        // called.
        QVERIFY(QDir(m_workspace).exists("ecommerce/incoming"));

        button(&dialog, "Open E-commerce Folder")->click();
        QCOMPARE(prompter.openedFolders, QStringList { m_workspace + "/ecommerce" });
    }

    // Starts the tool the way the application does, through its entry function, where the
    // permission of the active operator is checked before the dialog is built or shown.
    void toolNeedsProduction()
    {
        RecordingPrompter prompter;
        QVERIFY(writeText(usersStorePath(), R"({"users": [{"name": "Dee", "role": "designer",
            "permissions": ["design"]}]})"));
        // Names the operator by the name used in the store; the permissions come from the store's
        // entry for that name.
        setActiveOperatorSetting("Dee");
        QMainWindow window;
        operators::runEcommerceConnectorsTool(&window);
        // No dialog was opened at all, so the refusal comes first and not from inside the dialog.
        QVERIFY(prompter.dialogTitles.isEmpty());
        QCOMPARE(prompter.lastText(),
            QString("The active operator 'Dee' is not allowed to use E-commerce Connectors.\n"
                    "Required permission: production"));

        // Only the store changes, while the active operator stays Dee. The second run has to read
        // the store again to notice the new permission.
        QVERIFY(
            writeText(usersStorePath(), R"({"users": [{"name": "Dee", "permissions": ["production"]}]})"));
        operators::runEcommerceConnectorsTool(&window);
        QCOMPARE(prompter.dialogTitles, QStringList { "E-commerce Connectors" });
    }
};

// The class uses Q_OBJECT and is defined in a .cpp file, so the code moc generates for it is
// included at the end, where the class is already known.
OPERATORS_TEST_MAIN(TestEcommerceDialog)
#include "tst_ecommerce_dialog.moc"
