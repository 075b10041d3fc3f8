#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace quorvel::library {

// Upper bounds for the files the tools read whole. Reusable objects, catalogues and snapshots
// come from outside (shared, imported, copied around), so a file beyond these is refused as
// unreadable instead of being loaded into memory.
inline constexpr qint64 MaxAssetFileBytes = 64 * 1024 * 1024;
inline constexpr qint64 MaxCatalogFileBytes = 16 * 1024 * 1024;
inline constexpr qint64 MaxSnapshotFileBytes = 64 * 1024 * 1024;

// UTC ISO 8601 with milliseconds and "Z", e.g. 2026-12-17T10:53:26.123Z.
QString isoUtc(const QDateTime &time);
QString isoUtcNow();

// The whole file when it opens and holds at most maxBytes; false otherwise (*bytes untouched).
bool readBoundedFile(const QString &path, qint64 maxBytes, QByteArray *bytes);
// The root object of a bounded JSON file; an empty object when the file cannot be read, is too
// large, is not JSON or does not hold an object. *readable tells the first case apart.
QJsonObject readJsonObjectFile(const QString &path, qint64 maxBytes, bool *readable = nullptr);

// Indented JSON (four blanks per level, keys in ascending order, a final line feed).
QByteArray indentedJson(const QJsonObject &object);

// Writes a file that must not exist yet: the name is claimed exclusively first, so a file that
// appeared meanwhile is never replaced; false when it exists or the write fails (then nothing
// is left at the path).
bool writeNewFile(const QString &path, const QByteArray &bytes);
// Streams source into target through a temporary sibling of the target; an existing target is
// replaced only when the whole copy succeeded.
bool copyFileReplacing(const QString &source, const QString &target);

// True when both paths name the same existing file.
bool isSameFile(const QString &a, const QString &b);

} // namespace quorvel::library
