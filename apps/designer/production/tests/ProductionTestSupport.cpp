/*
 * Builds the surroundings that production tools meet in a test: private per-user folders, small
 * documents and files, a prompter that answers from prepared lists, and a main window with its
 * host callbacks. The folders must be set up before the application object exists, and a prompter
 * must be alive before a tool asks anything. What the tools show, ask or open ends up in the lists
 * of the prompter and the window, where tests compare it.
 */
#include "ProductionTestSupport.h"

#include "PrepressTestDocuments.h"

#include "format/XmlLabelVidavav.h"
#include "operators/UsersStore.h"
#include "production/ProofApproval.h"
#include "model/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>

namespace productiontest {

void isolateUserData()
{
    // Being static, the folder lasts until the program's static objects are destroyed, and its
    // destructor then removes it with its contents.
    static QTemporaryDir root;
    const QByteArray base = root.path().toUtf8();
    // Qt derives its standard paths and settings locations from these variables, so they have to
    // change before anything looks such a path up.
    qputenv("HOME", base + "/home");
    qputenv("XDG_DATA_HOME", base + "/data");
    qputenv("XDG_CONFIG_HOME", base + "/config");
    qputenv("XDG_CACHE_HOME", base + "/cache");
    qputenv("XDG_RUNTIME_DIR", base + "/runtime");
    for (const char *folder : { "/home", "/data", "/config", "/cache", "/runtime" })
        QDir().mkpath(QString::fromUtf8(base + folder));
    // The runtime folder has to belong to the user alone; Qt complains about one that others can
    // enter.
    QFile::setPermissions(QString::fromUtf8(base + "/runtime"),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
    QCoreApplication::setApplicationName(QStringLiteral("talv-quillmark"));
    // The settings object outlives the folders above; written before they go, it leaves
    // nothing to write into them afterwards.
    qAddPostRoutine([] {
        // Post routines run from the application object's destructor. In the test main that object
        // is a local, so this comes before the static folder goes.
        if (quorvel::model::Settings::isInitialized())
            quorvel::model::Settings::instance()->sync();
    });
}

QString pluginsFolder()
{
    return QStringLiteral(TALV_PLUGINS_DIR);
}

std::unique_ptr<quorvel::model::Model> document(double widthMm, double heightMm, const QString &savePath)
{
    std::unique_ptr<quorvel::model::Model> model
        = prepresstest::document(prepresstest::rectSheet(widthMm, heightMm));
    if (!savePath.isEmpty())
        save(*model, savePath);
    return model;
}

bool save(quorvel::model::Model &model, const QString &path)
{
    // Missing parent folders are made first, so a test may name a nested path directly.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return quorvel::model::XmlLabelVidavav::writeFile(&model, path);
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

// An unreadable file, invalid JSON and a top-level array all give an empty object, so "[]" cannot
// be told from a missing file here.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Sorted by name, hidden files included, subfolders left out; a folder that does not exist gives
// an empty list.
QStringList fileNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

FakePrinterPlugin::FakePrinterPlugin(const QString &model)
{
    caps.model = model;
    profile.id = QStringLiteral("fake-profile");
    profile.name = QStringLiteral("Fake profile");
    profile.colorMode = QStringLiteral("CMYK");
    profile.dpi = 600;
}

namespace {

// The permission gate speaks through the operators' prompter; its messages join the others.
class GatePrompter : public quorvel::ToolPrompter
{
public:
    explicit GatePrompter(FakePrompter *owner)
        : mOwner(owner)
    { }
    void message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text) override
    {
        mOwner->message(parent, icon, title, text);
    }

private:
    // Not owned: the prompter owns this gate, so the pointer stays valid for as long as the gate
    // lives.
    FakePrompter *mOwner;
};

} // namespace

// Registers itself for the production tools and the gate for the operators' tools. The destructor
// clears both registrations, so two of these should not be alive at once.
FakePrompter::FakePrompter()
    : mGate(std::make_unique<GatePrompter>(this))
{
    setCurrent(this);
    quorvel::ToolPrompter::setCurrent(mGate.get());
}

FakePrompter::~FakePrompter()
{
    quorvel::ToolPrompter::setCurrent(nullptr);
    setCurrent(nullptr);
}

bool approveAsOperator(const QDir &workspace, const QString &recordPath, FakePrompter &prompter,
    const QString &operatorName)
{
    // The setting is not put back afterwards; the operator stays active for the rest of the test.
    quorvel::operators::setActiveOperatorSetting(operatorName);
    const QFileInfo file(recordPath);
    // The name of the folder that holds the record fills the first two fields: "a/b/c.json" gives
    // "b" twice.
    const quorvel::production::ProofListEntry entry { file.dir().dirName(), file.dir().dirName(),
        file.absoluteFilePath(), readJson(recordPath), QString() };
    // Without a handler runDialog() accepts at once, which leaves the approval form at its
    // defaults. The test's own handler comes back after the command.
    const std::function<int(QDialog *)> previous = prompter.onDialog;
    prompter.onDialog = nullptr;
    const bool approved = quorvel::production::approveProof(nullptr, workspace, &entry);
    prompter.onDialog = previous;
    return approved;
}

QString FakePrompter::openFileName(QWidget *, const QString &title, const QString &, const QString &)
{
    fileTitles.append(title);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString FakePrompter::saveFileName(
    QWidget *, const QString &title, const QString &proposedPath, const QString &)
{
    fileTitles.append(title);
    proposedPaths.append(proposedPath);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString FakePrompter::existingFolder(QWidget *, const QString &title, const QString &, QFileDialog::Options)
{
    fileTitles.append(title);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

void FakePrompter::message(QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    messages.append({ icon, title, text });
    if (onMessage)
        onMessage(messages.last());
}

QMessageBox::StandardButton FakePrompter::question(QWidget *, const QString &, const QString &text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    questions.append(text);
    questionButtons.append(buttons);
    questionDefaults.append(defaultButton);
    // With no answer prepared the result is NoButton, which is neither Yes nor No.
    return questionAnswers.isEmpty() ? QMessageBox::NoButton : questionAnswers.takeFirst();
}

int FakePrompter::runDialog(QDialog *dialog)
{
    return onDialog ? onDialog(dialog) : int(QDialog::Accepted);
}

bool FakePrompter::openUrl(const QUrl &url)
{
    openedUrls.append(url);
    // Reports success without launching anything, so the tool carries on as if the folder or page
    // had opened.
    return true;
}

Window::Window()
    : pluginFolders { pluginsFolder() }
{
    window.statusBar();
}

// The callbacks capture this window, so it must outlive the host and whatever keeps a copy of it.
// The model is looked up at each call, so a test may replace the document after handing the host
// out.
quorvel::production::ProductionHost Window::host()
{
    quorvel::production::ProductionHost host;
    host.window = &window;
    host.model = [this] { return model.get(); };
    host.fileSave = [this] {
        ++saves;
        if (onSave)
            onSave();
    };
    host.showStatus
        = [this](const QString &text, int timeout) { window.statusBar()->showMessage(text, timeout); };
    host.pluginSearchPaths = pluginFolders;
    host.separationPreview = [this] { opened.append(QStringLiteral("separations")); };
    host.hotfolderManager = [this] { opened.append(QStringLiteral("hotfolders")); };
    host.templateAssetLibrary = [this] { opened.append(QStringLiteral("library")); };
    host.showMergePage = [this] { opened.append(QStringLiteral("merge")); };
    return host;
}

QString Window::status() const
{
    // QMainWindow::statusBar() is not const because it creates a missing bar. The constructor has
    // already made one, so the cast changes nothing.
    return const_cast<QMainWindow &>(window).statusBar()->currentMessage();
}

} // namespace productiontest
