#include "widgets/DecimalSpinBox.h"

namespace quorvel {

DecimalSpinBox::DecimalSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{ }

QString DecimalSpinBox::withLocaleDecimalMark(const QString &text) const
{
    const QString mark = locale().decimalPoint();
    if (mark.size() != 1)
        return text;
    qsizetype begin = 0;
    qsizetype end = text.size();
    if (!prefix().isEmpty() && text.startsWith(prefix()))
        begin = prefix().size();
    if (!suffix().isEmpty() && text.endsWith(suffix()) && end - suffix().size() >= begin)
        end -= suffix().size();
    QString result = text;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = result.at(i);
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            result[i] = mark.at(0);
    }
    return result;
}

QValidator::State DecimalSpinBox::validate(QString &text, int &pos) const
{
    // The mark is replaced in place: the text keeps its length and the cursor its position.
    text = withLocaleDecimalMark(text);
    return QDoubleSpinBox::validate(text, pos);
}

double DecimalSpinBox::valueFromText(const QString &text) const
{
    return QDoubleSpinBox::valueFromText(withLocaleDecimalMark(text));
}

void DecimalSpinBox::fixup(QString &text) const
{
    text = withLocaleDecimalMark(text);
    QDoubleSpinBox::fixup(text);
}

} // namespace quorvel
