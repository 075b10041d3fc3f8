#include "PngFile.h"

#include <QImage>
#include <QtEndian>

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <queue>
#include <utility>
#include <vector>

namespace talv {
namespace plugins {

namespace {

void appendBigEndian(QByteArray *out, quint32 value)
{
    const char bytes[4] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    out->append(bytes, 4);
}

void appendChunk(QByteArray *out, const char *type, const uchar *data, size_t size)
{
    appendBigEndian(out, quint32(size));
    const qsizetype start = out->size();
    out->append(type, 4);
    out->append(reinterpret_cast<const char *>(data), qsizetype(size));
    const quint32 crc = libdeflate_crc32(0, out->constData() + start, size_t(out->size() - start));
    appendBigEndian(out, crc);
}

void appendChunk(QByteArray *out, const char *type, const QByteArray &data)
{
    appendChunk(out, type, reinterpret_cast<const uchar *>(data.constData()), size_t(data.size()));
}

// The canonical codes of these lengths, bit-reversed to be written from the low bit.
void canonicalCodes(const uchar *lengths, int symbols, quint16 *codes)
{
    int perLength[16] = {};
    for (int i = 0; i < symbols; ++i)
        ++perLength[lengths[i]];
    perLength[0] = 0;
    int next[16] = {};
    int code = 0;
    for (int bits = 1; bits < 16; ++bits) {
        code = (code + perLength[bits - 1]) << 1;
        next[bits] = code;
    }
    for (int i = 0; i < symbols; ++i) {
        const int bits = lengths[i];
        if (bits == 0) {
            codes[i] = 0;
            continue;
        }
        int value = next[bits]++;
        int reversed = 0;
        for (int b = 0; b < bits; ++b, value >>= 1)
            reversed = (reversed << 1) | (value & 1);
        codes[i] = quint16(reversed);
    }
}

// floor(log2(value)), value > 0.
int log2Floor(quint32 value)
{
    return 31 - __builtin_clz(value);
}

// Bytes that grow without being filled: a block is given room for its most bits, then cut back
// to what it wrote.
class Bytes
{
public:
    uchar *data() { return mData.get(); }
    size_t size() const { return mSize; }
    // Room for `more` bytes past the end, not filled.
    void reserveMore(size_t more)
    {
        if (mSize + more <= mCapacity)
            return;
        const size_t capacity = std::max(mCapacity * 2, mSize + more);
        std::unique_ptr<uchar[]> grown(new uchar[capacity]);
        if (mSize > 0)
            std::memcpy(grown.get(), mData.get(), mSize);
        mData = std::move(grown);
        mCapacity = capacity;
    }
    // The end, within the room made.
    void setSize(size_t size) { mSize = size; }
    void append(uchar byte)
    {
        reserveMore(1);
        mData[mSize++] = byte;
    }

private:
    std::unique_ptr<uchar[]> mData;
    size_t mSize = 0;
    size_t mCapacity = 0;
};

// A deflate stream (RFC 1951) of literals and matches the caller finds, each block coded with
// Huffman codes of its own counts. A page raster is rows of a few pixel values in long runs and
// rows like the ones above: its caller sees those at once, where a general compressor searches
// for them byte by byte.
class Deflater
{
public:
    explicit Deflater(Bytes *out)
        : mOut(out)
    {
        clearCounts();
    }

    void literal(uchar byte)
    {
        mSymbols[mCount++] = byte;
        ++mLiteralCounts[byte];
        if (mCount >= kBlockSymbols)
            writeBlock(false);
    }

    void literals(const uchar *bytes, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            literal(bytes[i]);
    }

    // The `length` bytes that start `distance` back (1 to 32768), length 3 or more: may
    // overlap what it copies, as a run does.
    void match(size_t length, quint32 distance)
    {
        while (length > 0) {
            // No piece shorter than 3: 258 at most, leaving 0 or at least 3.
            quint32 piece = quint32(std::min<size_t>(length, 258));
            if (length > 258 && length - 258 < 3)
                piece = quint32(length - 3);
            length -= piece;
            mSymbols[mCount++] = 0x100u | (piece - 3) | ((distance - 1) << 16);
            ++mLiteralCounts[lengthSymbol(piece)];
            ++mDistanceCounts[distanceSymbol(distance)];
            if (mCount >= kBlockSymbols)
                writeBlock(false);
        }
    }

