#pragma once

#include "merge/Merge.h"

namespace quorvel::merge {

// A project's merge source whose kind this program cannot read (a plug-in kind whose plug-in
// is not installed or did not load). It keeps the kind and the location, so that saving the
// project writes them back unchanged, reads no records and says why in lastError(), so that
// nothing prints from it.
class Unavailable : public Merge
{
public:
    explicit Unavailable(const QString& kind);
    explicit Unavailable(const Unavailable* other);

    Merge* clone() const override;
    QStringList keys() const override;
    QString primaryKey() const override;
    void open() override;
    void close() override;
    Record readNextRecord() override;
};

} // namespace quorvel::merge
