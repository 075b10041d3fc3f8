#pragma once

#include "brekode/BarcodePostnet.h"

namespace brekode {

// POSTNET-5: the ZIP code alone.
class BarcodePostnet5 : public BarcodePostnet
{
public:
    static Barcode *create();

    bool validateDigits(int nDigits) override;
};

} // namespace brekode
