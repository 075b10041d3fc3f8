#pragma once

#include "templates/Template.h"

#include <QList>
#include <QListView>
#include <QString>

class QStandardItemModel;

namespace quorvel {

// The list of product templates of the product selection dialog, as thumbnails with names
// (icon mode) or as rows of rich text (list mode). The view mode is a user preference: the
// picker keeps none of its own and reads and writes the settings.
class TemplatePicker : public QListView
{
    Q_OBJECT

public:
    explicit TemplatePicker(QWidget *parent = nullptr);

    void setMode(QListView::ViewMode mode);
    QListView::ViewMode mode() const;

    // Appends one row per template, in list order; rows already present stay.
    void setTemplates(const QList<model::Template> &templates);

    // Shows the rows whose name or description holds the text (any letter case), whose paper
    // class is one of the flagged ones and, unless all categories count, that belong to one of
    // the categories.
    void applyFilter(const QString &searchString, bool isoMask, bool usMask, bool otherMask, bool anyCategory,
        const QList<QString> &categoryIds);
    // Shows the rows whose template name is exactly one of the names.
    void applyFilter(const QList<QString> &names);

    // The template of the first selected row; a null template when nothing is selected.
    model::Template selectedTemplate() const;

signals:
    // Not "selectionChanged": that would hide QAbstractItemView's protected virtual of that name.
    void templateSelectionChanged();

private slots:
    void onSelectionChanged();

private:
    void hideRow(int row);
    void scrollToSelection();

    QStandardItemModel *mModel;
};

} // namespace quorvel
