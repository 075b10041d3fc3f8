/*
 * Shows the plug-ins found in a list of search folders as table rows and lets the user switch,
 * delete and install them. The refresh is the centre: it replaces the plug-in manager, scans and
 * loads folder by folder, keeps the results in mEntries and builds one row for each. Switching,
 * deleting and installing change folders on disk and then refresh, so the table is rebuilt rather
 * than patched. Plug-in messages run from the context through the logger into the log pane, which
 * must therefore exist before the first scan and outlive the manager.
 */
#include "PluginManagerDialog.h"

#include "PluginFolders.h"
#include "pluginhost/PluginDisplayName.h"
#include "widgets/PlainText.h"
#include "widgets/TableColumns.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTime>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace quorvel {

using talv::plugins::PluginManager;

namespace {

// One display entry per plug-in state. The text is the untranslated source string; it is
// translated at lookup, so the language in use at that moment counts.
struct StateRow
{
    PluginManager::State state;
    const char *text;
    int red, green, blue;
};

// Searched by state value, not by index, so the order of the rows is free. A state without a row
// is shown as "Unknown" in the default text colour.
const StateRow kStates[] = {
    { PluginManager::Discovered, QT_TRANSLATE_NOOP("quorvel::PluginManagerDialog", "Discovered"), 21, 101,
        192 },
    { PluginManager::Incompatible, QT_TRANSLATE_NOOP("quorvel::PluginManagerDialog", "Incompatible"), 198, 40,
        40 },
    { PluginManager::MissingDependency,
        QT_TRANSLATE_NOOP("quorvel::PluginManagerDialog", "Missing dependency"), 198, 40, 40 },
    { PluginManager::MissingBinary, QT_TRANSLATE_NOOP("quorvel::PluginManagerDialog", "Missing binary"), 198,
        40, 40 },
    { PluginManager::LoadFailed, QT_TRANSLATE_NOOP("quorvel::PluginManagerDialog", "Load failed"), 198, 40,
        40 },
    { PluginManager::Disabled, QT_TRANSLATE_NOOP("quorvel::PluginManagerDialog", "Disabled"), 117, 117, 117 },
    { PluginManager::Loaded, QT_TRANSLATE_NOOP("quorvel::PluginManagerDialog", "Loaded"), 46, 125, 50 },
};

// The order must match the header labels set in build(), and ColumnCount must stay last because it
// sets the number of table columns.
enum Column {
    StateColumn,
    NameColumn,
    TypeColumn,
    VersionColumn,
    VendorColumn,
    CapabilitiesColumn,
    DependenciesColumn,
    PathColumn,
    ActionsColumn,
    ColumnCount
};

// A linked plug-in folder goes as a link: what it points at is not the user's to lose here.
bool removeFolderOrLink(const QString &path)
{
    const QFileInfo info(path);
    // Tested before exists(), which follows the link: a link whose target is gone would otherwise
    // count as already removed and stay on disk.
    if (info.isSymLink())
        return QFile::remove(path);
    // A path that is not there counts as removed, so callers can clear leftovers without checking
    // for them first.
    return !info.exists() || QDir(path).removeRecursively();
}

} // namespace

void PluginManagerDialog::DialogLogger::info(const QString &message)
{
    // The level words are padded to six characters in all three methods, so that the messages
    // start at the same offset.
    mDialog->log(QStringLiteral("INFO  ") + message);
}

void PluginManagerDialog::DialogLogger::warning(const QString &message)
{
    mDialog->log(QStringLiteral("WARN  ") + message);
}

void PluginManagerDialog::DialogLogger::error(const QString &message)
{
    mDialog->log(QStringLiteral("ERROR ") + message);
}

PluginManagerDialog::PluginManagerDialog(QWidget *parent)
    : PluginManagerDialog(
        pluginManagerSearchPaths(QCoreApplication::applicationDirPath(), userPluginsFolder()),
        userPluginsFolder(), parent)
{ }

