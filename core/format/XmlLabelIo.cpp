/*
 * Turns label project bytes into a DOM tree and back, and keeps large embedded files and gzip data
 * out of the tree's way. Reading starts with detachFilePayloads, which swaps big File contents for
 * numbered comments; parseDocument then builds the tree and puts back blank texts the DOM dropped,
 * and filePayload later leads from such a comment to its bytes. Those payloads are views into the
 * input, so the input must outlive them unchanged. Writing goes through one Writer per document,
 * which gathers the output and reports the first character XML cannot hold. inflateGzip and
 * runParallel stand apart and keep no state between calls.
 */
#include "format/XmlLabelIo_p.h"

#include <QDomComment>
#include <QDomElement>
#include <QDomNode>
#include <QThread>
#include <QThreadPool>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include <zlib.h>

namespace quorvel::model {

namespace {

// A text token becomes a DOM node exactly when QDomDocument keeps it: CDATA always, other text
// only when something is left after trimming (QString::trimmed, which also takes no-break spaces).
bool domKeepsText(const QXmlStreamReader &reader)
{
    return reader.isCDATA() || !reader.text().trimmed().isEmpty();
}

// One blank text to put back. The position counts blanks restored earlier in the same element as
// children too, so a list of these only works when applied in document order.
struct BlankText
{
    int elementIndex; // among the elements whose tag is kept, in document order
    int position; // child index the text node takes in that element
    QString text;
};

// Finds, with a second pass of the same tokenizer, the blank texts that the DOM dropped.
std::vector<BlankText> findBlankTexts(const QByteArray &data, const QStringList &tags)
{
    // One open element during the scan; childCount follows how many children the DOM has for it,
    // plus the blanks recorded so far.
    struct Frame
    {
        int elementIndex; // -1 when the element's blanks are not kept
        int childCount;
    };
    std::vector<BlankText> result;
    // The innermost open element is at the back, so text and child nodes are always counted
    // against it.
    std::vector<Frame> stack;
    // Numbers are given at start tags, which is the same parent-before-child order in which
    // collectElements lists the DOM elements. The two must stay in step, as the number is the only
    // link between them.
    int nextIndex = 0;

    QXmlStreamReader reader(data);
    // Matches the DOM parse, which also runs without namespaces: names are compared as written,
    // prefix included.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // The new element is a child of the one still on top, so it must be counted before its
            // own frame is pushed.
            if (!stack.empty())
                ++stack.back().childCount;
            const bool keep = tags.contains(reader.qualifiedName().toString());
            stack.push_back({ keep ? nextIndex++ : -1, 0 });
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!stack.empty())
                stack.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Blanks before or after the root element belong to no element.
            if (stack.empty())
                break;
            if (domKeepsText(reader)) {
                // For a "p" holding a blank, a Span and another blank, the first blank gets
                // position 0, the Span counts as child 1, and the second blank gets position 2.
                // Blanks in an element that is not kept are not counted, because the DOM has no
                // node for them.
                ++stack.back().childCount;
            } else if (stack.back().elementIndex >= 0) {
                result.push_back(
                    { stack.back().elementIndex, stack.back().childCount, reader.text().toString() });
                ++stack.back().childCount;
            }
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            if (!stack.empty())
                ++stack.back().childCount;
            break;
        default:
            break;
        }
    }
    return result;
}

// Appends the matching elements in document order, a parent before its descendants; nested
// matches, such as a Span inside a "p", are listed as well.
void collectElements(const QDomNode &node, const QStringList &tags, QList<QDomElement> &out)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        if (tags.contains(child.nodeName()))
            out.append(child.toElement());
        collectElements(child, tags, out);
    }
}

// Blank text can have been dropped only from an element left without children (a paragraph of
// blanks) or from one whose content was more than one token (blanks between elements, comments
// or CDATA sections). A single plain text child is all the content there was.
bool mayHaveLostBlanks(const QDomElement &element)
{
    const QDomNode first = element.firstChild();
    return first.isNull() || !first.nextSibling().isNull() || first.nodeType() != QDomNode::TextNode;
}

