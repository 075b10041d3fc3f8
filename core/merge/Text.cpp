#include "merge/Text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>

#include <talv/plugins/RegularFile.h>
#include <talv/plugins/TextFileEncoding.h>

namespace quorvel::merge {

Text::Text(QChar delimiter, bool line1Keys)
    : mDelimiter(delimiter)
    , mLine1Keys(line1Keys)
{ }

Text::Text(const Text *other)
    : Merge(other)
    , mDelimiter(other->mDelimiter)
    , mLine1Keys(other->mLine1Keys)
    , mKeys(other->mKeys)
    , mWidest(other->mWidest)
{ }

QStringList Text::keys() const
{
    QStringList list;
    list.reserve(mWidest);
    for (int i = 0; i < mWidest; ++i)
        list.append(keyFromIndex(i));
    return list;
}

QString Text::keyFromIndex(int i) const
{
    if (mLine1Keys && i < mKeys.size())
        return mKeys.at(i);
    return QString::number(i + 1);
}

QString Text::primaryKey() const
{
    if (mLine1Keys && !mKeys.isEmpty())
        return mKeys.first();
    return QStringLiteral("1");
}

void Text::open()
{
    mKeys.clear();
    mWidest = 0;
    if (mFile.isOpen())
        mFile.close();
    mBuffer.clear();
    mBufferPos = 0;
    mAfterCarriageReturn = false;
    mLine = 1;
    mPreviousCarriageReturn = false;

    if (source().isEmpty()) {
        setError(QCoreApplication::translate("quorvel::merge::Merge", "No merge source file was given."));
        return;
    }
    // A project names its merge file: a device or a pipe there (/dev/zero, a FIFO) would be
    // read for ever, or block the open itself. Standard input is the one stream a program names
    // on purpose (talv-label-batch --input -). Not in text mode: it drops every carriage
    // return, also those inside quoted fields; the parser ends a line at one outside quotes.
    QString failure;
    const bool standardInput = source() == QLatin1String("/dev/stdin");
    if (standardInput)
        mFile.setFileName(source());
    if (standardInput ? !mFile.open(QIODevice::ReadOnly)
                      : !talv::plugins::openRegularFile(source(), mFile, &failure)) {
        const QFileInfo info(source());
        const QString reason = info.isDir()
            ? QCoreApplication::translate("quorvel::merge::Merge", "it is a folder")
            : standardInput ? mFile.errorString()
            : info.exists() && !info.isFile()
            ? QCoreApplication::translate("quorvel::merge::Merge", "it is not a regular file")
            : failure;
        setError(
            QCoreApplication::translate("quorvel::merge::Merge", "Cannot open the merge source \"%1\": %2")
                .arg(source(), reason));
        return;
    }
    // The whole file is decoded first: a UTF-16 file (by its byte-order mark) is parsed as the
    // same text in UTF-8, and a file that is not valid in its encoding gives no records at all.
    const QByteArray bytes = mFile.readAll();
    if (mFile.error() != QFileDevice::NoError)
        return; // close() names the read error
    QString text;
    QString invalid;
    if (!talv::plugins::decodeTextFile(bytes, &text, &invalid)) {
        setError(
            QCoreApplication::translate("quorvel::merge::Merge", "Cannot read the merge source \"%1\": %2")
                .arg(source(), invalid));
        mFile.close();
        return;
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        mBuffer = text.toUtf8();
    } else {
        mBuffer = bytes;
        mBufferPos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    }

    if (!mLine1Keys)
        return;

    mKeys = parseLine();
    if (mKeys.size() == 1 && mKeys.first().isEmpty())
        mKeys.clear(); // an empty first line names nothing
    else
        mWidest = int(mKeys.size());
}

void Text::close()
{
    if (!mFile.isOpen())
        return;
    if (mFile.error() != QFileDevice::NoError)
        setError(
            QCoreApplication::translate("quorvel::merge::Merge", "Cannot read the merge source \"%1\": %2")
                .arg(source(), mFile.errorString()));
    mFile.close();
    mBuffer.clear();
    mBufferPos = 0;
}

// Reads ahead in blocks: one device call per byte costs more than the parsing itself.
bool Text::nextByte(char &c)
{
    if (mBufferPos >= mBuffer.size()) {
        if (!mFile.isOpen())
            return false;
        constexpr qint64 kBlock = 64 * 1024;
        mBuffer.resize(kBlock);
        const qint64 n = mFile.read(mBuffer.data(), kBlock);
        mBuffer.resize(qMax<qint64>(n, 0));
        mBufferPos = 0;
        if (n <= 0)
            return false;
    }
    c = mBuffer.at(mBufferPos++);
    return true;
}

Record Text::readNextRecord()
{
    const QStringList fields = parseLine();
    if (fields.isEmpty())
        return {};

    Record record;
    for (int i = 0; i < fields.size(); ++i)
        record.insert(keyFromIndex(i), fields.at(i));
    mWidest = qMax(mWidest, int(fields.size()));
    return record;
}

QStringList Text::parseLine()
{
    enum State { FieldStart, Quoted, QuoteSeen, QuotedEscape, Simple, SimpleEscape };

    QStringList fields;
    QByteArray field;
    State state = FieldStart;
    auto emitField = [&] {
        fields.append(QString::fromUtf8(field));
        field.truncate(0);
    };
    // A CR outside quotes ends the line (CR alone is the older Macintosh line end that
    // spreadsheet exports still write); the LF of a CR LF pair is then skipped.
    auto endLineAtCarriageReturn = [&] {
        emitField();
        mAfterCarriageReturn = true;
        return fields;
    };

    qint64 quoteLine = 0;
    char c;
    while (nextByte(c)) {
        // The line of the next byte, for messages: LF, CR LF and CR each end one.
        if (c == '\r' || (c == '\n' && !mPreviousCarriageReturn))
            ++mLine;
        mPreviousCarriageReturn = c == '\r';
        if (mAfterCarriageReturn) {
            mAfterCarriageReturn = false;
            if (c == '\n')
                continue;
        }
        switch (state) {
        case FieldStart:
            if (c == '\n') {
                emitField();
                return fields;
            } else if (c == '\r') {
                return endLineAtCarriageReturn();
            } else if (c == '"') {
                state = Quoted;
                quoteLine = mLine;
            } else if (c == '\\') {
                state = SimpleEscape;
            } else if (uchar(c) == mDelimiter.unicode()) {
                emitField();
            } else {
                field.append(c);
                state = Simple;
            }
            break;
        case Quoted:
            if (c == '"')
                state = QuoteSeen;
            else if (c == '\\')
                state = QuotedEscape;
            else
                field.append(c);
            break;
        case QuoteSeen:
            if (c == '"') {
                field.append('"');
                state = Quoted;
            } else if (c == '\r') {
                return endLineAtCarriageReturn();
            } else if (c == '\n') {
                emitField();
                return fields;
            } else if (uchar(c) == mDelimiter.unicode()) {
                emitField();
                state = FieldStart;
            } else {
                field.append(c);
                state = Simple;
            }
            break;
        case QuotedEscape:
            field.append(c == 'n' ? '\n' : c == 't' ? '\t' : c);
            state = Quoted;
            break;
        case Simple:
            if (c == '\r') {
                return endLineAtCarriageReturn();
            } else if (c == '\\') {
                state = SimpleEscape;
            } else if (c == '\n') {
                emitField();
                return fields;
            } else if (uchar(c) == mDelimiter.unicode()) {
                emitField();
                state = FieldStart;
            } else {
                field.append(c);
            }
            break;
        case SimpleEscape:
            field.append(c == 'n' ? '\n' : c == 't' ? '\t' : c);
            state = Simple;
            break;
        }
    }

    // End of data: a pending field counts, even after a lone backslash. A quote that never
    // closes has taken every line after it into one field: the file is damaged, and refused.
    if (state == Quoted || state == QuotedEscape)
        setError(QCoreApplication::translate("quorvel::merge::Merge",
            "Cannot read the merge source \"%1\": the quoted field that starts on line %2 is never closed.")
                     .arg(source(), QString::number(quoteLine)));
    if (state != FieldStart)
        emitField();
    return fields;
}

} // namespace quorvel::merge
