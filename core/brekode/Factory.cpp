/*
 * Maps type ids to functions that create encoders. Every public function first calls instance,
 * which on its first use registers the built-in table, so lookups work without an earlier init.
 * The registry itself is in two static members, a map for lookup and a list that keeps the order
 * of registration; the singleton object only marks that the table has been loaded.
 */
#include "brekode/Factory.h"

#include "brekode/BarcodeCepnet.h"
#include "brekode/BarcodeCode39.h"
#include "brekode/BarcodeCode39Ext.h"
#include "brekode/BarcodeDataMatrix.h"
#include "brekode/BarcodeEan13.h"
#include "brekode/BarcodeOnecode.h"
#include "brekode/BarcodePostnet.h"
#include "brekode/BarcodePostnet11.h"
#include "brekode/BarcodePostnet5.h"
#include "brekode/BarcodePostnet9.h"
#include "brekode/BarcodeUpcA.h"

namespace brekode {

std::map<std::string, Factory::BarcodeCreateFct> Factory::mBarcodeTypeMap;
std::list<std::string> Factory::mSupportedTypes;

namespace {

struct BuiltInType
{
    const char *id;
    Factory::BarcodeCreateFct create;
};

// The order here is the order in which getSupportedTypes starts.
const BuiltInType BuiltInTypes[] = {
    { "code39", &BarcodeCode39::create },
    { "code39ext", &BarcodeCode39Ext::create },
    { "upc-a", &BarcodeUpcA::create },
    { "ean-13", &BarcodeEan13::create },
    { "postnet", &BarcodePostnet::create },
    { "postnet-5", &BarcodePostnet5::create },
    { "postnet-9", &BarcodePostnet9::create },
    { "postnet-11", &BarcodePostnet11::create },
    { "cepnet", &BarcodeCepnet::create },
    { "onecode", &BarcodeOnecode::create },
    { "datamatrix", &BarcodeDataMatrix::create },
};

} // namespace

Factory::Factory() { }

Factory *Factory::instance()
{
    static Factory *singleton = nullptr;
    if (!singleton) {
        singleton = new Factory;
        // Registered after the pointer is set, so that registerType does not recurse.
        for (const BuiltInType &type : BuiltInTypes)
            registerType(type.id, type.create);
    }
    return singleton;
}

// Only brings the registration of the built-in types forward.
void Factory::init()
{
    instance();
}

void Factory::registerType(const std::string &typeId, BarcodeCreateFct creator)
{
    // Loads the built-in types first, so a creator registered for one of their ids replaces it and
    // is not overwritten later.
    instance();
    mBarcodeTypeMap[typeId] = creator;
    mSupportedTypes.push_back(typeId);
}

bool Factory::isTypeSupported(const std::string &typeId)
{
    instance();
    return mBarcodeTypeMap.find(typeId) != mBarcodeTypeMap.end();
}

// Returns a copy; an id registered twice appears twice.
std::list<std::string> Factory::getSupportedTypes()
{
    instance();
    return mSupportedTypes;
}

Barcode *Factory::createBarcode(const std::string &typeId)
{
    instance();
    const auto it = mBarcodeTypeMap.find(typeId);
    // An id registered with a null creator gives null here, like an unknown one.
    if (it == mBarcodeTypeMap.end() || !it->second)
        return nullptr;
    return it->second();
}

} // namespace brekode
