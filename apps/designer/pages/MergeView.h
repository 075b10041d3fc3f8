#pragma once

#include "pages/OpenFileChooser.h"

#include <QModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace Ui {
class MergeView;
}

namespace quorvel {

namespace merge {
class Merge;
class Record;
} // namespace merge
namespace model {
class Model;
class ModelObject;
} // namespace model
class UndoRedoModel;

// The Merge page of a main window: the document's merge source (kind and file), its records
// with their selection flags, a preview of the label filled with the current record, and a
// Fields panel that copies field placeholders or writes one into the selected text or
// barcode object. Only that last command is part of the undo history.
class MergeView : public QWidget
{
    Q_OBJECT

public:
    explicit MergeView(QWidget *parent = nullptr);
    ~MergeView() override;

    // Neither is owned; a null model detaches the page, which is then cleared and disabled.
    void setModel(model::Model *model, UndoRedoModel *undoRedoModel);

    int currentRecordRow() const;
    QString selectedFieldName() const;
    QStringList visibleFieldNames() const;
    QString currentRecordMappingText() const;
    QString currentRecordTsvText() const;
    model::ModelObject *selectedBindableObject() const;

    // Line breaks shown as U+23CE, so a value stays on one line.
    static QString printableTextForView(const QString &text);

    QPixmap renderRecordPreview(const merge::Record &record) const;
    QString recordSummaryText(const merge::Record &record, int row) const;

    // Replaces the merge file dialog (tests answer it in code).
    void setOpenFileChooser(const OpenFileChooser &chooser) { mOpenFileChooser = chooser; }

    // The form, for tests.
    Ui::MergeView *form() const { return mUi.get(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onMergeChanged();
    void onMergeSourceChanged();
    void onMergeSelectionChanged();
    void onCurrentRecordChanged(const QModelIndex &current, const QModelIndex &previous);
    void onFormatComboActivated();
    void onLocationBrowseButtonClicked();
    void onSelectAllButtonClicked();
    void onUnselectAllButtonClicked();
    void onReloadButtonClicked();
    void onPrevRecordButtonClicked();
    void onNextRecordButtonClicked();
    void onCopySelectedFieldButtonClicked();
    void onCopyVisibleFieldsButtonClicked();
    void onCopyRecordMappingButtonClicked();
    void onCopyRecordTsvButtonClicked();
    void onAssignFieldToSelectionButtonClicked();
    void onFieldsListCurrentRowChanged(int row);
    void onFieldsFilterChanged(const QString &text);
    void onModelSelectionChanged();
    void onReadRecordsButtonClicked();

private:
    void createFieldsPanel();
    void updateFieldsPanel();
    void updateRecordPreview();
    void refreshRecordsTable();
    void updateNavButtons();

    merge::Merge *source() const;
    QString locationText() const;
    // The current record row when it names a record, else -1.
    int currentRecordIndex() const;
    void selectRecordRow(int row);
    void connectSource(merge::Merge *merge);
    void disconnectSource();

    std::unique_ptr<Ui::MergeView> mUi;
    QStringList mFormatNames;
    model::Model *mModel = nullptr;
    UndoRedoModel *mUndoRedoModel = nullptr;
    // The source whose signals reach the page; the document can get another one behind the
    // page's back (an undo puts back the source of its snapshot).
    QPointer<merge::Merge> mConnectedMerge;
    QString mCwd;
    OpenFileChooser mOpenFileChooser = defaultOpenFileChooser();
    int mOldFormatComboIndex = 0;
    int mCurrentRecordRow = -1;

    QGroupBox *mFieldsGroup = nullptr;
    QLabel *mFieldsLabel = nullptr;
    QLineEdit *mFieldsFilterEdit = nullptr;
    QListWidget *mFieldsList = nullptr;
    QPushButton *mCopyFieldButton = nullptr;
    QPushButton *mCopyVisibleFieldsButton = nullptr;
    QPushButton *mCopyRecordJsonButton = nullptr;
    QPushButton *mCopyRecordTsvButton = nullptr;
    QPushButton *mAssignFieldButton = nullptr;

    // A kind without a file (a database) reads through a connection, typed into the location,
    // and a query.
    QLabel *mQueryLabel = nullptr;
    QLineEdit *mQueryEdit = nullptr;
    QPushButton *mReadRecordsButton = nullptr;
};

} // namespace quorvel
