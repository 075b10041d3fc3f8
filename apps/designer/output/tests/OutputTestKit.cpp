/*
 * Gives tests of output commands their surroundings: emptied settings, plug-in folders, external
 * tools run over PDFs, and a window from which a command context is built. The names set by
 * isolateUserData decide which settings and data folder are used, so it has to run before a test
 * touches either. The PDF helpers start separate programs and block until these end or time out. A
 * context carries raw pointers into its Window, so the Window has to outlive it.
 */
#include "OutputTestKit.h"

#include "PrepressTestDocuments.h"

#include "model/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>

namespace outputtest {

void isolateUserData()
{
    QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
    // One name per test program, so that programs running side by side keep apart.
    QCoreApplication::setApplicationName(
        QStringLiteral("talv-quillmark-") + QFileInfo(QCoreApplication::applicationFilePath()).baseName());
    // Test mode has to be on before the path below is looked up, or removeRecursively would delete
    // from the ordinary data location.
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QSettings().clear();
}

QStringList pluginFolders()
{
    return { QStringLiteral(TALV_PLUGINS_DIR) };
}

QString copyPlugins(const QString &root, const QStringList &plugins)
{
    const QString folder = QDir(root).filePath(QStringLiteral("plugins"));
    for (const QString &plugin : plugins) {
        const QDir source(QDir(QStringLiteral(TALV_PLUGINS_DIR)).filePath(plugin));
        const QString target = QDir(folder).filePath(plugin);
        QDir().mkpath(target);
        // Only files directly in the plug-in's folder are copied, and QFile::copy leaves a target
        // that already exists as it is.
        for (const QString &file : source.entryList(QDir::Files))
            QFile::copy(source.filePath(file), QDir(target).filePath(file));
    }
    return folder;
}

QString sampleProject()
{
    return QStringLiteral(TALV_SOURCE_DIR "/examples/shipping-labels.talv");
}

QString runBatch(const QStringList &options, const QString &project, const QString &pdf)
{
    // Deleted with its contents on return, so each run starts without settings from an earlier
    // one.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        environment.insert(QString::fromLatin1(name), home.filePath(QString::fromLatin1(name)));
    QProcess batch;
    batch.setProcessEnvironment(environment);
    batch.start(QStringLiteral(TALV_BIN_DIR "/talv-label-batch"),
        options + QStringList { QStringLiteral("--output"), pdf, project });
    // waitForFinished is also false when the program could not start. The exit status is tested
    // before the exit code because the code means nothing after a crash.
    if (!batch.waitForFinished(120000) || batch.exitStatus() != QProcess::NormalExit || batch.exitCode() != 0)
        return QStringLiteral("talv-label-batch failed: ")
            + QString::fromLocal8Bit(batch.readAllStandardError());
    return QString();
}

QStringList pageTexts(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { pdf });
    info.waitForFinished(60000);
    // Multiline mode lets ^ and $ match at each line of the output. "Pages:   3" gives 3; without
    // a match the capture is empty, toInt gives 0 and the list stays empty.
    static const QRegularExpression pagesLine(
        QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const int pages = pagesLine.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1).toInt();
    QStringList texts;
    for (int page = 1; page <= pages; ++page) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
            { QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf,
                QStringLiteral("-") });
        text.waitForFinished(60000);
        texts.append(QString::fromUtf8(text.readAllStandardOutput()));
    }
    return texts;
}

QImage printerRaster(const QString &pdf, int dotsPerInch)
{
    QTemporaryDir folder;
    QProcess raster;
    // With -singlefile the output name gets no page number, hence page.png below.
    raster.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-aa"), QStringLiteral("no"),
            QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-gray"), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
            QStringLiteral("1"), pdf, folder.filePath(QStringLiteral("page")) });
    if (!raster.waitForFinished(60000) || raster.exitStatus() != QProcess::NormalExit || raster.exitCode() != 0)
        return QImage();
    return QImage(folder.filePath(QStringLiteral("page.png")));
}

Window::Window()
    : model(prepresstest::document())
    , folders(pluginFolders())
{
    // The first call creates the bar.
    window.statusBar();
}

quorvel::OutputCommandContext Window::context()
{
    quorvel::OutputCommandContext context;
    context.model = model.get();
    context.undoRedoModel = undoRedoModel;
    context.parent = &window;
    context.statusBar = window.statusBar();
    context.pluginFolders = folders;
    context.ui = &ui;
    if (useGate) {
        // The gate reads refused when asked, so a test may change it after building the context,
        // whereas useGate counts only now. Refused requests are recorded too.
        context.requirePermission = [this](QWidget *, const QString &permission, const QString &label) {
            permissionAsks.append(permission + QLatin1Char('|') + label);
            return !refused.contains(permission);
        };
    }
    return context;
}

QString Window::status() const
{
    // statusBar() is not const because it may create the bar.
    return const_cast<QMainWindow &>(window).statusBar()->currentMessage();
}

} // namespace outputtest
