/*
 * Supplies a merge source without fields or primary key, whose first read already returns the
 * empty record that ends reading, so it yields no records.
 */
#include "merge/None.h"

namespace quorvel::merge {

None::None()
{
    setId(id());
}

None::None(const None* other) : Merge(other) {}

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

void None::open() {}

void None::close() {}

Record None::readNextRecord()
{
    return {};
}

} // namespace quorvel::merge
