#pragma once

#include <QMenu>
#include <QPushButton>
#include <QString>

namespace quorvel {

namespace merge {
class Merge;
}
namespace model {
class Variables;
}

// A push button whose menu offers every field key of a merge source and every user variable
// as "${key}" and reports the bare key the user picks. Its owner sets the button's text and
// calls setKeys() whenever the source or the variables change.
class FieldButton : public QPushButton
{
    Q_OBJECT

public:
    explicit FieldButton(QWidget *parent = nullptr);

    // Rebuilds the whole menu; merge must not be null. The button is enabled only when there
    // is at least one key or variable to offer.
    void setKeys(const merge::Merge *merge, const model::Variables &variables);

signals:
    void keySelected(QString key);

private slots:
    void onMenuActionTriggered(QAction *action);

private:
    QMenu mMenu;
};

} // namespace quorvel
