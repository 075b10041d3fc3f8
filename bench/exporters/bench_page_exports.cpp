// The raster and thermal exports of the bundled shipping-label project merged with 1000
// generated records (10 labels a sheet: an SVG logo, texts and a Code 128 on each), beside
// talv-label-batch printing the same run to PDF: the batch as a whole process, each export
// through the designer's plug-in host with the run the designer passes (TIFF and PNG at 300 dpi,
// the five printer languages at 203 dpi). Each time is a median of three runs and is given as a
// multiple of the batch's; the target is at most 3. Names on the command line ("TIFF", "ZPL",
// ...) run only those exports. TALV_BENCH_OUTPUT names a folder that keeps the project and the
// files of the last run of each export (to compare the output of two builds).
#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginManager.h"

#include "barcode/Backends.h"
#include "format/XmlLabelParser.h"
#include "merge/Factory.h"
#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "templates/Db.h"

#include <talv/plugins/IExportPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Used for the batch and for each export. It is odd, so the median is a time that was really
// measured; with an even count, median() would return the upper of the two middle values.
constexpr int kRuns = 3;

// Puts the CSV and a copy of the bundled project side by side in `dir`. QFile::copy does not
// overwrite, so this returns false if the folder already holds a project of that name.
bool writeProject(const QString &dir, int records)
{
    QFile csv(QDir(dir).filePath(QStringLiteral("shipping-labels.csv")));
    if (!csv.open(QIODevice::WriteOnly))
        return false;
    csv.write("name,street,postcode,city,tracking\n");
    for (int i = 1; i <= records; ++i) {
        // The quotes protect the comma in the street. Record 1000 becomes Customer 1000,"Unit 30,
        // Harbour Park",BS0 4DJ,Bristol,QM2600001000.
        csv.write(QStringLiteral("Customer %1,\"Unit %2, Harbour Park\",BS%3 4DJ,Bristol,QM26%4\n")
                      .arg(i)
                      .arg(i % 97)
                      .arg(i % 20)
                      .arg(i, 8, 10, QLatin1Char('0'))
                      .toUtf8());
    }
    // The flush pushes buffered rows out and reports a write error, such as a full disk, which the
    // ignored results of write() above would hide.
    return csv.flush()
        && QFile::copy(QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.talv"),
            QDir(dir).filePath(QStringLiteral("shipping-labels.talv")));
}

// Takes the vector by value, so sorting leaves the caller's order alone. It must not be empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// talv-label-batch -o out.pdf on the project; seconds, or -1.
double batchSeconds(const QString &dir)
{
    const QString output = QDir(dir).filePath(QStringLiteral("batch.pdf"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The same config folder that main sets for this process, so the batch and the in-process
    // exports share one configuration, apart from the user's.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(dir).filePath(QStringLiteral("config")));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(TALV_BIN_DIR "/talv-label-batch"),
        { QStringLiteral("-o"), output, QDir(dir).filePath(QStringLiteral("shipping-labels.talv")) });
    // Fails on a program that does not start, runs longer than ten minutes, crashes or exits with
    // a nonzero code.
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        std::fprintf(stderr, "talv-label-batch failed\n");
        return -1;
    }
    return timer.nsecsElapsed() / 1e9;
}

// One row of main's table. `name` is what the command line selects by and also the output
// subfolder, so it must be unique. `id` is matched against the plug-in manifest, and two rows may
// share it when one plug-in writes several formats, as TIFF and PNG do.
struct Export
{
    const char *name;
    const char *id;
    const char *format;
    const char *file;
    int dpi;
};

// One export of the run; seconds, or -1.
double exportSeconds(talv::plugins::PluginManager &manager, const quorvel::model::Model &model,
    const Export &e, const QString &dir, const quorvel::MainWindowExportLogger &logger)
{
    // Stays null if no manifest has the wanted id or the plug-in fails to load. The scan and the
    // load are repeated on each call, but before the timer starts.
    talv::plugins::IExportPlugin *exporter = nullptr;
    QList<talv::plugins::PluginManager::PluginInfo> entries
        = manager.scanDirectory(QDir(QStringLiteral(TALV_BUILD_DIR "/lib/talv-quillmark/plugins")));
    for (talv::plugins::PluginManager::PluginInfo &entry : entries) {
        // The id is compared first, so plug-ins that are not wanted are never loaded.
        if (entry.manifest.id == QLatin1String(e.id) && manager.loadPlugin(entry))
            exporter = talv::plugins::pluginInterface<talv::plugins::IExportPlugin>(entry.instance);
    }
    if (!exporter) {
        std::fprintf(stderr, "%s is not available\n", e.id);
        return -1;
    }
    talv::plugins::ExportSettings settings;
    settings.format = QLatin1String(e.format);
    settings.dpi = e.dpi;
    // Assigns the whole option map, so the dpi entry has to be inserted afterwards or it would be
    // lost.
    settings.options = quorvel::model::LabelRun::forDocument(model).toOptions();
    settings.options.insert(QStringLiteral("dpi"), e.dpi);
    const QString folder = QDir(dir).filePath(QLatin1String(e.name));
    // Clears out the previous run, so the folder ends up with only the files of the latest one.
    // This is done before timing starts.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QElapsedTimer timer;
    timer.start();
    const bool ok = exporter->exportDocument(model, settings, QDir(folder).filePath(QLatin1String(e.file)));
    // Taken before the result is checked, so building the error message is not part of the time.
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!ok) {
        // The logger must be the one behind the manager's plug-in context, as main arranges, for
        // its lines to explain this failure.
        std::fprintf(stderr, "%s export failed: %s\n", e.name, qPrintable(logger.lines().join(QLatin1Char('\n'))));
        return -1;
    }
    return seconds;
}

} // namespace

