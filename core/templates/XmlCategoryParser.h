#pragma once

#include "templates/Category.h"

#include <QDomElement>
#include <QList>
#include <QString>

namespace quorvel::model {

// Reads a "Quorvel-categories" list file. Registering the records is the template database's work.
class XmlCategoryParser
{
public:
    XmlCategoryParser() = default;

    // The records in document order; empty, after one warning, when the file cannot be read,
    // parsed or is not such a list.
    QList<Category> readFile(const QString &fileName);
    QList<Category> parseRootNode(const QDomElement &root);
    Category parseCategoryNode(const QDomElement &node);
};

} // namespace quorvel::model
