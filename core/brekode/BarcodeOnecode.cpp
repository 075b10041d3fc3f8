/*
 * Turns a tracking code and optional routing code into 65 four-state bars and draws them. The
 * digits are packed into one 13-byte number, from which a check sequence is computed; the number
 * is then divided into ten codewords. Each codeword selects a 13-bit character, the check bits
 * alter the codewords and characters, and every bar takes two character bits. encode relies on the
 * length and digit rules that validate enforces.
 */
#include "brekode/BarcodeOnecode.h"

#include <algorithm>

namespace brekode {

namespace {

const int NumBytes = 13;
const int NumChars = 10;
const int NumBars = 65;

// The 1365 thirteen-bit characters: the 1287 with five bits set, then the 78 with two bits set.
// Each table lists a character and its bit reversal side by side from the front and puts the
// palindromes at the back.
struct CharacterTable
{
    unsigned short chars[1365] = {};

    constexpr CharacterTable()
    {
        // There are 1287 ways to set five of 13 bits and 78 ways to set two, which together fill
        // the 1365 entries.
        fill(5, 0, 1287);
        fill(2, 1287, 78);
    }

    // Walks the 13-bit values in ascending order and fills the range from both ends. With five
    // bits set, the first match is 31, whose reversal is 7936, so entries 0 and 1 become 31 and
    // 7936.
    constexpr void fill(int nBits, int offset, int length)
    {
        int low = offset;
        int high = offset + length - 1;
        for (int count = 0; count < 8192; ++count) {
            int bits = 0;
            for (int b = 0; b < 13; ++b)
                bits += (count >> b) & 1;
            if (bits != nBits)
                continue;
            int reverse = 0;
            for (int b = 0; b < 13; ++b) {
                if (count & (1 << b))
                    reverse |= 1 << (12 - b);
            }
            // This pair was already stored when its smaller member came up.
            if (reverse < count)
                continue;
            if (reverse == count) {
                chars[high--] = static_cast<unsigned short>(count);
            } else {
                chars[low++] = static_cast<unsigned short>(count);
                chars[low++] = static_cast<unsigned short>(reverse);
            }
        }
    }
};

constexpr CharacterTable Characters;

// For each bar: the character (A = 0 .. J = 9) and bit of its descender, then of its ascender.
struct BarSource
{
    unsigned char descChar, descBit, ascChar, ascBit;
};

// These serve both as character numbers in the bar table and as array indexes in encode, so A must
// stay 0 and the order unbroken.
enum { A, B, C, D, E, F, G, H, I, J };

// Listed in drawing order. Ten characters of 13 bits supply 130 bits, two for each bar.
const BarSource Bars[NumBars] = {
    { H, 2, E, 3 },
    { B, 10, A, 0 },
    { J, 12, C, 8 },
    { F, 5, G, 11 },
    { I, 9, D, 1 },
    { A, 1, F, 12 },
    { C, 5, B, 8 },
    { E, 4, J, 11 },
    { G, 3, I, 10 },
    { D, 9, H, 6 },
    { F, 11, B, 4 },
    { I, 5, C, 12 },
    { J, 10, A, 2 },
    { H, 1, G, 7 },
    { D, 6, E, 9 },
    { A, 3, I, 6 },
    { G, 4, C, 7 },
    { B, 1, J, 9 },
    { H, 10, F, 2 },
    { E, 0, D, 8 },
    { G, 2, A, 4 },
    { I, 11, B, 0 },
    { J, 8, D, 12 },
    { C, 6, H, 7 },
    { F, 1, E, 10 },
    { B, 12, G, 9 },
    { H, 3, I, 0 },
    { F, 8, J, 7 },
    { E, 6, C, 10 },
    { D, 4, A, 5 },
    { I, 4, F, 7 },
    { H, 11, B, 9 },
    { G, 0, J, 6 },
    { A, 6, E, 8 },
    { C, 1, D, 2 },
    { F, 9, I, 12 },
    { E, 11, G, 1 },
    { J, 5, H, 4 },
    { D, 3, B, 2 },
    { A, 7, C, 0 },
    { B, 3, E, 1 },
    { G, 10, D, 5 },
    { I, 7, J, 4 },
    { C, 11, F, 6 },
    { A, 8, H, 12 },
    { E, 2, I, 1 },
    { F, 10, D, 0 },
    { J, 3, A, 9 },
    { G, 5, C, 4 },
    { H, 8, B, 7 },
    { F, 0, E, 5 },
    { C, 3, A, 10 },
    { G, 12, J, 2 },
    { D, 11, B, 6 },
    { I, 8, H, 9 },
    { F, 4, A, 11 },
    { B, 5, C, 2 },
    { J, 1, E, 12 },
    { I, 3, G, 6 },
    { H, 0, D, 7 },
    { E, 7, H, 5 },
    { A, 12, B, 11 },
    { C, 9, J, 0 },
    { G, 8, F, 3 },
    { D, 10, I, 2 },
};

const double BarPitch = 3.2976;
const double BarWidth = 1.44;
// The positions and lengths agree: full bars and descenders both end at 12.456, while ascenders
// and trackers both end at 8.964. Change them together or the bars no longer line up.
const double FullY = 2.016;
const double FullLength = 10.44;
const double AscenderY = 2.016;
const double AscenderLength = 6.948;
const double DescenderY = 5.508;
const double DescenderLength = 6.948;
const double TrackerY = 5.508;
const double TrackerLength = 3.456;
const double Margin = 9;
const double TotalHeight = 14.472;

// 102-bit unsigned number as 13 big-endian bytes; only the few operations the encoding needs.
struct BigNumber
{
    unsigned char bytes[NumBytes] = {};

