// Autosave copies of modified documents, the once-per-run recovery prompt and the recovery
// manager.

#include "TestSupport.h"

#include "app/DesignerStartup.h"
#include "app/File.h"
#include "app/RecoveryCopiesDialog.h"

#include "format/XmlLabelParser.h"
#include "format/XmlLabelVidavav.h"

#include <talv/plugins/UserDataPaths.h>

#include <QDateTime>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

using namespace quorvel;

namespace {

// Used by init() to give each test an empty folder. The listing covers plain files and no
// subfolders, so a test that puts a folder in here has to remove it itself, as
// failedWriteIsShown() does.
void clearAutosaveFolder(const MainWindow &window)
{
    QDir folder(window.autoSaveDirectoryPath());
    for (const QString &name : folder.entryList(QDir::Files))
        folder.remove(name);
}

// Fills a file with the given number of 'x' bytes. That is enough for tests that list, count,
// measure or delete copies, but it is no project, so tests that open a copy let a window write a
// real one. A failed QVERIFY here leaves this helper but not the calling test, which runs on.
void writeCopy(const QString &folder, const QString &name, int bytes)
{
    QFile file(QDir(folder).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
}

} // namespace

// Qt Test calls the private slots in the order they are declared, runs init() before each of them
// and before each data row, and takes the rows of a test from the slot of the same name ending in
// "_data". Most tests call onAutoSaveTimeout() themselves instead of waiting for the timer, and
// hand their answers for modal dialogs to answerModals() before the call that opens the dialog.
class TestAutoSave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void folderAndName_data();
    void folderAndName();
    void unmodifiedWritesNothing();
    void modifiedWritesACopy();
    void failedWriteIsShown();
    void saveRemovesTheCopy();
    void newDocumentRemovesTheCopy();
    void twoWindowsTwoCopies();
    void closedWindowLeavesItsCopy();
    void promptOncePerRun();
    void promptShortlyAfterOpening();
    void noPromptWithoutCopies();
    void managerRows();
    void managerDelete();
    void managerOpen();
    void recoveryCopyOpenedByItsPath_data();
    void recoveryCopyOpenedByItsPath();
    void closePromptSaveRemovesTheCopy_data();
    void closePromptSaveRemovesTheCopy();
    void timer();
};

void TestAutoSave::init()
{
    // Whether the prompt was already shown is remembered across windows, and all tests share one
    // process. Without this reset, the first test that prompts would silence the prompt in those
    // after it.
    MainWindow::resetRecoveryPrompt();
    MainWindow window;
    clearAutosaveFolder(window);
}

void TestAutoSave::folderAndName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("base");
    // Blanks and the exclamation mark each become an underscore: "Shipping label 2!" gives
    // "Shipping_label_2_".
    QTest::newRow("blanks and punctuation")
        << QStringLiteral("/labels/Shipping label 2!.talv") << QStringLiteral("Shipping_label_2_");
    // Accented letters, the hyphen and the underscore pass unchanged, so the filter goes by
    // letters in general and not by ASCII.
    QTest::newRow("kept characters") << QStringLiteral("/labels/étiquette-à_vin.talv")
                                     << QStringLiteral("étiquette-à_vin");
    // Three blanks do not become "___": a name with nothing but blanks falls back to "untitled".
    QTest::newRow("only blanks") << QStringLiteral("/labels/   .talv") << QStringLiteral("untitled");
}

void TestAutoSave::folderAndName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, base);
    MainWindow window;
    // A window without a document has no copy path, yet its autosave folder is already there, as
    // the next checks show.
    QVERIFY(window.autoSavePath().isEmpty());
    const QString folder = window.autoSaveDirectoryPath();
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(QFileInfo(folder).fileName(), QStringLiteral("autosave"));
    QCOMPARE(folder, talv::plugins::userDataPath(QStringLiteral("autosave")));
    model::Model *document = testsupport::makeModel(0);
    // The path is used for its name alone; the test creates no such file.
    document->setFileName(fileName);
    window.setModel(document);
    // The expected name joins the cleaned base, the window's id and the ending, as in
    // "untitled-<id>.autosave.talv". The id is what keeps windows with equally named documents
    // apart.
    QCOMPARE(window.autoSavePath(),
        QDir(folder).filePath(QStringLiteral("%1-%2.autosave.talv").arg(base, window.autoSaveId())));
}