// Measures the batch program first, because its median is the divisor for every export figure. The
// exports then run one after another in this process on a single loaded model.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QTemporaryDir replaces the XXXXXX with a unique suffix, so repeated runs into one kept
    // folder do not collide. It creates only that last directory, so the folder named by
    // TALV_BENCH_OUTPUT must already exist.
    QTemporaryDir dir(qEnvironmentVariableIsEmpty("TALV_BENCH_OUTPUT")
            ? QDir::tempPath() + QStringLiteral("/talv-bench-XXXXXX")
            : qEnvironmentVariable("TALV_BENCH_OUTPUT") + QStringLiteral("/run-XXXXXX"));
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("TALV_BENCH_OUTPUT"));
    // Set before the init calls below, so that no configuration is looked up in the user's own
    // folder.
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
    QCoreApplication::setApplicationName(QStringLiteral("talv-bench-page-exports"));
    quorvel::model::Settings::init();
    quorvel::model::Db::init();
    quorvel::merge::Factory::init();
    quorvel::barcode::Backends::init();

    constexpr int kRecords = 1000;
    if (!writeProject(dir.path(), kRecords)) {
        std::fprintf(stderr, "cannot write the project\n");
        return 1;
    }
    // Read once and passed to the exports as a const reference, so parsing the project is in none
    // of the export times, whereas the batch time includes the whole process.
    std::unique_ptr<quorvel::model::Model> model(
        quorvel::model::XmlLabelParser::readFile(dir.filePath(QStringLiteral("shipping-labels.talv"))));
    if (!model) {
        std::fprintf(stderr, "cannot read the project\n");
        return 1;
    }

    std::vector<double> batch;
    for (int run = 0; run < kRuns; ++run) {
        batch.push_back(batchSeconds(dir.path()));
        // A negative time is batchSeconds' failure mark; it must not reach the median.
        if (batch.back() < 0)
            return 1;
    }
    const double reference = median(batch);
    std::printf("%d records (%d sheets), %d cores\n", kRecords, kRecords / 10, QThread::idealThreadCount());
    std::printf("talv-label-batch PDF: %.2f s\n", reference);

    const Export exports[] = {
        { "TIFF", "com.talv.plugins.export.tiff", "TIFF", "run.tiff", 300 },
        { "PNG", "com.talv.plugins.export.tiff", "PNG", "run.png", 300 },
        { "ZPL", "com.talv.plugins.export.zpl", "ZPL2", "run.zpl", 203 },
        { "EPL", "com.talv.plugins.export.epl", "EPL2", "run.epl", 203 },
        { "TSPL", "com.talv.plugins.export.tspl", "TSPL2", "run.tspl", 203 },
        { "CPCL", "com.talv.plugins.export.cpcl", "CPCL", "run.cpcl", 203 },
        { "SBPL", "com.talv.plugins.export.sbpl", "SBPL", "run.sbpl", 203 },
    };
    // Drops the program name. Names must match the table exactly, including case; one that matches
    // nothing is ignored without a message.
    const QStringList wanted = QCoreApplication::arguments().mid(1);
    for (const Export &e : exports) {
        if (!wanted.isEmpty() && !wanted.contains(QLatin1String(e.name)))
            continue;
        // The context points to the logger and the manager to the context, so they must be
        // declared in this order. They are then destroyed in reverse, the manager first. Each
        // export gets a fresh set, which its three runs share.
        quorvel::MainWindowExportLogger logger;
        quorvel::MainWindowPluginContext context(&logger);
        talv::plugins::PluginManager manager(&context);
        std::vector<double> seconds;
        for (int run = 0; run < kRuns; ++run) {
            seconds.push_back(exportSeconds(manager, *model, e, dir.path(), logger));
            if (seconds.back() < 0)
                return 1;
        }
        const double m = median(seconds);
        // The ratio is export time over batch time: 5 s against a batch of 2 s prints as 2.5, and
        // a value below 1 means the export was faster.
        std::printf("%s at %d dpi: %.2f s, %.1f x the batch PDF\n", e.name, e.dpi, m, m / reference);
    }
    return 0;
}
