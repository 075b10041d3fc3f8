/*
 * Starts talv-label-batch once for each row of a table and checks what the option in that row did.
 * A row holds the arguments, the project and the kind of check; the test function runs the program
 * in a temporary folder of its own, then looks at standard error, standard output or the finished
 * out.pdf according to that kind. The helpers turn a PDF back into words with positions and into
 * the order of its records. A new kind of check needs both its rows in the table and a branch in
 * the test function.
 */
#include "BatchProcess.h"
#include "PdfTools.h"
#include "print/tests/PdfStrokes.h"

#include <QRegularExpression>
#include <QtTest>

// Every option of the project mode in its long and its short form, through the real program
// with a real command line: each has its documented effect. Qt's application classes take some
// arguments for themselves ("-reverse" and "--reverse", "-style", "-session", "-platform", ...);
// none of them may be lost to the program. The automation-job options have no short forms and
// run through real command lines in the automation tests.

namespace {

// The compiler joins the folder macro and the slash into one literal, so TALV_TEST_DATA_DIR must
// be defined as a quoted string.
QString fixture(const char *name)
{
    return QStringLiteral(TALV_TEST_DATA_DIR "/") + QLatin1String(name);
}

// The words of the first page, with where each starts, in reading order.
QList<QPair<QString, double>> words(const QString &pdf)
{
    QList<QPair<QString, double>> found;
    // With -bbox, pdftotext writes one word element per word with its box in points; "-l 1" stops
    // after the first page and the closing "-" sends the result to standard output, where run()
    // picks it up.
    const QString html = QString::fromUtf8(PdfTools::run(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-") }));
    // Relies on xMin being the first attribute of the element. Group 1 is the position and group 2
    // the text, so the pair below is filled in the opposite order.
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        found.append({ match.captured(2), match.captured(1).toDouble() });
    }
    return found;
}

// The record names ("R01" ...) of every page in print order.
QStringList recordOrder(const QString &pdf)
{
    // Reads the text of the whole document, so the order runs on across page breaks.
    static const QRegularExpression item(QStringLiteral("Item (R\\d+)"));
    QStringList order;
    for (auto it = item.globalMatch(PdfTools::text(pdf)); it.hasNext();)
        order.append(it.next().captured(1));
    return order;
}

} // namespace

class TestBatchOptions : public QObject
{
    Q_OBJECT

private slots:
    // A failed check here makes Qt Test skip the rows altogether, so a machine without the tools
    // gives one clear message instead of a failure for each option.
    void initTestCase()
    {
        QString missing;
        QVERIFY2(PdfTools::available(&missing), qPrintable(missing + QStringLiteral(" is not installed")));
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty(), "qpdf is not installed");
    }

