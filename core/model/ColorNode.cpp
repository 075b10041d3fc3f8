/*
 * Holds an object colour that is either fixed or looked up by key at drawing time, and resolves it
 * to a QColor. A fixed node answers with its stored colour; a field node asks the record first,
 * then the variables, and ends at a translucent grey. The spot colour is carried beside this and
 * plays no part in the lookup.
 */
#include "model/ColorNode.h"

#include "merge/Record.h"
#include "model/Variables.h"

namespace quorvel::model {

namespace {

const QColor kTransparentBlack(0, 0, 0, 0);

QColor fromPacked(unsigned int rgba)
{
    // Red is the top byte: 0xFF800040 gives red 255, green 128, blue 0 and alpha 64. rgba() packs
    // in the same order, so the two must change together.
    return QColor(int((rgba >> 24) & 0xFF), int((rgba >> 16) & 0xFF), int((rgba >> 8) & 0xFF),
                  int(rgba & 0xFF));
}

} // namespace

ColorNode::ColorNode() : mColor(kTransparentBlack) {}

ColorNode::ColorNode(bool isField, const QColor& color, const QString& key)
    : mIsField(isField), mColor(color), mKey(key)
{
}

ColorNode::ColorNode(bool isField, unsigned int rgba, const QString& key)
    : mIsField(isField), mColor(fromPacked(rgba)), mKey(key)
{
}

ColorNode::ColorNode(const QColor& color) : mColor(color) {}

ColorNode::ColorNode(const QString& key) : mIsField(true), mColor(kTransparentBlack), mKey(key) {}

bool ColorNode::operator==(const ColorNode& other) const
{
    if (mIsField != other.mIsField || mColor != other.mColor || mKey != other.mKey
        || mHasSpotColor != other.mHasSpotColor)
        return false;
    // setSpotColor() may leave an invalid spot colour stored with the flag off; such leftovers
    // must not make two nodes differ.
    if (!mHasSpotColor)
        return true;
    const SpotColor& a = mSpotColor;
    const SpotColor& b = other.mSpotColor;
    return a.name == b.name && a.library == b.library && a.alternateColor == b.alternateColor
        && a.tintPercent == b.tintPercent && a.overprint == b.overprint;
}

unsigned int ColorNode::rgba() const
{
    return (unsigned(mColor.red()) << 24) | (unsigned(mColor.green()) << 16)
        | (unsigned(mColor.blue()) << 8) | unsigned(mColor.alpha());
}

void ColorNode::setSpotColor(const SpotColor& spotColor)
{
    mSpotColor = spotColor;
    mHasSpotColor = spotColor.isValid();
}

void ColorNode::clearSpotColor()
{
    mSpotColor = SpotColor();
    mHasSpotColor = false;
}

QColor ColorNode::color(const merge::Record& record, const Variables& variables) const
{
    if (!mIsField)
        return mColor;

    // An empty record value counts as no value, which gives the variable its turn.
    const QString recordValue = record.value(mKey);
    if (!recordValue.isEmpty())
        return QColor::fromString(recordValue);

    const auto it = variables.constFind(mKey);
    if (it != variables.constEnd()) {
        const QString variableValue = it->value();
        if (!variableValue.isEmpty())
            return QColor::fromString(variableValue);
    }
    return QColor(192, 192, 192, 128);
}

} // namespace quorvel::model
