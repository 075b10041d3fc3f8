#pragma once

#include "templates/Vendor.h"

#include <QDomElement>
#include <QList>
#include <QString>

namespace quorvel::model {

// Reads a "Quorvel-vendors" list file. Registering the records is the template database's work.
class XmlVendorParser
{
public:
    XmlVendorParser() = default;

    // The records in document order; empty, after one warning, when the file cannot be read,
    // parsed or is not such a list.
    QList<Vendor> readFile(const QString &fileName);
    QList<Vendor> parseRootNode(const QDomElement &root);
    Vendor parseVendorNode(const QDomElement &node);
};

} // namespace quorvel::model
