/*
 * Checks a ruler that draws ticks and numbers for a zoomed, scrolled label, through its getters
 * and through its pixels. Tick spacing and number text are compared as plain values from data
 * tables. Tick placement is read back by rendering the widget into an image and counting
 * text-coloured pixels next to the baseline. The pixel tests give the ruler its size first,
 * because the image takes its dimensions from the widget. Repainting is tested separately, with a
 * subclass that counts paint events in a window on screen.
 */
#include "editor/RulerWidget.h"

#include <QImage>
#include <QTest>

using quorvel::RulerWidget;

namespace {

// Points per millimetre, 72 / 25.4. The ruler takes and returns lengths in points, so metric
// expectations are multiplied by this.
constexpr double kMm = 2.834645669291339;

// Counts paint events, so that tests can tell whether a setter repainted.
class CountingRuler : public RulerWidget
{
public:
    using RulerWidget::RulerWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        RulerWidget::paintEvent(event);
    }
};

QImage render(RulerWidget &ruler)
{
    QImage image(ruler.size(), QImage::Format_ARGB32);
    // Magenta marks pixels the ruler leaves unpainted, so they don't pass for its text or window
    // colour.
    image.fill(Qt::magenta);
    ruler.render(&image);
    return image;
}

// Length of the tick drawn in column x of a horizontal ruler: text-coloured pixels counted
// upwards from the row above the baseline.
int tickLength(const QImage &image, const QColor &text, int x)
{
    int length = 0;
    // The last row holds the baseline in another colour, so counting starts one row above it. The
    // match is exact: the first pixel of a different shade ends the tick, and a column without a
    // tick gives 0.
    for (int y = image.height() - 2; y >= 0 && image.pixel(x, y) == text.rgb(); --y)
        ++length;
    return length;
}

} // namespace

class TestRulerWidget : public QObject
{
    Q_OBJECT

private slots:
    void geometry()
    {
        RulerWidget horizontal(RulerWidget::Horizontal);
        QCOMPARE(horizontal.minimumHeight(), 20);
        // Equal minimum and maximum fix the thickness at 20, while the ruler expands along its
        // length.
        QCOMPARE(horizontal.maximumHeight(), 20);
        QCOMPARE(horizontal.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        RulerWidget vertical(RulerWidget::Vertical);
        QCOMPARE(vertical.maximumWidth(), 20);
        QCOMPARE(vertical.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        // With this attribute Qt does not erase the background first, so the paint handler must
        // cover the whole widget itself.
        QVERIFY(vertical.testAttribute(Qt::WA_OpaquePaintEvent));
    }

    // Major and minor are in points, and scale is pixels per point. At scale 3 a 10 mm major is
    // about 85 pixels wide, at scale 1 a 50 mm major about 142.
    void tickConfig_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("major");
        QTest::addColumn<double>("minor");
        QTest::newRow("mm at scale 3: 10 mm") << "mm" << 3.0 << 10 * kMm << 2 * kMm;
        QTest::newRow("mm at scale 1: 50 mm") << "mm" << 1.0 << 50 * kMm << 10 * kMm;
        QTest::newRow("mm zoomed far in: 1 mm") << "mm" << 30.0 << 1 * kMm << 0.2 * kMm;
        QTest::newRow("mm too small: 200/50") << "mm" << 0.05 << 200 * kMm << 50 * kMm;
        QTest::newRow("pt keeps the metric table") << "pt" << 1.0 << 50 * kMm << 10 * kMm;
        QTest::newRow("unknown unit is metric") << "cm" << 1.0 << 50 * kMm << 10 * kMm;
        QTest::newRow("in at scale 1: 1 in / quarter") << "in" << 1.0 << 72.0 << 18.0;
        // A major of 9 points is 90 pixels here; farPositionsKeepMajorTicks relies on this row.
        QTest::newRow("in zoomed in: 1/8 in") << "in" << 10.0 << 9.0 << 4.5;
        QTest::newRow("in too small: last row") << "in" << 0.1 << 288.0 << 72.0;
    }

    void tickConfig()
    {
        QFETCH(QString, units);
        QFETCH(double, scale);
        QFETCH(double, major);
        QFETCH(double, minor);
        RulerWidget ruler(RulerWidget::Horizontal);
        ruler.setUnits(units);
        ruler.setScale(scale);
        const RulerWidget::TickConfig config = ruler.chooseTickConfig();
        // QCOMPARE allows a small relative error for doubles, so products such as 0.2 * kMm need
        // not match bit for bit.
        QCOMPARE(config.major, major);
        QCOMPARE(config.minor, minor);
    }

    void formatValue_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("text");
        QTest::newRow("10 mm") << "mm" << 10 * kMm << "10";
        QTest::newRow("2.5 mm") << "mm" << 2.5 * kMm << "2.5";
        QTest::newRow("negative mm") << "mm" << -50 * kMm << "-50";
        QTest::newRow("zero") << "mm" << 0.0 << "0";
        QTest::newRow("1/8 in") << "in" << 9.0 << "0.125";
        QTest::newRow("2 in") << "in" << 144.0 << "2";
        QTest::newRow("points") << "pt" << 12.5 << "12.5";
        // Three significant digits, not three decimals: 1.23456 becomes 1.23.
        QTest::newRow("three digits") << "mm" << 1.23456 * kMm << "1.23";
        // Positions reached through unit conversions carry noise; it never shows as an exponent.
        QTest::newRow("noise at zero") << "mm" << 2.51e-15 << "0";
        // The minus sign must vanish with the noise, giving "0" and not "-0".
        QTest::newRow("negative noise at zero") << "in" << -7.52e-15 << "0";
        QTest::newRow("noise at 50 mm") << "mm" << 50 * kMm * (1 + 1e-15) << "50";
        // The value is about 2834.6. Three significant digits alone would lose the units, so the
        // whole part is rounded to 2835.
        QTest::newRow("large points keep their whole part") << "pt" << 10 * 28.346456692913385 * 10 << "2835";
        QTest::newRow("large inch fraction") << "in" << 1234.25 * 72 << "1234";
    }

