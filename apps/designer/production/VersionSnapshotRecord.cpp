/*
 * Hashes whole files and fills JSON objects owned by the caller with a snapshot's identity and the
 * facts of its document. The two insert functions write different keys and read none, so they can
 * run in either order on an object that holds further keys.
 */
#include "production/VersionSnapshotRecord.h"

#include "production/ProductionReadiness.h"
#include "production/ProductionTicket.h"

#include "model/Model.h"
#include "model/Version.h"

#include <talv/plugins/RegularFile.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace quorvel::production {

QString fileSha256Hex(const QString &path)
{
    QFile file;
    if (!talv::plugins::openRegularFile(path, file))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The device is read to its end in pieces. A read that fails part way must give no digest,
    // since the hash would then cover only the start of the file.
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

void insertVersionSnapshotIdentity(QJsonObject &record, const QString &createdAt)
{
    record.insert(QStringLiteral("format"), QStringLiteral("TALV_PROJECT_VERSION_SNAPSHOT"));
    record.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    record.insert(QStringLiteral("product"), QStringLiteral("Quillmark Vidavav"));
    record.insert(QStringLiteral("applicationVersion"), model::Version::LONG_STRING);
    record.insert(QStringLiteral("snapshotId"), newRecordId());
    record.insert(QStringLiteral("createdAt"), createdAt.isEmpty() ? isoUtcNow() : createdAt);
}

void insertDocumentFileFacts(QJsonObject &record, model::Model *document)
{
    // A null document still writes the first three keys, with an empty name, an empty path and
    // false.
    const QString path = document ? document->fileName().trimmed() : QString();
    const bool modified = document && document->isModified();
    record.insert(QStringLiteral("documentName"), document ? document->shortName() : QString());
    record.insert(QStringLiteral("documentOriginalPath"), path);
    record.insert(QStringLiteral("documentWasModified"), modified);
    const QFileInfo file(path);
    // A document never saved, or whose path names a folder or nothing, leaves the time, size and
    // digest keys out altogether.
    if (path.isEmpty() || !file.isFile())
        return;
    record.insert(QStringLiteral("documentLastModified"), isoUtc(file.lastModified()));
    record.insert(QStringLiteral("documentSizeBytes"), file.size());
    // The saved file describes the document only while nothing is left unsaved.
    if (!modified)
        record.insert(QStringLiteral("documentOriginalSha256"), fileSha256Hex(path));
}

} // namespace quorvel::production
