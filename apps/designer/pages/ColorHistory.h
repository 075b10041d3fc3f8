#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

namespace quorvel {

// The colours most recently chosen in any colour popup, shared by the whole process. The list
// lives only in the settings store ("ColorHistory"/"colors", oldest first, at most 9 entries
// "name:#rrggbb") and is read afresh by every call, so all windows see one history.
class ColorHistory : public QObject
{
    Q_OBJECT

public:
    // Created on first use and kept until the process ends.
    static ColorHistory *instance();

    // Adds the entry, or moves an equal one to the newest place, then emits changed().
    void addColor(const QColor &color, const QString &name);

    // The colours and names of the readable entries, oldest first; position j of one list
    // belongs to position j of the other.
    QList<QColor> getColors();
    QList<QString> getNames();

signals:
    void changed();

private:
    ColorHistory() = default;

    QList<QString> readNameColorList();
    void writeNameColorList(const QList<QString> &list);
};

} // namespace quorvel
