/*
 * Reads a text ahead of a cursor, with bounds checks; advanceChars moves the cursor on.
 */
#include "model/ParserState.h"

#include <QStringView>

namespace quorvel::model {

ParserState::ParserState(const QString& string, qint64 pos) : mString(&string), mPos(pos) {}

QChar ParserState::operator[](qint64 i) const
{
    // A negative i looks back from the cursor.
    const qint64 at = mPos + i;
    if (at < 0 || at >= mString->size())
        return QChar();
    return mString->at(at);
}

bool ParserState::isNextSubString(const QString& s) const
{
    if (s.size() > charsLeft())
        return false;
    return QStringView(*mString).mid(mPos, s.size()) == s;
}

qint64 ParserState::charsLeft() const
{
    return qMax<qint64>(0, mString->size() - mPos);
}

void ParserState::advanceChars(qint64 n)
{
    // Stops at the end: position 4 of 5 plus 3 gives 5.
    mPos = qMin<qint64>(mPos + n, mString->size());
}

} // namespace quorvel::model
