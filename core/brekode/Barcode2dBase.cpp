/*
 * Turns validated data into a module grid and draws its dark cells as boxes, scaled evenly so that
 * the cells stay square.
 */
#include "brekode/Barcode2dBase.h"

#include <algorithm>

namespace brekode {

namespace {
const double MinModuleSize = 1.125;
}

void Barcode2dBase::build(const std::string &data, double w, double h)
{
    if (!beginBuild(data))
        return;
    setIsDataValid(validate(data));
    if (!isDataValid())
        return;

    const std::string cooked = preprocess(data);
    Matrix<bool> matrix;
    // The data can pass validation and still not fit a symbol, so validity is withdrawn here.
    if (!encode(cooked, matrix)) {
        clear();
        setIsDataValid(false);
        return;
    }
    vectorize(matrix, w, h);
    setWidth(w);
    setHeight(h);
}

std::string Barcode2dBase::preprocess(const std::string &rawData)
{
    return rawData;
}

void Barcode2dBase::vectorize(const Matrix<bool> &matrix, double &w, double &h)
{
    const double quiet = quietZone() ? 2 * MinModuleSize : 0;
    const double minW = matrix.nx() * MinModuleSize + quiet;
    const double minH = matrix.ny() * MinModuleSize + quiet;

    double module = MinModuleSize;
    // If either side is too small, both fall back to the minimum. A 20 by 20 grid with quiet zone
    // needs 24.75 points; asked for 100 by 50, it becomes 50 by 50.
    if (w <= minW || h <= minH) {
        w = minW;
        h = minH;
    } else {
        const double s = std::min(h / minH, w / minW);
        w = minW * s;
        h = minH * s;
        module = MinModuleSize * s;
    }

    setModule(module, module);
    const double start = quietZone() ? module : 0;
    for (int i = 0; i < matrix.ny(); ++i) {
        for (int j = 0; j < matrix.nx(); ++j) {
            if (matrix.at(i, j))
                addBox(start + j * module, start + i * module, module, module);
        }
    }
}

} // namespace brekode
