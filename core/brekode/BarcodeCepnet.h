#pragma once

#include "brekode/BarcodePostnet.h"

namespace brekode {

// CEPNet: POSTNET bars for the 8-digit Brazilian postal code.
class BarcodeCepnet : public BarcodePostnet
{
public:
    static Barcode *create();

    bool validateDigits(int nDigits) override;
};

} // namespace brekode
