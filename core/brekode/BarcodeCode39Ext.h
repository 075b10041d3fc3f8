#pragma once

#include "brekode/BarcodeCode39.h"

namespace brekode {

// Code 39 Full ASCII: every ASCII byte is written as one or two Code 39 characters.
class BarcodeCode39Ext : public BarcodeCode39
{
public:
    static Barcode *create();

    bool validate(const std::string &rawData) override;
    std::string preprocess(const std::string &rawData) override;
    std::string prepareText(const std::string &rawData) override;
};

} // namespace brekode
