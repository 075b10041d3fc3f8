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
    // The stand-in for a project's source of a kind that no registered kind or loaded plug-in
    // provides: it reads nothing and says so in lastError(), after every read as well, so that
    // a program never prints such a project as if it had no merge data.
    static Merge* forMissingKind(const QString& kind);
    // That kind; empty for a plain None.
    QString missingKind() const { return mMissingKind; }

    Merge* clone() const override;
    QStringList keys() const override;
    QString primaryKey() const override;
    void open() override;
    void close() override;
    Record readNextRecord() override;

private:
    void reportMissingKind();

    QString mMissingKind;
};

} // namespace quorvel::merge
