/*
 * Runs the operator tools' tests without a person or the real account, and gives them small
 * helpers for widgets and files. The main macro sets the environment before the application object
 * exists and the application names before the tests start, so that settings and data paths resolve
 * inside the temporary folder. A test creates a RecordingPrompter, sets its answers, triggers a
 * tool and then reads the recorded lists. The file helpers prepare input and read back what the
 * tool wrote.
 */
#pragma once

#include "operators/ToolPrompter.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Each test program runs with its own home, configuration and data folders, so settings,
// the users store and the default workspace never touch the real account.
#define OPERATORS_TEST_MAIN(TestClass)                                                                       \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        QTemporaryDir sandbox;                                                                               \
        if (!sandbox.isValid())                                                                              \
            return 2;                                                                                        \
        QDir(sandbox.path()).mkpath(QStringLiteral("home"));                                                 \
        qputenv("HOME", QFile::encodeName(sandbox.path() + QStringLiteral("/home")));                        \
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.path() + QStringLiteral("/config")));           \
        qputenv("XDG_DATA_HOME", QFile::encodeName(sandbox.path() + QStringLiteral("/data")));               \
        QApplication app(argc, argv);                                                                        \
        QCoreApplication::setOrganizationName(QStringLiteral("TALV"));                                       \
        QCoreApplication::setApplicationName(QStringLiteral("talv-quillmark"));                              \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

// Answers for the tools in place of a person, and a record of what they showed.
class RecordingPrompter : public quorvel::ToolPrompter
{
public:
    // The fields are filled by position in message(), so their order matters.
    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    // Installs itself as the current prompter for the whole program. The destructor clears that
    // place rather than restoring an earlier prompter, so two should not be alive at once.
    RecordingPrompter() { quorvel::ToolPrompter::setCurrent(this); }
    ~RecordingPrompter() override { quorvel::ToolPrompter::setCurrent(nullptr); }

    QString saveFileName(
        QWidget *, const QString &title, const QString &proposed, const QString &filter) override
    {
        chooserTitles << title;
        chooserProposals << proposed;
        chooserFilters << filter;
        // Empty until a test sets it, which is also what Qt's own file dialogs return when
        // cancelled. The same answer serves all three choosers.
        return fileAnswer;
    }
    QString openFileName(
        QWidget *, const QString &title, const QString &folder, const QString &filter) override
    {
        chooserTitles << title;
        chooserProposals << folder;
        chooserFilters << filter;
        return fileAnswer;
    }
    QString existingFolder(QWidget *, const QString &title, const QString &folder) override
    {
        // No filter is recorded here, so after a folder choice the positions in chooserFilters no
        // longer line up with those in chooserTitles.
        chooserTitles << title;
        chooserProposals << folder;
        return fileAnswer;
    }
    void message(QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text) override
    {
        messages.append({ icon, title, text });
    }
    bool askYesNo(QWidget *, const QString &title, const QString &text) override
    {
        // Title and text share one entry, as "Delete|Really?", so a test can compare both at once.
        questions << title + QLatin1Char('|') + text;
        return yesAnswer;
    }
    int runDialog(QDialog *dialog) override
    {
        // Recorded before the handler runs, so a dialog opened from within another is listed after
        // it.
        dialogTitles << dialog->windowTitle();
        // The dialog is not executed here: the handler fills in fields or presses buttons itself
        // and returns the result code. Without a handler the dialog counts as cancelled.
        return dialogHandler ? dialogHandler(dialog) : int(QDialog::Rejected);
    }
    void openLocalFolder(const QString &path) override { openedFolders << path; }
    void showStatus(QMainWindow *, const QString &text, int timeoutMs) override
    {
        // The window is ignored, so tools may be tested without one. Text and timeout are added
        // together and share the same position in their lists.
        statusMessages << text;
        statusTimeouts << timeoutMs;
    }

    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }

    QString fileAnswer;
    bool yesAnswer = true;
    std::function<int(QDialog *)> dialogHandler;

    QList<Message> messages;
    QStringList questions;
    QStringList chooserTitles;
    QStringList chooserProposals;
    QStringList chooserFilters;
    QStringList dialogTitles;
    QStringList openedFolders;
    QStringList statusMessages;
    QList<int> statusTimeouts;
};

// The push button below parent that shows text; the test ends when there is none.
inline QPushButton *button(QWidget *parent, const QString &text)
{
    // Searches all levels below the parent and takes the first hit. The text must match exactly,
    // including an ampersand that marks a shortcut.
    for (QPushButton *candidate : parent->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    qFatal("no button \"%s\"", qPrintable(text));
}

inline QString cell(const QTableWidget *table, int row, int column)
{
    // A cell that never got an item reads like one with empty text.
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

inline QJsonObject readJsonObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Invalid JSON gives an empty object too, just like a file that cannot be opened, so check a
    // key that must be there.
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline bool writeText(const QString &path, const QByteArray &bytes)
{
    // Lets a test write into a folder the tool has not created yet; if this fails, the open below
    // fails as well.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline bool writeJson(const QString &path, const QJsonObject &object)
{
    return writeText(path, QJsonDocument(object).toJson());
}

inline QList<QByteArray> fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    // "a\nb\n" splits into "a", "b" and an empty rest, which is removed to leave two lines. An
    // empty file gives none, and a last line without a line feed is kept.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Gives a file a modification time, so listings that sort newest first are deterministic.
inline bool setModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    // The time can be set only on an open file, and ReadWrite keeps its content. It also creates a
    // missing file, so a mistyped path does not fail here.
    return file.open(QIODevice::ReadWrite) && file.setFileTime(when, QFileDevice::FileModificationTime);
}
