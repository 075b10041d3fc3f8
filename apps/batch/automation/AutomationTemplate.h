#pragma once

// Where an automation job's template project lies, and the checks made before it is read.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace talv::batch {

// The job's "template": an absolute path as it is, a relative one beside the job file (the
// folder part of jobPath as given, so itself relative to the current folder when jobPath is).
QString resolvedAutomationTemplatePath(const QString &jobPath, const QString &templatePath);

// The merge files a project document would open while it is read: the "src" of every root
// "Merge" element of a file kind, resolved as the project readers resolve it (against the
// project's folder, in a current and in a version-3 document alike), also in a gzip file. Empty src values
// and documents that do not parse give nothing; the reader reports those.
QStringList automationTemplateMergePaths(const QByteArray &document, const QString &projectFolder);

// Refuses, before the project reader touches them, a template path and any merge path of the
// template that exist but are not regular files (a folder, a pipe, a device): reading one
// could block the run or read what no label project holds. A missing template is left to the
// reader; a missing merge file does no harm, since the job's records replace it.
bool checkAutomationTemplateFiles(const QString &templatePath, QString &error);

} // namespace talv::batch
