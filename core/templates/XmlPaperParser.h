#pragma once

#include "templates/Paper.h"

#include <QDomElement>
#include <QList>
#include <QString>

namespace quorvel::model {

// Reads a "Quorvel-paper-sizes" list file. Registering the records is the template database's work.
class XmlPaperParser
{
public:
    XmlPaperParser() = default;

    // The records in document order; empty, after one warning, when the file cannot be read,
    // parsed or is not such a list.
    QList<Paper> readFile(const QString &fileName);
    QList<Paper> parseRootNode(const QDomElement &root);
    Paper parsePaperSizeNode(const QDomElement &node);
};

} // namespace quorvel::model