void TestAutoSave::unmodifiedWritesNothing()
{
    MainWindow window;
    window.setModel(testsupport::makeModel(1));
    window.onAutoSaveTimeout();
    QVERIFY(window.lastAutoSavePath().isEmpty());
    // The empty path alone could hide a stray file, so the folder itself is checked for copies as
    // well.
    QVERIFY(RecoveryCopiesDialog::recoveryCopies(window.autoSaveDirectoryPath()).isEmpty());
}

void TestAutoSave::modifiedWritesACopy()
{
    MainWindow window;
    model::Model *document = testsupport::makeModel(2);
    // The tick writes nothing for an unmodified document, so the flag has to be set before
    // onAutoSaveTimeout() is called.
    document->setModified();
    window.setModel(document);
    const QString name = document->shortName();
    window.onAutoSaveTimeout();
    const QString path = window.lastAutoSavePath();
    QCOMPARE(path, window.autoSavePath());
    QVERIFY(QFileInfo(path).fileName().startsWith(name + QLatin1Char('-')));
    // The document keeps its state; the copy is a project of its own.
    QVERIFY(document->isModified());
    // Writing the copy must not hand its path to the document, or a later Save would go into the
    // autosave folder instead of asking for a name.
    QVERIFY(document->fileName().isEmpty());
    // Reading the file back with the parser shows that the copy is a complete project with both
    // objects, not just a file that exists. The pointer owns the parsed model.
    std::unique_ptr<model::Model> copy(model::XmlLabelParser::readFile(path));
    QVERIFY(copy);
    QCOMPARE(copy->objectList().size(), 2);
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Autosaved recovery copy"));
}

void TestAutoSave::failedWriteIsShown()
{
    MainWindow window;
    model::Model *document = testsupport::makeModel(1);
    document->setModified();
    window.setModel(document);
    // A folder where the copy should go: the write fails whoever runs the test.
    const QString path = window.autoSavePath();
    QVERIFY(QDir().mkpath(path));
    window.onAutoSaveTimeout();
    // A failed write must not be recorded as the last copy, since other code takes a non-empty
    // path to mean that a copy exists.
    QVERIFY(window.lastAutoSavePath().isEmpty());
    QVERIFY2(window.statusBar()->currentMessage().startsWith(QStringLiteral("Autosave failed: ")),
        qPrintable(window.statusBar()->currentMessage()));
    QVERIFY(QFileInfo(path).isDir());
    // clearAutosaveFolder() removes files only, so this folder would stay behind for the tests
    // that follow.
    QVERIFY(QDir(path).removeRecursively());
}

void TestAutoSave::saveRemovesTheCopy()
{
    QTemporaryDir folder;
    MainWindow window;
    model::Model *document = testsupport::makeModel(1);
    // With a file name set, Save writes straight to that file and opens no dialog, so no answer
    // has to be prepared for the trigger below.
    document->setFileName(folder.filePath(QStringLiteral("kept.talv")));
    document->setModified();
    window.setModel(document);
    window.onAutoSaveTimeout();
    const QString copy = window.lastAutoSavePath();
    QVERIFY(QFileInfo::exists(copy));
    window.action(MainWindow::FileSave)->trigger();
    QVERIFY(!document->isModified());
    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(window.lastAutoSavePath().isEmpty());
    // Modified again: the same name at the next tick.
    document->setModified();
    window.onAutoSaveTimeout();
    // The path is built from the document's name and the window's id. Neither has changed, so the
    // new copy lands at the path of the removed one.
    QCOMPARE(window.lastAutoSavePath(), copy);

    // Save As cancelled leaves the copy.
    const auto script
        = testsupport::answerModals({ [](QWidget *modal) { QMetaObject::invokeMethod(modal, "reject"); } });
    // Invoking "reject" by name works on whatever dialog appears, with no cast to its type. Since
    // nothing was saved, the copy is still the only record of the changes and has to survive.
    window.fileSaveAs();
    QVERIFY(QFileInfo::exists(copy));
}

