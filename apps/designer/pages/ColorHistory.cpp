#include "pages/ColorHistory.h"

#include <QSettings>
#include <QtDebug>

namespace quorvel {

namespace {

// One entry per recent-colour cell of the popup.
const int kMaxColors = 9;

const QString kGroup = QStringLiteral("ColorHistory");
const QString kKey = QStringLiteral("colors");

} // namespace

ColorHistory *ColorHistory::instance()
{
    static ColorHistory *singleton = new ColorHistory; // never destroyed
    return singleton;
}

void ColorHistory::addColor(const QColor &color, const QString &name)
{
    const QString entry = name + QLatin1Char(':') + color.name();

    QList<QString> list = readNameColorList();
    list.removeAll(entry);
    list.append(entry);
    while (list.size() > kMaxColors)
        list.removeFirst();

    writeNameColorList(list);
    emit changed();
}

QList<QColor> ColorHistory::getColors()
{
    QList<QColor> colors;
    for (const QString &entry : readNameColorList()) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        if (parts.size() == 1)
            colors.append(QColor::fromString(entry));
        else if (parts.size() == 2)
            colors.append(QColor::fromString(parts[1]));
        else
            qWarning() << "Invalid color history.";
    }
    return colors;
}

QList<QString> ColorHistory::getNames()
{
    QList<QString> names;
    for (const QString &entry : readNameColorList()) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        if (parts.size() == 1)
            names.append(tr("color %1").arg(entry));
        else if (parts.size() == 2)
            names.append(parts[0]);
        else
            qWarning() << "Invalid color history.";
    }
    return names;
}

QList<QString> ColorHistory::readNameColorList()
{
    QSettings settings;
    settings.beginGroup(kGroup);
    QList<QString> list = settings.value(kKey).toStringList();
    settings.endGroup();

    // Another program may have stored a longer list; only the newest entries count.
    while (list.size() > kMaxColors)
        list.removeFirst();
    return list;
}

void ColorHistory::writeNameColorList(const QList<QString> &list)
{
    QSettings settings;
    settings.beginGroup(kGroup);
    settings.setValue(kKey, QStringList(list));
    settings.endGroup();
}

} // namespace quorvel
