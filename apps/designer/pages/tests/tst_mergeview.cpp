/*
 * Drives the merge page as a user would: choosing a format and file, stepping through records,
 * filtering and copying fields, and assigning a field to an object. Most tests build a Fixture,
 * which binds a CSV to a document model and then attaches the page, and afterwards read labels,
 * lists and buttons back. Changes reach the page through the model, the merge or its own widgets,
 * and its displays are expected to follow without another setModel. Source changes are also
 * checked against the undo stack, which must bring back the same merge object and not a copy.
 */
#include "PagesTest.h"

#include "pages/MergeTableModel.h"
#include "pages/MergeView.h"

#include "ui_MergeView.h"

#include "editor/UndoRedoModel.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelTextObject.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using quorvel::MergeView;
using quorvel::merge::Factory;

namespace {

// Shown in the field list in place of a line break, so that a value with several lines still fits
// on one row.
const QChar kReturn(0x23CE);

// QVERIFY returns from the enclosing function on failure, which is why this returns void. It
// leaves only the helper: the failure is recorded, but the calling test runs on. The file is
// closed, and so flushed, when the QFile goes out of scope.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A document saved in `dir` whose merge source is records.csv beside it (keys on line 1).
struct Fixture
{
    // Members are destroyed in reverse order, so the view goes first, then the undo stack that
    // points to the model, then the model, and the directory with the CSV last. Keep this order
    // when adding members.
    QTemporaryDir dir;
    quorvel::model::Model model;
    quorvel::UndoRedoModel undo { &model };
    MergeView view;

    explicit Fixture(const QByteArray &csv)
    {
        // The project file itself is not written; its path gives the document a folder, against
        // which the page shows the source as plain records.csv.
        model.setFileName(dir.filePath(QStringLiteral("project.talv")));
        writeFile(csvPath(), csv);
        quorvel::merge::Merge *merge = Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys"));
        merge->setSource(csvPath());
        model.setMerge(merge);
        // The view is attached last, so it has to pick up a source that was bound before it knew
        // the model.
        view.setModel(&model, &undo);
    }
    QString csvPath() const { return dir.filePath(QStringLiteral("records.csv")); }

    Ui::MergeView *ui() const { return view.form(); }
    QListWidget *fields() const { return view.findChild<QListWidget *>(QStringLiteral("fieldsList")); }
    QLineEdit *filter() const { return view.findChild<QLineEdit *>(QStringLiteral("fieldsFilterEdit")); }
    QLabel *fieldsLabel() const { return view.findChild<QLabel *>(QStringLiteral("fieldsLabel")); }
    // Finds the button by its object name; a misspelt name gives null, which the tests would
    // dereference.
    QPushButton *button(const char *name) const { return view.findChild<QPushButton *>(QLatin1String(name)); }
    QStringList fieldRows() const
    {
        QStringList rows;
        for (int i = 0; i < fields()->count(); ++i)
            rows << fields()->item(i)->text();
        return rows;
    }
};

// Records given in code, for values that no text file can carry (a CR LF inside a field).
class MemoryMerge : public quorvel::merge::Merge
{
public:
    MemoryMerge(const QStringList &keys, const QList<quorvel::merge::Record> &records)
        : mKeys(keys)
        , mRecords(records)
    {
        // Takes the id of a format the factory knows, although the records come from the lists and
        // not from a text file.
        setId(QStringLiteral("Text/Comma/Line1Keys"));
    }
    // Passes on keys and records only; the read position of the copy starts at 0 again.
    Merge *clone() const override { return new MemoryMerge(mKeys, mRecords); }
    QStringList keys() const override { return mKeys; }
    // The first key, or an empty string when there are no keys, since value() tolerates an index
    // out of range.
    QString primaryKey() const override { return mKeys.value(0); }
    // Rewinding here lets the same records be read again on a later load.
    void open() override { mNext = 0; }
    void close() override { }
    quorvel::merge::Record readNextRecord() override
    {
        // A default-constructed record marks the end once the list is used up; mNext then stays at
        // the list size.
        return mNext < mRecords.size() ? mRecords.at(mNext++) : quorvel::merge::Record();
    }

private:
    QStringList mKeys;
    QList<quorvel::merge::Record> mRecords;
    int mNext = 0;
};

} // namespace

