/*
 * Writes a folder that holds a ticket with its checks, sample, data file, label document, version
 * snapshot, README and a manifest of hashes. All refusals that can be known early come before the
 * user is asked for a folder. PackageWriter then lists each file as it is written, and that list
 * feeds the README and the manifest, so the order of the steps matters: data before document, both
 * before the snapshot, the README after them and the manifest last. A failure warns once and
 * stops, leaving the folder with what was written so far and nothing rolled back.
 */
#include "production/ProductionPackage.h"

#include "production/ProductionDataFiles.h"
#include "production/ProductionHost.h"
#include "production/ProductionPreflight.h"
#include "production/ProductionPrompter.h"
#include "production/ProductionQueue.h"
#include "production/ProductionReadiness.h"
#include "production/ProductionReports.h"
#include "production/ProductionTexts_p.h"
#include "production/ProductionTicket.h"
#include "production/TicketActionContext.h"
#include "production/VersionSnapshot.h"
#include "production/VersionSnapshotRecord.h"

#include "automation/QueueJobActions.h"
#include "format/XmlLabelParser.h"
#include "format/XmlLabelVidavav.h"
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "model/Model.h"
#include "model/ModelImageObject.h"
#include "operators/ToolFiles.h"

#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/PluginGuard.h>
#include <talv/plugins/RegularFile.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <memory>

namespace quorvel::production {

namespace {

// The package being written: its folder, the names listed so far, and the first failure.
class PackageWriter
{
public:
    // The folder need not exist yet: the writer is made before mkdir so that its fail() can report
    // a folder that could not be created.
    PackageWriter(QWidget *parent, const QDir &folder)
        : mParent(parent)
        , mFolder(folder)
    { }

    QString folderPath() const { return mFolder.absolutePath(); }
    QString filePath(const QString &name) const { return mFolder.absoluteFilePath(name); }
    // Names appear in the order of writing and are added after success, so the list holds no file
    // whose writing failed.
    const QStringList &files() const { return mFiles; }

    // Writes and lists the file; on failure warns with the message and the package folder.
    bool write(const QString &name, const QByteArray &bytes, const QString &failure)
    {
        // The failure text must carry a "%1", which receives the package folder here but the
        // source path in copy(). fail() returns false, so callers can chain writes with || and
        // stop at the first one that fails.
        if (!operators::replaceFileContent(filePath(name), bytes))
            return fail(failure.arg(folderPath()));
        mFiles.append(name);
        return true;
    }

    // Copies a file into the package under the name, replacing one of that name.
    bool copy(const QString &source, const QString &name, const QString &failure)
    {
        const QString target = filePath(name);
        // QFile::copy does not overwrite, so a file of that name has to go first. The result of
        // remove is ignored because it is also false when there was nothing to remove; a file that
        // stays makes the copy fail.
        QFile::remove(target);
        if (!QFile::copy(source, target))
            return fail(failure.arg(source));
        mFiles.append(name);
        return true;
    }

