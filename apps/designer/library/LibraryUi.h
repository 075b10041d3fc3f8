#pragma once

#include "output/CommandUi.h"

namespace quorvel::library {

// Every question the library tools ask and every box they show goes through CommandUi and the
// two prompts below, so that a test can answer them; standard() shows the real Qt dialogs.
class LibraryUi : public CommandUi
{
public:
    enum UnsavedChoice { SaveNow, ArchiveSavedFileOnly, CancelChoice };

    ~LibraryUi() override;

    static LibraryUi *standard();

    // The question before a history entry of a document with unsaved changes: "Save Now"
    // (accepting role), "Archive Saved File Only" (destructive role) and Cancel.
    virtual UnsavedChoice unsavedChanges(
        QWidget *parent, const QString &title, const QString &text, const QString &informativeText);
    // A box with an expandable detailed text and one OK button.
    virtual void report(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
        const QString &detailedText);
};

} // namespace quorvel::library
