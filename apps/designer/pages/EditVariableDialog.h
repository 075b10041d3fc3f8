#pragma once

#include "model/Variable.h"

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class EditVariableDialog;
}

namespace quorvel {

// Describes one user variable: type, name, initial value, increment and step size. OK is
// enabled only while the name is an identifier that no other variable of the document uses and
// the value and step size suit the type; a name in use is named in a message under the fields.
class EditVariableDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EditVariableDialog(QWidget *parent = nullptr);
    ~EditVariableDialog() override;

    void setVariable(const model::Variable &variable);
    model::Variable variable() const;
    // Names of the document's other variables, which the edited one may not take.
    void setNamesInUse(const QStringList &names);

    // The form, for the page's tests.
    Ui::EditVariableDialog *form() const { return mUi.get(); }

private slots:
    void onNameEditChanged();
    void onTypeComboChanged();
    void onValueEditChanged();
    void onColorValueButtonChanged();
    void onIncrementComboChanged();
    void onStepSizeEditChanged();
    void updateControls();
    void validateCurrentInputs();

private:
    std::unique_ptr<Ui::EditVariableDialog> mUi;
    QStringList mNamesInUse;
};

} // namespace quorvel
