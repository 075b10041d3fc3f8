#include "widgets/VerticalScrollArea.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>

namespace quorvel {

VerticalScrollArea::VerticalScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void VerticalScrollArea::setMinimumContentHeight(int height)
{
    mMinimumContentHeight = qMax(0, height);
    updateGeometry();
}

void VerticalScrollArea::setWidthLimit(int width)
{
    mWidthLimit = qMax(0, width);
    setHorizontalScrollBarPolicy(mWidthLimit > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    updateGeometry();
}

int VerticalScrollArea::scrollBarWidth() const
{
    return verticalScrollBar()->sizeHint().width();
}

QSize VerticalScrollArea::minimumSizeHint() const
{
    const int frame = 2 * frameWidth();
    const QWidget *content = widget();
    if (!content)
        return QSize(frame, frame);
    const QSize minimum = content->minimumSizeHint().expandedTo(content->minimumSize());
    const int width = mWidthLimit > 0 ? qMin(minimum.width(), mWidthLimit) : minimum.width();
    // Room for the scroll bar is kept at all times, so that showing it never hides content.
    return QSize(width + scrollBarWidth() + frame, qMin(minimum.height(), mMinimumContentHeight) + frame);
}

QSize VerticalScrollArea::sizeHint() const
{
    const int frame = 2 * frameWidth();
    const QWidget *content = widget();
    if (!content)
        return QSize(frame, frame);
    const QSize hint = content->sizeHint().expandedTo(content->minimumSizeHint());
    return QSize(hint.width() + scrollBarWidth() + frame, hint.height() + frame);
}

bool VerticalScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // The content's needs change with what it shows (another object's page, longer texts).
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

VerticalScrollArea *scrollVertically(QWidget *content, int minimumContentHeight)
{
    QWidget *parent = content ? content->parentWidget() : nullptr;
    QLayout *layout = parent ? parent->layout() : nullptr;
    if (!layout)
        return nullptr;
    // The widget may sit in a layout nested in the parent's.
    QLayout *holder = nullptr;
    QList<QLayout *> pending { layout };
    while (!pending.isEmpty() && !holder) {
        QLayout *candidate = pending.takeFirst();
        for (int i = 0; i < candidate->count(); ++i) {
            QLayoutItem *item = candidate->itemAt(i);
            if (item->widget() == content) {
                holder = candidate;
                break;
            }
            if (item->layout())
                pending.append(item->layout());
        }
    }
    if (!holder)
        return nullptr;
    auto *area = new VerticalScrollArea(parent);
    area->setMinimumContentHeight(minimumContentHeight);
    delete holder->replaceWidget(content, area);
    area->setWidget(content);
    return area;
}

} // namespace quorvel
