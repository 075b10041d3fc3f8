#pragma once

#include <QString>
#include <QStringList>

namespace talv {
namespace plugins {

// One audited queue folder of a production workspace.
struct QueueSpec
{
    // Name reported in the results, such as "print-spool.processing".
    QString name;
    // Folder relative to the workspace, with "/" separators.
    QString folder;
    // File-name wildcards listed in the folder.
    QStringList patterns;
    // Whether old files of this queue are reported as stale jobs.
    bool staleCheck = false;
};

} // namespace plugins
} // namespace talv
