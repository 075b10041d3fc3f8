#include "widgets/WindowTitle.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>

namespace quorvel {

QString windowTitleNamingProgramOnce(const QString &title)
{
    const QString name = QGuiApplication::applicationDisplayName();
    if (name.isEmpty() || !title.contains(name) || (title.endsWith(name) && title.count(name) == 1))
        return title;
    // What joined the name to the rest of the title: blanks, dashes, colons, bars.
    static const QRegularExpression joins(
        QStringLiteral("^[\\s\\-\u2013\u2014:\uff1a|]+|[\\s\\-\u2013\u2014:\uff1a|]+$"));
    QString rest = title;
    rest.remove(name);
    rest = rest.simplified().remove(joins);
    return rest.isEmpty() ? name : rest + QStringLiteral(" \u2014 ") + name;
}

} // namespace quorvel