    // The label document for the package, written so that the package alone reproduces the run:
    // every image the label links is embedded (one that cannot be read refuses the package,
    // naming it), and the merge source names the packaged data file beside it, with the kind the
    // render job reads it by (the delimiter found in a CSV file, the JSON or spreadsheet source).
    // A byte copy only when the project cannot be read here.
    bool copyDocument(const QString &source, const QString &name, const QString &dataPackageFile,
        const QString &failure)
    {
        // The project is read afresh from disk and owned here, so embedding images and changing
        // the merge source leave the document open in the window untouched.
        std::unique_ptr<model::Model> project(model::XmlLabelParser::readFile(source));
        if (!project)
            return copy(source, name, failure);

        // The whole label is checked before any image is altered. writeProductionPackage ran the
        // same check earlier, but the folder dialog came in between and this is a new reading of
        // the file.
        const QString imageProblem = unpackableImage(*project);
        if (!imageProblem.isEmpty())
            return fail(imageProblem);
        for (model::ModelObject *object : project->objectList()) {
            auto *image = dynamic_cast<model::ModelImageObject *>(object);
            // Images without a file name have no link to replace. After the check above, those
            // that remain hold a bitmap or SVG data; a bitmap is set again from itself, and an SVG
            // gets the name "%svg_", the 64 hex digits of its SHA-256 and "%". Two objects with
            // the same SVG bytes thus share one name.
            if (!image || image->filenameNode().isField() || image->filenameNode().data().isEmpty())
                continue;
            // Named by content, the embedded data and the object find each other wherever the
            // package is unpacked.
            if (!image->image().isNull())
                image->setImage(image->image());
            else
                image->setSvg(QStringLiteral("%svg_%1%").arg(QString::fromLatin1(
                                  QCryptographicHash::hash(image->svg(), QCryptographicHash::Sha256).toHex())),
                    image->svg());
        }

        // The kind is worked out from the copy in the package, so the data file must have been
        // copied before the document is written. The merge source gets the bare file name together
        // with the package folder, not the original path. When no kind is found, the project keeps
        // its own merge source.
        if (!dataPackageFile.isEmpty()) {
            const QString kind = packagedDataKind(filePath(dataPackageFile), project->merge());
            if (!kind.isEmpty())
                project->setMerge(merge::Factory::createFromProject(kind, dataPackageFile, mFolder));
        }
        QString error;
        // The writer's own reason goes on a line after the general message, which names the source
        // document.
        if (!model::XmlLabelVidavav::writeFile(project.get(), filePath(name), &error))
            return fail(failure.arg(source) + QLatin1Char('\n') + error);
        mFiles.append(name);
        return true;
    }

    // Why an image the label shows (not one a merge field names) cannot be embedded in the
    // package, or empty.
    static QString unpackableImage(const model::Model &project)
    {
        // Static because writeProductionPackage calls it before there is a package folder. It
        // stops at the first image that cannot be embedded, so a user with several such images
        // learns of them one at a time.
        for (const model::ModelObject *object : project.objectList()) {
            const auto *image = dynamic_cast<const model::ModelImageObject *>(object);
            if (!image || image->filenameNode().data().isEmpty())
                continue;
            // The files a merge field names lie beside the project, where the package is not.
            if (image->filenameNode().isField())
                return ProductionTexts::tr("The label's image field \"%1\" names image files beside the project, "
                                           "which cannot go into the production package, so the package could "
                                           "not reproduce the run.")
                    .arg(image->filenameNode().data());
            // An image passes when it reports no problem and has content of either sort. One
            // without content but also without a reported problem is refused as well, and is then
            // named by its file.
            if (image->contentProblem().isEmpty() && (!image->image().isNull() || !image->svg().isEmpty()))
                continue;
            return ProductionTexts::tr("The label's image cannot go into the production package, so the "
                                       "package could not reproduce the run:\n%1")
                .arg(image->contentProblem().isEmpty() ? image->filenameNode().data() : image->contentProblem());
        }
        return QString();
    }

    // The kind the render job reads the data file by (by its suffix; a CSV file by the delimiter
    // found on its first line); for another file, the project's own file kind, or none.
    static QString packagedDataKind(const QString &path, const merge::Merge *current)
    {
        // The packaged name keeps the suffix as the user wrote it, so it is lowered here:
        // "data-source.CSV" is treated as CSV.
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == QLatin1String("csv"))
            return csvMergeKind(readCsvDataRecords(path).delimiterName);
        if (suffix == QLatin1String("json"))
            return QStringLiteral("plugin:com.talv.plugins.datasource.json");
        if (suffix == QLatin1String("xlsx"))
            return QStringLiteral("plugin:com.talv.plugins.datasource.excel");
        // For a file such as "data-source.txt" the project's own kind is kept if it reads from a
        // file. A null merge or a kind of another type gives an empty text, which tells
        // copyDocument to leave the merge source alone.
        if (current && merge::Factory::idToType(current->id()) == merge::Factory::FileSource)
            return current->id();
        return QString();
    }

