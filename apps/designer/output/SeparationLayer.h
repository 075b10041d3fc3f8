#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace quorvel {

// One separation of the preview: the white plate or one spot colour.
struct SeparationLayer
{
    QString name;
    QString description;
    QColor color;
    // Grayscale8; 0 no ink, 255 full ink.
    QImage mask;
};

} // namespace quorvel