// Works in three steps: list the elements that may hold blanks, rescan the bytes only when one of
// them could have lost some, then insert text nodes at the recorded positions. It must get the
// same bytes the tree was built from.
void restoreBlankTexts(const QByteArray &data, QDomDocument &doc, const QStringList &tags)
{
    if (tags.isEmpty())
        return;
    QList<QDomElement> elements;
    collectElements(doc, tags, elements);
    if (std::none_of(elements.cbegin(), elements.cend(), mayHaveLostBlanks))
        return; // spares the second pass over documents without such elements

    const std::vector<BlankText> blanks = findBlankTexts(data, tags);
    for (const BlankText &blank : blanks) {
        if (blank.elementIndex >= elements.size())
            return; // the two passes disagree: leave the document as QDom made it
        QDomElement element = elements.at(blank.elementIndex);
        const QDomNodeList children = element.childNodes();
        const QDomText text = doc.createTextNode(blank.text);
        // A position equal to the number of children means the blank closes the element. With the
        // Span example, the DOM has one child: the first blank goes in before it, and position 2
        // then equals the size of 2, so the second is appended.
        if (blank.position < children.size())
            element.insertBefore(text, children.at(blank.position));
        else
            element.appendChild(text);
    }
}

// ---------------------------------------------------------------------------------------------
// Serialisation

