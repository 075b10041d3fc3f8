#include "brekode/BarcodeDataMatrix.h"

#include <vector>

namespace brekode {

namespace {

struct SymbolSize
{
    int size;
    int dataCodewords;
    int blocks;
    int checkPerBlock;
    int regions; // per side
    int regionSize;
};

const SymbolSize Sizes[] = {
    { 10, 3, 1, 5, 1, 8 },
    { 12, 5, 1, 7, 1, 10 },
    { 14, 8, 1, 10, 1, 12 },
    { 16, 12, 1, 12, 1, 14 },
    { 18, 18, 1, 14, 1, 16 },
    { 20, 22, 1, 18, 1, 18 },
    { 22, 30, 1, 20, 1, 20 },
    { 24, 36, 1, 24, 1, 22 },
    { 26, 44, 1, 28, 1, 24 },
    { 32, 62, 1, 36, 2, 14 },
    { 36, 86, 1, 42, 2, 16 },
    { 40, 114, 1, 48, 2, 18 },
    { 44, 144, 1, 56, 2, 20 },
    { 48, 174, 1, 68, 2, 22 },
    { 52, 204, 2, 42, 2, 24 },
    { 64, 280, 2, 56, 4, 14 },
    { 72, 368, 4, 36, 4, 16 },
    { 80, 456, 4, 48, 4, 18 },
    { 88, 576, 4, 56, 4, 20 },
    { 96, 696, 4, 68, 4, 22 },
    { 104, 816, 6, 56, 4, 24 },
    { 120, 1050, 6, 68, 6, 18 },
    { 132, 1304, 8, 62, 6, 20 },
    { 144, 1558, 10, 62, 6, 22 },
};

const int MaxCodewords = 1558;
const int MaxCheck = 68;

// GF(256) with the primitive polynomial 301 and the generator polynomials
// (x - a^1)(x - a^2)...(x - a^n) for every check length, all built at compile time.
struct Galois
{
    unsigned char log[256] = {};
    unsigned char exp[256] = {};
    // gen[n][i] is the coefficient of x^i of the generator of degree n (gen[n][n] is 1).
    unsigned char gen[MaxCheck + 1][MaxCheck + 1] = {};

    constexpr Galois()
    {
        int v = 1;
        for (int i = 0; i < 255; ++i) {
            exp[i] = static_cast<unsigned char>(v);
            log[v] = static_cast<unsigned char>(i);
            v <<= 1;
            if (v & 0x100)
                v ^= 301;
        }
        exp[255] = exp[0];
        for (int n = 1; n <= MaxCheck; ++n) {
            unsigned char poly[MaxCheck + 1] = {};
            poly[0] = 1;
            for (int k = 1; k <= n; ++k) {
                // poly *= (x + a^k); subtraction is addition in GF(2^8)
                for (int i = k; i >= 1; --i)
                    poly[i] = static_cast<unsigned char>(poly[i - 1] ^ mul(poly[i], exp[k]));
                poly[0] = mul(poly[0], exp[k]);
            }
            for (int i = 0; i <= n; ++i)
                gen[n][i] = poly[i];
        }
    }

