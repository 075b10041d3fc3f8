#include "widgets/VerticalScrollArea.h"

#include <QAbstractSpinBox>
#include <QComboBox>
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

namespace {

const char *const WheelGuardedProperty = "talvWheelGuarded";

bool takesWheelSteps(const QObject *object)
{
    return qobject_cast<const QAbstractSpinBox *>(object) || qobject_cast<const QComboBox *>(object);
}

} // namespace

void VerticalScrollArea::guardWheelSteps()
{
    QWidget *content = widget();
    if (!content)
        return;
    const QList<QWidget *> children = content->findChildren<QWidget *>();
    for (QWidget *child : children) {
        // Marked on the box itself: it may outlive this area's members while the area is destroyed.
        if (!takesWheelSteps(child) || child->property(WheelGuardedProperty).toBool())
            continue;
        child->setProperty(WheelGuardedProperty, true);
        // A wheel turned to scroll the area must not give a box the focus on its way past.
        if (child->focusPolicy() == Qt::WheelFocus)
            child->setFocusPolicy(Qt::StrongFocus);
        child->installEventFilter(this);
    }
}

bool VerticalScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // The content's needs change with what it shows (another object's page, longer texts).
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        guardWheelSteps();
    }
    // A box under the pointer takes the wheel only when the user is working in it; otherwise
    // the event goes on to the area, which scrolls.
    if (event->type() == QEvent::Wheel && takesWheelSteps(watched)
        && !static_cast<QWidget *>(watched)->hasFocus()) {
        event->ignore();
        return true;
    }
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
