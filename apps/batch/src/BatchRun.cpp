#include "BatchRun.h"

#include "BatchCommandLine.h"
#include "BatchPlugins.h"
#include "ProjectMode.h"
#include "automation/AutomationMode.h"

#include "barcode/Backends.h"
#include "merge/Factory.h"
#include "model/Settings.h"
#include "model/Version.h"
#include "templates/Db.h"
#include "templates/FileUtil.h"

#include <QCommandLineParser>
#include <QDebug>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

namespace talv::batch {

namespace {

const QString APPLICATION_NAME = QStringLiteral("talv-label-batch");

// Text, images and printing need a Qt platform; a headless machine has no display to open.
void chooseHeadlessPlatform()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

void installTranslators(QCoreApplication &app, std::vector<std::unique_ptr<QTranslator>> &translators)
{
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString appDir = quorvel::model::FileUtil::translationsDir().canonicalPath();
    const struct
    {
        const char *name;
        const QString &dir;
    } catalogues[] = { { "qt", qtDir }, { "quorvel", appDir }, { "templates", appDir } };
    for (const auto &c : catalogues) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QLocale::system(), QString::fromLatin1(c.name), QStringLiteral("_"), c.dir)) {
            app.installTranslator(translator.get());
            translators.push_back(std::move(translator));
        }
    }
}

// The checks made before the mode is chosen; the first failure ends the run.
bool checkOptions(const BatchOptions &options, QMap<QString, QString> *definitions)
{
    if (options.spoolDirSet && options.printerSet) {
        qWarning() << "Error: --file-spool-dir cannot be combined with --printer.";
        return false;
    }
    if (options.spoolDirSet && options.output == QStringLiteral("-")) {
        qWarning() << "Error: --file-spool-dir cannot spool output written to stdout.";
        return false;
    }
    if (options.automationPreview && !options.automationJobSet) {
        qWarning() << "Error: --automation-preview requires --automation-job.";
        return false;
    }
    if (options.automationPreviewLimitSet && !options.automationPreview) {
        qWarning() << "Error: --automation-preview-limit requires --automation-preview.";
        return false;
    }
    QString bad;
    if (!parseDefinitions(options.defines, definitions, &bad)) {
        qWarning() << "Error: bad variable definition: " << bad;
        return false;
    }
    return true;
}

void initCore()
{
    quorvel::model::Settings::init();
    quorvel::model::Settings::setRecentListsKept(false);
    quorvel::model::Db::init();
    quorvel::merge::Factory::init();
    quorvel::barcode::Backends::init();
}

} // namespace

int batchMain(int argc, char *argv[])
{
    // Qt's application object takes arguments of its own out of the command line and acts on
    // them ("--reverse" would flip the layout direction instead of mirroring the labels, "-style"
    // would swallow the argument after it): the options are read as the process got them, and
    // the application is given the program's name alone.
    const QStringList arguments = commandLineArguments(argc, argv);
    int applicationArgc = 1;
    char *applicationArgv[] = { argv[0], nullptr };

    chooseHeadlessPlatform();
    QGuiApplication app(applicationArgc, applicationArgv);
    QCoreApplication::setOrganizationName(quorvel::model::Version::ORGANIZATION_NAME);
    QCoreApplication::setOrganizationDomain(quorvel::model::Version::ORGANIZATION_DOMAIN);
    QCoreApplication::setApplicationName(APPLICATION_NAME);
    QCoreApplication::setApplicationVersion(quorvel::model::Version::LONG_STRING);

    std::vector<std::unique_ptr<QTranslator>> translators;
    installTranslators(app, translators);

    QCommandLineParser parser;
    declareOptions(parser);
    if (parser.parse(arguments)
        && (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))))
        parser.showHelp(0);
    parser.process(arguments);
    const BatchOptions options = readOptions(parser);

    if (options.detailedVersion) {
        const QByteArray report = quorvel::model::Version::details().toUtf8() + '\n';
        std::fwrite(report.constData(), 1, size_t(report.size()), stdout);
        std::fflush(stdout);
        return 0;
    }
    QMap<QString, QString> definitions;
    if (!checkOptions(options, &definitions)) {
        return -1;
    }

    initCore();
    if (options.automationJobSet) {
        return runAutomationJobMode(options);
    }
    // A project may read its records through a plug-in: its kind is registered before the
    // project is read (its code is loaded only if the project names it), and the plug-ins stay
    // loaded until the run is over.
    const BatchPlugins plugins(options.noUserPlugins ? BatchPlugins::UserPlugins::Skip : BatchPlugins::UserPlugins::Load);
    return runProjectMode(options, definitions);
}

} // namespace talv::batch