void TestAutoSave::newDocumentRemovesTheCopy()
{
    MainWindow window;
    model::Model *document = testsupport::makeModel(1);
    document->setModified();
    window.setModel(document);
    window.onAutoSaveTimeout();
    const QString copy = window.lastAutoSavePath();
    QVERIFY(QFileInfo::exists(copy));
    // Replacing the document drops its copy, even though the document was modified and never
    // saved. From here on the old document pointer is not used again.
    window.setModel(testsupport::makeModel(0));
    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(window.lastAutoSavePath().isEmpty());
}

void TestAutoSave::twoWindowsTwoCopies()
{
    MainWindow first, second;
    for (MainWindow *window : { &first, &second }) {
        model::Model *document = testsupport::makeModel(1);
        // Both documents carry the same file name, so the window ids are all that can keep the
        // second copy from overwriting the first.
        document->setFileName(QStringLiteral("/labels/same.talv"));
        document->setModified();
        window->setModel(document);
        window->onAutoSaveTimeout();
    }
    QVERIFY(first.lastAutoSavePath() != second.lastAutoSavePath());
    QCOMPARE(RecoveryCopiesDialog::recoveryCopies(first.autoSaveDirectoryPath()).size(), 2);
}

void TestAutoSave::closedWindowLeavesItsCopy()
{
    QString copy;
    {
        // Created on the heap because WA_DeleteOnClose makes the window delete itself; a window on
        // the stack would be destroyed twice.
        auto *window = new MainWindow();
        window->setAttribute(Qt::WA_DeleteOnClose);
        model::Model *document = testsupport::makeModel(1);
        document->setModified();
        window->setModel(document);
        window->show();
        window->onAutoSaveTimeout();
        // The path is read now because the window no longer exists when the file is checked at the
        // end.
        copy = window->lastAutoSavePath();
        const QPointer<MainWindow> guard(window);
        const auto script = testsupport::answerModals({ [](QWidget *modal) {
            qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Discard)->click();
        } });
        QVERIFY(window->close());
        // Deletion after close() is deferred to the event loop, so the guard is polled while
        // events run instead of being checked once.
        QTRY_VERIFY(guard.isNull());
    }
    // Discard gives up the changes in the window but leaves the copy on disk, so the work can
    // still be recovered in the next run. This differs from replacing the document with
    // setModel(), which removes the copy.
    QVERIFY(QFileInfo::exists(copy));
}

void TestAutoSave::promptOncePerRun()
{
    MainWindow window;
    const QString folder = window.autoSaveDirectoryPath();
    for (int i = 0; i < 3; ++i)
        writeCopy(folder, QStringLiteral("copy%1-id.autosave.talv").arg(i), 100);
    // This name lacks the ".autosave.talv" ending and must not be counted: the folder holds four
    // files, while the prompt speaks of three.
    writeCopy(folder, QStringLiteral("other.talv"), 100);
    QString text, informative, title;
    QStringList buttons;
    const auto script = testsupport::answerModals({ [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        informative = box->informativeText();
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        // The click closes the box, so it comes after the title, the texts and all button labels
        // have been copied out. The button is found by its label because it is not one of the
        // standard buttons.
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QStringLiteral("Later"))
                button->click();
        }
    } });
    window.promptRecoveryCopiesIfAvailable();
    QCOMPARE(title, QStringLiteral("Recovery Copies Available"));
    QCOMPARE(text, QStringLiteral("3 autosaved recovery copy/copies are available."));
    QCOMPARE(informative, QStringLiteral("Open the recovery manager to review, open or delete them."));
    QVERIFY(buttons.contains(QStringLiteral("Open Recovery Manager")));
    // A second window of the same run asks nothing.
    MainWindow second;
    second.promptRecoveryCopiesIfAvailable();
    QVERIFY(!QApplication::activeModalWidget());
}

