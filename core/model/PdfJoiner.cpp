/*
 * Rebuilds several PDFs as one by lexing each part's cross-reference table and objects,
 * renumbering the references and writing the result straight to a sequential output. append checks
 * a part's table, catalog and page tree, maps old object numbers to new ones and then copies
 * object by object; finish closes the output with the page tree, the table and the trailer. write
 * keeps mPosition, from which the offsets in mOffsets are taken. Parts are appended in page order
 * and finish comes last; a failure in append sets mFailed, which blocks later calls.
 */
#include "model/PdfJoiner.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <functional>

namespace quorvel::model {

namespace {

bool isWhite(char c)
{
    return c == 0 || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool isDelimiter(char c)
{
    // strchr also finds the null that ends its list, so without the first test a null byte would
    // count as a delimiter.
    return c != 0 && std::strchr("()<>[]{}/%", c) != nullptr;
}

// Keyword covers regular runs that are no number, such as obj, R or xref, so callers compare its
// text. Bad marks syntax that does not fit the others.
enum class Kind { Integer, Real, Name, String, HexString, DictOpen, DictClose, ArrayOpen, ArrayClose, Keyword, End, Bad };

// A half-open byte range in the lexed data; the text is not copied. For End, only start is set.
struct Token
{
    Kind kind = Kind::End;
    int start = 0;
    int end = 0;
};

// The tokens of PDF's object syntax, from a position on; stream data is skipped by the caller.
class Lexer
{
public:
    // Keeps a reference, so the bytes must outlive the lexer. At or past their size, next returns
    // End.
    Lexer(const QByteArray &data, int position)
        : mData(data)
        , mPosition(position)
    {
    }

    int position() const { return mPosition; }

    Token next()
    {
        const int size = int(mData.size());
        for (;;) {
            while (mPosition < size && isWhite(mData.at(mPosition)))
                ++mPosition;
            if (mPosition < size && mData.at(mPosition) == '%') {
                while (mPosition < size && mData.at(mPosition) != '\n' && mData.at(mPosition) != '\r')
                    ++mPosition;
                continue;
            }
            break;
        }
        Token token;
        token.start = mPosition;
        if (mPosition >= size)
            return token;
        const char c = mData.at(mPosition);
        if (c == '/') {
            ++mPosition;
            while (mPosition < size && !isWhite(mData.at(mPosition)) && !isDelimiter(mData.at(mPosition)))
                ++mPosition;
            token.kind = Kind::Name;
        } else if (c == '(') {
            // Parentheses nest: (a(b)c) takes depth through 1, 2, 1 and 0. A string that is not
            // closed stays Bad.
            int depth = 0;
            token.kind = Kind::Bad;
            while (mPosition < size) {
                const char s = mData.at(mPosition++);
                if (s == '\\') {
                    // An escaped character is stepped over unseen, so \) does not close the
                    // string.
                    ++mPosition;
                } else if (s == '(') {
                    ++depth;
                } else if (s == ')' && --depth == 0) {
                    token.kind = Kind::String;
                    break;
                }
            }
        } else if (c == '<') {
            if (mPosition + 1 < size && mData.at(mPosition + 1) == '<') {
                mPosition += 2;
                token.kind = Kind::DictOpen;
            } else {
                const int close = int(mData.indexOf('>', mPosition));
                token.kind = close < 0 ? Kind::Bad : Kind::HexString;
                mPosition = close < 0 ? size : close + 1;
            }
        } else if (c == '>') {
            token.kind = Kind::Bad;
            if (mPosition + 1 < size && mData.at(mPosition + 1) == '>')
                token.kind = Kind::DictClose;
            mPosition += 2;
        } else if (c == '[' || c == ']') {
            ++mPosition;
            token.kind = c == '[' ? Kind::ArrayOpen : Kind::ArrayClose;
        } else if (c == ')' || c == '{' || c == '}') {
            ++mPosition;
            token.kind = Kind::Bad;
        } else {
            // A sign counts only in first place: -12 is an Integer, 1.5 a Real, 1-2 and a lone
            // point are Keywords.
            bool digits = false;
            bool other = false;
            bool point = false;
            while (mPosition < size && !isWhite(mData.at(mPosition)) && !isDelimiter(mData.at(mPosition))) {
                const char r = mData.at(mPosition);
                if (r >= '0' && r <= '9')
                    digits = true;
                else if (r == '.')
                    point = true;
                else if (!((r == '-' || r == '+') && mPosition == token.start))
                    other = true;
                ++mPosition;
            }
            token.kind = other || !digits ? Kind::Keyword : point ? Kind::Real : Kind::Integer;
        }
        // A lone > or a backslash as the last byte moves mPosition past the data, so the end is
        // cut back.
        token.end = std::min(mPosition, size);
        return token;
    }

private:
    const QByteArray &mData;
    int mPosition;
};

// One indirect object of a part: its tokens outside any stream and where its stream data lies.
struct PartObject
{
    int bodyStart = 0; // right after "obj"
    int bodyEnd = 0; // at "stream" or "endobj"
    QList<Token> tokens;
    int streamStart = -1;
    int streamLength = 0;
};

// Gives access to one part's objects by number. readTable comes first, as it fills the offsets
// that readObject looks up. The bytes are held by reference and must outlive the Part.
class Part
{
public:
    explicit Part(const QByteArray &data)
        : d(data)
    {
    }

    QByteArray text(const Token &token) const { return d.mid(token.start, token.end - token.start); }
    bool is(const Token &token, const char *keyword) const
    {
        return token.kind == Kind::Keyword && text(token) == keyword;
    }
    int integer(const Token &token) const { return text(token).toInt(); }

    // The object number a reference at tokens[i] names, or -1 when no reference starts there.
    int referenceAt(const QList<Token> &tokens, qsizetype i) const
    {
        // In [5 12 0 R] no reference starts at 5, since 0 and not R stands two tokens on; one
        // starts at 12.
        if (i + 2 < tokens.size() && tokens.at(i).kind == Kind::Integer && tokens.at(i + 1).kind == Kind::Integer
            && is(tokens.at(i + 2), "R"))
            return integer(tokens.at(i));
        return -1;
    }

    // The first value of the dictionary key at the top level of the object's tokens: its index.
    qsizetype valueOf(const QList<Token> &tokens, const char *key) const
    {
        // Depth 1 is inside the outermost dictionary. In << /A << /Type /X >> /Type /Page >> the
        // inner /Type is at depth 2, so the key /Type gives index 7, that of /Page.
        int depth = 0;
        for (qsizetype i = 0; i < tokens.size(); ++i) {
            const Kind kind = tokens.at(i).kind;
            if (kind == Kind::DictOpen || kind == Kind::ArrayOpen)
                ++depth;
            else if (kind == Kind::DictClose || kind == Kind::ArrayClose)
                --depth;
            else if (depth == 1 && kind == Kind::Name && text(tokens.at(i)) == key && i + 1 < tokens.size())
                return i + 1;
        }
        return -1;
    }

    bool readTable(QString *error)
    {
        const int startxref = int(d.lastIndexOf("startxref"));
        if (startxref < 0)
            return fail(error, QStringLiteral("no startxref"));
        Lexer lexer(d, startxref + 9);
        const Token where = lexer.next();
        if (where.kind != Kind::Integer)
            return fail(error, QStringLiteral("no cross-reference offset"));
        Lexer table(d, integer(where));
        if (!is(table.next(), "xref"))
            return fail(error, QStringLiteral("no cross-reference table"));
        for (;;) {
            const Token first = table.next();
            if (is(first, "trailer"))
                break;
            const Token count = table.next();
            if (first.kind != Kind::Integer || count.kind != Kind::Integer)
                return fail(error, QStringLiteral("a damaged cross-reference table"));
            // Entries count up from the section's first number: a section 0 7 covers objects 0 to
            // 6.
            for (int n = integer(first), end = n + integer(count); n < end; ++n) {
                const Token offset = table.next();
                const Token generation = table.next();
                const Token use = table.next();
                if (offset.kind != Kind::Integer || generation.kind != Kind::Integer)
                    return fail(error, QStringLiteral("a damaged cross-reference entry"));
                // Free entries are checked but not stored, so a reference to one later counts as
                // missing.
                if (is(use, "n"))
                    offsets.insert(n, integer(offset));
                else if (!is(use, "f"))
                    return fail(error, QStringLiteral("a damaged cross-reference entry"));
            }
        }
        QList<Token> trailer;
        Lexer dictionary(d, table.position());
        int depth = 0;
        do {
            const Token token = dictionary.next();
            if (token.kind == Kind::End || token.kind == Kind::Bad)
                return fail(error, QStringLiteral("a damaged trailer"));
            depth += token.kind == Kind::DictOpen ? 1 : token.kind == Kind::DictClose ? -1 : 0;
            trailer.append(token);
        } while (depth > 0);
        root = referenceAt(trailer, valueOf(trailer, "/Root"));
        info = referenceAt(trailer, valueOf(trailer, "/Info"));
        if (root < 0)
            return fail(error, QStringLiteral("no catalog"));
        return true;
    }

    // Collects tokens up to endobj or the stream. Hand in a fresh PartObject: streamStart is set
    // only for a stream and is otherwise left as it was.
    bool readObject(int number, PartObject *object, QString *error) const
    {
        const auto offset = offsets.constFind(number);
        if (offset == offsets.constEnd() || *offset <= 0 || *offset >= d.size())
            return fail(error, QStringLiteral("object %1 is not in the table").arg(number));
        Lexer lexer(d, int(*offset));
        const Token n = lexer.next();
        const Token g = lexer.next();
        if (n.kind != Kind::Integer || integer(n) != number || g.kind != Kind::Integer || !is(lexer.next(), "obj"))
            return fail(error, QStringLiteral("object %1 is not where the table says").arg(number));
        object->bodyStart = lexer.position();
        object->tokens.clear();
        for (;;) {
            const Token token = lexer.next();
            if (token.kind == Kind::End || token.kind == Kind::Bad)
                return fail(error, QStringLiteral("object %1 is damaged").arg(number));
            if (is(token, "endobj")) {
                object->bodyEnd = token.start;
                return true;
            }
            if (is(token, "stream")) {
                object->bodyEnd = token.start;
                int start = token.end;
                if (start < d.size() && d.at(start) == '\r')
                    ++start;
                if (start < d.size() && d.at(start) == '\n')
                    ++start;
                const qsizetype lengthAt = valueOf(object->tokens, "/Length");
                if (lengthAt < 0 || object->tokens.at(lengthAt).kind != Kind::Integer)
                    return fail(error, QStringLiteral("stream %1 has no length").arg(number));
                int length = integer(object->tokens.at(lengthAt));
                // /Length may be direct, as 512, or a reference, as 12 0 R, which also begins with
                // an Integer. The length is then the single integer held by object 12.
                const int lengthObject = referenceAt(object->tokens, lengthAt);
                if (lengthObject >= 0) {
                    PartObject value;
                    if (!readObject(lengthObject, &value, error))
                        return false;
                    if (value.tokens.size() != 1 || value.tokens.first().kind != Kind::Integer)
                        return fail(error, QStringLiteral("stream %1 has no length").arg(number));
                    length = integer(value.tokens.first());
                }
                if (length < 0 || qint64(start) + length > d.size())
                    return fail(error, QStringLiteral("stream %1 runs past the end").arg(number));
                // This tests the length: endstream and endobj must come right after the data, save
                // for white space and comments. The stream is not searched for endstream, since
                // its bytes may contain that word by chance.
                Lexer after(d, start + length);
                if (!is(after.next(), "endstream") || !is(after.next(), "endobj"))
                    return fail(error, QStringLiteral("stream %1 does not end where its length says").arg(number));
                object->streamStart = start;
                object->streamLength = length;
                return true;
            }
            object->tokens.append(token);
        }
    }

    static bool fail(QString *error, const QString &message)
    {
        if (error)
            *error = message;
        return false;
    }

    const QByteArray &d;
    QHash<int, qint64> offsets;
    int root = -1;
    int info = -1;
};

// "/QNAAAA+DejaVuSans": the six capitals of a font subset's name.
bool isSubsetName(const QByteArray &name)
{
    // Position 0 is the slash, 1 to 6 are the tag and 7 is the plus sign.
    if (name.size() < 8 || name.at(7) != '+')
        return false;
    return std::all_of(name.cbegin() + 1, name.cbegin() + 7, [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Counts with the last letter lowest: QNAAAZ becomes QNAABA, and ZZZZZZ wraps to AAAAAA, so
// repeated calls pass through every tag.
QByteArray nextTag(QByteArray tag)
{
    for (int i = 5; i >= 0; --i) {
        if (tag[i] < 'Z') {
            ++tag[i];
            return tag;
        }
        tag[i] = 'A';
    }
    return tag;
}

// The numbers of the joined document's own objects.
constexpr int kInfo = 1;
constexpr int kCatalog = 2;
constexpr int kPages = 3;

} // namespace

// The four slots are numbers 0 to kPages. Another fixed number needs another slot, or newObject
// would hand it out too.
PdfJoiner::PdfJoiner(QIODevice *output)
    : mOutput(output)
    , mOffsets(4, 0) // the free head, then the information, the catalog and the page tree
{
}

// A short write sets mFailed for good. mPosition counts from the joiner's first byte, so the
// offsets in the table are right only if the output begins there.
bool PdfJoiner::write(const QByteArray &bytes)
{
    if (mFailed)
        return false;
    if (mOutput->write(bytes) != bytes.size()) {
        mFailed = true;
        return false;
    }
    mPosition += bytes.size();
    return true;
}

// Reserves the next number, 4 at the first call, with offset 0 until append writes the object.
int PdfJoiner::newObject()
{
    mOffsets.append(0);
    return int(mOffsets.size() - 1);
}

// The table, catalog, page tree and pages are checked before the part's first byte goes out. A
// fault in another object shows only during the copying, when some of the part is already written,
// so a refusal ends the whole join.
bool PdfJoiner::append(const QByteArray &data, QString *error)
{
    if (mFailed)
        return Part::fail(error, QStringLiteral("the output cannot be written"));
    const auto refuse = [this, error](const QString &why) {
        mFailed = true;
        return Part::fail(error, QStringLiteral("part %1 is not a PDF of Qt's form: %2").arg(mParts + 1).arg(why));
    };
    Part part(data);
    QString why;
    if (!part.readTable(&why))
        return refuse(why);
    if (part.info < 0)
        return refuse(QStringLiteral("no document information"));

    // The page tree: one node whose kids are the pages.
    PartObject catalog;
    if (!part.readObject(part.root, &catalog, &why))
        return refuse(why);
    const int tree = part.referenceAt(catalog.tokens, part.valueOf(catalog.tokens, "/Pages"));
    PartObject pages;
    if (tree < 0 || !part.readObject(tree, &pages, &why))
        return refuse(tree < 0 ? QStringLiteral("no page tree") : why);
    QList<int> kids;
    QByteArray tail;
    int depth = 0;
    for (qsizetype i = 0; i < pages.tokens.size(); ++i) {
        const Token &token = pages.tokens.at(i);
        // Names at depth 1 are taken as keys. The branches below move i on over a key's value, so
        // that the /Pages after /Type is not taken for a key.
        depth += token.kind == Kind::DictOpen || token.kind == Kind::ArrayOpen ? 1
            : token.kind == Kind::DictClose || token.kind == Kind::ArrayClose  ? -1
                                                                               : 0;
        if (depth != 1 || token.kind != Kind::Name)
            continue;
        const QByteArray key = part.text(token);
        if (key == "/Kids") {
            if (i + 1 >= pages.tokens.size() || pages.tokens.at(i + 1).kind != Kind::ArrayOpen)
                return refuse(QStringLiteral("page tree without kids"));
            // i steps from /Kids over the bracket to the first number, then three tokens for each
            // kid, as in 5 0 R. It stops on the closing bracket, which the outer ++i passes;
            // neither bracket is counted, so depth stays 1.
            for (i += 2; i < pages.tokens.size() && pages.tokens.at(i).kind != Kind::ArrayClose; i += 3) {
                const int kid = part.referenceAt(pages.tokens, i);
                if (kid < 0)
                    return refuse(QStringLiteral("a kid of the page tree is no reference"));
                kids.append(kid);
            }
        } else if (key == "/ProcSet") {
            // An array is kept as raw text, from the name through the closing bracket, for finish
            // to put into the new tree.
            qsizetype end = i + 1;
            if (end < pages.tokens.size() && pages.tokens.at(end).kind == Kind::ArrayOpen) {
                while (end < pages.tokens.size() && pages.tokens.at(end).kind != Kind::ArrayClose)
                    ++end;
            }
            if (end >= pages.tokens.size())
                return refuse(QStringLiteral("a damaged page tree"));
            tail = data.mid(token.start, pages.tokens.at(end).end - token.start);
            i = end;
        } else if (key == "/Count") {
            ++i;
        } else if (key == "/Type") {
            if (i + 1 >= pages.tokens.size() || part.text(pages.tokens.at(i + 1)) != "/Pages")
                return refuse(QStringLiteral("the catalog names no page tree"));
            ++i;
        } else {
            // An entry that the new tree would lose, such as a /MediaBox the pages inherit, is
            // refused and not silently dropped.
            return refuse(QStringLiteral("the page tree holds %1").arg(QString::fromLatin1(key)));
        }
    }
    // A /Pages node among the kids would mean a nested tree, whose pages the list of kids would
    // miss.
    for (int kid : qAsConst(kids)) {
        PartObject page;
        if (!part.readObject(kid, &page, &why))
            return refuse(why);
        const qsizetype type = part.valueOf(page.tokens, "/Type");
        if (type < 0 || part.text(page.tokens.at(type)) != "/Page")
            return refuse(QStringLiteral("the page tree is not flat"));
    }

    // New numbers: the first part's information and catalog are the document's.
    QHash<int, int> numbers;
    QList<int> copied;
    // A hash has no fixed key order; sorting makes the same parts give the same numbers.
    QList<int> own = part.offsets.keys();
    std::sort(own.begin(), own.end());
    // All numbers are settled before copying, because references may point forward. The tree,
    // catalog and information of later parts map to the shared objects, so a page's /Parent
    // becomes object 3 in each part.
    for (int number : qAsConst(own)) {
        if (number == tree) {
            numbers.insert(number, kPages);
        } else if (number == part.root) {
            numbers.insert(number, kCatalog);
            if (mParts == 0)
                copied.append(number);
        } else if (number == part.info) {
            numbers.insert(number, kInfo);
            if (mParts == 0)
                copied.append(number);
        } else {
            numbers.insert(number, newObject());
            copied.append(number);
        }
    }

    if (mParts == 0) {
        // The bytes before the lowest object, with the %PDF line, open the output unchanged. The
        // table has entries here, as the catalog was found through it.
        const int firstObject = int(std::min_element(part.offsets.cbegin(), part.offsets.cend()).value());
        if (!write(data.left(firstObject)))
            return Part::fail(error, QStringLiteral("the output cannot be written"));
        mPagesTail = tail;
    }

    // Old tag to new tag within this part: a font and its descriptor both carry the name, and it
    // must change alike in both.
    QHash<QByteArray, QByteArray> tags;
    for (int number : qAsConst(copied)) {
        PartObject object;
        if (!part.readObject(number, &object, &why))
            return refuse(why);
        QByteArray body = QByteArray::number(numbers.value(number)) + " 0 obj";
        // copiedTo marks how far the old bytes are taken over; what lies between replacements is
        // copied as it is.
        int copiedTo = object.bodyStart;
        for (qsizetype i = 0; i < object.tokens.size(); ++i) {
            const Token &token = object.tokens.at(i);
            // Only the object number is swapped: for 12 0 R that becomes 57 0 R, the 0 and the R
            // come with the next stretch copied.
            const int reference = part.referenceAt(object.tokens, i);
            QByteArray replacement;
            if (reference >= 0) {
                const auto target = numbers.constFind(reference);
                if (target == numbers.constEnd())
                    return refuse(QStringLiteral("object %1 names the missing object %2").arg(number).arg(reference));
                replacement = QByteArray::number(*target);
            } else if (token.kind == Kind::Name && isSubsetName(part.text(token))) {
                const QByteArray name = part.text(token);
                const QByteArray tag = name.mid(1, 6);
                auto renamed = tags.find(tag);
                if (renamed == tags.end()) {
                    // If an earlier part took QNAAAA, this part's QNAAAA becomes QNAAAB, and its
                    // own QNAAAB then moves on to QNAAAC.
                    QByteArray fresh = tag;
                    while (mFontTags.contains(fresh))
                        fresh = nextTag(fresh);
                    mFontTags.insert(fresh);
                    renamed = tags.insert(tag, fresh);
                }
                if (*renamed == tag)
                    continue;
                replacement = '/' + *renamed + name.mid(7);
            } else {
                continue;
            }
            body += data.mid(copiedTo, token.start - copiedTo);
            body += replacement;
            copiedTo = token.end;
        }
        body += data.mid(copiedTo, object.bodyEnd - copiedTo);
        // The data is copied byte for byte, so /Length still holds; the line break before
        // endstream lies outside it.
        if (object.streamStart >= 0) {
            body += "stream\n";
            body += data.mid(object.streamStart, object.streamLength);
            body += "\nendstream\n";
        }
        body += "endobj\n";
        // Noted before write, which moves mPosition on.
        mOffsets[numbers.value(number)] = mPosition;
        if (!write(body))
            return Part::fail(error, QStringLiteral("the output cannot be written"));
    }
    for (int kid : qAsConst(kids))
        mPages.append(numbers.value(kid));
    ++mParts;
    return true;
}

// The tree is written only now because it lists the pages of all parts, and before the table
// because the table holds its offset.
bool PdfJoiner::finish(QString *error)
{
    if (mFailed || mParts == 0)
        return Part::fail(error, mParts == 0 ? QStringLiteral("no part to join") : QStringLiteral("the join failed"));
    QByteArray tree = QByteArray::number(kPages) + " 0 obj\n<<\n/Type /Pages\n/Kids \n[\n";
    for (int page : qAsConst(mPages))
        tree += QByteArray::number(page) + " 0 R\n";
    tree += "]\n/Count " + QByteArray::number(mPages.size()) + '\n';
    if (!mPagesTail.isEmpty())
        tree += mPagesTail + '\n';
    tree += ">>\nendobj\n";
    mOffsets[kPages] = mPosition;
    if (!write(tree))
        return Part::fail(error, QStringLiteral("the output cannot be written"));

    // startxref must name the byte where the table begins, so the position is noted before the
    // table is written.
    const qint64 table = mPosition;
    QByteArray xref = "xref\n0 " + QByteArray::number(mOffsets.size()) + "\n0000000000 65535 f \n";
    // Each entry has PDF's fixed length of 20 bytes: offset 1234 gives 0000001234 00000 n, a space
    // and a line feed. The generation is 0, as in the object headers written above.
    for (qsizetype n = 1; n < mOffsets.size(); ++n)
        xref += QByteArray::number(mOffsets.at(n)).rightJustified(10, '0') + " 00000 n \n";
    xref += "trailer\n<<\n/Size " + QByteArray::number(mOffsets.size()) + "\n/Info " + QByteArray::number(kInfo)
        + " 0 R\n/Root " + QByteArray::number(kCatalog) + " 0 R\n>>\nstartxref\n"
        + QByteArray::number(table) + "\n%%EOF\n";
    if (!write(xref))
        return Part::fail(error, QStringLiteral("the output cannot be written"));
    return true;
}

} // namespace quorvel::model
