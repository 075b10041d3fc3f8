// The output file of a render: written beside the output, put in place only when whole.
#include "OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using talv::batch::OutputFile;

namespace {

// Comparing the count with bytes.size() turns a short write, or the -1 of a failed one, into
// false.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, so the comparisons in commit() fail for a missing
// file unless empty bytes are expected.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QtTest runs commit() once per row of commit_data(), with a fresh temporary folder for each row.
class TestOutputFile : public QObject
{
    Q_OBJECT

private slots:
    void commit_data();
    void commit();
};

void TestOutputFile::commit_data()
{
    QTest::addColumn<bool>("written");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // empty: put in place

    const QByteArray pdf = "%PDF-1.4\n1 0 obj\n<<>>\nendobj\ntrailer\n<<>>\nstartxref\n9\n%%EOF\n";
    QTest::newRow("whole PDF") << true << pdf << QString();
    // The last 8 bytes are the offset line and the end marker, so the data stops right after
    // "startxref": 52 of 60 bytes remain.
    QTest::newRow("cut short, as on a full disk")
        << true << pdf.left(pdf.size() - 8) << "output file is incomplete:";
    QTest::newRow("empty") << true << QByteArray() << "output file is empty:";
    QTest::newRow("removed meanwhile") << false << QByteArray() << "output file was not written:";
}

void TestOutputFile::commit()
{
    QFETCH(bool, written);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("labels.pdf"));
    QVERIFY(write(out, "older output"));
    // Files of the user's under the names a fixed sibling would take stay as they are.
    QVERIFY(write(out + QStringLiteral(".tmp"), "user's file"));
    // The link occupies the next name a simple scheme might try, and must still be a link after
    // the commit.
    QVERIFY(QFile::link(out + QStringLiteral(".tmp"), out + QStringLiteral(".tmp.tmp")));
    OutputFile output(out);
    QString created;
    QVERIFY(output.check(&created));
    QVERIFY2(output.writePath().startsWith(out + QLatin1Char('.')) && output.writePath().endsWith(".tmp"),
        qPrintable(output.writePath()));
    QVERIFY(output.writePath() != out + QStringLiteral(".tmp"));
    // check() has to have created the file already, as a regular file and not through a link.
    QVERIFY(QFileInfo(output.writePath()).isFile() && !QFileInfo(output.writePath()).isSymLink());
    if (written) {
        QVERIFY(write(output.writePath(), bytes));
    } else {
        QVERIFY(QFile::remove(output.writePath()));
    }

    QString why;
    QCOMPARE(output.commit(&why), reason.isEmpty());
    QCOMPARE(why, reason);
    // Only a whole file replaces the older output; nothing is left beside it.
    QCOMPARE(read(out), reason.isEmpty() ? bytes : QByteArray("older output"));
    QVERIFY(!QFile::exists(output.writePath()));
    QCOMPARE(read(out + QStringLiteral(".tmp")), QByteArray("user's file"));
    QVERIFY(QFileInfo(out + QStringLiteral(".tmp.tmp")).isSymLink());
    // The three are labels.pdf, the user's .tmp file and the link; a leftover temporary file would
    // make four.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 3);
}

QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_outputfile.moc"
