// The OutputIntent update on hand-made PDF files: the exact bytes of the update, every refusal
// (which leaves the file as it was), existing intents, look-alike object headers, profile
// names and a second update on top of the first.
#include "../PdfOutputIntent.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace talv::pdfexport;

namespace {

// A file that can't be opened gives an empty array, so the comparison with the expected bytes
// fails in the calling test.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return from the function they stand in, so a failed write marks the test as
// failed while the calling test function runs on. The file is closed and flushed when this helper
// returns, before the code under test opens it.
void writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

// "%PDF-1.4", the body, a one-entry cross-reference table, the trailer dictionary and the
// startxref tail (by default the real offset of the table).
QByteArray minimalPdf(
    const QByteArray &body, const QByteArray &trailer, const QByteArray &tail = QByteArray())
{
    QByteArray pdf = "%PDF-1.4\n" + body;
    // Taken before the table is appended, so it is the offset of the word xref. With catalogBody
    // it is 58: 9 bytes of header line and 49 of body.
    const QByteArray xrefAt = QByteArray::number(pdf.size());
    pdf += "xref\n0 1\n0000000000 65535 f \ntrailer\n" + trailer + "\n";
    // The default argument is null and gets the computed tail; a tail given as text is used as it
    // is, so a test can write a wrong offset or leave startxref out.
    pdf += tail.isNull() ? "startxref\n" + xrefAt + "\n%%EOF\n" : tail;
    return pdf;
}

const QByteArray catalogBody = "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";

// The smallest profile an ICC reader opens: a header of the given class and colour space that
// declares size bytes, no tags, padded with zeros.
QByteArray iccProfile(
    int size, const QByteArray &deviceClass = "prtr", const QByteArray &space = "CMYK", int declared = -1)
{
    // The replacements below put in as many bytes as they take out, so the array keeps its size
    // and the fields stay at their ICC offsets: class at 12, colour space at 16, signature at 36.
    QByteArray profile(size, '\0');
    // Stored big-endian in the first four bytes: 560 is 0x230, which gives 00 00 02 30. Passing a
    // declared length above size makes a profile that looks cut off.
    const quint32 length = quint32(declared < 0 ? size : declared);
    for (int i = 0; i < 4; ++i)
        profile[i] = char((length >> (24 - 8 * i)) & 0xff);
    profile.replace(8, 2, QByteArray("\x04\x20", 2));
    profile.replace(12, 4, deviceClass);
    // "RGB" has to be padded to four bytes, or the replacement would shift everything after it by
    // one byte.
    profile.replace(16, 4, space.leftJustified(4, ' '));
    profile.replace(20, 4, "Lab ");
    profile.replace(36, 4, "acsp");
    return profile;
}

} // namespace

// Qt Test calls init() before each test function and each row of a _data table, so cases share no
// files. The file tests write label.pdf, run appendPdfOutputIntent on it and check the bytes they
// read back.
class PdfOutputIntentTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void workedExample();
    void refusalsLeaveTheFileAlone_data();
    void refusalsLeaveTheFileAlone();
    void existingIntentsAreReplaced_data();
    void existingIntentsAreReplaced();
    void catalogHeaderStartsALine();
    void profileNames_data();
    void profileNames();
    void secondUpdateChainsToTheFirst();
    void helpers();

private:
    // Replaced by init(); letting go of the old object deletes its folder and the files in it.
    std::unique_ptr<QTemporaryDir> dir;
    QString icc;
};

void PdfOutputIntentTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    // The name matters: without its suffix it becomes the (Coated) text that workedExample()
    // expects in the PDF.
    icc = dir->filePath(QStringLiteral("Coated.icc"));
    writeAll(icc, iccProfile(560));
}

