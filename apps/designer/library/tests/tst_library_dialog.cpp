// The Template & Asset Library dialog: opening, summary and details, search, button states,
// creating a label and inserting an asset from it, and the sample data and selection commands.
#include "LibraryTestKit.h"

#include "library/LibraryCatalog.h"
#include "library/LibrarySampleData.h"
#include "library/LibraryTools.h"
#include "library/TemplateAssetLibraryDialog.h"

#include "editor/UndoRedoModel.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelTextObject.h"
#include "templates/Template.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::library;
using namespace librarytest;

using Dialog = TemplateAssetLibraryDialog;

namespace {

// The macro is a string literal that the compiler joins with "/plugins", so the path is fixed when
// the test is built.
QString fixtureFolder()
{
    return QStringLiteral(TALV_TEST_DATA_DIR "/plugins");
}

// The result and message of loading are not checked here. A fixture that cannot be read would
// therefore show first as a row that select() does not find.
QJsonObject fixtureCatalog()
{
    QJsonObject catalog;
    QString message;
    loadLibraryCatalog(findLibraryCatalog({ fixtureFolder() }), &catalog, &message);
    return catalog;
}

// Compares the whole text of the first column at every depth and takes the first match, so row
// names used by the tests should be unique in the fixture. Hidden rows are found too, which
// search() relies on.
QTreeWidgetItem *row(Dialog &dialog, const QString &text)
{
    const QList<QTreeWidgetItem *> found
        = dialog.tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// When the row is missing, QVERIFY2 leaves this helper alone. The test goes on with the row that
// was current before, so later failures in the same test may just follow from this one.
void select(Dialog &dialog, const QString &text)
{
    QTreeWidgetItem *item = row(dialog, text);
    QVERIFY2(item, qPrintable(text));
    dialog.tree()->setCurrentItem(item);
}

// The ids come out in enum order, so expected lists must be written in that order too. The loop
// needs the Button values to run from 0 up to ButtonCount without gaps.
QList<int> enabledButtons(Dialog &dialog)
{
    QList<int> ids;
    for (int i = 0; i < Dialog::ButtonCount; ++i) {
        if (dialog.button(Dialog::Button(i))->isEnabled())
            ids << i;
    }
    return ids;
}

} // namespace

class LibraryDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openingState();
    void templateSummaryAndDetails();
    void invalidPageSizeKeepsCreateDisabled();
    void search();
    void createLabel();
    void createLabelWithoutPageSize();
    void insertAssetClosesOnSuccess();
    void localObjectEnablesItsButtons();
    void csvCommands();
    void sampleCsvHeaderQuotedLikeValues();
    void saveSampleCsv();
    void selectionPackage();
    void runLoadsTheCatalog();

private:
    // Shared by all tests of the class. home() receives the saved CSV files, and local reusable
    // objects are written under the same environment, so tests remove what others could see
    // listed.
    std::unique_ptr<TestEnvironment> mEnv;
};

void LibraryDialogTest::initTestCase()
{
    mEnv = std::make_unique<TestEnvironment>();
}

