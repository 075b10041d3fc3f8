#pragma once

#include <QDoubleSpinBox>

class QWidget;

namespace quorvel {

// The designer's box for a length or another decimal number. It shows the number in the
// interface language, but takes "." and "," alike as the decimal mark, typed, from the keypad
// or pasted: a French keyboard's keypad gives ".", an English user may type ",", and 2.5 typed
// in any language is never read as 25. Group separators are never shown, so neither mark can
// be one.
class DecimalSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit DecimalSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
    double valueFromText(const QString &text) const override;
    void fixup(QString &text) const override;
};

// The text with each "." and "," of its number part (between the box's prefix and suffix)
// replaced by the decimal mark of the box's locale.
QString withLocaleDecimalMark(const QDoubleSpinBox &box, const QString &text);

// Gives a spin box made elsewhere (such as the one of a QInputDialog) the same reading of both
// marks as a DecimalSpinBox.
void acceptEitherDecimalMark(QDoubleSpinBox *box);
// Whether the box reads both marks: a DecimalSpinBox, or one given acceptEitherDecimalMark().
bool acceptsEitherDecimalMark(const QDoubleSpinBox *box);

// QInputDialog::getDouble() whose box takes both decimal marks.
double askDecimal(QWidget *parent, const QString &title, const QString &label, double value, double minimum,
    double maximum, int decimals, double step, bool *ok);

} // namespace quorvel
