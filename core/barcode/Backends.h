#pragma once

#include "barcode/Style.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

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
    // identifiers as elements): zint's GS1-128 and GS1 DataBar Expanded (stacked or not) always,
    // zint's Data Matrix and QR Code when the data begins with "[". Every other style encodes
    // bracketed data as plain text, brackets included.
    static bool encodesGs1(const Style &style, const QString &data);

private:
    Backends();

    static void registerBackend(const QString &id, const QString &name);
    static void registerStyle(const QString &id, const QString &backendId, const QString &name, bool canText,
        bool textOptional, bool canChecksum, bool checksumOptional, const QString &defaultDigits,
        bool canFreeform, int preferedN);

    static QStringList mBackendIdList;
    static QMap<QString, QString> mBackendNameMap;
    static QList<Style> mStyleList;
};

} // namespace quorvel::barcode