PluginManagerDialog::PluginManagerDialog(
    const QStringList &searchPaths, const QString &userPluginsPath, QWidget *parent)
    : QDialog(parent)
    , mSearchPaths(searchPaths)
    , mUserPluginsPath(userPluginsPath)
{
    // The order matters: refresh() writes to the table and the log pane that build() makes, and
    // hands the new manager the context, which in turn needs the logger.
    build();
    mLogger = new DialogLogger(this);
    mContext = new DialogPluginContext(mLogger);
    refresh();
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

PluginManagerDialog::~PluginManagerDialog()
{
    mEntries.clear();
    // Shutting the plug-ins down still logs into the pane.
    delete mManager;
    // The context and the logger go only after the manager, which was created with that context
    // and whose plug-ins may still log through it. The log pane is a child widget, deleted later
    // by the base class, so it is still there for those last lines.
    mManager = nullptr;
    delete mContext;
    delete mLogger;
}

void PluginManagerDialog::build()
{
    setWindowTitle(tr("Plugin Manager"));
    resize(1000, 580);

    auto *installButton = new QPushButton(tr("Install Plugin…"), this);
    installButton->setToolTip(tr("Install a plugin from a local directory"));
    connect(installButton, &QPushButton::clicked, this, &PluginManagerDialog::installPlugin);
    auto *folderButton = new QPushButton(tr("Open Plugins Folder"), this);
    folderButton->setToolTip(tr("Open the user plugins directory in Finder"));
    connect(folderButton, &QPushButton::clicked, this, &PluginManagerDialog::openPluginsFolder);
    auto *topRow = new QHBoxLayout();
    topRow->addWidget(installButton);
    topRow->addWidget(folderButton);
    topRow->addStretch(1);

    mTable = new QTableWidget(0, ColumnCount, this);
    mTable->setHorizontalHeaderLabels({ tr("State"), tr("Plugin"), tr("Type"), tr("Version"), tr("Vendor"),
        tr("Capabilities"), tr("Dependencies"), tr("Path"), tr("Actions") });
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->setAlternatingRowColors(true);
    mTable->verticalHeader()->setVisible(false);
    // Rows as high as the "Actions" button they hold, so that it is not cut.
    {
        // The probe is never shown. It carries the same text and popup mode as the real row
        // buttons, so its size hints are theirs; keep it in step with addPluginRow.
        QToolButton probe;
        probe.setText(tr("Actions ▾"));
        probe.setPopupMode(QToolButton::InstantPopup);
        mTable->verticalHeader()->setMinimumSectionSize(probe.minimumSizeHint().height());
        // Takes the larger of the style's row height and the button plus two pixels: with a
        // default of 24 and a button of 26 the rows become 28 high.
        mTable->verticalHeader()->setDefaultSectionSize(
            qMax(mTable->verticalHeader()->defaultSectionSize(), probe.sizeHint().height() + 2));
    }
    mTable->horizontalHeader()->setStretchLastSection(true);

    mLogView = new QTextEdit(this);
    mLogView->setReadOnly(true);
    mLogView->setMinimumHeight(100);
    mLogView->setMaximumHeight(130);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The action role gives the button no closing effect: only Close emits rejected and ends the
    // dialog.
    QPushButton *refreshButton = buttons->addButton(tr("Refresh"), QDialogButtonBox::ActionRole);
    connect(refreshButton, &QPushButton::clicked, this, &PluginManagerDialog::refresh);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(topRow);
    layout->addWidget(mTable);
    layout->addWidget(mLogView);
    layout->addWidget(buttons);
}

void PluginManagerDialog::log(const QString &message)
{
    // Both values go in with one arg() call, so a "%1" inside the message is left as it is. A line
    // reads "[14:05:09] INFO  ready".
    mLogView->append(
        QStringLiteral("[%1] %2").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), message));
}

