#pragma once

#include "brekode/Barcode.h"
#include "brekode/Matrix.h"

namespace brekode {

// Pipeline of the two-dimensional encoders: the subclass fills a module grid, this base draws it
// with 1.125 pt modules, enlarged uniformly to fit the requested size.
class Barcode2dBase : public Barcode
{
public:
    void build(const std::string &data, double w, double h) override;

    virtual bool validate(const std::string &rawData) = 0;
    virtual std::string preprocess(const std::string &rawData);
    // Returns false when the data cannot be encoded.
    virtual bool encode(const std::string &cookedData, Matrix<bool> &matrix) = 0;
    virtual void vectorize(const Matrix<bool> &matrix, double &w, double &h);
};

} // namespace brekode
