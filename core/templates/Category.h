#pragma once

#include <QString>

namespace quorvel::model {

// A template category: the id templates name and its display name (translated when read).
class Category
{
public:
    Category() = default;
    Category(const QString &id, const QString &name)
        : m_id(id)
        , m_name(name)
    { }

    QString id() const { return m_id; }
    QString name() const { return m_name; }

private:
    QString m_id;
    QString m_name;
};

} // namespace quorvel::model