// Each slot builds its own view or Fixture, so the tests do not depend on their order. The
// clipboard is shared by the whole application, but copyCommands fills it before each comparison.
class TestMergeView : public QObject
{
    Q_OBJECT

private slots:
    void detachedPageIsEmpty();
    void showsSourceRecordsAndFields();
    void keysWithoutRecords();
    void unreadableFileSaysWhatToDo();
    void lineBreaksInValues();
    void filterKeepsChosenField();
    void navigationAndJson();
    void copyCommands();
    void previewSizeFallback();
    void assignToSelection();
    void formatComboChangesKind();
    void reloadClampsCurrentRecord();
    void browseSetsSource();
    void undoBringsBackOlderSource();
};

void TestMergeView::detachedPageIsEmpty()
{
    MergeView view;
    // Without a model the page is disabled but still filled: the format names are listed with none
    // chosen (index -1), and the labels show their empty-state texts.
    view.setModel(nullptr, nullptr);
    QVERIFY(!view.isEnabled());
    QCOMPARE(view.form()->formatCombo->currentIndex(), -1);
    QCOMPARE(view.form()->formatCombo->count(), Factory::nameList().size());
    QCOMPARE(view.form()->titleLabel->text(), QStringLiteral("<span style='font-size:18pt;'>Merge</span>"));
    QCOMPARE(view.form()->recordPreviewLabel->text(), QStringLiteral("No record preview available."));
    QCOMPARE(view.form()->recordPreviewSummaryLabel->text(),
        QStringLiteral("Load a merge source to preview a record."));
    QCOMPARE(view.form()->recordNavLabel->text(), QStringLiteral("—"));
    QVERIFY(!view.form()->recordsTableView->model());
    QCOMPARE(
        view.findChild<QLabel *>(QStringLiteral("fieldsLabel"))->text(), QStringLiteral("No fields loaded."));
    QVERIFY(view.currentRecordMappingText().isEmpty());
}

void TestMergeView::showsSourceRecordsAndFields()
{
    Fixture f("sku,name\nA1,Bolt\nA2,Nut\nA3,\n");
    QVERIFY(f.view.isEnabled());
    QCOMPARE(f.ui()->formatCombo->currentText(), Factory::idToName(QStringLiteral("Text/Comma/Line1Keys")));
    QCOMPARE(f.ui()->locationLineEdit->text(), QStringLiteral("records.csv"));
    QVERIFY(f.ui()->locationLabel->isEnabled());
    // The view is never shown here, so isVisible() would be false for every child; isVisibleTo
    // asks whether the button would appear if the view were.
    QVERIFY(f.ui()->locationBrowseButton->isVisibleTo(&f.view));
    QVERIFY(qobject_cast<quorvel::MergeTableModel *>(f.ui()->recordsTableView->model()));
    QCOMPARE(f.ui()->recordsTableView->model()->rowCount(), 3);

    // Rows count from 0, while the navigation label and the summary count from 1: row 0 is "1 /
    // 3".
    QCOMPARE(f.view.currentRecordRow(), 0);
    QCOMPARE(f.ui()->recordNavLabel->text(), QStringLiteral("1 / 3"));
    QVERIFY(!f.ui()->prevRecordButton->isEnabled());
    QVERIFY(f.ui()->nextRecordButton->isEnabled());
    QCOMPARE(f.ui()->recordPreviewSummaryLabel->text(),
        QStringLiteral("Record 1 of 3 | Selected | sku: A1 | 2 fields"));
    QVERIFY(!f.ui()->recordPreviewLabel->pixmap().isNull());

    QCOMPARE(
        f.fieldRows(), (QStringList { QStringLiteral("${sku}  =  A1"), QStringLiteral("${name}  =  Bolt") }));
    QCOMPARE(f.fieldsLabel()->text(),
        QStringLiteral("2 field(s), 3 record(s). Select a field to copy its variable placeholder."));
    QCOMPARE(f.view.selectedFieldName(), QStringLiteral("sku"));

    // Unselected and empty primary values read as such in the summary.
    f.model.merge()->setSelected(2, false);
    // The record is deselected before its row becomes current, so the summary has to read the
    // present state, Skipped, when the row changes.
    f.ui()->recordsTableView->selectRow(2);
    QCOMPARE(f.ui()->recordPreviewSummaryLabel->text(),
        QStringLiteral("Record 3 of 3 | Skipped | sku: A3 | 2 fields"));
    // The third record has an empty name, so the row shows the placeholder alone, without the "  =
    // " part.
    QCOMPARE(f.fieldRows().at(1), QStringLiteral("${name}"));
}

