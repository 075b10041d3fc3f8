// Joining PDF files that Qt's engine wrote into one, and refusing files of any other form.
#include "model/PdfJoiner.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using quorvel::model::PdfJoiner;

namespace {

// A document of one page per text, each text written in DejaVu Sans and a line under it.
QByteArray qtPdf(const QStringList &pageTexts)
{
    // The buffer is declared outside the inner block because it has to outlive the writer that
    // fills it.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // Leaving this block destroys the painter first and the writer after it, which ends the
        // document. Only then does the buffer hold the closing table and trailer, so its data must
        // not be taken earlier.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A6));
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
        for (int i = 0; i < pageTexts.size(); ++i) {
            if (i > 0)
                writer.newPage();
            painter.drawText(QPointF(200, 800), pageTexts.at(i));
            painter.drawLine(QLineF(200, 900, 1400, 900));
        }
    }
    return buffer.data();
}

// Returns what the program wrote to standard output. The status is its exit code, or -1 when it
// did not start, crashed or ran past 60 seconds, so a caller testing for 0 catches those cases
// too.
QString run(const QString &program, const QStringList &args, int *status = nullptr)
{
    QProcess process;
    process.start(program, args);
    const bool done = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    if (status)
        *status = done ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// One test joins good parts and has outside tools read the result; the other damages a good part
// in one way per row and expects a refusal.
class TestPdfJoiner : public QObject
{
    Q_OBJECT

private slots:
    void joinsPagesInOrder();
    void refusesOtherFiles_data();
    void refusesOtherFiles();
};

void TestPdfJoiner::joinsPagesInOrder()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty())
        QSKIP("pdftotext or qpdf is not installed");
    QTemporaryDir dir;
    QFile joined(dir.filePath(QStringLiteral("joined.pdf")));
    QVERIFY(joined.open(QIODevice::WriteOnly));
    PdfJoiner joiner(&joined);
    QString error;
    // The same writer twice: the parts' object numbers and font subset names repeat.
    QVERIFY2(joiner.append(qtPdf({ "Alpha one", "Alpha two" }), &error), qPrintable(error));
    QVERIFY2(joiner.append(qtPdf({ "Beta one" }), &error), qPrintable(error));
    QVERIFY2(joiner.append(qtPdf({ "Gamma one", "Gamma two" }), &error), qPrintable(error));
    QVERIFY2(joiner.finish(&error), qPrintable(error));
    // Two, one and two pages went in.
    QCOMPARE(joiner.pageCount(), 5);
    // Closing writes out what is still buffered, so the outside programs see the whole file when
    // they open it by name.
    joined.close();

    int status = -1;
    const QString check = run(QStringLiteral("qpdf"), { QStringLiteral("--check"), joined.fileName() }, &status);
    QVERIFY2(status == 0, qPrintable(check));
    // pdftotext ends each page with a form feed, so a piece is left over after the fifth; only the
    // first five are compared, without their trailing line ends.
    const QStringList pages
        = run(QStringLiteral("pdftotext"), { joined.fileName(), QStringLiteral("-") }).split(QLatin1Char('\f'));
    QCOMPARE(pages.mid(0, 5).replaceInStrings(QRegularExpression(QStringLiteral("\\s+$")), QString()),
        QStringList({ "Alpha one", "Alpha two", "Beta one", "Gamma one", "Gamma two" }));

    // Every embedded subset has a name of its own.
    QVERIFY(joined.open(QIODevice::ReadOnly));
    const QByteArray bytes = joined.readAll();
    QStringList names;
    auto it = QRegularExpression(QStringLiteral("/FontName /([A-Z]{6})\\+")).globalMatch(QString::fromLatin1(bytes));
    while (it.hasNext())
        names << it.next().captured(1);
    // One subset per part must be found first; otherwise the second count could pass on a list
    // that is too short.
    QCOMPARE(names.size(), 3);
    names.removeDuplicates();
    QCOMPARE(names.size(), 3);
}

void TestPdfJoiner::refusesOtherFiles_data()
{
    QTest::addColumn<QByteArray>("part");
    const QByteArray good = qtPdf({ "One" });
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a PDF") << QByteArray("name,sku\nA,1\n");
    QTest::newRow("cut short") << good.left(good.size() / 2);
    QByteArray moved = good;
    // The ten added bytes push this object and what follows away from the offsets in the table,
    // which stay as they were.
    moved.insert(moved.indexOf("2 0 obj"), "% shifted\n");
    QTest::newRow("objects not where the table says") << moved;
    QByteArray longer = good;
    const int length = int(longer.indexOf("/Length "));
    // The key /X takes over the old number, so the dictionary stays well formed and only the
    // length is false.
    longer.replace(length, 8, "/Length 99999999 /X ");
    QTest::newRow("stream longer than the file") << longer;
    QByteArray nested = good;
    // Turns the page itself into an inner node of the page tree.
    nested.replace("/Type /Page\n", "/Type /Pages\n");
    QTest::newRow("page tree not flat") << nested;
}

void TestPdfJoiner::refusesOtherFiles()
{
    QFETCH(QByteArray, part);
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    PdfJoiner joiner(&output);
    QString error;
    QVERIFY(!joiner.append(part, &error));
    // Parts are counted from one; the reason after the colon differs by row and is left unchecked.
    QVERIFY2(error.startsWith(QStringLiteral("part 1 is not a PDF of Qt's form: ")), qPrintable(error));
    // Nothing more goes in after a refusal.
    QVERIFY(!joiner.append(qtPdf({ "Two" }), &error));
    QVERIFY(!joiner.finish(&error));
}

// Drawing text needs fonts, and so a QGuiApplication rather than a bare core application.
QTEST_MAIN(TestPdfJoiner)
#include "tst_pdfjoiner.moc"
