/*
 * Names, packs and checks reusable label objects, which are kept as JSON records with a Base64
 * payload of serialized objects. Creating and updating a record go through the same serializer,
 * and the library check undoes those steps: it parses the JSON, decodes the Base64 and rebuilds
 * the objects to see whether they load. The functions share no state and write no files; they hand
 * back a path, a record or a report, and storing it is up to the caller.
 */
#include "library/ReusableObjects.h"

#include "library/LibraryCatalog.h"
#include "library/LibraryFiles.h"
#include "library/LibraryTexts_p.h"

#include "format/XmlLabelParser.h"
#include "format/XmlLabelVidavav.h"
#include "model/Model.h"
#include "model/ModelObject.h"
#include "model/Version.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>

namespace quorvel::library {

// The path is not reserved, since no file is created: two calls before the first file is written
// give the same answer. As an example, "Logo / Blue" becomes "logo-blue.labelasset", or
// "logo-blue-1.labelasset" when that file exists.
QString uniqueReusableObjectPath(const QString &folder, const QString &name, const QString &currentPath)
{
    static const QRegularExpression unsafe(QStringLiteral("[^a-z0-9._-]+"));
    static const QRegularExpression leading(QStringLiteral("^[.-]+"));
    // Lower-casing has to come first, because the pattern admits no capitals and would turn each
    // run of them into a hyphen.
    QString base = name.toLower();
    // Replacing comes before trimming, as it can itself make a leading hyphen: "(Logo)" turns into
    // "-logo-" and then "logo-". A trailing hyphen stays.
    base.replace(unsafe, QStringLiteral("-"));
    // A leading dot would hide the file from every listing; a leading hyphen reads as an option.
    base.remove(leading);
    if (base.isEmpty())
        base = QStringLiteral("reusable-object");
    const QDir dir(folder);
    // Both sides of the later comparison are absolute paths, so a relative currentPath still
    // matches its candidate. The comparison is textual and does not resolve links.
    const QString current = currentPath.isEmpty() ? QString() : QFileInfo(currentPath).absoluteFilePath();
    auto isFree = [&](const QString &candidate) {
        const QFileInfo info(candidate);
        // This test precedes the existence test because the file being renamed normally exists and
        // would otherwise block its own name.
        if (!current.isEmpty() && info.absoluteFilePath() == current)
            return true;
        // A dangling link blocks the name too.
        return !info.exists() && !info.isSymLink();
    };
    QString candidate = dir.absoluteFilePath(base + QStringLiteral(".labelasset"));
    // The number is added to the base, not to the last candidate, so the names run "logo",
    // "logo-1", "logo-2" and not "logo-1-2".
    for (qint64 n = 1; !isFree(candidate); ++n)
        candidate = dir.absoluteFilePath(QStringLiteral("%1-%2.labelasset").arg(base, QString::number(n)));
    return candidate;
}

// The model is dereferenced, so it must not be null. The name is stored as given, without the
// changes made for the file name.
QJsonObject newReusableObjectRecord(
    const QString &name, const QList<model::ModelObject *> &objects, const model::Model *model)
{
    QJsonObject record;
    record.insert(QStringLiteral("format"), QString::fromLatin1(ReusableObjectFormat));
    record.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    record.insert(QStringLiteral("name"), name);
    record.insert(QStringLiteral("type"), QStringLiteral("reusable-object"));
    record.insert(QStringLiteral("savedAt"), isoUtcNow());
    record.insert(QStringLiteral("sourceDocument"), model->fileName());
    record.insert(QStringLiteral("objectCount"), int(objects.size()));
    record.insert(QStringLiteral("payloadMimeType"), model::Model::MIME_TYPE);
    record.insert(QStringLiteral("payloadBase64"),
        QString::fromLatin1(model::XmlLabelVidavav::serializeObjects(objects, model).toBase64()));
    return record;
}

// Overwrites the keys in place and leaves "name" and "savedAt" alone, so the record keeps its
// identity and first save time. Payload and "objectCount" are set from the same list and must
// change together.
void updateReusableObjectPayload(
    QJsonObject *record, const QList<model::ModelObject *> &objects, const model::Model *model)
{
    record->insert(QStringLiteral("payloadBase64"),
        QString::fromLatin1(model::XmlLabelVidavav::serializeObjects(objects, model).toBase64()));
    record->insert(QStringLiteral("payloadMimeType"), model::Model::MIME_TYPE);
    record->insert(QStringLiteral("objectCount"), int(objects.size()));
    record->insert(QStringLiteral("sourceDocument"), model->fileName());
    record->insert(QStringLiteral("updatedAt"), isoUtcNow());
}

bool hasReusableObjectFormat(const QJsonObject &object)
{
    return object.value(QStringLiteral("format")).toString() == QLatin1String(ReusableObjectFormat);
}

// A test of shape that does not decode the payload: a string of characters outside the Base64
// alphabet passes here, while the library check reports it as an empty payload.
bool isValidReusableObjectAsset(const QJsonObject &object)
{
    const QJsonValue payload = object.value(QStringLiteral("payloadBase64"));
    return hasReusableObjectFormat(object) && payload.isString() && !payload.toString().isEmpty();
}

ReusableObjectLibraryReport validateReusableObjectLibrary(const QString &catalogPath)
{
    return validateReusableObjectLibrary(
        catalogPath, reusableObjectsFolder(), QDateTime::currentDateTimeUtc());
}

ReusableObjectLibraryReport validateReusableObjectLibrary(
    const QString &catalogPath, const QString &folder, const QDateTime &now)
{
    ReusableObjectLibraryReport report;
    // This return leaves the members empty. A folder that is named but does not exist goes on and
    // yields a full report with 0 files.
    if (folder.isEmpty())
        return report;

    QFileInfoList files;
    const QDir dir(folder);
    if (dir.exists()) {
        // Hidden files too: earlier versions saved names beginning with "." as hidden files.
        files = dir.entryInfoList(
            { QStringLiteral("*.labelasset") }, QDir::Files | QDir::Readable | QDir::Hidden, QDir::NoSort);
        // Names compare by character code, independent of locale, so the report order is
        // repeatable; "B.labelasset" comes before "a.labelasset".
        std::sort(files.begin(), files.end(),
            [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); });
    }
    const QDateTime utc = now.toUTC();
    report.fileStamp = utc.toString(QStringLiteral("yyyyMMdd-HHmmss'Z'"));

