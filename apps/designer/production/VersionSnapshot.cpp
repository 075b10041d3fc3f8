/*
 * Assembles one JSON object describing a production package: identity and document facts first,
 * then the data file, the packaged copies, and finally counts and print settings. File facts are
 * read from disk during the call, so the result reflects the files as they are at that moment.
 */
#include "production/VersionSnapshot.h"

#include "production/ProductionReadiness.h"
#include "production/ProductionTicket.h"
#include "production/VersionSnapshotRecord.h"

#include <QDir>
#include <QFileInfo>

namespace quorvel::production {

QJsonObject buildVersionSnapshotJson(const ProductionTicketForm &form, const QString &packageId,
    const QString &jobId, const QString &createdAt, const QString &documentPackageFile,
    const QString &dataPackageFile, const QString &packageFolder)
{
    QJsonObject snapshot;
    insertVersionSnapshotIdentity(snapshot, createdAt);
    snapshot.insert(QStringLiteral("packageId"), packageId);
    snapshot.insert(QStringLiteral("jobId"), jobId);
    insertDocumentFileFacts(snapshot, form.document);
    snapshot.insert(QStringLiteral("documentWasCopied"), !documentPackageFile.isEmpty());

    // A blank path writes none of the data source keys. "dataMissing" appears only when a path was
    // given but is not an existing file, which includes a folder.
    const QString dataPath = form.dataFilePath.trimmed();
    if (!dataPath.isEmpty()) {
        snapshot.insert(QStringLiteral("dataOriginalPath"), dataPath);
        const QFileInfo data(dataPath);
        if (data.isFile()) {
            snapshot.insert(QStringLiteral("dataLastModified"), isoUtc(data.lastModified()));
            snapshot.insert(QStringLiteral("dataSizeBytes"), data.size());
            snapshot.insert(QStringLiteral("dataOriginalSha256"), fileSha256Hex(dataPath));
        } else {
            snapshot.insert(QStringLiteral("dataMissing"), true);
        }
    }

    // Package file names are resolved against this folder: "a.csv" in "/jobs/7" is hashed as
    // "/jobs/7/a.csv". The copies must therefore be in place before the call. Without a folder
    // these keys are left out, though "documentWasCopied" still follows the file name alone.
    if (!packageFolder.isEmpty()) {
        const QDir folder(packageFolder);
        if (!documentPackageFile.isEmpty()) {
            snapshot.insert(QStringLiteral("documentPackageFile"), documentPackageFile);
            snapshot.insert(
                QStringLiteral("documentSha256"), fileSha256Hex(folder.filePath(documentPackageFile)));
        }
        if (!dataPackageFile.isEmpty()) {
            snapshot.insert(QStringLiteral("dataPackageFile"), dataPackageFile);
            // Hash of the packaged copy, while "dataOriginalSha256" is that of the source, so a
            // difference between the two can be seen.
            snapshot.insert(QStringLiteral("dataSha256"), fileSha256Hex(folder.filePath(dataPackageFile)));
        }
    }

    snapshot.insert(QStringLiteral("selectedRecordCount"), computeSelectedRecordCount(form));
    snapshot.insert(QStringLiteral("estimatedLabelCount"), computeEstimatedLabelCount(form));
    snapshot.insert(QStringLiteral("targetPrinter"), form.targetPrinter);
    snapshot.insert(QStringLiteral("media"), productionMediaText(form.customMediaText, form.mediaProfile));
    snapshot.insert(QStringLiteral("scheduledAt"), scheduledAtText(form.scheduleEnabled, form.scheduleTime));
    return snapshot;
}

} // namespace quorvel::production
