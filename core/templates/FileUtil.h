#pragma once

#include <QDir>
#include <QString>

namespace quorvel::model {

// Folders of the label core and small path helpers. Nothing is cached: every call searches anew.
namespace FileUtil {

// The system templates folder: inside an application bundle, beside prefix/bin, or (development
// builds only) in the source tree. When there is none, writes
// "Error: Cannot locate system template directory!" and ends the process with status 255.
QDir systemTemplatesDir();

// ~/.talv, created when missing; the home folder itself when it cannot be.
QDir manualUserTemplatesDir();

// "NAME Templates" beside NAME.app inside a bundle, else the program's configuration folder;
// created when missing and returned even when that fails.
QDir userTemplatesDir();

// The compiled translations folder, or "/" (with a warning) when there is none.
QDir translationsDir();

// The name with the extension appended unless it already ends with it (case-sensitive).
QString addExtension(const QString &name, const QString &extension);

// The file's path relative to the folder when it lies in it or below it; otherwise the name unchanged.
QString makeRelativeIfInDir(const QDir &dir, const QString &fileName);

} // namespace FileUtil

} // namespace quorvel::model
