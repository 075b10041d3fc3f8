/*
 * Rewrites ASCII text in the smaller Code 39 alphabet, so that lower case, punctuation and control
 * codes can be carried. Validation admits bytes below 128, and preprocessing replaces each byte
 * with its table entry of one or two characters. The bar encoding and drawing are inherited, and
 * the text to print stays in its original form.
 */
#include "brekode/BarcodeCode39Ext.h"

#include <algorithm>

namespace brekode {

namespace {

// Code 39 characters standing for each ASCII code.
const char *const FullAscii[128] = {
    "%U",
    "$A",
    "$B",
    "$C",
    "$D",
    "$E",
    "$F",
    "$G",
    "$H",
    "$I",
    "$J",
    "$K",
    "$L",
    "$M",
    "$N",
    "$O",
    "$P",
    "$Q",
    "$R",
    "$S",
    "$T",
    "$U",
    "$V",
    "$W",
    "$X",
    "$Y",
    "$Z",
    "%A",
    "%B",
    "%C",
    "%D",
    "%E",
    " ",
    "/A",
    "/B",
    "/C",
    "/D",
    "/E",
    "/F",
    "/G",
    "/H",
    "/I",
    "/J",
    "/K",
    "/L",
    "-",
    ".",
    "/O",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "/Z",
    "%F",
    "%G",
    "%H",
    "%I",
    "%J",
    "%V",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "%K",
    "%L",
    "%M",
    "%N",
    "%O",
    "%W",
    "+A",
    "+B",
    "+C",
    "+D",
    "+E",
    "+F",
    "+G",
    "+H",
    "+I",
    "+J",
    "+K",
    "+L",
    "+M",
    "+N",
    "+O",
    "+P",
    "+Q",
    "+R",
    "+S",
    "+T",
    "+U",
    "+V",
    "+W",
    "+X",
    "+Y",
    "+Z",
    "%P",
    "%Q",
    "%R",
    "%S",
    "%T",
};

} // namespace

Barcode *BarcodeCode39Ext::create()
{
    return new BarcodeCode39Ext;
}

bool BarcodeCode39Ext::validate(const std::string &rawData)
{
    // The cast matters where char is signed: a byte such as 0xE9 would be negative there and pass
    // the test. Empty input is accepted.
    return std::all_of(
        rawData.begin(), rawData.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

std::string BarcodeCode39Ext::preprocess(const std::string &rawData)
{
    std::string cooked;
    // No table entry is longer than two characters, so this covers the worst case; "a1" becomes
    // "+A1".
    cooked.reserve(rawData.size() * 2);
    // The mask keeps the index inside the 128 entries even for a byte that validate rejects.
    for (char c : rawData)
        cooked += FullAscii[static_cast<unsigned char>(c) & 0x7F];
    return cooked;
}

// Returns the unexpanded text, "a" rather than "+A".
std::string BarcodeCode39Ext::prepareText(const std::string &rawData)
{
    return rawData;
}

} // namespace brekode
