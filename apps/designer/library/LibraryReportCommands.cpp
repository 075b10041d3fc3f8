// The validation report commands of the Template & Asset Library: show, copy and save the
// check of every local reusable object file.
#include "library/TemplateAssetLibraryDialog.h"

#include "library/LibraryCatalog.h"
#include "library/LibraryFiles.h"
#include "library/LibraryTexts_p.h"
#include "library/LibraryUi.h"
#include "library/ReusableObjects.h"
#include "operators/ToolFiles.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

namespace quorvel::library {

// Checks the library anew and shows the outcome. With issues, the message is the summary, a blank
// line and one issue per line; without issues, the local branch is also rebuilt from the folder.
// An empty summary ends the command with no dialog and no status.
void TemplateAssetLibraryDialog::showReusableObjectLibraryValidation()
{
    const ReusableObjectLibraryReport report = validateReusableObjectLibrary(mCatalogPath);
    if (report.summary.isEmpty())
        return;
    const QString title = LibraryTexts::tr("Validate Reusable Object Library");
    if (!report.issues.isEmpty()) {
        mHost.dialogs().report(QMessageBox::Warning, this, title,
            report.summary + QStringLiteral("\n\n") + report.issues.join(QLatin1Char('\n')),
            report.reportText);
    } else {
        mHost.dialogs().report(QMessageBox::Information, this, title, report.summary, report.reportText);
        // The reload makes new rows, so the filter has to run after it to take them in.
        loadLocalReusableObjects(mLocalRow);
        filterLibraryTree();
    }
    updateLibraryButtons();
    mHost.status(LibraryTexts::tr("Reusable object library validated"));
}

void TemplateAssetLibraryDialog::copyReusableObjectLibraryReport()
{
    // A fresh check, not the report shown last, so the clipboard gets the library's present state.
    const ReusableObjectLibraryReport report = validateReusableObjectLibrary(mCatalogPath);
    if (report.reportText.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(report.reportText);
    mHost.status(LibraryTexts::tr("Reusable object validation report copied"));
}

void TemplateAssetLibraryDialog::saveReusableObjectLibraryReport()
{
    // Made before the file dialog opens: the saved text describes the library at that moment, and
    // the report's fileStamp goes into the proposed name.
    const ReusableObjectLibraryReport report = validateReusableObjectLibrary(mCatalogPath);
    if (report.reportText.isEmpty())
        return;
    const QString title = LibraryTexts::tr("Save Validation Report");
    const QString proposal
        = QDir(QDir::homePath())
              .filePath(QStringLiteral("reusable-object-library-report-%1.txt").arg(report.fileStamp));
    const QString path = mHost.dialogs().saveFileName(
        this, title, proposal, LibraryTexts::tr("Text files (*.txt);;All files (*)"));
    // An empty path means that the dialog was cancelled, which needs no message.
    if (path.isEmpty())
        return;
    if (!operators::replaceFileContent(path, report.reportText.toUtf8())) {
        warn(title, LibraryTexts::tr("Could not write validation report:\n%1").arg(path));
        return;
    }
    mHost.status(LibraryTexts::tr("Reusable object validation report saved"));
}

} // namespace quorvel::library
