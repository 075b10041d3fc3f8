#pragma once

#include "production/VersionSnapshotRecord.h"

#include <QJsonObject>
#include <QString>

namespace quorvel::model {
class Model;
}

namespace quorvel::library {

// The project version snapshot TALV_PROJECT_VERSION_SNAPSHOT of a document: program version,
// document file (time, size and digest when the saved file matches the document), template,
// label frame, every object's kind, geometry, state and white ink, counts, groups and spot
// colours. Each build has a new snapshotId and createdAt. The document must have a label frame
// "0"; it is only read (its untitled number is taken when it has none yet).
QJsonObject buildProjectVersionSnapshot(model::Model *model);

// The indented JSON text of a record: keys in ascending order, four blanks per level, a final
// line feed.
QString snapshotJsonText(const QJsonObject &record);

// SHA-256 of the file's bytes as 64 lower-case hexadecimal digits, read in one streamed pass;
// empty when the file cannot be opened or read. One function for every snapshot variant.
using production::fileSha256Hex;

} // namespace quorvel::library
