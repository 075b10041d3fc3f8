#include "templates/XmlListReader_p.h"

namespace quorvel::model::xmllist {

QDomElement readRoot(
    const QString &fileName, const QString &rootTag, const char *notAFileMessage, QDomDocument *doc)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "Error: Cannot read file " << fileName << ": " << file.errorString();
        return {};
    }
    QString errorMsg;
    int errorLine = 0;
    int errorColumn = 0;
    if (!doc->setContent(&file, false, &errorMsg, &errorLine, &errorColumn)) {
        qWarning() << "Error: Parse error at line " << errorLine << "column " << errorColumn << ": "
                   << errorMsg;
        return {};
    }
    QDomElement root = doc->documentElement();
    if (root.tagName() != rootTag) {
        qWarning() << notAFileMessage;
        return {};
    }
    return root;
}

} // namespace quorvel::model::xmllist
