#include "merge/None.h"

#include <QCoreApplication>

namespace quorvel::merge {

None::None()
{
    setId(id());
}

None::None(const None* other) : Merge(other), mMissingKind(other->mMissingKind) {}

Merge* None::forMissingKind(const QString& kind)
{
    auto* none = new None();
    none->mMissingKind = kind;
    none->reportMissingKind();
    return none;
}

void None::reportMissingKind()
{
    if (!mMissingKind.isEmpty())
        setError(QCoreApplication::translate("quorvel::merge::Merge",
                                             "No loaded plug-in or built-in kind reads merge sources of kind \"%1\".")
                     .arg(mMissingKind));
}

QString None::id()
{
    return QStringLiteral("None");
}

Merge* None::create()
{
    return new None();
}

Merge* None::clone() const
{
    return new None(this);
}

QStringList None::keys() const
{
    return {};
}

QString None::primaryKey() const
{
    return {};
}

void None::open()
{
    reportMissingKind();
}

void None::close() {}

Record None::readNextRecord()
{
    return {};
}

} // namespace quorvel::merge
