#pragma once

#include "output/OutputCommandContext.h"
#include "output/PrintViewForm_p.h"

#include "model/Model.h"
#include "model/PageRenderer.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;

namespace quorvel {

class CommandUi;

namespace model {
class Model;
}

// The Print page: prints the document to an installed printer or a PDF file through the page
// renderer, with a range of pages or label positions, merge copies, collation and groups,
// outlines, crop marks and mirroring, a summary of what will print and a preview. The list of
// printers follows the printer monitor.
class PrintView : public QWidget, private Ui_PrintView
{
    Q_OBJECT

public:
    explicit PrintView(QWidget *parent = nullptr);
    ~PrintView() override;

    // Attach a document, or none with null. Not owned.
    void setModel(model::Model *model);
    const model::PageRenderer &renderer() const { return mRenderer; }
    // Where the page asks its questions; null means the real dialogs.
    void setCommandUi(CommandUi *ui);
    // The operator gate both print buttons pass ("print"); without one they print unchecked.
    void setPermissionGate(const PermissionGate &gate) { mPermissionGate = gate; }

signals:
    // What a print that went through handed on: for the window's status bar.
    void statusMessage(const QString &text, int timeoutMs);

public slots:
    void onAvailablePrintersChanged(QList<QString> printers);
    void onModelChanged();
    void updateView();
    void onFormChanged();
    void onPrintButtonClicked();
    void onSystemDialogButtonClicked();

private:
    void loadDestinations(const QList<QString> &printers);
    void setDestination(const QString &name);
    void updateProductionRouteNotice();
    bool confirmOfficialDriverFallbackIfNeeded(const QString &name);
    QString defaultPdf() const;
    // The queue name of the chosen entry; empty for the PDF entry.
    QString selectedPrinterName() const;
    bool selectedDestinationIsPrinter() const;
    bool printerLooksOki(const QString &name) const;
    bool projectUsesWhiteInkSettings() const;
    bool isMergeDocument() const;
    int labelsPerSheet() const;
    // Checks the labels and prints them; true only when the printer took the whole run.
    bool printOn(QPrinter *printer, const QString &title);
    // Tells the status bar where the pages went and how many labels they hold.
    void announcePrinted(const QString &destination);
    // Paints every page where nothing is printed, so that labels that cannot come out as
    // designed stop a job before a printer gets it; false after telling which.
    bool preflight(const QString &title);
    // False after telling the labels the last painting found that cannot come out as designed.
    bool reportProblems(const QString &title);
    // False after telling that the run has no label (a merge without records), which would
    // give a blank page.
    bool hasLabels(const QString &title);
    CommandUi &dialogs() const;

    model::Model *mModel = nullptr;
    model::PageRenderer mRenderer;
    QLabel *mProductionRouteNotice = nullptr;
    bool mBlocked = false;
    CommandUi *mUi = nullptr;
    PermissionGate mPermissionGate;
};

} // namespace quorvel