    // The last block, then the stream ends on a byte.
    void finish() { writeBlock(true); }

private:
    static constexpr size_t kBlockSymbols = 32768;
    static constexpr int kLiteralSymbols = 286;
    static constexpr int kDistanceSymbols = 30;

    // A symbol: a literal byte below 256; a match has bit 8 set, its length - 3 in bits 0-7 and
    // its distance - 1 from bit 16.
    static bool isMatch(quint32 symbol) { return symbol & 0x100u; }

    static int lengthSymbol(quint32 length)
    {
        const quint32 v = length - 3;
        if (v < 8)
            return int(257 + v);
        if (length == 258)
            return 285;
        const int n = log2Floor(v);
        return int(257 + 4 * (n - 1) + ((v >> (n - 2)) & 3));
    }

    static int distanceSymbol(quint32 distance)
    {
        const quint32 v = distance - 1;
        if (v < 4)
            return int(v);
        const int n = log2Floor(v);
        return int(2 * n + ((v >> (n - 1)) & 1));
    }

    void clearCounts()
    {
        std::fill_n(mLiteralCounts, kLiteralSymbols, 0u);
        std::fill_n(mDistanceCounts, kDistanceSymbols, 0u);
    }

    void put(quint32 bits, int count)
    {
        mBits |= quint64(bits) << mPending;
        mPending += count;
        if (mPending >= 32) {
            // writeBlock() made the room.
            qToLittleEndian(quint32(mBits), mWrite);
            mWrite += 4;
            mBits >>= 32;
            mPending -= 32;
        }
    }

    // The code lengths of both codes, run-length coded as the block header carries them.
    struct LengthToken
    {
        uchar symbol;
        uchar extra;
    };
    static void tokens(const uchar *lengths, int count, std::vector<LengthToken> *out)
    {
        for (int i = 0; i < count;) {
            const uchar value = lengths[i];
            int run = 1;
            while (i + run < count && lengths[i + run] == value)
                ++run;
            i += run;
            if (value == 0) {
                while (run >= 11) {
                    const int piece = std::min(run, 138);
                    out->push_back({ 18, uchar(piece - 11) });
                    run -= piece;
                }
                if (run >= 3) {
                    out->push_back({ 17, uchar(run - 3) });
                    run = 0;
                }
            } else {
                out->push_back({ value, 0 });
                --run;
                while (run >= 3) {
                    const int piece = std::min(run, 6);
                    out->push_back({ 16, uchar(piece - 3) });
                    run -= piece;
                }
            }
            for (; run > 0; --run)
                out->push_back({ value, 0 });
        }
    }

    void writeBlock(bool last)
    {
        ++mLiteralCounts[256]; // the end of the block
        uchar literalLengths[kLiteralSymbols];
        uchar distanceLengths[kDistanceSymbols];
        deflateCodeLengths(mLiteralCounts, kLiteralSymbols, 15, literalLengths);
        deflateCodeLengths(mDistanceCounts, kDistanceSymbols, 15, distanceLengths);
        quint16 literalCodes[kLiteralSymbols];
        quint16 distanceCodes[kDistanceSymbols];
        canonicalCodes(literalLengths, kLiteralSymbols, literalCodes);
        canonicalCodes(distanceLengths, kDistanceSymbols, distanceCodes);

        int literalCount = kLiteralSymbols;
        while (literalCount > 257 && literalLengths[literalCount - 1] == 0)
            --literalCount;
        int distanceCount = kDistanceSymbols;
        while (distanceCount > 1 && distanceLengths[distanceCount - 1] == 0)
            --distanceCount;
        std::vector<LengthToken> header;
        tokens(literalLengths, literalCount, &header);
        tokens(distanceLengths, distanceCount, &header);
        quint32 tokenCounts[19] = {};
        for (const LengthToken &token : header)
            ++tokenCounts[token.symbol];
        uchar tokenLengths[19];
        quint16 tokenCodes[19];
        deflateCodeLengths(tokenCounts, 19, 7, tokenLengths);
        canonicalCodes(tokenLengths, 19, tokenCodes);
        static const uchar order[19] = { 16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15 };
        int orderCount = 19;
        while (orderCount > 4 && tokenLengths[order[orderCount - 1]] == 0)
            --orderCount;

        // At most 48 bits a symbol, and a header of at most 316 lengths of 14 bits.
        mOut->reserveMore(mCount * 6 + 1024);
        mWrite = mOut->data() + mOut->size();
        put(last ? 1 : 0, 1);
        put(2, 2); // dynamic Huffman codes
        put(quint32(literalCount - 257), 5);
        put(quint32(distanceCount - 1), 5);
        put(quint32(orderCount - 4), 4);
        for (int i = 0; i < orderCount; ++i)
            put(tokenLengths[order[i]], 3);
        static const int extraBits[19] = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7 };
        for (const LengthToken &token : header) {
            put(tokenCodes[token.symbol], tokenLengths[token.symbol]);
            if (extraBits[token.symbol] > 0)
                put(token.extra, extraBits[token.symbol]);
        }

