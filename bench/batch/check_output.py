#!/usr/bin/python3
"""Checks that a PDF of the sheet-3x10 job is the whole job: the page count, every label's
text on every page, the Code 128 of every label on a few pages (decoded with zxing-cpp and
with zbarimg), every font embedded, and a clean `qpdf --check`. Given a reference PDF (the
same job from an earlier build), the text of every page must be the same and the checked
pages must rasterise to the same pixels (with cairo, whose antialiasing does not depend on
how the shapes are grouped into paths).

usage: check_output.py CSV PDF [REFERENCE_PDF]
Prints one line; exits 1 when anything is wrong.
"""
import csv
import os
import subprocess
import sys
import tempfile
import unicodedata

import zxingcpp
from PIL import Image, ImageChops

PER_PAGE = 30


def run(*argv):
    return subprocess.run(argv, check=False, capture_output=True, text=True)


def zbar_codes(image):
    # zbarimg prints "CODE-128:<text>" per symbol; it exits 4 when it found none.
    result = run("zbarimg", "-q", "-Sdisable", "-Scode128.enable", image)
    return sorted(line.split(":", 1)[1] for line in result.stdout.splitlines() if line.startswith("CODE-128:"))


def same_pixels(pdf, reference, page, folder):
    images = []
    for n, source in enumerate((pdf, reference)):
        stem = os.path.join(folder, "c%d-%d" % (page, n))
        run("pdftocairo", "-png", "-gray", "-r", "150", "-f", str(page), "-l", str(page), "-singlefile",
            source, stem)
        if not os.path.exists(stem + ".png"):
            return False
        images.append(Image.open(stem + ".png").convert("L"))
    if images[0].size != images[1].size:
        return False
    return ImageChops.difference(images[0], images[1]).getbbox() is None


def main(source, pdf, reference):
    with open(source, newline="", encoding="utf-8") as stream:
        records = list(csv.DictReader(stream))
    pages = (len(records) + PER_PAGE - 1) // PER_PAGE
    problems = []

    info = run("pdfinfo", pdf).stdout
    count = next((int(line.split()[1]) for line in info.splitlines() if line.startswith("Pages:")), 0)
    if count != pages:
        problems.append("%d pages, not %d" % (count, pages))

    # Every label's two texts, page by page (pages are split by form feeds); ligatures as
    # their letters.
    raw = run("pdftotext", "-layout", pdf, "-").stdout
    text = unicodedata.normalize("NFKC", raw).split("\f")
    missing = 0
    for n, record in enumerate(records, start=1):
        page = text[(n - 1) // PER_PAGE] if (n - 1) // PER_PAGE < len(text) else ""
        for wanted in (record["name"], "%s No. %d" % (record["city"], n)):
            if wanted not in page:
                missing += 1
    if missing:
        problems.append("%d texts missing" % missing)
    if reference and raw != run("pdftotext", "-layout", reference, "-").stdout:
        problems.append("text differs from the reference")

    # The barcodes of the first, a middle and the last page, by both decoders.
    checked = sorted({1, (pages + 1) // 2, pages})
    with tempfile.TemporaryDirectory() as folder:
        for page in checked:
            stem = os.path.join(folder, "p%d" % page)
            run("pdftoppm", "-r", "200", "-gray", "-f", str(page), "-l", str(page), "-singlefile", pdf, stem)
            if not os.path.exists(stem + ".pgm"):
                problems.append("page %d does not rasterise" % page)
                continue
            wanted = sorted(r["sku"] for r in records[(page - 1) * PER_PAGE:page * PER_PAGE])
            found = {
                "zxing-cpp": sorted(r.text for r in zxingcpp.read_barcodes(Image.open(stem + ".pgm"))),
                "zbarimg": zbar_codes(stem + ".pgm"),
            }
            for decoder, codes in found.items():
                if codes != wanted:
                    problems.append("page %d: %d of %d barcodes decoded by %s" % (
                        page, len(set(codes) & set(wanted)), len(wanted), decoder))
            if reference and not same_pixels(pdf, reference, page, folder):
                problems.append("page %d: pixels differ from the reference" % page)

    fonts = run("pdffonts", pdf).stdout.splitlines()[2:]
    unembedded = [line.split()[0] for line in fonts if line.split()[-5] != "yes"]
    if not fonts or unembedded:
        problems.append("fonts not embedded: %s" % (", ".join(unembedded) or "no fonts"))
    if reference:
        # The same fonts; a file written in parts embeds them once per part.
        names = sorted(set(line.split()[0] for line in fonts))
        if names != sorted(set(line.split()[0] for line in run("pdffonts", reference).stdout.splitlines()[2:])):
            problems.append("fonts differ from the reference")

    check = run("qpdf", "--check", pdf)
    if check.returncode != 0:
        problems.append("qpdf --check: " + (check.stdout + check.stderr).strip().splitlines()[-1])

    print("%s: %s" % (os.path.basename(pdf), "; ".join(problems) if problems else
                      "%d pages, all texts, barcodes decoded by zxing-cpp and zbarimg on pages %s, "
                      "fonts embedded, qpdf clean%s" % (
                          count, ",".join(map(str, checked)),
                          ", text and pixels as the reference" if reference else "")))
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.stderr.write(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else None))
