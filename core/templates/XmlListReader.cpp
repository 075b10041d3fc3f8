/*
 * Opens an XML file, parses it into the caller's document and hands back the root element once its
 * tag is the expected one; a failure at any step gives one warning and a null element.
 */
#include "templates/XmlListReader_p.h"

#include <QDir>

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
    // Namespace processing is off, so the root's tag is compared as the file spells it, prefix
    // included.
    if (!doc->setContent(&file, false, &errorMsg, &errorLine, &errorColumn)) {
        qWarning().noquote() << QStringLiteral("Error: Parse error in %1 at line %2 column %3: %4")
                                    .arg(QDir::toNativeSeparators(fileName))
                                    .arg(errorLine)
                                    .arg(errorColumn)
                                    .arg(errorMsg);
        return {};
    }
    QDomElement root = doc->documentElement();
    // The match is exact and case-sensitive.
    if (root.tagName() != rootTag) {
        // A user template folder may hold many files: name the one that is wrong.
        qWarning().noquote() << QString::fromLatin1(notAFileMessage) + QStringLiteral(" (%1)").arg(
                                    QDir::toNativeSeparators(fileName));
        return {};
    }
    return root;
}

} // namespace quorvel::model::xmllist