        // A blank or repeated row is the same match many times over: its bits are made once.
        quint32 made = 0; // no match has the value 0
        quint32 lengthBits = 0;
        quint32 distanceBits = 0;
        int lengthWidth = 0;
        int distanceWidth = 0;
        for (size_t i = 0; i < mCount; ++i) {
            const quint32 symbol = mSymbols[i];
            if (!isMatch(symbol)) {
                put(literalCodes[symbol], literalLengths[symbol]);
                continue;
            }
            if (symbol != made) {
                made = symbol;
                const quint32 length = (symbol & 0xffu) + 3;
                const int lengthCode = lengthSymbol(length);
                lengthBits = literalCodes[lengthCode];
                lengthWidth = literalLengths[lengthCode];
                if (lengthCode >= 265 && lengthCode < 285) {
                    const int n = log2Floor(length - 3) - 2;
                    lengthBits |= ((length - 3) & ((1u << n) - 1)) << lengthWidth;
                    lengthWidth += n;
                }
                const quint32 distance = (symbol >> 16) + 1;
                const int distanceCode = distanceSymbol(distance);
                distanceBits = distanceCodes[distanceCode];
                distanceWidth = distanceLengths[distanceCode];
                if (distanceCode >= 4) {
                    const int n = log2Floor(distance - 1) - 1;
                    distanceBits |= ((distance - 1) & ((1u << n) - 1)) << distanceWidth;
                    distanceWidth += n;
                }
            }
            put(lengthBits, lengthWidth);
            put(distanceBits, distanceWidth);
        }
        put(literalCodes[256], literalLengths[256]);
        if (last) {
            for (; mPending > 0; mPending = std::max(0, mPending - 8)) {
                *mWrite++ = uchar(mBits);
                mBits >>= 8;
            }
        }
        mOut->setSize(size_t(mWrite - mOut->data()));
        mCount = 0;
        clearCounts();
    }