    void multiplyAdd(unsigned int factor, unsigned int addend)
    {
        // The addend enters as the first carry, at the least significant byte. A last byte of 30
        // with factor 10 and addend 7 gives 307, which stores 51 and carries 1. A carry out of
        // byte 0 is dropped.
        unsigned int carry = addend;
        for (int i = NumBytes - 1; i >= 0; --i) {
            const unsigned int v = bytes[i] * factor + carry;
            bytes[i] = static_cast<unsigned char>(v & 0xFF);
            carry = v >> 8;
        }
    }

    void add(unsigned long long addend)
    {
        for (int i = NumBytes - 1; i >= 0 && addend; --i) {
            const unsigned long long v = bytes[i] + (addend & 0xFF);
            bytes[i] = static_cast<unsigned char>(v & 0xFF);
            // The carry is folded into the rest of the addend, so the loop runs on until both are
            // used up: 0xFF plus 1 stores 0 and leaves 1 for the next byte.
            addend = (addend >> 8) + (v >> 8);
        }
    }

    // Divides in place and returns the remainder.
    unsigned int divide(unsigned int divisor)
    {
        unsigned int remainder = 0;
        for (int i = 0; i < NumBytes; ++i) {
            // Long division in base 256. The remainder is always below the divisor, so each
            // quotient fits in a byte. Dividing 1000 (bytes 3 and 232) by 636 leaves 3 after the
            // first byte, then gives 1 with remainder 364.
            const unsigned int v = (remainder << 8) | bytes[i];
            bytes[i] = static_cast<unsigned char>(v / divisor);
            remainder = v % divisor;
        }
        return remainder;
    }
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

Barcode *BarcodeOnecode::create()
{
    return new BarcodeOnecode;
}

unsigned int BarcodeOnecode::USPS_MSB_Math_CRC11GenerateFrameCheckSequence(const unsigned char *bytes) const
{
    const unsigned int generator = 0x0F35;
    unsigned int fcs = 0x07FF;

    // The two most significant bits of the first byte are always zero and are skipped.
    unsigned int data = static_cast<unsigned int>(bytes[0]) << 5;
    // The shift by 5 brings bit 5 of the first byte to position 10, where it is compared with the
    // top bit of the 11-bit register. These six bits and the 96 that follow make up the 102.
    for (int bit = 2; bit < 8; ++bit) {
        fcs = ((fcs ^ data) & 0x400) ? (fcs << 1) ^ generator : fcs << 1;
        fcs &= 0x7FF;
        data <<= 1;
    }
    for (int byte = 1; byte < NumBytes; ++byte) {
        // Here all eight bits count, so bit 7 is the one moved to position 10.
        data = static_cast<unsigned int>(bytes[byte]) << 3;
        for (int bit = 0; bit < 8; ++bit) {
            fcs = ((fcs ^ data) & 0x400) ? (fcs << 1) ^ generator : fcs << 1;
            fcs &= 0x7FF;
            data <<= 1;
        }
    }
    return fcs;
}

bool BarcodeOnecode::validate(const std::string &rawData)
{
    const std::size_t n = rawData.size();
    // 20 tracking digits, alone or followed by 5, 9 or 11 routing digits.
    if (n != 20 && n != 25 && n != 29 && n != 31)
        return false;
    if (!std::all_of(rawData.begin(), rawData.end(), isDigit))
        return false;
    // encode gives the second digit a radix of 5, so a larger digit would collide with another
    // tracking code.
    return rawData[1] <= '4';
}

std::string BarcodeOnecode::encode(const std::string &cookedData)
{
    const std::string tracking = cookedData.substr(0, 20);
    const std::string routing = cookedData.substr(20);

    BigNumber value;
    // Eleven digits do not fit in 32 bits.
    unsigned long long routingValue = 0;
    for (char c : routing)
        routingValue = routingValue * 10 + static_cast<unsigned long long>(c - '0');
    // The offsets give each routing length its own range: 0 for none, 1 to 100000 for five digits,
    // 100001 to 1000100000 for nine, and higher values for eleven. "00000" therefore differs from
    // no routing code.
    if (routing.size() == 5)
        value.add(routingValue + 1);
    else if (routing.size() == 9)
        value.add(routingValue + 100001ULL);
    else if (routing.size() == 11)
        value.add(routingValue + 1000100001ULL);

    // Each step shifts the number by one digit place and appends the next tracking digit, so the
    // routing value must already be in place.
    value.multiplyAdd(10, static_cast<unsigned int>(tracking[0] - '0'));
    value.multiplyAdd(5, static_cast<unsigned int>(tracking[1] - '0'));
    for (std::size_t i = 2; i < tracking.size(); ++i)
        value.multiplyAdd(10, static_cast<unsigned int>(tracking[i] - '0'));

    // Must come before the divisions below, which overwrite the number.
    const unsigned int fcs = USPS_MSB_Math_CRC11GenerateFrameCheckSequence(value.bytes);

    unsigned int codewords[NumChars];
    // Codewords come out least significant first, so the divisions have to run from J down to A.
    codewords[J] = value.divide(636);
    for (int i = I; i >= B; --i)
        codewords[i] = value.divide(1365);
    codewords[A] = value.divide(1365); // what remains is below 659
    // Doubling keeps the index even and at most 1270, so J always selects the first member of a
    // reversal pair.
    codewords[J] *= 2;
    // A is below 659 until now, so adding 659 records the top check bit without ambiguity and
    // stays within the table.
    if (fcs & 0x400)
        codewords[A] += 659;

    unsigned int chars[NumChars];
    for (int i = 0; i < NumChars; ++i) {
        chars[i] = Characters.chars[codewords[i]];
        // The other ten check bits go one to each character. An inverted character has 8 or 11
        // bits set instead of 5 or 2, so the inversion can be recognised.
        if (fcs & (1u << i))
            chars[i] = ~chars[i] & 0x1FFF;
    }

    std::string bars(NumBars, 'T');
    for (int i = 0; i < NumBars; ++i) {
        // Bar 0, for example, takes its descender from bit 2 of character H and its ascender from
        // bit 3 of character E.
        const bool descender = (chars[Bars[i].descChar] >> Bars[i].descBit) & 1;
        const bool ascender = (chars[Bars[i].ascChar] >> Bars[i].ascBit) & 1;
        bars[i] = descender ? (ascender ? 'F' : 'D') : (ascender ? 'A' : 'T');
    }
    return bars;
}

void BarcodeOnecode::vectorize(
    const std::string &encodedData, const std::string &, const std::string &, double &w, double &h)
{
    setModule(BarWidth, 0);
    double x = Margin;
    for (char bar : encodedData) {
        switch (bar) {
        case 'F':
            addLine(x, FullY, BarWidth, FullLength);
            break;
        case 'A':
            addLine(x, AscenderY, BarWidth, AscenderLength);
            break;
        case 'D':
            addLine(x, DescenderY, BarWidth, DescenderLength);
            break;
        default:
            addLine(x, TrackerY, BarWidth, TrackerLength);
            break;
        }
        x += BarPitch;
    }
    // Counts a whole pitch for the last bar too, giving 18 + 65 × 3.2976 = 232.344.
    w = 2 * Margin + NumBars * BarPitch;
    h = TotalHeight;
}

} // namespace brekode
