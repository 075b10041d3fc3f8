/*
 * Refuses a template, or a merge source named in it, that exists but is not a regular file. The
 * template's bytes are inflated if needed and parsed as XML, its file-based merge sources become
 * absolute paths, and each path is tested in turn. What is missing or cannot be parsed passes
 * without an error. The check belongs before the template is loaded, since opening something like
 * a FIFO can block.
 */
#include "automation/AutomationTemplate.h"

#include "format/XmlLabelParser.h"
#include "merge/Factory.h"

#include <talv/plugins/AutomationJobVerdict.h>
#include <talv/plugins/RegularFile.h>

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>

namespace talv::batch {

QString resolvedAutomationTemplatePath(const QString &jobPath, const QString &templatePath)
{
    return talv::plugins::automationJobTemplatePath(jobPath, templatePath);
}

QStringList automationTemplateMergePaths(const QByteArray &document, const QString &projectFolder)
{
    QByteArray xml = document;
    // These two bytes open a gzip stream; any other document is parsed as it stands.
    if (xml.startsWith("\x1f\x8b")) {
        // The reader's own inflation, with its size bound: a document it would refuse is not
        // worth a scan.
        QByteArray inflated;
        bool tooLarge = false;
        bool complete = false;
        quorvel::model::XmlLabelParser::gunzip(document, inflated, &tooLarge, &complete);
        if (tooLarge || !complete)
            return {};
        xml = inflated;
    }
    QDomDocument dom;
    if (!dom.setContent(xml))
        return {};
    const QDomElement root = dom.documentElement();

    // Both readers, the current and the version-3 one, take a relative name against the
    // project's folder.
    QStringList paths;
    for (QDomElement merge = root.firstChildElement(QStringLiteral("Merge")); !merge.isNull();
         merge = merge.nextSiblingElement(QStringLiteral("Merge"))) {
        const QString type = merge.attribute(QStringLiteral("type"), QStringLiteral("None"));
        const QString src = merge.attribute(QStringLiteral("src"));
        // An empty src must be skipped: it would resolve to the project folder itself, which
        // exists and is not a file, and so refuse the template.
        if (src.isEmpty() || quorvel::merge::Factory::idToType(type) != quorvel::merge::Factory::FileSource)
            continue;
        // With the folder /jobs/labels, "../data/a.csv" becomes /jobs/data/a.csv; an absolute src
        // ignores the folder.
        paths.append(QDir::cleanPath(QDir(projectFolder).absoluteFilePath(src)));
    }
    return paths;
}

bool checkAutomationTemplateFiles(const QString &templatePath, QString &error)
{
    const QFileInfo info(templatePath);
    if (!info.exists())
        return true;
    if (!info.isFile()) {
        error = QStringLiteral("automation job template '%1' is not a regular file.").arg(templatePath);
        return false;
    }
    QFile file;
    if (!talv::plugins::openRegularFile(templatePath, file))
        return true; // the reader says why
    // Links are resolved first, so relative sources are looked for beside the real template and
    // not beside a link to it.
    const QString folder = QFileInfo(info.canonicalFilePath()).absolutePath();
    const QStringList mergePaths = automationTemplateMergePaths(file.readAll(), folder);
    for (const QString &path : mergePaths) {
        const QFileInfo merge(path);
        // A missing source is no fault, as the render replaces the template's merge with its own
        // CSV. The first unsuitable one ends the check.
        if (merge.exists() && !merge.isFile()) {
            error = QStringLiteral("automation job template merge source '%1' is not a regular file.")
                        .arg(path);
            return false;
        }
    }
    return true;
}

} // namespace talv::batch