void PdfOutputIntentTest::workedExample()
{
    // 1000 bytes, the cross-reference table at 900, /Root 1 0 R, /Size 8.
    QByteArray pdf = "%PDF-1.4\n" + catalogBody;
    // A PDF comment line fills the gap: the 58 bytes so far, the percent sign, 840 times x and the
    // line feed make 900.
    pdf += '%' + QByteArray(900 - pdf.size() - 2, 'x') + '\n';
    QCOMPARE(pdf.size(), 900);
    pdf += "xref\n0 1\n0000000000 65535 f \ntrailer\n<< /Size 8 /Root 1 0 R >>\nstartxref\n900\n%%EOF\n";
    // Line feeds after %%EOF bring the file to 1000 bytes, so startxref has to be found some way
    // before the end.
    pdf += QByteArray(1000 - pdf.size(), '\n');
    const QString path = dir->filePath(QStringLiteral("label.pdf"));
    writeAll(path, pdf);

    // The marker text shows that a successful call leaves error alone.
    QString error = QStringLiteral("untouched");
    QVERIFY(appendPdfOutputIntent(path, icc, &error));
    QCOMPARE(error, QStringLiteral("untouched"));

    // /Size 8 makes 8 and 9 the next free object numbers and 10 the new /Size. The leading line
    // feed is byte 1000, so the catalog starts at 1001. It takes 72 bytes, which puts object 8 at
    // 1073; that one takes 639 bytes with its 560 of profile, which puts object 9 at 1712. /Prev
    // points back to the old table at 900.
    const QByteArray expected = "\n"
                                "1 0 obj\n<< /Type /Catalog /Pages 2 0 R \n/OutputIntents [9 0 R]>>\nendobj\n"
                                "8 0 obj\n<< /N 4 /Alternate /DeviceCMYK /Length 560 >>\nstream\n"
        + iccProfile(560)
        + "\nendstream\nendobj\n"
          "9 0 obj\n<< /Type /OutputIntent /S /GTS_PDFX /OutputConditionIdentifier (Coated) /Info (Coated) "
          "/DestOutputProfile 8 0 R >>\nendobj\n"
          "xref\n1 1\n0000001001 00000 n \n8 2\n0000001073 00000 n \n0000001712 00000 n \n"
          "trailer\n<< /Size 10 /Root 1 0 R /Prev 900 >>\n"
          "startxref\n1842\n%%EOF\n";
    const QByteArray result = readAll(path);
    QCOMPARE(result.size(), 1981);
    // The update is appended only: the old bytes have to stay, because /Prev and the untouched
    // objects still refer to offsets in them.
    QCOMPARE(result.left(1000), pdf);
    QCOMPARE(result.mid(1000), expected);
    // Every offset names the first digit of its object.
    QCOMPARE(result.mid(1001, 7), QByteArray("1 0 obj"));
    QCOMPARE(result.mid(1073, 7), QByteArray("8 0 obj"));
    QCOMPARE(result.mid(1712, 7), QByteArray("9 0 obj"));
    QCOMPARE(result.mid(1842, 4), QByteArray("xref"));
}

void PdfOutputIntentTest::refusalsLeaveTheFileAlone_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<QString>("profile"); // "missing", "good", or the profile's bytes
    QTest::addColumn<QString>("error");

    // A PDF that can be updated, so the rows using it can fail on the profile alone.
    const QByteArray good = minimalPdf(catalogBody, "<< /Size 3 /Root 1 0 R >>");
    QTest::newRow("profile missing") << good << "missing"
                                     << "could not read destination ICC profile";
    QTest::newRow("profile empty") << good << QString() << "destination ICC profile is empty";
    QTest::newRow("text file") << good << "not a profile at all"
                               << "destination ICC profile is not valid: The file is not an ICC profile.";
    // 300 bytes that declare 560. Latin-1 maps each byte to one character and back, so a binary
    // profile survives the trip through the QString column.
    QTest::newRow("cut off") << good << QString::fromLatin1(iccProfile(300, "prtr", "CMYK", 560))
                             << "destination ICC profile is not valid: The file is not an ICC profile.";
    // This row fails on class and colour space alike; of the next two, the first fails on colour
    // space only and the second on class only.
    QTest::newRow("RGB display profile") << good << QString::fromLatin1(iccProfile(560, "mntr", "RGB"))
                                         << "destination ICC profile is not a CMYK output profile (its class "
                                            "is \"mntr\", its colour space \"RGB\")";
    QTest::newRow("RGB output profile") << good << QString::fromLatin1(iccProfile(560, "prtr", "RGB"))
                                        << "destination ICC profile is not a CMYK output profile (its class "
                                           "is \"prtr\", its colour space \"RGB\")";
    QTest::newRow("CMYK device link") << good << QString::fromLatin1(iccProfile(560, "link", "CMYK"))
                                      << "destination ICC profile is not a CMYK output profile (its class is "
                                         "\"link\", its colour space \"CMYK\")";
    QTest::newRow("no startxref") << minimalPdf(catalogBody, "<< /Size 3 /Root 1 0 R >>", "%%EOF\n") << "good"
                                  << "PDF startxref was not found";
    QTest::newRow("startxref without digits")
        << minimalPdf(catalogBody, "<< /Size 3 /Root 1 0 R >>", "startxref\n%%EOF\n") << "good"
        << "PDF startxref was not found";
    // 58 is the true offset of the table, so the form feed is the one thing wrong here.
    QTest::newRow("form feed before the number")
        << minimalPdf(catalogBody, "<< /Size 3 /Root 1 0 R >>", "startxref\f58\n%%EOF\n") << "good"
        << "PDF startxref was not found";
    // The number itself can be read, so the refusal comes one step later, when no trailer is found
    // there.
    QTest::newRow("offset past the end")
        << minimalPdf(catalogBody, "<< /Size 3 /Root 1 0 R >>", "startxref\n99999\n%%EOF\n") << "good"
        << "PDF trailer dictionary was not found";
    QTest::newRow("unterminated trailer") << minimalPdf(catalogBody, "<< /Size 3 /Root 1 0 R") << "good"
                                          << "PDF trailer dictionary was not found";
    QTest::newRow("no root") << minimalPdf(catalogBody, "<< /Size 3 >>") << "good"
                             << "PDF trailer does not expose Root/Size references";
    QTest::newRow("no size") << minimalPdf(catalogBody, "<< /Root 1 0 R >>") << "good"
                             << "PDF trailer does not expose Root/Size references";
    // The digits match the pattern but do not fit an int, which counts as a missing reference;
    // helpers() checks the same case directly.
    QTest::newRow("generation too large")
        << minimalPdf(catalogBody, "<< /Size 3 /Root 1 99999999999 R >>") << "good"
        << "PDF trailer does not expose Root/Size references";
    QTest::newRow("catalog missing") << minimalPdf(catalogBody, "<< /Size 3 /Root 5 0 R >>") << "good"
                                     << "PDF catalog object could not be parsed";
    // The object header is found here, unlike in the row before, but no dictionary follows it.
    QTest::newRow("catalog not a dictionary")
        << minimalPdf("1 0 obj\n42\nendobj\n", "<< /Size 3 /Root 1 0 R >>") << "good"
        << "PDF catalog object could not be parsed";
    QTest::newRow("catalog without endobj")
        << minimalPdf("1 0 obj\n<< /Type /Catalog >>\n", "<< /Size 3 /Root 1 0 R >>") << "good"
        << "PDF catalog object could not be parsed";
}

