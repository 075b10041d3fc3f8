#pragma once

#include <QString>

namespace quorvel::model {

// String helpers of the label core: inch fractions and the natural order of part names.
namespace StrUtil {

// A number of inches as a whole number ("3"), a whole number with a typographic fraction
// ("2⁵/₈"), or three decimals when no denominator of 2, 3, 4, 8, 16 or 32 fits.
QString formatFraction(double x);

// A number for the eye, in the interface's locale (its decimal mark, no group separator), as
// QString::number would format it.
QString formatNumber(double x, char format, int precision);

// The run of number characters of s starting at *i; moves *i past it.
QString spanDigits(const QString &s, int *i);
// The run of characters that are not number characters starting at *i; moves *i past it.
QString spanNonDigits(const QString &s, int *i);

// -1, 0 or 1 in the natural, digit-aware order: A2 < A10, 5160 < 15160, A01 == A1.
int comparePartNames(const QString &a, const QString &b);

} // namespace StrUtil

} // namespace quorvel::model