    void formatValue()
    {
        QFETCH(QString, units);
        QFETCH(double, points);
        QFETCH(QString, text);
        RulerWidget ruler(RulerWidget::Horizontal);
        ruler.setUnits(units);
        QCOMPARE(ruler.formatValue(points), text);
    }

    void settersRepaintOnlyOnChange()
    {
        CountingRuler ruler(RulerWidget::Horizontal);
        ruler.resize(300, 20);
        ruler.show();
        // A hidden widget gets no paint events, which would let the checks for 0 pass for nothing.
        // Waiting for the first paint also keeps it out of the later counts.
        QVERIFY(QTest::qWaitForWindowExposed(&ruler));
        QTRY_VERIFY(ruler.paints > 0);

        // Setters only schedule a repaint, so events must be processed before the counter is read.
        const auto paintsAfter = [&ruler](const std::function<void()> &change) {
            ruler.paints = 0;
            change();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            return ruler.paints;
        };
        // The checks build on each other: each starts from the values left by the one before, and
        // this one from the default scale of 1.
        QCOMPARE(paintsAfter([&] { ruler.setScale(1.0); }), 0);
        // Differs only from the 13th significant digit on.
        QCOMPARE(paintsAfter([&] { ruler.setScale(1.0 + 1e-13); }), 0);
        QVERIFY(paintsAfter([&] { ruler.setScale(2.0); }) > 0);
        QCOMPARE(paintsAfter([&] { ruler.setLabelOriginPixels(0.0); }), 0);
        QVERIFY(paintsAfter([&] { ruler.setLabelOriginPixels(5.0); }) > 0);
        QCOMPARE(paintsAfter([&] { ruler.setScrollValue(0); }), 0);
        QVERIFY(paintsAfter([&] { ruler.setScrollValue(3); }) > 0);
        QCOMPARE(paintsAfter([&] { ruler.setUnits("mm"); }), 0);
        // Units are compared case-sensitively and kept as given, so "MM" counts as a change.
        QVERIFY(paintsAfter([&] { ruler.setUnits("MM"); }) > 0);
        QCOMPARE(ruler.units(), QString("MM"));
    }

