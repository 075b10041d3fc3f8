/*
 * Edits the folder paths of a label server workspace, shows the state of each folder and writes
 * the paths to the hot folder configuration. Two tables drive it: kFieldRows describes the
 * editable paths and where the configuration keeps them, and kFolderRows lists the folders shown.
 * The line edits in m_fields hold the current values; the status table, the diagnostic text and
 * the saved file are derived from them. A change of a field refreshes the status at once, while
 * folders and the file are touched only by the buttons.
 */
#include "HotfolderManagerDialog.h"

#include "AutomationPrompts.h"
#include "LabelServerWorkspace.h"
#include "widgets/PlainText.h"
#include "widgets/TableColumns.h"

#include <talv/plugins/DurableFile.h>

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// Describes one path field. The table of these is indexed by Field, so the position of a row must
// equal the value of its field; a row inserted out of order would give fields the wrong names and
// rules.
struct FieldRow
{
    HotfolderManagerDialog::Field field;
    // Start of the object names in the row: "workspace" gives "workspaceField",
    // "workspaceBrowseButton" and "workspaceOpenButton".
    const char *name;
    // Source text, marked for translation in the table and translated when the form is built.
    const char *label;
    // Where the configuration keeps it: a key of the top level (group null) or of a group.
    const char *group;
    // With group "rip" and key "hotfolder", the value is the member hotfolder of the object rip.
    const char *key;
    // Below the workspace, when the configuration gives no string.
    const char *defaultRelative;
    // An intake the label server takes jobs from: only ever its workspace's own folder, which
    // the server watches, never another that the configuration might name.
    bool followsWorkspace;
};

// Keep this in the order of the Field values. The workspace row alone has neither a group nor a
// default path, and the code handles it separately for that reason.
const FieldRow kFieldRows[] = {
    { HotfolderManagerDialog::Workspace, "workspace",
        QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Workspace"), nullptr, "workspacePath",
        nullptr, false },
    { HotfolderManagerDialog::AutomationIncoming, "automationIncoming",
        QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Automation incoming"), "automation", "incoming",
        "automation/incoming", true },
    { HotfolderManagerDialog::AutomationRetry, "automationRetry",
        QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Automation retry"), "automation", "retry",
        "automation/retry", true },
    { HotfolderManagerDialog::AutomationReprint, "automationReprint",
        QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Automation reprint"), "automation", "reprint",
        "automation/reprint", true },
    { HotfolderManagerDialog::PrintSpoolIncoming, "printSpoolIncoming",
        QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Print-spool incoming"), "printSpool",
        "incoming", "print-spool/incoming", true },
    { HotfolderManagerDialog::RipHotfolder, "ripHotfolder",
        QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "RIP hotfolder"), "rip", "hotfolder",
        "rip-hotfolder/incoming", false },
};

// One row of the folder table: a path field, or a folder below the workspace.
struct FolderRow
{
    // Untranslated, like the labels above; hotfolderFolderRows translates it.
    const char *role;
    int field; // -1: derived from the workspace
    // Used only when field is -1, and null otherwise.
    const char *relative;
};

// Marked in place: lupdate does not expand macros.
const FolderRow kFolderRows[] = {
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Workspace"),
        HotfolderManagerDialog::Workspace, nullptr },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Automation incoming"),
        HotfolderManagerDialog::AutomationIncoming, nullptr },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Automation retry"),
        HotfolderManagerDialog::AutomationRetry, nullptr },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Automation reprint"),
        HotfolderManagerDialog::AutomationReprint, nullptr },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Automation processing"),
        -1, "automation/processing" },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Automation done"), -1, "automation/done" },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Automation error"), -1, "automation/error" },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Automation hold"), -1, "automation/hold" },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Automation deleted"), -1, "automation/deleted" },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Print-spool incoming"),
        HotfolderManagerDialog::PrintSpoolIncoming, nullptr },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Print-spool processing"),
        -1, "print-spool/processing" },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Print-spool done"), -1, "print-spool/done" },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Print-spool error"), -1, "print-spool/error" },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Print-spool hold"), -1, "print-spool/hold" },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Print-spool deleted"),
        -1, "print-spool/deleted" },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "RIP hotfolder"),
        HotfolderManagerDialog::RipHotfolder, nullptr },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Config"), -1, "config" },
    { QT_TRANSLATE_NOOP("quorvel::HotfolderManagerDialog", "Logs"), -1, "logs" },
};