void TestMergeView::keysWithoutRecords()
{
    // A header line alone still yields keys. Placeholders can therefore be listed and copied,
    // while the JSON and TSV commands stay disabled because they need a record.
    Fixture f("a,b\n");
    QCOMPARE(f.ui()->recordsTableView->model()->rowCount(), 0);
    QCOMPARE(f.ui()->recordNavLabel->text(), QStringLiteral("—"));
    QVERIFY(!f.ui()->prevRecordButton->isEnabled());
    QVERIFY(!f.ui()->nextRecordButton->isEnabled());
    QCOMPARE(f.fieldRows(), (QStringList { QStringLiteral("${a}"), QStringLiteral("${b}") }));
    QVERIFY(!f.button("copyRecordJsonButton")->isEnabled());
    QVERIFY(!f.button("copyRecordTsvButton")->isEnabled());
    QVERIFY(f.button("copyVisibleFieldsButton")->isEnabled());
    QCOMPARE(f.ui()->recordPreviewSummaryLabel->text(), QStringLiteral("No records loaded."));
    QCOMPARE(f.ui()->recordPreviewLabel->text(), QStringLiteral("No record preview available."));
}

// A spreadsheet program's plain CSV (Windows-1252): the page says why nothing was read and how
// to save the file.
void TestMergeView::unreadableFileSaysWhatToDo()
{
    Fixture f("name\nCaf\xE9 M\xFCller\n");
    QCOMPARE(f.ui()->recordsTableView->model()->rowCount(), 0);
    QCOMPARE(f.ui()->recordPreviewSummaryLabel->text(),
        QStringLiteral("No records loaded: Cannot read the merge source \"%1\": the text is not valid UTF-8 on line 2. "
                       "Save the file as UTF-8 (or as UTF-16 with a byte-order mark) and read it again.")
            .arg(f.csvPath()));
}

void TestMergeView::lineBreaksInValues()
{
    Fixture f("k\n1\n");
    quorvel::merge::Record record;
    record.insert(QStringLiteral("k"), QStringLiteral("ab"));
    record.insert(QStringLiteral("note"), QStringLiteral("x\r\ny"));
    auto *merge = new MemoryMerge({ QStringLiteral("k"), QStringLiteral("note") }, { record });
    merge->setSource(QStringLiteral("memory"));
    // Replaces the CSV of the fixture after the page was attached, so the page must move to the
    // new source by itself.
    f.model.setMerge(merge);
    const QString shown = QStringLiteral("x") + kReturn + QStringLiteral("y");
    // CR LF counts as one line break and gives one mark, not two.
    QCOMPARE(f.fieldRows().at(1), QStringLiteral("${note}  =  ") + shown);

    // The filter matches the shown form.
    f.filter()->setText(QString(kReturn));
    QCOMPARE(f.fieldRows(), QStringList { QStringLiteral("${note}  =  ") + shown });

    // In TSV a line break would start a new row, so CR and LF each become a space: two spaces
    // stand between x and y.
    QCOMPARE(f.view.currentRecordTsvText(), QStringLiteral("k\tnote\nab\tx  y"));
    // JSON can escape line breaks, so here the value must come back unchanged, CR LF included.
    const QJsonObject json = QJsonDocument::fromJson(f.view.currentRecordMappingText().toUtf8()).object();
    QCOMPARE(json.value(QStringLiteral("fields")).toObject().value(QStringLiteral("note")).toString(),
        QStringLiteral("x\r\ny"));
}