bool isXmlChar(char32_t c)
{
    // The Char ranges of XML 1.0. Most control characters, U+FFFE, U+FFFF and lone surrogates
    // (U+D800 to U+DFFF) fall outside.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// Writes DOM nodes recursively into one buffer. It keeps a reference to the attribute order, so
// the order must live as long as the writer.
class Writer
{
public:
    Writer(const XmlLabelIo::AttributeOrder &order, QString *invalidChar)
        : mOrder(order)
        , mInvalidChar(invalidChar)
    { }

    // Moves the buffer out, so it is meant as the last call on a writer.
    QByteArray take() { return std::move(mOut); }

    void writeNode(const QDomNode &node, int depth, bool indent)
    {
        // The caller decides on indentation, because only it knows whether a line break here would
        // become part of some text. At depth 2 this is a line break and four spaces.
        if (indent) {
            mOut.append('\n');
            mOut.append(QByteArray(depth * 2, ' '));
        }
        switch (node.nodeType()) {
        case QDomNode::ElementNode:
            writeElement(node.toElement(), depth);
            break;
        case QDomNode::TextNode:
            appendEscaped(node.nodeValue(), false, node.parentNode().nodeName());
            break;
        case QDomNode::CDATASectionNode: {
            // A CDATA section cannot hold its own end mark. The mark is split over two sections,
            // the first ending in "]]" and the second starting with ">", so a reader joins them to
            // the same text.
            QString data = node.nodeValue();
            data.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
            mOut.append("<![CDATA[");
            appendRaw(data, node.parentNode().nodeName());
            mOut.append("]]>");
            break;
        }
        case QDomNode::CommentNode:
            mOut.append("<!--");
            // Comments, like CDATA sections and processing instructions, know no character
            // references, so the text is checked but not escaped.
            appendRaw(node.nodeValue(), QStringLiteral("comment"));
            mOut.append("-->");
            break;
        case QDomNode::ProcessingInstructionNode: {
            const QDomProcessingInstruction pi = node.toProcessingInstruction();
            mOut.append("<?");
            appendRaw(pi.target(), QString());
            mOut.append(' ');
            appendRaw(pi.data(), QString());
            mOut.append("?>");
            break;
        }
        default:
            break;
        }
    }

private:
    void writeElement(const QDomElement &element, int depth)
    {
        const QString tag = element.tagName();
        mOut.append('<');
        appendRaw(tag, tag);
        writeAttributes(element);

        const QDomNodeList children = element.childNodes();
        if (children.isEmpty()) {
            mOut.append("/>");
            return;
        }
        mOut.append('>');
        // Any text among the children puts them all on one line: indentation would become text.
        bool holdsText = false;
        for (int i = 0; i < children.size() && !holdsText; ++i)
            holdsText = children.at(i).isText(); // CDATA sections are texts too
        // The depth grows even when the children stay on one line: a nested element decides anew
        // whether to break lines, and then needs its true depth.
        for (int i = 0; i < children.size(); ++i)
            writeNode(children.at(i), depth + 1, !holdsText);
        // The end tag gets its own line only where the children did; after text, the break would
        // add to that text.
        if (!holdsText) {
            mOut.append('\n');
            mOut.append(QByteArray(depth * 2, ' '));
        }
        mOut.append("</");
        appendRaw(tag, tag);
        mOut.append('>');
    }

    // Collects the names first and sorts them, since QDomNamedNodeMap promises no order and the
    // output must be the same on each run.
    void writeAttributes(const QDomElement &element)
    {
        const QDomNamedNodeMap attributes = element.attributes();
        QStringList names;
        names.reserve(attributes.size());
        for (int i = 0; i < attributes.size(); ++i)
            names.append(attributes.item(i).nodeName());

        // The reference points into mRanks, so ranksOf must not be called again while it is in
        // use: an insertion could move the entries.
        const QHash<QString, int> &ranks = ranksOf(element.tagName());
        auto rank
            = [&ranks](const QString &name) { return ranks.value(name, std::numeric_limits<int>::max()); };
        // Unlisted attributes share the highest rank and fall back to comparing names. With the
        // order x, w and the attributes w, b, x, a, the result is x, w, a, b.
        std::sort(names.begin(), names.end(), [&rank](const QString &a, const QString &b) {
            const int ra = rank(a);
            const int rb = rank(b);
            return ra != rb ? ra < rb : a < b;
        });

        for (const QString &name : std::as_const(names)) {
            mOut.append(' ');
            appendRaw(name, element.tagName());
            mOut.append("=\"");
            appendEscaped(element.attribute(name), true, element.tagName() + QLatin1Char(':') + name);
            mOut.append('"');
        }
    }

    // Builds the name-to-position table of a tag on first use and keeps it, as a document repeats
    // the same few tags many times. A tag without an order gets an empty table, which leaves its
    // attributes sorted by name.
    const QHash<QString, int> &ranksOf(const QString &tag)
    {
        auto it = mRanks.find(tag);
        if (it == mRanks.end()) {
            QHash<QString, int> ranks;
            const QStringList order = mOrder.value(tag);
            for (int i = 0; i < order.size(); ++i)
                ranks.insert(order.at(i), i);
            it = mRanks.insert(tag, ranks);
        }
        return it.value();
    }

    // Keeps the first finding only, using the empty string as the sign that there is none yet;
    // serializeDocument clears it beforehand. A vertical tab in a "p" gives "U+000B in p".
    void noteInvalid(char32_t c, const QString &where)
    {
        if (mInvalidChar && mInvalidChar->isEmpty()) {
            *mInvalidChar
                = QStringLiteral("U+%1 in %2")
                      .arg(QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')), where);
        }
    }

    // Checks every character; non-ASCII runs are converted to UTF-8 as a whole.
    void appendChecked(QStringView text, const QString &where)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text.at(i);
            char32_t c = ch.unicode();
            // A valid surrogate pair is joined and its second half skipped. A lone half stays as
            // it is and is then reported, since isXmlChar excludes that range.
            if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                c = QChar::surrogateToUcs4(ch, text.at(++i));
            if (!isXmlChar(c))
                noteInvalid(c, where);
        }
    }

    // For places where an escape is impossible or would change the meaning: names, comments, CDATA
    // and processing instructions. An invalid character is noted but still written.
    void appendRaw(const QString &text, const QString &where)
    {
        appendChecked(text, where);
        mOut.append(text.toUtf8());
    }

    void appendEscaped(const QString &text, bool attribute, const QString &where)
    {
        // Most text (Base64 image data above all) is plain ASCII that needs no escape.
        const char16_t *chars = reinterpret_cast<const char16_t *>(text.constData());
        const char16_t *end = chars + text.size();
        const char16_t *p = chars;
        // Stops at the first character that might need an escape, a check or real UTF-8
        // conversion, line breaks and tabs included. Reaching the end proves the text is plain
        // ASCII, so the check can be left out too.
        while (p != end && *p >= 0x20 && *p < 0x80 && *p != '&' && *p != '<' && *p != '>' && *p != '"')
            ++p;
        if (p == end) {
            // For ASCII, Latin-1 and UTF-8 give the same bytes, one for each character.
            mOut.append(QStringView(text).toLatin1());
            return;
        }
        appendChecked(text, where);
        const QChar *begin = text.constData();
        const qsizetype size = text.size();
        qsizetype runStart = 0; // start of the pending run of characters that need no escape
        // Runs end only at ASCII characters, so a surrogate pair is never cut in two before the
        // conversion.
        auto flush = [&](qsizetype end) {
            if (end > runStart)
                mOut.append(QStringView(begin + runStart, end - runStart).toUtf8());
        };
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = begin[i].unicode();
            const char *escape = nullptr;
            switch (c) {
            case '&':
                escape = "&amp;";
                break;
            case '<':
                escape = "&lt;";
                break;
            case '>':
                escape = "&gt;";
                break;
            // Line ends in text would be normalised to a line feed, and blanks in attributes to
            // spaces, by the reader: character references keep them.
            case '\r':
                escape = "&#xd;";
                break;
            case '"':
                escape = attribute ? "&quot;" : nullptr;
                break;
            case '\n':
                escape = attribute ? "&#xa;" : nullptr;
                break;
            case '\t':
                escape = attribute ? "&#x9;" : nullptr;
                break;
            default:
                break;
            }
            if (escape) {
                // For "a<b", i is 1 here: "a" is written, then the escape, and runStart becomes 2.
                // The flush after the loop adds "b".
                flush(i);
                mOut.append(escape);
                runStart = i + 1;
            }
        }
        flush(size);
    }

    const XmlLabelIo::AttributeOrder &mOrder;
    QHash<QString, QHash<QString, int>> mRanks; // position of each attribute, by tag
    // May be null, when the caller does not want to know.
    QString *mInvalidChar;
    QByteArray mOut;
};

} // namespace

