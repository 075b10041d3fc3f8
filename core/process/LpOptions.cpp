/*
 * Builds the "key=value" text of one lp option, or refuses it with a reason. Names are checked and
 * refused, because they are written unquoted, while values with blanks, quotes or backslashes are
 * quoted and kept. Control characters are refused in both.
 */
#include "LpOptions.h"

#include <QRegularExpression>

namespace talv::process {

namespace {

QString quotedValue(const QString &value)
{
    static const QRegularExpression special(QStringLiteral("[\\s'\"\\\\]|^\\{"));
    if (!special.match(value).hasMatch())
        return value;
    QString quoted = value;
    // Backslashes are doubled first; the other way round, those added before the quotes would be
    // doubled too. The value 5" roll becomes "5\" roll".
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool isOptionName(const QString &key)
{
    static const QRegularExpression special(QStringLiteral("[\\s='\"\\\\]"));
    // The control check takes the untrimmed key, since trimming would hide a tab or newline at its
    // ends.
    return !special.match(key.trimmed()).hasMatch() && !hasControlCharacter(key);
}

} // namespace

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            return true;
    }
    return false;
}

bool lpOptionArgument(const QString &key, const QString &value, QString *argument, QString *error)
{
    QString reason;
    if (!isOptionName(key))
        reason = QStringLiteral("lp option '%1' is refused: its name may hold no blank, '=', quote, "
                                "backslash or control character.")
                     .arg(key);
    else if (hasControlCharacter(value))
        reason = QStringLiteral("lp option '%1' is refused: its value holds a control character.").arg(key);
    // A refusal leaves *argument untouched, and either pointer may be null.
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return false;
    }
    if (argument)
        *argument = key + QLatin1Char('=') + quotedValue(value);
    return true;
}

} // namespace talv::process
