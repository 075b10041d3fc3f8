#pragma once

#include "brekode/BarcodeUpcBase.h"

namespace brekode {

// UPC-A: 11 data digits and a computed check digit.
class BarcodeUpcA : public BarcodeUpcBase
{
public:
    BarcodeUpcA();
    static Barcode *create();

    std::string preprocess(const std::string &rawData) override;
    bool validateDigits(int nDigits) override;
    void vectorizeText(const std::string &text, double textSize, double smallTextSize, double leftX,
        double rightX, double textY, double firstX, double lastX, double smallTextY) override;
};

} // namespace brekode
