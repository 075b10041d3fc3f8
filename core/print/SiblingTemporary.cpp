#include "print/SiblingTemporary.h"

#include <talv/plugins/DurableFile.h>

#include <unistd.h>

namespace talv::print {

QString createSiblingTemporary(const QString &target, QString *reason, int *heldFd)
{
    // The names and the lock of the one temporary-sibling rule, whose leftovers the next run removes.
    QString temporary;
    int fd = -1;
    if (!talv::plugins::createTemporarySibling(target, false, &temporary, &fd, reason))
        return QString();
    if (heldFd)
        *heldFd = fd;
    else
        ::close(fd);
    return temporary;
}

} // namespace talv::print
