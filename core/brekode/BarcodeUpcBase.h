#pragma once

#include "brekode/Barcode1dBase.h"

namespace brekode {

// Shared part of UPC-A and EAN-13: digit check, check digit, the 95 modules and the bars with
// long guard bars. The subclasses place the human-readable digits.
class BarcodeUpcBase : public Barcode1dBase
{
public:
    bool validate(const std::string &rawData) override;
    std::string encode(const std::string &cookedData) override;
    std::string prepareText(const std::string &rawData) override;
    void vectorize(const std::string &encodedData, const std::string &displayText,
        const std::string &cookedData, double &w, double &h) override;

    virtual bool validateDigits(int nDigits) = 0;
    virtual void vectorizeText(const std::string &text, double textSize, double smallTextSize, double leftX,
        double rightX, double textY, double firstX, double lastX, double smallTextY)
        = 0;

protected:
    explicit BarcodeUpcBase(int endBarModules);

    int mEndBarModules;
    int mFirstDigit = 0;
    int mCheckDigit = 0;
};

} // namespace brekode