void PdfOutputIntentTest::refusalsLeaveTheFileAlone()
{
    QFETCH(QByteArray, pdf);
    QFETCH(QString, profile);
    QFETCH(QString, error);
    const QString path = dir->filePath(QStringLiteral("label.pdf"));
    writeAll(path, pdf);
    QString iccPath = icc;
    if (profile == QLatin1String("missing")) {
        iccPath = dir->filePath(QStringLiteral("none.icc"));
    } else if (profile != QLatin1String("good")) {
        iccPath = dir->filePath(QStringLiteral("other.icc"));
        writeAll(iccPath, profile.toLatin1());
    }

    QString reason;
    QVERIFY(!appendPdfOutputIntent(path, iccPath, &reason));
    QCOMPARE(reason, error);
    QCOMPARE(readAll(path), pdf);
    // The error pointer may be null; the call still has to refuse.
    QVERIFY(!appendPdfOutputIntent(path, iccPath, nullptr));
    // Hidden files are listed too, so a temporary file left beside label.pdf under a similar name
    // would show up.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("label")),
        QStringList { QStringLiteral("label.pdf") });
}

void PdfOutputIntentTest::existingIntentsAreReplaced_data()
{
    QTest::addColumn<QByteArray>("catalog");
    QTest::newRow("inline array") << QByteArray(
        "<< /Type /Catalog /OutputIntents [ 7 0 R 8 0 R ] /Pages 2 0 R >>");
    QTest::newRow("indirect reference")
        << QByteArray("<< /Type /Catalog\n/OutputIntents 7 0 R /Pages 2 0 R >>");
    // There is no intent to replace here, and the first >> closes the inner dictionary, not the
    // catalog.
    QTest::newRow("nested dictionary")
        << QByteArray("<< /Type /Catalog /ViewerPreferences << /Duplex /Simplex >> >>");
}

void PdfOutputIntentTest::existingIntentsAreReplaced()
{
    QFETCH(QByteArray, catalog);
    const QString path = dir->filePath(QStringLiteral("label.pdf"));
    // With /Size 9 the profile becomes object 9 and the intent object 10, hence the [10 0 R]
    // below.
    const QByteArray pdf = minimalPdf("1 0 obj\n" + catalog + "\nendobj\n", "<< /Size 9 /Root 1 0 R >>");
    writeAll(path, pdf);
    QVERIFY(appendPdfOutputIntent(path, icc, nullptr));
    const QByteArray update = readAll(path).mid(pdf.size());
    // The catalog is the first object of the update, so the first << and the first endobj enclose
    // it.
    const QByteArray rewritten
        = update.mid(update.indexOf("<<"), update.indexOf("\nendobj") - update.indexOf("<<"));
    QCOMPARE(rewritten.count("/OutputIntents"), 1);
    QVERIFY(rewritten.contains("/OutputIntents [10 0 R]>>"));
    QVERIFY(rewritten.contains("/Type /Catalog"));
    QVERIFY(!rewritten.contains("7 0 R"));
}

