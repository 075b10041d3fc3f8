/*
 * Lets the user edit one variable and keeps the OK button in step with the fields. Text edits lead
 * to validateCurrentInputs(), while a change of type or increment goes through updateControls(),
 * which swaps validators and shows or hides controls before validating. The widgets hold the only
 * copy of the variable: setVariable() fills them and variable() reads them back. A picked colour
 * is written into valueEdit as text, so the value has one source for every type.
 */
#include "pages/EditVariableDialog.h"

#include "ui_EditVariableDialog.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace quorvel {

namespace {

// Replaces the edit's validator, dropping the one it had.
void replaceValidator(QLineEdit *edit, QValidator *validator)
{
    // The new validator goes in before the old one is deleted, so the edit never points at a dead
    // object. QLineEdit does not delete a replaced validator itself, and deleting null is
    // harmless.
    const QValidator *old = edit->validator();
    edit->setValidator(validator);
    delete old;
}

// The value and step are stored as the file writes numbers, whatever the interface language:
// digits and "." with no group separators. "," is taken as the decimal mark too and written
// as ".", so that 2,5 typed in French is 2.5 and never a text that reads as 0.
class StoredNumberValidator : public QValidator
{
public:
    StoredNumberValidator(bool decimal, QObject *parent)
        : QValidator(parent)
        , mDecimal(decimal)
    {
        // The C locale uses "." as decimal mark. Rejecting group separators makes "1,000" invalid
        // as an integer.
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
        mDoubles.setLocale(c);
        mInts.setLocale(c);
    }

    State validate(QString &text, int &pos) const override
    {
        if (!mDecimal)
            return mInts.validate(text, pos);
        // The text is passed by reference, so the edit takes over the replacement. One character
        // replaces one, which keeps pos correct.
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        return mDoubles.validate(text, pos);
    }

private:
    bool mDecimal;
    QDoubleValidator mDoubles;
    QIntValidator mInts;
};

} // namespace

EditVariableDialog::EditVariableDialog(QWidget *parent)
    : QDialog(parent)
    , mUi(new Ui::EditVariableDialog)
{
    mUi->setupUi(this);

    // The validator matches the whole text: "x2" is accepted, "2x" is not, and an empty name is
    // incomplete, which keeps OK disabled.
    mUi->nameEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[a-zA-Z_][a-zA-Z_0-9]*")), mUi->nameEdit));

    // The button must be initialised before setVariable() gives it a colour.
    mUi->colorValueButton->init(tr("Default"), QColor(Qt::black), QColor(Qt::black), false);

    // Combo index == enum value, so the combos carry no item data.
    for (auto type : { model::Variable::String, model::Variable::Integer, model::Variable::FloatingPoint,
             model::Variable::Color })
        mUi->typeCombo->addItem(model::Variable::typeToI18nString(type));
    for (auto increment : { model::Variable::Never, model::Variable::PerItem, model::Variable::PerCopy,
             model::Variable::PerPage })
        mUi->incrementCombo->addItem(model::Variable::incrementToI18nString(increment));

    // The step size is validated for numeric types even while its edit is disabled, so a new
    // variable needs a valid one from the start.
    mUi->stepSizeEdit->setText(QStringLiteral("1"));

    connect(mUi->typeCombo, &QComboBox::currentIndexChanged, this, &EditVariableDialog::onTypeComboChanged);
    connect(mUi->incrementCombo, &QComboBox::currentIndexChanged, this,
        &EditVariableDialog::onIncrementComboChanged);
    connect(mUi->nameEdit, &QLineEdit::textChanged, this, &EditVariableDialog::onNameEditChanged);
    connect(mUi->valueEdit, &QLineEdit::textChanged, this, &EditVariableDialog::onValueEditChanged);
    connect(mUi->stepSizeEdit, &QLineEdit::textChanged, this, &EditVariableDialog::onStepSizeEditChanged);
    connect(mUi->colorValueButton, &ColorButton::colorChanged, this,
        &EditVariableDialog::onColorValueButtonChanged);
}

// Defined here, where the Ui class is complete, as the unique_ptr needs that to delete it.
EditVariableDialog::~EditVariableDialog() = default;

