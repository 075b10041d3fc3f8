/*
 * Decides whether a spot ink is usable and writes it as a JSON object, with name and library
 * trimmed.
 */
#include "model/SpotColor.h"

namespace quorvel::model {

bool SpotColor::isValid() const
{
    // Blanks alone do not make a name, matching the trimming in toJson().
    return !name.trimmed().isEmpty() && alternateColor.isValid();
}

QJsonObject SpotColor::toJson() const
{
    const QString lib = library.trimmed();
    QJsonObject json;
    json.insert(QStringLiteral("name"), name.trimmed());
    json.insert(QStringLiteral("library"), lib.isEmpty() ? QStringLiteral("User") : lib);
    // HexRgb leaves out the alpha channel: a half-transparent red is written as "#FF0000".
    json.insert(QStringLiteral("alternateColor"), alternateColor.name(QColor::HexRgb).toUpper());
    json.insert(QStringLiteral("alternateColorSpace"), QStringLiteral("sRGB"));
    json.insert(QStringLiteral("tintPercent"), tintPercent);
    json.insert(QStringLiteral("overprint"), overprint);
    return json;
}

} // namespace quorvel::model
