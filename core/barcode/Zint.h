#pragma once

#include "brekode/Barcode1dBase.h"

#include <string>

struct zint_symbol;

namespace quorvel::barcode::Zint {

// The one rule for what a zint symbol holds: true when the symbology reads the data as a GS1
// element string (FNC1 first, bracketed application identifiers as elements). GS1-128 and GS1
// DataBar Expanded (stacked or not) always; Data Matrix and QR Code when the data, less leading
// white space, begins with "["; every other symbology carries the data as text, brackets
// included.
bool encodesGs1(int symbology, const std::string &data);

// Adapter over libzint: hands the data and options to zint when drawing and turns zint's
// vector output into primitives scaled to the requested size.
class Base : public brekode::Barcode1dBase
{
public:
    // Both 0 until encode() runs.
    int symbology() const { return mSymbology; }
    int option2() const { return mOption2; }
    // zint's reason for the last refusal; empty after a build that drew.
    const std::string &errorText() const { return mErrorText; }

protected:
    bool validate(const std::string &rawData) override;
    void vectorize(const std::string &encodedData, const std::string &displayText,
        const std::string &cookedData, double &w, double &h) override;

    int mSymbology = 0;
    int mOption2 = 0;

private:
    void vectorizeVector(zint_symbol *symbol, double &w, double &h);
    void fail(const char *call, const zint_symbol *symbol);

    std::string mErrorText;
};

// How a symbology's option 2 follows the barcode's check-digit flag.
enum class CheckOption {
    None,
    OnWhenChecked, // option 2 = 1 adds the optional check digit
    OffWhenUnchecked // option 2 = 2 drops check digits that zint adds by default
};

template<int Symbology, CheckOption Check = CheckOption::None> class Symbol : public Base
{
public:
    static brekode::Barcode *create() { return new Symbol; }

    // zint encodes the data itself while drawing; this only fixes the options.
    std::string encode(const std::string &) override
    {
        mSymbology = Symbology;
        if (Check == CheckOption::OnWhenChecked && checksum())
            mOption2 = 1;
        else if (Check == CheckOption::OffWhenUnchecked && !checksum())
            mOption2 = 2;
        return std::string();
    }
};

// zint symbology numbers of the "zint" styles.
using AusP = Symbol<63>;
using AusRP = Symbol<66>;
using AusRT = Symbol<67>;
using AusRD = Symbol<68>;
using Aztec = Symbol<92>;
using Azrun = Symbol<128>;
using Bc412 = Symbol<146>;
using Cepnet = Symbol<54>;
using Channel = Symbol<140>;
using Cbr = Symbol<18, CheckOption::OnWhenChecked>;
using Cblockf = Symbol<74>;
using Code1 = Symbol<141>;
using Code11 = Symbol<1, CheckOption::OffWhenUnchecked>;
using C16k = Symbol<23>;
using C25m = Symbol<2, CheckOption::OnWhenChecked>;
using C25i = Symbol<4, CheckOption::OnWhenChecked>;
using C25ind = Symbol<7, CheckOption::OnWhenChecked>;
using C25dl = Symbol<6, CheckOption::OnWhenChecked>;
using Code32 = Symbol<129>;
using Code39 = Symbol<8, CheckOption::OnWhenChecked>;
using Code39e = Symbol<9, CheckOption::OnWhenChecked>;
using Code49 = Symbol<24>;
using Code93 = Symbol<25>;
using Code128 = Symbol<20>;
using Code128b = Symbol<60>;
using Daft = Symbol<93>;
using Dmtx = Symbol<71>;
using Dpl = Symbol<21>;
using Dpi = Symbol<22>;
using Dotcode = Symbol<115>;
using Dpd = Symbol<96>;
using Kix = Symbol<90>;
using Ean = Symbol<13>;
using Ean14 = Symbol<72>;
using Fim = Symbol<49>;
using Flat = Symbol<28>;
using Gmtx = Symbol<142>;
using Gs1128 = Symbol<16>;
using Rss14 = Symbol<29>;
using Rssltd = Symbol<30>;
using Rssexp = Symbol<31>;
using Rsss = Symbol<79>;
using Rssso = Symbol<80>;
using Rssse = Symbol<81>;
using Hanxin = Symbol<116>;
using Hibc128 = Symbol<98>;
using Hibc39 = Symbol<99>;
using Hibcdm = Symbol<102>;
using Hibcqr = Symbol<104>;
using Hibcpdf = Symbol<106>;
using Hibcmpdf = Symbol<108>;
using Hibcblkf = Symbol<110>;
using Hibcaz = Symbol<112>;
using I25 = Symbol<3, CheckOption::OnWhenChecked>;
using Isbn = Symbol<69>;
using Itf14 = Symbol<89>;
using Japan = Symbol<76>;
using Korea = Symbol<77>;
using Logm = Symbol<50, CheckOption::OnWhenChecked>;
using Maxi = Symbol<57>;
using Mpdf = Symbol<84>;
using Mqr = Symbol<97>;
using Msi = Symbol<47, CheckOption::OnWhenChecked>;
using Nve = Symbol<75>;
using Pdf = Symbol<55>;
using Pdft = Symbol<56>;
using Plan = Symbol<82>;
using Postnet = Symbol<40>;
using Pharma = Symbol<51>;
using Pharma2 = Symbol<53>;
using Pzn = Symbol<52>;
using Qr = Symbol<58>;
using Rmqr = Symbol<145>;
using Rm4 = Symbol<70>;
using Rm4sm = Symbol<121>;
using Rm2dm = Symbol<119>;
using Tele = Symbol<32>;
using Telex = Symbol<87>;
using Pls = Symbol<86>;
using UpcA = Symbol<34>;
using UpcE = Symbol<37>;
using UpuS10 = Symbol<120>;
using Usps = Symbol<85>;
using Vin = Symbol<73>;

} // namespace quorvel::barcode::Zint
