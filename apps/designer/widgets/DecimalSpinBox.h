#pragma once

#include <QDoubleSpinBox>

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

    // The text with each "." and "," of its number part (between prefix and suffix) replaced by
    // the locale's decimal mark.
    QString withLocaleDecimalMark(const QString &text) const;
};

} // namespace quorvel
