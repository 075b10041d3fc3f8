#pragma once

#include "brekode/Barcode1dBase.h"

namespace brekode {

// Code 39: bars scaled up to the requested width, never below the 0.54 pt narrow element.
class BarcodeCode39 : public Barcode1dBase
{
public:
    static Barcode *create();

    bool validate(const std::string &rawData) override;
    std::string encode(const std::string &cookedData) override;
    std::string prepareText(const std::string &rawData) override;
    void vectorize(const std::string &encodedData, const std::string &displayText,
        const std::string &cookedData, double &w, double &h) override;
};

} // namespace brekode
