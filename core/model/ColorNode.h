#pragma once

#include "model/SpotColor.h"

#include <QColor>
#include <QString>

namespace quorvel::merge {
class Record;
}

namespace quorvel::model {

class Variables;

// An object colour: fixed, or spelled at drawing time by the merge field or variable named
// by the key. It may carry a spot ink for separation outputs.
class ColorNode
{
public:
    ColorNode();
    ColorNode(bool isField, const QColor& color, const QString& key);
    // rgba is packed 0xRRGGBBAA (alpha in the lowest byte, unlike QRgb).
    ColorNode(bool isField, unsigned int rgba, const QString& key);
    ColorNode(const QColor& color);
    ColorNode(const QString& key);

    bool operator==(const ColorNode& other) const;
    bool operator!=(const ColorNode& other) const { return !(*this == other); }

    bool isField() const { return mIsField; }
    void setField(bool isField) { mIsField = isField; }
    QColor color() const { return mColor; }
    void setColor(const QColor& color) { mColor = color; }
    QString key() const { return mKey; }
    void setKey(const QString& key) { mKey = key; }

    unsigned int rgba() const;

    bool hasSpotColor() const { return mHasSpotColor; }
    SpotColor spotColor() const { return mSpotColor; }
    // Stores the spot colour; it is in force only when valid.
    void setSpotColor(const SpotColor& spotColor);
    void clearSpotColor();

    // The colour to draw with: the record's value, then the variable's, then translucent
    // grey. A value that is not a colour gives an invalid QColor, without falling back.
    QColor color(const merge::Record& record, const Variables& variables) const;

private:
    bool mIsField = false;
    QColor mColor;
    QString mKey;
    SpotColor mSpotColor;
    bool mHasSpotColor = false;
};

} // namespace quorvel::model
