/*
 * Turns a category list file into Category records: readFile() gets the checked root,
 * parseRootNode() walks its children and parseCategoryNode() builds one record from each Category
 * element.
 */
#include "templates/XmlCategoryParser.h"

#include "templates/XmlListReader_p.h"
#include "templates/XmlUtil.h"

namespace quorvel::model {

QList<Category> XmlCategoryParser::readFile(const QString &fileName)
{
    QDomDocument doc;
    const QDomElement root = xmllist::readRoot(
        fileName, QStringLiteral("Quorvel-categories"), "Error: Not a Quorvel-categories file.", &doc);
    return root.isNull() ? QList<Category>() : parseRootNode(root);
}

QList<Category> XmlCategoryParser::parseRootNode(const QDomElement &root)
{
    return xmllist::parseRecords<Category>(root, QStringLiteral("Category"),
        [this](const QDomElement &node) { return parseCategoryNode(node); });
}

Category XmlCategoryParser::parseCategoryNode(const QDomElement &node)
{
    // A missing attribute becomes an empty string, and the record is still returned.
    const QString id = XmlUtil::getStringAttr(node, QStringLiteral("id"), QString());
    const QString name = XmlUtil::getI18nAttr(node, QStringLiteral("name"), QString());
    return Category(id, name);
}

} // namespace quorvel::model