void TestAutoSave::promptShortlyAfterOpening()
{
    // The temporary window serves to ask for the folder and is gone at the end of this statement,
    // before the prompt on opening is switched on.
    writeCopy(MainWindow().autoSaveDirectoryPath(), QStringLiteral("left-id.autosave.talv"), 10);
    QString text;
    const auto script = testsupport::answerModals({ [&text](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        text = box->text();
        box->reject();
    } });
    // The switch is shared by all windows. It is on just while this window is constructed and off
    // again at once, so windows of later tests do not prompt on their own.
    MainWindow::setRecoveryPromptOnOpen(true);
    MainWindow window;
    MainWindow::setRecoveryPromptOnOpen(false);
    // The prompt comes some time after construction, through the event loop that this wait keeps
    // running. The long limit leaves room for slow machines; the wait ends as soon as the text
    // matches.
    QTRY_COMPARE_WITH_TIMEOUT(text, QStringLiteral("1 autosaved recovery copy/copies are available."), 30000);
}

void TestAutoSave::noPromptWithoutCopies()
{
    MainWindow window;
    // Finding no copies must not use up the one prompt of the run, or the window opened further
    // down would stay silent.
    window.promptRecoveryCopiesIfAvailable();
    QVERIFY(!QApplication::activeModalWidget());
    // A window opened later checks again, and the manager opens from the prompt.
    writeCopy(window.autoSaveDirectoryPath(), QStringLiteral("late-id.autosave.talv"), 10);
    // Starts at -1 so that a manager that never opened cannot be mistaken for one with an empty
    // table.
    int rows = -1;
    // The answers are used in order: the first goes to the prompt, the second to the manager that
    // the prompt opens.
    const auto script = testsupport::answerModals({
        [](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == QStringLiteral("Open Recovery Manager"))
                    button->click();
            }
        },
        [&rows](QWidget *modal) {
            auto *dialog = qobject_cast<RecoveryCopiesDialog *>(modal);
            QVERIFY(dialog);
            rows = dialog->table()->rowCount();
            dialog->accept();
        },
    });
    MainWindow later;
    later.promptRecoveryCopiesIfAvailable();
    QCOMPARE(rows, 1);
}

void TestAutoSave::managerRows()
{
    MainWindow window;
    const QString folder = window.autoSaveDirectoryPath();
    writeCopy(folder, QStringLiteral("small-a.autosave.talv"), 700);
    writeCopy(folder, QStringLiteral("large-b.autosave.talv"), 5000);
    RecoveryCopiesDialog dialog(folder, &window);
    QTableWidget *table = dialog.table();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 4);
    QStringList headers;
    for (int c = 0; c < 4; ++c)
        headers << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, QStringList({ "Project", "Modified", "Size", "Path" }));
    // Keyed by project name, so the test does not depend on which of the two files, written almost
    // at the same moment, is listed first.
    QMap<QString, QString> sizes;
    for (int row = 0; row < 2; ++row) {
        const QString project = table->item(row, 0)->text();
        // Only the last ending is cut from the file name: "small-a.autosave.talv" is listed as
        // "small-a.autosave".
        QVERIFY(project.endsWith(QStringLiteral(".autosave")));
        QCOMPARE(table->item(row, 0)->data(Qt::UserRole).toString(), table->item(row, 3)->text());
        QVERIFY(QDateTime::fromString(table->item(row, 1)->text(), Qt::ISODate).isValid());
        sizes.insert(project, table->item(row, 2)->text());
    }
    // Sizes are whole units of 1024 bytes, rounded down but never below 1: 700 bytes would give 0
    // and show as "1 KB", while 5000 / 1024 = 4.88 shows as "4 KB".
    QCOMPARE(sizes.value(QStringLiteral("small-a.autosave")), QStringLiteral("1 KB"));
    QCOMPARE(sizes.value(QStringLiteral("large-b.autosave")), QStringLiteral("4 KB"));
    // The first row is selected from the start, which is why Open is enabled without a click and
    // why the other manager tests press the buttons right away.
    QCOMPARE(table->currentRow(), 0);
    QVERIFY(dialog.openButton()->isEnabled());
    QCOMPARE(dialog.infoLabel()->text(), QStringLiteral("Select a recovery copy to open it as a project."));
}

