#pragma once

#include "PrepressExportPlugin.h"

#include "model/SpotColor.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVariant>

class QDir;

namespace quorvel::model {
class Model;
class ModelObject;
class StagedFiles;
struct SpotSeparation;
struct WhiteInkSettings;
} // namespace quorvel::model

// Writes a RIP package beside the job file at the output path: a copy of the already rendered
// payload (option "inputPath"), the generated white-ink mask and one mask per spot colour for
// every sheet of the payload (SheetPlates; sheets whose plates are alike share one file, and the
// job file lists each sheet's file under "sheetMasks", the first sheet's under "maskPath"),
// copies of the ICC profiles of the colour options, and last the TALV_RIP_JOB job file that ties
// them to the caller's printer, media,
// colour, white, screening and calibration options. The files are one result: all of them take
// their places, or none and the folder is as it was. An existing file of other content is
// replaced only when the option "replaceExisting" is true; otherwise the export fails naming
// those files. Files of an earlier export that are not produced again stay.
class RipPackageExportPlugin : public talv::plugins::PrepressExportPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    RipPackageExportPlugin();

    bool exportLabels(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QString &outputPath) override;

private:
    // The plates staged for the package: every sheet's file for the white ink and for each spot
    // colour that leaves ink on some sheet.
    struct PackagePlates
    {
        struct Spot
        {
            quorvel::model::SpotColor color;
            QStringList sheetFiles;
        };
        bool written = false;
        bool whiteFailed = false;
        QString failedSpot;
        int sheets = 0;
        QStringList white; // per sheet; empty without white ink
        QList<Spot> spots;
    };
    // Renders and stages the plates on the machine's cores, reporting each to the progress;
    // *cancelled when the user cancelled there.
    PackagePlates writePlates(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QDir &packageDir, const QString &base, bool white, const QList<quorvel::model::SpotColor> &spots,
        quorvel::model::StagedFiles *staged, bool *cancelled) const;
    bool copyInputPayload(
        const QString &source, const QString &destination, quorvel::model::StagedFiles *staged) const;
    bool documentUsesWhiteInk(const quorvel::model::Model &model) const;
    QList<QVariant> collectDocumentSpotColors(const quorvel::model::Model &model) const;
    QList<QVariant> spotSeparationsToJson(const PackagePlates &plates) const;
    QJsonObject createColorJson(const QVariantMap &colorOptions, const QDir &packageDir,
        const QList<QVariant> &documentSpots, const QList<QVariant> &separations,
        quorvel::model::StagedFiles *staged, bool *copied) const;
    QJsonObject createObjectsJson(const quorvel::model::Model &model) const;
    QJsonObject createObjectWhiteInkJson(const quorvel::model::ModelObject *object, int index) const;
    QJsonObject createWhiteInkSettingsJson(const quorvel::model::WhiteInkSettings &settings) const;
    QString copyColorProfile(
        const QString &path, const QDir &packageDir, quorvel::model::StagedFiles *staged, bool *copied) const;
};
