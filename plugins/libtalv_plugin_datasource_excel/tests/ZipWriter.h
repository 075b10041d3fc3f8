/*
 * Collects archive entries in memory and lays them out as a ZIP file in one pass. Adding an entry
 * packs its bytes and records their checksum and sizes at once, so the headers can later be
 * written in front of the data. Damage is done to the recorded header values of the newest entry
 * and leaves the packed bytes as they were. Writing puts the same values in the local header and
 * in the central directory, so both tell the same story, true or false.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <zlib.h>

// Writes a ZIP archive of named parts: deflated or stored entries, and, to build damaged
// packages, entries whose headers state another unpacked size, checksum or method than they hold.
class ZipWriter
{
public:
    // The values are ZIP method codes as they appear in the headers. Nothing here packs with
    // Bzip2; it can only be claimed through damageLast.
    enum Method : quint16 { Stored = 0, Deflated = 8, Bzip2 = 12 };

    // A negative statedSize means the true size is stated; 0 and above go into the headers as
    // given, whatever data holds.
    void add(const QString &name, const QByteArray &data, bool deflate = true, qint64 statedSize = -1)
    {
        Entry entry;
        entry.name = name.toUtf8();
        entry.method = deflate ? Deflated : Stored;
        // ZIP checksums cover the unpacked bytes, so this is taken from data and not from packed.
        entry.crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
        entry.size = quint32(data.size());
        entry.statedSize = statedSize >= 0 ? quint32(statedSize) : entry.size;
        entry.packed = deflate ? rawDeflate(data) : data;
        m_entries.append(entry);
    }

    // A deflated part of head, count copies of fill and tail, packed without holding it whole.
    void addFilled(const QString &name, const QByteArray &head, char fill, qint64 count,
        const QByteArray &tail, qint64 statedSize)
    {
        Entry entry;
        entry.name = name.toUtf8();
        entry.method = Deflated;
        z_stream stream {};
        // Negative window bits give a raw deflate stream without zlib header and trailer, which is
        // what a ZIP entry holds.
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        uLong crc = crc32(0, nullptr, 0);
        const QByteArray block(1 << 20, fill);
        // Checksum and compressor see the same bytes in the same order, so crc ends up covering
        // head, filling and tail as one part.
        auto feed = [&](const QByteArray &bytes, int flush) {
            crc = crc32(crc, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size()));
            stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
            stream.avail_in = uInt(bytes.size());
            char out[65536];
            // A completely filled buffer may mean more output is waiting; space left over means
            // this input is used up.
            do {
                stream.next_out = reinterpret_cast<Bytef *>(out);
                stream.avail_out = sizeof out;
                deflate(&stream, flush);
                entry.packed.append(out, int(sizeof out - stream.avail_out));
            } while (stream.avail_out == 0);
        };
        feed(head, Z_NO_FLUSH);
        // The last round may be shorter: a count of 2.5 MiB feeds two whole blocks and one half
        // block.
        for (qint64 left = count; left > 0; left -= block.size())
            feed(left >= block.size() ? block : block.left(int(left)), Z_NO_FLUSH);
        // Z_FINISH must be given even when tail is empty, or the stream lacks its end.
        feed(tail, Z_FINISH);
        deflateEnd(&stream);
        entry.crc = quint32(crc);
        entry.size = quint32(head.size() + count + tail.size());
        // Taken as it is: unlike in add, a negative value has no special meaning.
        entry.statedSize = quint32(statedSize);
        m_entries.append(entry);
    }

    // The last entry added claims another checksum or compression method than it has.
    void damageLast(quint32 crcXor, Method method)
    {
        // Needs an entry to be present. An XOR of 0 keeps the checksum, while the method is
        // replaced in any case.
        m_entries.last().crc ^= crcXor;
        m_entries.last().method = method;
    }

    bool write(const QString &path) const
    {
        QByteArray archive;
        QByteArray directory;
        for (const Entry &entry : m_entries) {
            // Taken before the local header is appended, because the directory must point at its
            // first byte.
            const quint32 offset = quint32(archive.size());

            putU32(archive, 0x04034b50);
            putU16(archive, 20);
            // With no flags set, checksum and sizes are read from this header and not from a
            // descriptor behind the data.
            putU16(archive, 0);
            putU16(archive, entry.method);
            putU16(archive, 0);
            putU16(archive, 0x21); // 1980-01-01
            putU32(archive, entry.crc);
            // The packed size stays true, so a reader can still step over an entry whose other
            // values are false.
            putU32(archive, quint32(entry.packed.size()));
            putU32(archive, entry.statedSize);
            putU16(archive, quint16(entry.name.size()));
            putU16(archive, 0);
            archive += entry.name;
            archive += entry.packed;

            putU32(directory, 0x02014b50);
            putU16(directory, 20);
            putU16(directory, 20);
            putU16(directory, 0);
            putU16(directory, entry.method);
            putU16(directory, 0);
            putU16(directory, 0x21);
            putU32(directory, entry.crc);
            putU32(directory, quint32(entry.packed.size()));
            putU32(directory, entry.statedSize);
            putU16(directory, quint16(entry.name.size()));
            putU16(directory, 0);
            putU16(directory, 0);
            putU16(directory, 0);
            putU16(directory, 0);
            putU32(directory, 0);
            putU32(directory, offset);
            directory += entry.name;
        }
        // Must be taken before the directory is appended; the end record states where it starts.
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
        QByteArray packed;
        quint16 method = Stored;
        quint32 crc = 0;
        quint32 size = 0;
        quint32 statedSize = 0;
    };

    // ZIP numbers are little-endian: 0x4b50 becomes the bytes 50 4b, "PK".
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
        // The bound depends on the stream's settings, so it follows deflateInit2. It leaves room
        // for a single Z_FINISH call, and total_out then trims the rest.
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
