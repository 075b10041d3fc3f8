#pragma once

#include <QString>
#include <QVariantMap>

namespace talv {
namespace plugins {

// Reading a validation options map: the key must match exactly, letter case included; an absent
// key takes the default; a present value goes through QVariant's own conversion, so "12" reads
// as 12 and a value that does not convert reads as 0, false or an empty text. Keys a validator
// does not read are ignored.
QString validationTextOption(const QVariantMap &options, const QString &key, const QString &defaultValue);
bool validationBoolOption(const QVariantMap &options, const QString &key, bool defaultValue);
int validationIntOption(const QVariantMap &options, const QString &key, int defaultValue);
double validationDoubleOption(const QVariantMap &options, const QString &key, double defaultValue);

} // namespace plugins
} // namespace talv