    Bytes *mOut;
    // The block's symbols so far.
    std::unique_ptr<quint32[]> mSymbols { new quint32[kBlockSymbols] };
    size_t mCount = 0;
    quint32 mLiteralCounts[kLiteralSymbols];
    quint32 mDistanceCounts[kDistanceSymbols];
    uchar *mWrite = nullptr;
    quint64 mBits = 0;
    int mPending = 0;
};

// The adler32 of what `adler` was taken over followed by `count` zero bytes: the sum of the bytes
// stays, the sum of the sums grows by it once a byte.
quint32 adlerOfZeros(quint32 adler, size_t count)
{
    constexpr quint32 base = 65521;
    const quint32 a = adler & 0xffffu;
    const quint32 b = quint32((quint64(adler >> 16) + quint64(count % base) * a) % base);
    return (b << 16) | a;
}

// The index of the first byte of eight where two words differ (they do), as memory holds them.
int firstDifferentByte(quint64 a, quint64 b)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    return __builtin_ctzll(a ^ b) / 8;
#else
    return __builtin_clzll(a ^ b) / 8;
#endif
}

// How many pixels from the start a and b hold alike, at most `count`; compared a word at a time.
template<typename Pixel>
int alikePixels(const Pixel *a, const Pixel *b, int count)
{
    constexpr int perWord = int(8 / sizeof(Pixel));
    int k = 0;
    for (; k + perWord <= count; k += perWord) {
        quint64 x;
        quint64 y;
        std::memcpy(&x, a + k, 8);
        std::memcpy(&y, b + k, 8);
        if (x != y)
            return k + firstDifferentByte(x, y) / int(sizeof(Pixel));
    }
    while (k < count && a[k] == b[k])
        ++k;
    return k;
}

// How many pixels from the start of a are `value`, at most `count`; compared a word at a time.
template<typename Pixel>
int repeatedPixels(const Pixel *a, Pixel value, int count)
{
    constexpr int perWord = int(8 / sizeof(Pixel));
    Pixel pattern[perWord];
    std::fill_n(pattern, perWord, value);
    quint64 y;
    std::memcpy(&y, pattern, 8);
    int k = 0;
    for (; k + perWord <= count; k += perWord) {
        quint64 x;
        std::memcpy(&x, a + k, 8);
        if (x != y)
            return k + firstDifferentByte(x, y) / int(sizeof(Pixel));
    }
    while (k < count && a[k] == value)
        ++k;
    return k;
}

// How far from 0 two rows of pixels stay alike, at most `most`: `alike(k, n)` counts the alike
// pixels from k, at most n. Outside [inkFrom, inkTo] both are known to be 0 and are not read.
template<typename Alike>
int equalRun(int most, int inkFrom, int inkTo, const Alike &alike)
{
    if (inkFrom > inkTo)
        return most;
    const int from = std::max(0, std::min(inkFrom, most));
    const int count = std::min(inkTo, most - 1) - from + 1;
    if (count <= 0)
        return most;
    const int same = alike(from, count);
    return same < count ? from + same : most;
}

// The columns two rows may hold ink in, as one range (first > last: neither does).
PngRowSpan joined(const PngRowSpan &a, const PngRowSpan &b)
{
    if (a.first > a.last)
        return b;
    if (b.first > b.last)
        return a;
    return PngRowSpan { std::min(a.first, b.first), std::max(a.last, b.last) };
}

PngRowSpan shifted(const PngRowSpan &span, int by)
{
    return span.first > span.last ? span : PngRowSpan { span.first + by, span.last + by };
}

// The rows of a page as one deflate stream, each row filtered "None". Matches are what a page
// is made of: pixels like the one to their left (runs), pixels like the ones above (a row like
// the one above is one match), and a few pixels seen a little before (the edges of letters);
// anything else goes as literals. A match is always checked against the pixels it copies.
// Pixel is quint32 (RGBA, 4 bytes) or uchar (grey). `spans` (grey only: one per row, within the
// image, or null for whole rows) says where a row may be other than 0; the pixels outside are not
// read, and the stream is the one whole rows give.
template<typename Pixel>
quint32 deflateRows(const QImage &image, const PngRowSpan *spans, Deflater *deflater)
{
    constexpr size_t bytesPerPixel = sizeof(Pixel);
    const int width = image.width();
    const int height = image.height();
    const size_t rowBytes = size_t(width) * bytesPerPixel;
    const PngRowSpan whole { 0, width - 1 };
    const auto spanOf = [&](int y) { return spans ? spans[y] : whole; };
    // The byte above is a row and its filter byte back, if a match can reach it.
    const bool aboveInReach = rowBytes + 1 <= 32768;
    const quint32 up = quint32(rowBytes + 1);
    // RGBA: the filter byte None, then the row's samples in the file's order.
    std::vector<uchar> row(bytesPerPixel == 4 ? rowBytes + 1 : 0, 0);
    constexpr int kKeyPixels = int(8 / bytesPerPixel);
    constexpr int kRecentBits = 14;
    std::vector<quint32> recent(size_t(1) << kRecentBits, 0); // a pixel index + 1 by its key
    quint32 adler = 1;
    quint32 rowAdler = 1;
    for (int y = 0; y < height; ++y) {
        const Pixel *pixels = reinterpret_cast<const Pixel *>(image.constScanLine(y));
        const Pixel *above = y > 0 && aboveInReach ? reinterpret_cast<const Pixel *>(image.constScanLine(y - 1)) : nullptr;
        const PngRowSpan span = spanOf(y);
        const PngRowSpan aboveSpan = above ? spanOf(y - 1) : PngRowSpan();
        const PngRowSpan both = joined(span, aboveSpan);
        if (above
            && (both.first > both.last
                || std::memcmp(pixels + both.first, above + both.first, size_t(both.last - both.first + 1) * bytesPerPixel)
                    == 0)) {
            deflater->match(rowBytes + 1, up);
            adler = quint32(adler32_combine(adler, rowAdler, z_off_t(rowBytes + 1)));
            continue;
        }
        // The row's bytes as the file holds them: grey as stored, RGBA turned from ARGB32.
        const uchar *bytes = reinterpret_cast<const uchar *>(pixels);
        if constexpr (bytesPerPixel == 4) {
            uchar *out = row.data() + 1;
            for (int x = 0; x < width; ++x) {
                const quint32 pixel = pixels[x];
                out[4 * x] = uchar(pixel >> 16);
                out[4 * x + 1] = uchar(pixel >> 8);
                out[4 * x + 2] = uchar(pixel);
                out[4 * x + 3] = uchar(pixel >> 24);
            }
            bytes = out;
        }
        if (span.first <= span.last) {
            const size_t first = size_t(span.first) * bytesPerPixel;
            const size_t inked = size_t(span.last - span.first + 1) * bytesPerPixel;
            rowAdler = libdeflate_adler32(adlerOfZeros(1, 1 + first), bytes + first, inked);
            rowAdler = adlerOfZeros(rowAdler, rowBytes - first - inked);
        } else {
            rowAdler = adlerOfZeros(1, rowBytes + 1);
        }
        adler = quint32(adler32_combine(adler, rowAdler, z_off_t(rowBytes + 1)));

        deflater->literal(0);
        for (int x = 0; x < width;) {
            // A grey pixel like neither its left neighbour nor the one above starts no run: most
            // of a mask's edges, told at once.
            bool noRun = false;
            if constexpr (bytesPerPixel == 1) {
                if (x > 0 && x >= span.first && x <= span.last) {
                    const Pixel pixel = pixels[x];
                    noRun = pixel != pixels[x - 1]
                        && (!above
                            || (x >= aboveSpan.first && x <= aboveSpan.last ? above[x] != pixel : pixel != 0));
                }
            }
            int left = 0;
            if (!noRun && x > 0) {
                const Pixel previous = pixels[x - 1];
                const PngRowSpan reach = previous == 0 ? shifted(span, -x) : PngRowSpan { 0, width - x - 1 };
                left = equalRun(width - x, reach.first, reach.last,
                    [&](int k, int n) { return repeatedPixels(pixels + x + k, previous, n); });
            }
            int same = 0;
            if (!noRun && above) {
                const PngRowSpan reach = shifted(both, -x);
                same = equalRun(width - x, reach.first, reach.last,
                    [&](int k, int n) { return alikePixels(pixels + x + k, above + x + k, n); });
            }
            const int run = std::max(left, same);
            if (size_t(run) * bytesPerPixel >= 3) {
                deflater->match(size_t(run) * bytesPerPixel, same > left ? up : quint32(bytesPerPixel));
                x += run;
                continue;
            }
            // Antialiased edges and the shapes of letters come again a little later: the last
            // place with the same few pixels, if a match can reach it.
            if (x + kKeyPixels <= width) {
                quint64 key = 0;
                std::memcpy(&key, pixels + x, 8);
                quint32 &slot = recent[size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits))];
                const quint32 here = quint32(y) * quint32(width) + quint32(x) + 1;
                if (slot != 0) {
                    const int fromY = int((slot - 1) / quint32(width));
                    const int fromX = int((slot - 1) % quint32(width));
                    const qint64 distance = qint64(y - fromY) * qint64(rowBytes + 1) + qint64(x - fromX) * qint64(bytesPerPixel);
                    if (distance > 0 && distance <= 32768) {
                        const Pixel *from = reinterpret_cast<const Pixel *>(image.constScanLine(fromY)) + fromX;
                        const PngRowSpan reach = joined(shifted(span, -x), shifted(spanOf(fromY), -fromX));
                        const int length = equalRun(std::min(width - x, width - fromX), reach.first, reach.last,
                            [&](int k, int n) { return alikePixels(from + k, pixels + x + k, n); });
                        if (length >= kKeyPixels) {
                            slot = here;
                            deflater->match(size_t(length) * bytesPerPixel, quint32(distance));
                            x += length;
                            continue;
                        }
                    }
                }
                slot = here;
            }
            deflater->literals(bytes + size_t(x) * bytesPerPixel, bytesPerPixel);
            ++x;
        }
    }
    return adler;
}

} // namespace