void LibraryDialogTest::openingState()
{
    HostFixture fx;
    // The catalogue is handed over already parsed, with its path as a separate argument, so the
    // path here need not lead to a real file.
    Dialog dialog(fx.host(), QStringLiteral("/cat.json"), fixtureCatalog());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Template & Asset Library"));
    QCOMPARE(dialog.searchField()->placeholderText(),
        QStringLiteral("Search templates, assets, industries, features..."));
    // The first group is made current on opening. A group carries no entry, hence the empty
    // details pane and "no" for both actions in the summary.
    QCOMPARE(dialog.tree()->currentItem(), dialog.tree()->topLevelItem(0));
    QCOMPARE(dialog.summaryLabel()->text(),
        QStringLiteral("Template packs | Group | Create label: no | Insert asset: no"));
    QVERIFY(dialog.detailsPane()->toPlainText().isEmpty());
    // These are the commands that need neither an entry nor a selection in the document.
    QCOMPARE(enabledButtons(dialog),
        (QList<int> { Dialog::ImportAsset, Dialog::RefreshLibrary, Dialog::ValidateLibrary,
            Dialog::CopyValidationReport, Dialog::SaveValidationReport, Dialog::OpenLocalFolder,
            Dialog::OpenPluginFolder, Dialog::Close }));
    QCOMPARE(dialog.button(Dialog::CreateLabel)->toolTip(),
        QStringLiteral("Select a template entry with a valid page size."));
    QVERIFY(dialog.button(Dialog::OpenPluginFolder)->toolTip().isEmpty());
    QVERIFY(
        row(dialog, QStringLiteral("x"))->isExpanded() || row(dialog, QStringLiteral("demo"))->isExpanded());

    // Save Selection follows the document's selection when the buttons are updated.
    auto *box = new model::ModelBoxObject(model::Distance(), model::Distance(), model::Distance::mm(5),
        model::Distance::mm(5), false, model::Distance::pt(1), model::ColorNode(), model::ColorNode());
    fx.model->addObject(box);
    fx.model->selectObject(box);
    // The first dialog was built before the box was selected, so a new one is opened to have the
    // button states worked out again.
    Dialog second(fx.host(), QStringLiteral("/cat.json"), fixtureCatalog());
    QVERIFY(second.button(Dialog::SaveSelection)->isEnabled());
}

void LibraryDialogTest::templateSummaryAndDetails()
{
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), fixtureCatalog());
    select(dialog, QStringLiteral("x"));
    // The width of 62.4 is shown as 62 in the summary, while the details below keep the exact
    // number. "short-run" and "max 500 labels" come from the production object, and the variable
    // LOT is shown as ${LOT}.
    QCOMPARE(dialog.summaryLabel()->text(),
        QStringLiteral(
            "x | Template | Create label: yes | Insert asset: no | 62 x 29 mm, GS1, short-run, max 500 "
            "labels, ${LOT}"));
    const QStringList lines = dialog.detailsPane()->toPlainText().split(QLatin1Char('\n'));
    // One line per key, in the alphabetical order in which QJsonObject keeps its keys. Plain
    // strings appear without quotes, and arrays and objects as compact JSON.
    QCOMPARE(lines,
        (QStringList { "features: [\"GS1\"]", "id: x", "pageSizeMm: [62.4,29]",
            "production: {\"maxLabels\":500,\"shortRun\":true}", "variables: [\"LOT\"]" }));
    QVERIFY(dialog.button(Dialog::CreateLabel)->isEnabled());
    QVERIFY(!dialog.button(Dialog::InsertAsset)->isEnabled());
    // The header needs just the variables, but sample rows need sample values, and this entry has
    // none. The two CSV buttons therefore differ for the same row.
    QVERIFY(dialog.button(Dialog::CopyCsvHeader)->isEnabled());
    QVERIFY(!dialog.button(Dialog::CopySampleCsv)->isEnabled());
    QVERIFY(dialog.button(Dialog::CopyJson)->isEnabled());

    select(dialog, QStringLiteral("Fragile"));
    QCOMPARE(dialog.summaryLabel()->text(),
        QStringLiteral("Fragile | pictogram | Create label: no | Insert asset: yes | glass"));
    QVERIFY(dialog.button(Dialog::InsertAsset)->isEnabled());
}

void LibraryDialogTest::invalidPageSizeKeepsCreateDisabled()
{
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), fixtureCatalog());
    select(dialog, QStringLiteral("Zero"));
    // The summary still prints the size as it stands in the entry; a width of 0 is enough to rule
    // out creating a label.
    QVERIFY(dialog.summaryLabel()->text().contains(
        QStringLiteral("Create label: no | Insert asset: no | 0 x 40 mm")));
    QVERIFY(!dialog.button(Dialog::CreateLabel)->isEnabled());
}