    constexpr unsigned char mul(unsigned char a, unsigned char b) const
    {
        if (a == 0 || b == 0)
            return 0;
        return exp[(log[a] + log[b]) % 255];
    }
};

constexpr Galois GF;

// A reader takes Data Matrix bytes as ISO 8859-1 unless an ECI says otherwise: UTF-8 text is
// written as Latin-1 where it fits, else as UTF-8 under ECI 26. Bytes that are no UTF-8 stay as
// they are.
std::string latin1OrUtf8(const std::string &data, bool *utf8Eci)
{
    *utf8Eci = false;
    std::string latin1;
    latin1.reserve(data.size());
    for (std::size_t i = 0; i < data.size();) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (c < 0x80) {
            latin1.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        int extra = 0;
        unsigned int code = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1Fu;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0Fu;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07u;
        } else {
            return data;
        }
        if (i + static_cast<std::size_t>(extra) >= data.size())
            return data;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(data[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return data;
            code = (code << 6) | (next & 0x3Fu);
        }
        if ((extra == 1 && code < 0x80) || (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000))
            return data;
        if (code > 0xFF)
            *utf8Eci = true;
        latin1.push_back(static_cast<char>(code & 0xFFu));
        i += static_cast<std::size_t>(extra) + 1;
    }
    return *utf8Eci ? data : latin1;
}

std::vector<int> asciiCodewords(const std::string &text)
{
    bool utf8Eci = false;
    const std::string data = latin1OrUtf8(text, &utf8Eci);
    std::vector<int> codewords;
    codewords.reserve(data.size() + 2);
    if (utf8Eci) {
        codewords.push_back(241); // ECI
        codewords.push_back(27); // 26 + 1: UTF-8
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        const bool digit = c >= '0' && c <= '9';
        if (digit && i + 1 < data.size() && data[i + 1] >= '0' && data[i + 1] <= '9') {
            codewords.push_back(130 + 10 * (c - '0') + (data[i + 1] - '0'));
            ++i;
        } else if (c >= 128) {
            codewords.push_back(235); // upper shift
            codewords.push_back(c - 127);
        } else {
            codewords.push_back(c + 1);
        }
    }
    return codewords;
}

// Remainder of the block's codewords under the generator of degree nCheck.
std::vector<int> checkCodewords(const std::vector<int> &block, int nCheck)
{
    const unsigned char *g = GF.gen[nCheck];
    std::vector<unsigned char> rem(static_cast<std::size_t>(nCheck), 0);
    for (int value : block) {
        const unsigned char feedback = static_cast<unsigned char>(value) ^ rem[0];
        for (int i = 0; i < nCheck - 1; ++i)
            rem[i] = rem[i + 1] ^ GF.mul(feedback, g[nCheck - 1 - i]);
        rem[nCheck - 1] = GF.mul(feedback, g[0]);
    }
    return std::vector<int>(rem.begin(), rem.end());
}

// Places the codeword bits into the mapping matrix; each cell holds 10 × codeword + bit (bit 1
// is the most significant), or 0 when untouched, 1 for the fixed dark corner module.
class Placement
{
public:
    Placement(int nrow, int ncol)
        : mRows(nrow)
        , mCols(ncol)
        , mCells(static_cast<std::size_t>(nrow * ncol), 0)
    {
        place();
    }

    int at(int row, int col) const { return mCells[static_cast<std::size_t>(row * mCols + col)]; }

private:
    int &cell(int row, int col) { return mCells[static_cast<std::size_t>(row * mCols + col)]; }

    void module(int row, int col, int chr, int bit)
    {
        if (row < 0) {
            row += mRows;
            col += 4 - ((mRows + 4) % 8);
        }
        if (col < 0) {
            col += mCols;
            row += 4 - ((mCols + 4) % 8);
        }
        cell(row, col) = 10 * chr + bit;
    }

    void utah(int row, int col, int chr)
    {
        module(row - 2, col - 2, chr, 1);
        module(row - 2, col - 1, chr, 2);
        module(row - 1, col - 2, chr, 3);
        module(row - 1, col - 1, chr, 4);
        module(row - 1, col, chr, 5);
        module(row, col - 2, chr, 6);
        module(row, col - 1, chr, 7);
        module(row, col, chr, 8);
    }

    void corner1(int chr)
    {
        module(mRows - 1, 0, chr, 1);
        module(mRows - 1, 1, chr, 2);
        module(mRows - 1, 2, chr, 3);
        module(0, mCols - 2, chr, 4);
        module(0, mCols - 1, chr, 5);
        module(1, mCols - 1, chr, 6);
        module(2, mCols - 1, chr, 7);
        module(3, mCols - 1, chr, 8);
    }

    void corner2(int chr)
    {
        module(mRows - 3, 0, chr, 1);
        module(mRows - 2, 0, chr, 2);
        module(mRows - 1, 0, chr, 3);
        module(0, mCols - 4, chr, 4);
        module(0, mCols - 3, chr, 5);
        module(0, mCols - 2, chr, 6);
        module(0, mCols - 1, chr, 7);
        module(1, mCols - 1, chr, 8);
    }

    void corner3(int chr)
    {
        module(mRows - 3, 0, chr, 1);
        module(mRows - 2, 0, chr, 2);
        module(mRows - 1, 0, chr, 3);
        module(0, mCols - 2, chr, 4);
        module(0, mCols - 1, chr, 5);
        module(1, mCols - 1, chr, 6);
        module(2, mCols - 1, chr, 7);
        module(3, mCols - 1, chr, 8);
    }

    void corner4(int chr)
    {
        module(mRows - 1, 0, chr, 1);
        module(mRows - 1, mCols - 1, chr, 2);
        module(0, mCols - 3, chr, 3);
        module(0, mCols - 2, chr, 4);
        module(0, mCols - 1, chr, 5);
        module(1, mCols - 3, chr, 6);
        module(1, mCols - 2, chr, 7);
        module(1, mCols - 1, chr, 8);
    }

