// The project file commands: new, open, save, save as, close and exit, with real files.

#include "TestSupport.h"

#include "app/File.h"

#include "format/XmlLabelVidavav.h"
#include "templates/FrameRect.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>

using namespace quorvel;

namespace {

using Handler = std::function<void(QWidget *)>;

// Answers a file dialog with a path, or cancels it for an empty one.
Handler fileDialog(const QString &path)
{
    // The path is captured by value, so the handler may run long after the caller's string is
    // gone. A failed QVERIFY in here records the failure and leaves only this lambda; the test
    // function itself runs on.
    return [path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        // QFileDialog makes accept() protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

// Answers a message box with a button, keeping its texts.
Handler messageBox(
    QMessageBox::StandardButton button, QString *text = nullptr, QString *informative = nullptr)
{
    // The capture copies the two pointers, not the strings, so the strings must outlive the
    // dialog. Callers declare them before the script.
    return [=](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        if (text)
            *text = box->text();
        if (informative)
            *informative = box->informativeText();
        // The texts are read before the click, which ends the box. The button must be one the box
        // offers, since button() returns null for any other.
        box->button(button)->click();
    };
}

QString writeProject(const QString &path)
{
    // The project is written straight through the format writer, without a window or a File
    // command, so a test starts from a file the commands have not touched. The result is the path
    // on success and empty on failure, which callers check with isEmpty().
    std::unique_ptr<model::Model> document(testsupport::makeModel(1));
    return model::XmlLabelVidavav::writeFile(document.get(), path) ? path : QString();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after each test function, and around each row where a _data function supplies rows. Every row
// therefore gets a new folder and no windows left from the row before.
class TestFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newFromTemplate_data();
    void newFromTemplate();
    void newWithoutLabelFrame();
    void newCancelled();
    void templateDesignerGate();
    void placement();
    void openIntoEmptyWindow();
    void openFailure();
    void openCutCompressedProject();
    void openNamesFontsNotInstalled_data();
    void openNamesFontsNotInstalled();
    void saveUnmodified();
    void saveAsExtension_data();
    void saveAsExtension();
    void saveAsReplaceQuestion();
    void undoAfterSaveAsSavesWhereTheUserChose();
    void saveFailureIsReported();
    void oneProjectOneWindow();
    void saveAsksWhenTheFileChangedOnDisk();
    void closePromptSaveCancelled();
    void exitAsksEachWindow();

private:
    // Owned here: made in init() and deleted in cleanup(). It is a pointer because each test needs
    // a new folder, and deleting the QTemporaryDir also removes the files in it.
    QTemporaryDir *mFolder = nullptr;
};

void TestFileCommands::init()
{
    mFolder = new QTemporaryDir();
    // The current folder is static state of File that outlives a test, so it is pointed at the new
    // folder here; otherwise it could still name one that an earlier cleanup() removed.
    File::setCurrentFolder(mFolder->path());
}

void TestFileCommands::cleanup()
{
    // Windows the commands opened; deleting one deletes its menus, so collect first.
    QList<QPointer<MainWindow>> windows;
    // Windows that a test holds on its stack are already destroyed when this runs, so what is
    // found here was made with new, by a command or by the test.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MainWindow *>(widget))
            windows.append(window);
    }
    // The QPointers turn null if deleting one window takes another with it, and deleting null does
    // nothing, so no window is deleted twice.
    qDeleteAll(windows);
    delete mFolder;
}

void TestFileCommands::newFromTemplate_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<bool>("rotated");
    // Only a label taller than it is wide starts rotated: 50 x 100 gives true, while 100 x 50 and
    // the square 100 x 100, the boundary case, give false.
    QTest::newRow("tall") << 50.0 << 100.0 << true;
    QTest::newRow("square") << 100.0 << 100.0 << false;
    QTest::newRow("wide") << 100.0 << 50.0 << false;
}

void TestFileCommands::newFromTemplate()
{
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(bool, rotated);
    MainWindow window;
    // Getting the same pointer back shows that an empty window is filled rather than a second one
    // opened. The new label must also count as unmodified, although a template was just set on it.
    QCOMPARE(File::newLabelWindowFromTemplate(&window, testsupport::makeTemplate(w, h)), &window);
    QVERIFY(window.model());
    QCOMPARE(window.model()->rotate(), rotated);
    QVERIFY(!window.model()->isModified());
    QCOMPARE(window.model()->tmplate()->name(), QStringLiteral("Test T-1"));
}

void TestFileCommands::newWithoutLabelFrame()
{
    MainWindow window;
    QVERIFY(!File::newLabelWindowFromTemplate(&window, model::Template()));
    // This template has a brand, a part and a page size but no frame was added to it, so it is
    // refused for the missing frame alone, unlike the default-made one above, which has nothing at
    // all.
    const model::Template noFrame(QStringLiteral("Test"), QStringLiteral("NF"), QString(),
        QStringLiteral("other"), model::Distance::pt(100), model::Distance::pt(100), model::Distance());
    QVERIFY(!File::newLabelFromTemplate(&window, noFrame));
    QVERIFY(window.isEmpty());
}

void TestFileCommands::newCancelled()
{
    MainWindow window;
    QString chooser;
    // The dialog is identified by its class name from the meta-object and dismissed by name, so
    // the test needs no header for it.
    const auto script = testsupport::answerModals({ [&chooser](QWidget *modal) {
        chooser = QString::fromLatin1(modal->metaObject()->className());
        QMetaObject::invokeMethod(modal, "reject");
    } });
    QVERIFY(!File::newLabel(&window));
    QCOMPARE(chooser, QStringLiteral("quorvel::SelectProductDialog"));
    QVERIFY(window.isEmpty());
}

void TestFileCommands::templateDesignerGate()
{
    MainWindow window;
    {
        // The block ends the life of the operator who lacks "design" before the second half, which
        // expects the wizard to open. No modal is scripted here: the refusal must arrive in the
        // operator's messages.
        testsupport::Operator tester(testsupport::allPermissionsBut({ QStringLiteral("design") }));
        window.fileTemplateDesigner();
        QCOMPARE(tester.messages.size(), 1);
        QVERIFY(tester.messages.first().contains(QStringLiteral("use Template Designer.")));
    }
    QString wizard;
    const auto script = testsupport::answerModals({ [&wizard](QWidget *modal) {
        wizard = QString::fromLatin1(modal->metaObject()->className());
        QMetaObject::invokeMethod(modal, "reject");
    } });
    // Triggering the action, instead of calling fileTemplateDesigner() as above, also covers the
    // connection from the menu entry to the command.
    window.action(MainWindow::FileTemplateDesigner)->trigger();
    QCOMPARE(wizard, QStringLiteral("quorvel::TemplateDesigner"));
}

void TestFileCommands::placement()
{
    MainWindow window;
    // This fills the window first. The next call finds it taken and must make a visible second
    // window, leaving the first with the very same model object.
    QVERIFY(File::newLabelFromTemplate(&window, testsupport::makeTemplate(100, 50)));
    model::Model *first = window.model();
    MainWindow *second = File::newLabelWindowFromTemplate(&window, testsupport::makeTemplate(100, 50));
    QVERIFY(second && second != &window);
    QVERIFY(second->isVisible());
    QCOMPARE(window.model(), first);
    // No window at all: always a new one.
    MainWindow *third = File::newLabelWindowFromTemplate(nullptr, testsupport::makeTemplate(100, 50));
    QVERIFY(third && third != second && third != &window);
}

void TestFileCommands::openIntoEmptyWindow()
{
    const QString path = writeProject(mFolder->filePath(QStringLiteral("shelf.talv")));
    QVERIFY(!path.isEmpty());
    // init() already set the current folder to the one holding the project, so it is moved away
    // first. Without this the check below would pass even if open() never updated the folder.
    File::setCurrentFolder(QStringLiteral("."));
    MainWindow window;
    File::open(path, &window);
    QVERIFY(window.model());
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, and then two spellings can name the same file.
    QCOMPARE(QFileInfo(window.model()->fileName()).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    QCOMPARE(QFileInfo(model::Settings::recentFileList().first()).fileName(), QStringLiteral("shelf.talv"));
    QCOMPARE(
        QFileInfo(File::currentFolder()).canonicalFilePath(), QFileInfo(mFolder->path()).canonicalFilePath());
    QCOMPARE(window.pageStack()->currentIndex(), int(MainWindow::EditPage));
    // Through the file dialog, into a new window since this one is taken.
    const QString other = writeProject(mFolder->filePath(QStringLiteral("bin.talv")));
    const auto script = testsupport::answerModals({ fileDialog(other) });
    window.action(MainWindow::FileOpen)->trigger();
    MainWindow *opened = nullptr;
    // Triggering the action returns nothing, so the new window is found among the top-level
    // widgets: a main window other than the first that holds a model.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *candidate = qobject_cast<MainWindow *>(widget);
        if (candidate && candidate != &window && candidate->model())
            opened = candidate;
    }
    QVERIFY(opened);
    QCOMPARE(opened->model()->shortName(), QStringLiteral("bin"));
    // Empty names do nothing.
    File::open(QString(), &window);
}

void TestFileCommands::openFailure()
{
    const QString path = mFolder->filePath(QStringLiteral("notes.talv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // This is well-formed XML with a foreign root element, so the open fails on what the file
        // holds and not on parsing.
        file.write("<hello/>");
    }
    // The path is put on the recent list by hand so that the check after the failed open proves it
    // was taken off, not merely never added.
    model::Settings::addToRecentFileList(path);
    MainWindow window;
    QString text;
    const auto script = testsupport::answerModals({ messageBox(QMessageBox::Ok, &text) });
    File::open(path, &window);
    QCOMPARE(text, QStringLiteral("Unable to open \"%1\".").arg(path));
    QVERIFY(!model::Settings::recentFileList().contains(path));
    QVERIFY(window.isEmpty());
}

// A gzipped project whose trailer was lost is refused like any damaged file, not opened.
void TestFileCommands::openCutCompressedProject()
{
    const QString plain = writeProject(mFolder->filePath(QStringLiteral("plain.talv")));
    QVERIFY(!plain.isEmpty());
    QProcess gzip;
    // With -n gzip leaves the file name and time out of its header, so the output depends only on
    // the project's bytes.
    gzip.start(QStringLiteral("gzip"), { QStringLiteral("-c"), QStringLiteral("-n"), plain });
    QVERIFY(gzip.waitForFinished());
    const QByteArray packed = gzip.readAllStandardOutput();
    // The two bytes every gzip stream begins with; the check fails early if gzip is absent or
    // wrote nothing.
    QVERIFY(packed.startsWith("\x1f\x8b"));
    const QString path = mFolder->filePath(QStringLiteral("cut.talv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A gzip stream ends with 8 bytes, a 4-byte checksum and a 4-byte length. Cutting exactly
        // these leaves the compressed data whole, so only the absent trailer tells that the file
        // is damaged.
        file.write(packed.left(packed.size() - 8));
    }
    MainWindow window;
    QString text;
    const auto script = testsupport::answerModals({ messageBox(QMessageBox::Ok, &text) });
    File::open(path, &window);
    QCOMPARE(text, QStringLiteral("Unable to open \"%1\".").arg(path));
    QVERIFY(window.isEmpty());
}

void TestFileCommands::openNamesFontsNotInstalled_data()
{
    // Each row names one way to open the same file; the test function branches on this string, and
    // its last branch takes whatever is not one of the first three.
    QTest::addColumn<QString>("road");
    QTest::newRow("command line") << "command line";
    QTest::newRow("File > Open") << "open";
    QTest::newRow("Open Recent") << "recent";
    QTest::newRow("recovery copy") << "recovery";
}

// A project whose fonts this machine lacks opens, and the window says which font is drawn
// with what, whatever road opened it.
void TestFileCommands::openNamesFontsNotInstalled()
{
    QFETCH(QString, road);
    const QString path = mFolder->filePath(QStringLiteral("fonts.talv"));
    QVERIFY(QFile::copy(QStringLiteral(TALV_SOURCE_DIR "/apps/batch/tests/data/missing-font.talv"), path));
    // The expectation must be set before the file is opened. It also makes the test fail if the
    // warning never comes, so every road has to log it as well as show it.
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral("^Warning: The font \"Avenir Next\" is not installed: it is drawn with \".+\"\\.$")));
    MainWindow empty;
    MainWindow *window = &empty;
    if (road == QLatin1String("command line")) {
        // The command line road makes its own window, so the pointer moves to that one and the
        // checks below look there instead of at the empty window.
        const QList<MainWindow *> windows = DesignerStartup::openWindows({ path });
        QCOMPARE(windows.size(), 1);
        window = windows.first();
    } else if (road == QLatin1String("open")) {
        const auto script = testsupport::answerModals({ fileDialog(path) });
        File::open(window);
    } else if (road == QLatin1String("recent")) {
        model::Settings::addToRecentFileList(path);
        // The recent list was changed directly in the settings, so the window's actions are
        // refreshed before the first of them is read and triggered.
        window->manageActions();
        QAction *action = window->recentFileActions().first();
        QCOMPARE(action->data().toString(), path);
        action->trigger();
    } else {
        QVERIFY(File::openRecoveryCopy(path, window) == window);
    }
    QVERIFY(window->model());
    const QString shown = window->statusBar()->currentMessage();
    QVERIFY2(shown.startsWith(QStringLiteral("The font \"Avenir Next\" is not installed: it is drawn with \"")),
        qPrintable(shown));
    // A font may be named as the substitute, but the message must not report DejaVu Sans itself as
    // not installed.
    QVERIFY2(!shown.contains(QStringLiteral("DejaVu Sans\" is not")), qPrintable(shown));
}

void TestFileCommands::saveUnmodified()
{
    MainWindow window;
    model::Model *document = testsupport::makeModel(1);
    const QString path = mFolder->filePath(QStringLiteral("never.talv"));
    document->setFileName(path);
    document->clearModified();
    window.setModel(document);
    // Saving a clean document succeeds without writing: the file name is set, yet no file may
    // appear. Only after setModified() does the same call create the file, clear the flag and put
    // the path first on the recent list.
    QVERIFY(File::save(&window));
    QVERIFY(!QFileInfo::exists(path));
    document->setModified();
    QVERIFY(File::save(&window));
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!document->isModified());
    QCOMPARE(QFileInfo(model::Settings::recentFileList().first()).fileName(), QStringLiteral("never.talv"));
    QVERIFY(!File::save(nullptr));
}

