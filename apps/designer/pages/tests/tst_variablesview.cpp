/*
 * Tests the page that lists a document's variables and the dialog that adds or edits one. The page
 * tests hand a Model to a VariablesView, press its buttons and then compare the table, the model
 * and, where one is passed in, the undo stack. A click that opens a dialog is preceded by
 * pagestest::answerNextDialog(), whose handler fills in and closes the dialog, so the results can
 * be checked right after the click. The dialog tests drive an EditVariableDialog directly and read
 * its OK button, its fields or the Variable it returns.
 */
#include "PagesTest.h"

#include "pages/ColorButton.h"
#include "pages/ColorPaletteDialog.h"
#include "pages/ColorPaletteItem.h"
#include "pages/EditVariableDialog.h"
#include "pages/VariablesView.h"

#include "ui_EditVariableDialog.h"
#include "ui_VariablesView.h"

#include "editor/UndoRedoModel.h"
#include "model/Model.h"
#include "model/Variables.h"

#include <QColorDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>

using quorvel::EditVariableDialog;
using quorvel::VariablesView;
using quorvel::model::Variable;

namespace {

// The defaults (value "0", no increment, step "1") are the values the Add button proposes, so a
// test spells out just what matters to it.
Variable variable(Variable::Type type, const QString &name, const QString &value = QStringLiteral("0"),
    Variable::Increment increment = Variable::Never, const QString &step = QStringLiteral("1"))
{
    return Variable(type, name, value, increment, step);
}

// Reads one column from top to bottom. A cell without an item gives an empty string instead of
// being skipped, so position r in the list is row r of the table.
QStringList column(const VariablesView &view, int c)
{
    QStringList texts;
    QTableWidget *table = view.form()->table;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return texts;
}

// The dialog shows whether its input is acceptable by enabling OK, so this is the acceptance check
// for the tests here. The button box must contain an Ok button, because button() returns null
// otherwise.
bool okEnabled(const EditVariableDialog &dialog)
{
    return dialog.form()->buttonBox->button(QDialogButtonBox::Ok)->isEnabled();
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is no
// test of its own: it fills the table for the slot with the same name without the suffix, so the
// two must be renamed together.
class TestVariablesView : public QObject
{
    Q_OBJECT

private slots:
    void pageWithoutModel();
    void listsInNameOrderReadOnly();
    void addProposesIntegerXAndRefusesANameInUse();
    void editRefusesAnotherVariablesName();
    void editsAreUndoSteps();
    void deleteWithoutQuestion();
    void dialogNameRule_data();
    void dialogNameRule();
    void numbersTypedInEveryLanguage_data();
    void numbersTypedInEveryLanguage();
    void dialogStepAndValidators();
    void dialogColorButtonWritesHex();
};

void TestVariablesView::pageWithoutModel()
{
    VariablesView view;
    // A page without a document must be disabled as a whole, yet its title and column headers are
    // already in place.
    QVERIFY(!view.isEnabled());
    QCOMPARE(
        view.form()->titleLabel->text(), QStringLiteral("<span style='font-size:18pt;'>Variables</span>"));
    QCOMPARE(view.form()->table->columnCount(), 6);
    QCOMPARE(view.form()->table->horizontalHeaderItem(4)->text(), QStringLiteral("Step Size"));
    // The last column's header must carry no flags. ItemNeverHasChildren is masked out first, so
    // whether it is set makes no difference to the comparison.
    QCOMPARE(view.form()->table->horizontalHeaderItem(5)->flags() & ~Qt::ItemNeverHasChildren,
        Qt::ItemFlags(Qt::NoItemFlags));

    quorvel::model::Model model;
    model.variables()->addVariable(variable(Variable::String, QStringLiteral("a")));
    // The second argument is the undo model. Null is accepted, and the edit and delete tests below
    // show that changes still reach the model without one.
    view.setModel(&model, nullptr);
    QCOMPARE(view.form()->table->rowCount(), 1);
    view.setModel(nullptr, nullptr);
    QCOMPARE(view.form()->table->rowCount(), 0);
    QVERIFY(!view.isEnabled());
    // A detached page no longer follows the old document.
    model.variables()->addVariable(variable(Variable::String, QStringLiteral("b")));
    QCOMPARE(view.form()->table->rowCount(), 0);
}

void TestVariablesView::listsInNameOrderReadOnly()
{
    quorvel::model::Model model;
    model.variables()->addVariable(variable(Variable::String, QStringLiteral("Zeta"), QStringLiteral("z")));
    model.variables()->addVariable(variable(Variable::FloatingPoint, QStringLiteral("alpha"),
        QStringLiteral("1.5"), Variable::PerCopy, QStringLiteral("0.5")));
    model.variables()->addVariable(
        variable(Variable::Color, QStringLiteral("Beta"), QStringLiteral("#ff0000")));
    VariablesView view;
    view.setModel(&model, nullptr);

    // The order is by character code, not alphabetical as a reader would sort: 'B' (66) and 'Z'
    // (90) come before 'a' (97). The variables were added as Zeta, alpha, Beta, so insertion order
    // would fail here.
    QCOMPARE(column(view, 0),
        (QStringList { QStringLiteral("Beta"), QStringLiteral("Zeta"), QStringLiteral("alpha") }));
    QCOMPARE(column(view, 1),
        (QStringList {
            QStringLiteral("Color"), QStringLiteral("String"), QStringLiteral("Floating Point") }));
    // Row 2 is "alpha", although it was added second: row numbers follow the sorted list.
    QCOMPARE(view.form()->table->item(2, 3)->text(), QStringLiteral("Per copy"));
    QCOMPARE(view.form()->table->item(2, 4)->text(), QStringLiteral("0.5"));
    // Values are changed through the dialog, so a cell must not open an editor of its own.
    QVERIFY(!(view.form()->table->item(0, 0)->flags() & Qt::ItemIsEditable));

    QVERIFY(view.form()->addButton->isEnabled());
    // Editing needs a selected row while adding does not, so the two buttons differ until
    // selectRow() is called.
    QVERIFY(!view.form()->editButton->isEnabled());
    view.form()->table->selectRow(1);
    QVERIFY(view.form()->editButton->isEnabled());
    QVERIFY(view.form()->deleteButton->isEnabled());
}

void TestVariablesView::addProposesIntegerXAndRefusesANameInUse()
{
    quorvel::model::Model model;
    // Starts from an unmodified document, so that isModified() further down can be true just
    // because of the added variable.
    model.clearModified();
    quorvel::UndoRedoModel undo(&model);
    VariablesView view;
    view.setModel(&model, &undo);

    QString title;
    // Starts with the opposite of the expected value, so the test fails if the handler never runs.
    // The flags in the other dialog handlers are set up the same way.
    bool messageShown = true;
    pagestest::answerNextDialog<EditVariableDialog>([&](EditVariableDialog *dialog) {
        title = dialog->windowTitle();
        // isVisibleTo() tells whether the label would show once the dialog does, so the answer
        // does not depend on the dialog being on screen.
        messageShown = dialog->form()->nameInUseLabel->isVisibleTo(dialog);
        dialog->accept();
    });
    view.form()->addButton->click();
    QCOMPARE(title, QStringLiteral("Add Variable"));
    QVERIFY(!messageShown);
    QCOMPARE(model.constVariables()->size(), 1);
    const Variable x = model.constVariables()->value(QStringLiteral("x"));
    QCOMPARE(x.type(), Variable::Integer);
    QCOMPARE(x.initialValue(), QStringLiteral("0"));
    QCOMPARE(x.increment(), Variable::Never);
    QCOMPARE(x.stepSize(), QStringLiteral("1"));
    QVERIFY(model.isModified());
    // The new variable's row becomes the current one, ready for Edit or Delete.
    QCOMPARE(view.form()->table->currentRow(), 0);

    // A second "x" is refused with a message naming it; another name is taken.
    bool okForX = true;
    QString message;
    pagestest::answerNextDialog<EditVariableDialog>([&](EditVariableDialog *dialog) {
        // The second dialog proposes "x" again, which is now taken, so OK is refused before any
        // name is typed. The 7 entered under that name must end up in "y" and leave the stored "x"
        // at 0, which the checks after the click confirm.
        dialog->form()->valueEdit->setText(QStringLiteral("7"));
        okForX = okEnabled(*dialog);
        message = dialog->form()->nameInUseLabel->isVisibleTo(dialog) ? dialog->form()->nameInUseLabel->text()
                                                                      : QString();
        dialog->form()->nameEdit->setText(QStringLiteral("y"));
        QVERIFY(okEnabled(*dialog));
        QVERIFY(!dialog->form()->nameInUseLabel->isVisibleTo(dialog));
        dialog->accept();
    });
    view.form()->addButton->click();
    QVERIFY(!okForX);
    QCOMPARE(message, QStringLiteral("A variable named \"x\" already exists."));
    QCOMPARE(model.constVariables()->size(), 2);
    QCOMPARE(model.constVariables()->value(QStringLiteral("x")).initialValue(), QStringLiteral("0"));
    QCOMPARE(model.constVariables()->value(QStringLiteral("y")).initialValue(), QStringLiteral("7"));

    // Cancelling leaves the variables alone.
    pagestest::answerNextDialog<EditVariableDialog>([](EditVariableDialog *dialog) {
        dialog->form()->nameEdit->setText(QStringLiteral("z"));
        dialog->reject();
    });
    view.form()->addButton->click();
    QCOMPARE(model.constVariables()->size(), 2);
}

void TestVariablesView::editRefusesAnotherVariablesName()
{
    quorvel::model::Model model;
    model.variables()->addVariable(variable(Variable::String, QStringLiteral("a"), QStringLiteral("old a")));
    model.variables()->addVariable(variable(Variable::String, QStringLiteral("b"), QStringLiteral("from b")));
    model.variables()->addVariable(variable(Variable::String, QStringLiteral("c")));
    VariablesView view;
    view.setModel(&model, nullptr);
    // Row 1 is "b", with "a" before it and "c" after it.
    view.form()->table->selectRow(1);

    QString loadedValue;
    bool okForOwnName = false;
    bool okForA = true;
    pagestest::answerNextDialog<EditVariableDialog>([&](EditVariableDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Variable"));
        loadedValue = dialog->form()->valueEdit->text();
        // Keeping the name must be allowed: the variable being edited does not count as a clash
        // with itself, while the name of another one, "a", does.
        okForOwnName = okEnabled(*dialog);
        dialog->form()->nameEdit->setText(QStringLiteral("a"));
        okForA = okEnabled(*dialog);
        dialog->form()->nameEdit->setText(QStringLiteral("d"));
        dialog->accept();
    });
    view.form()->editButton->click();
    QCOMPARE(loadedValue, QStringLiteral("from b"));
    QVERIFY(okForOwnName);
    QVERIFY(!okForA);
    QCOMPARE(
        column(view, 0), (QStringList { QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("d") }));
    QCOMPARE(model.constVariables()->value(QStringLiteral("a")).initialValue(), QStringLiteral("old a"));
    QCOMPARE(model.constVariables()->value(QStringLiteral("d")).initialValue(), QStringLiteral("from b"));
    // Renaming "b" to "d" moves it from row 1 to row 2, behind "c". The current row must follow
    // the variable and not stay at its old index.
    QCOMPARE(view.form()->table->currentRow(), 2);
}

// Adding, editing and deleting are one undo step each, and the page follows undo and redo.
void TestVariablesView::editsAreUndoSteps()
{
    quorvel::model::Model model;
    model.shortName();
    quorvel::UndoRedoModel undo(&model);
    VariablesView view;
    view.setModel(&model, &undo);

    // Accepts the proposal unchanged, which gives x = 0. The edit then makes it 5 and the delete
    // removes it, so three steps lie on the undo stack.
    pagestest::answerNextDialog<EditVariableDialog>([](EditVariableDialog *dialog) { dialog->accept(); });
    view.form()->addButton->click();
    view.form()->table->selectRow(0);
    pagestest::answerNextDialog<EditVariableDialog>([](EditVariableDialog *dialog) {
        dialog->form()->valueEdit->setText(QStringLiteral("5"));
        dialog->accept();
    });
    view.form()->editButton->click();
    // The row is selected again, so the delete does not rely on what the page leaves selected
    // after an edit.
    view.form()->table->selectRow(0);
    view.form()->deleteButton->click();
    QCOMPARE(model.constVariables()->size(), 0);
    QCOMPARE(undo.undoDescription(), QStringLiteral("Delete Variable"));

    // The steps come back in reverse: undoing the delete shows 5, undoing the edit shows 0, and
    // undoing the add empties the table. The description read after each undo names the step that
    // would be undone next.
    undo.undo();
    QCOMPARE(column(view, 2), QStringList { QStringLiteral("5") });
    QCOMPARE(undo.undoDescription(), QStringLiteral("Edit Variable"));
    undo.undo();
    QCOMPARE(column(view, 2), QStringList { QStringLiteral("0") });
    QCOMPARE(undo.undoDescription(), QStringLiteral("Add Variable"));
    undo.undo();
    QCOMPARE(view.form()->table->rowCount(), 0);
    QVERIFY(!undo.canUndo());
    // One redo repeats the add alone, so the row for "x" returns.
    undo.redo();
    QCOMPARE(column(view, 0), QStringList { QStringLiteral("x") });
}

void TestVariablesView::deleteWithoutQuestion()
{
    quorvel::model::Model model;
    for (const char *name : { "a", "b", "c" })
        model.variables()->addVariable(variable(Variable::String, QString::fromLatin1(name)));
    VariablesView view;
    view.setModel(&model, nullptr);
    view.form()->table->selectRow(1);
    // No dialog handler is registered here: the click has to delete "b" without asking anything.
    view.form()->deleteButton->click();
    QCOMPARE(column(view, 0), (QStringList { QStringLiteral("a"), QStringLiteral("c") }));
    QVERIFY(!model.constVariables()->hasVariable(QStringLiteral("b")));
}

// Each refused row breaks the rule in one way, and the last row shows that an underscore may lead
// and a digit may follow.
void TestVariablesView::dialogNameRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("starts with digit") << QStringLiteral("1abc") << false;
    QTest::newRow("space") << QStringLiteral("a b") << false;
    QTest::newRow("hyphen") << QStringLiteral("a-b") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("underscore letter digit") << QStringLiteral("_a1") << true;
}

void TestVariablesView::dialogNameRule()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    EditVariableDialog dialog;
    // Starts from an acceptable variable, so a disabled OK button at the end can be due to the
    // name alone.
    dialog.setVariable(variable(Variable::String, QStringLiteral("ok")));
    QVERIFY(okEnabled(dialog));
    // Typed text passes through the validator; set the text directly to test acceptance.
    dialog.form()->nameEdit->setText(name);
    QCOMPARE(okEnabled(dialog), accepted);
}