    void everyOptionInBothForms_data()
    {
        QTest::addColumn<QStringList>("args"); // before the project; "out.pdf" is the output
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("check");
        // A QVariant, because the check decides the type: a string for "line", a number for
        // "pages", a bool for "mirrored", a list for "order".
        QTest::addColumn<QVariant>("expected");

        const QString plain = fixture("plain.talv");
        const QString records = fixture("records.talv");
        const QString mergeLine = QStringLiteral("Merge source = \"%1\"").arg(fixture("records.csv"));
        // One line of the table. An empty project means that no project argument is passed, and
        // check must be one of the words that everyOptionInBothForms() compares with.
        struct Row
        {
            const char *name;
            QStringList args;
            QString project;
            const char *check;
            QVariant expected;
        };
        // Two copies of seven records: without --collate the copies of a record follow each other,
        // with it the whole set is printed and then printed again.
        const QStringList uncollated { "R01", "R01", "R02", "R02", "R03", "R03", "R04", "R04", "R05", "R05",
            "R06", "R06", "R07", "R07" };
        const QStringList collated { "R01", "R02", "R03", "R04", "R05", "R06", "R07", "R01", "R02", "R03",
            "R04", "R05", "R06", "R07" };
        // Counts are chosen so that an ignored option changes the result. Four copies from
        // position 8 take 8, 9 and 10 and spill one label onto a second page, while from position
        // 1 they would fit on one. Two collated sets of seven from position 8 take three pages;
        // with --group each set starts at position 8 of a fresh page and takes two, hence four.
        const Row rows[] = {
            { "output", { "--output", "out.pdf" }, plain, "line", "Output = \"out.pdf\"" },
            { "o", { "-o", "out.pdf" }, plain, "line", "Output = \"out.pdf\"" },
            { "output=", { "--output=out.pdf" }, plain, "line", "Output = \"out.pdf\"" },
            { "printer", { "--printer", "no_such_queue" }, plain, "line", "Printer = \"no_such_queue\"" },
            { "p", { "-p", "no_such_queue" }, plain, "line", "Printer = \"no_such_queue\"" },
            { "input", { "-o", "out.pdf", "--input", fixture("records.csv") }, records, "line", mergeLine },
            { "i", { "-o", "out.pdf", "-i", fixture("records.csv") }, records, "line", mergeLine },
            { "file-spool-dir", { "--file-spool-dir", "spool" }, plain, "line", "Spooled output =" },
            { "sheets", { "-o", "out.pdf", "--sheets", "2" }, plain, "pages", 2 },
            { "s", { "-o", "out.pdf", "-s", "3" }, plain, "pages", 3 },
            { "copies", { "-o", "out.pdf", "--copies", "3" }, plain, "line", "Printing 3 items on 1 page." },
            { "c", { "-o", "out.pdf", "-c", "12" }, plain, "line", "Printing 12 items on 2 pages." },
            { "without collate", { "-o", "out.pdf", "-c", "2" }, records, "order", uncollated },
            { "collate", { "-o", "out.pdf", "-c", "2", "--collate" }, records, "order", collated },
            { "a", { "-o", "out.pdf", "-c", "2", "-a" }, records, "order", collated },
            { "without group", { "-o", "out.pdf", "-c", "2", "-a", "-f", "8" }, records, "pages", 3 },
            { "group", { "-o", "out.pdf", "-c", "2", "-a", "-f", "8", "--group" }, records, "pages", 4 },
            { "g", { "-o", "out.pdf", "-c", "2", "-a", "-f", "8", "-g" }, records, "pages", 4 },
            { "first", { "-o", "out.pdf", "-c", "4", "--first", "9" }, plain, "pages", 2 },
            { "f", { "-o", "out.pdf", "-c", "4", "-f", "8" }, plain, "pages", 2 },
            // One label: its 0.25 pt outline, or 28 crop marks of 0.25 pt around the 2 x 5 grid.
            { "without outlines", { "-o", "out.pdf", "-c", "1" }, plain, "thin strokes", 0 },
            { "outlines", { "-o", "out.pdf", "-c", "1", "--outlines" }, plain, "thin strokes", 1 },
            { "l", { "-o", "out.pdf", "-c", "1", "-l" }, plain, "thin strokes", 1 },
            { "crop-marks", { "-o", "out.pdf", "-c", "1", "--crop-marks" }, plain, "thin strokes", 28 },
            { "m", { "-o", "out.pdf", "-c", "1", "-m" }, plain, "thin strokes", 28 },
            // The label's text starts 14 pt into the 281 pt wide label, or ends there mirrored.
            { "without reverse", { "-o", "out.pdf", "-c", "1" }, plain, "mirrored", false },
            { "reverse", { "-o", "out.pdf", "-c", "1", "--reverse" }, plain, "mirrored", true },
            { "r", { "-o", "out.pdf", "-c", "1", "-r" }, plain, "mirrored", true },
            { "define", { "-o", "out.pdf", "--define", "note=long" }, plain, "text", "Plain label long" },
            { "D", { "-o", "out.pdf", "-D", "note=short" }, plain, "text", "Plain label short" },
            // Values that Qt would take as its own arguments reach the options as they are.
            { "Qt's -reverse as a value", { "-D", "-reverse" }, plain, "error",
                "Error: bad variable definition:  \"-reverse\"" },
            { "Qt's -session as a value", { "-D", "-session", "x=1" }, plain, "error",
                "Error: bad variable definition:  \"-session\"" },
            { "Qt's -style as a value", { "--output", "-style", "-D", "note=styled" }, plain, "line",
                "Output = \"-style\"" },
            { "help", { "--help" }, QString(), "stdout", "--reverse" },
            // Qt's own options are not taken (see above), so not offered either.
            { "help-all", { "--help-all" }, QString(), "stdout", "--reverse" },
            { "help-all without Qt's own", { "--help-all" }, QString(), "stdout lacks",
                QStringList { "--platform", "--session", "--qwindowgeometry", "layout direction",
                    "Qt specific", "--help-all" } },
            { "help without Qt's own", { "--help" }, QString(), "stdout lacks",
                QStringList { "Qt specific", "--help-all" } },
            { "h", { "-h" }, QString(), "stdout", "--crop-marks" },
            { "version", { "--version" }, QString(), "stdout", "talv-label-batch " },
            { "v", { "-v" }, QString(), "stdout", "talv-label-batch " },
            { "Version", { "--Version" }, QString(), "stdout", "> " },
            { "V", { "-V" }, QString(), "stdout", "> " },
        };
        for (const Row &row : rows)
            QTest::newRow(row.name) << row.args << row.project << QString::fromLatin1(row.check)
                                    << row.expected;
    }

