#pragma once

#include <QMap>
#include <QString>

namespace quorvel::merge {

// One merge record: field key to value, plus whether it takes part in output.
// A record without any field marks the end of reading.
class Record : public QMap<QString, QString>
{
public:
    Record() = default;

    bool isSelected() const { return mSelected; }
    void setSelected(bool selected) { mSelected = selected; }

private:
    bool mSelected = true;
};

} // namespace quorvel::merge