// MissingPath means that no path is given at all. NeedsCreate and ParentNotWritable both stand for
// a folder that does not exist, told apart by whether it could be created.
enum class FolderStatus { MissingPath, Ready, NotWritable, NeedsCreate, ParentNotWritable };

// The start values are the answer for an empty path.
struct FolderState
{
    bool exists = false;
    // For a folder that does not exist, this tells whether its nearest existing ancestor is
    // writable.
    bool writable = false;
    int files = 0;
    FolderStatus status = FolderStatus::MissingPath;
};

// Only looks at the file system and creates nothing, so it can run at each keystroke in a path
// field.
FolderState folderState(const QString &path)
{
    FolderState state;
    if (path.isEmpty())
        return state;
    const QFileInfo info(path);
    // A link to a folder counts as the folder, because QFileInfo follows links here.
    if (info.isDir()) {
        state.exists = true;
        state.writable = info.isWritable();
        // Regular files and links to files; no folders, no hidden files.
        state.files = int(QDir(path).entryList(QDir::Files).size());
        state.status = state.writable ? FolderStatus::Ready : FolderStatus::NotWritable;
        return state;
    }
    // The nearest ancestor that exists decides whether the folder can be made; a plain file
    // there can hold no folder.
    QString ancestor = info.absoluteFilePath();
    // Climbs one level at a time. For /a/b/c with only /a present, it tries /a/b, goes on to /a
    // and stops there.
    for (;;) {
        const QString parent = QFileInfo(ancestor).absolutePath();
        // The root is its own parent. Without this test the loop would never end when the root
        // itself does not exist, as with a drive that is not connected.
        if (parent == ancestor)
            break;
        ancestor = parent;
        if (QFileInfo::exists(ancestor))
            break;
    }
    const QFileInfo parentInfo(ancestor);
    state.writable = parentInfo.isDir() && parentInfo.isWritable();
    state.status = state.writable ? FolderStatus::NeedsCreate : FolderStatus::ParentNotWritable;
    return state;
}

// The switch has no default, so a compiler that checks enum switches can point out a new status
// that lacks a text.
QString statusText(FolderStatus status)
{
    switch (status) {
    case FolderStatus::MissingPath:
        return HotfolderManagerDialog::tr("Missing path");
    case FolderStatus::Ready:
        return HotfolderManagerDialog::tr("Ready");
    case FolderStatus::NotWritable:
        return HotfolderManagerDialog::tr("Not writable");
    case FolderStatus::NeedsCreate:
        return HotfolderManagerDialog::tr("Needs create");
    case FolderStatus::ParentNotWritable:
        return HotfolderManagerDialog::tr("Parent not writable");
    }
    return QString();
}

// A missing key, a value of another type and a group that is not an object all give an empty
// string, since toObject returns an empty object for anything else. Callers that must tell a given
// empty string from a missing one have to test the value themselves.
QString configString(const QJsonObject &config, const FieldRow &row)
{
    const QJsonValue value = row.group
        ? config.value(QLatin1String(row.group)).toObject().value(QLatin1String(row.key))
        : config.value(QLatin1String(row.key));
    return value.isString() ? value.toString() : QString();
}

QPushButton *namedButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

