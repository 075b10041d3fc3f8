#!/usr/bin/python3
"""Checks that a PDF of the sheet-3x10 job is the whole job: the page count, every label's
text on every page, the Code 128 of every label on a few pages (decoded with zxing-cpp),
every font embedded, and a clean `qpdf --check`.

usage: check_output.py CSV PDF
Prints one line; exits 1 when anything is wrong.
"""
import csv
import os
import subprocess
import sys
import tempfile
import unicodedata

import zxingcpp
from PIL import Image

PER_PAGE = 30


def run(*argv):
    return subprocess.run(argv, check=False, capture_output=True, text=True)


def main(source, pdf):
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
    text = unicodedata.normalize("NFKC", run("pdftotext", "-layout", pdf, "-").stdout).split("\f")
    missing = 0
    for n, record in enumerate(records, start=1):
        page = text[(n - 1) // PER_PAGE] if (n - 1) // PER_PAGE < len(text) else ""
        for wanted in (record["name"], "%s No. %d" % (record["city"], n)):
            if wanted not in page:
                missing += 1
    if missing:
        problems.append("%d texts missing" % missing)

    # The barcodes of the first, a middle and the last page.
    with tempfile.TemporaryDirectory() as folder:
        for page in sorted({1, (pages + 1) // 2, pages}):
            stem = os.path.join(folder, "p%d" % page)
            run("pdftoppm", "-r", "200", "-gray", "-f", str(page), "-l", str(page), "-singlefile", pdf, stem)
            found = sorted(r.text for r in zxingcpp.read_barcodes(Image.open(stem + ".pgm")))
            wanted = sorted(r["sku"] for r in records[(page - 1) * PER_PAGE:page * PER_PAGE])
            if found != wanted:
                problems.append("page %d: %d of %d barcodes decoded" % (page, len(set(found) & set(wanted)),
                                                                        len(wanted)))

    fonts = run("pdffonts", pdf).stdout.splitlines()[2:]
    unembedded = [line.split()[0] for line in fonts if line.split()[-5] != "yes"]
    if not fonts or unembedded:
        problems.append("fonts not embedded: %s" % (", ".join(unembedded) or "no fonts"))

    check = run("qpdf", "--check", pdf)
    if check.returncode != 0:
        problems.append("qpdf --check: " + (check.stdout + check.stderr).strip().splitlines()[-1])

    print("%s: %s" % (os.path.basename(pdf), "; ".join(problems) if problems else
                      "%d pages, all texts, barcodes decoded, fonts embedded, qpdf clean" % count))
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
