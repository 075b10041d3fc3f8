// One set of records, three roads: a project with its records in a CSV file, the same records
// as an automation job rendered by talv-label-batch, and that job submitted to a real
// talv-label-server over REST and rendered by it. Large integers, decimals and strings that
// look like numbers must come out of every road as the job's JSON writes them: the text read
// back with pdftotext, the barcodes with zbarimg and zxing-cpp.
#include "RestTestSupport.h"
#include "ServerTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

using namespace talv::server::test;

namespace {

struct Tool
{
    int exitCode = -1;
    QByteArray out;
};

Tool runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    Tool tool;
    if (!process.waitForStarted() || !process.waitForFinished(120000))
        return tool;
    tool.exitCode = process.exitCode();
    tool.out = process.readAllStandardOutput();
    return tool;
}

// "<code>|<note>" of each page, as pdftotext reads the label text.
QStringList pageTexts(const QString &pdf)
{
    QStringList labels;
    static const QRegularExpression label(QStringLiteral("CODE\\s+(\\S+)\\s+NOTE\\s+(\\S+)\\s+END"));
    const QString text = QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out);
    for (const QString &page : text.split(QLatin1Char('\f'))) {
        const QRegularExpressionMatch m = label.match(page);
        if (m.hasMatch())
            labels << m.captured(1) + QLatin1Char('|') + m.captured(2);
    }
    return labels;
}

// The Code 128 data of each page, by zbarimg and by zxing-cpp.
void pageCodes(const QString &pdf, const QString &folder, QStringList *zbar, QStringList *zxing)
{
    const QString prefix = QDir(folder).filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), pdf, prefix});
    QStringList pages = QDir(folder).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString &page : pages) {
        const QString png = QDir(folder).filePath(page);
        const QString z = QString::fromUtf8(runTool(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png}).out).trimmed();
        zbar->append(z.section(QLatin1Char(':'), 1));
        // One symbol per page: read_barcode, as the multi-symbol search of some zxing-cpp
        // versions aborts on a page of one linear symbol.
        static const char script[] = "import sys, zxingcpp\n"
                                     "from PIL import Image\n"
                                     "r = zxingcpp.read_barcode(Image.open(sys.argv[1]),\n"
                                     "    formats=zxingcpp.barcode_formats_from_str('Code128'))\n"
                                     "print('-', r.text if r else '')\n";
        const QString x = QString::fromUtf8(
            runTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), png}).out)
                              .trimmed();
        zxing->append(x.section(QLatin1Char(' '), 1));
        QFile::remove(png);
    }
}

} // namespace

class TestRestSameLabels : public QObject
{
    Q_OBJECT

private slots:
    void threeRoadsOneSetOfLabels();
};

void TestRestSameLabels::threeRoadsOneSetOfLabels()
{
    const QString missing = missingBatchRenderer();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    for (const char *tool : {"pdftotext", "pdftoppm", "zbarimg"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);
    QVERIFY2(runTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import zxingcpp, PIL")})
                     .exitCode
                 == 0,
             "zxing-cpp is needed (python3-zxing-cpp)");

    // Each record: the JSON text of "code" and "note", and that same text as the labels must show it.
    const struct
    {
        const char *code;
        const char *note;
        const char *codeText;
        const char *noteText;
    } rows[] = {
        {"4006381333931", "2.5", "4006381333931", "2.5"},
        {"4006381333948", "0.1", "4006381333948", "0.1"},
        {"9007199254740993", "-0.0125", "9007199254740993", "-0.0125"},
        {"1000000", "\"1e3\"", "1000000", "1e3"},
        {"\"007\"", "\"4006381.0\"", "007", "4006381.0"},
        {"-9223372036854775807", "3.14159265358979", "-9223372036854775807", "3.14159265358979"},
    };
    QByteArray data = "[";
    QByteArray csv = "code,note\n";
    QStringList expected;
    QStringList expectedCodes;
    for (const auto &row : rows) {
        if (data.size() > 1)
            data += ", ";
        data += QByteArray("{\"code\": ") + row.code + ", \"note\": " + row.note + "}";
        csv += QByteArray(row.codeText) + ',' + row.noteText + '\n';
        expected << QString::fromLatin1(row.codeText) + QLatin1Char('|') + QString::fromLatin1(row.noteText);
        expectedCodes << QString::fromLatin1(row.codeText);
    }
    data += "]";

    QTemporaryDir dir;
    QFile::copy(testDataPath(QStringLiteral("number-label.talv")), dir.filePath(QStringLiteral("number-label.talv")));
    const auto write = [&dir](const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write(QStringLiteral("number-records.csv"), csv));
    const QByteArray job = R"({"format": "TALV_AUTOMATION_JOB", "jobId": "same-labels", "printer": "P1", "quantity": 1,
        "template": ")" + dir.filePath(QStringLiteral("number-label.talv")).toUtf8()
                           + R"(", "data": )" + data + "}";
    QVERIFY(write(QStringLiteral("job.json"), job));

    QStringList pdfs;
    // Project mode, from the CSV.
    QProcess batch;
    batch.setWorkingDirectory(dir.path());
    batch.start(batchProgram(), {QStringLiteral("-o"), dir.filePath(QStringLiteral("project.pdf")),
                                 dir.filePath(QStringLiteral("number-label.talv"))});
    QVERIFY(batch.waitForFinished(120000));
    QVERIFY2(batch.exitCode() == 0, batch.readAllStandardError().constData());
    pdfs << dir.filePath(QStringLiteral("project.pdf"));

    // Automation-job mode, from the job's JSON.
    batch.start(batchProgram(), {QStringLiteral("--automation-job"), dir.filePath(QStringLiteral("job.json")),
                                 QStringLiteral("-o"), dir.filePath(QStringLiteral("job.pdf"))});
    QVERIFY(batch.waitForFinished(120000));
    QVERIFY2(batch.exitCode() == 0, batch.readAllStandardError().constData());
    pdfs << dir.filePath(QStringLiteral("job.pdf"));

    // The job through the server's REST API, rendered by the server.
    TestWorkspace workspace;
    RestServerProcess server;
    QVERIFY(server.start(workspace.path(), {QStringLiteral("--batch-executable"), batchProgram()}));
    QCOMPARE(server.post("/automation/jobs/validate", job).status, 200);
    const HttpReply submitted = server.post("/automation/jobs", job);
    QVERIFY2(submitted.status == 201, submitted.body.constData());
    QCOMPARE(server.post("/automation/jobs/claim").json().value("claimedJobs").toArray().size(), 1);
    const HttpReply rendered = server.post("/automation/jobs/render");
    QVERIFY2(rendered.status == 200 && rendered.json().value("renderedJobs").toArray().size() == 1,
             rendered.body.constData());
    const QStringList outputs = workspace.files(QStringLiteral("rendered"));
    QVERIFY2(outputs.size() == 1, qPrintable(outputs.join(QLatin1Char(' '))));
    pdfs << workspace.filePath(QStringLiteral("rendered/") + outputs.first());

    for (const QString &pdf : pdfs) {
        QCOMPARE(pageTexts(pdf), expected);
        QStringList zbar;
        QStringList zxing;
        QTemporaryDir pages;
        pageCodes(pdf, pages.path(), &zbar, &zxing);
        QCOMPARE(zbar, expectedCodes);
        QCOMPARE(zxing, expectedCodes);
    }
}

QTEST_GUILESS_MAIN(TestRestSameLabels)
#include "tst_rest_same_labels.moc"