    // Always returns false, so that a failing step can report and return in one statement.
    bool fail(const QString &text)
    {
        ProductionPrompter::current().message(
            mParent, QMessageBox::Warning, ProductionTexts::tr("Production Job Ticket"), text);
        return false;
    }

private:
    QWidget *mParent;
    QDir mFolder;
    QStringList mFiles;
};

QString textFile(const QString &text)
{
    return text + QLatin1Char('\n');
}

// "<base>.<suffix as written>", or the base alone for a file without suffix.
QString packageCopyName(const QString &base, const QFileInfo &source)
{
    // The suffix is what follows the last dot: "Orders.CSV" becomes "data-source.CSV" and
    // "list.tar.gz" becomes "data-source.gz".
    const QString suffix = source.suffix();
    return suffix.isEmpty() ? base : base + QLatin1Char('.') + suffix;
}

QStringList readmeLines(const ProductionTicketForm &form, const QString &packageId, const QString &jobId,
    const QString &createdAt, bool queueable, const QStringList &files)
{
    // A ticket may have no document; the README then has an empty name on its Document line.
    model::Model *document = form.document;
    QStringList lines {
        ProductionTexts::tr("Quillmark Vidavav production package"),
        QString(),
        ProductionTexts::tr("Package ID: %1").arg(packageId),
        ProductionTexts::tr("Ticket Job ID: %1").arg(jobId),
        ProductionTexts::tr("Created UTC: %1").arg(createdAt),
        ProductionTexts::tr("Document: %1").arg(document ? document->shortName() : QString()),
        ProductionTexts::tr("Target printer: %1").arg(targetPrinterText(form.targetPrinter)),
        ProductionTexts::tr("Media: %1").arg(productionMediaText(form.customMediaText, form.mediaProfile)),
        ProductionTexts::tr("Route: %1").arg(form.routeText),
    };
    // The line is left out when the text is empty, so an unscheduled run has no schedule entry in
    // the README, whereas the manifest stores the text either way.
    const QString scheduled = scheduledAtText(form.scheduleEnabled, form.scheduleTime);
    if (!scheduled.isEmpty())
        lines.append(ProductionTexts::tr("Scheduled UTC: %1").arg(scheduled));
    lines.append(ProductionTexts::tr("Estimated labels: %1 / 5000").arg(computeEstimatedLabelCount(form)));
    lines.append(ProductionTexts::tr("Readiness: %1")
                     .arg(queueable ? QStringLiteral("queueable") : QStringLiteral("blocked")));
    lines.append(QString());
    lines.append(ProductionTexts::tr("Included files:"));
    // The list was taken before the README was written, so its own name is added by hand below.
    // The manifest is not listed but is named under "Integrity".
    for (const QString &file : files)
        lines.append(QStringLiteral("- ") + file);
    lines.append(QStringLiteral("- README.txt"));
    lines.append(QString());
    lines << ProductionTexts::tr("Integrity:")
          << ProductionTexts::tr(
                 "- manifest.json contains file sizes and SHA-256 hashes for the package files.")
          << ProductionTexts::tr(
                 "- production-ticket.json and manifest.json contain structured preflight checks.")
          << ProductionTexts::tr(
                 "- preflight.json contains the standalone production checks for operators and support.")
          << ProductionTexts::tr(
                 "- version-snapshot.json records the app/document/data identity for traceability.")
          << QString() << ProductionTexts::tr("Operator workflow:")
          << ProductionTexts::tr("1. Check readiness.txt before printing.")
          << ProductionTexts::tr("2. Review preflight.json before printing or queueing.")
          << ProductionTexts::tr("3. Use production-ticket.json as the production handoff/job source.")
          << ProductionTexts::tr("4. Keep version-snapshot.json with the job archive for traceability.")
          << ProductionTexts::tr(
                 "5. Use label-document.* and data-source.* when present to reproduce the run.");
    return lines;
}

} // namespace

