#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace talv {
namespace plugins {

// A media preset of a printer model (IPrinterProfilePlugin::mediaProfiles(model)).
struct MediaProfile
{
    QString id;
    QString name;
    QString material;
    // Sensing mode, such as "gap".
    QString sensing;
    double widthMm = 0.0;
    double gapMm = 0.0;
    QVariantMap properties;
};

} // namespace plugins
} // namespace talv

Q_DECLARE_METATYPE(talv::plugins::MediaProfile)