    // At scale 1 with the label origin at pixel 100: majors every 50 mm (141.73 px) with 10 mm
    // minors; scrolling moves every tick by the scroll amount.
    void horizontalTicksFollowOriginAndScroll()
    {
        RulerWidget ruler(RulerWidget::Horizontal);
        ruler.resize(400, 20);
        ruler.setLabelOriginPixels(100);
        const QColor text = ruler.palette().color(QPalette::Text);

        QImage image = render(ruler);
        QCOMPARE(tickLength(image, text, 100), 12);
        // 100 + 141.73 rounds to column 242, and the 10 mm minor at 100 + 28.35 to column 128.
        // Majors are 12 pixels long, minors 6.
        QCOMPARE(tickLength(image, text, 242), 12);
        QCOMPARE(tickLength(image, text, 128), 6);
        // Ticks also continue before the origin, into negative positions.
        QCOMPARE(tickLength(image, text, 100 - 28), 6);
        QCOMPARE(tickLength(image, text, 115), 0);
        // The baseline runs along the bottom edge.
        QCOMPARE(image.pixel(5, 19), ruler.palette().color(QPalette::Dark).rgb());

        ruler.setScrollValue(30);
        image = render(ruler);
        // Scrolling by 30 moves the origin tick from 100 to 70 and leaves column 100 empty.
        QCOMPARE(tickLength(image, text, 70), 12);
        QCOMPARE(tickLength(image, text, 212), 12);
        QCOMPARE(tickLength(image, text, 98), 6);
        QCOMPARE(tickLength(image, text, 100), 0);
    }

    void verticalTicksRunFromTheRightEdge()
    {
        RulerWidget ruler(RulerWidget::Vertical);
        ruler.resize(20, 300);
        ruler.setLabelOriginPixels(50);
        ruler.setUnits("in");
        const QColor text = ruler.palette().color(QPalette::Text);
        const QImage image = render(ruler);
        const auto rowLength = [&](int y) {
            int length = 0;
            // The baseline takes the rightmost column, so the count runs leftwards from the one
            // beside it.
            for (int x = image.width() - 2; x >= 0 && image.pixel(x, y) == text.rgb(); --x)
                ++length;
            return length;
        };
        QCOMPARE(rowLength(50), 12);
        // At scale 1 an inch major is 72 pixels and its quarter-inch minor 18.
        QCOMPARE(rowLength(50 + 72), 12);
        QCOMPARE(rowLength(50 + 18), 6);
        QCOMPARE(image.pixel(19, 5), ruler.palette().color(QPalette::Dark).rgb());
    }

    void nonPositiveScalePaintsOnlyTheBackground()
    {
        RulerWidget ruler(RulerWidget::Horizontal);
        ruler.resize(200, 20);
        ruler.setScale(0);
        const QImage image = render(ruler);
        const QColor window = ruler.palette().color(QPalette::Window);
        // Each sampled column is checked over its full height, so even the baseline must be
        // missing at scale 0.
        for (int x = 0; x < image.width(); x += 7)
            for (int y = 0; y < image.height(); ++y)
                QCOMPARE(image.pixel(x, y), window.rgb());
    }

    // Far from the origin the ticks are still found and numbered as majors.
    void farPositionsKeepMajorTicks()
    {
        RulerWidget ruler(RulerWidget::Horizontal);
        ruler.resize(400, 20);
        ruler.setUnits("in");
        ruler.setScale(10);
        // 1/8 in majors at 90 px; 3 million major steps before the ruler's start.
        ruler.setScrollValue(270000000 - 100);
        const QColor text = ruler.palette().color(QPalette::Text);
        const QImage image = render(ruler);
        // Major number 3,000,000 lies at 270,000,000 pixels, which the scroll value brings to
        // column 100. The next minor follows 45 pixels later.
        QCOMPARE(tickLength(image, text, 100), 12);
        QCOMPARE(tickLength(image, text, 145), 6);
    }
};

// Widgets need an application object, which this macro creates. The moc include below is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestRulerWidget)
#include "tst_rulerwidget.moc"