// Works on a tree of its own and assigns it to doc only on success, so a failed parse leaves the
// caller's document as it was and fills the error arguments instead.
bool XmlLabelIo::parseDocument(const QByteArray &data, QDomDocument &doc, const QStringList &keepBlanksIn,
    QString *errorMessage, int *errorLine, int *errorColumn)
{
    QDomDocument parsed;
    if (!parsed.setContent(data, false, errorMessage, errorLine, errorColumn))
        return false;
    restoreBlankTexts(data, parsed, keepBlanksIn);
    doc = parsed;
    return true;
}

QByteArray XmlLabelIo::serializeDocument(
    const QDomDocument &doc, const AttributeOrder &order, QString *invalidChar)
{
    // noteInvalid takes an empty string to mean that nothing has been found, so text left from an
    // earlier call would hide new findings.
    if (invalidChar)
        invalidChar->clear();
    Writer writer(order, invalidChar);
    bool first = true;
    for (QDomNode node = doc.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // A document type is left out, and does not count as the first node, so the output still
        // starts without a line break.
        if (node.isDocumentType())
            continue;
        writer.writeNode(node, 0, !first);
        first = false;
    }
    QByteArray out = writer.take();
    out.append('\n');
    return out;
}

// Jobs may run in any order and at the same time, so each must touch only its own data. With a
// count of 0 or less nothing runs.
void XmlLabelIo::runParallel(int count, const std::function<void(int)> &job)
{
    // A single job is run on the calling thread, without the cost of a pool.
    if (count <= 1) {
        for (int i = 0; i < count; ++i)
            job(i);
        return;
    }
    // A pool of its own lets waitForDone wait for these jobs alone, and does not depend on free
    // threads in the global pool.
    QThreadPool pool;
    pool.setMaxThreadCount(std::min(count, QThread::idealThreadCount()));
    // The job is captured by reference, which holds only because this function waits below before
    // it returns; i is captured by value, since it changes while jobs are queued.
    for (int i = 0; i < count; ++i)
        pool.start([&job, i] { job(i); });
    pool.waitForDone();
}

