#pragma once

#include <QString>

namespace quorvel::barcode {

// One barcode symbology of the registry: its backend, what it can do and example data that
// always encodes. A value type.
class Style
{
public:
    Style() = default;
    Style(const QString &id, const QString &backendId, const QString &name, bool canText, bool textOptional,
        bool canChecksum, bool checksumOptional, const QString &defaultDigits, bool canFreeform,
        int preferedN);

    const QString &id() const { return mId; }
    const QString &backendId() const { return mBackendId; }
    const QString &name() const { return mName; }
    bool canText() const { return mCanText; }
    bool textOptional() const { return mTextOptional; }
    bool canChecksum() const { return mCanChecksum; }
    bool checksumOptional() const { return mChecksumOptional; }
    const QString &defaultDigits() const { return mDefaultDigits; }
    bool canFreeform() const { return mCanFreeform; }
    int preferedN() const { return mPreferedN; }

    // "code39" for a built-in style, "zint::code39" for a backend's: also the encoder type id.
    QString fullId() const;
    // The name, prefixed by the backend's display name and " / " for a backend's style.
    QString fullName() const;
    // n zeros (at least one) for a freeform style, else the default digits.
    QString exampleDigits(int n) const;

    // Styles are the same symbology when backend id and id agree; names and flags are ignored.
    bool operator!=(const Style &other) const;

private:
    QString mId;
    QString mBackendId;
    QString mName;
    bool mCanText = false;
    bool mTextOptional = false;
    bool mCanChecksum = false;
    bool mChecksumOptional = false;
    QString mDefaultDigits;
    bool mCanFreeform = false;
    int mPreferedN = 0;
};

} // namespace quorvel::barcode
