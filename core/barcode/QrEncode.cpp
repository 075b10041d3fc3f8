#include "barcode/QrEncode.h"

#include <qrencode.h>

namespace quorvel::barcode::QrEncode {

brekode::Barcode *QrCode::create()
{
    return new QrCode;
}

bool QrCode::validate(const std::string &rawData)
{
    return !rawData.empty();
}

bool QrCode::encode(const std::string &cookedData, brekode::Matrix<bool> &matrix)
{
    // libqrencode's string call picks the shortest modes but stops at a NUL byte; data holding
    // one goes in whole, all of it in 8-bit mode.
    const bool hasNul = cookedData.find('\0') != std::string::npos;
    QRcode *qr = hasNul ? QRcode_encodeData(int(cookedData.size()),
                     reinterpret_cast<const unsigned char *>(cookedData.data()), 0, QR_ECLEVEL_M)
                        : QRcode_encodeString(cookedData.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!qr)
        return false;

    matrix.resize(qr->width, qr->width);
    for (int row = 0; row < qr->width; ++row) {
        const unsigned char *line
            = qr->data + static_cast<std::size_t>(row) * static_cast<std::size_t>(qr->width);
        for (int col = 0; col < qr->width; ++col)
            matrix.set(row, col, line[col] & 1);
    }
    QRcode_free(qr);
    return true;
}

} // namespace quorvel::barcode::QrEncode
