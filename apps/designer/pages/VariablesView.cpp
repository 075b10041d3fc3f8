/*
 * Shows the variables of a model as rows of a read-only table and passes add, edit and delete
 * requests to the model. The slots never write rows themselves: they change the model's variables,
 * and loadTable rebuilds the table when the model signals variablesChanged. The buttons follow the
 * table's selection through updateControls. The undo model may be null, in which case edits go
 * ahead without asking it.
 */
#include "pages/VariablesView.h"

#include "pages/EditVariableDialog.h"

#include "ui_VariablesView.h"

#include "editor/UndoRedoModel.h"
#include "model/Model.h"
#include "model/Variables.h"

#include <QHeaderView>
#include <QTableWidgetItem>

namespace quorvel {

namespace {

// The order is the column order on screen. SpareColumn, value 5, also serves as the number of
// titled columns, so new titled columns belong before it.
enum Column { NameColumn, TypeColumn, ValueColumn, IncrementColumn, StepColumn, SpareColumn, ColumnCount };

// Clears only the editable flag, so the cell can still be selected. The caller hands the item to
// the table, which then owns it.
QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

VariablesView::VariablesView(QWidget *parent)
    : QWidget(parent)
    , mUi(new Ui::VariablesView)
{
    mUi->setupUi(this);
    mUi->titleLabel->setText(QStringLiteral("<span style='font-size:18pt;'>%1</span>").arg(tr("Variables")));

    QTableWidget *table = mUi->table;
    table->setColumnCount(ColumnCount);
    // One title per column before SpareColumn: indexes 0 to 4 are read below, so the array and the
    // enum have to grow together.
    const QString headers[] = { tr("Name"), tr("Type"), tr("Value"), tr("Increment"), tr("Step Size") };
    for (int c = 0; c < SpareColumn; ++c)
        table->setHorizontalHeaderItem(c, readOnlyItem(headers[c]));
    // The untitled last column has no flags and takes the leftover width through the stretched
    // last section.
    auto *spare = new QTableWidgetItem;
    spare->setFlags(Qt::NoItemFlags);
    table->setHorizontalHeaderItem(SpareColumn, spare);
    table->horizontalHeader()->setStretchLastSection(true);

    connect(mUi->addButton, &QPushButton::clicked, this, &VariablesView::onAddButtonClicked);
    connect(mUi->editButton, &QPushButton::clicked, this, &VariablesView::onEditButtonClicked);
    connect(mUi->deleteButton, &QPushButton::clicked, this, &VariablesView::onDeleteButtonClicked);
    connect(table, &QTableWidget::itemSelectionChanged, this, &VariablesView::onTableSelectionChanged);

    // Starts detached, so the page is disabled and its buttons are off until a model arrives.
    setModel(nullptr, nullptr);
}

// Defined here because unique_ptr needs the complete Ui::VariablesView to delete it, and the
// header only declares that class.
VariablesView::~VariablesView() = default;

// Drops the old connection before making a new one, so setting the same model twice does not load
// the table twice per change. The previous model must still exist at this call, because disconnect
// uses it.
void VariablesView::setModel(model::Model *model, UndoRedoModel *undoRedoModel)
{
    if (mModel)
        disconnect(mModel, &model::Model::variablesChanged, this, &VariablesView::onVariablesChanged);

    mModel = model;
    mUndoRedoModel = undoRedoModel;

    if (!mModel) {
        mUi->table->clearContents();
        mUi->table->setRowCount(0);
        setEnabled(false);
        updateControls();
        return;
    }

    setEnabled(true);
    updateControls();
    loadTable();
    connect(mModel, &model::Model::variablesChanged, this, &VariablesView::onVariablesChanged);
}

void VariablesView::onTableSelectionChanged()
{
    updateControls();
}

void VariablesView::onAddButtonClicked()
{
    // Permission is asked before the dialog opens, so nobody fills in a form for an edit that is
    // then refused. The checkpoint waits until the dialog is accepted, so cancelling leaves none
    // behind.
    if (!mModel || (mUndoRedoModel && !mUndoRedoModel->mayEdit(tr("Add Variable"))))
        return;

    EditVariableDialog dialog(this);
    dialog.setVariable(model::Variable(model::Variable::Integer, QStringLiteral("x"), QStringLiteral("0"),
        model::Variable::Never, QStringLiteral("1")));
    dialog.setNamesInUse(mModel->constVariables()->keys());
    dialog.setWindowTitle(tr("Add Variable"));
    if (dialog.exec() != QDialog::Accepted)
        return;

    const model::Variable variable = dialog.variable();
    if (mUndoRedoModel && !mUndoRedoModel->checkpoint(tr("Add Variable")))
        return;
    mModel->variables()->addVariable(variable);
    selectVariable(variable.name());
}

void VariablesView::onEditButtonClicked()
{
    if (!mModel)
        return;
    const QList<QTableWidgetItem *> selected = mUi->table->selectedItems();
    if (selected.isEmpty())
        return;
    const QTableWidgetItem *nameItem = mUi->table->item(selected.first()->row(), NameColumn);
    if (!nameItem)
        return;
    // Copied now, because a reload of the table deletes its items while the name is still needed
    // after the dialog.
    const QString oldName = nameItem->text();

    model::Variables *variables = mModel->variables();
    if (!variables->hasVariable(oldName) || (mUndoRedoModel && !mUndoRedoModel->mayEdit(tr("Edit Variable"))))
        return;

    EditVariableDialog dialog(this);
    dialog.setVariable(variables->value(oldName));
    QStringList others = variables->keys();
    // The variable's own name is taken out, so keeping it does not count as a clash.
    others.removeAll(oldName);
    dialog.setNamesInUse(others);
    dialog.setWindowTitle(tr("Edit Variable"));
    if (dialog.exec() != QDialog::Accepted)
        return;

    const model::Variable variable = dialog.variable();
    if (mUndoRedoModel && !mUndoRedoModel->checkpoint(tr("Edit Variable")))
        return;
    // The old name identifies the entry, since the edited variable may carry a new one.
    variables->replaceVariable(oldName, variable);
    selectVariable(variable.name());
}

void VariablesView::onDeleteButtonClicked()
{
    if (!mModel)
        return;
    const QList<QTableWidgetItem *> selected = mUi->table->selectedItems();
    if (selected.isEmpty())
        return;
    const QTableWidgetItem *nameItem = mUi->table->item(selected.first()->row(), NameColumn);
    if (!nameItem)
        return;
    if (mUndoRedoModel && !mUndoRedoModel->checkpoint(tr("Delete Variable")))
        return;
    mModel->variables()->deleteVariable(nameItem->text());
}

void VariablesView::onVariablesChanged()
{
    if (mModel)
        loadTable();
}

void VariablesView::updateControls()
{
    const bool hasSelection = mModel && !mUi->table->selectedItems().isEmpty();
    mUi->addButton->setEnabled(mModel != nullptr);
    mUi->editButton->setEnabled(hasSelection);
    mUi->deleteButton->setEnabled(hasSelection);
}

// Rows follow the iteration order of the model's variables, and selectVariable relies on that same
// order to find a row.
void VariablesView::loadTable()
{
    QTableWidget *table = mUi->table;
    table->clearContents();
    if (!mModel) {
        table->setRowCount(0);
        return;
    }

    const model::Variables *variables = mModel->constVariables();
    table->setRowCount(int(variables->size()));
    int row = 0;
    for (auto it = variables->constBegin(); it != variables->constEnd(); ++it, ++row) {
        const model::Variable &v = it.value();
        table->setItem(row, NameColumn, readOnlyItem(v.name()));
        table->setItem(row, TypeColumn, readOnlyItem(model::Variable::typeToI18nString(v.type())));
        table->setItem(row, ValueColumn, readOnlyItem(v.initialValue()));
        table->setItem(
            row, IncrementColumn, readOnlyItem(model::Variable::incrementToI18nString(v.increment())));
        table->setItem(row, StepColumn, readOnlyItem(v.stepSize()));
        table->showRow(row);
    }
}

// Counts through the model rather than searching the cells: the third entry visited is row 2. The
// table must already be reloaded by then, and a model must be set. An unknown name leaves the
// selection as it was.
void VariablesView::selectVariable(const QString &name)
{
    const model::Variables *variables = mModel->constVariables();
    int row = 0;
    for (auto it = variables->constBegin(); it != variables->constEnd(); ++it, ++row) {
        if (it.key() == name) {
            mUi->table->setCurrentCell(
                row, NameColumn, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            return;
        }
    }
}

} // namespace quorvel