namespace {

// Written by detachFilePayloads and recognised by filePayload. As it stands inside an XML comment,
// it must not contain two hyphens in a row.
const char payloadMarker[] = "quorvel-payload-";

// A forward scan over the bytes of a document, enough to find elements and what lies between
// their tags; it gives up (ok false) on anything it does not follow.
class PayloadScan
{
public:
    // Keeps a reference, not a copy: the bytes must outlive the scan.
    explicit PayloadScan(const QByteArray &data)
        : mData(data)
    { }

    bool at(qsizetype i, const char *text) const
    {
        const qsizetype length = qsizetype(qstrlen(text));
        return i + length <= mData.size() && std::memcmp(mData.constData() + i, text, size_t(length)) == 0;
    }
    qsizetype find(const char *text, qsizetype from) const { return mData.indexOf(text, from); }
    // Past the end this gives a null byte, which no real position can hold here, since
    // detachFilePayloads turns away data containing one.
    char byte(qsizetype i) const { return i < mData.size() ? mData.at(i) : '\0'; }
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    qsizetype skipBlanks(qsizetype i) const
    {
        while (i < mData.size() && isBlank(mData.at(i)))
            ++i;
        return i;
    }

    // A tag's name from i, up to a blank, "/" or ">".
    QByteArray name(qsizetype i, qsizetype *end) const
    {
        qsizetype j = i;
        while (j < mData.size() && !isBlank(mData.at(j)) && mData.at(j) != '/' && mData.at(j) != '>')
            ++j;
        *end = j;
        return mData.mid(i, j - i);
    }

    // The ">" closing the start tag from i, quoted values stepped over; -1 when there is none.
    // Reads the "version" attribute on the way.
    qsizetype tagEnd(qsizetype i, QByteArray *version) const
    {
        while (i < mData.size()) {
            const char c = mData.at(i);
            if (c == '>')
                return i;
            // A ">" inside a quoted value does not close the tag, so the scan jumps to the
            // matching quote of the same kind.
            if (c == '"' || c == '\'') {
                const qsizetype close = mData.indexOf(c, i + 1);
                if (close < 0)
                    return -1;
                if (version) {
                    // Walks back from the opening quote over blanks, "=" and blanks to the last
                    // letter of the name. The blank required before "version" keeps a longer name
                    // that merely ends in it from matching.
                    qsizetype k = i - 1;
                    while (k > 0 && isBlank(mData.at(k)))
                        --k;
                    if (k > 0 && mData.at(k) == '=') {
                        --k;
                        while (k > 0 && isBlank(mData.at(k)))
                            --k;
                        if (k >= 7 && std::memcmp(mData.constData() + k - 6, "version", 7) == 0
                            && isBlank(mData.at(k - 7)))
                            *version = mData.mid(i + 1, close - i - 1);
                    }
                }
                i = close + 1;
                continue;
            }
            ++i;
        }
        return -1;
    }

private:
    const QByteArray &mData;
};

} // namespace