void deflateCodeLengths(const quint32 *counts, int symbols, int limit, uchar *lengths)
{
    // At least two symbols get a code, as every reader takes (one code would have no bits).
    std::vector<quint32> weights(counts, counts + symbols);
    int used = 0;
    for (int i = 0; i < symbols; ++i)
        used += weights[size_t(i)] > 0;
    for (int i = 0; i < symbols && used < 2; ++i) {
        if (weights[size_t(i)] == 0) {
            weights[size_t(i)] = 1;
            ++used;
        }
    }
    for (;;) {
        // Leaves 0 .. symbols - 1, inner nodes after them.
        std::vector<int> parent(size_t(2 * symbols), -1);
        using Node = std::pair<quint64, int>;
        std::priority_queue<Node, std::vector<Node>, std::greater<Node>> queue;
        for (int i = 0; i < symbols; ++i) {
            if (weights[size_t(i)] > 0)
                queue.push({ weights[size_t(i)], i });
        }
        int next = symbols;
        while (queue.size() > 1) {
            const Node a = queue.top();
            queue.pop();
            const Node b = queue.top();
            queue.pop();
            parent[size_t(a.second)] = next;
            parent[size_t(b.second)] = next;
            queue.push({ a.first + b.first, next++ });
        }
        std::vector<int> depth(size_t(next), 0);
        for (int node = next - 2; node >= 0; --node) {
            if (parent[size_t(node)] >= 0)
                depth[size_t(node)] = depth[size_t(parent[size_t(node)])] + 1;
        }
        int longest = 0;
        for (int i = 0; i < symbols; ++i) {
            lengths[i] = weights[size_t(i)] > 0 ? uchar(depth[size_t(i)]) : 0;
            longest = std::max(longest, int(lengths[i]));
        }
        if (longest <= limit)
            return;
        // Flatter counts give a shallower tree; every used symbol keeps a code.
        for (quint32 &weight : weights) {
            if (weight > 0)
                weight = (weight >> 1) | 1;
        }
    }
}

