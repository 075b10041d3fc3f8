/*
 * Runs the open, delete and open-folder actions of the recovery copies dialog against real files
 * in temporary folders. RecoveryDialog builds the widgets and the RecoveryCopyList that the
 * actions work on, and each test then sets the table's current cell and calls an action directly.
 * Opening reports through a callback, while questions and folder requests go to a ScriptedUi,
 * which needs its answers queued before the action runs and records the calls for checking
 * afterwards.
 */
#include "OutputTestKit.h"
#include "ScriptedUi.h"

#include "output/RecoveryCopyActions.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace quorvel;

namespace {

// The Recovery Copies dialog as the main window builds it, over real files.
struct RecoveryDialog
{
    // Each row's path is stored under Qt::UserRole in the column 0 item, while columns 1 to 3 hold
    // filler text. The widgets are children of the dialog and are destroyed with it.
    explicit RecoveryDialog(const QStringList &paths, const QString &folder)
    {
        list.dialog = &dialog;
        list.table = new QTableWidget(int(paths.size()), 4, &dialog);
        list.openButton = new QPushButton(&dialog);
        list.deleteButton = new QPushButton(&dialog);
        list.infoLabel = new QLabel(&dialog);
        list.folder = folder;
        for (int row = 0; row < paths.size(); ++row) {
            auto *item = new QTableWidgetItem(QFileInfo(paths.at(row)).baseName());
            item->setData(Qt::UserRole, paths.at(row));
            list.table->setItem(row, 0, item);
            for (int column = 1; column < 4; ++column)
                list.table->setItem(row, column, new QTableWidgetItem(QStringLiteral("detail")));
        }
    }

    QDialog dialog;
    RecoveryCopyList list;
};

// Leaves an empty file behind and returns its full path. An existing file of that name is
// truncated.
QString touch(const QTemporaryDir &folder, const QString &name)
{
    QFile file(folder.filePath(name));
    file.open(QIODevice::WriteOnly);
    return file.fileName();
}

} // namespace

class TestRecoveryActions : public QObject
{
    Q_OBJECT

private slots:
    void openSelected()
    {
        QTemporaryDir folder;
        const QString copy = touch(folder, "a.autosave.talv");
        RecoveryDialog recovery({ copy }, folder.path());
        QStringList opened;
        const auto open = [&opened](const QString &path) { opened.append(path); };

        // Nothing selected: nothing happens, the dialog stays.
        openSelectedRecoveryCopy(recovery.list, open);
        QVERIFY(opened.isEmpty());
        // A dialog that was never finished reports 0, which is also the value of Rejected, so this
        // shows that it was not accepted.
        QCOMPARE(recovery.dialog.result(), int(QDialog::Rejected));

        // Column 2 carries no path, so the action has to go from the current row to the item in
        // column 0.
        recovery.list.table->setCurrentCell(0, 2);
        // Without showing the dialog first, the later isVisible() check would hold even if the
        // action never closed it.
        recovery.dialog.show();
        openSelectedRecoveryCopy(recovery.list, open);
        QCOMPARE(recovery.dialog.result(), int(QDialog::Accepted));
        QVERIFY(!recovery.dialog.isVisible());
        QCOMPARE(opened, QStringList { copy });
        QVERIFY(QFileInfo::exists(copy));
    }

    void deleteSelected()
    {
        QTemporaryDir folder;
        const QString first = touch(folder, "a.autosave.talv");
        const QString second = touch(folder, "b.autosave.talv");
        RecoveryDialog recovery({ first, second }, folder.path());

        // The work in a copy is gone for good once it is deleted: the user is asked first, and a
        // "No" keeps it.
        ScriptedUi ui;
        recovery.list.table->setCurrentCell(1, 0);
        ui.answer(int(QMessageBox::No));
        deleteSelectedRecoveryCopy(recovery.list, ui);
        QVERIFY(QFileInfo::exists(second));
        QCOMPARE(recovery.list.table->rowCount(), 2);
        QCOMPARE(ui.calls.at(0).kind, QStringLiteral("message"));
        QCOMPARE(ui.calls.at(0).icon, QMessageBox::Question);
        QCOMPARE(ui.calls.at(0).defaultButton, QMessageBox::No);
        QVERIFY(ui.calls.at(0).text.contains(QStringLiteral("b.autosave.talv")));

        ui.answer(int(QMessageBox::Yes));
        deleteSelectedRecoveryCopy(recovery.list, ui);
        QVERIFY(!QFileInfo::exists(second));
        QCOMPARE(recovery.list.table->rowCount(), 1);
        QVERIFY(recovery.list.openButton->isEnabled());
        QCOMPARE(recovery.list.infoLabel->text(),
            QStringLiteral("Select a recovery copy to open it as a project."));

        // Gone behind our back: the row stays, nothing more is said.
        QFile::remove(first);
        recovery.list.table->setCurrentCell(0, 0);
        // Emptying the record lets the count below cover this deletion alone: the one call is the
        // question itself, with no failure message after it.
        ui.calls.clear();
        ui.answer(int(QMessageBox::Yes));
        deleteSelectedRecoveryCopy(recovery.list, ui);
        QCOMPARE(recovery.list.table->rowCount(), 1);
        QCOMPARE(ui.calls.size(), 1);

        // With the file back and the same row still current, the deletion succeeds. The last row
        // goes, both buttons are disabled and the label changes to the empty-list text.
        touch(folder, "a.autosave.talv");
        ui.answer(int(QMessageBox::Yes));
        deleteSelectedRecoveryCopy(recovery.list, ui);
        QCOMPARE(recovery.list.table->rowCount(), 0);
        QVERIFY(!recovery.list.openButton->isEnabled());
        QVERIFY(!recovery.list.deleteButton->isEnabled());
        QCOMPARE(recovery.list.infoLabel->text(), QStringLiteral("No autosaved recovery copies were found."));
    }

    void openFolder()
    {
        ScriptedUi ui;
        // The table has no rows here, so opening the folder cannot depend on a selection. The
        // space in the path checks that it goes through QUrl::fromLocalFile.
        RecoveryDialog recovery({}, "/tmp/recovery folder");
        openRecoveryFolder(recovery.list, ui);
        QCOMPARE(ui.calls.at(0).text, QUrl::fromLocalFile("/tmp/recovery folder").toString());
    }
};

// The test class is declared in this source file, so its moc output has to be included below.
QTEST_MAIN(TestRecoveryActions)
#include "tst_recoveryactions.moc"
