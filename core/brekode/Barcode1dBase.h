#pragma once

#include "brekode/Barcode.h"

namespace brekode {

// Pipeline of the one-dimensional encoders: validate, preprocess, encode, prepare text, vectorize.
class Barcode1dBase : public Barcode
{
public:
    void build(const std::string &data, double w, double h) override;

    virtual bool validate(const std::string &rawData) = 0;
    virtual std::string preprocess(const std::string &rawData);
    virtual std::string encode(const std::string &cookedData) = 0;
    virtual std::string prepareText(const std::string &rawData);
    // w and h hold the requested size on entry and the built size on return.
    virtual void vectorize(const std::string &encodedData, const std::string &displayText,
        const std::string &cookedData, double &w, double &h)
        = 0;
};

} // namespace brekode
