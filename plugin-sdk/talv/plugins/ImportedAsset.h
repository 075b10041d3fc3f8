#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace talv {
namespace plugins {

// One item of artwork an import produced.
struct ImportedAsset
{
    QString name;
    // "PDF_RASTER" for a rendered page, "SVG" for vector artwork.
    QString kind;
    // The asset's file content (image or SVG data).
    QByteArray data;
    QImage preview;
    // Natural size in millimetres; invalid (-1 x -1) when unknown.
    QSizeF sizeMm = QSizeF(-1, -1);
    // The warnings that apply to this asset.
    QStringList warnings;
    QVariantMap metadata;
};

} // namespace plugins
} // namespace talv