    QStringList lines;
    lines << LibraryTexts::tr("Report format: TALV_REUSABLE_OBJECT_LIBRARY_VALIDATION")
          << LibraryTexts::tr("Report schema: 1.0")
          << LibraryTexts::tr("Generated at: %1 UTC").arg(isoUtc(utc))
          << LibraryTexts::tr("Application version: %1").arg(model::Version::LONG_STRING)
          << LibraryTexts::tr("Catalog path: %1").arg(catalogPath)
          << LibraryTexts::tr("Reusable object library: %1").arg(folder);

    // The payloads are read as Insert reads them, into a document of the library's own.
    model::Model reader;
    int valid = 0;
    for (const QFileInfo &info : files) {
        const QString name = info.fileName();
        QByteArray bytes;
        QString problem;
        if (!readBoundedFile(info.absoluteFilePath(), MaxAssetFileBytes, &bytes)) {
            problem = QStringLiteral("cannot read file");
        } else {
            // Text that is not valid JSON gives an empty object here, and so ends up as "invalid
            // format" below.
            const QJsonObject object = QJsonDocument::fromJson(bytes).object();
            const QJsonValue payload = object.value(QStringLiteral("payloadBase64"));
            const QByteArray decoded = QByteArray::fromBase64(payload.toString().toLatin1());
            // The tests run from the outside in and the first failure names the problem, so a file
            // adds at most one issue. A missing payload is noticed only after format and MIME type
            // have passed.
            if (!hasReusableObjectFormat(object)) {
                problem = QStringLiteral("invalid format");
            } else if (object.value(QStringLiteral("payloadMimeType")).toString()
                != model::Model::MIME_TYPE) {
                problem = QStringLiteral("invalid payload MIME type");
            } else if (decoded.isEmpty()) {
                problem = QStringLiteral("empty object payload");
            } else {
                const QList<model::ModelObject *> objects
                    = model::XmlLabelParser::deserializeObjects(decoded, &reader);
                const qsizetype count = objects.size();
                // The objects were made just to be counted and are owned here, so they are freed
                // before the next file.
                qDeleteAll(objects);
                if (count == 0) {
                    problem = QStringLiteral("payload holds no label objects");
                } else {
                    ++valid;
                    // The count is what Insert would insert, whatever "objectCount" claims.
                    lines << QStringLiteral("OK %1 - %2 object(s), %3 byte(s)")
                                 .arg(name, QString::number(count), QString::number(decoded.size()));
                    // Skips the error lines below, which keeps valid files plus issues equal to
                    // the files checked.
                    continue;
                }
            }
        }
        // Both values go in through one arg call, so a "%2" inside a file name is not taken for a
        // placeholder.
        lines << QStringLiteral("ERROR %1 - %2").arg(name, problem);
        report.issues << QStringLiteral("%1: %2").arg(name, problem);
    }

    report.summary = LibraryTexts::tr("%1 file(s) checked, %2 valid, %3 issue(s).")
                         .arg(files.size())
                         .arg(valid)
                         .arg(report.issues.size());
    // The summary leads the text but is built last, because its counts are known only after the
    // loop.
    report.reportText = report.summary + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    return report;
}

} // namespace quorvel::library
