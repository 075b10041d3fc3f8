// The RIP package of the bundled shipping-label project (10 labels a sheet) merged with 1,000 and
// 10,000 generated records, beside talv-label-batch printing the same project to PDF. Two kinds of
// run: a fixed white underprint under every address (every sheet's white plate alike), and the
// address text in a spot colour (every sheet's spot plate its own). The package is made as the
// designer makes it, through the plug-in host: the PDF payload by the PDF export plug-in, then the
// RIP package plug-in at 600 dpi, which renders each sheet's plates on the machine's cores.
// Times are whole runs (the batch as a process); the package is given as a multiple of the batch.
// CPU times beside them (all threads; the batch's as its child process's), as the machine may be
// busy. Arguments pick a part of the table: "white" or "spot" for one kind of run, and record counts
// (e.g. `bench_rip_package spot 1000`); none runs all four.
// TALV_BENCH_KEEP_PLATES and TALV_BENCH_PLUGIN_DIR (below) compare the plates and times of two builds.
#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginManager.h"

#include "barcode/Backends.h"
#include "format/XmlLabelParser.h"
#include "format/XmlLabelVidavav.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/ColorNode.h"
#include "model/LabelRun.h"
#include "model/Model.h"
#include "model/ModelBoxObject.h"
#include "model/ModelObject.h"
#include "model/Settings.h"
#include "model/WhiteInkSettings.h"
#include "templates/Db.h"

#include <talv/plugins/IExportPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace quorvel::model;