// Fills the fields before connecting them, so building the form triggers no refresh, and then
// calls the refresh once at the end. The configuration is only read here; nothing is written until
// a button asks for it.
HotfolderManagerDialog::HotfolderManagerDialog(const QJsonObject &config, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Hotfolder Manager"));
    resize(1080, 620);

    // The workspace first: the other defaults are derived from it.
    QString workspace = configString(config, kFieldRows[Workspace]);
    // Tested apart from the value, because a configured empty string is kept as given while a
    // missing or non-string value is replaced by the default workspace.
    const bool workspaceGiven = config.value(QLatin1String("workspacePath")).isString();
    if (!workspaceGiven)
        workspace = defaultWorkspace();

    auto *form = new QFormLayout;
    for (const FieldRow &row : kFieldRows) {
        QString value = workspace;
        // With the workspace /data/ws, a configured RIP folder /rip is shown as /rip, but a
        // configured automation incoming folder /x is shown as /data/ws/automation/incoming,
        // because that field follows the workspace.
        if (row.field != Workspace) {
            const QJsonValue given = row.group
                ? config.value(QLatin1String(row.group)).toObject().value(QLatin1String(row.key))
                : QJsonValue();
            value = given.isString() && !row.followsWorkspace ? given.toString()
                                                              : joinPath(workspace, QLatin1String(row.defaultRelative));
        }
        // Also stores the new line edit in m_fields, so this loop has to finish before the
        // connections below use that array.
        form->addRow(tr(row.label), hotfolderPathRow(row.field, value));
    }

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    m_summary->setWordWrap(true);

    // The columns must match the order of the cells that refreshHotfolderStatus fills in, and
    // selectedHotfolderPath reads the path from column 1.
    m_table = new QTableWidget(0, 6, this);
    m_table->setObjectName(QStringLiteral("folderTable"));
    m_table->setHorizontalHeaderLabels(
        { tr("Role"), tr("Path"), tr("Exists"), tr("Writable"), tr("Files"), tr("Status") });
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The table only mirrors the fields; an edit made in it would be overwritten by the next
    // refresh.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto *tableButtons = new QHBoxLayout;
    tableButtons->addStretch();
    QPushButton *createSelected
        = namedButton(tr("Create Selected"), QStringLiteral("createSelectedButton"), this);
    QPushButton *createMissing
        = namedButton(tr("Create Missing"), QStringLiteral("createMissingButton"), this);
    QPushButton *openSelected = namedButton(tr("Open Selected"), QStringLiteral("openSelectedButton"), this);
    QPushButton *copyPath = namedButton(tr("Copy Path"), QStringLiteral("copyPathButton"), this);
    QPushButton *copyDiagnostic
        = namedButton(tr("Copy Diagnostic"), QStringLiteral("copyDiagnosticButton"), this);
    for (QPushButton *button : { createSelected, createMissing, openSelected, copyPath, copyDiagnostic })
        tableButtons->addWidget(button);

    auto *dialogButtons = new QHBoxLayout;
    QPushButton *useDefaults
        = namedButton(tr("Use Workspace Defaults"), QStringLiteral("useDefaultsButton"), this);
    QPushButton *prepare = namedButton(tr("Prepare Folders"), QStringLiteral("prepareFoldersButton"), this);
    QPushButton *save = namedButton(tr("Save"), QStringLiteral("saveButton"), this);
    QPushButton *refresh = namedButton(tr("Refresh Status"), QStringLiteral("refreshStatusButton"), this);
    QPushButton *close = namedButton(tr("Close"), QStringLiteral("closeButton"), this);
    dialogButtons->addWidget(useDefaults);
    dialogButtons->addStretch();
    for (QPushButton *button : { prepare, save, refresh, close })
        dialogButtons->addWidget(button);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_summary);
    layout->addWidget(new QLabel(tr("Folder Status"), this));
    layout->addWidget(m_table, 1);
    layout->addLayout(tableButtons);
    layout->addLayout(dialogButtons);

    // The intake fields follow the workspace, as the folders below it do.
    connect(m_fields[Workspace], &QLineEdit::textChanged, this, [this](const QString &workspace) {
        // Setting a text that the field already has emits no signal, so typing a blank after the
        // workspace changes no intake field.
        for (const FieldRow &row : kFieldRows) {
            if (row.followsWorkspace)
                m_fields[row.field]->setText(joinPath(workspace.trimmed(), QLatin1String(row.defaultRelative)));
        }
    });
    // Connected after the handler above. Qt calls slots in the order of their connection, so when
    // the workspace changes, the intake fields are updated before the refresh for that change
    // reads them. Each intake field that changes causes a refresh of its own too.
    for (QLineEdit *edit : m_fields)
        connect(edit, &QLineEdit::textChanged, this, &HotfolderManagerDialog::refreshHotfolderStatus);
    connect(refresh, &QPushButton::clicked, this, &HotfolderManagerDialog::refreshHotfolderStatus);
    connect(createSelected, &QPushButton::clicked, this, &HotfolderManagerDialog::createSelected);
    connect(createMissing, &QPushButton::clicked, this, &HotfolderManagerDialog::createMissingHotfolders);
    connect(openSelected, &QPushButton::clicked, this, &HotfolderManagerDialog::openSelected);
    connect(copyPath, &QPushButton::clicked, this, [this] {
        // With no row selected the clipboard keeps its content.
        const QString path = selectedHotfolderPath();
        if (!path.isEmpty())
            QGuiApplication::clipboard()->setText(path);
    });
    connect(copyDiagnostic, &QPushButton::clicked, this,
        [this] { QGuiApplication::clipboard()->setText(m_diagnostic); });
    connect(useDefaults, &QPushButton::clicked, this, &HotfolderManagerDialog::useWorkspaceDefaults);
    connect(save, &QPushButton::clicked, this, [this] {
        // saveHotfolderConfig has already told the operator about a failure, so only success is
        // reported here. Saving can create folders, so the status is read again before the message
        // appears.
        if (saveHotfolderConfig(false)) {
            refreshHotfolderStatus();
            message(false, tr("Configuration saved."));
        }
    });
    connect(prepare, &QPushButton::clicked, this, [this] {
        // The same path as Save, except that the folders shown are created before the file is
        // written.
        if (saveHotfolderConfig(true)) {
            refreshHotfolderStatus();
            message(false, tr("Folders prepared and configuration saved."));
        }
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The first fill of the table, the summary and the diagnostic text.
    refreshHotfolderStatus();
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

HotfolderManagerDialog::~HotfolderManagerDialog() = default;

QString HotfolderManagerDialog::defaultWorkspace()
{
    return defaultLabelServerWorkspace();
}

QString HotfolderManagerDialog::configPath(const QString &workspace)
{
    return hotfolderConfigurationPath(workspace);
}

// Returns the object alone. Whether the file could be used is answered by configProblem, which
// makes its own read, so the two answers can come from different moments.
QJsonObject HotfolderManagerDialog::readConfig(const QString &workspace)
{
    return readHotfolderConfiguration(workspace).object;
}

// An empty text means that there is no problem. saveHotfolderConfig relies on this before it
// replaces the file.
QString HotfolderManagerDialog::configProblem(const QString &workspace)
{
    return readHotfolderConfiguration(workspace).problem;
}

// Puts exactly one slash between the parts: "/ws" and "/ws/" both give "/ws/logs" for "logs". An
// empty folder gives "logs" alone, without a leading slash that would make it a path below the
// root.
QString HotfolderManagerDialog::joinPath(const QString &folder, const QString &relative)
{
    if (folder.isEmpty())
        return relative;
    if (folder.endsWith(QLatin1Char('/')))
        return folder + relative;
    return folder + QLatin1Char('/') + relative;
}

// Builds the line edit with its two buttons and registers it in m_fields. The widgets belong to
// the returned row and the row to this dialog, so the array holds plain pointers that are not
// deleted separately.
QWidget *HotfolderManagerDialog::hotfolderPathRow(Field which, const QString &path)
{
    // The index is the field's value, which works only while the table keeps the order of Field.
    const QString name = QLatin1String(kFieldRows[which].name);
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *edit = new QLineEdit(path, row);
    edit->setObjectName(name + QLatin1String("Field"));
    QPushButton *browse = namedButton(tr("Browse..."), name + QLatin1String("BrowseButton"), row);
    QPushButton *open = namedButton(tr("Open"), name + QLatin1String("OpenButton"), row);
    layout->addWidget(edit, 1);
    layout->addWidget(browse);
    layout->addWidget(open);
    m_fields[which] = edit;
    // Browse is disabled along with typing, as it would set the text of a read-only field all the
    // same. Open stays enabled, because looking at the folder changes nothing.
    if (kFieldRows[which].followsWorkspace) {
        // The label server watches these folders of its workspace and no others: a job queued
        // to another folder would be "queued" and never print.
        edit->setReadOnly(true);
        browse->setEnabled(false);
        edit->setToolTip(tr("The label server takes jobs only from this folder of its workspace; it follows the "
                            "workspace."));
    }

    connect(browse, &QPushButton::clicked, this, [this, edit] {
        // An empty field starts in the home folder.
        const QString start = edit->text().isEmpty() ? QDir::homePath() : edit->text();
        const QString chosen = chooseAutomationFolder(this, tr("Select Hotfolder"), start,
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        // Setting the text has the same effect as typing it: the status is refreshed, and for the
        // workspace the intake fields move along.
        if (!chosen.isEmpty())
            edit->setText(chosen);
    });
    connect(open, &QPushButton::clicked, this, [edit] {
        // A field that is empty or holds only blanks opens nothing.
        const QString text = edit->text().trimmed();
        if (!text.isEmpty())
            openAutomationUrl(QUrl::fromLocalFile(text));
    });
    return row;
}

// The single source of roles and paths for the status table, for saving with folders and for
// creating missing ones, so that all three work on the same list. It is computed from the current
// texts at each call.
QList<QPair<QString, QString>> HotfolderManagerDialog::hotfolderFolderRows() const
{
    const QString workspace = m_fields[Workspace]->text().trimmed();
    QList<QPair<QString, QString>> rows;
    for (const FolderRow &row : kFolderRows) {
        // With the workspace /ws, the row "Logs" gives /ws/logs, while "RIP hotfolder" gives the
        // text of its own field, which may lie outside the workspace.
        const QString path = row.field >= 0 ? m_fields[row.field]->text().trimmed()
                                            : joinPath(workspace, QLatin1String(row.relative));
        rows.append({ tr(row.role), path });
    }
    return rows;
}

// One pass over the folders fills the table, the counts and the diagnostic text, so the three
// agree with each other. Files are counted anew on each call.
void HotfolderManagerDialog::refreshHotfolderStatus()
{
    const QList<QPair<QString, QString>> rows = hotfolderFolderRows();
    QStringList lines { QStringLiteral("Hotfolder Manager diagnostic"),
        QStringLiteral("Workspace: ") + m_fields[Workspace]->text().trimmed(),
        QStringLiteral("Generated: ") + QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs),
        QString() };
    int emptyPaths = 0;
    int missing = 0;
    int notWritable = 0;
    const QColor attention(255, 244, 204);

    // The number of rows comes from a fixed table and is the same at each refresh, so the current
    // row stays and the buttons for the selected folder can be used again.
    m_table->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const QString &role = rows.at(row).first;
        const QString &path = rows.at(row).second;
        const FolderState state = folderState(path);
        // The counters are not exclusive: a folder that can't be created counts both as missing
        // and as not writable. If it is the only one with a problem, the summary reads 0 empty, 1
        // missing and 1 not writable.
        switch (state.status) {
        case FolderStatus::MissingPath:
            ++emptyPaths;
            break;
        case FolderStatus::NotWritable:
            ++notWritable;
            break;
        case FolderStatus::NeedsCreate:
            ++missing;
            break;
        case FolderStatus::ParentNotWritable:
            ++missing;
            ++notWritable;
            break;
        case FolderStatus::Ready:
            break;
        }
        // Translated, and used in the diagnostic text too, where the words for existing and
        // writable stay in English.
        const QString status = statusText(state.status);
        const QStringList cells { role, path, state.exists ? tr("Yes") : tr("No"),
            state.writable ? tr("Yes") : tr("No"), QString::number(state.files), status };
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            if (state.status != FolderStatus::Ready)
                item->setBackground(attention);
            // The table takes ownership of the item and deletes the one that was in the cell
            // before.
            m_table->setItem(row, column, item);
        }
        // One line per folder, with tabs between the values, so that the text can be pasted into a
        // spreadsheet.
        lines.append(
            QStringList { role, path, state.exists ? QStringLiteral("exists") : QStringLiteral("missing"),
                state.writable ? QStringLiteral("writable") : QStringLiteral("not writable"),
                QString::number(state.files), status }
                .join(QLatin1Char('\t')));
    }

    // Any one of the counts is enough to ask for attention.
    if (emptyPaths > 0 || missing > 0 || notWritable > 0) {
        m_summary->setText(
            tr("Hotfolder configuration needs attention: %1 empty path(s), %2 missing folder(s), %3 not "
               "writable.")
                .arg(emptyPaths)
                .arg(missing)
                .arg(notWritable));
    } else {
        m_summary->setText(tr("Hotfolder configuration ready: all folders exist and are writable."));
    }
    lines << QString()
          << QStringLiteral("Summary: %1 empty path(s), %2 missing folder(s), %3 not writable.")
                 .arg(emptyPaths)
                 .arg(missing)
                 .arg(notWritable);
    // Kept for Copy Diagnostic, which copies the state of the last refresh with its time and does
    // not look at the folders again.
    m_diagnostic = lines.join(QLatin1Char('\n'));
    resizeColumnsKeepingLastStretched(m_table);
}

