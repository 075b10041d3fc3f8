/*
 * Visits the pages of a tab widget while its window is shown, invalidating the window's layout
 * after each switch so that no cached size outlives the change.
 */
#include "templatesui/NotebookUtil.h"

#include <QLayout>
#include <QTabWidget>

namespace quorvel {

void NotebookUtil::establishSize(QTabWidget *tabWidget)
{
    const int current = tabWidget->currentIndex();
    QWidget *window = tabWidget->window();
    window->show();
    for (int i = 0; i < tabWidget->count(); ++i) {
        tabWidget->setCurrentIndex(i);
        if (window->layout())
            window->layout()->invalidate();
    }
    window->hide();
    tabWidget->setCurrentIndex(current);
}

} // namespace quorvel