void TestAutoSave::managerDelete()
{
    MainWindow window;
    const QString folder = window.autoSaveDirectoryPath();
    writeCopy(folder, QStringLiteral("only-x.autosave.talv"), 10);
    RecoveryCopiesDialog dialog(folder, &window);
    // Builds an answer that stores the question and then presses the given button. It writes
    // through the pointer while the dialog is up, so the string has to outlive the script.
    const auto answer = [](QMessageBox::StandardButton button, QString *question) {
        return [button, question](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            *question = box->text();
            box->button(button)->click();
        };
    };
    // The user is asked before the work in a copy is thrown away; "No" keeps it.
    QString question;
    {
        const auto script = testsupport::answerModals({ answer(QMessageBox::No, &question) });
        dialog.deleteButton()->click();
    }
    // The question has to name the file, so that the user knows which copy is about to go.
    QVERIFY(question.contains(QStringLiteral("only-x.autosave.talv")));
    QCOMPARE(dialog.table()->rowCount(), 1);
    QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("only-x.autosave.talv"))));
    {
        const auto script = testsupport::answerModals({ answer(QMessageBox::Yes, &question) });
        dialog.deleteButton()->click();
    }
    QCOMPARE(dialog.table()->rowCount(), 0);
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("only-x.autosave.talv"))));
    // With the last row gone nothing can be selected, so both buttons have to go off and the label
    // changes to the empty message.
    QVERIFY(!dialog.openButton()->isEnabled());
    QVERIFY(!dialog.deleteButton()->isEnabled());
    QCOMPARE(dialog.infoLabel()->text(), QStringLiteral("No autosaved recovery copies were found."));
}

void TestAutoSave::managerOpen()
{
    MainWindow window;
    model::Model *document = testsupport::makeModel(2);
    document->setModified();
    window.setModel(document);
    window.onAutoSaveTimeout();
    const QString copy = window.lastAutoSavePath();
    window.setModel(nullptr); // the copy of a discarded window is gone with it; make one anew
    QVERIFY(!QFileInfo::exists(copy));

    QTemporaryDir projects;
    // The writer stays open for the rest of the test with its document still modified, so its copy
    // remains in place while another window opens it.
    MainWindow writer;
    model::Model *lost = testsupport::makeModel(3);
    lost->setFileName(QDir(projects.path()).filePath(QStringLiteral("Shop labels.talv")));
    lost->setModified();
    writer.setModel(lost);
    writer.onAutoSaveTimeout();
    const QString survivor = writer.lastAutoSavePath();
    QVERIFY(!survivor.isEmpty());
    // Taken before the copy is opened, to show later that opening it leaves the list untouched.
    const QStringList recent = model::Settings::recentFileList();

    // Opened from the empty window, into that window; the copy stays on disk.
    RecoveryCopiesDialog dialog(window.autoSaveDirectoryPath(), &window);
    // One row proves that the copy removed above is not listed; the remaining one is preselected,
    // so Open acts on it.
    QCOMPARE(dialog.table()->rowCount(), 1);
    dialog.openButton()->click();
    QVERIFY(dialog.result() == QDialog::Accepted);
    QVERIFY(window.model());
    QCOMPARE(window.model()->objectList().size(), 3);
    QVERIFY(QFileInfo::exists(survivor));

    // The recovered document is untitled and unsaved, with the project's name as a hint; the
    // autosave folder enters neither the recent files nor the title.
    QVERIFY(window.model()->fileName().isEmpty());
    QVERIFY(window.model()->isModified());
    // The hint comes from the copy's file name without the id and the ending. It therefore shows
    // the cleaned "Shop_labels", not the original "Shop labels".
    QCOMPARE(window.recoveredName(), QStringLiteral("Shop_labels"));
    QVERIFY2(window.windowTitle().contains(QStringLiteral("(recovered from Shop_labels)")),
        qPrintable(window.windowTitle()));
    QVERIFY(!window.windowTitle().contains(QStringLiteral("autosave")));
    QCOMPARE(model::Settings::recentFileList(), recent);

    // Save asks where to save, proposing the hint; a cancelled dialog writes nothing anywhere.
    const QDateTime copyTime = QFileInfo(survivor).lastModified();
    QString proposed;
    {
        const auto script = testsupport::answerModals({ [&proposed](QWidget *modal) {
            auto *fileDialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(fileDialog);
            // value(0) gives an empty string if nothing is proposed, so the test then fails at the
            // comparison below instead of crashing inside the dialog.
            proposed = fileDialog->selectedFiles().value(0);
            fileDialog->reject();
        } });
        QVERIFY(!File::save(&window));
    }
    QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("Shop_labels.talv"));
    QCOMPARE(QFileInfo(survivor).lastModified(), copyTime);
    QVERIFY(window.model()->fileName().isEmpty());

    // Once saved somewhere, the hint is gone from the title.
    const QString saved = QDir(projects.path()).filePath(QStringLiteral("recovered.talv"));
    {
        const auto script = testsupport::answerModals({ [saved](QWidget *modal) {
            auto *fileDialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(fileDialog);
            fileDialog->selectFile(saved);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(fileDialog, "accept");
        } });
        QVERIFY(File::save(&window));
    }
    QCOMPARE(QFileInfo(window.model()->fileName()).fileName(), QStringLiteral("recovered.talv"));
    QVERIFY(!window.windowTitle().contains(QStringLiteral("recovered from")));
}

