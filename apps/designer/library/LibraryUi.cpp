/*
 * Shows the library tools' message boxes as real Qt dialogs and chooses the object that shows
 * them. Callers go through LibraryHost::dialogs(), which gives the host's own ui when one is set
 * and the shared standard() object otherwise.
 */
#include "library/LibraryUi.h"

#include "library/LibraryHost.h"
#include "library/LibraryTexts_p.h"

#include "widgets/PlainText.h"
#include <QPushButton>

namespace quorvel::library {

LibraryUi::~LibraryUi() = default;

// The object is made on first use and owned by this function; callers must not delete it.
LibraryUi *LibraryUi::standard()
{
    static LibraryUi ui;
    return &ui;
}

LibraryUi::UnsavedChoice LibraryUi::unsavedChanges(
    QWidget *parent, const QString &title, const QString &text, const QString &informativeText)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box.setInformativeText(informativeText);
    // Texts carry names from the library's files and plug-ins: shown as they stand.
    showMessageBoxAsPlainText(&box);
    QPushButton *save = box.addButton(LibraryTexts::tr("Save Now"), QMessageBox::AcceptRole);
    QPushButton *archive
        = box.addButton(LibraryTexts::tr("Archive Saved File Only"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveNow;
    if (box.clickedButton() == archive)
        return ArchiveSavedFileOnly;
    // Cancel, the Escape key and closing the window all end here, so anything but a click on the
    // two named buttons changes nothing.
    return CancelChoice;
}

void LibraryUi::report(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
    const QString &detailedText)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(detailedText);
    box.exec();
}

LibraryUi &LibraryHost::dialogs() const
{
    return ui ? *ui : *LibraryUi::standard();
}

} // namespace quorvel::library
