#pragma once

#include <QStringList>

namespace quorvel::model {

class Model;

// The merge fields a label's objects read from a record: "${name}" in texts and barcode data,
// and image files and colours taken from a field; each once, in the order the objects use
// them. A name the label defines as a variable is left out (the variable prints when the
// record has no value), and so is a field whose every use gives a default value. Whether the
// label has a merge source, and what its columns are, does not matter: a job or data file
// brings the records.
QStringList labelMergeFields(const Model &model);

} // namespace quorvel::model
