#pragma once

#include <QFileInfoList>
#include <QString>
#include <QStringList>

namespace talv {
namespace plugins {

enum class AutomationFileOrder {
    // Ascending file name, compared by UTF-16 code unit (upper case before lower case).
    ByName,
    // Newest modification first; files of equal time by name.
    NewestFirst,
};

// The readable regular files of a folder whose names match one of the shell wildcards
// ("*.json"), without regard to case. Hidden files, folders and other kinds of entry are left
// out; links to files are listed. A missing folder lists nothing.
QFileInfoList listAutomationFiles(
    const QString &folder, const QStringList &patterns, AutomationFileOrder order);

} // namespace plugins
} // namespace talv