void TestMergeView::filterKeepsChosenField()
{
    Fixture f("code,name,price\nc1,Widget,9\nc2,Gadget,4\n");
    f.fields()->setCurrentRow(2); // price
    QCOMPARE(f.view.selectedFieldName(), QStringLiteral("price"));

    // The filter ignores surrounding blanks and case, so this finds price. The chosen field is
    // still in the list and stays current, although its row moves from 2 to 0.
    f.filter()->setText(QStringLiteral("  PRI  "));
    QCOMPARE(f.fieldRows(), QStringList { QStringLiteral("${price}  =  9") });
    QCOMPARE(f.view.selectedFieldName(), QStringLiteral("price"));
    QCOMPARE(f.fieldsLabel()->text(), QStringLiteral("1 of 3 field(s) shown for 2 record(s)."));

    // Values match too, in any case; the chosen key is gone, so the first row is current.
    f.filter()->setText(QStringLiteral("WIDG"));
    QCOMPARE(f.fieldRows(), QStringList { QStringLiteral("${name}  =  Widget") });
    QCOMPARE(f.view.selectedFieldName(), QStringLiteral("name"));

    // With no row left there is neither a current field nor a visible one, so both copy buttons go
    // off.
    f.filter()->setText(QStringLiteral("nothing"));
    QVERIFY(f.fieldRows().isEmpty());
    QVERIFY(!f.button("copyFieldButton")->isEnabled());
    QVERIFY(!f.button("copyVisibleFieldsButton")->isEnabled());
}

void TestMergeView::navigationAndJson()
{
    Fixture f("a,b\n1,x\n2,y\n3,z\n");
    f.ui()->nextRecordButton->click();
    QCOMPARE(f.view.currentRecordRow(), 1);
    QCOMPARE(f.ui()->recordNavLabel->text(), QStringLiteral("2 / 3"));
    QVERIFY(f.ui()->prevRecordButton->isEnabled());

    const QString text = f.view.currentRecordMappingText();
    // Final newline, indentation and the order of the members are checked on the raw text, because
    // parsing would lose them.
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    QVERIFY(text.contains(QStringLiteral("\n    \"fields\": {")));
    QVERIFY(text.indexOf(QLatin1String("\"fields\"")) < text.indexOf(QLatin1String("\"recordCount\"")));
    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();
    // The exported index counts from 1, so row 1 gives 2. The field values stay strings, "2" and
    // not the number 2.
    QCOMPARE(json.value(QStringLiteral("recordIndex")).toInt(), 2);
    QCOMPARE(json.value(QStringLiteral("recordCount")).toInt(), 3);
    QCOMPARE(json.value(QStringLiteral("fields")).toObject(),
        (QJsonObject {
            { QStringLiteral("a"), QStringLiteral("2") }, { QStringLiteral("b"), QStringLiteral("y") } }));

    f.ui()->nextRecordButton->click();
    QVERIFY(!f.ui()->nextRecordButton->isEnabled());
    // From the last row, 2, two steps back reach row 0, where the previous button goes off.
    f.ui()->prevRecordButton->click();
    f.ui()->prevRecordButton->click();
    QCOMPARE(f.view.currentRecordRow(), 0);
    QVERIFY(!f.ui()->prevRecordButton->isEnabled());
}

void TestMergeView::copyCommands()
{
    Fixture f("a,b\n1,x\n");
    QClipboard *clipboard = QGuiApplication::clipboard();
    f.fields()->setCurrentRow(1);
    f.button("copyFieldButton")->click();
    QCOMPARE(clipboard->text(), QStringLiteral("${b}"));
    // Copies the placeholders of the listed rows, one per line, whichever row is current.
    f.button("copyVisibleFieldsButton")->click();
    QCOMPARE(clipboard->text(), QStringLiteral("${a}\n${b}"));
    f.button("copyRecordTsvButton")->click();
    QCOMPARE(clipboard->text(), QStringLiteral("a\tb\n1\tx"));
    f.button("copyRecordJsonButton")->click();
    QCOMPARE(clipboard->text(), f.view.currentRecordMappingText());
}