void TestFileCommands::saveAsExtension_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << QStringLiteral("label") << QStringLiteral("label.talv");
    QTest::newRow("already .talv") << QStringLiteral("label.talv") << QStringLiteral("label.talv");
    // The test for the extension is case sensitive: LABEL.TALV does not count as having it and
    // gets a second one.
    QTest::newRow("upper case") << QStringLiteral("LABEL.TALV") << QStringLiteral("LABEL.TALV.talv");
}

void TestFileCommands::saveAsExtension()
{
    QFETCH(QString, answer);
    QFETCH(QString, written);
    MainWindow window;
    model::Model *document = testsupport::makeModel(1);
    document->setModified();
    window.setModel(document);
    const auto script = testsupport::answerModals({ fileDialog(mFolder->filePath(answer)) });
    QVERIFY(File::saveAs(&window));
    QVERIFY(QFileInfo::exists(mFolder->filePath(written)));
    QCOMPARE(QFileInfo(document->fileName()).fileName(), written);
    QVERIFY(!document->isModified());
    // completeBaseName() drops only the last suffix, so LABEL.TALV.talv is shown as LABEL.TALV.
    // The exact match also shows that no modified mark is left in the title.
    QCOMPARE(
        window.windowTitle(), QFileInfo(written).completeBaseName() + QStringLiteral(" — Quillmark Vidavav"));
}