namespace {

QByteArray encode(const QImage &source, const std::vector<PngRowSpan> *spans)
{
    if (source.isNull())
        return QByteArray();
    const bool grey = source.format() == QImage::Format_Grayscale8;
    const QImage image = grey || source.format() == QImage::Format_ARGB32
        ? source
        : source.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return QByteArray();
    // Spans are taken only as promised: one per row of a grey image, within it.
    std::vector<PngRowSpan> within;
    if (grey && spans && spans->size() == size_t(image.height())) {
        within = *spans;
        for (PngRowSpan &span : within) {
            span.first = std::max(span.first, 0);
            span.last = std::min(span.last, image.width() - 1);
        }
    }

    QByteArray header;
    appendBigEndian(&header, quint32(image.width()));
    appendBigEndian(&header, quint32(image.height()));
    header.append(char(8)); // bits per sample
    header.append(char(grey ? 0 : 6)); // grey, or RGB with alpha
    header.append(char(0)); // deflate
    header.append(char(0)); // adaptive filtering: each row says how it is filtered
    header.append(char(0)); // not interlaced

    Bytes compressed;
    compressed.append(0x78); // zlib, fastest
    compressed.append(0x01);
    Deflater deflater(&compressed);
    const PngRowSpan *rows = within.empty() ? nullptr : within.data();
    const quint32 adler = grey ? deflateRows<uchar>(image, rows, &deflater) : deflateRows<quint32>(image, nullptr, &deflater);
    deflater.finish();
    for (int shift = 24; shift >= 0; shift -= 8)
        compressed.append(uchar(adler >> shift));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png.reserve(qsizetype(compressed.size()) + 128);
    appendChunk(&png, "IHDR", header);
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        QByteArray physical;
        appendBigEndian(&physical, quint32(image.dotsPerMeterX()));
        appendBigEndian(&physical, quint32(image.dotsPerMeterY()));
        physical.append(char(1)); // per metre
        appendChunk(&png, "pHYs", physical);
    }
    appendChunk(&png, "IDAT", compressed.data(), compressed.size());
    appendChunk(&png, "IEND", QByteArray());
    return png;
}

} // namespace

QByteArray encodePng(const QImage &image)
{
    return encode(image, nullptr);
}

QByteArray encodePng(const QImage &image, const std::vector<PngRowSpan> &spans)
{
    return encode(image, &spans);
}

} // namespace plugins
} // namespace talv