void TestMergeView::previewSizeFallback()
{
    Fixture f("a\n1\n");
    QLabel *label = f.ui()->recordPreviewLabel;
    // A minimum size would override the resize below, so it is cleared first.
    label->setMinimumSize(0, 0);
    label->resize(70, 300);
    const QPixmap pixmap = f.view.renderRecordPreview(f.model.merge()->recordList().first());
    // The label is too narrow at 70, and the fallback replaces both dimensions: the height becomes
    // 180 even though the label is 300 high.
    QCOMPARE(pixmap.size(), QSize(260, 180));
    // Background colour inside the rounded frame.
    QCOMPARE(pixmap.toImage().pixelColor(130, 5), QColor(0xF4, 0xF7, 0xFA));
}

void TestMergeView::assignToSelection()
{
    Fixture f("sku,name\nA1,Bolt\n");
    auto *text = new quorvel::model::ModelTextObject;
    auto *box = new quorvel::model::ModelBoxObject;
    auto *barcode = new quorvel::model::ModelBarcodeObject;
    f.model.addObject(text);
    f.model.addObject(box);
    f.model.addObject(barcode);
    QPushButton *assign = f.button("assignFieldButton");

    // A selection that contains a box disables the button even when a text object is selected with
    // it.
    f.model.selectObjects({ text, box });
    QVERIFY(!assign->isEnabled());
    f.model.selectObjects({ box });
    QVERIFY(!assign->isEnabled());

    f.model.selectObjects({ text });
    QVERIFY(assign->isEnabled());
    f.fields()->setCurrentRow(1);
    // Row 1 of the field list is name, so the text becomes its placeholder, and the assignment is
    // an undo step of its own. For the barcode below, the placeholder goes into its data.
    assign->click();
    QCOMPARE(text->text(), QStringLiteral("${name}"));
    QVERIFY(f.undo.canUndo());
    QCOMPARE(f.undo.undoDescription(), QStringLiteral("Assign Merge Field"));

    f.model.selectObjects({ barcode });
    f.fields()->setCurrentRow(0);
    assign->click();
    QCOMPARE(barcode->bcData(), QStringLiteral("${sku}"));
}

void TestMergeView::formatComboChangesKind()
{
    Fixture f("a\n1\n");
    quorvel::merge::Merge *before = f.model.merge();
    QComboBox *combo = f.ui()->formatCombo;

    // Choosing the format that is already set must keep the bound source; comparing pointers shows
    // that no new merge was made.
    emit combo->activated(combo->currentIndex());
    QCOMPARE(f.model.merge(), before);

    const int tsv = int(Factory::nameList().indexOf(Factory::idToName(QStringLiteral("Text/Tab"))));
    // QComboBox emits activated only when the user chooses an entry, not on setCurrentIndex, so
    // the test sends the signal itself.
    combo->setCurrentIndex(tsv);
    emit combo->activated(tsv);
    QCOMPARE(f.model.merge()->id(), QStringLiteral("Text/Tab"));
    // The new kind starts without a source; the path of the old one is not carried over.
    QVERIFY(f.model.merge()->source().isEmpty());
    QCOMPARE(f.ui()->locationLineEdit->text(), QString());
    QVERIFY(f.ui()->locationBrowseButton->isVisibleTo(&f.view));
    QCOMPARE(f.ui()->recordsTableView->model()->rowCount(), 0);

    // The switch replaced the bound file: one undo step brings it back.
    QVERIFY(f.undo.canUndo());
    QCOMPARE(f.undo.undoDescription(), "Merge Format: " + Factory::idToName(QStringLiteral("Text/Tab")));

    combo->setCurrentIndex(0);
    emit combo->activated(0);
    QCOMPARE(f.model.merge()->id(), QStringLiteral("None"));
    QVERIFY(!f.ui()->locationLabel->isEnabled());
    QVERIFY(!f.ui()->locationBrowseButton->isVisibleTo(&f.view));

    // Two format changes make two steps: the first undo goes from None back to Text/Tab, the
    // second to the CSV.
    f.undo.undo();
    QCOMPARE(f.model.merge()->id(), QStringLiteral("Text/Tab"));
    f.undo.undo();
    // The same object returns, so it has to stay alive while the document uses another source.
    QCOMPARE(f.model.merge(), before);
    QCOMPARE(combo->currentText(), Factory::idToName(QStringLiteral("Text/Comma/Line1Keys")));
    QCOMPARE(f.ui()->locationLineEdit->text(), QStringLiteral("records.csv"));
    QCOMPARE(f.ui()->recordsTableView->model()->rowCount(), 1);
}

