#pragma once

#include <QFileDialog>
#include <QString>

#include <functional>

namespace quorvel {

// Asks for one existing file: (parent, caption, start folder or file, filter) to the chosen
// path, or an empty string when cancelled. Pages take one so that tests can answer in place
// of the modal dialog.
using OpenFileChooser = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

inline OpenFileChooser defaultOpenFileChooser()
{
    return [](QWidget *parent, const QString &caption, const QString &start, const QString &filter) {
        return QFileDialog::getOpenFileName(parent, caption, start, filter);
    };
}

} // namespace quorvel
