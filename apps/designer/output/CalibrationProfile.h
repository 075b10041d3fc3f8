#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

namespace quorvel {

// Calibration profile files: one JSON object of format "TALV_CALIBRATION_PROFILE", schema
// "1.0", holding the measurement, the correction and the RIP options of one calibration.

// The folder "<bundle base name> <suffix>" beside the application bundle that holds the
// running program (created when missing); empty when the program does not run from a bundle.
QString bundleSiblingFolder(const QString &suffix);
// The same rule from a given program folder.
QString bundleSiblingFolder(const QString &suffix, const QString &programFolder);

// Where calibration profiles live: beside the bundle, else "calibration-profiles" in the
// per-user application data folder (not created here), else empty.
QString calibrationProfilesFolder();

bool isCalibrationProfile(const QJsonObject &profile);
// Each from the "measurement" object when it holds the key as a string (even an empty one),
// else from the top level.
QString readCalibrationPrinterModel(const QJsonObject &profile);
QString readCalibrationMediaId(const QJsonObject &profile);
QString readCalibrationTargetId(const QJsonObject &profile);

// Whether a profile applies: an empty printer model in the profile fits every model, an empty
// media id on either side fits every media.
bool calibrationProfileMatches(
    const QJsonObject &profile, const QString &printerModel, const QString &mediaId);

// The correction entries of "profileOptions" ("calibrationTargetId" and "mediaId" as strings,
// "offsetXMm", "offsetYMm", "scaleX", "scaleY", "whiteSpreadMm" as numbers; any other entry, or
// one of another kind, is left out) with "profilePath" (when the path is not empty) and
// "profileTargetId".
QVariantMap calibrationProfileOptions(const QJsonObject &profile, const QString &profilePath);

// The RIP options of a profile file; empty when it cannot be read or is no calibration profile.
QVariantMap readCalibrationProfileOptions(const QString &path);

// The top-level object of a file; empty when it cannot be read or holds no JSON object.
QJsonObject readJsonObjectFile(const QString &path, bool *opened = nullptr);

} // namespace quorvel