void TestMergeView::reloadClampsCurrentRecord()
{
    Fixture f("a\n1\n2\n3\n4\n");
    f.ui()->recordsTableView->selectRow(3);
    QCOMPARE(f.view.currentRecordRow(), 3);
    writeFile(f.csvPath(), "a\n1\n2\n");
    // This button reads the source again. Row 3 no longer exists among two records, so the current
    // row is clamped to the last one, row 1.
    f.ui()->pushButton->click();
    QCOMPARE(f.ui()->recordsTableView->model()->rowCount(), 2);
    QCOMPARE(f.view.currentRecordRow(), 1);
    QCOMPARE(f.ui()->recordNavLabel->text(), QStringLiteral("2 / 2"));

    // The summary of the current record must follow a change made to all records, without a new
    // row being chosen.
    f.ui()->unselectAllButton->click();
    QCOMPARE(f.ui()->recordPreviewSummaryLabel->text(),
        QStringLiteral("Record 2 of 2 | Skipped | a: 2 | 1 fields"));
    f.ui()->selectAllButton->click();
    QVERIFY(f.ui()->recordPreviewSummaryLabel->text().contains(QLatin1String("| Selected |")));
}

void TestMergeView::browseSetsSource()
{
    Fixture f("a\n1\n");
    QTemporaryDir other;
    const QString path = other.filePath(QStringLiteral("more.csv"));
    writeFile(path, "k,v\nq,1\nr,2\n");

    QString answer = path;
    QStringList asked;
    // Stands in for the modal file dialog, which would block the test. The lambda holds answer and
    // asked by reference, so the test can change the reply between clicks and see what was asked;
    // it must not be called after these locals are gone.
    f.view.setOpenFileChooser(
        [&](QWidget *, const QString &caption, const QString &start, const QString &filter) {
            asked = QStringList { caption, start, filter };
            return answer;
        });
    f.ui()->locationBrowseButton->click();
    // With no file browsed so far, the dialog starts in the project folder.
    QCOMPARE(asked,
        (QStringList {
            QStringLiteral("Select merge file"), f.model.dirPath(), QStringLiteral("All files (*)") }));
    QCOMPARE(f.model.merge()->source(), path);
    QCOMPARE(f.ui()->locationLineEdit->text(), path); // outside the project folder: as stored
    QCOMPARE(f.ui()->recordsTableView->model()->rowCount(), 2);

    // The next dialog opens where the last file was; cancelling changes nothing.
    answer.clear();
    f.ui()->locationBrowseButton->click();
    QCOMPARE(asked.value(1), QFileInfo(path).absolutePath());
    QCOMPARE(f.model.merge()->source(), path);
}

void TestMergeView::undoBringsBackOlderSource()
{
    Fixture f("a\n1\n");
    auto *text = new quorvel::model::ModelTextObject;
    f.model.addObject(text);
    f.model.selectObjects({ text });
    // The checkpoint is taken while the CSV is still bound.
    QVERIFY(f.undo.checkpoint(QStringLiteral("Edit")));
    text->setText(QStringLiteral("changed"));

    quorvel::merge::Merge *csv = f.model.merge();
    // Set directly on the model, with no checkpoint of its own. Undoing the earlier edit must
    // therefore restore the source along with the document, and the page has to show its record
    // again.
    f.model.setMerge(Factory::createMerge(QStringLiteral("None")));
    QCOMPARE(f.ui()->recordsTableView->model()->rowCount(), 0);

    f.undo.undo();
    QCOMPARE(f.model.merge(), csv);
    QCOMPARE(f.ui()->recordsTableView->model()->rowCount(), 1);
    QCOMPARE(f.ui()->formatCombo->currentText(), Factory::idToName(QStringLiteral("Text/Comma/Line1Keys")));
}

PAGES_TEST_MAIN(TestMergeView)
#include "tst_mergeview.moc"
