/*
 * Locates the calibration folder, recognises and matches profiles, and turns a profile into the
 * option map for a RIP job. Reading a file by path runs in three stages: load the JSON object,
 * check its format and version, then pick out the permitted options. The single-value readers and
 * calibrationProfileOptions do not check the format themselves, so a caller holding a raw object
 * tests it with isCalibrationProfile first.
 */
#include "CalibrationProfile.h"

#include <talv/plugins/RegularFile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

namespace quorvel {

namespace {

QString readId(const QJsonObject &profile, const QLatin1String &key)
{
    // A missing "measurement" yields an empty object and so an undefined value, which falls
    // through to the top level like a number or null would. A key that is no string in either
    // place ends as an empty string.
    const QJsonValue inMeasurement = profile.value(QLatin1String("measurement")).toObject().value(key);
    if (inMeasurement.isString())
        return inMeasurement.toString();
    return profile.value(key).toString();
}

} // namespace

QString bundleSiblingFolder(const QString &suffix)
{
    return bundleSiblingFolder(suffix, QCoreApplication::applicationDirPath());
}

QString bundleSiblingFolder(const QString &suffix, const QString &programFolder)
{
    if (programFolder.isEmpty())
        return QString();
    // Each name is checked before stepping up, so the walk accepts only a path ending in
    // Contents/MacOS. From /Applications/Foo.app/Contents/MacOS it reaches /Applications/Foo.app,
    // takes "Foo", steps up once more and gives "/Applications/Foo <suffix>".
    QDir dir(programFolder);
    if (dir.dirName() != QLatin1String("MacOS") || !dir.cdUp())
        return QString();
    if (dir.dirName() != QLatin1String("Contents") || !dir.cdUp())
        return QString();
    // Only the last extension is dropped, so "Foo 2.1.app" keeps its version and becomes "Foo
    // 2.1".
    const QString baseName = QFileInfo(dir.absolutePath()).completeBaseName();
    if (!dir.cdUp())
        return QString();
    const QString folder = dir.filePath(baseName + QLatin1Char(' ') + suffix);
    QDir().mkpath(folder);
    return folder;
}

QString calibrationProfilesFolder()
{
    const QString beside = bundleSiblingFolder(QStringLiteral("Calibration Profiles"));
    if (!beside.isEmpty())
        return beside;
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (appData.isEmpty())
        return QString();
    return QDir(appData).filePath(QStringLiteral("calibration-profiles"));
}

bool isCalibrationProfile(const QJsonObject &profile)
{
    // Both values must be JSON strings: a schemaVersion written as the number 1.0 reads as an
    // empty string and is refused.
    return profile.value(QLatin1String("format")).toString() == QLatin1String("TALV_CALIBRATION_PROFILE")
        && profile.value(QLatin1String("schemaVersion")).toString() == QLatin1String("1.0");
}

QString readCalibrationPrinterModel(const QJsonObject &profile)
{
    return readId(profile, QLatin1String("printerModel"));
}

QString readCalibrationMediaId(const QJsonObject &profile)
{
    return readId(profile, QLatin1String("mediaId"));
}

QString readCalibrationTargetId(const QJsonObject &profile)
{
    return readId(profile, QLatin1String("targetId"));
}

bool calibrationProfileMatches(
    const QJsonObject &profile, const QString &printerModel, const QString &mediaId)
{
    if (!isCalibrationProfile(profile))
        return false;
    const QString model = readCalibrationPrinterModel(profile);
    // Unlike the media test below, an empty printerModel argument is no wildcard: a profile that
    // names a model is refused against it.
    if (!model.isEmpty() && model != printerModel)
        return false;
    const QString media = readCalibrationMediaId(profile);
    return media.isEmpty() || mediaId.isEmpty() || media == mediaId;
}

QVariantMap calibrationProfileOptions(const QJsonObject &profile, const QString &profilePath)
{
    // The correction the calibration plug-in measured, and nothing else: the file lies in the
    // user's folder, and the map goes into a RIP job, whose programs, output path, time-out and
    // road are the RIP configuration's and the command's.
    struct CorrectionKey
    {
        const char *key;
        bool isNumber;
    };
    static const CorrectionKey correction[]
        = { { "calibrationTargetId", false }, { "mediaId", false }, { "offsetXMm", true },
              { "offsetYMm", true }, { "scaleX", true }, { "scaleY", true }, { "whiteSpreadMm", true } };
    const QJsonObject stored = profile.value(QLatin1String("profileOptions")).toObject();
    QVariantMap options;
    for (const CorrectionKey &entry : correction) {
        const QJsonValue value = stored.value(QLatin1String(entry.key));
        // Nothing is converted: a scaleX stored as the string "1.01" is dropped, not parsed, and a
        // missing key is undefined and fails both tests.
        if (entry.isNumber ? value.isDouble() : value.isString())
            options.insert(QLatin1String(entry.key), value.toVariant());
    }
    if (!profilePath.isEmpty())
        options.insert(QStringLiteral("profilePath"), profilePath);
    // Inserted even when empty, and read through readId, not from the stored
    // "calibrationTargetId", so the two entries can differ.
    options.insert(QStringLiteral("profileTargetId"), readCalibrationTargetId(profile));
    return options;
}

QJsonObject readJsonObjectFile(const QString &path, bool *opened)
{
    // A calibration folder is shared: a regular file of a profile's size only.
    QByteArray bytes;
    const bool ok = talv::plugins::readRegularFile(path, talv::plugins::kMaxSharedSettingsFileBytes, &bytes);
    if (opened)
        *opened = ok;
    if (!ok)
        return QJsonObject();
    // Malformed JSON or a top-level array also gives an empty object, but opened stays true then;
    // it reports the reading alone, not the parsing.
    return QJsonDocument::fromJson(bytes).object();
}

QVariantMap readCalibrationProfileOptions(const QString &path)
{
    bool opened = false;
    const QJsonObject profile = readJsonObjectFile(path, &opened);
    // An empty map can only mean failure, because a recognised profile yields at least the
    // "profileTargetId" entry.
    if (!opened || !isCalibrationProfile(profile))
        return QVariantMap();
    return calibrationProfileOptions(profile, path);
}

} // namespace quorvel
