#pragma once

#include <list>
#include <map>
#include <string>

namespace brekode {

class Barcode;

// Process-wide registry of encoder creators keyed by type id (a barcode style's full id).
// Filled at start-up, read-only afterwards.
class Factory
{
public:
    using BarcodeCreateFct = Barcode *(*)();

    static void init();
    // Replaces any earlier creator of the id; the id is appended to the list either way.
    static void registerType(const std::string &typeId, BarcodeCreateFct creator);
    static bool isTypeSupported(const std::string &typeId);
    static std::list<std::string> getSupportedTypes();
    // A new encoder owned by the caller, or null for an unregistered id.
    static Barcode *createBarcode(const std::string &typeId);

private:
    Factory();
    static Factory *instance();

    static std::map<std::string, BarcodeCreateFct> mBarcodeTypeMap;
    static std::list<std::string> mSupportedTypes;
};

} // namespace brekode