namespace {

bool writeRecords(const QString &path, int records)
{
    QFile csv(path);
    if (!csv.open(QIODevice::WriteOnly))
        return false;
    csv.write("name,street,postcode,city,tracking\n");
    for (int i = 1; i <= records; ++i) {
        csv.write(QStringLiteral("Customer %1,\"Unit %2, Harbour Park\",BS%3 4DJ,Bristol,QM26%4\n")
                      .arg(i)
                      .arg(i % 97)
                      .arg(i % 20)
                      .arg(i, 8, 10, QLatin1Char('0'))
                      .toUtf8());
    }
    return csv.flush();
}

// The sample with a white underprint box under the address, or with the address in a spot colour;
// written beside the records so that the batch prints the very same project.
QString writeProject(const QString &dir, bool spotText)
{
    std::unique_ptr<Model> model(
        XmlLabelParser::readFile(QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.talv")));
    if (!model || !model->merge())
        return QString();
    model->merge()->setSource(QDir(dir).filePath(QStringLiteral("shipping-labels.csv")));
    // The address is the second text object.
    ModelObject *address = model->objectList().value(2);
    if (!address)
        return QString();
    if (spotText) {
        ColorNode gold(QColor(212, 175, 55));
        SpotColor spot;
        spot.name = QStringLiteral("Gold");
        spot.alternateColor = QColor(212, 175, 55);
        gold.setSpotColor(spot);
        address->setTextColorNode(gold);
    } else {
        auto *under = new ModelBoxObject(address->x0(), address->y0(), address->w(), address->h(), false,
            Distance::pt(0), ColorNode(QColor(0, 0, 0, 0)), ColorNode(QColor(230, 230, 230)));
        WhiteInkSettings white;
        white.underprint = true;
        under->setWhiteInkSettings(white);
        model->addObject(under);
        model->selectObject(under);
        model->lowerSelectionToBottom();
        model->unselectAll();
    }
    const QString path = QDir(dir).filePath(QStringLiteral("shipping-labels.talv"));
    return XmlLabelVidavav::writeFile(model.get(), path) ? path : QString();
}

double cpuSeconds(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double batchSeconds(const QString &dir, const QString &project, double *cpu)
{
    const QString output = QDir(dir).filePath(QStringLiteral("batch.pdf"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(dir).filePath(QStringLiteral("config")));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    const double cpuBefore = cpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(TALV_BIN_DIR "/talv-label-batch"), { QStringLiteral("-o"), output, project });
    if (!process.waitForFinished(1800000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        std::fprintf(stderr, "talv-label-batch failed\n");
        return -1;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    *cpu = cpuSeconds(RUSAGE_CHILDREN) - cpuBefore;
    QFile::remove(output);
    return seconds;
}

talv::plugins::IExportPlugin *exporter(talv::plugins::PluginManager &manager, const char *id)
{
    // TALV_BENCH_PLUGIN_DIR names another build's plug-ins, to time two builds in one run.
    const QString folder = qEnvironmentVariable(
        "TALV_BENCH_PLUGIN_DIR", QStringLiteral(TALV_BUILD_DIR "/lib/talv-quillmark/plugins"));
    QList<talv::plugins::PluginManager::PluginInfo> entries = manager.scanDirectory(QDir(folder));
    for (talv::plugins::PluginManager::PluginInfo &entry : entries) {
        if (entry.manifest.id == QLatin1String(id) && manager.loadPlugin(entry))
            return talv::plugins::pluginInterface<talv::plugins::IExportPlugin>(entry.instance);
    }
    return nullptr;
}

struct PackageRun
{
    double payload = -1;
    double plates = -1;
    double payloadCpu = 0;
    double platesCpu = 0;
    int sheets = 0;
    int plateFiles = 0;
    qint64 plateBytes = 0;
};

PackageRun package(const Model &model, const QString &dir)
{
    PackageRun run;
    quorvel::MainWindowExportLogger logger;
    quorvel::MainWindowPluginContext context(&logger);
    talv::plugins::PluginManager manager(&context);
    talv::plugins::IExportPlugin *pdf = exporter(manager, "com.talv.plugins.export.pdf");
    talv::plugins::IExportPlugin *rip = exporter(manager, "com.talv.plugins.export.rip-package");
    if (!pdf || !rip) {
        std::fprintf(stderr, "the PDF or RIP package plug-in is not available\n");
        return run;
    }
    const QString payloadPath = QDir(dir).filePath(QStringLiteral("input.pdf"));
    const QString folder = QDir(dir).filePath(QStringLiteral("package"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);

    talv::plugins::ExportSettings payload;
    payload.format = QStringLiteral("PDF");
    payload.dpi = 600;
    payload.options = LabelRun::forDocument(model).toOptions();
    double cpu = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer timer;
    timer.start();
    if (!pdf->exportDocument(model, payload, payloadPath)) {
        std::fprintf(stderr, "payload failed: %s\n", qPrintable(logger.lines().join(QLatin1Char('\n'))));
        return run;
    }
    run.payload = timer.nsecsElapsed() / 1e9;
    run.payloadCpu = cpuSeconds(RUSAGE_SELF) - cpu;

    talv::plugins::ExportSettings job;
    job.format = QStringLiteral("JOB_JSON");
    job.dpi = 600;
    job.pageSizeMm = QSizeF(model.tmplate()->pageWidth().pt() / 2.83464566929,
        model.tmplate()->pageHeight().pt() / 2.83464566929);
    job.options.insert(QStringLiteral("inputPath"), payloadPath);
    const QString jobPath = QDir(folder).filePath(QStringLiteral("run.job.json"));
    cpu = cpuSeconds(RUSAGE_SELF);
    timer.restart();
    if (!rip->exportDocument(model, job, jobPath)) {
        std::fprintf(stderr, "package failed: %s\n", qPrintable(logger.lines().join(QLatin1Char('\n'))));
        return run;
    }
    run.plates = timer.nsecsElapsed() / 1e9;
    run.platesCpu = cpuSeconds(RUSAGE_SELF) - cpu;
    QFile file(jobPath);
    file.open(QIODevice::ReadOnly);
    run.sheets = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("sheets")).toInt();
    QDirIterator it(folder, { QStringLiteral("*.png") }, QDir::Files);
    while (it.hasNext()) {
        run.plateBytes += QFileInfo(it.next()).size();
        ++run.plateFiles;
    }
    // TALV_BENCH_KEEP_PLATES names a folder that takes the last package, to compare plates of two builds.
    const QString keep = qEnvironmentVariable("TALV_BENCH_KEEP_PLATES");
    if (!keep.isEmpty()) {
        QDir(keep).removeRecursively();
        QDir().rename(folder, keep);
    }
    QDir(folder).removeRecursively();
    QFile::remove(payloadPath);
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
    QCoreApplication::setApplicationName(QStringLiteral("talv-bench-rip-package"));
    Settings::init();
    Db::init();
    quorvel::merge::Factory::init();
    quorvel::barcode::Backends::init();

    QList<bool> kinds;
    QList<int> counts;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString &argument : arguments) {
        bool number = false;
        const int count = argument.toInt(&number);
        if (number && count > 0)
            counts.append(count);
        else if (argument == QLatin1String("white") || argument == QLatin1String("spot"))
            kinds.append(argument == QLatin1String("spot"));
        else {
            std::fprintf(stderr, "usage: bench_rip_package [white|spot] [records...]\n");
            return 2;
        }
    }
    if (kinds.isEmpty())
        kinds = { false, true };
    if (counts.isEmpty())
        counts = { 1000, 10000 };

    std::printf("RIP package at 600 dpi beside talv-label-batch, %d cores\n", QThread::idealThreadCount());
    for (const bool spotText : std::as_const(kinds)) {
        for (const int records : std::as_const(counts)) {
            if (!writeRecords(dir.filePath(QStringLiteral("shipping-labels.csv")), records)) {
                std::fprintf(stderr, "cannot write the records\n");
                return 1;
            }
            const QString project = writeProject(dir.path(), spotText);
            std::unique_ptr<Model> model(project.isEmpty() ? nullptr : XmlLabelParser::readFile(project));
            if (!model) {
                std::fprintf(stderr, "cannot write or read the project\n");
                return 1;
            }
            double batchCpu = 0;
            const double batch = batchSeconds(dir.path(), project, &batchCpu);
            if (batch < 0)
                return 1;
            const PackageRun run = package(*model, dir.path());
            if (run.plates < 0)
                return 1;
            const double total = run.payload + run.plates;
            std::printf("%-34s %6d labels, %4d sheets: batch PDF %.2f s (CPU %.2f s); package %.2f s (payload "
                        "%.2f s, plates %.2f s, CPU %.2f + %.2f s, %d plate files, %.1f MB) = %.1f x the batch\n",
                spotText ? "address in a spot colour" : "fixed white underprint", records, run.sheets, batch,
                batchCpu, total, run.payload, run.plates, run.payloadCpu, run.platesCpu, run.plateFiles,
                run.plateBytes / 1e6, total / batch);
            std::fflush(stdout);
        }
    }
    return 0;
}
