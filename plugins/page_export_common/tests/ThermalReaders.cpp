/*
 * Reads printer files in five command languages back into pages, each with its command lines and
 * the image rebuilt from its graphic. readPrinterPages() picks the reader; each reader sets *ok to
 * false first and to true only once the whole file has fitted its layout, so after a failure the
 * returned list holds just the pages completed before it. The rows reach dotsFromRows() raw or
 * through a hexadecimal decoder. *ok speaks for the command layout: a graphic that cannot be
 * rebuilt shows as a null image, so tests look at both.
 */
#include "ThermalReaders.h"

#include "ExportTestSupport.h"

namespace exporttest {

namespace {

// Decodes ASCII-compressed ^GFA data: count letters G..Y (1..19), g..y (20..380) and z (400)
// add up to a repeat count for the next hexadecimal digit; ":" repeats the row above.
QByteArray inflateGfa(const QByteArray &data, int bytesPerRow, int height)
{
    const int rowChars = 2 * bytesPerRow;
    QByteArray hex;
    QByteArray row;
    QByteArray previous;
    int count = 0;
    for (const char ch : data) {
        if (ch >= 'G' && ch <= 'Y') {
            // Counts add up until a digit uses them: "hIF" is 40 + 3, so 43 times F.
            count += ch - 'F';
        } else if (ch >= 'g' && ch <= 'y') {
            count += (ch - 'f') * 20;
        } else if (ch == 'z') {
            count += 400;
        } else if (ch == ':') {
            // A repeat is valid only at the start of a row, after an earlier complete row and with
            // no count pending. It leaves the previous row as it is, so several colons in sequence
            // repeat the same one.
            if (!row.isEmpty() || previous.isEmpty() || count)
                return QByteArray();
            hex += previous;
        } else if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F')) {
            row.append(qMax(1, count), ch);
            count = 0;
            // A run must end within its row; one that crosses the row end fails the whole graphic.
            if (row.size() > rowChars)
                return QByteArray();
            if (row.size() == rowChars) {
                hex += row;
                previous = row;
                row.clear();
            }
        } else {
            return QByteArray();
        }
    }
    // Rejects a half-finished row, a count without a digit, and too few or too many rows.
    if (!row.isEmpty() || count || hex.size() != qsizetype(rowChars) * height)
        return QByteArray();
    return fromUpperHex(hex);
}

// Takes the text up to the next end mark and moves the position past that mark. When there is
// none, both the position and the line stay as they were.
bool readLine(const QByteArray &file, qsizetype *pos, const QByteArray &end, QByteArray *line)
{
    const qsizetype at = file.indexOf(end, *pos);
    if (at < 0)
        return false;
    *line = file.mid(*pos, at - *pos);
    *pos = at + end.size();
    return true;
}

// The header of a raw graphic that starts at pos and ends at its n-th comma.
bool graphicHeader(const QByteArray &file, qsizetype pos, int commas, QByteArray *header)
{
    // Starts one before pos so that the first search begins at pos itself. For "GW0,0,51,8," and
    // four commas the header is all 11 characters, and the raw bytes start right after it.
    // Counting commas is needed because those bytes can hold commas and line ends of their own.
    qsizetype comma = pos - 1;
    for (int i = 0; i < commas; ++i) {
        comma = file.indexOf(',', comma + 1);
        if (comma < 0)
            return false;
    }
    *header = file.mid(pos, comma + 1 - pos);
    return true;
}

} // namespace

