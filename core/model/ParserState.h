#pragma once

#include <QChar>
#include <QString>

namespace quorvel::model {

// A read cursor over a text that the caller keeps alive for as long as the cursor.
class ParserState
{
public:
    ParserState(const QString& string, qint64 pos);

    // The character at pos + i, or the null character past the end.
    QChar operator[](qint64 i) const;
    bool isNextSubString(const QString& s) const;
    qint64 pos() const { return mPos; }
    qint64 charsLeft() const;
    void advanceChars(qint64 n);

private:
    const QString* mString; // a pointer, so that cursors can be assigned
    qint64 mPos;
};

} // namespace quorvel::model