    void everyOptionInBothForms()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, project);
        QFETCH(QString, check);
        QFETCH(QVariant, expected);

        // Relative names in the table, such as "out.pdf" and "spool", land in this folder and go
        // away with it at the end of the row.
        QTemporaryDir work;
        BatchProcess batch;
        // The project follows the options as the last argument; the empty braces give the program
        // nothing on standard input.
        const BatchRun r
            = batch.run(project.isEmpty() ? args : args + QStringList { project }, {}, work.path());
        QVERIFY2(!r.crashed, qPrintable(r.err));
        const QString pdf = work.filePath(QStringLiteral("out.pdf"));
        // The exit code is left out on purpose: the rows with "no_such_queue" name a printer that
        // does not exist, and only the echoed setting counts.
        if (check == QLatin1String("line")) {
            QVERIFY2(r.err.contains(expected.toString()), qPrintable(r.err));
        } else if (check == QLatin1String("error")) {
            QCOMPARE(r.exitCode, 255);
            // Compares the whole list, so a second error line fails the row too.
            QCOMPARE(r.errorLines(), QStringList { expected.toString() });
        } else if (check == QLatin1String("stdout")) {
            QCOMPARE(r.exitCode, 0);
            QVERIFY2(QString::fromUtf8(r.out).contains(expected.toString()), r.out.constData());
        } else if (check == QLatin1String("stdout lacks")) {
            QCOMPARE(r.exitCode, 0);
            for (const QString &text : expected.toStringList())
                QVERIFY2(!QString::fromUtf8(r.out).contains(text), qPrintable(text));
        } else {
            // The remaining checks open out.pdf, so a failed run is reported with its own messages
            // first.
            QVERIFY2(r.exitCode == 0, qPrintable(r.err));
            if (check == QLatin1String("pages")) {
                QCOMPARE(PdfTools::pages(pdf), expected.toInt());
            } else if (check == QLatin1String("order")) {
                QCOMPARE(recordOrder(pdf), expected.toStringList());
            } else if (check == QLatin1String("text")) {
                // These rows give no number of copies, so the plain project fills its sheet of ten
                // and the text must appear on each label.
                QCOMPARE(PdfTools::text(pdf).count(expected.toString()), 10);
            } else if (check == QLatin1String("thin strokes")) {
                QString error;
                const QList<double> widths = pdfstrokes::strokeWidths(pdf, &error);
                // Checked before the count, since an empty list after a failed read would satisfy
                // the row that expects 0 strokes.
                QVERIFY2(error.isEmpty(), qPrintable(error));
                QCOMPARE(widths.count(0.25), expected.toInt());
            } else if (check == QLatin1String("mirrored")) {
                const QList<QPair<QString, double>> found = words(pdf);
                // Without a word, leftmost would stay at 1e9 and the mirrored rows would pass.
                QVERIFY(!found.isEmpty());
                // Starts beyond any page so that the first word replaces it. Unmirrored, the text
                // lies at about 13 + 14 = 27 pt, under the bound of 43.
                double leftmost = 1e9;
                for (const auto &word : found)
                    leftmost = std::min(leftmost, word.second);
                // The label starts at 13 pt: its text 14 pt in, or mirrored to its right end, so
                // that the barcode's centred text comes first.
                QVERIFY2(expected.toBool() ? leftmost > 13 + 100 : leftmost < 13 + 30,
                    qPrintable(QStringLiteral("leftmost word at %1 pt").arg(leftmost)));
            } else {
                // Catches a misspelt check in the table, which would otherwise pass without
                // testing anything.
                QFAIL(qPrintable(QStringLiteral("unknown check ") + check));
            }
        }
    }
};

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestBatchOptions)
#include "tst_batchoptions.moc"
