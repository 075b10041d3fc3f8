#pragma once

#include <QScrollArea>

namespace quorvel {

// A scroll area for content that may be taller than the room it gets (a property panel, a
// column of options): the content keeps its full width, scrolls up and down when needed and
// sideways only past widthLimit(). The area asks for the content's minimum width (up to that
// limit) but for at most minimumContentHeight() of its height, so the window around it stays
// small enough for the screen.
class VerticalScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit VerticalScrollArea(QWidget *parent = nullptr);

    int minimumContentHeight() const { return mMinimumContentHeight; }
    void setMinimumContentHeight(int height);
    // At most this much of the content's minimum width is asked for (0: all of it); content that
    // needs more, such as longer translated texts, scrolls sideways too instead of widening the
    // window.
    int widthLimit() const { return mWidthLimit; }
    void setWidthLimit(int width);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int scrollBarWidth() const;
    // Spin and combo boxes of the content leave the wheel to the area unless they have the focus.
    void guardWheelSteps();

    int mMinimumContentHeight = 120;
    int mWidthLimit = 0;
};

// Puts a VerticalScrollArea in the place of the widget in its parent's layout and the widget
// into it; answers the area, or null when the widget is in no layout.
VerticalScrollArea *scrollVertically(QWidget *content, int minimumContentHeight = 120);

} // namespace quorvel
