/*
 * Runs a linear encoder's steps in order, stopping before any drawing when the data is empty or
 * refused.
 */
#include "brekode/Barcode1dBase.h"

namespace brekode {

void Barcode1dBase::build(const std::string &data, double w, double h)
{
    if (!beginBuild(data))
        return;
    setIsDataValid(validate(data));
    if (!isDataValid())
        return;

    const std::string cooked = preprocess(data);
    const std::string encoded = encode(cooked);
    // The text comes from the original data, so changes made by preprocess() do not show in it.
    const std::string text = prepareText(data);
    vectorize(encoded, text, cooked, w, h);
    setWidth(w);
    setHeight(h);
}

std::string Barcode1dBase::preprocess(const std::string &rawData)
{
    return rawData;
}

std::string Barcode1dBase::prepareText(const std::string &rawData)
{
    return rawData;
}

} // namespace brekode