void EditVariableDialog::setVariable(const model::Variable &variable)
{
    mUi->typeCombo->setCurrentIndex(variable.type());
    mUi->nameEdit->setText(variable.name());
    mUi->valueEdit->setText(variable.initialValue());
    // Setting the colour from code emits no colorChanged(), so valueEdit keeps the text just set.
    mUi->colorValueButton->setColor(QColor::fromString(variable.initialValue()));
    mUi->incrementCombo->setCurrentIndex(variable.increment());
    mUi->stepSizeEdit->setText(variable.stepSize());
    // The combos signal only a changed index, so a variable with the indexes already shown would
    // otherwise skip this update.
    updateControls();
}

model::Variable EditVariableDialog::variable() const
{
    // The casts rely on the order in which the constructor filled the combos.
    return model::Variable(model::Variable::Type(mUi->typeCombo->currentIndex()), mUi->nameEdit->text(),
        mUi->valueEdit->text(), model::Variable::Increment(mUi->incrementCombo->currentIndex()),
        mUi->stepSizeEdit->text());
}

void EditVariableDialog::onNameEditChanged()
{
    validateCurrentInputs();
}

void EditVariableDialog::onTypeComboChanged()
{
    updateControls();
}

void EditVariableDialog::onValueEditChanged()
{
    validateCurrentInputs();
}

void EditVariableDialog::onColorValueButtonChanged()
{
    // HexRgb gives "#rrggbb", without alpha.
    mUi->valueEdit->setText(mUi->colorValueButton->colorNode().color().name(QColor::HexRgb));
    validateCurrentInputs();
}

void EditVariableDialog::onIncrementComboChanged()
{
    updateControls();
}

void EditVariableDialog::onStepSizeEditChanged()
{
    validateCurrentInputs();
}

// Runs again on each change of type or increment, and so must set every control for both outcomes.
void EditVariableDialog::updateControls()
{
    const int type = mUi->typeCombo->currentIndex();
    const int increment = mUi->incrementCombo->currentIndex();
    const bool numeric = type == model::Variable::Integer || type == model::Variable::FloatingPoint;

    if (type == model::Variable::FloatingPoint) {
        replaceValidator(mUi->valueEdit, new StoredNumberValidator(true, mUi->valueEdit));
        replaceValidator(mUi->stepSizeEdit, new StoredNumberValidator(true, mUi->stepSizeEdit));
    } else if (type == model::Variable::Integer) {
        replaceValidator(mUi->valueEdit, new StoredNumberValidator(false, mUi->valueEdit));
        replaceValidator(mUi->stepSizeEdit, new StoredNumberValidator(false, mUi->stepSizeEdit));
    } else {
        // Without a validator a QLineEdit accepts any text, the empty one included.
        replaceValidator(mUi->valueEdit, nullptr);
        replaceValidator(mUi->stepSizeEdit, nullptr);
    }

    mUi->colorValueButton->setVisible(type == model::Variable::Color);
    mUi->incrementGroup->setVisible(numeric);

    // An integer that is never incremented shows the increment group, but with its step size
    // greyed out.
    const bool stepEnabled = numeric && increment != model::Variable::Never;
    mUi->stepSizeLabel->setEnabled(stepEnabled);
    mUi->stepSizeEdit->setEnabled(stepEnabled);

    // Comes last because the new validators may judge the same text differently: "abc" suits a
    // string but not an integer.
    validateCurrentInputs();
}

void EditVariableDialog::setNamesInUse(const QStringList &names)
{
    mNamesInUse = names;
    validateCurrentInputs();
}

void EditVariableDialog::validateCurrentInputs()
{
    // Another variable of that name would be replaced without a word.
    const QString name = mUi->nameEdit->text();
    // The comparison is exact, so "Total" and "total" count as different names.
    const bool inUse = mNamesInUse.contains(name);
    mUi->nameInUseLabel->setText(inUse ? tr("A variable named \"%1\" already exists.").arg(name) : QString());
    mUi->nameInUseLabel->setVisible(inUse);
    const bool ok = mUi->nameEdit->hasAcceptableInput() && mUi->valueEdit->hasAcceptableInput()
        && mUi->stepSizeEdit->hasAcceptableInput() && !inUse;
    mUi->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(ok);
}

} // namespace quorvel
