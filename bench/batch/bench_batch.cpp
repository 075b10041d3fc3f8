// A whole talv-label-batch process: the bundled shipping-label project merged with 5000
// generated records (text, a Code 128 barcode and an SVG logo on each label) to one PDF.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

// Prepares the CSV and the project in a temporary folder, then times the batch program kRuns times
// on the same input. The first failure returns 1 before anything is reported, so the median never
// mixes in a failed run.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kLabels = 5000;
    constexpr int kRuns = 3;

    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("shipping-labels.csv"));
    {
        // Lives in its own block so that the destructor flushes and closes the CSV before the
        // batch process reads it.
        QFile file(csv);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(csv));
            return 1;
        }
        file.write("name,street,postcode,city,tracking\n");
        for (int i = 1; i <= kLabels; ++i) {
            // The street is quoted because it contains a comma. For i = 98 the row is Customer
            // 98,"Unit 1, Harbour Park",BS18 4DJ,Bristol,QM2600000098.
            file.write(QStringLiteral("Customer %1,\"Unit %2, Harbour Park\",BS%3 4DJ,Bristol,QM26%4\n")
                           .arg(i)
                           .arg(i % 97)
                           .arg(i % 20)
                           .arg(i, 8, 10, QLatin1Char('0'))
                           .toUtf8());
        }
    }
    const QString project = dir.filePath(QStringLiteral("shipping-labels.talv"));
    // The copy sits in the same folder as the CSV, and the bundled example is left untouched.
    if (!QFile::copy(QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.talv"), project)) {
        std::fprintf(stderr, "cannot copy the sample project\n");
        return 1;
    }

    const QString program = QStringLiteral(TALV_BIN_DIR "/talv-label-batch");
    const QString output = dir.filePath(QStringLiteral("out.pdf"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Keeps the user's own configuration out of the measurement. The folder is shared by the runs,
    // so a later run sees whatever an earlier one stored there.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    std::vector<double> seconds;
    for (int run = 0; run < kRuns; ++run) {
        // Each run has to create its PDF anew instead of replacing an existing one.
        QFile::remove(output);
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        p.start(program, {QStringLiteral("-o"), output, project});
        // The limit is 600000 ms, ten minutes per run. waitForFinished also returns false when the
        // program could not be started.
        if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            std::fprintf(stderr, "talv-label-batch failed (status %d)\n", p.exitCode());
            return 1;
        }
        seconds.push_back(timer.nsecsElapsed() / 1e9);
    }
    std::sort(seconds.begin(), seconds.end());
    // With three sorted values the index is 3 / 2 = 1, the middle one, and front() is the fastest
    // run.
    const double median = seconds[seconds.size() / 2];
    std::printf("talv-label-batch, %d merged labels to PDF (%lld bytes), whole process: median %.2f s, "
                "%.0f labels/s (best %.2f s)\n",
                kLabels, static_cast<long long>(QFileInfo(output).size()), median, kLabels / median, seconds.front());
    return 0;
}
