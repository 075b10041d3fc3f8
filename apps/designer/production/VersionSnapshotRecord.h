#pragma once

#include <QJsonObject>
#include <QString>

namespace quorvel::model {
class Model;
}

// The parts of a project version snapshot (TALV_PROJECT_VERSION_SNAPSHOT) that every variant of
// the record shares: the digest of a file, the record's identity and the facts of the
// document's saved file. The production snapshot and the version history both build on them.
namespace quorvel::production {

// Lower-case hexadecimal SHA-256 of the file's whole content (64 characters); empty when the
// file cannot be opened or read.
QString fileSha256Hex(const QString &path);

// "format", "schemaVersion" "1.0", "product", "applicationVersion" (the program's long version
// text), a new "snapshotId" and "createdAt" (the given text, or now in UTC when it is empty).
void insertVersionSnapshotIdentity(QJsonObject &record, const QString &createdAt = QString());

// "documentName", "documentOriginalPath" (trimmed), "documentWasModified"; and, when that path
// names a regular file, "documentLastModified" (UTC), "documentSizeBytes" and, only for a
// document without unsaved changes, "documentOriginalSha256".
void insertDocumentFileFacts(QJsonObject &record, model::Model *document);

} // namespace quorvel::production
