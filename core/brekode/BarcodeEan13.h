#pragma once

#include "brekode/BarcodeUpcBase.h"

namespace brekode {

// EAN-13: 12 data digits and a computed check digit; the first digit sets the parity pattern.
class BarcodeEan13 : public BarcodeUpcBase
{
public:
    BarcodeEan13();
    static Barcode *create();

    std::string preprocess(const std::string &rawData) override;
    bool validateDigits(int nDigits) override;
    void vectorizeText(const std::string &text, double textSize, double smallTextSize, double leftX,
        double rightX, double textY, double firstX, double lastX, double smallTextY) override;
};

} // namespace brekode
