#pragma once

// The scan shared by every reader of length texts ("12.5mm", "12.5 mm", "35.4"): a number, then
// the word after it as the unit id. Callers decide what a missing number or an unknown unit means.

#include <QString>
#include <QStringView>

namespace quorvel::model::lengthtext {

struct Scan
{
    // A decimal number (sign, digits, fraction, exponent) starts the text after its blanks.
    bool hasNumber = false;
    // That number fits a double; an overflowing one ("1e999") is no length.
    bool isFinite = true;
    // The number; 0 when there is none or it does not fit.
    double value = 0.0;
    // The run of non-blank characters after the number and its blanks; empty at the end.
    QString unitId;
};

Scan scan(QStringView text);

} // namespace quorvel::model::lengthtext