void TestAutoSave::recoveryCopyOpenedByItsPath_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("command line") << "command line";
    QTest::newRow("File > Open") << "open";
    // An entry of the recent files left by an earlier version.
    QTest::newRow("Open Recent") << "recent";
}

// A recovery copy opened by its path, whatever the road, is opened as the recovery manager
// opens it: untitled, out of the recent files, and Save asks for a name; the autosave folder
// never receives the user's work.
void TestAutoSave::recoveryCopyOpenedByItsPath()
{
    QFETCH(QString, road);
    QTemporaryDir projects;
    QString copy;
    {
        MainWindow writer;
        model::Model *lost = testsupport::makeModel(2);
        lost->setFileName(QDir(projects.path()).filePath(QStringLiteral("Jam.talv")));
        lost->setModified();
        writer.setModel(lost);
        writer.onAutoSaveTimeout();
        copy = writer.lastAutoSavePath();
        // Removing the copy does not end autosaving: the document is still modified, so the next
        // tick writes the copy again at the same path.
        writer.cleanupAutoSave();
        QVERIFY(!QFileInfo::exists(copy));
        writer.onAutoSaveTimeout();
        QCOMPARE(writer.lastAutoSavePath(), copy);
    } // a window that goes without closing leaves its copy, like a crash
    QVERIFY(QFileInfo::exists(copy));
    QFile copyFile(copy);
    QVERIFY(copyFile.open(QIODevice::ReadOnly));
    // Kept to compare with the file at the end, which shows that neither opening nor the declined
    // Save wrote into the copy.
    const QByteArray copyBytes = copyFile.readAll();
    copyFile.close();
    // Added before the list is recorded, so in this row recentBefore contains the copy.
    if (road == QLatin1String("recent"))
        model::Settings::addToRecentFileList(copy);
    const QStringList recentBefore = model::Settings::recentFileList();

    // Opened as a user double-clicks it in the folder the manager shows.
    const QString byPath = MainWindow::autoSaveFolder() + QStringLiteral("/./") + QFileInfo(copy).fileName();
    std::unique_ptr<MainWindow> owned;
    MainWindow *window = nullptr;
    if (road == QLatin1String("command line")) {
        const QList<MainWindow *> windows = DesignerStartup::openWindows({ byPath });
        QCOMPARE(windows.size(), 1);
        window = windows.first();
        // The windows returned by openWindows() are deleted by the caller here, so this road and
        // the other two end with the same owner.
        owned.reset(window);
    } else {
        owned = std::make_unique<MainWindow>();
        window = owned.get();
        if (road == QLatin1String("recent")) {
            // Brings the recent file actions up to date with the list; the entry added last is the
            // first action.
            window->manageActions();
            QAction *action = window->recentFileActions().first();
            QCOMPARE(action->data().toString(), copy);
            action->trigger();
        } else {
            File::open(byPath, window);
        }
    }
    QVERIFY(window->model());
    QCOMPARE(window->model()->objectList().size(), 2);
    QVERIFY(window->model()->fileName().isEmpty());
    QVERIFY(window->model()->isModified());
    QCOMPARE(window->recoveredName(), QStringLiteral("Jam"));
    QStringList recentExpected = recentBefore;
    // For "recent" the entry must have disappeared from the list. For the other two roads there is
    // nothing to remove, so the list has to be exactly as before.
    recentExpected.removeAll(copy);
    QCOMPARE(model::Settings::recentFileList(), recentExpected);

    // A change and Save: a name is asked for; declined, nothing is written anywhere.
    window->model()->addObject(testsupport::makeBox());
    QString asked;
    {
        const auto script = testsupport::answerModals({ [&asked](QWidget *modal) {
            auto *fileDialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(fileDialog);
            asked = fileDialog->windowTitle();
            fileDialog->reject();
        } });
        window->action(MainWindow::FileSave)->trigger();
    }
    QVERIFY2(asked.startsWith(QStringLiteral("Save Project As")), qPrintable(asked));
    QVERIFY(copyFile.open(QIODevice::ReadOnly));
    QCOMPARE(copyFile.readAll(), copyBytes);
    QVERIFY(!model::Settings::recentFileList().contains(copy));
    QVERIFY(window->model()->fileName().isEmpty());
    // Removed by hand, because neither the closed writer nor the window that opened the copy
    // deletes it.
    QFile::remove(copy);
}

