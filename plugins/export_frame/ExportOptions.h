#pragma once

#include <QString>
#include <QVariantMap>

namespace talv {
namespace plugins {

// Reading ExportSettings::options: the key must match exactly; an absent key takes the default;
// a present value goes through QVariant's own conversion, so "12" reads as 12 and a value that
// does not convert reads as 0, false or an empty text.
int intOption(const QVariantMap &options, const QString &key, int defaultValue);
double doubleOption(const QVariantMap &options, const QString &key, double defaultValue);
bool boolOption(const QVariantMap &options, const QString &key, bool defaultValue);
QString stringOption(const QVariantMap &options, const QString &key, const QString &defaultValue = QString());
// Empty for an absent key or a value that is not a map.
QVariantMap mapOption(const QVariantMap &options, const QString &key);

} // namespace plugins
} // namespace talv
