/*
 * Builds one picker row from a copy of a template. The thumbnail is rendered once, in the
 * constructor, while the text is rebuilt by each setMode call and has to suit the picker's
 * delegate for that mode.
 */
#include "templatesui/TemplatePickerItem.h"

#include "templatesui/MiniPreviewPixmap.h"

#include "model/Settings.h"
#include "templates/Frame.h"

#include <QDebug>
#include <QIcon>

namespace quorvel {

namespace {
constexpr int thumbnailSize = 80;
}

TemplatePickerItem::TemplatePickerItem(const model::Template &tmplate, QListView::ViewMode mode)
    : mTmplate(tmplate)
{
    setIcon(QIcon(MiniPreviewPixmap(mTmplate, thumbnailSize, thumbnailSize)));
    setMode(mode);
    // Leaves out the editable flag that a QStandardItem has by default, so that a double click
    // does not open a text editor.
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void TemplatePickerItem::setMode(QListView::ViewMode mode)
{
    switch (mode) {
    case QListView::ListMode: {
        // Without a frame "0" the size and layout lines are empty, but their line breaks stay.
        const model::Frame *frame = mTmplate.frame(QStringLiteral("0"));
        const QString size = frame ? frame->sizeDescription(model::Settings::units()) : QString();
        const QString layout = frame ? frame->layoutDescription() : QString();
        // Drawn as rich text; names and descriptions come from template files.
        setText(QStringLiteral("<b>") + mTmplate.name().toHtmlEscaped() + QStringLiteral("</b><br/>")
            + mTmplate.description().toHtmlEscaped() + QStringLiteral("<br/>") + size.toHtmlEscaped()
            + QStringLiteral("<br/>") + layout.toHtmlEscaped());
        break;
    }
    case QListView::IconMode:
        setText(mTmplate.name());
        break;
    default:
        qWarning() << "TemplatePickerItem: unknown mode!";
        break;
    }
}

} // namespace quorvel
