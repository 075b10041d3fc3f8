/*
 * Lets a decimal spin box take a point or a comma as decimal mark, whichever its locale uses.
 * withLocaleDecimalMark() does the replacing, and two routes lead to it: DecimalSpinBox calls it
 * in its overrides before handing over to QDoubleSpinBox, and a plain box gets a validator on its
 * line edit through acceptEitherDecimalMark(). askDecimal() takes the second route for the box
 * inside a QInputDialog.
 */
#include "widgets/DecimalSpinBox.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QValidator>

namespace quorvel {

QString withLocaleDecimalMark(const QDoubleSpinBox &box, const QString &text)
{
    const QString mark = box.locale().decimalPoint();
    // Characters are swapped one for one, so a locale mark of any other length leaves the text as
    // it is.
    if (mark.size() != 1)
        return text;
    const QString prefix = box.prefix();
    const QString suffix = box.suffix();
    qsizetype begin = 0;
    qsizetype end = text.size();
    if (!prefix.isEmpty() && text.startsWith(prefix))
        begin = prefix.size();
    // The suffix is left out, so a point in a unit survives. The comparison with begin keeps
    // prefix and suffix from overlapping in a very short text.
    if (!suffix.isEmpty() && text.endsWith(suffix) && end - suffix.size() >= begin)
        end -= suffix.size();
    QString result = text;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = result.at(i);
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            result[i] = mark.at(0);
    }
    return result;
}

DecimalSpinBox::DecimalSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{ }

QValidator::State DecimalSpinBox::validate(QString &text, int &pos) const
{
    // The mark is replaced in place: the text keeps its length and the cursor its position.
    text = withLocaleDecimalMark(*this, text);
    return QDoubleSpinBox::validate(text, pos);
}

double DecimalSpinBox::valueFromText(const QString &text) const
{
    return QDoubleSpinBox::valueFromText(withLocaleDecimalMark(*this, text));
}

void DecimalSpinBox::fixup(QString &text) const
{
    text = withLocaleDecimalMark(*this, text);
    QDoubleSpinBox::fixup(text);
}

namespace {

// Stands in the box's line edit for the box's own validator: the marks are made the locale's
// before the box judges the text.
class EitherMarkValidator : public QValidator
{
public:
    explicit EitherMarkValidator(QDoubleSpinBox *box)
        : QValidator(box)
        , mBox(box)
    {
        // The name is how acceptsEitherDecimalMark() recognises this validator, since the class is
        // local to this file and has no meta-object of its own.
        setObjectName(QStringLiteral("eitherDecimalMark"));
    }

    State validate(QString &text, int &pos) const override
    {
        if (!mBox->prefix().isEmpty() && !text.startsWith(mBox->prefix())) {
            text.prepend(mBox->prefix());
            // The cursor moves with the text: a prefix of two characters turns position 3 into 5.
            // The suffix goes behind the cursor and needs no such step.
            pos += int(mBox->prefix().size());
        }
        if (!mBox->suffix().isEmpty() && !text.endsWith(mBox->suffix()))
            text.append(mBox->suffix());
        text = withLocaleDecimalMark(*mBox, text);
        return mBox->validate(text, pos);
    }

    void fixup(QString &text) const override
    {
        text = withLocaleDecimalMark(*mBox, text);
        mBox->fixup(text);
    }

private:
    // The box is also the validator's parent and deletes it, so this pointer stays valid for the
    // validator's lifetime.
    QDoubleSpinBox *mBox;
};

} // namespace

void acceptEitherDecimalMark(QDoubleSpinBox *box)
{
    // Such a box already converts the marks in its own validate().
    if (qobject_cast<DecimalSpinBox *>(box))
        return;
    if (auto *edit = box->findChild<QLineEdit *>())
        edit->setValidator(new EitherMarkValidator(box));
}

bool acceptsEitherDecimalMark(const QDoubleSpinBox *box)
{
    if (qobject_cast<const DecimalSpinBox *>(box))
        return true;
    const QLineEdit *edit = box->findChild<QLineEdit *>();
    return edit && edit->validator()
        && edit->validator()->objectName() == QLatin1String("eitherDecimalMark");
}

double askDecimal(QWidget *parent, const QString &title, const QString &label, double value, double minimum,
    double maximum, int decimals, double step, bool *ok)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::DoubleInput);
    // Range and decimals come before the value, because the box clamps and rounds a value by the
    // settings in force when it is set.
    dialog.setDoubleRange(minimum, maximum);
    dialog.setDoubleDecimals(decimals);
    dialog.setDoubleStep(step);
    dialog.setDoubleValue(value);
    for (QDoubleSpinBox *box : dialog.findChildren<QDoubleSpinBox *>())
        acceptEitherDecimalMark(box);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    // After a cancel the caller gets its starting value back; ok, which may be null, tells the two
    // cases apart.
    return accepted ? dialog.doubleValue() : value;
}

} // namespace quorvel
