/*
 * Derives a style's full id, display name and sample data from the values stored at construction;
 * only the full name consults the registry, through Backends.
 */
#include "barcode/Style.h"

#include "barcode/Backends.h"

#include <algorithm>

namespace quorvel::barcode {

Style::Style(const QString &id, const QString &backendId, const QString &name, bool canText,
    bool textOptional, bool canChecksum, bool checksumOptional, const QString &defaultDigits,
    bool canFreeform, int preferedN)
    : mId(id)
    , mBackendId(backendId)
    , mName(name)
    , mCanText(canText)
    , mTextOptional(textOptional)
    , mCanChecksum(canChecksum)
    , mChecksumOptional(checksumOptional)
    , mDefaultDigits(defaultDigits)
    , mCanFreeform(canFreeform)
    , mPreferedN(preferedN)
{ }

QString Style::fullId() const
{
    if (mBackendId.isEmpty())
        return mId;
    return mBackendId + QStringLiteral("::") + mId;
}

QString Style::fullName() const
{
    if (mBackendId.isEmpty())
        return mName;
    // The backend name is looked up on each call; an unregistered id gives an empty one, leaving "
    // / " in front of the name.
    return Backends::backendName(mBackendId) + QStringLiteral(" / ") + mName;
}

QString Style::exampleDigits(int n) const
{
    // n = 4 gives "0000", while 0 or -2 gives "0".
    if (mCanFreeform)
        return QString(std::max(n, 1), QLatin1Char('0'));
    return mDefaultDigits;
}

bool Style::operator!=(const Style &other) const
{
    // "zint::code39" therefore differs from the built-in "code39", whose backend id is empty.
    return mBackendId != other.mBackendId || mId != other.mId;
}

} // namespace quorvel::barcode
