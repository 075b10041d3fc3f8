#pragma once

#include "ProductionPlugin.h"

#include <talv/plugins/IRipPlugin.h>

#include <QJsonObject>

// Hands a rendered payload (PDF, TIFF or PNG) with the job's settings to a RIP outside the
// system. Every job first gets a portable job file ("<jobId>.job.json" in the output folder);
// then the engine word of the job's calibration options picks one road:
//   - the Korvax command line: the renderer writes PCL, the PCL validator checks it;
//   - the Korvax hot folder: payload, every mask (white and spot plates, a file per payload
//     sheet), the colour profiles and job file are staged for a NanoPi worker;
//   - any other RIP executable, run with the job file as its only argument (the default).
// Programs are always started with argument lists, never through a shell, and only the programs
// named by the RIP configuration (TALV_RIP_ENGINE, TALV_KORVAX_RENDER, TALV_KORVAX_PCL_INFO): a job
// whose options name a program is refused. A program's output counts only when this run wrote it.
// Everything is reported in the result record; nothing is logged.
class ExternalRipPlugin : public talv::plugins::ProductionPlugin<talv::plugins::IRipPlugin>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    // The two command lines of the Korvax command-line road.
    struct KorvaxCommand
    {
        QString renderProgram;
        QStringList renderArguments;
        QString validatorProgram;
        QStringList validatorArguments;
        QString pclOutputPath;
        QVariantMap metadata;
        QStringList warnings;
    };

    ExternalRipPlugin();

    QString ripEngineName() const override;
    // Whether TALV_RIP_ENGINE names an executable; the Korvax programs do not count.
    bool isRipAvailable() const override;
    talv::plugins::RipCapabilities ripCapabilities() const override;
    // Runs one job to its end on the caller's thread.
    bool processJob(const talv::plugins::RipJob &job, talv::plugins::RipResult &result) override;

    static QString enginePathFromEnvironment();
    bool writeJobJson(
        const talv::plugins::RipJob &job, const QString &path, talv::plugins::RipResult &result) const;
    static QJsonObject variantMapToJson(const QVariantMap &map);

    bool processKorvaxJob(
        const talv::plugins::RipJob &job, const QString &jobJsonPath, talv::plugins::RipResult &result) const;
    bool processKorvaxHotfolderJob(
        const talv::plugins::RipJob &job, const QString &jobJsonPath, talv::plugins::RipResult &result) const;
    bool processGenericEngineJob(
        const talv::plugins::RipJob &job, const QString &jobJsonPath, talv::plugins::RipResult &result) const;

    void buildKorvaxCommand(
        const talv::plugins::RipJob &job, const QString &jobJsonPath, KorvaxCommand &command) const;
    static QStringList processArgumentsForMetadata(const QString &program, const QStringList &arguments);
    static QString executableFromEnvironment(const char *name, const QString &fallback);
    static QString optionString(const QVariantMap &primary, const QVariantMap &fallback, const QString &key);
    static int optionInt(
        const QVariantMap &primary, const QVariantMap &fallback, const QString &key, int defaultValue);

    static QString korvaxModelName(const QString &printerModel);
    static QString korvaxOutputMode(const talv::plugins::RipJob &job);
    static QString korvaxExtraMode(const talv::plugins::RipJob &job);
    static QString korvaxExtraOrder(const talv::plugins::RipJob &job);
};
