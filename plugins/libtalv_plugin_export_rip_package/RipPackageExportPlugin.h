#pragma once

#include "PrepressExportPlugin.h"

#include <QJsonObject>
#include <QList>
#include <QVariant>

class QDir;

namespace quorvel::model {
class Model;
class ModelObject;
struct SpotSeparation;
struct WhiteInkSettings;
} // namespace quorvel::model

// Writes a RIP package beside the job file at the output path: a copy of the already rendered
// payload (option "inputPath"), the generated white-ink mask, one mask per spot colour, copies
// of the ICC profiles of the colour options, and last the TALV_RIP_JOB job file that ties them
// to the caller's printer, media, colour, white, screening and calibration options. Every file
// is replaced whole; files of an earlier export that are not produced again stay.
class RipPackageExportPlugin : public talv::plugins::PrepressExportPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    RipPackageExportPlugin();

    bool exportDocument(const quorvel::model::Model &model, const talv::plugins::ExportSettings &settings,
        const QString &outputPath) override;

private:
    bool copyInputPayload(const QString &source, const QString &destination) const;
    bool documentUsesWhiteInk(const quorvel::model::Model &model) const;
    QList<QVariant> collectDocumentSpotColors(const quorvel::model::Model &model) const;
    QList<QVariant> spotSeparationsToJson(const QList<quorvel::model::SpotSeparation> &separations,
        const QDir &packageDir, const QString &base) const;
    QJsonObject createColorJson(const QVariantMap &colorOptions, const QDir &packageDir,
        const QList<QVariant> &documentSpots, const QList<QVariant> &separations) const;
    QJsonObject createObjectsJson(const quorvel::model::Model &model) const;
    QJsonObject createObjectWhiteInkJson(const quorvel::model::ModelObject *object, int index) const;
    QJsonObject createWhiteInkSettingsJson(const quorvel::model::WhiteInkSettings &settings) const;
    QString copyColorProfile(const QString &path, const QDir &packageDir) const;
};
