#pragma once

#include "brekode/Barcode1dBase.h"

namespace brekode {

// USPS Intelligent Mail: the 65-bar four-state symbol for a 20-digit tracking code and an
// optional 5, 9 or 11-digit routing code. Drawn at fixed physical sizes.
class BarcodeOnecode : public Barcode1dBase
{
public:
    static Barcode *create();

    // 11-bit frame check sequence of a 13-byte big-endian number.
    unsigned int USPS_MSB_Math_CRC11GenerateFrameCheckSequence(const unsigned char *bytes) const;

    bool validate(const std::string &rawData) override;
    // Returns one letter per bar: T tracker, D descender, A ascender, F full.
    std::string encode(const std::string &cookedData) override;
    void vectorize(const std::string &encodedData, const std::string &displayText,
        const std::string &cookedData, double &w, double &h) override;
};

} // namespace brekode
