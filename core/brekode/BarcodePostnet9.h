/*
 * Narrows BarcodePostnet to one digit-count rule and gives it a creator.
 */
#pragma once

#include "brekode/BarcodePostnet.h"

namespace brekode {

// POSTNET-9: ZIP+4.
class BarcodePostnet9 : public BarcodePostnet
{
public:
    static Barcode *create();

    bool validateDigits(int nDigits) override;
};

} // namespace brekode
