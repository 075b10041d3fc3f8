#include "XmlDataSourcePlugin.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QFile>

#include <QXmlStreamReader>
#include <talv/plugins/RegularFile.h>

using talv::plugins::DataSourceConfig;

namespace {

const talv::plugins::PluginIdentity identity = {
    "com.talv.plugins.datasource.xml",
    "XML Data Source",
    "data-source",
    "xml variable-data record-element attributes child-elements",
    "XML data source plugin initialized.",
    "XML data source plugin shut down.",
};

// Every element of the tree whose tag name is name, in document order (pre-order, so an outer
// match comes before the matches nested in it). Names are compared as written, prefix included.
void collectElements(const QDomElement &root, const QString &name, QList<QDomElement> &found)
{
    QDomElement element = root;
    while (!element.isNull()) {
        if (element.tagName() == name)
            found.append(element);
        QDomElement next = element.firstChildElement();
        if (next.isNull()) {
            // Climb until a following sibling exists or the walk is back at the root.
            QDomElement up = element;
            while (!up.isNull() && up != root && up.nextSiblingElement().isNull())
                up = up.parentNode().toElement();
            next = (up.isNull() || up == root) ? QDomElement() : up.nextSiblingElement();
        }
        element = next;
    }
}

// Building a document tree takes far more than linear time in the nesting depth (a file nested
// 20000 levels deep takes seconds, 200000 levels hours), so deeper files are refused first.
// Other faults are left to the document parser, which reports them in its own words.
bool nestedTooDeeply(const QByteArray &bytes, qint64 &line, qint64 &column, QString &message)
{
    const int maxDepth = 512;
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > maxDepth) {
            line = xml.lineNumber();
            column = xml.columnNumber();
            message = QStringLiteral("elements nested deeper than %1 levels").arg(maxDepth);
            return true;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return false;
}

} // namespace

XmlDataSourcePlugin::XmlDataSourcePlugin()
    : DataSourcePlugin(identity)
{ }

bool XmlDataSourcePlugin::open(const DataSourceConfig &config)
{
    clearStore();

    // Binary: the XML parser turns line ends into line feeds itself, and text mode would drop
    // carriage-return bytes out of UTF-16 text.
    QFile file;
    // A device or a pipe would be read for ever or block the open: not opened either.
    if (!talv::plugins::openRegularFile(config.source, file)) {
        log().error(QStringLiteral("Could not open XML data source: ") + config.source);
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    QDomDocument document;
    QString parseMessage;
    qint64 line = 0;
    qint64 column = 0;
    bool parsed = !nestedTooDeeply(bytes, line, column, parseMessage);
    if (parsed) {
        int domLine = 0;
        int domColumn = 0;
        parsed = document.setContent(bytes, false, &parseMessage, &domLine, &domColumn);
        line = domLine;
        column = domColumn;
    }
    if (!parsed) {
        log().error(QStringLiteral("Could not parse XML data source at %1:%2: %3")
                     .arg(QString::number(line), QString::number(column), parseMessage));
        return false;
    }

    const QString recordElement = textOption(config, "recordElement", QStringLiteral("record"));
    const bool includeAttributes = flagOption(config, "includeAttributes", true);
    const QString attributePrefix = textOption(config, "attributePrefix", QStringLiteral("@"));
    const bool includeChildText = flagOption(config, "includeChildText", true);
    const QString childSeparator = textOption(config, "childSeparator", QStringLiteral(" "));

    const QDomElement root = document.documentElement();
    QList<QDomElement> candidates;
    if (recordElement.isEmpty()) {
        for (QDomElement child = root.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            candidates.append(child);
    } else {
        collectElements(root, recordElement, candidates);
    }

    for (const QDomElement &candidate : qAsConst(candidates)) {
        const QVariantMap record = recordFromElement(
            candidate, includeAttributes, attributePrefix, includeChildText, childSeparator);
        if (!record.isEmpty())
            appendRecord(record);
    }

    if (recordList.isEmpty()) {
        log().error(QStringLiteral("XML data source did not produce records using element '%1'.")
                     .arg(recordElement.isEmpty() ? QStringLiteral("<root children>") : recordElement));
        return false;
    }
    return true;
}

QVariantMap XmlDataSourcePlugin::recordFromElement(const QDomElement &element, bool includeAttributes,
    const QString &attributePrefix, bool includeChildText, const QString &childSeparator) const
{
    QVariantMap record;
    if (includeAttributes) {
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            record.insert(attributePrefix + attribute.name(), attribute.value());
        }
    }
    if (!includeChildText)
        return record;

    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        QStringList pieces;
        // Only the child's own text and CDATA nodes; text of deeper elements is not read.
        for (QDomNode node = child.firstChild(); !node.isNull(); node = node.nextSibling()) {
            if (!node.isText() && !node.isCDATASection())
                continue;
            const QString piece = node.nodeValue().trimmed();
            if (!piece.isEmpty())
                pieces.append(piece);
        }
        if (pieces.isEmpty())
            continue;
        const QString value = pieces.join(childSeparator);
        const QString key = child.tagName();
        const QString stored = record.value(key).toString();
        record.insert(key, stored.isEmpty() ? value : stored + childSeparator + value);
    }
    return record;
}
