#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class VariablesView;
}

namespace quorvel {

namespace model {
class Model;
}
class UndoRedoModel;

// The Variables page of a main window: the document's user variables in a table, added,
// edited and deleted through EditVariableDialog. Variable changes mark the document modified
// but are not part of the undo history.
class VariablesView : public QWidget
{
    Q_OBJECT

public:
    explicit VariablesView(QWidget *parent = nullptr);
    ~VariablesView() override;

    // Neither is owned; a null model detaches the page, which is then cleared and disabled.
    void setModel(model::Model *model, UndoRedoModel *undoRedoModel);

    // The form, for tests.
    Ui::VariablesView *form() const { return mUi.get(); }

private slots:
    void onTableSelectionChanged();
    void onAddButtonClicked();
    void onEditButtonClicked();
    void onDeleteButtonClicked();
    void onVariablesChanged();

private:
    void updateControls();
    void loadTable();
    void selectVariable(const QString &name);

    std::unique_ptr<Ui::VariablesView> mUi;
    model::Model *mModel = nullptr;
    UndoRedoModel *mUndoRedoModel = nullptr;
};

} // namespace quorvel