// Goes by the table's current row, which is -1 when there is none. The path is the one shown in
// the table and not read from the fields.
QString HotfolderManagerDialog::selectedHotfolderPath() const
{
    const int row = m_table->currentRow();
    const QTableWidgetItem *item = row >= 0 ? m_table->item(row, 1) : nullptr;
    return item ? item->text().trimmed() : QString();
}

// Checks first, then creates folders if asked, then writes. Each failure shows its own message and
// returns false, so callers report only success. The file goes below the workspace now in the
// field, which need not be the one the dialog was opened with.
bool HotfolderManagerDialog::saveHotfolderConfig(bool createFolders)
{
    const QString workspace = m_fields[Workspace]->text().trimmed();
    if (workspace.isEmpty()) {
        message(true, tr("Workspace path is required."));
        return false;
    }
    // It may name other folders than those shown: never written over before it is repaired.
    const QString problem = configProblem(workspace);
    if (!problem.isEmpty()) {
        message(true, problem + QLatin1Char(' ') + tr("It was not replaced: repair or remove it first."));
        return false;
    }
    // Done before the file is written, so a folder that can't be created leaves the old
    // configuration in place. Folders created earlier in the loop remain.
    if (createFolders) {
        for (const auto &row : hotfolderFolderRows()) {
            if (!row.second.isEmpty() && !QDir().mkpath(row.second)) {
                message(true, tr("Could not create folder: %1").arg(row.second));
                return false;
            }
        }
    }

    // Built from the fields alone and not merged with what the file held before.
    QJsonObject config;
    for (const FieldRow &row : kFieldRows) {
        const QString value = m_fields[row.field]->text().trimmed();
        // The workspace has no group and goes to the top level.
        if (!row.group) {
            config.insert(QLatin1String(row.key), value);
            continue;
        }
        // toObject returns a copy, so the group is read, extended and put back. After the incoming
        // row, automation holds one key; the retry row adds a second one. Starting from an empty
        // group each time would keep only the last row of it.
        QJsonObject group = config.value(QLatin1String(row.group)).toObject();
        group.insert(QLatin1String(row.key), value);
        config.insert(QLatin1String(row.group), group);
    }
    config.insert(QLatin1String("format"), QStringLiteral("TALV_HOTFOLDER_CONFIG"));
    config.insert(QLatin1String("schemaVersion"), QStringLiteral("1.0"));
    // In UTC, so the time does not depend on the time zone of the computer.
    config.insert(QLatin1String("updatedAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));

    const QString path = configPath(workspace);
    // The folder of the file has to exist before the write. The result is not tested here, because
    // the write that follows reports whether the file could be stored.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The label server reads it: written whole, synced and put in place in one step.
    if (!talv::plugins::writeFileDurably(path, QJsonDocument(config).toJson(QJsonDocument::Indented))) {
        message(true, tr("Could not write configuration: %1").arg(path));
        return false;
    }
    return true;
}

// Unlike saving with folders, this goes on after a failure and names the failed folders together
// at the end. It writes no configuration.
void HotfolderManagerDialog::createMissingHotfolders()
{
    int created = 0;
    QStringList failed;
    for (const auto &row : hotfolderFolderRows()) {
        const QString path = row.second.trimmed();
        // Empty paths and existing folders are passed over and not counted.
        if (path.isEmpty() || QFileInfo(path).isDir())
            continue;
        // Creates the missing parents too, but counts one per row: creating automation/done
        // together with its parent automation adds 1.
        if (QDir().mkpath(path))
            ++created;
        else
            failed.append(path);
    }
    // Before either message, so the table behind it already shows the new state.
    refreshHotfolderStatus();
    if (!failed.isEmpty()) {
        message(true,
            tr("%1 folder(s) created. Could not create:\n%2")
                .arg(created)
                .arg(failed.join(QLatin1Char('\n'))));
        return;
    }
    // Also shown with 0 when nothing was missing, so that the click gets an answer.
    message(false, tr("%1 missing folder(s) created.").arg(created));
}

void HotfolderManagerDialog::useWorkspaceDefaults()
{
    // As typed: blanks around the workspace stay in the derived paths.
    const QString workspace = m_fields[Workspace]->text();
    // The intake fields already follow the workspace, so the field that can lose an entry of its
    // own is the RIP hotfolder. Nothing is saved here.
    for (const FieldRow &row : kFieldRows) {
        // The workspace is the base of the others and has no default path to be joined.
        if (row.field != Workspace)
            m_fields[row.field]->setText(joinPath(workspace, QLatin1String(row.defaultRelative)));
    }
}

void HotfolderManagerDialog::createSelected()
{
    const QString path = selectedHotfolderPath();
    if (path.isEmpty()) {
        message(false, tr("Select a folder row first."));
        return;
    }
    // Succeeds for a folder that already exists as well, in which case the status is merely
    // refreshed.
    if (QDir().mkpath(path))
        refreshHotfolderStatus();
    else
        message(true, tr("Could not create folder: %1").arg(path));
}

// Hands the folder to the desktop without checking that it exists.
void HotfolderManagerDialog::openSelected()
{
    const QString path = selectedHotfolderPath();
    if (path.isEmpty()) {
        message(false, tr("Select a folder row first."));
        return;
    }
    openAutomationUrl(QUrl::fromLocalFile(path));
}

// Sends the messages of this dialog through the shared prompts under one title, with the icon
// chosen by warning.
void HotfolderManagerDialog::message(bool warning, const QString &text)
{
    showAutomationMessage(
        this, warning ? QMessageBox::Warning : QMessageBox::Information, tr("Hotfolder Manager"), text);
}

} // namespace quorvel
