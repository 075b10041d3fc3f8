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
    int recordNumber = -1; // 1-based place of the record in its merge source; -1 without one
    QString objectKind; // "barcode", "text", ... as the object list names kinds
};

// Where a label problem lies, as every road reports it: "Record 3, object 2 (barcode #5), page
// 1, label 6" (the record only with merge data). With copies, a first position or several
// objects, the label's place alone names neither the record to mend nor the object. Empty for
// a problem of the whole run.
QString outputProblemPlace(const OutputProblem &problem);
// The place and the message: "<place>: <message>", or the message alone for the whole run.
QString outputProblemText(const OutputProblem &problem);

} // namespace quorvel::model
