#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class StartupView;
}

class QMenu;

namespace quorvel {

class MainWindow;

// The Welcome page of a main window: a new project, a project file, or a recent project, each
// put into that window by the file commands while the window is still empty.
class StartupView : public QWidget
{
    Q_OBJECT

public:
    // The window is the page's parent and outlives it.
    explicit StartupView(MainWindow *window);
    ~StartupView() override;

    void loadRecentsMenu();
    QMenu *recentsMenu() const { return mRecentsMenu; }

public slots:
    void onNewProjectButtonClicked();
    void onOpenProjectButtonClicked();
    void onOpenRecentAction();
    void onSettingsChanged();

private:
    std::unique_ptr<Ui::StartupView> mUi;
    MainWindow *mWindow;
    QMenu *mRecentsMenu = nullptr;
};

} // namespace quorvel
