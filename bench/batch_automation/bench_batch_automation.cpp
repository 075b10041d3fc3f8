// A 5000-record automation job with regex filters, a conditional rule, a sort and a serial,
// run through the whole talv-label-batch process: once as a preview (the record engine alone)
// and once rendered to PDF on a ten-up sheet with a text and a Code 128 barcode per label.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// name and city come from the records, zone from the job's conditional rule and sn from its
// serial. The layout has 2 columns and 5 rows, which is where the ten labels a page in main's
// check come from.
const char *const kTemplate = R"(<?xml version="1.0"?>
<Quorvel-document version="4.0">
  <Template brand="Avery" part="L7173" size="A4" description="Shipping labels">
    <Label-rectangle id="0" width="99.1mm" height="57mm" round="1.5mm" x_waste="0pt" y_waste="0pt">
      <Layout nx="2" ny="5" x0="4.65mm" y0="6mm" dx="101.6mm" dy="57mm"/>
    </Label-rectangle>
  </Template>
  <Objects id="0" rotate="false">
    <Object-text x="14pt" y="14pt" w="250pt" h="60pt" font_family="DejaVu Sans" font_size="11">
      <p>${name}</p>
      <p>${city} ${zone} ${sn}</p>
    </Object-text>
    <Object-barcode x="14pt" y="80pt" w="250pt" h="60pt" backend="zint" style="code128" data="${sn}"/>
  </Objects>
  <Data/>
</Quorvel-document>
)";

// Returns true only if the file opened and write() accepted every byte. The file is closed on
// return, before main starts a process that reads it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs the batch program once with `dir` as its working directory, so the plain file names in args
// resolve there. The elapsed milliseconds are returned even when the run failed, so the caller
// must look at *ok before using them.
double runOnce(const QStringList &args, const QString &dir, bool *ok)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    // Standard output is discarded, so the preview's text does not have to be collected by this
    // process. Standard error stays captured for the failure message below.
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(TALV_BIN_DIR "/talv-label-batch"), args);
    *ok = process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    // Read before any error is printed, so the time covers only starting the program, its work and
    // its exit.
    const double ms = timer.nsecsElapsed() / 1e6;
    if (!*ok)
        std::fprintf(stderr, "run failed: %s\n", process.readAllStandardError().constData());
    return ms;
}

// The page count poppler's pdfinfo reads, or -1.
int pdfPages(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { pdf });
    // A pdfinfo that is not installed, takes longer than a minute or rejects the file ends up
    // here, and main treats the -1 as a wrong page count.
    if (!info.waitForFinished(60000) || info.exitCode() != 0)
        return -1;
    for (const QByteArray &line : info.readAllStandardOutput().split('\n')) {
        // Skips the six characters of "Pages:" and the padding after them, so "Pages:   500" gives
        // 500.
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

} // namespace

// Writes the job and its template to a temporary folder, then alternates preview and render runs
// on them. Any failed run or wrong page count returns 1 at once, so figures are printed only when
// every run succeeded.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kRecords = 5000;
    constexpr int kRuns = 3;

    QTemporaryDir dir;
    QJsonArray data;
    static const char *const cities[] = { "Lyon", "Graz", "Porto", "Turku", "Ghent" };
    // The fields repeat with different periods: 5 for city, 977 for sku and 40 for weight. Record
    // 1000, for example, is Customer 1000 with SKU-0023, Lyon and 0.5. City and sku together
    // repeat after 5 * 977 = 4885 records, so the first 115 records each have a later one with
    // equal sort keys.
    for (int i = 0; i < kRecords; ++i)
        data.append(QJsonObject { { "name", QStringLiteral("Customer %1").arg(i) },
            { "sku", QStringLiteral("SKU-%1").arg(i % 977, 4, 10, QLatin1Char('0')) },
            { "city", QString::fromLatin1(cities[i % 5]) }, { "weight", (i % 40) + 0.5 } });
    // Both filters match every generated record, since each sku has four digits and each name ends
    // in a number. The regex work is therefore done without losing a label, which the page check
    // relies on. The condition fits Lyon and Porto, 2000 of the 5000 records. When changing the
    // data or the filters, keep the number of surviving records in step with that check.
    const QJsonObject job {
        { "format", "TALV_AUTOMATION_JOB" },
        { "jobId", "bench" },
        { "template", "label.talv" },
        { "quantity", 1 },
        { "data", data },
        { "filters",
            QJsonArray { QJsonObject { { "field", "sku" }, { "op", "regex" }, { "value", "^SKU-[0-9]{4}$" } },
                QJsonObject { { "field", "name" }, { "op", "regex" }, { "value", "Customer [0-9]+" } } } },
        { "conditional",
            QJsonArray { QJsonObject { { "when",
                                           QJsonArray { QJsonObject { { "field", "city" }, { "op", "regex" },
                                               { "value", "^(Lyon|Porto)$" } } } },
                { "set", QJsonObject { { "zone", "south-{city}" } } } } } },
        { "sort",
            QJsonArray { QJsonObject { { "field", "city" } },
                QJsonObject { { "field", "sku" }, { "direction", "desc" } } } },
        { "serial", QJsonObject { { "field", "sn" }, { "start", 100000 }, { "prefix", "TRK" } } },
    };
    // The names must match those used elsewhere: job.json in the argument lists below and
    // label.talv in the job's "template" entry.
    if (!writeFile(dir.filePath("job.json"), QJsonDocument(job).toJson())
        || !writeFile(dir.filePath("label.talv"), QByteArray(kTemplate))) {
        std::fprintf(stderr, "cannot write the job\n");
        return 1;
    }

    // Uses the same job file as the render run but names no output file.
    const QStringList preview { "--automation-job", "job.json", "--automation-preview",
        "--automation-preview-limit", "0" };
    const QStringList render { "--automation-job", "job.json", "--output", "out.pdf" };
    std::vector<double> previewTimes;
    std::vector<double> renderTimes;
    for (int run = 0; run < kRuns; ++run) {
        bool ok = false;
        // Preview and render take turns within a round, so a slow spell of the machine is likely
        // to touch both series and not just one.
        previewTimes.push_back(runOnce(preview, dir.path(), &ok));
        if (!ok)
            return 1;
        renderTimes.push_back(runOnce(render, dir.path(), &ok));
        if (!ok)
            return 1;
        // A fast run that printed fewer labels would be no result: ten labels a page.
        const int pages = pdfPages(dir.filePath("out.pdf"));
        // 5000 records at ten a page must give 500 pages. The -1 from pdfPages fails this test
        // too, so the benchmark needs pdfinfo to be installed.
        if (pages != kRecords / 10) {
            std::fprintf(stderr, "the PDF has %d pages, not %d\n", pages, kRecords / 10);
            return 1;
        }
    }
    // Sorting puts the best time at the front and the median of the three at index 1.
    std::sort(previewTimes.begin(), previewTimes.end());
    std::sort(renderTimes.begin(), renderTimes.end());
    // This is the size of the PDF from the last render run, printed below in units of 1,000,000
    // bytes.
    const qint64 bytes = QFileInfo(dir.filePath("out.pdf")).size();
    std::printf("batch_automation_5000_preview: median %.0f ms, best %.0f ms (%d runs)\n",
        previewTimes[previewTimes.size() / 2], previewTimes.front(), kRuns);
    std::printf(
        "batch_automation_5000_render: %d labels, %.1f MB PDF, median %.0f ms, best %.0f ms (%d runs)\n",
        kRecords, bytes / 1e6, renderTimes[renderTimes.size() / 2], renderTimes.front(), kRuns);
    return 0;
}
