#pragma once

#include "production/ProductionHost.h"
#include "production/ProductionTicketForm.h"
#include "production/TicketActionContext.h"

#include <talv/plugins/PrinterCapabilities.h>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace talv::plugins {
class PluginManager;
}

namespace quorvel::production {

// The Production Job Ticket: the form of one short personalised colour run (quantity, printer
// and profile, route, schedule, media and sheet feed, operator, approved proof, data file and
// record range, notes) with the derived displays kept current at every change (data status and
// sample, printer profile, run estimate, readiness, ticket preview), and the buttons that copy,
// save, package or queue the run's records.
//
// The printer-profile plug-ins come from the given manager, which must outlive the dialog; no
// plug-in is called once the dialog is gone.
class ProductionTicketDialog : public QDialog
{
    Q_OBJECT

public:
    // The printer-profile map is taken from the manager's loaded plug-ins.
    ProductionTicketDialog(
        const ProductionHost &host, talv::plugins::PluginManager *pluginManager, QWidget *parent = nullptr);
    // With a printer-profile map of the caller's; its plug-ins must outlive the dialog.
    ProductionTicketDialog(const ProductionHost &host, talv::plugins::PluginManager *pluginManager,
        const PrinterPluginMap &printerPlugins, QWidget *parent = nullptr);
    ~ProductionTicketDialog() override;

    // The dialog's values now.
    ProductionTicketForm form() const;
    // What the button actions work with.
    TicketActionContext actionContext();

    // Re-reads the data file: Data status, Data sample, the record range, the run estimate.
    void refreshProductionDataStatus();
    // Sheet feed and OKI rows, printer profile summary, run estimate, readiness, ticket preview.
    void refreshProductionTicket();

    const PrinterPluginMap &printerPlugins() const { return mPrinterPlugins; }

    QSpinBox *quantity() const { return mQuantity; }
    QComboBox *targetPrinter() const { return mTargetPrinter; }
    QComboBox *route() const { return mRoute; }
    QCheckBox *schedule() const { return mSchedule; }
    QDateTimeEdit *notBefore() const { return mNotBefore; }
    QComboBox *media() const { return mMedia; }
    QLineEdit *customMedia() const { return mCustomMedia; }
    QLabel *okiMediaStatus() const { return mOkiStatus; }
    QComboBox *feedSource() const { return mFeedSource; }
    QComboBox *pageFormat() const { return mPageFormat; }
    QLabel *printerProfile() const { return mPrinterProfile; }
    QLineEdit *operatorField() const { return mOperator; }
    QCheckBox *requireApprovedBat() const { return mRequireBat; }
    QLineEdit *proofPath() const { return mProofPath; }
    QLineEdit *dataFile() const { return mDataFile; }
    QLabel *dataStatus() const { return mDataStatus; }
    QPlainTextEdit *dataSample() const { return mDataSample; }
    QSpinBox *recordFirst() const { return mFirst; }
    QSpinBox *recordLast() const { return mLast; }
    QLabel *runEstimate() const { return mEstimate; }
    QLabel *readiness() const { return mReadiness; }
    QPlainTextEdit *notes() const { return mNotes; }
    QPlainTextEdit *preview() const { return mPreview; }
    // The rows shown only for sheet-fed printers.
    bool isSheetFeedRowVisible() const;
    bool isOkiMediaRowVisible() const;
    // A button by its object name ("proofBrowseButton", "dataBrowseButton",
    // "copyExampleButton", "openOkiFolderButton") or, for the button row, its text.
    QPushButton *button(const QString &nameOrText) const;

private:
    void buildForm();
    void buildButtons();
    void connectChanges();
    void reloadMedia();
    void setRangeEnabled(bool enabled);
    void applyRangeRule(int recordCount);
    void refreshSheetFeedLists(const talv::plugins::PrinterCapabilities &capabilities, bool sheetFed);
    void refreshPrinterSummary();
    void copyText(const QString &text, const QString &statusMessage);
    void chooseFile(QLineEdit *field, const QString &title, const QString &filter);

    ProductionHost mHost;
    talv::plugins::PluginManager *mPluginManager = nullptr;
    PrinterPluginMap mPrinterPlugins;

    QFormLayout *mForm = nullptr;
    QSpinBox *mQuantity = nullptr;
    QComboBox *mTargetPrinter = nullptr;
    QComboBox *mRoute = nullptr;
    QCheckBox *mSchedule = nullptr;
    QDateTimeEdit *mNotBefore = nullptr;
    QComboBox *mMedia = nullptr;
    QLineEdit *mCustomMedia = nullptr;
    QWidget *mOkiRow = nullptr;
    QLabel *mOkiStatus = nullptr;
    QWidget *mSheetFeedRow = nullptr;
    QComboBox *mFeedSource = nullptr;
    QComboBox *mPageFormat = nullptr;
    QLabel *mPrinterProfile = nullptr;
    QLineEdit *mOperator = nullptr;
    QCheckBox *mRequireBat = nullptr;
    QLineEdit *mProofPath = nullptr;
    QLineEdit *mDataFile = nullptr;
    QLabel *mDataStatus = nullptr;
    QPlainTextEdit *mDataSample = nullptr;
    QSpinBox *mFirst = nullptr;
    QSpinBox *mLast = nullptr;
    QLabel *mEstimate = nullptr;
    QLabel *mReadiness = nullptr;
    QPlainTextEdit *mNotes = nullptr;
    QPlainTextEdit *mPreview = nullptr;
    QList<QPushButton *> mButtons;
};

} // namespace quorvel::production
