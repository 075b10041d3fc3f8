#pragma once

#include <QString>
#include <QVariantMap>

namespace talv::print {

// The settings of one print job.
struct PrintSettings
{
    int copies = 1; // backends refuse values below 1
    int dpi = 600; // resolution the file was rendered at
    QString mediaId;
    QString colorMode;
    QVariantMap options; // free job data carried to the destination
};

} // namespace talv::print
