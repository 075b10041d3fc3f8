#pragma once

#include "brekode/Barcode2dBase.h"

namespace quorvel::barcode::QrEncode {

// QR Code over libqrencode: smallest version for the data, level M, 8-bit mode.
class QrCode : public brekode::Barcode2dBase
{
public:
    static brekode::Barcode *create();

    bool validate(const std::string &rawData) override;
    // Encodes up to the first NUL byte; false when libqrencode cannot hold the data.
    bool encode(const std::string &cookedData, brekode::Matrix<bool> &matrix) override;
};

} // namespace quorvel::barcode::QrEncode
