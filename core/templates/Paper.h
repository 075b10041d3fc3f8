#pragma once

#include "templates/Distance.h"

#include <QString>

namespace quorvel::model {

// A named paper size of the template database. Templates refer to it by id.
class Paper
{
public:
    enum Type { SHEET = 0, ENVELOPE = 1 };

    Paper() = default;
    Paper(const QString &id, const QString &name, Distance width, Distance height, const QString &pwgClass,
        Type type);

    QString id() const { return m_id; }
    QString name() const { return m_name; }
    Distance width() const { return m_width; }
    Distance height() const { return m_height; }
    QString pwgClass() const { return m_pwgClass; }
    Type type() const { return m_type; }

    // The PWG size class decides: "iso" is an ISO size, "na" a North American one.
    bool isSizeIso() const;
    bool isSizeUs() const;

    // Longer than any sheet or roll section a printer takes (the longest label of the printer
    // profiles is 10 m). A length or place beyond it comes from a damaged or hostile file, and
    // output cannot hold it: the PDF writer writes such numbers as garbage.
    static constexpr Distance maxLength() { return Distance::mm(100000); }

private:
    QString m_id;
    QString m_name;
    Distance m_width;
    Distance m_height;
    QString m_pwgClass;
    Type m_type = SHEET;
};

} // namespace quorvel::model