void TestFileCommands::saveAsReplaceQuestion()
{
    const QString existing = writeProject(mFolder->filePath(QStringLiteral("label.talv")));
    QVERIFY(!existing.isEmpty());
    const QByteArray before = [&] {
        QFile file(existing);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    MainWindow window;
    // writeProject() uses makeModel(1), so this document differs from the file on disk and a
    // wrongly made replacement would show in the byte comparison.
    model::Model *document = testsupport::makeModel(3);
    document->setModified();
    window.setModel(document);

    // "label" meets label.talv; No asks for another name, which is then cancelled.
    QString text, informative;
    // The answers are listed in the order the dialogs must come: a name, the replace question,
    // then the dialog for another name. The question names label.talv, so the extension is added
    // before the check for an existing file.
    const auto script = testsupport::answerModals({ fileDialog(mFolder->filePath(QStringLiteral("label"))),
        messageBox(QMessageBox::No, &text, &informative), fileDialog(QString()) });
    QVERIFY(!File::saveAs(&window));
    QCOMPARE(text, QStringLiteral("%1 already exists.").arg(mFolder->filePath(QStringLiteral("label.talv"))));
    QCOMPARE(informative, QStringLiteral("Do you want to replace it?"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QVERIFY(document->isModified());

    // Yes replaces it.
    const auto replace = testsupport::answerModals({ fileDialog(existing), messageBox(QMessageBox::Yes) });
    QVERIFY(File::saveAs(&window));
    QVERIFY(!document->isModified());
}

// Undo after Save As keeps the new file name: the next edit and Save go to the new file, and the
// old one stays as it was.
void TestFileCommands::undoAfterSaveAsSavesWhereTheUserChose()
{
    const QString old = writeProject(mFolder->filePath(QStringLiteral("old.talv")));
    MainWindow window;
    File::open(old, &window);
    QVERIFY(window.model());
    const QByteArray oldBytes = [&old] {
        QFile file(old);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Duplicating everything gives the document one undoable step made while it was still named
    // old.talv. Undoing it after Save As goes back to a state from before the new name.
    window.model()->selectAll();
    window.action(MainWindow::EditDuplicate)->trigger();
    const QString chosen = mFolder->filePath(QStringLiteral("new.talv"));
    {
        const auto script = testsupport::answerModals({ fileDialog(chosen) });
        QVERIFY(File::saveAs(&window));
    }
    window.action(MainWindow::EditUndo)->trigger();
    QCOMPARE(window.model()->fileName(), chosen);
    // The saved file holds the duplicate and the document no longer does after the undo, so it
    // must count as modified again.
    QVERIFY(window.model()->isModified());
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("new ")));
    window.model()->selectAll();
    window.action(MainWindow::EditDuplicate)->trigger();
    QVERIFY(File::save(&window));
    QFile file(old);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), oldBytes);
    QVERIFY(!window.model()->isModified());
}