QByteArray XmlLabelIo::detachFilePayloads(
    const QByteArray &data, qsizetype minimumSize, QList<QByteArray> *payloads)
{
    // Cleared first, so that no way out leaves views from an earlier call.
    payloads->clear();
    const PayloadScan scan(data);
    // Bytes a tokenizer would read in another encoding, or through a byte order mark of UTF-16.
    if (data.startsWith("\xfe\xff") || data.startsWith("\xff\xfe") || data.contains('\0'))
        return data;

    QByteArray out;
    // Everything in data before this offset is either already in out or replaced by a marker
    // comment.
    qsizetype copied = 0;
    QList<QByteArray> stack; // open elements, outermost first
    bool sawRoot = false;
    qsizetype i = 0;
    // Drops what was found and returns the input itself. The half-built copy is thrown away, so
    // the caller sees either a complete replacement or none.
    auto giveUp = [&]() {
        payloads->clear();
        return data;
    };
    for (;;) {
        i = data.indexOf('<', i);
        if (i < 0)
            break;
        // Comments and CDATA sections are stepped over whole, as a "<" inside them starts no tag.
        // They must be tested before the plain "<!" branch, which they would also match.
        if (scan.at(i, "<!--")) {
            const qsizetype end = scan.find("-->", i + 4);
            if (end < 0)
                return giveUp();
            i = end + 3;
        } else if (scan.at(i, "<![CDATA[")) {
            const qsizetype end = scan.find("]]>", i + 9);
            if (end < 0)
                return giveUp();
            i = end + 3;
        } else if (scan.at(i, "<?")) {
            const qsizetype end = scan.find("?>", i + 2);
            if (end < 0)
                return giveUp();
            // Only the declaration names an encoding; anything but UTF-8 is left to Qt.
            const QByteArray declaration = data.mid(i, end - i).toLower();
            if (declaration.contains("encoding") && !declaration.contains("utf-8"))
                return giveUp();
            i = end + 2;
        } else if (scan.at(i, "<!")) {
            const qsizetype end = data.indexOf('>', i);
            // An internal subset may declare entities the content refers to.
            if (end < 0 || data.mid(i, end - i).contains('['))
                return giveUp();
            i = end + 1;
        } else if (scan.at(i, "</")) {
            qsizetype nameEnd = 0;
            const QByteArray name = scan.name(i + 2, &nameEnd);
            const qsizetype end = data.indexOf('>', nameEnd);
            // End tags must close the innermost open element by the same name. Otherwise the stack
            // no longer tells where a File stands, and the parser gets the original to report on.
            if (end < 0 || stack.isEmpty() || stack.constLast() != name)
                return giveUp();
            stack.removeLast();
            i = end + 1;
        } else {
            qsizetype nameEnd = 0;
            const QByteArray name = scan.name(i + 1, &nameEnd);
            QByteArray version;
            const qsizetype end = scan.tagEnd(nameEnd, sawRoot ? nullptr : &version);
            if (name.isEmpty() || end < 0)
                return giveUp();
            if (!sawRoot) {
                sawRoot = true;
                // The version is compared as written. A root with "4.00" still counts as current
                // in classifyVersion, but its files are then read through the DOM.
                if (name != "Quorvel-document" || version != "4.0")
                    return giveUp();
            }
            i = end + 1;
            // A tag that closes itself has no content and no end tag, so it must not go on the
            // stack.
            if (data.at(end - 1) == '/')
                continue;
            stack.append(name);
            // Three open elements mean root, Data and File, each directly inside the other. A File
            // elsewhere is walked through like other elements.
            if (stack.size() != 3 || name != "File" || stack.at(1) != "Data")
                continue;

            // The File's content: text up to the next tag, or blanks around one CDATA section,
            // and then its end tag.
            qsizetype from = i;
            qsizetype to = -1;
            qsizetype next = scan.skipBlanks(i);
            if (scan.at(next, "<![CDATA[")) {
                from = next + 9;
                to = scan.find("]]>", from);
                if (to < 0)
                    return giveUp();
                next = scan.skipBlanks(to + 3);
            } else {
                to = data.indexOf('<', i);
                if (to < 0)
                    return giveUp();
                if (std::find(data.constBegin() + i, data.constBegin() + to, '&') != data.constBegin() + to)
                    continue; // references: the DOM resolves them
                next = to;
            }
            // The offset 6 is the length of "</File"; the byte after it must end the name, so that
            // a longer name such as "Files" does not pass.
            if (!scan.at(next, "</File")
                || (scan.byte(next + 6) != '>' && !PayloadScan::isBlank(scan.byte(next + 6))))
                continue; // more than one piece of content: the DOM reads it
            // Only the content counts, without the CDATA marks and the blanks around them. Small
            // contents stay in the document, where the DOM can carry them cheaply.
            if (to - from < minimumSize)
                continue;

            // Counts line breaks over the whole replaced stretch, CDATA marks and surrounding
            // blanks included, so that positions in later parse errors still name the right line.
            const qsizetype lines = std::count(data.constBegin() + i, data.constBegin() + next, '\n');
            out.append(data.constData() + copied, i - copied);
            // The number is the list size before the append below, so it equals the payload's
            // index: the first payload is 0.
            out.append("<!--").append(payloadMarker).append(QByteArray::number(payloads->size()));
            out.append(QByteArray(lines, '\n')).append("-->");
            // fromRawData copies nothing: the entry points into data and is not null-terminated at
            // its own end.
            payloads->append(QByteArray::fromRawData(data.constData() + from, to - from));
            copied = next;
            // Goes on at the end tag rather than behind it, so that the normal branch takes File
            // off the stack.
            i = next;
        }
    }
    if (payloads->isEmpty())
        return data;
    out.append(data.constData() + copied, data.size() - copied);
    return out;
}

