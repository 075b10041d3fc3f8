#pragma once

#include "templates/Template.h"

#include <QListView>
#include <QStandardItem>

namespace quorvel {

// One row of the template picker: a copy of a template, its 80 x 80 thumbnail and the text of
// the view mode (the name alone in icon mode, four lines of rich text in list mode).
class TemplatePickerItem : public QStandardItem
{
public:
    TemplatePickerItem(const model::Template &tmplate, QListView::ViewMode mode);

    void setMode(QListView::ViewMode mode);
    model::Template tmplate() const { return mTmplate; }

private:
    model::Template mTmplate;
};

} // namespace quorvel