void LibraryDialogTest::search()
{
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), fixtureCatalog());
    select(dialog, QStringLiteral("Fragile"));
    // The row must exist, since the pointer is used unchecked. isHidden() reports the item's own
    // flag and not that of its parents, so groups and packs are checked separately from the
    // entries.
    auto visible = [&](const char *text) { return !row(dialog, QLatin1String(text))->isHidden(); };

    // This is a key in the entry's JSON and not a text in any column, so the search must look into
    // the stored entry as well. The group and pack above a match stay visible, or the match could
    // not be reached.
    dialog.searchField()->setText(QStringLiteral("pageSizeMm"));
    QVERIFY(visible("Template packs") && visible("demo") && visible("x") && visible("Zero"));
    QVERIFY(!visible("Fragile") && !visible("Marks") && !visible("Asset packs")
        && !visible("Local reusable objects"));
    // The current row stays, hidden or not.
    QCOMPARE(dialog.tree()->currentItem()->text(0), QStringLiteral("Fragile"));

    // The entry "x" has no such word in its JSON, so it is found through its kind, "Template", and
    // without regard to case.
    dialog.searchField()->setText(QStringLiteral("TEMPLATE"));
    QVERIFY(visible("x") && visible("Food front") && !visible("Fragile"));

    // A matching pack does not show children that do not match.
    dialog.searchField()->setText(QStringLiteral("marks"));
    QVERIFY(visible("Marks") && !visible("Fragile") && !visible("Storage note"));

    // Blanks alone count as no search and bring back all the rows checked here, including the
    // empty local group.
    dialog.searchField()->setText(QStringLiteral("   "));
    QVERIFY(visible("x") && visible("Fragile") && visible("Local reusable objects"));
}

void LibraryDialogTest::createLabel()
{
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), fixtureCatalog());
    select(dialog, QStringLiteral("Food front"));
    dialog.button(Dialog::CreateLabel)->click();
    QCOMPARE(fx.opened.size(), size_t(1));
    model::Model *created = fx.opened.front().get();
    // The template's name is built from the entry's id and not from the title shown in the row.
    QCOMPARE(created->tmplate()->name(), QStringLiteral("TALV Library food-front-60x40"));
    // The starter layout of the known id: frame box and three texts, the last one selected.
    QCOMPARE(created->objectList().size(), 4);
    QCOMPARE(created->getSelection(), QList<model::ModelObject *> { created->objectList().at(3) });
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The opening window's document is left as it was.
    QVERIFY(fx.model->objectList().isEmpty());
}

void LibraryDialogTest::createLabelWithoutPageSize()
{
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), fixtureCatalog());
    select(dialog, QStringLiteral("Zero"));
    // Called directly because the button is disabled for this row and click() on a disabled button
    // does nothing. The command has its own check and must hold without the button state.
    dialog.createLabelFromLibraryTemplate();
    QCOMPARE(
        fx.ui.messages(), QStringList { QStringLiteral("Select a template entry with a page size first.") });
    QVERIFY(fx.opened.empty());
    QVERIFY(dialog.result() != QDialog::Accepted);
}

void LibraryDialogTest::insertAssetClosesOnSuccess()
{
    HostFixture fx(80, 50);
    {
        // Without a document the dialog stays open.
        HostFixture empty;
        // Drops both the undo model and the document, so that host() describes a window with no
        // document open.
        empty.undo.reset();
        empty.model.reset();
        Dialog dialog(empty.host(), QString(), fixtureCatalog());
        select(dialog, QStringLiteral("Storage note"));
        // The button depends on the entry and not on an open document. The click therefore reaches
        // the command, which reports the missing document itself.
        dialog.button(Dialog::InsertAsset)->click();
        QCOMPARE(empty.ui.messages(),
            QStringList { QStringLiteral("Open or create a label document before inserting an asset.") });
        QVERIFY(dialog.result() != QDialog::Accepted);
    }
    Dialog dialog(fx.host(), QString(), fixtureCatalog());
    select(dialog, QStringLiteral("Storage note"));
    dialog.button(Dialog::InsertAsset)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(fx.model->objectList().size(), 1);
    // A number among the keywords contributes an empty word.
    QCOMPARE(fx.model->objectList().first()->text(), QStringLiteral("Storage note\ntext-snippet\ndry, "));
}

