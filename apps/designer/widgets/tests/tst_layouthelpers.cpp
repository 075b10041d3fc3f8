// The layout helpers that keep windows within the screen.

#include "widgets/ButtonGrid.h"
#include "widgets/VerticalScrollArea.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using quorvel::VerticalScrollArea;

class TestLayoutHelpers : public QObject
{
    Q_OBJECT

private slots:
    // A tall column in a window: the window's minimum height no longer follows it, its width
    // still does (up to the limit), and what does not fit scrolls.
    void scrollVerticallyTakesItsPlace()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *above = new QLabel(QStringLiteral("above"), &window);
        auto *column = new QWidget(&window);
        column->setMinimumSize(300, 1500);
        auto *below = new QLabel(QStringLiteral("below"), &window);
        layout->addWidget(above);
        layout->addWidget(column);
        layout->addWidget(below);
        QVERIFY(window.minimumSizeHint().height() >= 1500);

        VerticalScrollArea *area = quorvel::scrollVertically(column, 100);
        QVERIFY(area);
        QCOMPARE(area->widget(), column);
        QCOMPARE(layout->indexOf(area), 1);
        QCOMPARE(layout->indexOf(column), -1);
        layout->activate();
        QVERIFY(window.minimumSizeHint().height() < 300);
        QVERIFY(area->minimumSizeHint().width() >= 300);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        QVERIFY(!area->horizontalScrollBar()->isVisible());

        // Past the width limit the content scrolls sideways instead of widening the window.
        area->setWidthLimit(200);
        QVERIFY(area->minimumSizeHint().width() < 300);
        // A widget in no layout stays where it is.
        QWidget loose;
        QVERIFY(!quorvel::scrollVertically(&loose));
    }

    void buttonGridWraps()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QList<QAbstractButton *> buttons;
        for (int i = 0; i < 12; ++i)
            buttons.append(new QPushButton(QStringLiteral("Button %1").arg(i), &window));
        QGridLayout *grid = quorvel::addButtonGrid(layout, buttons, 5);
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->columnCount(), 5);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(buttons.at(11)), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QPoint(column, row), QPoint(1, 2));
    }
};

QTEST_MAIN(TestLayoutHelpers)
#include "tst_layouthelpers.moc"