void TestVariablesView::dialogStepAndValidators()
{
    EditVariableDialog dialog;
    Ui::EditVariableDialog *ui = dialog.form();
    // With the increment at Never the step field is disabled, but its 0.5 is still checked against
    // the integer type.
    dialog.setVariable(variable(
        Variable::Integer, QStringLiteral("n"), QStringLiteral("3"), Variable::Never, QStringLiteral("0.5")));
    QVERIFY(!ui->stepSizeEdit->isEnabled());
    QVERIFY(!ui->stepSizeLabel->isEnabled());
    QVERIFY(!okEnabled(dialog)); // 0.5 is no integer step, though the field is disabled
    QVERIFY(!ui->colorValueButton->isVisibleTo(&dialog));
    QVERIFY(ui->incrementGroup->isVisibleTo(&dialog));

    // The enum value serves as the combo index, so the order of the combo entries must match
    // Variable::Type. The same holds for incrementCombo and Variable::Increment.
    ui->typeCombo->setCurrentIndex(Variable::FloatingPoint);
    QVERIFY(okEnabled(dialog));
    ui->incrementCombo->setCurrentIndex(Variable::PerItem);
    QVERIFY(ui->stepSizeEdit->isEnabled());

    ui->valueEdit->setText(QStringLiteral("abc"));
    QVERIFY(!okEnabled(dialog));
    ui->typeCombo->setCurrentIndex(Variable::String);
    QVERIFY(okEnabled(dialog)); // no number validators any more
    QVERIFY(!ui->incrementGroup->isVisibleTo(&dialog));
    ui->typeCombo->setCurrentIndex(Variable::Color);
    QVERIFY(okEnabled(dialog));
    QVERIFY(ui->colorValueButton->isVisibleTo(&dialog));

    // Switching the type discards nothing: the text "abc", the PerItem increment and the step 0.5
    // are returned as entered, although the increment group was hidden on the way.
    const Variable v = dialog.variable();
    QCOMPARE(v.type(), Variable::Color);
    QCOMPARE(v.name(), QStringLiteral("n"));
    QCOMPARE(v.initialValue(), QStringLiteral("abc"));
    QCOMPARE(v.increment(), Variable::PerItem);
    QCOMPARE(v.stepSize(), QStringLiteral("0.5"));
}

