#include "print/SiblingTemporary.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace talv::print {

QString createSiblingTemporary(const QString &target, QString *reason)
{
    int lastError = 0;
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString candidate = target
            + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate64() & 0xffffffffffULL, 10, 36,
                QLatin1Char('0'));
        const int fd = ::open(QFile::encodeName(candidate).constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        lastError = errno;
        if (lastError != EEXIST)
            break;
    }
    if (reason)
        *reason = QString::fromLocal8Bit(std::strerror(lastError));
    return QString();
}

} // namespace talv::print
