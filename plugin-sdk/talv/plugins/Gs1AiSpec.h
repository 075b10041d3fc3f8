#pragma once

#include <QMap>
#include <QString>

namespace talv {
namespace plugins {

// The data rule of one GS1 application identifier; the identifier itself is the key of the
// table below.
struct Gs1AiSpec
{
    int fixedLength = 0; // 0: the length is not fixed
    int maxLength = 0; // 0: no variable-length test
    bool numeric = false;
    bool date = false; // YYMMDD
    bool checkDigit = false; // GS1 modulo 10 over the whole value
};

// The built-in identifier table, keyed by the identifier text exactly as written ("010" is not
// "01"). Built once, on first use, and never changed.
inline const QMap<QString, Gs1AiSpec> &gs1AiSpecs()
{
    static const QMap<QString, Gs1AiSpec> table = [] {
        struct Row
        {
            const char *ai;
            Gs1AiSpec spec;
        };
        // fixed length, maximum, numeric, date, check digit
        static const Row rows[] = {
            { "00", { 18, 0, true, false, true } }, // SSCC
            { "01", { 14, 0, true, false, true } }, // GTIN
            { "10", { 0, 20, false, false, false } }, // batch or lot
            { "11", { 6, 0, true, true, false } }, // production date
            { "15", { 6, 0, true, true, false } }, // best before
            { "17", { 6, 0, true, true, false } }, // expiry
            { "20", { 2, 0, true, false, false } }, // variant
            { "21", { 0, 20, false, false, false } }, // serial number
            { "30", { 0, 8, true, false, false } }, // variable count
            { "37", { 0, 8, true, false, false } }, // count of trade items
        };
        QMap<QString, Gs1AiSpec> map;
        for (const Row &row : rows)
            map.insert(QString::fromLatin1(row.ai), row.spec);
        return map;
    }();
    return table;
}

} // namespace plugins
} // namespace talv