void LibraryDialogTest::localObjectEnablesItsButtons()
{
    const QString folder = reusableObjectsFolder();
    QFile file(folder + QStringLiteral("/crate.labelasset"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Must be on disk before the dialog is built, since the local branch is filled at that point.
    // The payload is what makes the object insertable.
    file.write(R"({"format":"TALV_REUSABLE_OBJECT_ASSET","name":"Crate","payloadBase64":"QQ=="})");
    file.close();
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), fixtureCatalog());
    select(dialog, QStringLiteral("Crate"));
    // A local object adds the commands that work on its file to those enabled on opening. Creating
    // a label, the CSV commands and saving the selection stay disabled.
    QCOMPARE(enabledButtons(dialog),
        (QList<int> { Dialog::InsertAsset, Dialog::CopyDetails, Dialog::CopyJson, Dialog::CopyAssetPath,
            Dialog::RevealAsset, Dialog::ImportAsset, Dialog::ExportAsset, Dialog::DuplicateAsset,
            Dialog::RenameAsset, Dialog::DeleteAsset, Dialog::RefreshLibrary, Dialog::ValidateLibrary,
            Dialog::CopyValidationReport, Dialog::SaveValidationReport, Dialog::OpenLocalFolder,
            Dialog::OpenPluginFolder, Dialog::Close }));
    // Other tests open the dialog on the same folder, so the file must not stay behind.
    QFile::remove(file.fileName());
}

void LibraryDialogTest::csvCommands()
{
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), fixtureCatalog());
    QClipboard *clipboard = QGuiApplication::clipboard();
    select(dialog, QStringLiteral("Food front"));
    dialog.button(Dialog::CopyCsvHeader)->click();
    // The header alone is copied without a line break at its end, whereas the sample CSV ends each
    // of its two lines with one.
    QCOMPARE(clipboard->text(), QStringLiteral("sku,lot"));
    dialog.button(Dialog::CopySampleCsv)->click();
    // Values with a comma or a quote are wrapped in quotes and inner quotes are doubled, so 5"x
    // becomes "5""x". The plain names sku and lot stay bare.
    QCOMPARE(clipboard->text(), QStringLiteral("sku,lot\n\"A,1\",\"5\"\"x\"\n"));
    dialog.button(Dialog::CopyDetails)->click();
    QCOMPARE(clipboard->text(), dialog.detailsPane()->toPlainText());

    // Variables with an empty sample object.
    select(dialog, QStringLiteral("Zero"));
    // A known text is placed first, so that a refused command which still touched the clipboard
    // would be noticed.
    clipboard->setText(QStringLiteral("kept"));
    // The command is called directly, so its own check is tested whatever the state of the button.
    dialog.copyTemplateSampleCsv();
    QCOMPARE(fx.ui.messages().last(), QStringLiteral("Select a template with sample data first."));
    QCOMPARE(clipboard->text(), QStringLiteral("kept"));
    // Asset rows have no variables.
    select(dialog, QStringLiteral("Fragile"));
    dialog.copyTemplateCsvHeader();
    QCOMPARE(fx.ui.messages().last(), QStringLiteral("Select a template with variables first."));
    QCOMPARE(clipboard->text(), QStringLiteral("kept"));
}