void TestVariablesView::dialogColorButtonWritesHex()
{
    EditVariableDialog dialog;
    dialog.setVariable(variable(Variable::Color, QStringLiteral("ink"), QStringLiteral("#00ff00")));
    Ui::EditVariableDialog *ui = dialog.form();
    QCOMPARE(ui->colorValueButton->colorNode().color(), QColor(0, 255, 0));
    QVERIFY(!ui->colorValueButton->paletteDialog()->fieldButton());

    dialog.show();
    ui->colorValueButton->setChecked(true);
    // Standard colour 9 is Scarlet Red; pick pure red through the custom colour dialog instead.
    pagestest::answerNextDialog<QColorDialog>([](QColorDialog *colorDialog) {
        colorDialog->setCurrentColor(QColor(255, 0, 0));
        colorDialog->accept();
    });
    // The button is found by its visible text. If that wording changes, nothing is clicked and the
    // value stays "#00ff00", so the final comparison fails.
    for (QPushButton *b : ui->colorValueButton->paletteDialog()->findChildren<QPushButton *>()) {
        if (b->text() == QLatin1String("Custom color..."))
            b->click();
    }
    QCOMPARE(ui->valueEdit->text(), QStringLiteral("#ff0000"));
}

// The type travels as an int because the test passes it on as a combo index. Either decimal
// separator must be stored as a point, whichever one the language uses: "2,5" and "2.5" both
// become "2.5". For an integer the point must drop out, so "1.000" becomes "1000".
void TestVariablesView::numbersTypedInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("stored");
    QTest::newRow("fr comma") << "fr" << int(Variable::FloatingPoint) << "2,5" << "2.5";
    QTest::newRow("fr point") << "fr" << int(Variable::FloatingPoint) << "2.5" << "2.5";
    QTest::newRow("de point") << "de" << int(Variable::FloatingPoint) << "2.5" << "2.5";
    QTest::newRow("en comma") << "en" << int(Variable::FloatingPoint) << "2,5" << "2.5";
    // No group separator: a German "1.000" would be stored as a text that reads as 1.
    QTest::newRow("de integer") << "de" << int(Variable::Integer) << "1.000" << "1000";
}

