#pragma once

#include "merge/Merge.h"

namespace quorvel::merge {

// The source that reads nothing; every new document starts with one.
class None : public Merge
{
public:
    None();
    explicit None(const None* other);

    static QString id();
    static Merge* create();

    Merge* clone() const override;
    QStringList keys() const override;
    QString primaryKey() const override;
    void open() override;
    void close() override;
    Record readNextRecord() override;
};

} // namespace quorvel::merge
