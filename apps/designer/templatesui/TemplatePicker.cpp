/*
 * Lists product templates in a view over a QStandardItemModel and filters them by hiding rows
 * instead of removing them. A change of view mode is stored in the settings, then rewrites the
 * text of the items and swaps the delegate, because list mode keeps HTML in the display text and
 * icon mode plain text. Both filters end in hideRow, which also deselects, so selectedTemplate
 * does not return a template that a filter has just hidden. Selection changes reach listeners as
 * templateSelectionChanged.
 */
#include "templatesui/TemplatePicker.h"

#include "templatesui/TemplatePickerItem.h"

#include "model/Settings.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDebug>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTextDocument>

namespace quorvel {

namespace {

// The icon size of the view. TemplatePickerItem renders its pixmap at the same size from a
// constant of its own, so the two have to change together.
constexpr int thumbnailSize = 80;
constexpr int iconModeSpacing = 24;
constexpr int listModeSpacing = 8;

// Draws an item's display text as HTML, beside the thumbnail that the style draws.
class HtmlDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);

        QTextDocument doc;
        doc.setHtml(opt.text);
        // Emptied before the style draws; otherwise the markup would appear as plain characters
        // under the rich text.
        opt.text = QString();

        QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

        QAbstractTextDocumentLayout::PaintContext context;
        // The document layout takes its default text colour from the paint context and knows
        // nothing of the style option, so the colour of a selected item has to be handed over
        // here.
        const QColor textColor = (opt.state & QStyle::State_Selected)
            ? opt.palette.color(QPalette::Active, QPalette::HighlightedText)
            : opt.palette.color(QPalette::Active, QPalette::Text);
        context.palette.setColor(QPalette::Text, textColor);

        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        painter->save();
        // A document draws from its own origin. The painter is therefore moved to the corner of
        // the text rectangle, and the clip, now in moved coordinates, is the same rectangle
        // shifted back to (0, 0). Save and restore keep both from affecting the next item.
        painter->translate(textRect.topLeft());
        painter->setClipRect(textRect.translated(-textRect.topLeft()));
        doc.documentLayout()->draw(painter, context);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QTextDocument doc;
        doc.setHtml(opt.text);
        doc.setTextWidth(opt.rect.width());
        return QSize(int(doc.idealWidth()), int(doc.size().height()));
    }
};

} // namespace

TemplatePicker::TemplatePicker(QWidget *parent)
    : QListView(parent)
    , mModel(new QStandardItemModel(this))
{
    setModel(mModel);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setWordWrap(true);
    setIconSize(QSize(thumbnailSize, thumbnailSize));
    setSpacing(iconModeSpacing);
    setMode(model::Settings::templatePickerMode());
    // setModel creates a new selection model, so this connection has to come after it. A later
    // setModel call would leave the connection on the old one.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TemplatePicker::onSelectionChanged);
}

void TemplatePicker::setMode(QListView::ViewMode mode)
{
    model::Settings::setTemplatePickerMode(mode);
    setViewMode(mode);

    for (int row = 0; row < mModel->rowCount(); ++row) {
        if (auto *item = dynamic_cast<TemplatePickerItem *>(mModel->item(row, 0)))
            item->setMode(mode);
    }

    // setItemDelegate does not delete the delegate it replaces. Without the cleanup below, one
    // more child would stay with the picker after each change of mode.
    QAbstractItemDelegate *previous = itemDelegate();
    switch (mode) {
    case QListView::ListMode:
        setItemDelegate(new HtmlDelegate(this));
        setViewMode(QListView::ListMode);
        setSpacing(listModeSpacing);
        break;
    case QListView::IconMode:
        setItemDelegate(new QStyledItemDelegate(this));
        setViewMode(QListView::IconMode);
        setSpacing(iconModeSpacing);
        break;
    default:
        qWarning() << "TemplatePicker: unknown mode!";
        // No new delegate was installed, so the current one is still in use and must survive.
        previous = nullptr;
        break;
    }
    // The view's own default delegate has no parent and is never ours to delete.
    if (previous && previous->parent() == this)
        previous->deleteLater();

    scrollToSelection();
}

QListView::ViewMode TemplatePicker::mode() const
{
    return model::Settings::templatePickerMode();
}

// The items get the mode that the settings hold now, so their text fits the installed delegate.
// The model takes ownership of them. New rows are visible until the next filter call.
void TemplatePicker::setTemplates(const QList<model::Template> &templates)
{
    const QListView::ViewMode viewMode = model::Settings::templatePickerMode();
    for (const model::Template &tmplate : templates)
        mModel->appendRow(new TemplatePickerItem(tmplate, viewMode));
}

// A row has to pass all three tests. With only the ISO flag set, a US Letter template stays hidden
// even if its name matches; with no flag set, every template row is hidden. An empty search text
// is found in every name and so excludes nothing.
void TemplatePicker::applyFilter(const QString &searchString, bool isoMask, bool usMask, bool otherMask,
    bool anyCategory, const QList<QString> &categoryIds)
{
    for (int row = 0; row < mModel->rowCount(); ++row) {
        auto *item = dynamic_cast<TemplatePickerItem *>(mModel->item(row, 0));
        if (!item)
            continue;
        const model::Template tmplate = item->tmplate();

        const bool nameMatch = tmplate.name().indexOf(searchString, 0, Qt::CaseInsensitive) != -1
            || tmplate.description().indexOf(searchString, 0, Qt::CaseInsensitive) != -1;

        const bool sizeMatch = (isoMask && tmplate.isSizeIso()) || (usMask && tmplate.isSizeUs())
            || (otherMask && tmplate.isSizeOther());

        // The loop stops at the first category that fits and does not run at all when any category
        // counts. An empty list without that flag hides the row.
        bool categoryMatch = anyCategory;
        for (int i = 0; !categoryMatch && i < categoryIds.size(); ++i)
            categoryMatch = tmplate.hasCategory(categoryIds[i]);

        if (nameMatch && sizeMatch && categoryMatch)
            setRowHidden(row, false);
        else
            hideRow(row);
    }
    scrollToSelection();
}

// The comparison respects letter case, and an empty list hides every template row.
void TemplatePicker::applyFilter(const QList<QString> &names)
{
    for (int row = 0; row < mModel->rowCount(); ++row) {
        auto *item = dynamic_cast<TemplatePickerItem *>(mModel->item(row, 0));
        if (!item)
            continue;
        if (names.contains(item->tmplate().name()))
            setRowHidden(row, false);
        else
            hideRow(row);
    }
    scrollToSelection();
}

model::Template TemplatePicker::selectedTemplate() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return model::Template();
    if (auto *item = dynamic_cast<TemplatePickerItem *>(mModel->itemFromIndex(selected.first())))
        return item->tmplate();
    return model::Template();
}

void TemplatePicker::onSelectionChanged()
{
    emit templateSelectionChanged();
}

// Hiding a row does not touch the selection model, hence the separate deselect. If the row was
// selected, this also runs onSelectionChanged.
void TemplatePicker::hideRow(int row)
{
    setRowHidden(row, true);
    // A hidden row never stays selected.
    selectionModel()->select(mModel->index(row, 0), QItemSelectionModel::Deselect);
}

void TemplatePicker::scrollToSelection()
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (!selected.isEmpty())
        scrollTo(selected.first(), QAbstractItemView::PositionAtCenter);
}

} // namespace quorvel
