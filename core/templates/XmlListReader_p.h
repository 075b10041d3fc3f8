#pragma once

// Shared scheme of the XML file readers (templates and the paper, category and vendor lists):
// open, parse, check the root, then read every record element under it.

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QList>
#include <QString>

namespace quorvel::model::xmllist {

// Opens and parses fileName; a null element (after one warning) when it cannot be read,
// parsed or does not have the expected root.
QDomElement readRoot(
    const QString &fileName, const QString &rootTag, const char *notAFileMessage, QDomDocument *doc);

// Reads the record children of root with parse, warning about any other node but comments.
template<typename Record, typename Parse>
QList<Record> parseRecords(const QDomElement &root, const QString &recordTag, Parse parse)
{
    QList<Record> records;
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement() && node.toElement().tagName() == recordTag)
            records.append(parse(node.toElement()));
        else if (!node.isComment())
            qWarning() << "Warning: bad element: " << node.toElement().tagName() << ", Ignored.";
    }
    return records;
}

} // namespace quorvel::model::xmllist