void TestFileCommands::saveFailureIsReported()
{
    // A folder that cannot be made: its parent is a file.
    const QString blocker = mFolder->filePath(QStringLiteral("blocker"));
    {
        // Opening for writing creates an empty file where the target path needs a folder, so the
        // save cannot succeed whatever rights the user has.
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    MainWindow window;
    model::Model *document = testsupport::makeModel(1);
    const QString target = blocker + QStringLiteral("/label.talv");
    document->setFileName(target);
    document->setModified();
    window.setModel(document);
    QString text;
    const auto script = testsupport::answerModals({ messageBox(QMessageBox::Ok, &text) });
    QVERIFY(!File::save(&window));
    // Only the beginning is compared, since more text may follow it. The checks after it hold that
    // a failed save changes nothing: still modified, same file name, title still marked, and no
    // entry on the recent list.
    QVERIFY2(text.startsWith(QStringLiteral("Unable to save \"%1\".").arg(target)), qPrintable(text));
    QVERIFY(document->isModified());
    QCOMPARE(document->fileName(), target);
    QVERIFY(window.windowTitle().contains(QStringLiteral("(modified)")));
    QVERIFY(!model::Settings::recentFileList().contains(target));
}

namespace {

// Compares canonical paths, so any spelling of the path finds the window. The file must exist: a
// missing one has an empty canonical path, which would also match windows whose document has no
// file.
QList<MainWindow *> windowsOn(const QString &path)
{
    QList<MainWindow *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<MainWindow *>(widget);
        if (window && window->model()
            && QFileInfo(window->model()->fileName()).canonicalFilePath()
                == QFileInfo(path).canonicalFilePath())
            found.append(window);
    }
    return found;
}

// Empty for a file that cannot be opened as well as for one without content.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Opening a project that a window already shows, by any spelling of its path, brings that
// window forward instead of making a second one whose saves would undo the first's.
void TestFileCommands::oneProjectOneWindow()
{
    const QString path = writeProject(mFolder->filePath(QStringLiteral("shelf.talv")));
    // Made with new and never deleted in the test: cleanup() collects it from the top-level
    // widgets.
    auto *first = new MainWindow();
    first->show();
    File::open(path, first);
    QCOMPARE(windowsOn(path), QList<MainWindow *> { first });
    // The same file spelled differently; comparing plain strings would miss it and open a second
    // window.
    File::open(mFolder->path() + QStringLiteral("/./shelf.talv"), first);
    const auto script = testsupport::answerModals({ fileDialog(path) });
    first->action(MainWindow::FileOpen)->trigger();
    // Even an empty window, which open() would normally fill, stays empty when another window
    // already shows the project.
    auto *empty = new MainWindow();
    empty->show();
    File::open(path, empty);
    QCOMPARE(windowsOn(path), QList<MainWindow *> { first });
    QVERIFY(empty->isEmpty());
}

// Two windows on one file (the second saved over it with Save As) and another program writing
// it: Save asks before it replaces what it did not read, and No leaves the file as it is.
void TestFileCommands::saveAsksWhenTheFileChangedOnDisk()
{
    const QString path = writeProject(mFolder->filePath(QStringLiteral("shared.talv")));
    auto *first = new MainWindow();
    first->show();
    File::open(path, first);
    QVERIFY(first->model());

    auto *second = new MainWindow();
    second->show();
    second->setModel(testsupport::makeModel(3));
    {
        // Two answers are needed: the name, then Yes to replacing the existing file. The first
        // window still holds what it read before this, so its copy is now out of date.
        const auto script = testsupport::answerModals({ fileDialog(path), messageBox(QMessageBox::Yes) });
        QVERIFY(File::saveAs(second));
    }
    const QByteArray secondsVersion = bytesOf(path);

    // Without this the save would succeed at once with nothing to write and never reach the
    // question.
    first->model()->setModified();
    QString text, informative;
    {
        const auto script = testsupport::answerModals({ messageBox(QMessageBox::No, &text, &informative) });
        QVERIFY(!File::save(first));
    }
    QCOMPARE(text,
        QStringLiteral("%1 was changed on disk since this window opened or last saved it.")
            .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(informative, QStringLiteral("Do you want to replace it with this window's version?"));
    QCOMPARE(bytesOf(path), secondsVersion);
    QVERIFY(first->model()->isModified());
    {
        const auto script = testsupport::answerModals({ messageBox(QMessageBox::Yes) });
        QVERIFY(File::save(first));
    }
    QVERIFY(bytesOf(path) != secondsVersion);

    // Saved by this window: the next save asks nothing; changed by another program: it asks.
    first->model()->setModified();
    // No answer is scripted because no question may come: the window's own last save becomes the
    // state that later changes on disk are measured against.
    QVERIFY(File::save(first));
    {
        QFile file(path);
        // One appended newline stands for another program's edit; it changes the bytes without any
        // window taking part.
        QVERIFY(file.open(QIODevice::Append));
        file.write("\n");
    }
    const QByteArray edited = bytesOf(path);
    first->model()->setModified();
    // Cleared so that a text found afterwards can only come from a new question.
    text.clear();
    {
        const auto script = testsupport::answerModals({ messageBox(QMessageBox::No, &text) });
        QVERIFY(!File::save(first));
    }
    QVERIFY(!text.isEmpty());
    QCOMPARE(bytesOf(path), edited);
    // Removed meanwhile: nothing to lose, written again.
    QVERIFY(QFile::remove(path));
    // The refused save left the document modified, so this one really writes, and with no file to
    // replace it asks nothing.
    QVERIFY(File::save(first));
    QVERIFY(QFileInfo::exists(path));
}

void TestFileCommands::closePromptSaveCancelled()
{
    MainWindow window;
    model::Model *document = testsupport::makeModel(1);
    document->setModified();
    window.setModel(document);
    window.show();
    // The document has no file name, so choosing Save leads on to the file dialog. Cancelling that
    // must abandon the close too, or the unsaved work would be lost: the window stays visible with
    // the same model.
    const auto script = testsupport::answerModals({ messageBox(QMessageBox::Save), fileDialog(QString()) });
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(window.model(), document);
}

void TestFileCommands::exitAsksEachWindow()
{
    auto *first = new MainWindow();
    auto *second = new MainWindow();
    for (MainWindow *window : { first, second }) {
        model::Model *document = testsupport::makeModel(1);
        document->setModified();
        window->setModel(document);
        window->show();
    }
    // Whichever window asks first is cancelled; the other is discarded.
    QString firstText, secondText;
    // Cancel comes first so that the second text proves the other window was still asked after one
    // refused to close.
    const auto script = testsupport::answerModals(
        { messageBox(QMessageBox::Cancel, &firstText), messageBox(QMessageBox::Discard, &secondText) });
    first->action(MainWindow::FileExit)->trigger();
    QVERIFY(!firstText.isEmpty());
    QVERIFY(!secondText.isEmpty());
    // The order in which the windows are asked is not fixed, so the test counts the visible ones
    // instead of naming the one that stays.
    QCOMPARE(int(first->isVisible()) + int(second->isVisible()), 1);
}

DESIGNER_TEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
