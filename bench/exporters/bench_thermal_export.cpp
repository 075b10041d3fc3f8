// Exports merged runs of 2 x 1 inch thermal labels (one label per page: a Code 128 symbol of the
// record's key, two lines of text and a frame) at 203 dpi through the exporters loaded by the
// designer's plug-in host, and reports labels per second. ZPL runs 1000 and 5000 labels, a
// shop's largest short run, to show that the cost per label stays flat; the other languages run
// 1000 labels each.
#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginManager.h"

#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/TextKinds.h"
#include "model/Model.h"
#include "model/ModelBarcodeObject.h"
#include "model/ModelBoxObject.h"
#include "model/ModelTextObject.h"
#include "model/Settings.h"
#include "templates/FrameRect.h"

#include <talv/plugins/IExportPlugin.h>
#include <talv/plugins/PluginCast.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace quorvel::model;

namespace {

Distance pt(double v)
{
    return Distance::pt(v);
}

// The header row's sku and name are the keys that the ${sku} and ${name} placeholders in
// document() refer to, so the two must change together. Returns the result of flush, so buffered
// rows that cannot reach the disk make it false.
bool writeRecords(const QString &path, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("sku,name\n");
    // The key is padded to six digits, so every symbol encodes the same number of characters: i =
    // 100 gives "SKU000100,Widget 3", as 100 % 97 = 3.
    for (int i = 1; i <= count; ++i)
        file.write(QStringLiteral("SKU%1,Widget %2\n").arg(i, 6, 10, QLatin1Char('0')).arg(i % 97).toUtf8());
    return file.flush();
}

// Expects the CSV to exist and the merge factory and barcode backends to be initialised, as it
// looks up both.
std::unique_ptr<Model> document(const QString &csv)
{
    // At 72 pt to the inch, 144 x 72 pt is the 2 x 1 inch label, or 406 x 203 dots at 203 dpi.
    Template tmplate("Bench", "TH-2x1", "thermal labels", "other", pt(144), pt(72), pt(0));
    FrameRect frame(pt(144), pt(72), pt(0), pt(0), pt(0), "0");
    frame.addLayout(Layout(1, 1, pt(0), pt(0), pt(144), pt(72)));
    tmplate.addFrame(frame);
    auto model = std::make_unique<Model>();
    model->setTmplate(tmplate);
    // The frame keeps 3 pt clear on each side (3 + 138 = 141 of 144, 3 + 66 = 69 of 72). Its
    // second colour has alpha 0, so only the outline shows.
    model->addObject(new ModelBoxObject(pt(3), pt(3), pt(138), pt(66), false, pt(1),
        ColorNode(QColor(Qt::black)), ColorNode(QColor(0, 0, 0, 0))));
    auto *code = new ModelBarcodeObject();
    code->setBcStyle(quorvel::barcode::Backends::style(QStringLiteral("zint"), QStringLiteral("code128")));
    code->setBcData(QStringLiteral("${sku}"));
    code->setBcColorNode(ColorNode(QColor(Qt::black)));
    // The symbol covers y 8 to 44 and the text below covers 46 to 66, so neither touches the other
    // or the frame's lower edge at 69.
    code->setPosition(pt(10), pt(8));
    code->setSize(pt(124), pt(36));
    model->addObject(code);
    auto *text = new ModelTextObject();
    text->setPosition(pt(10), pt(46));
    text->setSize(pt(124), pt(20));
    text->setFontSize(8);
    text->setText(QStringLiteral("${name}\n${sku}"));
    text->setTextColorNode(ColorNode(QColor(Qt::black)));
    model->addObject(text);
    auto *source = quorvel::merge::Factory::createMerge(quorvel::merge::TextCsvKeys::id());
    source->setSource(csv);
    model->setMerge(source);
    return model;
}

// One export of `count` labels; seconds, or -1.
double exportRun(const QString &id, const QString &dir, int count, qint64 *bytes)
{
    // The file is named by its count, so the five runs of 1000 labels share one CSV and only the
    // first of them writes it.
    const QString csv = dir + QStringLiteral("/records-%1.csv").arg(count);
    if (!QFileInfo::exists(csv) && !writeRecords(csv, count))
        return -1;
    // The model and its merge source are set up before the timer starts, so their cost is not in
    // the result.
    std::unique_ptr<Model> model = document(csv);

    // Each object is handed a pointer to the one before it. Destruction runs in reverse, so the
    // manager goes first and the logger last; keep this order.
    quorvel::MainWindowExportLogger logger;
    quorvel::MainWindowPluginContext context(&logger);
    talv::plugins::PluginManager manager(&context);
    talv::plugins::IExportPlugin *exporter = nullptr;
    QList<talv::plugins::PluginManager::PluginInfo> entries
        = manager.scanDirectory(QDir(QStringLiteral(TALV_BUILD_DIR "/lib/talv-quillmark/plugins")));
    for (talv::plugins::PluginManager::PluginInfo &entry : entries) {
        // The id is tested first, so plug-ins for other languages are never loaded. The instance
        // is read from the entry only after loadPlugin has succeeded.
        if (entry.manifest.id == id && manager.loadPlugin(entry))
            exporter = talv::plugins::pluginInterface<talv::plugins::IExportPlugin>(entry.instance);
    }
    if (!exporter) {
        std::fprintf(stderr, "%s is not available\n", qPrintable(id));
        return -1;
    }

    talv::plugins::ExportSettings settings;
    settings.dpi = 203;
    // Also named by count alone, so languages with equal counts write to the same path. The size
    // has to be taken before the next run.
    const QString path = dir + QStringLiteral("/run-%1.out").arg(count);
    QElapsedTimer timer;
    timer.start();
    const bool ok = exporter->exportDocument(*model, settings, path);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!ok) {
        std::fprintf(stderr, "export failed: %s\n", qPrintable(logger.lines().join(QLatin1Char('\n'))));
        return -1;
    }
    *bytes = QFileInfo(path).size();
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    // Lets the benchmark run without a display unless the caller chose a platform. Qt reads the
    // variable when the application object is built, so it must be set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    // Points configuration at the temporary folder, so the user's own settings neither affect the
    // run nor get changed by it. Must come before Settings::init.
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
    QCoreApplication::setApplicationName(QStringLiteral("talv-bench-thermal-export"));
    Settings::init();
    quorvel::merge::Factory::init();
    quorvel::barcode::Backends::init();

    struct Run
    {
        // The last part of the plug-in id as well as the name printed in the result, so it must
        // match the plug-in's manifest.
        const char *language;
        int count;
    };
    const Run runs[] = { { "zpl", 1000 }, { "zpl", 5000 }, { "epl", 1000 }, { "tspl", 1000 },
        { "cpcl", 1000 }, { "sbpl", 1000 } };
    for (const Run &run : runs) {
        qint64 bytes = 0;
        const double seconds
            = exportRun(QStringLiteral("com.talv.plugins.export.") + QLatin1String(run.language), dir.path(),
                run.count, &bytes);
        // The first failure ends the benchmark; rows already printed stand.
        if (seconds < 0)
            return 1;
        // For example, 1000 labels in 0.5 s print as 2000 labels/s and 0.500 ms/label. The last
        // figure is the one to compare between the two ZPL rows.
        std::printf("%s_merged_%d_labels_203dpi: %.1f MB, %.2f s, %.0f labels/s, %.3f ms/label\n",
            run.language, run.count, bytes / 1e6, seconds, run.count / seconds, seconds * 1000 / run.count);
    }
    return 0;
}
