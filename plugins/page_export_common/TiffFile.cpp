#include "TiffFile.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace talv {
namespace plugins {

namespace {

// TIFF's LZW as libtiff reads it: codes of 9 to 12 bits, most significant bit first, a Clear
// code first in each strip and whenever the table is full, the width growing one code early.
class LzwEncoder
{
public:
    LzwEncoder()
        : mSlots(new quint32[kSlots])
        , mRunCodes(new quint16[256 * kRunLength])
    {
        for (int byte = 0; byte < 256; ++byte)
            mRunCodes[size_t(byte) * kRunLength + 1] = quint16(byte);
    }

    // Appends the code of `size` bytes, one strip, at the end of `out`.
    void encode(const uchar *in, size_t size, std::vector<uchar> *out)
    {
        // At most 12 bits a byte, and a Clear code in every table.
        const size_t room = size + size / 2 + 16;
        if (mRoom < room) {
            mBuffer.reset(new uchar[room]);
            mRoom = room;
        }
        mWrite = mBuffer.get();
        mBits = 0;
        mPending = 0;
        restart();
        put(kClear);
        int prefix = 0;
        size_t i = startPrefix(in, size, 0, &prefix);
        while (i < size) {
            const uchar byte = in[i];
            const quint32 key = (quint32(prefix) << 8) | byte;
            // The string that followed this prefix last time, most often the one again.
            const quint32 hint = mHints[prefix];
            if ((hint >> 12) == (0x100u | byte)) {
                prefix = int(hint & 0xfff);
                ++i;
                continue;
            }
            const int found = lookUp(key);
            if (found >= 0) {
                mHints[prefix] = ((0x100u | byte) << 12) | quint32(found);
                prefix = found;
                ++i;
                continue;
            }
            put(prefix);
            add(key, prefix, byte);
            i = startPrefix(in, size, i, &prefix);
        }
        put(prefix);
        // The reader makes one more table entry before it reads the end.
        if (++mNext == kFull) {
            put(kClear);
            mWidth = 9;
        } else if (mNext > mMaxCode) {
            ++mWidth;
        }
        put(kEnd);
        if (mPending > 0)
            *mWrite++ = uchar((mBits << (8 - mPending)) & 0xff);
        out->insert(out->end(), mBuffer.get(), mWrite);
    }

private:
    static constexpr int kClear = 256;
    static constexpr int kEnd = 257;
    static constexpr int kFirst = 258;
    static constexpr int kFull = 4094; // the entry that empties the table
    static constexpr int kSlots = 8192; // twice the table at most: short probes
    static constexpr int kRunLength = 4096; // longer than any run the table can hold

    // An entry: its key (prefix code and byte) above bit 12, its code below; 0 is a free slot
    // (no code is below 258). The table fits the first level cache: the search of one byte
    // waits for the one before.
    static quint32 slotOf(quint32 key) { return (key * 2654435761u) >> (32 - 13); }

    int lookUp(quint32 key) const
    {
        for (quint32 slot = slotOf(key);; slot = (slot + 1) & (kSlots - 1)) {
            const quint32 entry = mSlots[slot];
            if (entry == 0)
                return -1;
            if ((entry >> 12) == key)
                return int(entry & 0xfff);
        }
    }

    void restart()
    {
        std::fill_n(mSlots.get(), kSlots, quint32(0));
        std::fill_n(mHints, 4096, quint32(0));
        mNext = kFirst;
        mWidth = 9;
        mMaxCode = 511;
        std::fill_n(mLongestRun, 256, 1);
    }

    void put(int code)
    {
        mBits = (mBits << mWidth) | quint64(code);
        mPending += mWidth;
        while (mPending >= 8) {
            mPending -= 8;
            *mWrite++ = uchar(mBits >> mPending);
        }
        mBits &= (quint64(1) << mPending) - 1;
    }

    quint16 &runCode(uchar byte, int length) { return mRunCodes[size_t(byte) * kRunLength + size_t(length)]; }

    // The entry `prefix` + `byte` takes the next code.
    void add(quint32 key, int prefix, uchar byte)
    {
        const int code = mNext++;
        quint32 slot = slotOf(key);
        while (mSlots[slot] != 0)
            slot = (slot + 1) & (kSlots - 1);
        mSlots[slot] = (key << 12) | quint32(code);
        mHints[prefix] = ((0x100u | byte) << 12) | quint32(code);
        int &longest = mLongestRun[byte];
        if (prefix == runCode(byte, longest))
            runCode(byte, ++longest) = quint16(code);
        if (mNext == kFull) {
            put(kClear);
            restart();
        } else if (mNext > mMaxCode) {
            ++mWidth;
            mMaxCode = (1 << mWidth) - 1;
        }
    }

