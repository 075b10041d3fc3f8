#pragma once

// PNG files of any size, every pixel the same grey, written row by row: a picture larger than
// an image reader's limit can be made without holding it in memory.

#include <QByteArray>
#include <QtEndian>

#include <zlib.h>

namespace imagetest {

inline void appendPngChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    char length[4];
    qToBigEndian<quint32>(quint32(data.size()), length);
    png.append(length, 4);
    const QByteArray body = QByteArray(type, 4) + data;
    png.append(body);
    char crc[4];
    qToBigEndian<quint32>(
        quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))), crc);
    png.append(crc, 4);
}

// An 8-bit RGB PNG of width x height pixels. With whole false only the first row is written:
// enough for a reader to learn the size, not to read the picture.
inline QByteArray greyPng(int width, int height, bool whole = true)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 2; // RGB
    appendPngChunk(png, "IHDR", header);

    QByteArray row(1 + 3 * qsizetype(width), char(0x80));
    row[0] = 0; // no filter
    const int rows = whole ? height : 1;
    z_stream stream {};
    deflateInit(&stream, Z_BEST_SPEED);
    QByteArray packed;
    char buffer[1 << 16];
    for (int y = 0; y < rows; ++y) {
        stream.next_in = reinterpret_cast<Bytef *>(row.data());
        stream.avail_in = uInt(row.size());
        const int flush = y + 1 == rows ? Z_FINISH : Z_NO_FLUSH;
        int status = Z_OK;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer);
            stream.avail_out = sizeof buffer;
            status = deflate(&stream, flush);
            packed.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    }
    deflateEnd(&stream);
    appendPngChunk(png, "IDAT", packed);
    appendPngChunk(png, "IEND", QByteArray());
    return png;
}

} // namespace imagetest
