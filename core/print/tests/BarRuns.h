#pragma once

// Test helper: measuring a printed Code 128 against the symbol zint lays out, for the tests that
// check barcodes land on a printer's whole dots.

#include <QByteArray>
#include <QImage>
#include <QList>

#include <zint.h>

namespace barruns {

// The bars and spaces of a Code 128 symbol in modules, as zint lays it out; empty when zint
// refuses the data.
inline QList<int> code128Modules(const QByteArray &data)
{
    zint_symbol *symbol = ZBarcode_Create();
    symbol->symbology = BARCODE_CODE128;
    QList<int> runs;
    if (ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()))
        < ZINT_ERROR) {
        auto set = [symbol](int c) { return (symbol->encoded_data[0][c >> 3] >> (c & 7)) & 1; };
        for (int c = 0; c < symbol->width; ++c) {
            if (c == 0 || set(c) != set(c - 1))
                runs.append(0);
            ++runs.last();
        }
    }
    ZBarcode_Delete(symbol);
    return runs;
}

// Bars and spaces along one row of a raster, from its first dark pixel to its last.
inline QList<int> barRuns(const QImage &image, int y)
{
    QList<int> runs;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128)
            last = x;
    bool colour = false;
    for (int x = 0; x <= last; ++x) {
        const bool dark = qGray(image.pixel(x, y)) < 128;
        if (runs.isEmpty() && !dark)
            continue;
        if (runs.isEmpty() || dark != colour)
            runs.append(0);
        colour = dark;
        ++runs.last();
    }
    return runs;
}

// Each run widened by the same factor: a symbol's modules as a printer of that many dots per
// module prints them.
inline QList<int> scaledRuns(QList<int> runs, int factor)
{
    for (int &run : runs)
        run *= factor;
    return runs;
}

// The width of all runs together.
inline int runSpan(const QList<int> &runs)
{
    int span = 0;
    for (int run : runs)
        span += run;
    return span;
}

} // namespace barruns
