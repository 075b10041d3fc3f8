#pragma once

#include "production/ProductionHost.h"
#include "production/ProductionPrompter.h"
#include "production/ProductionTicketForm.h"

#include "operators/ToolPrompter.h"

#include "model/Model.h"

#include <talv/plugins/IPrinterProfilePlugin.h>

#include <QDialog>
#include <QDir>
#include <QList>
#include <QMainWindow>
#include <QStatusBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

namespace productiontest {

// Per-user data, settings and the home folder in a folder of this test program's own, so test
// programs running side by side never share the default workspace. Call before the application.
void isolateUserData();

// The build tree's plug-in folder.
QString pluginsFolder();

// A single-label document of the size; saved when a path is given (then unmodified).
std::unique_ptr<quorvel::model::Model> document(
    double widthMm = 50, double heightMm = 30, const QString &savePath = QString());
bool save(quorvel::model::Model &model, const QString &path);

QString writeFile(const QString &path, const QByteArray &bytes);
QJsonObject readJson(const QString &path);
QStringList fileNames(const QString &folder);

// A printer-profile plug-in object of the test's making, for one model.
class FakePrinterPlugin : public talv::plugins::IPrinterProfilePlugin
{
public:
    explicit FakePrinterPlugin(const QString &model);

    QString id() const override { return QStringLiteral("com.talv.plugins.printer.fake"); }
    QString name() const override { return QStringLiteral("Fake printer"); }
    QString version() const override { return QStringLiteral("1.0.0"); }
    QString type() const override { return QStringLiteral("printer-profile"); }
    bool initialize(talv::plugins::PluginContext *) override { return true; }
    void shutdown() override { }
    QStringList capabilities() const override { return {}; }
    QStringList printerModels() const override { return { caps.model }; }
    talv::plugins::PrinterCapabilities capabilities(const QString &) const override { return caps; }
    talv::plugins::PrinterProfile defaultProfile(const QString &) const override { return profile; }
    QList<talv::plugins::MediaProfile> mediaProfiles(const QString &) const override { return media; }

    talv::plugins::PrinterCapabilities caps;
    talv::plugins::PrinterProfile profile;
    QList<talv::plugins::MediaProfile> media;
};

// Answers the production tools' questions in place of a person and records what they showed,
// the permission gate's refusals included. Installed while it lives.
class FakePrompter : public quorvel::production::ProductionPrompter
{
public:
    FakePrompter();
    ~FakePrompter() override;
    FakePrompter(const FakePrompter &) = delete;
    FakePrompter &operator=(const FakePrompter &) = delete;

    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    QString openFileName(QWidget *, const QString &title, const QString &, const QString &) override;
    QString saveFileName(
        QWidget *, const QString &title, const QString &proposedPath, const QString &) override;
    QString existingFolder(QWidget *, const QString &title, const QString &, QFileDialog::Options) override;
    void message(QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text) override;
    QMessageBox::StandardButton question(QWidget *, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) override;
    int runDialog(QDialog *dialog) override;
    bool openUrl(const QUrl &url) override;

    // Answers in order; an empty list (or an empty entry) is a cancel.
    QStringList fileAnswers;
    QList<QMessageBox::StandardButton> questionAnswers;
    // Runs the dialog in place of its modal loop; without it the dialog is accepted at once.
    std::function<int(QDialog *)> onDialog;
    // Told of each message as it is shown.
    std::function<void(const Message &)> onMessage;

    QStringList fileTitles;
    QStringList proposedPaths;
    QList<Message> messages;
    QStringList questions;
    QList<QMessageBox::StandardButtons> questionButtons;
    QList<QMessageBox::StandardButton> questionDefaults;
    QList<QUrl> openedUrls;

    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }

private:
    std::unique_ptr<quorvel::ToolPrompter> mGate;
};

// Approves a record file with the Approve command as the operator would (the default answer of
// the approval form: approved by the active operator, here `operatorName`). True when the
// command moved it into proofs/approved.
bool approveAsOperator(const QDir &workspace, const QString &recordPath, FakePrompter &prompter,
    const QString &operatorName = QStringLiteral("Ana"));

// A main window as the tools meet it: a document, a status bar, the plug-in folder of the build
// tree and recorders for the commands the tools open.
struct Window
{
    Window();
    quorvel::production::ProductionHost host();
    QString status() const;

    QMainWindow window;
    std::unique_ptr<quorvel::model::Model> model;
    QStringList pluginFolders;
    int saves = 0;
    std::function<void()> onSave;
    QStringList opened;
};

} // namespace productiontest

// Test main with the user data isolated before the application starts.
#define PRODUCTION_TEST_MAIN(TestObject)                                                                     \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        productiontest::isolateUserData();                                                                   \
        QApplication app(argc, argv);                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestObject test;                                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
