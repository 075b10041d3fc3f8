#pragma once

#include <QString>

namespace quorvel::model {

// Something that keeps one label, or the whole run, from coming out as designed: an object
// that cannot be drawn for a record, or a merge source that could not be read. Indexes are
// 0-based; -1 means "not tied to one".
struct OutputProblem
{
    int page = -1;
    int item = -1; // the label's place in the run
    int record = -1; // among the selected merge records; -1 without merge data
    int objectIndex = -1; // in the document's object list, bottom first
    int objectId = -1; // ModelObject::id()
    QString message;
};

} // namespace quorvel::model
