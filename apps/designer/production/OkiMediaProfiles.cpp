/*
 * Fills the Media combo box from the target printer's plug-in and manages the folder that holds
 * external OKI media files. Each entry carries its whole MediaProfile as item data, so the box
 * itself remembers the chosen medium between refills. Opening the folder and copying the example
 * both create that folder first and stop with a warning when that fails. A successful copy runs
 * the same refill again, then the caller's refresh callback. Questions, messages and folder
 * opening go through the current ProductionPrompter.
 */
#include "production/OkiMediaProfiles.h"

#include "production/ProductionPreflight.h"
#include "production/ProductionPrompter.h"
#include "production/ProductionTexts_p.h"

#include "widgets/PlainText.h"
#include <talv/plugins/IPrinterProfilePlugin.h>
#include <talv/plugins/PluginGuard.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalBlocker>
#include <QUrl>

namespace quorvel::production {

namespace {

const QString kExampleName = QStringLiteral("oki-cmyk-sheet-media.example.json");

// Translated at each call; a constant at namespace scope would be built before main() could
// install a translator.
QString title()
{
    return ProductionTexts::tr("OKI Media Profiles");
}

// The folder, created with its parents; empty when there is none or it cannot be made.
QString preparedFolder()
{
    const QString folder = okiMediaProfilesFolder();
    // mkpath also succeeds for a folder that already exists, so repeated calls do no harm.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    return folder;
}

// The id comes first and is shown even when empty; the other lines appear only when they have a
// value. A profile with just a material gives two lines.
QString mediaToolTip(const talv::plugins::MediaProfile &profile)
{
    QStringList lines { profile.id };
    if (!profile.material.isEmpty())
        lines.append(ProductionTexts::tr("Material: %1").arg(profile.material));
    const QString type = profile.properties.value(QStringLiteral("mediaType")).toString();
    if (!type.isEmpty())
        lines.append(ProductionTexts::tr("Type: %1").arg(type));
    const QString source = profile.properties.value(QStringLiteral("sourceFile")).toString();
    if (!source.isEmpty())
        lines.append(ProductionTexts::tr("Source: %1").arg(source));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void loadExternalOkiMediaProfiles(
    QComboBox *media, const PrinterPluginMap &printerPlugins, QComboBox *targetPrinter, QLabel *status)
{
    // Must be read before clear() below drops the item data. An empty box yields an invalid
    // variant, hence an empty id and no attempt to restore a selection.
    const QVariant current = media->currentData();
    const QString rememberedId = current.canConvert<talv::plugins::MediaProfile>()
        ? current.value<talv::plugins::MediaProfile>().id
        : QString();

    int externalCount = 0;
    {
        // Lives only for this block: clearing, adding and selecting would otherwise each announce
        // index changes from a half-filled list. Callers that depend on the medium must refresh
        // themselves afterwards.
        const QSignalBlocker blocker(media);
        media->clear();
        const QString model = targetPrinter->currentText();
        if (talv::plugins::IPrinterProfilePlugin *plugin = printerPlugins.value(model, nullptr)) {
            QList<talv::plugins::MediaProfile> profiles;
            // The list is declared outside the guarded call, so it stays empty if the call ends
            // before assigning it, and "Custom media" is offered instead.
            talv::plugins::guardPluginCall([&] { profiles = plugin->mediaProfiles(model); });
            for (const talv::plugins::MediaProfile &profile : std::as_const(profiles)) {
                const bool external
                    = profile.properties.value(QStringLiteral("externalOkiMediaProfile")).toBool();
                const QString text
                    = external ? ProductionTexts::tr("%1 (external)").arg(profile.name) : profile.name;
                media->addItem(text, QVariant::fromValue(profile));
                media->setItemData(media->count() - 1, plainToolTip(mediaToolTip(profile)), Qt::ToolTipRole);
                if (external)
                    ++externalCount;
            }
        }
        if (media->count() == 0) {
            media->addItem(
                ProductionTexts::tr("Custom media"), QVariant::fromValue(talv::plugins::MediaProfile()));
        } else if (!rememberedId.isEmpty()) {
            // Matching is by id, so a renamed profile is still found, and the first of several
            // equal ids wins. Without a match, the selection stays as filling the list left it.
            for (int index = 0; index < media->count(); ++index) {
                if (media->itemData(index).value<talv::plugins::MediaProfile>().id == rememberedId) {
                    media->setCurrentIndex(index);
                    break;
                }
            }
        }
    }

    const QString folder = okiMediaProfilesFolder();
    // Zero also covers a printer without a plug-in. Below, the count is substituted before the
    // path, so a "%1" inside a folder name is left alone.
    if (externalCount == 0)
        status->setText(ProductionTexts::tr("No external OKI media profile loaded. Folder: %1").arg(folder));
    else
        status->setText(
            ProductionTexts::tr("%1 external profile(s) loaded from %2").arg(externalCount).arg(folder));
}

void openOkiMediaProfilesFolder(QWidget *parent)
{
    const QString folder = preparedFolder();
    if (folder.isEmpty()) {
        ProductionPrompter::current().message(parent, QMessageBox::Warning, title(),
            ProductionTexts::tr("Could not prepare OKI media profiles folder."));
        return;
    }
    ProductionPrompter::current().openUrl(QUrl::fromLocalFile(folder));
}

// Builds paths as text only, without looking at the disk. For "/opt/app/bin" the base is
// "/opt/app", and the candidates start with "/opt/app/PlugIns", "/opt/app/bin/../PlugIns" and
// "/opt/app/lib". The first two can differ when the program's folder is a symbolic link, since the
// second leaves ".." to the file system.
QStringList okiMediaExampleCandidates(const QString &applicationFolder)
{
    // Inside a bundle the program's folder is "MacOS" and its parent "Contents"; elsewhere the
    // parent is the installation prefix. Either way the base is the parent folder.
    const QDir application(applicationFolder);
    const QString base = QDir::cleanPath(application.filePath(QStringLiteral("..")));
    const QString bundled = QStringLiteral("PlugIns/printer_oki/examples/") + kExampleName;
    return {
        QDir(base).filePath(bundled),
        application.filePath(QStringLiteral("../") + bundled),
        QDir(base).filePath(
            QStringLiteral("lib/talv-quillmark/plugins/libtalv_plugin_printer_oki/examples/") + kExampleName),
    };
}

void copyOkiMediaProfileExample(QWidget *parent, QComboBox *media, const PrinterPluginMap &printerPlugins,
    QComboBox *targetPrinter, QLabel *status, const std::function<void()> &refreshTicket)
{
    ProductionPrompter &prompter = ProductionPrompter::current();
    const QString folder = preparedFolder();
    if (folder.isEmpty()) {
        prompter.message(parent, QMessageBox::Warning, title(),
            ProductionTexts::tr("Could not prepare OKI media profiles folder."));
        return;
    }

    QString example;
    // The first regular file wins; a directory of that name is passed over.
    for (const QString &candidate : okiMediaExampleCandidates(QCoreApplication::applicationDirPath())) {
        if (QFileInfo(candidate).isFile()) {
            example = candidate;
            break;
        }
    }
    if (example.isEmpty()) {
        prompter.message(parent, QMessageBox::Warning, title(),
            ProductionTexts::tr("The bundled OKI media profile example was not found."));
        return;
    }

    const QString target = QDir(folder).filePath(kExampleName);
    if (QFileInfo::exists(target)) {
        const QMessageBox::StandardButton answer = prompter.question(parent, title(),
            ProductionTexts::tr("The example already exists. Replace it?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        // Closing the box gives NoButton, which counts as a refusal and leaves the existing file
        // untouched.
        if (answer != QMessageBox::Yes)
            return;
        // QFile::copy never overwrites, so the old file has to go first.
        QFile::remove(target);
    }
    if (!QFile::copy(example, target)) {
        prompter.message(parent, QMessageBox::Warning, title(),
            ProductionTexts::tr("Could not copy the OKI media profile example."));
        return;
    }
    // Only after the copy is in place, so that the plug-in is asked again with the new file
    // present. The refill is silent, which is why the ticket refresh has to follow it.
    loadExternalOkiMediaProfiles(media, printerPlugins, targetPrinter, status);
    // Calling an empty std::function would throw, so callers may pass none.
    if (refreshTicket)
        refreshTicket();
    prompter.message(
        parent, QMessageBox::Information, title(), ProductionTexts::tr("Example copied to:\n%1").arg(target));
}

} // namespace quorvel::production
