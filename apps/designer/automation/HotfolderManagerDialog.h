#pragma once

#include <QDialog>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace quorvel {

// Sets up the folders of a label-server workspace and the hot folders that feed it: shows each
// of the 18 folders with its state (present, writable, files waiting), creates missing ones,
// opens or copies a folder's path, copies a plain-text diagnostic, and saves the chosen paths
// in the workspace's "config/hotfolders.json" (TALV_HOTFOLDER_CONFIG). Works on folders and
// that one file only. Every keystroke in a path field refreshes the folder table.
//
// Buttons carry object names for tests: "createSelectedButton", "createMissingButton",
// "openSelectedButton", "copyPathButton", "copyDiagnosticButton", "useDefaultsButton",
// "prepareFoldersButton", "saveButton", "refreshStatusButton", "closeButton"; each path field's
// own buttons are "<field>BrowseButton" and "<field>OpenButton" with the field names below.
class HotfolderManagerDialog : public QDialog
{
    Q_OBJECT

public:
    // The six path fields, in form order; their object names are "workspaceField",
    // "automationIncomingField", "automationRetryField", "automationReprintField",
    // "printSpoolIncomingField" and "ripHotfolderField".
    enum Field {
        Workspace,
        AutomationIncoming,
        AutomationRetry,
        AutomationReprint,
        PrintSpoolIncoming,
        RipHotfolder
    };
    static constexpr int FieldCount = 6;

    // The fields start from the configuration object (empty: the defaults).
    explicit HotfolderManagerDialog(const QJsonObject &config, QWidget *parent = nullptr);
    ~HotfolderManagerDialog() override;

    // The workspace whose configuration the tool reads when it opens.
    static QString defaultWorkspace();
    // <workspace>/config/hotfolders.json.
    static QString configPath(const QString &workspace);
    // The file's top-level object; empty when it is missing, unreadable or not a JSON object.
    static QJsonObject readConfig(const QString &workspace);
    // Empty when the workspace's configuration is missing or reads as a JSON object; otherwise
    // what is wrong with it, naming the file.
    static QString configProblem(const QString &workspace);
    // A folder and a relative path with one "/" between them; the relative path alone when the
    // folder is empty.
    static QString joinPath(const QString &folder, const QString &relative);

    QLineEdit *field(Field which) const { return m_fields[which]; }
    QTableWidget *folderTable() const { return m_table; }
    QLabel *summaryLabel() const { return m_summary; }
    QString diagnosticText() const { return m_diagnostic; }

    // The 18 (role, path) rows, from the trimmed fields.
    QList<QPair<QString, QString>> hotfolderFolderRows() const;
    void refreshHotfolderStatus();
    // The Path cell of the current row, trimmed; empty without one.
    QString selectedHotfolderPath() const;
    // Optionally creates every folder, then writes the configuration; false after a warning.
    bool saveHotfolderConfig(bool createFolders);
    void createMissingHotfolders();

private:
    QWidget *hotfolderPathRow(Field which, const QString &path);
    void useWorkspaceDefaults();
    void createSelected();
    void openSelected();
    void message(bool warning, const QString &text);

    QLineEdit *m_fields[FieldCount] = {};
    QLabel *m_summary;
    QTableWidget *m_table;
    QString m_diagnostic;
};

} // namespace quorvel
