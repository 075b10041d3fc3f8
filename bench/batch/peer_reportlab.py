#!/usr/bin/python3
"""The batch benchmark's peer: the job of sheet-3x10.talv drawn with reportlab.

US Letter, 3 x 10 labels of 2.625 x 1 in, one label per CSV record: the name in
DejaVu Sans Bold 10, "<city> No. <n>" in DejaVu Sans 8 with a counter from 1, and
a Code 128 of the SKU in a 171 x 34 pt box. Fonts are embedded, content streams
compressed, as in the batch renderer's PDF.

usage: peer_reportlab.py CSV OUTPUT.pdf
"""
import csv
import sys

from reportlab.graphics.barcode.code128 import Code128
from reportlab.lib.pagesizes import letter
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

FONTS = "/usr/share/fonts/truetype/dejavu/"
INCH = 72.0
X0, Y0, DX, DY, NX, NY = 0.1875 * INCH, 0.5 * INCH, 2.75 * INCH, 1.0 * INCH, 3, 10
BAR_X, BAR_Y, BAR_W, BAR_H = 9.0, 34.0, 171.0, 34.0


def main(source, output):
    pdfmetrics.registerFont(TTFont("DejaVuSans", FONTS + "DejaVuSans.ttf"))
    pdfmetrics.registerFont(TTFont("DejaVuSans-Bold", FONTS + "DejaVuSans-Bold.ttf"))
    page_h = letter[1]
    pdf = canvas.Canvas(output, pagesize=letter, pageCompression=1, initialFontName="DejaVuSans",
                        initialFontSize=8)
    with open(source, newline="", encoding="utf-8") as stream:
        records = list(csv.DictReader(stream))
    per_page = NX * NY
    for n, record in enumerate(records, start=1):
        slot = (n - 1) % per_page
        if slot == 0 and n > 1:
            pdf.showPage()
        # Top left corner of the label, in reportlab's bottom-up coordinates.
        left = X0 + (slot % NX) * DX
        top = page_h - (Y0 + (slot // NX) * DY)
        pdf.setFont("DejaVuSans-Bold", 10)
        pdf.drawString(left + 9, top - 14, record["name"])
        pdf.setFont("DejaVuSans", 8)
        pdf.drawString(left + 9, top - 27, "%s No. %d" % (record["city"], n))
        symbol = Code128(record["sku"], barHeight=BAR_H, quiet=True)
        # Scale the modules so that the symbol fills its box, as the label's barcode does.
        symbol.barWidth = symbol.barWidth * BAR_W / symbol.width
        symbol.validate()
        symbol.computeSize()
        symbol.drawOn(pdf, left + BAR_X, top - BAR_Y - BAR_H)
    pdf.showPage()
    pdf.save()
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
