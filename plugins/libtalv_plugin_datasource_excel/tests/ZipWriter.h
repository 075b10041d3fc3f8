#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <zlib.h>

// Writes a ZIP archive of named parts: deflated or stored entries, and, to build damaged
// packages, an entry whose central directory states another unpacked size than it holds.
class ZipWriter
{
public:
    void add(const QString &name, const QByteArray &data, bool deflate = true, qint64 statedSize = -1)
    {
        m_entries.append({ name.toUtf8(), data, deflate, statedSize });
    }

    bool write(const QString &path) const
    {
        QByteArray archive;
        QByteArray directory;
        for (const Entry &entry : m_entries) {
            const quint32 crc = quint32(
                crc32(0, reinterpret_cast<const Bytef *>(entry.data.constData()), uInt(entry.data.size())));
            const QByteArray packed = entry.deflate ? rawDeflate(entry.data) : entry.data;
            const quint32 offset = quint32(archive.size());
            const quint16 method = entry.deflate ? 8 : 0;
            const quint32 size = quint32(entry.data.size());
            const quint32 stated = entry.statedSize >= 0 ? quint32(entry.statedSize) : size;

            putU32(archive, 0x04034b50);
            putU16(archive, 20);
            putU16(archive, 0);
            putU16(archive, method);
            putU16(archive, 0);
            putU16(archive, 0x21); // 1980-01-01
            putU32(archive, crc);
            putU32(archive, quint32(packed.size()));
            putU32(archive, stated);
            putU16(archive, quint16(entry.name.size()));
            putU16(archive, 0);
            archive += entry.name;
            archive += packed;

            putU32(directory, 0x02014b50);
            putU16(directory, 20);
            putU16(directory, 20);
            putU16(directory, 0);
            putU16(directory, method);
            putU16(directory, 0);
            putU16(directory, 0x21);
            putU32(directory, crc);
            putU32(directory, quint32(packed.size()));
            putU32(directory, stated);
            putU16(directory, quint16(entry.name.size()));
            putU16(directory, 0);
            putU16(directory, 0);
            putU16(directory, 0);
            putU16(directory, 0);
            putU32(directory, 0);
            putU32(directory, offset);
            directory += entry.name;
        }
        const quint32 directoryOffset = quint32(archive.size());
        archive += directory;
        putU32(archive, 0x06054b50);
        putU16(archive, 0);
        putU16(archive, 0);
        putU16(archive, quint16(m_entries.size()));
        putU16(archive, quint16(m_entries.size()));
        putU32(archive, quint32(directory.size()));
        putU32(archive, directoryOffset);
        putU16(archive, 0);

        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(archive) == archive.size();
    }

private:
    struct Entry
    {
        QByteArray name;
        QByteArray data;
        bool deflate;
        qint64 statedSize;
    };

    static void putU16(QByteArray &out, quint16 value)
    {
        out.append(char(value & 0xff));
        out.append(char(value >> 8));
    }

    static void putU32(QByteArray &out, quint32 value)
    {
        putU16(out, quint16(value & 0xffff));
        putU16(out, quint16(value >> 16));
    }

    static QByteArray rawDeflate(const QByteArray &data)
    {
        z_stream stream {};
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        QByteArray out(int(deflateBound(&stream, uLong(data.size()))), '\0');
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
        stream.avail_in = uInt(data.size());
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = uInt(out.size());
        deflate(&stream, Z_FINISH);
        out.resize(int(stream.total_out));
        deflateEnd(&stream);
        return out;
    }

    QList<Entry> m_entries;
};
