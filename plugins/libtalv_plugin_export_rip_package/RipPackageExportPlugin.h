#pragma once

#include "PrepressExportPlugin.h"

#include <QJsonObject>
#include <QList>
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
// payload (option "inputPath"), the generated white-ink mask and one mask per spot colour of the
// printed sheets (one mask for all of them: a payload of several sheets whose masks differ is
// refused, never packaged with the first sheet's masks), copies of the ICC profiles of the colour
// options, and last the TALV_RIP_JOB job file that ties them to the caller's printer, media,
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
    // Logs why a payload of several sheets whose masks differ from sheet to sheet (sheet, from 0,
    // is the first that differs) cannot be packaged.
    void refuseUnlikeSheets(int sheets, int sheet, const QString &mask) const;
    bool copyInputPayload(
        const QString &source, const QString &destination, quorvel::model::StagedFiles *staged) const;
    bool documentUsesWhiteInk(const quorvel::model::Model &model) const;
    QList<QVariant> collectDocumentSpotColors(const quorvel::model::Model &model) const;
    QList<QVariant> spotSeparationsToJson(const QList<quorvel::model::SpotSeparation> &separations,
        const QDir &packageDir, const QString &base, quorvel::model::StagedFiles *staged,
        bool *written) const;
    QJsonObject createColorJson(const QVariantMap &colorOptions, const QDir &packageDir,
        const QList<QVariant> &documentSpots, const QList<QVariant> &separations,
        quorvel::model::StagedFiles *staged, bool *copied) const;
    QJsonObject createObjectsJson(const quorvel::model::Model &model) const;
    QJsonObject createObjectWhiteInkJson(const quorvel::model::ModelObject *object, int index) const;
    QJsonObject createWhiteInkSettingsJson(const quorvel::model::WhiteInkSettings &settings) const;
    QString copyColorProfile(
        const QString &path, const QDir &packageDir, quorvel::model::StagedFiles *staged, bool *copied) const;
};
