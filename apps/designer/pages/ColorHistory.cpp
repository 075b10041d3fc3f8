#include "pages/ColorHistory.h"

#include <QSettings>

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

namespace {

// An entry is "name:#rrggbb"; the name may hold colons of its own (spot colour names do), the
// colour never does. An entry without a colon is a colour alone.
struct HistoryEntry
{
    QString name;
    QString color;
    bool named;
};

HistoryEntry splitEntry(const QString &entry)
{
    const qsizetype colon = entry.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return { QString(), entry, false };
    return { entry.left(colon), entry.mid(colon + 1), true };
}

} // namespace

QList<QColor> ColorHistory::getColors()
{
    QList<QColor> colors;
    for (const QString &entry : readNameColorList())
        colors.append(QColor::fromString(splitEntry(entry).color));
    return colors;
}

QList<QString> ColorHistory::getNames()
{
    QList<QString> names;
    for (const QString &entry : readNameColorList()) {
        const HistoryEntry split = splitEntry(entry);
        names.append(split.named ? split.name : tr("color %1").arg(entry));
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
