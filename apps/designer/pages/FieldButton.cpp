#include "pages/FieldButton.h"

#include "merge/Merge.h"
#include "model/Variables.h"

#include <QAction>

namespace quorvel {

namespace {

// Adds one action per key, or a single disabled "None" when there is none.
void addKeyActions(QMenu &menu, const QStringList &keys)
{
    for (const QString &key : keys) {
        QAction *action = menu.addAction(QStringLiteral("${%1}").arg(key));
        action->setData(key);
    }
    if (keys.isEmpty())
        menu.addAction(QStringLiteral("None"))->setEnabled(false);
}

} // namespace

FieldButton::FieldButton(QWidget *parent)
    : QPushButton(parent)
{
    setMenu(&mMenu);
    setEnabled(false);
    connect(&mMenu, &QMenu::triggered, this, &FieldButton::onMenuActionTriggered);
}

void FieldButton::setKeys(const merge::Merge *merge, const model::Variables &variables)
{
    mMenu.clear();

    const QStringList keys = merge->keys();
    mMenu.addSection(tr("Merge fields"));
    addKeyActions(mMenu, keys);

    // The map walks its names in ascending order.
    const QStringList names = variables.keys();
    mMenu.addSection(tr("Variables"));
    addKeyActions(mMenu, names);

    setEnabled(!keys.isEmpty() || !names.isEmpty());
}

void FieldButton::onMenuActionTriggered(QAction *action)
{
    emit keySelected(action->data().toString());
}

} // namespace quorvel
