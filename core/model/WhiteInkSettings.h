#pragma once

#include "templates/Distance.h"

namespace quorvel::model {

// An object's white-ink roles. The label core only stores, copies and compares them; the
// prepress renderers give them meaning.
struct WhiteInkSettings
{
    bool printCmyk = true;
    bool printWhite = false;
    bool mask = false;
    bool underprint = false;
    bool excludeUnderprint = false;
    double density = 100.0; // percent
    Distance spread; // the white shape grows by this
    Distance choke; // the white shape shrinks by this

    // Exact comparison: any difference, however small, is a change.
    friend bool operator==(const WhiteInkSettings &a, const WhiteInkSettings &b)
    {
        return a.printCmyk == b.printCmyk && a.printWhite == b.printWhite && a.mask == b.mask
            && a.underprint == b.underprint && a.excludeUnderprint == b.excludeUnderprint
            && a.density == b.density && a.spread == b.spread && a.choke == b.choke;
    }
    friend bool operator!=(const WhiteInkSettings &a, const WhiteInkSettings &b) { return !(a == b); }
};

} // namespace quorvel::model