void TestAutoSave::closePromptSaveRemovesTheCopy_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("Close") << false;
    QTest::newRow("Quit") << true;
}

// Save in the close prompt is a save like any other: the copy goes with it, and the next run
// offers nothing older than the saved file.
void TestAutoSave::closePromptSaveRemovesTheCopy()
{
    QFETCH(bool, quit);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tray.talv"));
    auto *window = new MainWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    model::Model *document = testsupport::makeModel(1);
    // Writes the file with one object; the box added afterwards exists in memory only. The two
    // objects read back at the end can therefore come only from the Save in the close prompt.
    QVERIFY(model::XmlLabelVidavav::writeFile(document, path));
    document->addObject(testsupport::makeBox());
    QVERIFY(document->isModified());
    window->setModel(document);
    window->show();
    window->onAutoSaveTimeout();
    const QString copy = window->lastAutoSavePath();
    QVERIFY(QFileInfo::exists(copy));
    const QPointer<MainWindow> guard(window);
    {
        const auto script = testsupport::answerModals({ [](QWidget *modal) {
            qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Save)->click();
        } });
        // Both ways of leaving must lead to the same prompt and the same clean-up. exit() returns
        // nothing to check, so its effect is seen by the window being deleted.
        if (quit)
            File::exit();
        else
            QVERIFY(window->close());
    }
    QTRY_VERIFY(guard.isNull());
    std::unique_ptr<model::Model> saved(model::XmlLabelParser::readFile(path));
    QVERIFY(saved);
    QCOMPARE(saved->objectList().size(), 2);
    QVERIFY(!QFileInfo::exists(copy));
    // A fresh window stands in for the next run and looks into the same autosave folder.
    MainWindow nextRun;
    QVERIFY(RecoveryCopiesDialog::recoveryCopies(nextRun.autoSaveDirectoryPath()).isEmpty());
}

void TestAutoSave::timer()
{
    MainWindow window;
    bool found = false;
    for (QTimer *timer : window.findChildren<QTimer *>()) {
        // 120000 ms is two minutes. The test looks for a running, repeating timer among the
        // window's children instead of waiting for a tick; a single-shot timer would save one copy
        // and then stop.
        if (timer->interval() == 120000 && timer->isActive() && !timer->isSingleShot())
            found = true;
    }
    QVERIFY(found);
}

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file, where its
// meta-object code has to be compiled along with it.
DESIGNER_TEST_MAIN(TestAutoSave)
#include "tst_autosave.moc"