    // A new string starts at `i`. Within a run of one byte value the table holds that byte
    // repeated 1 to n times and nothing else that matches, so the run is coded from that
    // knowledge instead of a search for each byte. Returns where the search goes on, with the
    // string matched so far in *prefix.
    size_t startPrefix(const uchar *in, size_t size, size_t i, int *prefix)
    {
        const uchar byte = in[i];
        size_t end = i + 1;
        const quint64 eight = 0x0101010101010101ull * byte;
        for (quint64 word; end + 8 <= size; end += 8) {
            std::memcpy(&word, in + end, 8);
            if (word != eight)
                break;
        }
        while (end < size && in[end] == byte)
            ++end;
        size_t run = end - i;
        for (;;) {
            const int longest = mLongestRun[byte];
            if (run <= size_t(longest)) {
                *prefix = runCode(byte, int(run));
                return end;
            }
            const int code = runCode(byte, longest);
            put(code);
            add((quint32(code) << 8) | byte, code, byte);
            run -= size_t(longest);
        }
    }

    std::unique_ptr<quint32[]> mSlots;
    std::unique_ptr<quint16[]> mRunCodes;
    int mLongestRun[256] = {};
    int mNext = kFirst;
    int mWidth = 9;
    int mMaxCode = 511;
    // Of every code: the byte and code of the string it last grew into (0: none yet).
    quint32 mHints[4096] = {};
    std::unique_ptr<uchar[]> mBuffer;
    size_t mRoom = 0;
    uchar *mWrite = nullptr;
    quint64 mBits = 0;
    int mPending = 0;
};

enum Type : quint16 { Short = 3, Long = 4, Rational = 5 };

struct Field
{
    quint16 tag;
    Type type;
    std::vector<quint32> values; // a rational as numerator, denominator
};

void appendLe16(std::vector<uchar> *out, quint32 value)
{
    out->push_back(uchar(value));
    out->push_back(uchar(value >> 8));
}

void appendLe32(std::vector<uchar> *out, quint32 value)
{
    appendLe16(out, value & 0xffff);
    appendLe16(out, value >> 16);
}

void putLe32(std::vector<uchar> *out, size_t at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        (*out)[at + size_t(i)] = uchar(value >> (8 * i));
}

// The directory and the values that do not fit in it, after the strips.
void appendDirectory(std::vector<uchar> *out, std::vector<Field> fields)
{
    std::sort(fields.begin(), fields.end(), [](const Field &a, const Field &b) { return a.tag < b.tag; });
    const auto valueBytes = [](const Field &field) {
        return field.values.size() * (field.type == Short ? 2 : 4);
    };
    const auto count = [](const Field &field) {
        return quint32(field.type == Rational ? field.values.size() / 2 : field.values.size());
    };
    if (out->size() % 2)
        out->push_back(0);
    // Out of line values first, each on a word boundary.
    std::vector<quint32> offsets(fields.size(), 0);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (valueBytes(fields[i]) <= 4)
            continue;
        offsets[i] = quint32(out->size());
        for (quint32 value : fields[i].values) {
            if (fields[i].type == Short)
                appendLe16(out, value);
            else
                appendLe32(out, value);
        }
    }
    const size_t directory = out->size();
    putLe32(out, 4, quint32(directory));
    appendLe16(out, quint32(fields.size()));
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field &field = fields[i];
        appendLe16(out, field.tag);
        appendLe16(out, field.type);
        appendLe32(out, count(field));
        if (valueBytes(field) > 4) {
            appendLe32(out, offsets[i]);
            continue;
        }
        std::vector<uchar> inLine;
        for (quint32 value : field.values) {
            if (field.type == Short)
                appendLe16(&inLine, value);
            else
                appendLe32(&inLine, value);
        }
        inLine.resize(4, 0);
        out->insert(out->end(), inLine.begin(), inLine.end());
    }
    appendLe32(out, 0); // no next directory
}

// A SHORT where the value fits, as libtiff chooses for these tags.
Field number(quint16 tag, quint32 value)
{
    return Field { tag, value <= 0xffff ? Short : Long, { value } };
}

} // namespace

