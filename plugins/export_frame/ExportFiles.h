#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QString>

namespace talv {
namespace plugins {

// Points per millimetre, as the label core converts lengths for plug-ins and files.
constexpr double pointsPerMm = 2.83464566929;

// Half away from zero: 2.5 gives 3, -2.5 gives -3.
inline long long roundHalfAway(double value)
{
    return value >= 0 ? static_cast<long long>(value + 0.5) : static_cast<long long>(value - 0.5);
}

// Image resolution of a proof: dots per metre = the integer part of dpi x 39.3701 + 0.5.
int dotsPerMeter(int dpi);

// The folder exists afterwards (created with its missing parents); false when it cannot be.
bool ensureFolder(const QString &folder);

// The folder a proof export writes into: the output path itself when it names an existing
// folder, else its parent (the current folder for a bare name or an empty path).
QString proofOutputFolder(const QString &outputPath);

// Every file below is written whole to a temporary sibling and then renamed over the target,
// so a failure leaves an older file as it was and no partial file behind. The error text
// names what failed.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);
// Indented JSON (four spaces per level, keys in ascending order).
bool writeJsonFile(const QString &path, const QJsonObject &object, QString *error = nullptr);
// compression below 0 leaves the writer's default.
bool writeImageFile(const QImage &image, const QString &path, const char *format, int quality,
    int compression, QString *error = nullptr);
bool copyFileAtomically(const QString &source, const QString &destination, QString *error = nullptr);
// Moves a finished file over the target in one step (an existing target is replaced).
bool replaceFile(const QString &from, const QString &to, QString *error = nullptr);

} // namespace plugins
} // namespace talv