void LibraryDialogTest::sampleCsvHeaderQuotedLikeValues()
{
    // Names with a comma, a quote or a line break stay one column each; Python's csv reader is
    // the judge.
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
        QSKIP("no /usr/bin/python3");
    const QStringList names = { QStringLiteral("plain"), QStringLiteral("size, mm"),
        QStringLiteral("5\" tag"), QStringLiteral("two\nlines") };
    QJsonObject samples;
    // Each value repeats its column's name after "v ", so the data row holds the same awkward
    // characters as the header and a value in the wrong column is recognised.
    for (const QString &name : names)
        samples.insert(name, QString(QStringLiteral("v ") + name));
    QJsonObject entry;
    entry.insert(QStringLiteral("sampleValues"), samples);
    // The names fix the column order. The JSON object cannot, because it sorts its keys.
    const QString csv = templateSampleCsv(entry, names);
    // The section ends at the first line break, which lies inside the quoted last name. That is
    // why the expected text stops after "two with its quote still open.
    QCOMPARE(csv.section(QLatin1Char('\n'), 0, 0), QStringLiteral("plain,\"size, mm\",\"5\"\" tag\",\"two"));
    QVERIFY(csv.startsWith(templateCsvHeader(names) + QLatin1Char('\n')));

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"),
            QStringLiteral(
                "import csv, io, json, sys\n"
                "print(json.dumps(list(csv.reader(io.StringIO(sys.stdin.read(), newline='')))))\n") });
    QVERIFY(python.waitForStarted());
    python.write(csv.toUtf8());
    // The script reads its input to the end before it prints. Without closing the channel that end
    // never comes, and the wait below would run into its 60 seconds.
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(60000));
    const QJsonArray rows = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // Exactly one header and one data row: a line break that was not quoted would split a field
    // and give more.
    QCOMPARE(rows.size(), 2);
    QStringList header;
    QStringList values;
    for (const QJsonValue &field : rows.at(0).toArray())
        header << field.toString();
    for (const QJsonValue &field : rows.at(1).toArray())
        values << field.toString();
    QCOMPARE(header, names);
    QStringList expected;
    for (const QString &name : names)
        expected << QStringLiteral("v ") + name;
    QCOMPARE(values, expected);
}

void LibraryDialogTest::saveSampleCsv()
{
    HostFixture fx;
    Dialog dialog(fx.host(), QString(), fixtureCatalog());
    const QString path = QDir(mEnv->home()).filePath(QStringLiteral("chosen.csv"));
    select(dialog, QStringLiteral("Food front"));
    // The reply has to be set before the click, because the command asks for a path while it runs.
    fx.ui.answer(path);
    dialog.button(Dialog::SaveSampleCsv)->click();
    // The path offered is the entry's id with .csv in the home folder. The file is nevertheless
    // written to the chosen path, as the read below shows.
    QCOMPARE(fx.ui.callsOf(QStringLiteral("save")).last().text,
        mEnv->home() + QStringLiteral("/food-front-60x40.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("sku,lot\n\"A,1\",\"5\"\"x\"\n"));

    // The sample check comes after the file was chosen, and nothing is written.
    select(dialog, QStringLiteral("Zero"));
    const QString other = QDir(mEnv->home()).filePath(QStringLiteral("other.csv"));
    fx.ui.answer(other);
    dialog.saveTemplateSampleCsv();
    QCOMPARE(fx.ui.calls.last().text, QStringLiteral("Select a template with sample data first."));
    QVERIFY(!QFile::exists(other));

    // A folder that cannot take the file.
    select(dialog, QStringLiteral("Food front"));
    // The parent folders do not exist and are not created for the user, so opening the file fails
    // and the command reports it under its own title.
    fx.ui.answer(QDir(mEnv->home()).filePath(QStringLiteral("missing/sub/x.csv")));
    dialog.saveTemplateSampleCsv();
    QCOMPARE(fx.ui.calls.last().text, QStringLiteral("Unable to write the selected CSV file."));
    QCOMPARE(fx.ui.calls.last().title, QStringLiteral("Save Sample CSV"));
}

