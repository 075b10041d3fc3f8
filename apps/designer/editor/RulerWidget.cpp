#include "editor/RulerWidget.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

constexpr int kThickness = 20;
constexpr int kMajorTickLength = 13;
constexpr int kMinorTickLength = 7;
// A major step is the first one at least this long on screen.
constexpr double kMinMajorPixels = 70.0;
constexpr double kPointsPerMm = 2.834645669291339;

// Major and minor steps in points: 1/8 in up to 4 in.
constexpr RulerWidget::TickConfig kInchTicks[] = {
    { 9, 4.5 },
    { 18, 9 },
    { 36, 18 },
    { 72, 18 },
    { 144, 36 },
    { 288, 72 },
};
// Major steps in millimetres; the minor step is a fifth of the major one.
constexpr double kMetricMajorMm[] = { 1, 2, 5, 10, 20, 50, 100, 200 };

// |a − b| × 1e12 ≤ min(|a|, |b|).
bool fuzzyEqual(double a, double b)
{
    return std::fabs(a - b) * 1000000000000.0 <= std::min(std::fabs(a), std::fabs(b));
}

} // namespace

RulerWidget::RulerWidget(Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , mOrientation(orientation)
{
    if (mOrientation == Horizontal) {
        setFixedHeight(kThickness);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(kThickness);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RulerWidget::setScale(double pixelsPerPoint)
{
    if (fuzzyEqual(pixelsPerPoint, mScale))
        return;
    mScale = pixelsPerPoint;
    update();
}

void RulerWidget::setLabelOriginPixels(double pixels)
{
    if (fuzzyEqual(pixels, mLabelOrigin))
        return;
    mLabelOrigin = pixels;
    update();
}

void RulerWidget::setScrollValue(int value)
{
    if (value == mScrollValue)
        return;
    mScrollValue = value;
    update();
}

void RulerWidget::setUnits(const QString &unitId)
{
    if (unitId == mUnits)
        return;
    mUnits = unitId;
    update();
}

RulerWidget::TickConfig RulerWidget::chooseTickConfig() const
{
    if (mUnits == QLatin1String("in")) {
        for (const TickConfig &config : kInchTicks) {
            if (mScale * config.major >= kMinMajorPixels)
                return config;
        }
        return kInchTicks[std::size(kInchTicks) - 1];
    }
    for (double mm : kMetricMajorMm) {
        const double major = mm * kPointsPerMm;
        if (mScale * major >= kMinMajorPixels)
            return { major, major / 5.0 };
    }
    const double major = 200 * kPointsPerMm;
    return { major, major / 4.0 };
}

double RulerWidget::toDisplayUnits(double points) const
{
    if (mUnits == QLatin1String("in"))
        return points / 72.0;
    if (mUnits == QLatin1String("pt"))
        return points;
    return points / kPointsPerMm;
}

QString RulerWidget::formatValue(double points) const
{
    // Tick positions carry the rounding noise of the unit conversion (a zero may arrive as
    // 2.5e-15): snap to a millionth of the unit first, so that a number is never written in
    // exponent notation.
    const double x = std::round(toDisplayUnits(points) * 1000000.0) / 1000000.0;
    const double r = std::round(x);
    if (std::fabs(x - r) * 1000000000000.0 <= std::min(std::fabs(x), std::fabs(r)) || r == x)
        return QString::number(static_cast<qint64>(r));
    // Three significant digits, but never fewer than the whole part.
    const int wholeDigits = std::fabs(x) < 1 ? 0 : int(std::floor(std::log10(std::fabs(x)))) + 1;
    const int decimals = std::clamp(3 - wholeDigits, 0, 6);
    QString text = QString::number(x, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

void RulerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), palette().brush(QPalette::Current, QPalette::Window));
    if (mScale <= 0)
        return;

    const TickConfig ticks = chooseTickConfig();
    const bool horizontal = mOrientation == Horizontal;

    painter.setPen(palette().color(QPalette::Dark));
    if (horizontal)
        painter.drawLine(0, h - 1, w - 1, h - 1);
    else
        painter.drawLine(w - 1, 0, w - 1, h - 1);

    QFont font = this->font();
    font.setPointSizeF(7.5);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::Text));

    const int length = horizontal ? w : h;
    const double first = (mScrollValue - mLabelOrigin) / mScale;
    const double last = (length + mScrollValue - mLabelOrigin) / mScale;

    // Far from the origin the major test's integer no longer fits in 64 bits; such positions
    // get minor ticks only.
    constexpr double kMaxMajorCount = 9.0e12;
    // Each position is a whole number of minor steps, not a running sum, so no error piles up.
    for (double k = std::floor(first / ticks.minor);; k += 1) {
        const double v = k * ticks.minor;
        if (v > last + ticks.minor / 2)
            break;
        const double scaled = std::round(v / ticks.major * 1000000.0);
        const bool major
            = std::fabs(scaled) < kMaxMajorCount * 1000000.0 && static_cast<qint64>(scaled) % 1000000 == 0;
        const int p = static_cast<int>(std::round(v * mScale + mLabelOrigin - mScrollValue));
        const int tick = major ? kMajorTickLength : kMinorTickLength;
        if (horizontal)
            painter.drawLine(p, h - 1, p, h - tick);
        else
            painter.drawLine(w - 1, p, w - tick, p);
        if (!major)
            continue;

        const QString text = formatValue(v);
        if (horizontal) {
            painter.drawText(
                QRect(p + 2, 0, 40, h - kMajorTickLength), Qt::AlignLeft | Qt::AlignVCenter, text);
        } else {
            painter.save();
            painter.translate(w / 2.0, p);
            painter.rotate(-90);
            painter.drawText(QRect(2, -(w / 2), 40, w / 2), Qt::AlignLeft | Qt::AlignVCenter, text);
            painter.restore();
        }
    }
}

} // namespace quorvel
