#pragma once

#include "brekode/BarcodePostnet.h"

namespace brekode {

// POSTNET-11: ZIP+4 and the delivery point.
class BarcodePostnet11 : public BarcodePostnet
{
public:
    static Barcode *create();

    bool validateDigits(int nDigits) override;
};

} // namespace brekode