void writeProductionPackage(const TicketActionContext &context)
{
    ProductionPrompter &prompter = ProductionPrompter::current();
    // The form is fetched once and used throughout, so its values are the same in every file of
    // the package even though dialogs open in between. The document is held by pointer and is
    // still the live one.
    const ProductionTicketForm form = context.form();
    model::Model *document = form.document;

    // A package reproduces a run; one whose data file cannot be read would reproduce nothing.
    const QString dataProblem = dataFileProblem(form.dataFilePath, context.pluginManager);
    // An empty data path gives no problem: a label without data can be packaged.
    if (!dataProblem.isEmpty()) {
        prompter.message(context.dialog, QMessageBox::Warning, ProductionTexts::tr("Production Job Ticket"),
            dataProblem + QLatin1Char('\n') + ProductionTexts::tr("No production package was saved."));
        return;
    }

    // Nor one whose manifest would count other records than the copied file holds.
    const QString changed = recordTotalChangedText(form, context.pluginManager);
    if (!changed.isEmpty()) {
        prompter.message(context.dialog, QMessageBox::Warning, ProductionTexts::tr("Production Job Ticket"),
            changed + QLatin1Char(' ') + ProductionTexts::tr("The ticket has been read again; check it and save again.")
                + QLatin1Char('\n') + ProductionTexts::tr("No production package was saved."));
        // The refresh callback may be empty. The save is not tried again after it, so the user
        // sees the new totals before starting over.
        if (context.refreshTicket)
            context.refreshTicket();
        return;
    }

    // Nor one whose label shows an image that cannot travel with it.
    if (document && !document->fileName().trimmed().isEmpty() && !document->isModified()) {
        // This applies to a document that has a file and no unsaved changes, the same state in
        // which it is copied below. A project that cannot be read is no obstacle here, because
        // copyDocument falls back to a byte copy for it.
        const std::unique_ptr<model::Model> project(model::XmlLabelParser::readFile(document->fileName().trimmed()));
        const QString imageProblem = project ? PackageWriter::unpackableImage(*project) : QString();
        if (!imageProblem.isEmpty()) {
            prompter.message(context.dialog, QMessageBox::Warning, ProductionTexts::tr("Production Job Ticket"),
                imageProblem + QLatin1Char('\n') + ProductionTexts::tr("No production package was saved."));
            return;
        }
    }

    const QString stem = sanitizeFileStem(document, QStringLiteral("production-package"));
    const QString chosen = prompter.existingFolder(context.dialog,
        ProductionTexts::tr("Select Production Package Folder"), QDir::homePath(), QFileDialog::ShowDirsOnly);
    // An empty answer means the dialog was cancelled, so the command ends without a message and
    // with nothing written.
    if (chosen.isEmpty())
        return;
    const QString parentFolder = QDir(chosen).absolutePath();
    // The time goes down to the second and is in UTC, so names of one stem sort by when they were
    // made and do not shift with the local clock.
    const QString name
        = QStringLiteral("%1-production-package-%2")
              .arg(stem, QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // Just the last part of the returned path is kept, since mkdir creates one level directly
    // below the chosen folder.
    const QString packageName = QFileInfo(uniqueQueueTargetPath(parentFolder, name)).fileName();
    const QDir parentDir(parentFolder);
    PackageWriter package(context.dialog, QDir(parentDir.filePath(packageName)));
    // mkdir also fails when the folder already exists, so a package is not mixed with files that
    // were there before.
    if (!parentDir.mkdir(packageName)) {
        package.fail(ProductionTexts::tr("Could not create production package folder:\n%1")
                         .arg(parentDir.filePath(packageName)));
        return;
    }

    // The ticket is built before the other files because its jobId is repeated in the snapshot,
    // the README and the manifest. The package id and creation time are likewise made once, so
    // these files can be matched with one another.
    const QJsonObject ticket = buildProductionTicket(form);
    const QString packageId = newRecordId();
    const QString createdAt = isoUtcNow();
    const QString jobId = ticket.value(QStringLiteral("jobId")).toString();
    const QString packageFailure = ProductionTexts::tr("Could not write production package:\n%1");
    // If the ticket cannot be written, the second write is not tried, and the user sees one
    // warning.
    if (!package.write(
            QStringLiteral("production-ticket.json"), operators::indentedJson(ticket), packageFailure)
        || !package.write(QStringLiteral("readiness.txt"), textFile(productionReadinessText(form)).toUtf8(),
            packageFailure))
        return;
    if (!package.write(QStringLiteral("preflight.json"),
            operators::indentedJson(buildProductionPreflight(form)),
            ProductionTexts::tr("Could not write package preflight:\n%1")))
        return;

    QJsonObject sourcePaths;
    const QString documentPath = document ? document->fileName().trimmed() : QString();
    const QString dataPath = form.dataFilePath.trimmed();
    // The original paths are recorded even when empty or when the file is not copied, as with a
    // document that has unsaved changes. The packaged names are added further down for files that
    // were copied.
    sourcePaths.insert(QStringLiteral("documentOriginalPath"), documentPath);
    sourcePaths.insert(QStringLiteral("dataOriginalPath"), dataPath);

    const QString sample = form.dataSampleText.trimmed();
    // A sample that is empty after trimming produces no file, and since the name is then not
    // listed, the README and manifest do not mention it.
    if (!sample.isEmpty()
        && !package.write(QStringLiteral("data-sample.txt"), textFile(sample).toUtf8(),
            ProductionTexts::tr("Could not write data sample in production package:\n%1")))
        return;

    QString dataPackageFile;
    const QFileInfo dataFile(dataPath);
    // The copied name stays empty when there is no data file, and later steps take that as the
    // sign that no data is in the package.
    if (!dataPath.isEmpty() && dataFile.isFile()) {
        dataPackageFile = packageCopyName(QStringLiteral("data-source"), dataFile);
        if (!package.copy(dataPath, dataPackageFile,
                ProductionTexts::tr("Could not copy data source into production package:\n%1")))
            return;
    }

    QString documentPackageFile;
    const QFileInfo documentFile(documentPath);
    // With unsaved changes the file on disk differs from the label the ticket describes, so it is
    // left out. The package is still saved, without a label-document file and without
    // documentPackageFile in the manifest.
    if (!documentPath.isEmpty() && document && !document->isModified() && documentFile.isFile()) {
        documentPackageFile = packageCopyName(QStringLiteral("label-document"), documentFile);
        if (!package.copyDocument(documentPath, documentPackageFile, dataPackageFile,
                ProductionTexts::tr("Could not copy label document into production package:\n%1")))
            return;
    }

    // The snapshot takes the packaged file names, so it can be built once both copies are done.
    // The same object goes into its own file and into the manifest.
    const QJsonObject snapshot = buildVersionSnapshotJson(
        form, packageId, jobId, createdAt, documentPackageFile, dataPackageFile, package.folderPath());
    if (!package.write(QStringLiteral("version-snapshot.json"), operators::indentedJson(snapshot),
            ProductionTexts::tr("Could not write version snapshot in production package:\n%1")))
        return;

    // A blocked ticket does not prevent the package; the state is recorded. It is evaluated once,
    // so the README and the manifest give the same answer.
    const bool queueable = evaluateProductionReadiness(form).isQueueable();
    const QStringList readme = readmeLines(form, packageId, jobId, createdAt, queueable, package.files());
    if (!package.write(QStringLiteral("README.txt"), textFile(readme.join(QLatin1Char('\n'))).toUtf8(),
            ProductionTexts::tr("Could not write package README:\n%1")))
        return;

    if (!documentPackageFile.isEmpty())
        sourcePaths.insert(QStringLiteral("documentPackageFile"), documentPackageFile);
    if (!dataPackageFile.isEmpty())
        sourcePaths.insert(QStringLiteral("dataPackageFile"), dataPackageFile);

    QJsonArray details;
    // Runs after the README, the last listed file, so the sizes and hashes describe the files as
    // they lie in the folder. Details are appended in the order of the list, so entry i of
    // "fileDetails" belongs to entry i of "files".
    for (const QString &file : package.files()) {
        const QString path = package.filePath(file);
        QFile in;
        // The open handle supplies the size, while the hash is computed from the path. A file that
        // can no longer be opened ends the run before a manifest exists.
        if (!talv::plugins::openRegularFile(path, in)) {
            package.fail(ProductionTexts::tr("Could not verify package file:\n%1").arg(path));
            return;
        }
        const QString digest = fileSha256Hex(path);
        // An empty digest is taken as a failure to hash; an empty file would still have a digest
        // of 64 hex digits.
        if (digest.isEmpty()) {
            package.fail(ProductionTexts::tr("Could not hash package file:\n%1").arg(path));
            return;
        }
        QJsonObject entry;
        entry.insert(QStringLiteral("name"), file);
        entry.insert(QStringLiteral("sizeBytes"), in.size());
        entry.insert(QStringLiteral("sha256"), digest);
        details.append(entry);
    }

    QJsonObject manifest;
    manifest.insert(QStringLiteral("format"), QStringLiteral("TALV_PRODUCTION_PACKAGE"));
    manifest.insert(QStringLiteral("schemaVersion"), QStringLiteral("1.0"));
    manifest.insert(QStringLiteral("packageId"), packageId);
    manifest.insert(QStringLiteral("jobId"), jobId);
    manifest.insert(QStringLiteral("createdAt"), createdAt);
    manifest.insert(QStringLiteral("product"), QStringLiteral("Quillmark Vidavav"));
    manifest.insert(QStringLiteral("document"), document ? document->shortName() : QString());
    manifest.insert(QStringLiteral("targetPrinter"), form.targetPrinter);
    manifest.insert(QStringLiteral("route"), productionRouteName(form.routeIndex));
    manifest.insert(QStringLiteral("scheduledAt"), scheduledAtText(form.scheduleEnabled, form.scheduleTime));
    // The printer name is looked up in the ticket's plug-in map; when it is not there, the four
    // printer entries below are left out.
    if (talv::plugins::IPrinterProfilePlugin *plugin
        = form.printerPlugins.value(form.targetPrinter, nullptr)) {
        // A plug-in that throws describes nothing: the manifest names the printer alone.
        talv::plugins::PrinterProfile profile;
        talv::plugins::PrinterCapabilities capabilities;
        // Both calls share one guard, and the values are inserted after it has succeeded. A
        // plug-in that throws in capabilities() therefore also loses the profile values already
        // fetched, so the manifest has all four entries or none.
        if (talv::plugins::guardPluginCall([&] {
                profile = plugin->defaultProfile(form.targetPrinter);
                capabilities = plugin->capabilities(form.targetPrinter);
            })) {
            manifest.insert(QStringLiteral("printerProfileId"), profile.id);
            manifest.insert(QStringLiteral("printerColorMode"), profile.colorMode);
            manifest.insert(QStringLiteral("printerDpi"), profile.dpi);
            manifest.insert(QStringLiteral("printerWhiteChannel"), capabilities.whiteChannel);
        }
    }
    manifest.insert(QStringLiteral("quantity"), form.quantity);
    manifest.insert(QStringLiteral("operator"), form.operatorText.trimmed());
    manifest.insert(QStringLiteral("media"), productionMediaText(form.customMediaText, form.mediaProfile));
    manifest.insert(QStringLiteral("mediaProfile"), buildMediaProfileJson(form));
    const QJsonObject sheetFeed = buildSheetFeedJson(form);
    // An empty object is omitted, so a reader of the manifest has to treat "sheetFeed" and "color"
    // as optional keys.
    if (!sheetFeed.isEmpty())
        manifest.insert(QStringLiteral("sheetFeed"), sheetFeed);
    const QJsonObject color = buildMediaColorManagementJson(form.mediaProfile);
    if (!color.isEmpty())
        manifest.insert(QStringLiteral("color"), color);
    manifest.insert(QStringLiteral("selectedRecordCount"), computeSelectedRecordCount(form));
    manifest.insert(QStringLiteral("estimatedLabelCount"), computeEstimatedLabelCount(form));
    manifest.insert(QStringLiteral("shortRunLimit"), kShortRunLimit);
    manifest.insert(QStringLiteral("readinessStatus"),
        queueable ? QStringLiteral("queueable") : QStringLiteral("blocked"));
    manifest.insert(QStringLiteral("preflight"), buildProductionPreflight(form));
    manifest.insert(QStringLiteral("versionSnapshot"), snapshot);
    manifest.insert(QStringLiteral("files"), QJsonArray::fromStringList(package.files()));
    manifest.insert(QStringLiteral("fileDetails"), details);
    manifest.insert(QStringLiteral("sourcePaths"), sourcePaths);

    // Written past package.write on purpose of the list: the manifest holds the hashes of the
    // others and cannot contain its own, so its name appears in neither "files" nor "fileDetails".
    if (!operators::replaceFileContent(
            package.filePath(QStringLiteral("manifest.json")), operators::indentedJson(manifest))) {
        package.fail(ProductionTexts::tr("Could not write package manifest:\n%1").arg(package.folderPath()));
        return;
    }
    // Reached when every step has succeeded. context.host must be set by the caller, as it is used
    // without a test, while a host that has no status bar service ignores the call.
    context.host->status(ProductionTexts::tr("Production package saved"));
    prompter.message(context.dialog, QMessageBox::Information, ProductionTexts::tr("Production Job Ticket"),
        ProductionTexts::tr("Production package saved in:\n%1").arg(package.folderPath()));
}

} // namespace quorvel::production
