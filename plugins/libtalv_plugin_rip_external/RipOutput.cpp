#include "RipOutput_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <sys/stat.h>

namespace rip {

using talv::process::ProcessResult;

void insertExit(QVariantMap &metadata, const ProcessResult &run, const QString &prefix)
{
    const auto key = [&](const char *name) {
        const QString word = QLatin1String(name);
        return prefix.isEmpty() ? word : prefix + word.at(0).toUpper() + word.mid(1);
    };
    if (run.outcome == ProcessResult::Outcome::Exited)
        metadata.insert(key("exitCode"), run.exitCode);
    else if (run.outcome == ProcessResult::Outcome::Crashed)
        metadata.insert(key("exitSignal"), run.signal);
}

bool existsAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString freeSiblingName(const QString &path, const QString &tag)
{
    const QFileInfo info(path);
    const QString base = QLatin1Char('.') + info.fileName() + QLatin1Char('.') + tag;
    QString candidate = info.dir().filePath(base);
    for (int n = 1; existsAt(candidate); ++n)
        candidate = info.dir().filePath(base + QLatin1Char('-') + QString::number(n));
    return candidate;
}

namespace {

// Whether the two files hold the same bytes; false when either cannot be read.
bool sameContent(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size())
        return false;
    while (!first.atEnd()) {
        const QByteArray chunk = first.read(1 << 20);
        if (chunk.isEmpty() || chunk != second.read(chunk.size()))
            return false;
    }
    return true;
}

// Puts `from` in the place of `to`, replacing what is there.
bool replaceWith(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

bool sameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    struct stat first = {};
    struct stat second = {};
    if (::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

bool FreshOutput::Identity::operator==(const Identity &other) const
{
    return device == other.device && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

bool FreshOutput::identityOf(const QString &path, Identity *identity)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    identity->device = qint64(info.st_dev);
    identity->inode = qint64(info.st_ino);
    identity->size = qint64(info.st_size);
    identity->modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    identity->changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return true;
}

FreshOutput::FreshOutput(const QString &path, const QStringList &inputs)
    : m_path(path)
    , m_inputs(inputs)
{ }

FreshOutput::~FreshOutput()
{
    restore(nullptr);
}

bool FreshOutput::setAside(QString *error)
{
    if (!existsAt(m_path))
        return true;
    const QFileInfo info(m_path);
    if (info.isDir() && !info.isSymLink()) {
        *error = QStringLiteral("RIP output path is a folder: %1").arg(m_path);
        return false;
    }
    for (const QString &input : std::as_const(m_inputs)) {
        if (!sameFile(m_path, input))
            continue;
        // The run reads this file: it stays, and a copy keeps what was there.
        const QString copy = freeSiblingName(m_path, QStringLiteral("earlier-run"));
        if (!identityOf(m_path, &m_before) || !QFile::copy(m_path, copy)) {
            QFile::remove(copy);
            *error = QStringLiteral("Could not keep a copy of %1, which the RIP run reads and is to replace.")
                         .arg(m_path);
            return false;
        }
        m_input = true;
        m_aside = copy;
        return true;
    }
    const QString aside = freeSiblingName(m_path, QStringLiteral("earlier-run"));
    if (!QFile::rename(m_path, aside)) {
        *error = QStringLiteral("Could not move aside the output of an earlier run: %1").arg(m_path);
        return false;
    }
    m_aside = aside;
    return true;
}

bool FreshOutput::isWritten() const
{
    if (!QFileInfo(m_path).isFile())
        return false;
    if (!m_input)
        return true;
    // Rewritten in place or replaced: either the file system says so, or its bytes do (a rewrite
    // within the clock's resolution leaves the times as they were).
    Identity now;
    return !identityOf(m_path, &now) || !(now == m_before) || !sameContent(m_path, m_aside);
}

bool FreshOutput::finish(bool runSucceeded, QStringList *warnings)
{
    if (runSucceeded && isWritten()) {
        if (!m_aside.isEmpty() && !QFile::remove(m_aside) && warnings)
            warnings->append(
                QStringLiteral("Could not remove the output of an earlier run: %1").arg(m_aside));
        m_aside.clear();
        return true;
    }
    // What a failed run wrote under the output name is no output of anything, whether or not
    // an earlier one was there; a file the run reads is put back as it was instead.
    if (!m_input && existsAt(m_path) && !QFileInfo(m_path).isDir())
        QFile::remove(m_path);
    restore(warnings);
    return false;
}

void FreshOutput::restore(QStringList *warnings)
{
    if (m_aside.isEmpty())
        return;
    if (m_input) {
        // Unchanged, the copy is not needed; changed, the copy takes its place again.
        Identity now;
        const bool unchanged = identityOf(m_path, &now) && now == m_before && sameContent(m_path, m_aside);
        if (unchanged ? QFile::remove(m_aside) : replaceWith(m_aside, m_path)) {
            m_aside.clear();
            return;
        }
        if (warnings)
            warnings->append(QStringLiteral("Could not put back %1 as it was before the run: it is still at %2")
                                 .arg(m_path, m_aside));
        m_aside.clear();
        return;
    }
    // What a failed run left in its place is no output of anything.
    if (existsAt(m_path) && !QFileInfo(m_path).isDir())
        QFile::remove(m_path);
    if (!QFile::rename(m_aside, m_path) && warnings)
        warnings->append(QStringLiteral("Could not put back the output of an earlier run: %1 is still at %2")
                             .arg(m_path, m_aside));
    m_aside.clear();
}

void RunEnd::end()
{
    talv::process::endProcessGroupOf(m_group);
    m_group = 0;
}

} // namespace rip
