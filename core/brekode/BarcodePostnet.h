#pragma once

#include "brekode/Barcode1dBase.h"

namespace brekode {

// POSTNET bars at fixed physical sizes, with 5, 9 or 11 digits; the variants narrow the digit count.
class BarcodePostnet : public Barcode1dBase
{
public:
    static Barcode *create();

    bool validate(const std::string &rawData) override;
    std::string encode(const std::string &cookedData) override;
    void vectorize(const std::string &encodedData, const std::string &displayText,
        const std::string &cookedData, double &w, double &h) override;

    virtual bool validateDigits(int nDigits);
};

} // namespace brekode
