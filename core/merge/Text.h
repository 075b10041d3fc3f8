#pragma once

#include "merge/Merge.h"

#include <QChar>
#include <QFile>

namespace quorvel::merge {

// Records from a delimited text file, one record per line. Fields are keyed by position
// ("1", "2", ...) or, with line-1 keys, by the names on the first line. The delimited
// kinds themselves (comma, tab, colon, semicolon) are in TextKinds.h.
class Text : public Merge
{
public:
    QStringList keys() const override;
    QString keyFromIndex(int i) const;
    QString primaryKey() const override;

    void open() override;
    void close() override;
    Record readNextRecord() override;

    // The fields of the next line; an empty list only when the data ended before the line.
    QStringList parseLine();

protected:
    Text(QChar delimiter, bool line1Keys);
    explicit Text(const Text* other);

private:
    bool nextByte(char& c);

    QChar mDelimiter;
    bool mLine1Keys;
    QFile mFile;
    QByteArray mBuffer; // bytes read ahead from mFile, consumed from mBufferPos
    qsizetype mBufferPos = 0;
    bool mAfterCarriageReturn = false; // the last line ended at a CR: a LF right after it belongs to it
    qint64 mLine = 1; // of the next byte
    bool mPreviousCarriageReturn = false;
    QStringList mKeys;
    int mWidest = 0;
};

} // namespace quorvel::merge
