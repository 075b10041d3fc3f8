#pragma once

#include <QString>

namespace quorvel::model {

// A vendor (brand) of product templates and its web address.
class Vendor
{
public:
    Vendor() = default;
    Vendor(const QString &name, const QString &url)
        : m_name(name)
        , m_url(url)
    { }

    QString name() const { return m_name; }
    QString url() const { return m_url; }

private:
    QString m_name;
    QString m_url;
};

} // namespace quorvel::model
