#pragma once

#include "output/CommandUi.h"

#include <QList>
#include <QPair>
#include <QVariant>

#include <functional>

// Answers the questions of a command from a script and records every call, so a test sees the
// whole dialogue: which boxes, in which order, with which texts.
class ScriptedUi : public quorvel::CommandUi
{
public:
    struct Call
    {
        QString kind; // "save", "open", "folder", "item", "integer", "decimal", "text", "color", "message",
                      // "exec"
        QString title;
        QString text; // label, message text, or the proposed path
        QStringList items;
        int current = -1;
        QVariant value; // initial value of a number or text prompt
        double minimum = 0;
        double maximum = 0;
        int decimals = 0;
        double step = 0;
        QString filter;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QString informativeText;
        int options = 0;
        // For a folder question: whether the proposed folder existed when it was asked.
        bool proposalExists = false;
    };

    // The next question gets this answer (a path, an item text, a number, a colour, a button); an
    // int answers an item choice with the item of that index.
    ScriptedUi &answer(const QVariant &value);
    // The next question is cancelled.
    ScriptedUi &cancel();
    // The next dialog run through exec() is handed to this, which returns the dialog's result.
    ScriptedUi &onExec(const std::function<int(QDialog *)> &handler);

    QList<Call> calls;
    // Kinds of the calls, in order, for quick comparison.
    QStringList kinds() const;
    // The calls of one kind.
    QList<Call> callsOf(const QString &kind) const;
    // Message box texts, in order.
    QStringList messages() const;
    // Filter reported back by save dialogs.
    QString selectedFilter;
    // The steps the progress dialogs of long jobs were given, (done, total) in order; a job is
    // cancelled at the step whose done count equals cancelProgressAt.
    QList<QPair<int, int>> progressSteps;
    int cancelProgressAt = -1;
    int pendingAnswers() const { return mAnswers.size(); }

    QString saveFileName(QWidget *parent, const QString &caption, const QString &path, const QString &filter,
        QString *selectedFilter, QFileDialog::Options options) override;
    QString openFileName(
        QWidget *parent, const QString &caption, const QString &folder, const QString &filter) override;
    QString existingDirectory(QWidget *parent, const QString &caption, const QString &folder,
        QFileDialog::Options options) override;
    QString item(QWidget *parent, const QString &title, const QString &label, const QStringList &items,
        int current, bool *ok) override;
    int integer(QWidget *parent, const QString &title, const QString &label, int value, int minimum,
        int maximum, int step, bool *ok) override;
    double decimal(QWidget *parent, const QString &title, const QString &label, double value, double minimum,
        double maximum, int decimals, double step, bool *ok) override;
    QString text(QWidget *parent, const QString &title, const QString &label, const QString &initial,
        bool *ok) override;
    QColor color(const QColor &initial, QWidget *parent, const QString &title,
        QColorDialog::ColorDialogOptions options) override;
    QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
        const QString &text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
        const QString &informativeText) override;
    int exec(QDialog *dialog) override;
    bool progress(QProgressDialog *dialog, int done, int total) override;
    bool openUrl(const QUrl &url) override;

private:
    // False when the script says cancel or has run out.
    bool next(QVariant *value);

    struct Answer
    {
        bool cancel = false;
        QVariant value;
    };
    QList<Answer> mAnswers;
    QList<std::function<int(QDialog *)>> mDialogs;
};
