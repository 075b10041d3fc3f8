#include "RipOutput_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

FreshOutput::FreshOutput(const QString &path)
    : m_path(path)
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
    const QString aside = freeSiblingName(m_path, QStringLiteral("earlier-run"));
    if (!QFile::rename(m_path, aside)) {
        *error = QStringLiteral("Could not move aside the output of an earlier run: %1").arg(m_path);
        return false;
    }
    m_aside = aside;
    return true;
}

bool FreshOutput::finish(bool runSucceeded, QStringList *warnings)
{
    const bool written = QFileInfo(m_path).isFile();
    if (runSucceeded && written) {
        if (!m_aside.isEmpty() && !QFile::remove(m_aside) && warnings)
            warnings->append(
                QStringLiteral("Could not remove the output of an earlier run: %1").arg(m_aside));
        m_aside.clear();
        return true;
    }
    // What a failed run wrote under the output name is no output of anything, whether or not
    // an earlier one was there.
    if (existsAt(m_path) && !QFileInfo(m_path).isDir())
        QFile::remove(m_path);
    restore(warnings);
    return false;
}

void FreshOutput::restore(QStringList *warnings)
{
    if (m_aside.isEmpty())
        return;
    // What a failed run left in its place is no output of anything.
    if (existsAt(m_path) && !QFileInfo(m_path).isDir())
        QFile::remove(m_path);
    if (!QFile::rename(m_aside, m_path) && warnings)
        warnings->append(QStringLiteral("Could not put back the output of an earlier run: %1 is still at %2")
                             .arg(m_path, m_aside));
    m_aside.clear();
}

} // namespace rip