void LibraryDialogTest::selectionPackage()
{
    HostFixture fx;
    Dialog dialog(fx.host(), QStringLiteral("/plugins/library_templates/catalog.json"), fixtureCatalog());
    select(dialog, QStringLiteral("Asset packs"));
    // The group row has no entry, yet the command called directly still produces a package with
    // the row's label and kind and an empty object. What it requires is a current row, not an
    // entry, as the end of the test confirms.
    dialog.button(Dialog::CopyJson)->setEnabled(true);
    dialog.copyLibrarySelectionJson();
    const QString text = QGuiApplication::clipboard()->text();
    const QJsonObject package = QJsonDocument::fromJson(text.toUtf8()).object();
    // keys() returns names in alphabetical order, so the list is written that way. The same
    // sorting puts copiedAt at the head of the copied text.
    QCOMPARE(package.keys(),
        (QStringList {
            "copiedAt", "format", "industry", "label", "object", "schemaVersion", "sourceCatalog", "type" }));
    QCOMPARE(package.value(QStringLiteral("format")).toString(), QStringLiteral("TALV_LIBRARY_SELECTION"));
    QCOMPARE(package.value(QStringLiteral("label")).toString(), QStringLiteral("Asset packs"));
    QCOMPARE(package.value(QStringLiteral("type")).toString(), QStringLiteral("Group"));
    QVERIFY(package.value(QStringLiteral("object")).toObject().isEmpty());
    QCOMPARE(package.value(QStringLiteral("sourceCatalog")).toString(),
        QStringLiteral("/plugins/library_templates/catalog.json"));
    QVERIFY(text.startsWith(QStringLiteral("{\n    \"copiedAt\": \"")));

    select(dialog, QStringLiteral("Food front"));
    dialog.copyLibrarySelectionJson();
    const QJsonObject food = QJsonDocument::fromJson(QGuiApplication::clipboard()->text().toUtf8()).object();
    QCOMPARE(food.value(QStringLiteral("industry")).toString(), QStringLiteral("Retail"));
    QCOMPARE(food.value(QStringLiteral("object")).toObject().value(QStringLiteral("id")).toString(),
        QStringLiteral("food-front-60x40"));

    dialog.tree()->setCurrentItem(nullptr);
    dialog.copyLibrarySelectionJson();
    QCOMPARE(fx.ui.messages().last(), QStringLiteral("Select a template or asset first."));

    dialog.button(Dialog::OpenPluginFolder)->click();
    // The folder opened is the one that holds the catalogue, taken from the path given to the
    // dialog by dropping the file name.
    QCOMPARE(fx.ui.callsOf(QStringLiteral("url")).last().text, QStringLiteral("/plugins/library_templates"));
}

void LibraryDialogTest::runLoadsTheCatalog()
{
    QTemporaryDir dir;
    HostFixture fx;
    // A copy of the host, so the search paths can be changed between runs while the fixture keeps
    // collecting the messages and calls.
    LibraryHost host = fx.host();
    host.pluginSearchPaths = { dir.path() };
    runTemplateAssetLibrary(host);
    QCOMPARE(fx.ui.messages(),
        QStringList {
            QStringLiteral("Template & Asset Library catalog was not found in the plugin folders.") });

    QDir().mkpath(dir.filePath(QStringLiteral("library_templates")));
    QFile broken(dir.filePath(QStringLiteral("library_templates/catalog.json")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The file is found this time, but an array at the root is refused, so the run ends with the
    // loader's message.
    broken.write("[]");
    broken.close();
    runTemplateAssetLibrary(host);
    QCOMPARE(fx.ui.messages().last(), QStringLiteral("Catalog is not valid JSON:\n") + broken.fileName());
    // Neither failure may get as far as showing a dialog.
    QVERIFY(fx.ui.callsOf(QStringLiteral("exec")).isEmpty());

    host.pluginSearchPaths = { dir.path(), fixtureFolder() };
    // Leaves the fixture folder as the one search path. The search stops at the first folder that
    // has a catalogue, so the broken file would be picked again if its folder still came first.
    host.pluginSearchPaths.removeFirst();
    QString seenCatalog;
    // Answers in place of the modal loop, so the test does not wait for a user. The path is read
    // inside the callback because the dialog belongs to the run and may be gone once that returns.
    fx.ui.onExec = [&](QDialog *d) {
        seenCatalog = qobject_cast<Dialog *>(d)->catalogPath();
        return int(QDialog::Accepted);
    };
    runTemplateAssetLibrary(host);
    // The count covers the three runs together, so it also confirms that the last one opened a
    // single dialog.
    QCOMPARE(fx.ui.callsOf(QStringLiteral("exec")).size(), 1);
    QCOMPARE(seenCatalog, fixtureFolder() + QStringLiteral("/library_templates/catalog.json"));
}

QTEST_MAIN(LibraryDialogTest)
#include "tst_library_dialog.moc"
