/*
 * Shows the autosave copies of one folder in a table and passes the open, delete and show-folder
 * requests on to shared helpers. The constructor reads the folder once and builds the rows,
 * keeping the full path of each copy as data on the row's first cell. Each button slot then
 * bundles the table, the buttons, the label and the folder with list() and hands that bundle to a
 * helper, so the slots hold no file handling of their own. updateState() derives the buttons'
 * state and the info text from the number of rows.
 */
#include "RecoveryCopiesDialog.h"

#include "File.h"
#include "MainWindow.h"

#include "output/CommandUi.h"
#include "output/RecoveryCopyActions.h"

#include "widgets/PlainText.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quorvel {

// QDir::Time sorts by modification time with the latest first, and the order of the table rows
// rests on that. A folder that doesn't exist gives an empty list, not an error.
QFileInfoList RecoveryCopiesDialog::recoveryCopies(const QString &folder)
{
    return QDir(folder).entryInfoList({ QStringLiteral("*.autosave.talv") }, QDir::Files, QDir::Time);
}

QString RecoveryCopiesDialog::originalName(const QString &copyPath)
{
    // The suffix has to go before the id, because the id pattern is anchored to the end of the
    // name. A copy called "Label.autosave.talv" has no id and gives "Label".
    QString name = QFileInfo(copyPath).fileName();
    const QLatin1String suffix(".autosave.talv");
    if (name.endsWith(suffix))
        name.chop(suffix.size());
    // The pattern wants a hyphen and the full 8-4-4-4-12 groups of hex digits, so a project name
    // such as "Label-2" keeps its own ending. Being static, it is compiled once and reused.
    static const QRegularExpression windowId(
        QStringLiteral("-[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    name.remove(windowId);
    return name;
}

// The dialog belongs to the main window's commands and speaks in their context. Each text is
// translated where it stands: lupdate sees no text handed to a helper.
RecoveryCopiesDialog::RecoveryCopiesDialog(const QString &folder, MainWindow *window)
    : QDialog(window)
    , mFolder(folder)
    , mWindow(window)
{
    const QFileInfoList copies = recoveryCopies(folder);
    setWindowTitle(QCoreApplication::translate("quorvel::MainWindow", "Recovery Copies"));
    resize(820, 420);

    mInfoLabel = new QLabel(this);
    mInfoLabel->setWordWrap(true);

    mTable = new QTableWidget(int(copies.size()), 4, this);
    mTable->setHorizontalHeaderLabels({ QCoreApplication::translate("quorvel::MainWindow", "Project"),
        QCoreApplication::translate("quorvel::MainWindow", "Modified"),
        QCoreApplication::translate("quorvel::MainWindow", "Size"),
        QCoreApplication::translate("quorvel::MainWindow", "Path") });
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->verticalHeader()->setVisible(false);
    for (int row = 0; row < copies.size(); ++row) {
        const QFileInfo &copy = copies.at(row);
        auto *project = new QTableWidgetItem(copy.completeBaseName());
        // Ties the row to its file independently of the name shown in the cell.
        project->setData(Qt::UserRole, copy.absoluteFilePath());
        mTable->setItem(row, 0, project);
        mTable->setItem(row, 1,
            new QTableWidgetItem(copy.fileTime(QFileDevice::FileModificationTime).toString(Qt::ISODate)));
        // Whole kilobytes, rounded down but at least 1: 5000 bytes show as 4 KB, 300 bytes as 1
        // KB, and so does an empty file.
        mTable->setItem(row, 2,
            new QTableWidgetItem(QCoreApplication::translate("quorvel::MainWindow", "%1 KB")
                                     .arg(qMax<qint64>(1, copy.size() / 1024))));
        mTable->setItem(row, 3, new QTableWidgetItem(copy.absoluteFilePath()));
    }
    mTable->resizeColumnsToContents();
    mTable->horizontalHeader()->setStretchLastSection(true);

    mOpenButton = new QPushButton(QCoreApplication::translate("quorvel::MainWindow", "Open Selected"), this);
    mDeleteButton
        = new QPushButton(QCoreApplication::translate("quorvel::MainWindow", "Delete Selected"), this);
    auto *folderButton
        = new QPushButton(QCoreApplication::translate("quorvel::MainWindow", "Open Folder"), this);
    auto *closeButton = new QPushButton(QCoreApplication::translate("quorvel::MainWindow", "Close"), this);
    connect(mOpenButton, &QPushButton::clicked, this, &RecoveryCopiesDialog::openSelected);
    connect(mDeleteButton, &QPushButton::clicked, this, &RecoveryCopiesDialog::deleteSelected);
    connect(folderButton, &QPushButton::clicked, this, &RecoveryCopiesDialog::openFolder);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout();
    buttons->addWidget(mOpenButton);
    buttons->addWidget(mDeleteButton);
    buttons->addStretch(1);
    buttons->addWidget(folderButton);
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mInfoLabel);
    layout->addWidget(mTable, 1);
    layout->addLayout(buttons);

    updateState();
    // Row 0 is the newest copy, so the buttons have a target as soon as the dialog opens.
    if (mTable->rowCount() > 0)
        mTable->selectRow(0);
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

// Looks at the row count, not at the selection: with one row or more both buttons are enabled,
// with none both are disabled and the text says so.
void RecoveryCopiesDialog::updateState()
{
    const bool any = mTable->rowCount() > 0;
    mOpenButton->setEnabled(any);
    mDeleteButton->setEnabled(any);
    mInfoLabel->setText(any
            ? QCoreApplication::translate(
                "quorvel::MainWindow", "Select a recovery copy to open it as a project.")
            : QCoreApplication::translate("quorvel::MainWindow", "No autosaved recovery copies were found."));
}

// Built anew for each call from plain pointers; the dialog still owns the widgets. The values are
// matched by position, so their order here must follow RecoveryCopyList.
RecoveryCopyList RecoveryCopiesDialog::list()
{
    return RecoveryCopyList { mTable, mOpenButton, mDeleteButton, mInfoLabel, this, mFolder };
}

void RecoveryCopiesDialog::openSelected()
{
    // The lambda captures this local copy and not the dialog, so it touches no dialog member when
    // it is called.
    MainWindow *window = mWindow;
    openSelectedRecoveryCopy(list(), [window](const QString &path) { File::openRecoveryCopy(path, window); });
}

void RecoveryCopiesDialog::deleteSelected()
{
    deleteSelectedRecoveryCopy(list(), *CommandUi::standard());
}

void RecoveryCopiesDialog::openFolder()
{
    openRecoveryFolder(list(), *CommandUi::standard());
}

} // namespace quorvel
