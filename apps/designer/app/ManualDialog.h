#pragma once

#include <QDialog>

class QLocale;
class QTextBrowser;

namespace quorvel {

// The HTML user manual compiled into the designer, in the language of the operating system
// (not of the interface language chosen for the designer).
class ManualDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ManualDialog(QWidget *parent = nullptr);

    QTextBrowser *browser() const { return mBrowser; }

    static QString manualResourcePath();
    static QString manualResourcePath(const QLocale &locale);

private:
    QTextBrowser *mBrowser;
};

} // namespace quorvel
