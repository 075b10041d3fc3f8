/*
 * Turns a paper size list file into Paper records: readFile() gets the checked root,
 * parseRootNode() walks its children and parsePaperSizeNode() builds one record from each
 * Paper-size element.
 */
#include "templates/XmlPaperParser.h"

#include "templates/XmlListReader_p.h"
#include "templates/XmlUtil.h"

namespace quorvel::model {

QList<Paper> XmlPaperParser::readFile(const QString &fileName)
{
    QDomDocument doc;
    const QDomElement root = xmllist::readRoot(
        fileName, QStringLiteral("Quorvel-paper-sizes"), "Error: Not a Quorvel-paper-sizes file.", &doc);
    return root.isNull() ? QList<Paper>() : parseRootNode(root);
}

QList<Paper> XmlPaperParser::parseRootNode(const QDomElement &root)
{
    return xmllist::parseRecords<Paper>(root, QStringLiteral("Paper-size"),
        [this](const QDomElement &node) { return parsePaperSizeNode(node); });
}

Paper XmlPaperParser::parsePaperSizeNode(const QDomElement &node)
{
    const QString id = XmlUtil::getStringAttr(node, QStringLiteral("id"), QString());
    const QString name = XmlUtil::getI18nAttr(node, QStringLiteral("name"), QString());
    const Distance width = XmlUtil::getLengthAttr(node, QStringLiteral("width"), Distance());
    const Distance height = XmlUtil::getLengthAttr(node, QStringLiteral("height"), Distance());
    // Both texts have a default, so an entry without "pwg_class" counts as "iso" and one without
    // "type" as a sheet, with no warning for the latter.
    const QString pwgClass = XmlUtil::getStringAttr(node, QStringLiteral("pwg_class"), QStringLiteral("iso"));
    const QString typeText = XmlUtil::getStringAttr(node, QStringLiteral("type"), QStringLiteral("sheet"));

    // The two type words are matched exactly: "Envelope" with a capital warns and stays SHEET.
    Paper::Type type = Paper::SHEET;
    if (typeText == QLatin1String("envelope"))
        type = Paper::ENVELOPE;
    else if (typeText != QLatin1String("sheet"))
        qWarning() << "Warning: unknown paper type: " << typeText << ".";

    return Paper(id, name, width, height, pwgClass, type);
}

} // namespace quorvel::model
