#pragma once

#include "library/LibraryHost.h"
#include "library/LibraryUi.h"

#include <QList>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

namespace quorvel {
class UndoRedoModel;
}
namespace quorvel::model {
class Model;
class Template;
} // namespace quorvel::model

namespace librarytest {

// Points of a length in millimetres, with the core's factor.
double mmPt(double mm);

// Answers the tools' questions from a script and records every call.
class ScriptedUi : public quorvel::library::LibraryUi
{
public:
    struct Call
    {
        QString kind; // "save", "open", "text", "message", "exec", "url", "unsaved", "report"
        QString title;
        QString text; // prompt label, message text or proposed path
        QString initial; // initial text of a text prompt, informative or detailed text
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    };

    // The next file, text or button question gets this answer; an invalid QVariant cancels it.
    ScriptedUi &answer(const QVariant &value);
    ScriptedUi &cancel() { return answer(QVariant()); }
    // Dialogs run through exec() go to this handler (default: rejected at once).
    std::function<int(QDialog *)> onExec;
    UnsavedChoice unsavedAnswer = CancelChoice;
    bool openUrlResult = true;

    QList<Call> calls;
    QList<Call> callsOf(const QString &kind) const;
    QStringList messages() const;

    QString saveFileName(QWidget *parent, const QString &caption, const QString &path, const QString &filter,
        QString *selectedFilter, QFileDialog::Options options) override;
    QString openFileName(
        QWidget *parent, const QString &caption, const QString &folder, const QString &filter) override;
    QString text(QWidget *parent, const QString &title, const QString &label, const QString &initial,
        bool *ok) override;
    QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
        const QString &text, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
        const QString &informativeText) override;
    int exec(QDialog *dialog) override;
    bool openUrl(const QUrl &url) override;
    UnsavedChoice unsavedChanges(
        QWidget *parent, const QString &title, const QString &text, const QString &informativeText) override;
    void report(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
        const QString &detailedText) override;

private:
    bool next(QVariant *value);
    QList<QVariant> mAnswers;
};

// HOME, XDG_DATA_HOME and XDG_CONFIG_HOME in a temporary folder for the whole test program, and
// the barcode registry filled.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();
    QString home() const { return mDir.path(); }
    // The per-user application data folder of the test program.
    QString appData() const;

private:
    QTemporaryDir mDir;
};

// The in-memory template of a plain w x h mm label.
quorvel::model::Template labelTemplate(double wMm, double hMm, const QString &part = QStringLiteral("test"));
// A new, unmodified document on it, rotated when taller than wide (as a new window lays it out).
std::unique_ptr<quorvel::model::Model> labelDocument(double wMm, double hMm);

// A document with its undo model and a host around them, recording status messages.
struct HostFixture
{
    explicit HostFixture(double wMm = 100, double hMm = 50);
    ~HostFixture();

    std::unique_ptr<quorvel::model::Model> model;
    std::unique_ptr<quorvel::UndoRedoModel> undo;
    ScriptedUi ui;
    QStringList statuses;
    QList<int> statusTimeouts;
    std::function<void()> fileSave;
    // Documents opened through newLabelWindowFromTemplate.
    std::vector<std::unique_ptr<quorvel::model::Model>> opened;

    quorvel::library::LibraryHost host();
};

} // namespace librarytest
