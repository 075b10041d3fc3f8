#include "merge/Unavailable.h"

#include <QCoreApplication>

namespace quorvel::merge {

Unavailable::Unavailable(const QString& kind)
{
    setId(kind);
    open();
}

Unavailable::Unavailable(const Unavailable* other) : Merge(other) {}

Merge* Unavailable::clone() const
{
    return new Unavailable(this);
}

QStringList Unavailable::keys() const
{
    return {};
}

QString Unavailable::primaryKey() const
{
    return {};
}

void Unavailable::open()
{
    if (source().isEmpty())
        setError(QCoreApplication::translate("quorvel::merge::Merge",
            "The merge source kind \"%1\" is not available here (its plug-in is not installed or "
            "did not load); no records can be read.")
                     .arg(id()));
    else
        setError(QCoreApplication::translate("quorvel::merge::Merge",
            "The merge source kind \"%1\" is not available here (its plug-in is not installed or "
            "did not load); the merge source \"%2\" cannot be read.")
                     .arg(id(), source()));
}

void Unavailable::close() {}

Record Unavailable::readNextRecord()
{
    return {};
}

} // namespace quorvel::merge
