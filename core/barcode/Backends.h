#pragma once

#include "barcode/Style.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <cstddef>

namespace quorvel::barcode {

// Process-wide registry of barcode backends and styles, filled once by init() and read-only
// afterwards. Its class name is the translation context of the style names.
class Backends : public QObject
{
    Q_OBJECT

public:
    // Creates the registry on the first call (after the translators are installed, so that the
    // style names are translated) and registers the QR Code and zint encoders in brekode::Factory.
    static void init();

    static const QStringList &backendList();
    // Empty for an unregistered id and for the built-in encoders' empty id.
    static QString backendName(const QString &backendId);
    static const QList<Style> &styleList();
    // The built-in "code39".
    static const Style &defaultStyle();
    // Exact, case-sensitive match of both ids; the default style when none matches.
    static const Style &style(const QString &backendId, const QString &id);

    // True when the style's encoder writes this data as GS1 (FNC1 first, application
    // identifiers as elements), as its zint adapter decides it (Zint::encodesGs1): GS1-128 and
    // GS1 DataBar Expanded (stacked or not) always, zint's Data Matrix and QR Code when the data,
    // less leading white space, begins with "[". Every other style encodes bracketed data as
    // plain text, brackets included. The output, the live check, the assistant and the
    // validation plug-in all ask this.
    // True when the style's backend id and id are those of a registered style. Read from the
    // style table itself, so that a plug-in may ask it without a registry of its own.
    static bool isKnownStyle(const Style &style);

    static bool encodesGs1(const Style &style, const QString &data);
    // The data, less leading white space, begins with an application identifier of two to four
    // digits in brackets of either kind ("[01]", "(01)").
    static bool looksLikeGs1(const QString &data);
    // The data looks like GS1 but the style encodes it as plain text, brackets included.
    static bool carriesGs1AsText(const Style &style, const QString &data);

    // The data check that every verdict on a style's data runs, at most one, first match: GS1
    // where encodesGs1() holds; then EAN-13, EAN-8 and UPC-A by the style key (the full id, or the
    // id when that is empty, upper case, "-" as "_") containing "EAN_13", "EAN_8" or "UPC_A" or
    // equal to "EAN13", "EAN8" or "UPCA".
    enum class DataCheck { None, Gs1, Ean13, Ean8, UpcA };
    static DataCheck dataCheck(const Style &style, const QString &data);
    // For the EAN/UPC checks: the digits with their check digit (13, 8, 12) and the name the
    // messages use ("EAN-13", "EAN-8", "UPC-A"); 0 and empty for the others.
    static int eanUpcLength(DataCheck check);
    static QString eanUpcName(DataCheck check);
    // The number an EAN/UPC style prints for the data: data of ASCII digits one short of the
    // length gets the check digit that the encoders add; other data stays as it is, so the check
    // judges exactly what is printed.
    static QString eanUpcPrintedNumber(const QString &data, int length);

private:
    struct StyleRow;

    Backends();
    // The one style table, in registration order.
    static const StyleRow *styleTable(std::size_t *count);

    static void registerBackend(const QString &id, const QString &name);
    static void registerStyle(const QString &id, const QString &backendId, const QString &name, bool canText,
        bool textOptional, bool canChecksum, bool checksumOptional, const QString &defaultDigits,
        bool canFreeform, int preferedN);

    static QStringList mBackendIdList;
    static QMap<QString, QString> mBackendNameMap;
    static QList<Style> mStyleList;
};

} // namespace quorvel::barcode
