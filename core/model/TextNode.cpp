/*
 * Turns a stored value into its final text: a literal is returned unchanged, while a field name is
 * looked up first in the record, then in the variables.
 */
#include "model/TextNode.h"

#include "merge/Record.h"
#include "model/Variables.h"

namespace quorvel::model {

TextNode::TextNode(bool isField, const QString& data) : mIsField(isField), mData(data) {}

bool TextNode::operator==(const TextNode& other) const
{
    return mIsField == other.mIsField && mData == other.mData;
}

QString TextNode::text(const merge::Record& record, const Variables& variables) const
{
    if (!mIsField)
        return mData;

    const QString recordValue = record.value(mData);
    // Empty counts as not found, so a field that is blank in the record still falls through to a
    // variable of the same name.
    if (!recordValue.isEmpty())
        return recordValue;
    const auto it = variables.constFind(mData);
    if (it != variables.constEnd())
        return it->value();
    return {};
}

} // namespace quorvel::model
