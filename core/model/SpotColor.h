#pragma once

#include <QColor>
#include <QJsonObject>
#include <QString>

namespace quorvel::model {

// A named spot ink as separation and prepress outputs see it; ordinary drawing ignores it.
struct SpotColor
{
    QString name;
    QString library;       // swatch library; empty reads as "User"
    QColor alternateColor; // sRGB display colour of the ink
    double tintPercent = 100.0;
    bool overprint = false;

    // A name that is not blank and a valid display colour.
    bool isValid() const;
    QJsonObject toJson() const;
};

} // namespace quorvel::model