void PluginManagerDialog::refresh()
{
    // Dropping the rows also drops their "Actions" buttons and menus; the entries must go too,
    // since addPluginRow looks for dependents in them.
    mTable->setRowCount(0);
    mLogView->clear();
    mEntries.clear();

    // The previous manager's plug-ins shut down now, so their lines open the fresh log.
    PluginManager *previous = mManager;
    // The member is switched to the new manager before the old one is deleted, so it does not
    // point at a dead object while the old plug-ins shut down.
    mManager = new PluginManager(mContext);
    delete previous;

    for (const QString &path : qAsConst(mSearchPaths)) {
        log(tr("Scanning %1").arg(path));
        QList<PluginInfo> scanned = mManager->scanDirectory(QDir(path));
        if (scanned.isEmpty())
            log(tr("No plugins found in %1").arg(path));
        // Both paths are cleaned first, so a trailing slash or a ".." in one of them does not hide
        // that they name the same folder.
        if (userPluginsSkipped() && QDir::cleanPath(path) == QDir::cleanPath(mUserPluginsPath))
            log(tr("The designer was started without user plugins: the plugins in %1 are listed, not loaded.")
                    .arg(path));
        else
            mManager->loadPlugins(scanned);
        // Loading comes first, so that whatever it writes into the scanned entries is kept and
        // shown. Storing comes before the rows, because each row asks dependentsForPlugin, which
        // must see the other plug-ins of this folder as well as those of earlier ones.
        mEntries.append(scanned);
        for (const PluginInfo &entry : qAsConst(scanned))
            addPluginRow(entry, path);
    }

    // Done once after the last row, when the widest content of each column is known.
    resizeColumnsKeepingLastStretched(mTable);
}

QString PluginManagerDialog::stateText(State state)
{
    for (const StateRow &row : kStates) {
        if (row.state == state)
            return tr(row.text);
    }
    return tr("Unknown");
}

QColor PluginManagerDialog::stateColor(State state)
{
    for (const StateRow &row : kStates) {
        if (row.state == state)
            return QColor(row.red, row.green, row.blue);
    }
    // An invalid colour tells addPluginRow to leave the cell's text colour alone.
    return QColor();
}

QString PluginManagerDialog::dependenciesText(const QList<talv::plugins::PluginDependency> &dependencies)
{
    QStringList parts;
    for (const talv::plugins::PluginDependency &dependency : dependencies) {
        // Without a minimum version the id stands alone: "a" with "1.2" and "b" with none give "a
        // >= 1.2, b".
        if (dependency.minVersion.isEmpty())
            parts.append(dependency.id);
        else
            parts.append(QStringLiteral("%1 >= %2").arg(dependency.id, dependency.minVersion));
    }
    return parts.join(QStringLiteral(", "));
}

QStringList PluginManagerDialog::dependentsForPlugin(const QString &pluginId) const
{
    QStringList dependents;
    // Without an id there is nothing a dependency could name, so the plug-in has no dependents.
    if (pluginId.isEmpty())
        return dependents;
    for (const PluginInfo &entry : mEntries) {
        // A disabled plug-in does not hold back the ones it needs. Entries with the same id are
        // passed over too, so neither the plug-in itself nor a second copy of it counts as its
        // dependent.
        if (entry.state == PluginManager::Disabled || entry.manifest.id == pluginId)
            continue;
        for (const talv::plugins::PluginDependency &dependency : entry.manifest.dependencies) {
            if (dependency.id == pluginId) {
                // Names are what the user reads in the tool tip and the log; two entries with the
                // same display name are listed once.
                const QString name = pluginDisplayName(entry.manifest);
                if (!dependents.contains(name))
                    dependents.append(name);
                break;
            }
        }
    }
    return dependents;
}

QToolButton *PluginManagerDialog::actionsButton(int row) const
{
    // Gives null for a row that holds no such button, for instance one out of range.
    return qobject_cast<QToolButton *>(mTable->cellWidget(row, ActionsColumn));
}