// The value of a number variable is stored as the file writes numbers, in every language.
void TestVariablesView::numbersTypedInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, type);
    QFETCH(QString, keys);
    QFETCH(QString, stored);
    // The default locale is set before the dialog is constructed, so that the dialog is built
    // under the language being tested.
    QLocale::setDefault(QLocale(language));
    // The default locale applies to the whole process. The guard also runs when a failed check
    // returns early, so later tests do not inherit a language from here.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    EditVariableDialog dialog;
    // A valid name is filled in, so the OK button depends on the number alone.
    dialog.form()->nameEdit->setText(QStringLiteral("rate"));
    dialog.form()->typeCombo->setCurrentIndex(type);
    // Text already in the field would otherwise stand in front of the typed keys.
    dialog.form()->valueEdit->clear();
    for (const QChar c : keys)
        QTest::keyClicks(dialog.form()->valueEdit, QString(c));
    QVERIFY(okEnabled(dialog));
    const Variable typed = dialog.variable();
    QCOMPARE(typed.initialValue(), stored);
    // A variable that has not been stepped yet has its initial value as its current one, so both
    // must be in the stored form.
    QCOMPARE(typed.value(), stored);
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated .moc file has to be included
// below, after the class.
PAGES_TEST_MAIN(TestVariablesView)
#include "tst_variablesview.moc"
