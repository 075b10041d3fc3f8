#pragma once

#include <QString>

namespace quorvel::merge {
class Record;
}

namespace quorvel::model {

class Variables;

// A whole value that is either literal text or the name of a merge field or variable
// (an image object's file name, for one).
class TextNode
{
public:
    TextNode() = default;
    TextNode(bool isField, const QString& data);

    bool isField() const { return mIsField; }
    void setField(bool isField) { mIsField = isField; }
    QString data() const { return mData; }
    void setData(const QString& data) { mData = data; }

    bool operator==(const TextNode& other) const;
    bool operator!=(const TextNode& other) const { return !(*this == other); }

    // A field found in neither the record nor the variables gives "", never its name.
    QString text(const merge::Record& record, const Variables& variables) const;

private:
    bool mIsField = false;
    QString mData;
};

} // namespace quorvel::model
