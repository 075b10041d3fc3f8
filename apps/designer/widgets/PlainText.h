#pragma once

#include "widgets/PlainText.h"
#include <QMessageBox>
#include <QString>

class QWidget;

// Text that comes from a record, an order, a file or a plug-in is shown as it stands. A Qt
// label, message box or tooltip guesses its format, and reads anything that looks like a tag
// as markup: a customer name could hide the address beside it, and an order could load an
// image from this disk. The designer's own texts carry no markup, so these helpers are used
// wherever outside text may appear.
namespace quorvel {

// Every label below `root` (the root too) that still guesses its format shows plain text. A
// label that shows markup of the program's own sets Qt::RichText before this runs.
void showLabelsAsPlainText(QWidget *root);

// The tooltip that shows `text` as it stands: unchanged where Qt would show it as plain text
// anyway, escaped (line breaks kept) where Qt would read it as markup.
QString plainToolTip(const QString &text);

// The box shows its text and its informative text as they stand (call it after both are set).
void showMessageBoxAsPlainText(QMessageBox *box);

// A modal message box whose text is shown as it stands; returns the button pressed.
QMessageBox::StandardButton plainMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
    const QString &text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

} // namespace quorvel
