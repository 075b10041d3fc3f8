// The sample data and selection commands of the Template & Asset Library: details, CSV header
// and sample of a template, the TALV_LIBRARY_SELECTION package, and the catalogue's folder.
#include "library/TemplateAssetLibraryDialog.h"

#include "library/LibraryCatalog.h"
#include "library/LibraryFiles.h"
#include "library/LibrarySampleData.h"
#include "library/LibraryTexts_p.h"
#include "library/LibraryUi.h"
#include "operators/ToolFiles.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QUrl>

namespace quorvel::library {

void TemplateAssetLibraryDialog::copyLibraryDetails()
{
    QGuiApplication::clipboard()->setText(mDetails->toPlainText());
}

// An entry without usable "variables" gives an empty name list and ends in the message, with the
// clipboard left as it was.
void TemplateAssetLibraryDialog::copyTemplateCsvHeader()
{
    const QStringList names = templateVariableNames(selectedLibraryEntry(mTree));
    if (names.isEmpty()) {
        inform(LibraryTexts::tr("Template & Asset Library"),
            LibraryTexts::tr("Select a template with variables first."));
        return;
    }
    // The header goes out without a line end: the names LOT and EXPIRY give "LOT,EXPIRY".
    QGuiApplication::clipboard()->setText(templateCsvHeader(names));
}

void TemplateAssetLibraryDialog::copyTemplateSampleCsv()
{
    const QJsonObject entry = selectedLibraryEntry(mTree);
    const QStringList names = templateVariableNames(entry);
    // Both tests are needed: the names decide the columns, the sample values fill the second row.
    // With two names and no values the text would end in a row holding just ",".
    if (names.isEmpty() || !templateHasSampleValues(entry)) {
        inform(LibraryTexts::tr("Template & Asset Library"),
            LibraryTexts::tr("Select a template with sample data first."));
        return;
    }
    QGuiApplication::clipboard()->setText(templateSampleCsv(entry, names));
}

void TemplateAssetLibraryDialog::saveTemplateSampleCsv()
{
    const QJsonObject entry = selectedLibraryEntry(mTree);
    const QJsonValue id = entry.value(QStringLiteral("id"));
    // The entry's id becomes the proposed file name: "food-front-60x40" gives food-front-60x40.csv
    // in the home folder, and an entry without a text id gives sample.csv.
    const QString proposal = QDir::homePath() + QLatin1Char('/')
        + (id.isString() ? id.toString() : QStringLiteral("sample")) + QStringLiteral(".csv");
    const QString title = LibraryTexts::tr("Save Sample CSV");
    const QString path = mHost.dialogs().saveFileName(
        this, title, proposal, LibraryTexts::tr("CSV files (*.csv);;All files (*)"));
    // An empty path means that the file dialog was cancelled, so the command ends without a
    // message.
    if (path.isEmpty())
        return;
    const QStringList names = templateVariableNames(entry);
    if (names.isEmpty() || !templateHasSampleValues(entry)) {
        inform(LibraryTexts::tr("Template & Asset Library"),
            LibraryTexts::tr("Select a template with sample data first."));
        return;
    }
    if (!operators::replaceFileContent(path, templateSampleCsv(entry, names).toUtf8()))
        warn(title, LibraryTexts::tr("Unable to write the selected CSV file."));
}

void TemplateAssetLibraryDialog::copyLibrarySelectionJson()
{
    const QTreeWidgetItem *item = mTree->currentItem();
    // A current row is enough here, with or without variables, because the package takes its three
    // column texts and its entry as they are.
    if (!item) {
        inform(LibraryTexts::tr("Template & Asset Library"),
            LibraryTexts::tr("Select a template or asset first."));
        return;
    }
    // The time is read here and passed in, so that librarySelectionPackage() depends on its
    // arguments alone.
    const QJsonObject package = librarySelectionPackage(
        item->text(0), item->text(1), item->text(2), selectedLibraryEntry(mTree), mCatalogPath, isoUtcNow());
    QGuiApplication::clipboard()->setText(QString::fromUtf8(indentedJson(package)));
}

void TemplateAssetLibraryDialog::openLibraryCatalogFolder()
{
    // absolutePath() drops the file name, so the folder that holds the catalogue is opened and not
    // the JSON file itself.
    mHost.dialogs().openUrl(QUrl::fromLocalFile(QFileInfo(mCatalogPath).absolutePath()));
}

} // namespace quorvel::library
