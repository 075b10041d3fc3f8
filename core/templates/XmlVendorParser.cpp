/*
 * Loads a vendor list file into Vendor values: the shared list helpers open the file, check its
 * root element and walk the records, and the code here supplies the element names and the
 * conversion of one node.
 */
#include "templates/XmlVendorParser.h"

#include "templates/XmlListReader_p.h"
#include "templates/XmlUtil.h"

namespace quorvel::model {

QList<Vendor> XmlVendorParser::readFile(const QString &fileName)
{
    QDomDocument doc;
    // The document is kept in this scope because root is only a handle into its tree; it must live
    // until the records have been parsed.
    const QDomElement root = xmllist::readRoot(
        fileName, QStringLiteral("Quorvel-vendors"), "Error: Not a Quorvel-vendors file.", &doc);
    return root.isNull() ? QList<Vendor>() : parseRootNode(root);
}

QList<Vendor> XmlVendorParser::parseRootNode(const QDomElement &root)
{
    return xmllist::parseRecords<Vendor>(
        root, QStringLiteral("Vendor"), [this](const QDomElement &node) { return parseVendorNode(node); });
}

Vendor XmlVendorParser::parseVendorNode(const QDomElement &node)
{
    // Brand names are not translated: templates write them as they stand.
    const QString name = XmlUtil::getStringAttr(node, QStringLiteral("name"), QString());
    const QString url = XmlUtil::getStringAttr(node, QStringLiteral("url"), QString());
    return Vendor(name, url);
}

} // namespace quorvel::model
