#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace exporttest {

// One page of a printer-language file, taken apart as that language's printer reads it.
struct PrinterPage
{
    // Its commands in order, each without its line end; a graphic command without its data
    // (ZPL keeps its whole ^GFA line).
    QList<QByteArray> lines;
    // The graphic as 0 (dot) or 255 (no dot); null when it does not decode.
    QImage dots;
};

// Each reader is false in *ok when the file holds anything but such pages.
// ZPL: ^XA ... ^XZ with one ^GFA field (ASCII-compressed hexadecimal), sized by ^PW.
QList<PrinterPage> readZpl(const QByteArray &file, bool *ok);
// EPL: N, q, Q, "GW0,0,B,H," and B x H raw bytes, P; line feeds.
QList<PrinterPage> readEpl(const QByteArray &file, bool *ok);
// TSPL: six command lines, "BITMAP 0,0,B,H,0," and raw bytes, PRINT; CR LF. The dots are
// B x 8 wide, padding included.
QList<PrinterPage> readTspl(const QByteArray &file, bool *ok);
// CPCL: seven CR LF lines, the graphic in hexadecimal on the EG line, sized by PAGE-WIDTH.
QList<PrinterPage> readCpcl(const QByteArray &file, bool *ok);
// SBPL: ESC-separated commands from A to Z, the graphic in hexadecimal after GH; its width in
// dots is not in the job.
QList<PrinterPage> readSbpl(const QByteArray &file, int width, bool *ok);

// The reader of a language word ("ZPL", "EPL", "TSPL", "CPCL", "SBPL"); width is for SBPL.
QList<PrinterPage> readPrinterPages(const QString &language, const QByteArray &file, int width, bool *ok);

} // namespace exporttest