// "11 0 obj" contains "1 0 obj" from its second character on. A plain search would take the decoy
// for the catalog, so the header must match at the start of a line.
void PdfOutputIntentTest::catalogHeaderStartsALine()
{
    const QString path = dir->filePath(QStringLiteral("label.pdf"));
    const QByteArray pdf
        = minimalPdf("11 0 obj\n<< /Decoy true >>\nendobj\n1 0 obj\n<< /Type /Catalog >>\nendobj\n",
            "<< /Size 12 /Root 1 0 R >>");
    writeAll(path, pdf);
    QVERIFY(appendPdfOutputIntent(path, icc, nullptr));
    const QByteArray update = readAll(path).mid(pdf.size());
    QVERIFY(update.startsWith("\n1 0 obj\n<< /Type /Catalog \n/OutputIntents [13 0 R]>>\nendobj\n"));
}

void PdfOutputIntentTest::profileNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("literal");
    QTest::newRow("blank in the name") << "Coated FOGRA39.icc" << QByteArray("(Coated FOGRA39)");
    QTest::newRow("parentheses") << "a(b).icc" << QByteArray("(a\\(b\\))");
    // Removing the suffix would leave nothing, so the whole file name is used.
    QTest::newRow("only a suffix") << ".icc" << QByteArray("(.icc)");
    QTest::newRow("two suffixes") << "press.v2.icm" << QByteArray("(press.v2)");
}

void PdfOutputIntentTest::profileNames()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, literal);
    const QString profile = dir->filePath(fileName);
    // 132 bytes are the 128-byte ICC header and a tag count of zero.
    writeAll(profile, iccProfile(132));
    const QString path = dir->filePath(QStringLiteral("label.pdf"));
    writeAll(path, minimalPdf(catalogBody, "<< /Size 3 /Root 1 0 R >>"));
    QVERIFY(appendPdfOutputIntent(path, profile, nullptr));
    const QByteArray result = readAll(path);
    QVERIFY(result.contains(QByteArray(
        "/OutputConditionIdentifier " + literal + " /Info " + literal + " /DestOutputProfile 3 0 R")));
}

void PdfOutputIntentTest::secondUpdateChainsToTheFirst()
{
    const QString path = dir->filePath(QStringLiteral("label.pdf"));
    writeAll(path, minimalPdf(catalogBody, "<< /Size 3 /Root 1 0 R >>"));
    QVERIFY(appendPdfOutputIntent(path, icc, nullptr));
    const QByteArray once = readAll(path);
    // The original table begins with "xref\n0 1", so this text can only match the table that the
    // first update wrote.
    const qsizetype firstXref = once.lastIndexOf("xref\n1 1");
    QVERIFY(appendPdfOutputIntent(path, icc, nullptr));
    const QByteArray twice = readAll(path);
    QVERIFY(twice.startsWith(once));
    const QByteArray second = twice.mid(once.size());
    // The first update takes objects 3 and 4 and sets /Size 5; the second takes 5 and 6 and sets
    // /Size 7.
    QVERIFY(
        second.contains(QByteArray("<< /Size 7 /Root 1 0 R /Prev " + QByteArray::number(firstXref) + " >>")));
    // The first version of the catalog again, with only the newest intent.
    QVERIFY(
        second.startsWith("\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R \n/OutputIntents [6 0 R]>>\nendobj\n"));
}

void PdfOutputIntentTest::helpers()
{
    QCOMPARE(xrefEntry(1001, 0), QByteArray("0000001001 00000 n \n"));
    // Numbers wider than their 10 and 5 digits are written in full, not cut.
    QCOMPARE(xrefEntry(12345678901LL, 123456), QByteArray("12345678901 123456 n \n"));
    // The backslash is doubled, the line feed stays as it is and the accented letter becomes its
    // two UTF-8 bytes.
    QCOMPARE(pdfLiteralString(QStringLiteral("a\\b\n\u00e9")), QByteArray("(a\\\\b\n\xc3\xa9)"));

    qint64 value = -1;
    int generation = -1;
    const QRegularExpression root(QStringLiteral("/Root\\s+(\\d+)\\s+(\\d+)\\s+R"));
    QVERIFY(parseTrailerValue("<< /Root 12 3 R >>", root, &value, &generation));
    QCOMPARE(value, 12);
    QCOMPARE(generation, 3);
    value = -1;
    generation = -1;
    // The first number is readable, yet neither output may change when the second one overflows.
    QVERIFY(!parseTrailerValue("<< /Root 12 99999999999 R >>", root, &value, &generation));
    QCOMPARE(value, -1);
    QCOMPARE(generation, -1);
}

QTEST_MAIN(PdfOutputIntentTest)
#include "tst_pdfoutputintent.moc"