QByteArray encodeTiff(const QImage &image)
{
    enum class Kind { Rgba, Rgb, Grey };
    Kind kind;
    switch (image.format()) {
    case QImage::Format_ARGB32:
        kind = Kind::Rgba;
        break;
    case QImage::Format_RGB32:
        kind = Kind::Rgb;
        break;
    case QImage::Format_Grayscale8:
        kind = Kind::Grey;
        break;
    default:
        return QByteArray();
    }
    if (image.isNull())
        return QByteArray();
    const int width = image.width();
    const int height = image.height();
    const int samples = kind == Kind::Rgba ? 4 : kind == Kind::Rgb ? 3 : 1;
    const size_t rowBytes = size_t(width) * size_t(samples);
    // Strips of eight rows: a strip like the one before (the margins and gaps of a page, the
    // bars of a barcode) is copied instead of coded again. Qt's writer makes strips of 4 MB,
    // which code about twice as slowly for a file a fifth smaller.
    const int rowsPerStrip = std::min(8, height);

    std::vector<uchar> out(8, 0);
    out[0] = 'I';
    out[1] = 'I';
    out[2] = 42;
    std::vector<quint32> offsets;
    std::vector<quint32> counts;
    std::vector<uchar> strip;
    std::vector<quint32> wide; // the strip of an RGBA page
    LzwEncoder encoder;
    for (int top = 0; top < height; top += rowsPerStrip) {
        const int rows = std::min(rowsPerStrip, height - top);
        if (top > 0 && rows == rowsPerStrip) {
            bool same = true;
            for (int y = 0; y < rows && same; ++y)
                same = std::memcmp(image.constScanLine(top + y), image.constScanLine(top - rows + y), rowBytes) == 0;
            if (same) {
                const size_t from = offsets.back();
                const size_t count = counts.back();
                offsets.push_back(quint32(out.size()));
                out.resize(out.size() + count);
                std::memcpy(out.data() + offsets.back(), out.data() + from, count);
                counts.push_back(quint32(count));
                continue;
            }
        }
        strip.resize(kind == Kind::Rgba ? 0 : rowBytes * size_t(rows));
        wide.resize(kind == Kind::Rgba ? size_t(width) * size_t(rows) : 0);
        for (int y = 0; y < rows; ++y) {
            const uchar *line = image.constScanLine(top + y);
            if (kind == Kind::Grey) {
                std::memcpy(strip.data() + rowBytes * size_t(y), line, rowBytes);
                continue;
            }
            const QRgb *pixels = reinterpret_cast<const QRgb *>(line);
            if (kind == Kind::Rgba) {
                // Red, green, blue, alpha in memory order, in a form the compiler does several
                // pixels at a time.
                quint32 *rgba = wide.data() + size_t(width) * size_t(y);
                for (int x = 0; x < width; ++x) {
                    const QRgb pixel = pixels[x];
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
                    rgba[x] = (pixel & 0xff00ff00u) | ((pixel >> 16) & 0xffu) | ((pixel & 0xffu) << 16);
#else
                    rgba[x] = (pixel << 8) | (pixel >> 24);
#endif
                }
                continue;
            }
            uchar *to = strip.data() + rowBytes * size_t(y);
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = pixels[x];
                *to++ = uchar(qRed(pixel));
                *to++ = uchar(qGreen(pixel));
                *to++ = uchar(qBlue(pixel));
            }
        }
        offsets.push_back(quint32(out.size()));
        if (kind == Kind::Rgba)
            encoder.encode(reinterpret_cast<const uchar *>(wide.data()), rowBytes * size_t(rows), &out);
        else
            encoder.encode(strip.data(), strip.size(), &out);
        counts.push_back(quint32(out.size() - offsets.back()));
    }

    // The resolution as Qt writes it: per centimetre when whole, else whole pixels per inch.
    const int dpmX = image.dotsPerMeterX();
    const int dpmY = image.dotsPerMeterY();
    const bool perCentimetre = dpmX % 100 == 0 && dpmY % 100 == 0;
    const quint32 resolutionX = quint32(perCentimetre ? dpmX / 100 : image.logicalDpiX());
    const quint32 resolutionY = quint32(perCentimetre ? dpmY / 100 : image.logicalDpiY());

    std::vector<Field> fields;
    fields.push_back(number(256, quint32(width)));
    fields.push_back(number(257, quint32(height)));
    fields.push_back(Field { 258, Short, std::vector<quint32>(size_t(samples), 8) });
    fields.push_back(Field { 259, Short, { 5 } }); // LZW
    fields.push_back(Field { 262, Short, { kind == Kind::Grey ? 1u : 2u } }); // black is zero, RGB
    fields.push_back(Field { 273, Long, offsets });
    fields.push_back(Field { 274, Short, { 1 } }); // top left
    if (kind != Kind::Grey)
        fields.push_back(Field { 277, Short, { quint32(samples) } });
    fields.push_back(number(278, quint32(rowsPerStrip)));
    fields.push_back(Field { 279, Long, counts });
    fields.push_back(Field { 282, Rational, { resolutionX, 1 } });
    fields.push_back(Field { 283, Rational, { resolutionY, 1 } });
    fields.push_back(Field { 284, Short, { 1 } }); // samples of a pixel together
    fields.push_back(Field { 296, Short, { perCentimetre ? 3u : 2u } });
    if (kind == Kind::Rgba)
        fields.push_back(Field { 338, Short, { 2 } }); // alpha, not premultiplied
    if (kind == Kind::Grey)
        fields.push_back(Field { 339, Short, { 1 } }); // unsigned integers
    appendDirectory(&out, std::move(fields));
    return QByteArray(reinterpret_cast<const char *>(out.data()), qsizetype(out.size()));
}

} // namespace plugins
} // namespace talv
