#pragma once

#include "brekode/Barcode2dBase.h"

namespace brekode {

// Data Matrix ECC 200, ASCII encodation, square symbols from 10x10 to 144x144.
class BarcodeDataMatrix : public Barcode2dBase
{
public:
    static Barcode *create();

    bool validate(const std::string &rawData) override;
    bool encode(const std::string &cookedData, Matrix<bool> &matrix) override;
};

} // namespace brekode
