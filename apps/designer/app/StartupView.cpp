/*
 * Offers a new project, a project file or a recent project, and forwards each choice to the File
 * functions together with the main window. The recent list lives in the settings; this page holds
 * a menu built from it, and the settings' changed signal leads back to loadRecentsMenu() to
 * replace that menu.
 */
#include "StartupView.h"

#include "File.h"
#include "MainWindow.h"
#include "ui_StartupView.h"

#include "model/Settings.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace quorvel {

StartupView::StartupView(MainWindow *window)
    : QWidget(window)
    , mUi(std::make_unique<Ui::StartupView>())
    , mWindow(window)
{
    mUi->setupUi(this);
    mUi->newProjectButton->setIcon(QIcon::fromTheme(QStringLiteral("quorvel-file-new")));
    mUi->openProjectButton->setIcon(QIcon::fromTheme(QStringLiteral("quorvel-file-open")));
    mUi->recentProjectButton->setIcon(QIcon::fromTheme(QStringLiteral("quorvel-file-recent")));

    mUi->titleLabel->setText(tr("Quillmark Vidavav"));
    mUi->titleLabel->setStyleSheet(
        QStringLiteral("font-size: 24px; font-weight: 600; color: #182027; padding: 8px;"));

    mUi->recentProjectButton->setEnabled(!model::Settings::recentFileList().isEmpty());
    loadRecentsMenu();

    connect(mUi->newProjectButton, &QAbstractButton::clicked, this, &StartupView::onNewProjectButtonClicked);
    connect(
        mUi->openProjectButton, &QAbstractButton::clicked, this, &StartupView::onOpenProjectButtonClicked);
    connect(model::Settings::instance(), &model::Settings::changed, this, &StartupView::onSettingsChanged);
}

// Needs the complete Ui::StartupView, which the header only declares.
StartupView::~StartupView() = default;

// Builds a whole new menu and gives it to the button before the old one is let go, so the button
// has a valid menu throughout. The view is the menu's parent and owns it; setMenu() takes no
// ownership.
void StartupView::loadRecentsMenu()
{
    const QStringList files = model::Settings::recentFileList();
    auto *menu = new QMenu(this);
    const QIcon icon(QStringLiteral(":/images/quillmark-creator-logo-48.png"));
    for (const QString &path : files) {
        QAction *action = menu->addAction(icon, QFileInfo(path).completeBaseName());
        // The entry shows just the base name, which two projects in different folders can share;
        // the full path travels as the action's data.
        action->setData(path);
        connect(action, &QAction::triggered, this, &StartupView::onOpenRecentAction);
    }
    menu->setMinimumWidth(mUi->recentProjectButton->minimumWidth());
    mUi->recentProjectButton->setMenu(menu);
    // The old menu may be the one whose entry is being handled right now.
    if (mRecentsMenu)
        mRecentsMenu->deleteLater();
    mRecentsMenu = menu;
    mUi->recentProjectButton->setEnabled(!files.isEmpty());
}

void StartupView::onNewProjectButtonClicked()
{
    File::newLabel(mWindow);
}

void StartupView::onOpenProjectButtonClicked()
{
    File::open(mWindow);
}

void StartupView::onOpenRecentAction()
{
    // sender() is null when the slot is called directly and not through a signal, and then there
    // is no path to open.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    File::open(action->data().toString(), mWindow);
}

void StartupView::onSettingsChanged()
{
    loadRecentsMenu();
}

} // namespace quorvel
