/*
 * Prints by copying a file into a spool folder and describing the job in a JSON file beside the
 * copy. A request is first checked in full, then a unique payload name is made, the payload is
 * copied, the result is filled in, and the JSON is written from that result. The payload must come
 * before the JSON, and the result must be filled between them, because the JSON takes its job id,
 * path and size from there. A failure at any step ends the request with one error text in the
 * result.
 */
#include "print/FilePrintBackend.h"

#include <talv/plugins/DurableFile.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

namespace talv::print {

const QString FilePrintBackend::BACKEND_ID = QStringLiteral("com.talv.print.file");
const QString FilePrintBackend::PRINTER_ID = QStringLiteral("file-spool");
const QString FilePrintBackend::DRIVER = QStringLiteral("talv-file-spool");
const QString FilePrintBackend::JOB_FORMAT = QStringLiteral("TALV_FILE_PRINT_JOB");
// Appended to the whole payload name, suffix included, so "a.pdf" gets "a.pdf.job.json" and
// payloads that differ just in suffix do not share a sidecar.
const QString FilePrintBackend::SIDECAR_SUFFIX = QStringLiteral(".job.json");

namespace {

// Returns false so that a caller can record the error and leave in one statement. It leaves the
// other fields as they are, so a result that is already filled must be reset first.
bool fail(PrintResult &result, const QString &message)
{
    result.errors << message;
    return false;
}

} // namespace

FilePrintBackend::FilePrintBackend(const QString &spoolDirectory)
    : mSpoolDirectory(spoolDirectory)
{ }

QString FilePrintBackend::backendId() const
{
    return BACKEND_ID;
}

QString FilePrintBackend::backendName() const
{
    return QStringLiteral("File Print Backend");
}

// The printer is listed even when no spool folder is set; its state then reads offline.
QList<PrinterInfo> FilePrintBackend::listPrinters() const
{
    PrinterInfo printer;
    printer.id = PRINTER_ID;
    printer.name = QStringLiteral("File Spool");
    printer.driver = DRIVER;
    printer.state = printerState(PRINTER_ID);
    printer.attributes.insert(QStringLiteral("spoolDirectory"), mSpoolDirectory);
    return { printer };
}

int FilePrintBackend::printerState(const QString &printerId) const
{
    if (printerId != PRINTER_ID) {
        return PrinterStateUnknown;
    }
    // Looks at the configured path, not at the disk: a folder that does not exist yet still counts
    // as idle, since printing creates it.
    return mSpoolDirectory.isEmpty() ? PrinterStateOffline : PrinterStateIdle;
}

// Nothing is written until all the arguments have passed their checks. The result is reset first,
// so an early return leaves just its error there.
bool FilePrintBackend::printFile(
    const QString &printerId, const QString &filePath, const PrintSettings &settings, PrintResult &result)
{
    result.reset();
    if (printerId != PRINTER_ID) {
        return fail(result, QStringLiteral("Unknown file print backend printer."));
    }
    if (filePath.isEmpty()) {
        return fail(result, QStringLiteral("Print file path is required."));
    }
    if (!QFileInfo::exists(filePath)) {
        return fail(result, QStringLiteral("Print file does not exist."));
    }
    if (settings.copies < 1) {
        return fail(result, QStringLiteral("Print copies must be at least 1."));
    }
    if (mSpoolDirectory.isEmpty()) {
        return fail(result, QStringLiteral("File print spool directory is required."));
    }
    // Creates missing parent folders too. A plain file at that path is not a folder and makes the
    // creation fail, which ends the job here.
    if (!QFileInfo(mSpoolDirectory).isDir() && !QDir().mkpath(mSpoolDirectory)) {
        return fail(result, QStringLiteral("Could not create file print spool directory."));
    }

    // The payload and then its sidecar, each synced and put in place with its folder synced:
    // the job that the spool reports survives a power loss, and never without its bytes.
    const QString payloadPath = nextOutputPath(printerId, filePath);
    // Starts at a step other than Place, so the general copy message is chosen unless the copy
    // reports that putting the file in place failed.
    talv::plugins::DurableStep failedAt = talv::plugins::DurableStep::Create;
    if (!talv::plugins::copyFileDurably(
            filePath, payloadPath, nullptr, talv::plugins::DurablePlacement::Replace, nullptr, &failedAt)) {
        return fail(result,
            failedAt == talv::plugins::DurableStep::Place
                ? QStringLiteral("Could not finalize print file in spool directory.")
                : QStringLiteral("Could not copy print file into spool directory."));
    }

    const QFileInfo payload(payloadPath);
    // Set before the sidecar exists, so the failure branch below has to reset the result and not
    // just add an error.
    result.ok = true;
    // Drops just the last suffix, so the job id is the payload name without ".pdf" or the like and
    // inherits its uniqueness from the UUID.
    result.jobId = payload.completeBaseName();
    result.outputPath = payloadPath;
    result.metadata.insert(QStringLiteral("backendId"), BACKEND_ID);
    result.metadata.insert(QStringLiteral("printerId"), printerId);
    result.metadata.insert(QStringLiteral("copies"), settings.copies);
    result.metadata.insert(QStringLiteral("dpi"), settings.dpi);
    result.metadata.insert(QStringLiteral("sourcePath"), filePath);
    // Measured on the spooled copy, not on the source, which may change after the copy.
    result.metadata.insert(QStringLiteral("payloadSizeBytes"), payload.size());

    const QString sidecarPath = payloadPath + SIDECAR_SUFFIX;
    if (!writeJobMetadata(sidecarPath, printerId, filePath, settings, result)) {
        // Without its sidecar a payload is no job: leave nothing behind.
        QFile::remove(payloadPath);
        // Clears ok, the job id and the paths, which would otherwise point at the payload just
        // removed.
        result.reset();
        return fail(result, QStringLiteral("Could not write file print spool job metadata."));
    }
    // Added after the write has succeeded, so this key names a sidecar that was written.
    result.metadata.insert(QStringLiteral("jobMetadataPath"), sidecarPath);
    return true;
}

// The UTC time has fixed-width fields from year to millisecond, so names sort by time; the UUID
// separates jobs made within the same millisecond. All four parts go into one arg() call, which
// fills the places in a single pass, so a suffix such as "%1" is not taken for a placeholder.
QString FilePrintBackend::nextOutputPath(const QString &printerId, const QString &filePath) const
{
    QString suffix = QFileInfo(filePath).suffix();
    if (suffix.isEmpty()) {
        suffix = QStringLiteral("print");
    }
    const QString name
        = QStringLiteral("%1-%2-%3.%4")
              .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmsszzzZ")),
                  safeFileComponent(printerId), QUuid::createUuid().toString(QUuid::WithoutBraces), suffix);
    return QDir(mSpoolDirectory).filePath(name);
}

