#pragma once

namespace quorvel::model {

// Ink amounts of one colour, each 0..1; alpha is carried over from the source colour.
struct CmykColor
{
    double cyan = 0.0;
    double magenta = 0.0;
    double yellow = 0.0;
    double black = 0.0;
    double alpha = 1.0;
};

} // namespace quorvel::model