void PluginManagerDialog::addPluginRow(const PluginInfo &entry, const QString &searchPath)
{
    // A default QDir has the path ".", so both tests catch an entry that has no folder of its own.
    // Its row then shows the search folder instead, and folderPath stays empty to keep Enable and
    // Disable off.
    const QString folderPath
        = entry.directory.path().isEmpty() || entry.directory.path() == QLatin1String(".")
        ? QString()
        : entry.directory.absolutePath();
    const QString path = folderPath.isEmpty() ? searchPath : folderPath;
    const talv::plugins::PluginManifest &manifest = entry.manifest;

    const int row = mTable->rowCount();
    mTable->insertRow(row);
    auto *stateItem = new QTableWidgetItem(stateText(entry.state));
    QFont bold = stateItem->font();
    bold.setBold(true);
    stateItem->setFont(bold);
    const QColor color = stateColor(entry.state);
    if (color.isValid())
        stateItem->setForeground(color);
    mTable->setItem(row, StateColumn, stateItem);
    // A manifest without a name leaves the cell blank, while the delete question further down
    // still uses what pluginDisplayName returns.
    mTable->setItem(row, NameColumn, new QTableWidgetItem(manifest.name.isEmpty() ? QString() : pluginDisplayName(manifest)));
    mTable->setItem(row, TypeColumn, new QTableWidgetItem(manifest.type));
    mTable->setItem(row, VersionColumn, new QTableWidgetItem(manifest.version));
    mTable->setItem(row, VendorColumn, new QTableWidgetItem(manifest.vendor));
    mTable->setItem(
        row, CapabilitiesColumn, new QTableWidgetItem(manifest.capabilities.join(QStringLiteral(", "))));
    mTable->setItem(row, DependenciesColumn, new QTableWidgetItem(dependenciesText(manifest.dependencies)));
    mTable->setItem(row, PathColumn, new QTableWidgetItem(path));

    const bool disabled = entry.state == PluginManager::Disabled;
    auto *button = new QToolButton(mTable);
    button->setText(tr("Actions ▾"));
    button->setPopupMode(QToolButton::InstantPopup);
    // The toggle action reads these three values back when it is triggered; they must describe the
    // state the row was built with.
    button->setProperty("pluginId", manifest.id);
    button->setProperty("pluginPath", path);
    button->setProperty("disabled", disabled);

    auto *menu = new QMenu(button);
    QAction *toggle = menu->addAction(disabled ? tr("Enable") : tr("Disable"));
    bool canToggle = !folderPath.isEmpty();
    // Only disabling is held back by dependents. At this point mEntries covers the folders scanned
    // so far, so a dependent in a later folder is first noticed by the check in togglePlugin.
    if (canToggle && !disabled) {
        const QStringList dependents = dependentsForPlugin(manifest.id);
        if (!dependents.isEmpty()) {
            canToggle = false;
            toggle->setToolTip(plainToolTip(tr("Required by: %1").arg(dependents.join(QStringLiteral(", ")))));
        }
    }
    toggle->setEnabled(canToggle);
    // The strings are copied out of the button before togglePlugin starts, so they stay valid
    // while its refresh drops the row.
    connect(toggle, &QAction::triggered, this, [this, button]() {
        togglePlugin(button->property("pluginId").toString(), button->property("pluginPath").toString(),
            button->property("disabled").toBool());
    });
    menu->addSeparator();

    QAction *show = menu->addAction(tr("Show in Finder"));
    show->setEnabled(!path.isEmpty() && QFileInfo(path).isDir());
    connect(
        show, &QAction::triggered, this, [path]() { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
    const QString manifestPath = QDir(path).filePath(QStringLiteral("plugin.json"));
    QAction *edit = menu->addAction(tr("Edit manifest (plugin.json)"));
    // Offered only when the file is there, so a row standing for a bare search folder normally has
    // this entry greyed out.
    edit->setEnabled(!path.isEmpty() && QFileInfo::exists(manifestPath));
    connect(edit, &QAction::triggered, this,
        [manifestPath]() { QDesktopServices::openUrl(QUrl::fromLocalFile(manifestPath)); });
    menu->addSeparator();

    QAction *remove = menu->addAction(tr("Delete Plugin…"));
    // Plug-ins from the bundle or program folders fail this test, and so does a row that fell back
    // to the user folder itself.
    const bool userInstalled = isInsideUserFolder(path);
    remove->setEnabled(userInstalled);
    if (!userInstalled)
        remove->setToolTip(tr("Only user-installed plugins can be deleted"));
    const QString displayName = pluginDisplayName(manifest);
    connect(
        remove, &QAction::triggered, this, [this, displayName, path]() { deletePlugin(displayName, path); });
    // QMenu does not show action tool tips by default; without this the reasons for the greyed-out
    // entries would stay hidden.
    menu->setToolTipsVisible(true);
    button->setMenu(menu);
    mTable->setCellWidget(row, ActionsColumn, button);

    // The id is put in front when the manifest has one, so the line can be matched to its plug-in.
    if (!entry.error.isEmpty())
        log(manifest.id.isEmpty() ? entry.error : manifest.id + QStringLiteral(": ") + entry.error);
}

bool PluginManagerDialog::isInsideUserFolder(const QString &path) const
{
    // Strictly below the folder: the folder itself is never a plug-in to delete.
    if (path.isEmpty() || mUserPluginsPath.isEmpty())
        return false;
    // The closing slash keeps a neighbour with the same beginning out: "/u/plugins-old/x" starts
    // with "/u/plugins" but not with "/u/plugins/". The size test then turns down "/u/plugins/"
    // itself.
    QString folder = mUserPluginsPath;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return path.startsWith(folder) && path.size() > folder.size();
}

bool PluginManagerDialog::setPluginDisabled(const QString &pluginFolder, bool disabled)
{
    if (pluginFolder.isEmpty())
        return false;
    QString error;
    // The manager's static function does the change, so no loaded plug-in is touched here; the
    // caller must refresh to see the effect.
    if (!PluginManager::setPluginDisabled(pluginFolder, disabled, error)) {
        log(error);
        return false;
    }
    log((disabled ? tr("Disabled plugin at %1") : tr("Enabled plugin at %1")).arg(pluginFolder));
    return true;
}

void PluginManagerDialog::togglePlugin(const QString &pluginId, const QString &path, bool disabled)
{
    bool done = false;
    // The flag is the present state, not the wanted one: false means the plug-in is enabled and is
    // to be disabled. Enabling needs no check for dependents.
    if (!disabled) {
        // Asked again although the menu did so, because mEntries is now complete and because this
        // method can be called without the menu.
        const QStringList dependents = dependentsForPlugin(pluginId);
        if (!dependents.isEmpty()) {
            log(tr("Cannot disable '%1': required by %2")
                    .arg(pluginId, dependents.join(QStringLiteral(", "))));
            return;
        }
        done = setPluginDisabled(path, true);
    } else {
        done = setPluginDisabled(path, false);
    }
    if (done)
        refresh();
}

void PluginManagerDialog::deletePlugin(const QString &displayName, const QString &path)
{
    // The menu entry is greyed out in this case, but the method is public, so the rule is kept
    // here too, before anything is asked or removed.
    if (!isInsideUserFolder(path))
        return;
    // No is the default button, so pressing Enter by habit deletes nothing.
    const QMessageBox::StandardButton answer = plainMessage(this, QMessageBox::Question, tr("Delete Plugin"),
        tr("Are you sure you want to permanently delete \"%1\"?\n\nDirectory: %2").arg(displayName, path),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    if (removeFolderOrLink(path)) {
        log(tr("Deleted plugin '%1' from %2").arg(displayName, path));
        refresh();
    } else {
        log(tr("Failed to delete plugin directory: %1").arg(path));
    }
}

void PluginManagerDialog::installPlugin()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Select Plugin Directory"), QDir::homePath(), QFileDialog::ShowDirsOnly);
    // A cancelled folder dialog returns an empty string.
    if (folder.isEmpty())
        return;
    installPluginFrom(folder);
}

void PluginManagerDialog::installPluginFrom(const QString &folder)
{
    // Checked before anything is created or asked, so a wrong choice leaves the user folder
    // untouched.
    if (!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("plugin.json")))) {
        QMessageBox::warning(this, tr("Install Plugin"),
            tr("The selected directory does not contain a plugin.json manifest."));
        return;
    }
    QDir().mkpath(mUserPluginsPath);
    // Cleaning drops a trailing slash, after which fileName() would be empty: "/x/foo/" gives
    // "foo". The name becomes the folder name of the installed plug-in, whatever id its manifest
    // holds.
    const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
    const QDir userFolder(mUserPluginsPath);
    const QString target = userFolder.filePath(name);
    const bool replacing = QFileInfo::exists(target);
    if (replacing) {
        const QMessageBox::StandardButton answer = plainMessage(this, QMessageBox::Question, tr("Install Plugin"),
            tr("A plugin named \"%1\" already exists in the user plugins folder.\n\nOverwrite it?").arg(name),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }

    // The copy is made beside the target under a hidden name, which no plug-in scan lists, and
    // only a complete copy takes the target's place: a failed install keeps the installed plug-in.
    const QString staging = userFolder.filePath(QStringLiteral(".%1.installing").arg(name));
    const QString previous = userFolder.filePath(QStringLiteral(".%1.previous").arg(name));
    // An interrupted install can leave both behind. Old files in the staging folder would make the
    // copy fail, since QFile::copy does not overwrite, and an old ".previous" folder would be in
    // the way of the rename.
    removeFolderOrLink(staging);
    removeFolderOrLink(previous);
    // A folder that holds the user plugins folder would be copied into itself without end.
    const QString source = QFileInfo(folder).canonicalFilePath();
    const QString userPath = userFolder.canonicalPath() + QLatin1Char('/');
    // With source "/u/data" and user folder "/u/data/plugins/" the test holds and the install is
    // refused. It also holds when the user folder itself is chosen. Canonical paths are compared,
    // so a link to such a folder is caught as well.
    const bool intoItself = userPath.startsWith(source + QLatin1Char('/'));
    bool installed = !intoItself && copyDirectory(folder, staging);
    if (installed && replacing) {
        // The installed plug-in is moved aside rather than deleted, so it can be renamed back if
        // the new copy cannot take its name. Both hidden folders lie beside the target, so these
        // are renames within one folder and copy no data.
        installed = QDir().rename(target, previous);
        if (installed && !QDir().rename(staging, target)) {
            QDir().rename(previous, target);
            installed = false;
        }
    } else if (installed) {
        installed = QDir().rename(staging, target);
    }
    // After a failed copy this clears the partial folder; after success the staging name is
    // already gone and the call does nothing.
    removeFolderOrLink(staging);
    removeFolderOrLink(previous);

    if (installed) {
        log(tr("Installed plugin from %1 → %2").arg(folder, target));
        refresh();
    } else {
        log(tr("Failed to copy plugin from %1 to %2").arg(folder, target));
        plainMessage(this, QMessageBox::Critical, tr("Install Plugin"),
            tr("Could not copy the plugin directory.\nCheck write permissions on:\n%1")
                .arg(mUserPluginsPath));
    }
}

// Copies depth first and stops at the first failure, leaving what was copied so far;
// installPluginFrom removes that remainder.
bool PluginManagerDialog::copyDirectory(const QString &source, const QString &target)
{
    const QDir from(source);
    if (!from.exists())
        return false;
    if (!QDir(target).exists() && !QDir().mkpath(target))
        return false;
    // Hidden entries stay behind, so a ".disabled" marker is not carried over.
    const QFileInfoList entries
        = from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString destination = QDir(target).filePath(entry.fileName());
        // A linked folder could lead back into the source and never end; such a plug-in is refused.
        if (entry.isDir() && entry.isSymLink())
            return false;
        if (entry.isDir()) {
            // The recursive call creates the destination folder itself, so an empty subfolder is
            // copied too.
            if (!copyDirectory(entry.absoluteFilePath(), destination))
                return false;
        } else if (!QFile::copy(entry.absoluteFilePath(), destination)) {
            return false;
        }
    }
    return true;
}

void PluginManagerDialog::openPluginsFolder()
{
    // Created first, so that there is a folder to open even before the first install.
    QDir().mkpath(mUserPluginsPath);
    QDesktopServices::openUrl(QUrl::fromLocalFile(mUserPluginsPath));
}

} // namespace quorvel