// Expects a result already filled by printFile(): job id, output path and payload size are read
// from it, and a missing size is written as 0. Returns false when the file could not be written.
bool FilePrintBackend::writeJobMetadata(const QString &sidecarPath, const QString &printerId,
    const QString &sourcePath, const PrintSettings &settings, const PrintResult &result) const
{
    const QString payloadFileName = QFileInfo(result.outputPath).fileName();
    QJsonObject job;
    job.insert(QStringLiteral("format"), JOB_FORMAT);
    job.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    job.insert(QStringLiteral("jobId"), result.jobId);
    job.insert(QStringLiteral("backendId"), BACKEND_ID);
    job.insert(QStringLiteral("printerId"), printerId);
    job.insert(QStringLiteral("sourcePath"), sourcePath);
    job.insert(QStringLiteral("outputPath"), result.outputPath);
    job.insert(QStringLiteral("payloadPath"), result.outputPath);
    job.insert(QStringLiteral("payloadFileName"), payloadFileName);
    job.insert(QStringLiteral("payloadSizeBytes"),
        result.metadata.value(QStringLiteral("payloadSizeBytes"), qint64(0)).toLongLong());
    // Constant, because printFile() calls this after the payload is in place.
    job.insert(QStringLiteral("payloadReady"), true);
    job.insert(QStringLiteral("copies"), settings.copies);
    job.insert(QStringLiteral("dpi"), settings.dpi);
    job.insert(QStringLiteral("mediaId"), settings.mediaId);
    job.insert(QStringLiteral("colorMode"), settings.colorMode);
    job.insert(QStringLiteral("options"), QJsonObject::fromVariantMap(settings.options));

    return talv::plugins::writeFileDurably(sidecarPath, QJsonDocument(job).toJson(QJsonDocument::Indented));
}

// For example "File Spool #2" becomes "file spool #2", and each unsafe run then turns into one
// hyphen, giving "file-spool-2". "***" becomes "-", then nothing, and so "unknown". Hyphens
// already in the text are kept, so "a- b" gives "a--b".
QString FilePrintBackend::safeFileComponent(const QString &text)
{
    static const QRegularExpression unsafeRun(QStringLiteral("[^a-z0-9._-]+"));
    // Must come before the replacement, whose pattern accepts lower-case letters and would turn
    // capitals into hyphens.
    QString safe = text.toLower();
    safe.replace(unsafeRun, QStringLiteral("-"));
    safe = safe.trimmed();
    while (safe.startsWith(QLatin1Char('-'))) {
        safe.remove(0, 1);
    }
    while (safe.endsWith(QLatin1Char('-'))) {
        safe.chop(1);
    }
    return safe.isEmpty() ? QStringLiteral("unknown") : safe;
}

} // namespace talv::print