    void place()
    {
        int chr = 1;
        int row = 4;
        int col = 0;
        do {
            if (row == mRows && col == 0)
                corner1(chr++);
            if (row == mRows - 2 && col == 0 && mCols % 4)
                corner2(chr++);
            if (row == mRows - 2 && col == 0 && mCols % 8 == 4)
                corner3(chr++);
            if (row == mRows + 4 && col == 2 && !(mCols % 8))
                corner4(chr++);
            // sweep up and right
            do {
                if (row < mRows && col >= 0 && !cell(row, col))
                    utah(row, col, chr++);
                row -= 2;
                col += 2;
            } while (row >= 0 && col < mCols);
            row += 1;
            col += 3;
            // sweep down and left
            do {
                if (row >= 0 && col < mCols && !cell(row, col))
                    utah(row, col, chr++);
                row += 2;
                col -= 2;
            } while (row < mRows && col >= 0);
            row += 3;
            col += 1;
        } while (row < mRows || col < mCols);

        if (!cell(mRows - 1, mCols - 1)) {
            cell(mRows - 1, mCols - 1) = 1;
            cell(mRows - 2, mCols - 2) = 1;
        }
    }

    int mRows;
    int mCols;
    std::vector<int> mCells;
};

} // namespace

Barcode *BarcodeDataMatrix::create()
{
    return new BarcodeDataMatrix;
}

bool BarcodeDataMatrix::validate(const std::string &)
{
    return true;
}

bool BarcodeDataMatrix::encode(const std::string &cookedData, Matrix<bool> &matrix)
{
    std::vector<int> codewords = asciiCodewords(cookedData);
    if (static_cast<int>(codewords.size()) > MaxCodewords)
        return false;

    const SymbolSize *symbol = &Sizes[0];
    for (const SymbolSize &s : Sizes) {
        symbol = &s;
        if (s.dataCodewords >= static_cast<int>(codewords.size()))
            break;
    }
    matrix.resize(symbol->size, symbol->size);

    // Pads after the first are randomised so that long pad runs do not form patterns.
    if (static_cast<int>(codewords.size()) < symbol->dataCodewords)
        codewords.push_back(129);
    while (static_cast<int>(codewords.size()) < symbol->dataCodewords) {
        const int p = static_cast<int>(codewords.size()) + 1;
        int pad = 129 + ((149 * p) % 253) + 1;
        if (pad > 254)
            pad -= 254;
        codewords.push_back(pad);
    }

    // Interleaved blocks: block i holds data codewords i, i + n, i + 2n, ... The check
    // codewords carry the rotation on from the last data codeword, so check codeword k of block
    // i stands where (data count + position) mod n is i. Only 144x144, whose 1558 data
    // codewords do not divide into its 10 blocks, starts its check section at a block other
    // than the first.
    const int nBlocks = symbol->blocks;
    const int nData = symbol->dataCodewords;
    const int nCheck = symbol->checkPerBlock;
    codewords.resize(static_cast<std::size_t>(nData + nBlocks * nCheck), 0);
    const int firstBlockOfChecks = nData % nBlocks;
    for (int b = 0; b < nBlocks; ++b) {
        std::vector<int> block;
        for (int i = b; i < nData; i += nBlocks)
            block.push_back(codewords[static_cast<std::size_t>(i)]);
        const std::vector<int> check = checkCodewords(block, nCheck);
        const int offset = (b - firstBlockOfChecks + nBlocks) % nBlocks;
        for (int k = 0; k < nCheck; ++k)
            codewords[static_cast<std::size_t>(nData + offset + nBlocks * k)]
                = check[static_cast<std::size_t>(k)];
    }

    const int mapSize = symbol->regions * symbol->regionSize;
    const Placement placement(mapSize, mapSize);

    const int regionSize = symbol->regionSize;
    const int frameSize = regionSize + 2;
    for (int row = 0; row < symbol->size; ++row) {
        for (int col = 0; col < symbol->size; ++col) {
            const int r = row % frameSize;
            const int c = col % frameSize;
            bool dark;
            if (c == 0 || r == frameSize - 1)
                dark = true; // solid left column and bottom row
            else if (r == 0)
                dark = c % 2 == 0; // alternating top row, dark at its left end
            else if (c == frameSize - 1)
                dark = r % 2 == 1; // alternating right column, light at its top
            else {
                const int v = placement.at(
                    (row / frameSize) * regionSize + r - 1, (col / frameSize) * regionSize + c - 1);
                const std::size_t index = static_cast<std::size_t>(v / 10 - 1);
                if (v == 1)
                    dark = true;
                else if (v < 10 || index >= codewords.size())
                    dark = false;
                else
                    dark = (codewords[index] >> (8 - v % 10)) & 1;
            }
            matrix.set(row, col, dark);
        }
    }
    return true;
}

} // namespace brekode
