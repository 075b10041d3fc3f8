#pragma once

#include "library/LibraryHost.h"

#include <QDialog>
#include <QJsonObject>
#include <QMessageBox>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quorvel::library {

// The Template & Asset Library: the catalogue's template and asset packs and the user's local
// reusable objects in one searchable tree, the summary and full entry of the selected row, and
// the commands on it (create a label, insert an asset, save and manage reusable objects,
// sample data and validation reports). It lives for one modal run over the main window; its
// commands read and change the host's document.
class TemplateAssetLibraryDialog : public QDialog
{
    Q_OBJECT

public:
    // The buttons, in reading order of their grid; Close stands alone below it.
    enum Button {
        CreateLabel,
        InsertAsset,
        SaveSelection,
        CopyDetails,
        CopyCsvHeader,
        CopySampleCsv,
        SaveSampleCsv,
        CopyJson,
        CopyAssetPath,
        RevealAsset,
        ImportAsset,
        ExportAsset,
        DuplicateAsset,
        UpdateAsset,
        RenameAsset,
        DeleteAsset,
        RefreshLibrary,
        ValidateLibrary,
        CopyValidationReport,
        SaveValidationReport,
        OpenLocalFolder,
        OpenPluginFolder,
        Close,
        ButtonCount
    };

    TemplateAssetLibraryDialog(const LibraryHost &host, const QString &catalogPath,
        const QJsonObject &catalog, QWidget *parent = nullptr);
    ~TemplateAssetLibraryDialog() override;

    QLineEdit *searchField() const { return mSearch; }
    QTreeWidget *tree() const { return mTree; }
    QLabel *summaryLabel() const { return mSummary; }
    QPlainTextEdit *detailsPane() const { return mDetails; }
    QPushButton *button(Button id) const { return mButtons[id]; }
    QTreeWidgetItem *localRow() const { return mLocalRow; }
    QString catalogPath() const { return mCatalogPath; }

public slots:
    // Shows the rows whose texts or entry contain the trimmed search text (ignoring case), with
    // their ancestors; every row when the text is empty.
    void filterLibraryTree();
    void libraryEntryDetailsText(QTreeWidgetItem *current);
    void updateLibraryButtons();

    void createLabelFromLibraryTemplate();
    void insertSelectedLibraryAsset();
    void saveReusableObject();

    void copyLibraryDetails();
    void copyTemplateCsvHeader();
    void copyTemplateSampleCsv();
    void saveTemplateSampleCsv();
    void copyLibrarySelectionJson();
    void openLibraryCatalogFolder();

    void copyReusableObjectPath();
    void revealReusableObject();
    void importReusableObject();
    void exportReusableObject();
    void duplicateReusableObject();
    void updateReusableObject();
    void renameReusableObject();
    void deleteReusableObject();
    void refreshReusableObjectLibrary();
    void openReusableObjectFolder();

    void showReusableObjectLibraryValidation();
    void copyReusableObjectLibraryReport();
    void saveReusableObjectLibraryReport();

private:
    struct ButtonSpec;
    static const ButtonSpec kButtonSpecs[ButtonCount];

    // Rebuilds the local branch and brings the dialog up to date after a library change.
    void refreshLocalBranch(bool clearSearch, bool updateButtons, const QString &statusText);
    QMessageBox::StandardButton warn(const QString &title, const QString &text);
    QMessageBox::StandardButton inform(const QString &title, const QString &text);
    bool askYesNo(const QString &title, const QString &text);
    // Reads a local reusable object for a command: a complete valid asset, or only its format
    // mark. False, after a warning under the command's title, when it does not pass.
    enum class AssetCheck { Valid, Format };
    bool readReusableObject(
        const QString &title, const QString &asset, AssetCheck check, QJsonObject *object);
    // Replaces the asset's file with the object; false, after a warning under the command's
    // title, when it cannot be written.
    bool rewriteReusableObject(const QString &title, const QString &asset, const QJsonObject &object);

    LibraryHost mHost;
    QString mCatalogPath;
    QLineEdit *mSearch = nullptr;
    QTreeWidget *mTree = nullptr;
    QLabel *mSummary = nullptr;
    QPlainTextEdit *mDetails = nullptr;
    QPushButton *mButtons[ButtonCount] = {};
    QTreeWidgetItem *mLocalRow = nullptr;
};

} // namespace quorvel::library
