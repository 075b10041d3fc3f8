#pragma once

// What the OKI tests share: media files written into the folders the plug-in reads, and the ids
// of a media list.

#include <talv/plugins/MediaProfile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtTest>

// Writes the whole text, making the file's folder; a failure fails the calling test.
inline void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), qint64(text.size()));
}

inline QStringList ids(const QList<talv::plugins::MediaProfile> &media)
{
    QStringList list;
    for (const talv::plugins::MediaProfile &m : media)
        list.append(m.id);
    return list;
}