// Splitting at line feeds works because the graphic is text here. A non-empty line outside ^XA and
// ^XZ ends the reading as a failure, and so does a last page left open. An empty file is valid and
// has no pages.
QList<PrinterPage> readZpl(const QByteArray &file, bool *ok)
{
    *ok = false;
    QList<PrinterPage> pages;
    PrinterPage page;
    int width = -1;
    bool open = false;
    for (const QByteArray &line : file.split('\n')) {
        if (line.isEmpty())
            continue;
        if (line == "^XA")
            open = true;
        if (!open)
            return pages;
        page.lines.append(line);
        // Must come before the graphic of the same page, whose image takes this width; while it is
        // still -1 the image is null.
        if (line.startsWith("^PW"))
            width = line.mid(3).toInt();
        if (line.startsWith("^GFA,")) {
            const QList<QByteArray> fields = line.mid(5).split(',');
            const int bytesPerRow = fields.value(2).toInt();
            // The row count is the total bytes divided by the bytes per row, such as 408 / 51 = 8.
            // Missing fields read as 0, and the test avoids a division by zero.
            const int rows = bytesPerRow > 0 ? fields.value(0).toInt() / bytesPerRow : 0;
            page.dots
                = dotsFromRows(inflateGfa(fields.value(3), bytesPerRow, rows), bytesPerRow, width, rows);
        }
        if (line == "^XZ") {
            pages.append(page);
            page = PrinterPage();
            width = -1;
            open = false;
        }
    }
    *ok = !open;
    return pages;
}

// Walks the file by position instead of splitting it, since the raw graphic may contain line
// feeds. A page is three setup lines, the graphic with its header, a line feed and one closing
// line, which is stored without a check.
QList<PrinterPage> readEpl(const QByteArray &file, bool *ok)
{
    *ok = false;
    QList<PrinterPage> pages;
    qsizetype pos = 0;
    while (pos < file.size()) {
        PrinterPage page;
        QByteArray line;
        for (int i = 0; i < 3; ++i) {
            if (!readLine(file, &pos, "\n", &line))
                return pages;
            page.lines.append(line);
        }
        if (page.lines[0] != "N" || !page.lines[1].startsWith('q') || !page.lines[2].startsWith('Q'))
            return pages;
        const int width = page.lines[1].mid(1).toInt();
        QByteArray header;
        if (!file.mid(pos).startsWith("GW0,0,") || !graphicHeader(file, pos, 4, &header))
            return pages;
        page.lines.append(header);
        const QList<QByteArray> fields = header.mid(2).split(',');
        const int bytesPerRow = fields.value(2).toInt();
        const int height = fields.value(3).toInt();
        pos += header.size();
        const qsizetype size = qsizetype(bytesPerRow) * height;
        page.dots = dotsFromRows(file.mid(pos, size), bytesPerRow, width, height);
        pos += size;
        // The line feed right after the counted bytes confirms that the header's sizes match the
        // data.
        if (file.mid(pos, 1) != "\n")
            return pages;
        ++pos;
        if (!readLine(file, &pos, "\n", &line))
            return pages;
        page.lines.append(line);
        pages.append(page);
    }
    *ok = true;
    return pages;
}

// The same walk as in readEpl(), with CR LF line ends, six setup lines that are stored unchecked,
// and a header of five commas.
QList<PrinterPage> readTspl(const QByteArray &file, bool *ok)
{
    *ok = false;
    QList<PrinterPage> pages;
    qsizetype pos = 0;
    while (pos < file.size()) {
        PrinterPage page;
        QByteArray line;
        for (int i = 0; i < 6; ++i) {
            if (!readLine(file, &pos, "\r\n", &line))
                return pages;
            page.lines.append(line);
        }
        QByteArray header;
        if (!file.mid(pos).startsWith("BITMAP 0,0,") || !graphicHeader(file, pos, 5, &header))
            return pages;
        page.lines.append(header);
        const QList<QByteArray> fields = header.mid(7).split(',');
        const int bytesPerRow = fields.value(2).toInt();
        const int height = fields.value(3).toInt();
        pos += header.size();
        const qsizetype size = qsizetype(bytesPerRow) * height;
        // The width is taken from whole bytes, so the image includes the padding: a page 406 dots
        // wide needs 51 bytes per row and gives 408 columns.
        page.dots = dotsFromRows(file.mid(pos, size), bytesPerRow, bytesPerRow * 8, height);
        pos += size;
        if (file.mid(pos, 2) != "\r\n")
            return pages;
        pos += 2;
        if (!readLine(file, &pos, "\r\n", &line))
            return pages;
        page.lines.append(line);
        pages.append(page);
    }
    *ok = true;
    return pages;
}

