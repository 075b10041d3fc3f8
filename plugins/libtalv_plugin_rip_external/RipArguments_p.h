#pragma once

#include <QString>

namespace rip {

// A path as one program argument: a relative path that starts with "-" would be read as an
// option, so it gets "./" in front, which names the same file.
inline QString pathArgument(const QString &path)
{
    return path.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + path : path;
}

} // namespace rip