const QByteArray *XmlLabelIo::filePayload(const QDomElement &file, const QList<QByteArray> &payloads)
{
    const QDomNode child = file.firstChild();
    // Without payloads a comment is just a comment. The marker must also be the only child, as
    // detachFilePayloads writes it.
    if (payloads.isEmpty() || !child.isComment() || !child.nextSibling().isNull())
        return nullptr;
    const QString text = child.toComment().data();
    if (!text.startsWith(QLatin1String(payloadMarker)))
        return nullptr;
    bool ok = false;
    // The minus 1 takes off the terminating null of the array. Trimming removes the line breaks
    // added after the number, so "2" followed by three line breaks gives index 2.
    const qsizetype index = text.mid(qsizetype(sizeof payloadMarker) - 1).trimmed().toLongLong(&ok);
    return ok && index >= 0 && index < payloads.size() ? &payloads.at(index) : nullptr;
}

// The outcome, not the return value, tells whether the data is whole: ending the stream can
// succeed with Z_OK after a damaged input.
int XmlLabelIo::inflateGzip(const QByteArray &in, QByteArray &out, qsizetype maxSize, InflateOutcome *outcome)
{
    constexpr int chunk = 1024;
    out.clear();
    InflateOutcome result = InflateOutcome::Damaged;
    if (in.size() <= 4) {
        if (outcome)
            *outcome = InflateOutcome::Truncated;
        return Z_DATA_ERROR;
    }
    // zlib counts its input in a uInt; a larger size would be cut off by the conversion below.
    if (quint64(in.size()) > std::numeric_limits<uInt>::max()) {
        if (outcome)
            *outcome = InflateOutcome::TooLarge;
        return Z_BUF_ERROR;
    }

    z_stream stream {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
    stream.avail_in = uInt(in.size());
    // 15 window bits plus 16: a 32 KB window, gzip wrapper only.
    int status = inflateInit2(&stream, 31);
    if (status != Z_OK) {
        if (outcome)
            *outcome = InflateOutcome::Damaged;
        return status;
    }

    char buffer[chunk];
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        // The bytes of the failing step are not appended, but those of earlier steps stay in out,
        // with the outcome still Damaged.
        if (status == Z_DATA_ERROR || status == Z_MEM_ERROR || status == Z_NEED_DICT
            || status == Z_STREAM_ERROR)
            break;
        const int produced = chunk - int(stream.avail_out);
        // Tested before appending, so out never grows beyond maxSize, however far the stream would
        // expand.
        if (out.size() + produced > maxSize) {
            out.clear();
            out.squeeze();
            result = InflateOutcome::TooLarge;
            break;
        }
        out.append(buffer, produced);
        // zlib reports the end only after the CRC-32 and length in the gzip trailer have matched.
        // This must come before the short-step test below, since the last step is usually short as
        // well.
        if (status == Z_STREAM_END) {
            result = InflateOutcome::Complete;
            break;
        }
        if (produced < chunk)
            break; // input exhausted before the end of the stream
    }
    if (outcome)
        *outcome = result;
    return inflateEnd(&stream);
}

} // namespace quorvel::model