QList<PrinterPage> readCpcl(const QByteArray &file, bool *ok)
{
    *ok = false;
    if (!file.endsWith("\r\n"))
        return {};
    QList<QByteArray> lines = file.split('\n');
    // The file ends with a line feed, so the last piece of the split is empty and would upset the
    // count of seven lines per page.
    lines.removeLast();
    QList<PrinterPage> pages;
    for (qsizetype i = 0; i + 7 <= lines.size(); i += 7) {
        PrinterPage page;
        for (qsizetype j = i; j < i + 7; ++j) {
            if (!lines[j].endsWith('\r'))
                return pages;
            page.lines.append(lines[j].chopped(1));
        }
        const QList<QByteArray> header = page.lines[0].split(' ');
        const QList<QByteArray> eg = page.lines[4].split(' ');
        if (header.size() != 6 || eg.size() != 6 || eg[0] != "EG" || !page.lines[1].startsWith("PAGE-WIDTH "))
            return pages;
        const int width = page.lines[1].mid(11).toInt();
        page.dots = dotsFromRows(fromUpperHex(eg[5]), eg[1].toInt(), width, eg[2].toInt());
        // Keeps the command without its data but with the space before it, as in "EG 51 8 0 0 ",
        // so that tests can compare a short line.
        page.lines[4] = eg.mid(0, 5).join(' ') + ' ';
        pages.append(page);
    }
    *ok = lines.size() % 7 == 0;
    return pages;
}

QList<PrinterPage> readSbpl(const QByteArray &file, int width, bool *ok)
{
    *ok = false;
    const char esc = '\x1b';
    QList<PrinterPage> pages;
    if (!file.startsWith(esc))
        return pages;
    PrinterPage page;
    // The first escape is cut off so that the split does not begin with an empty command.
    // Hexadecimal data holds no escape, so a graphic stays in one piece.
    for (const QByteArray &command : file.mid(1).split(esc)) {
        if (command.startsWith("GH")) {
            const int bytesPerRow = command.mid(2, 4).toInt();
            // The height is four digits or more; the data starts at the first letter A..F or the
            // first digit beyond them, so read it from the length.
            const qsizetype rest = command.size() - 6;
            // Tries longer heights until the rest is exactly two characters per byte. For
            // "GH00020003" and 12 data characters, four digits give height 3 and 2 * 2 * 3 = 12,
            // so the search stops at once. If nothing fits, it ends when no characters are left.
            int heightDigits = 4;
            while (heightDigits < rest
                && (rest - heightDigits) != 2 * qsizetype(bytesPerRow) * command.mid(6, heightDigits).toInt())
                ++heightDigits;
            const int height = command.mid(6, heightDigits).toInt();
            page.lines.append(command.left(6 + heightDigits));
            page.dots = dotsFromRows(fromUpperHex(command.mid(6 + heightDigits)), bytesPerRow, width, height);
        } else {
            page.lines.append(command);
        }
        // The page is stored at its Z command; commands after the last Z stay in the unfinished
        // page and make the file fail.
        if (command == "Z") {
            pages.append(page);
            page = PrinterPage();
        }
    }
    *ok = page.lines.isEmpty();
    return pages;
}

// The width matters for SBPL alone; the other readers get theirs from the file. The language must
// match in upper case, and an unknown one gives no pages and a false *ok.
QList<PrinterPage> readPrinterPages(const QString &language, const QByteArray &file, int width, bool *ok)
{
    if (language == QLatin1String("ZPL"))
        return readZpl(file, ok);
    if (language == QLatin1String("EPL"))
        return readEpl(file, ok);
    if (language == QLatin1String("TSPL"))
        return readTspl(file, ok);
    if (language == QLatin1String("CPCL"))
        return readCpcl(file, ok);
    if (language == QLatin1String("SBPL"))
        return readSbpl(file, width, ok);
    *ok = false;
    return {};
}

} // namespace exporttest
