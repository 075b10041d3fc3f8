#pragma once

#include <QString>
#include <QWidget>

namespace quorvel {

// The ruler along the top or down the left of the label canvas: ticks and numbers in label
// coordinates, 0 at the label's top-left corner. Passive: no input, no signals. A position v in
// points lies at the ruler pixel v × scale + label origin − scroll value.
class RulerWidget : public QWidget
{
    Q_OBJECT

public:
    enum Orientation { Horizontal = 0, Vertical = 1 };

    // Both steps in points; numbers are written at major ticks only.
    struct TickConfig
    {
        double major;
        double minor;
    };

    RulerWidget(Orientation orientation, QWidget *parent = nullptr);

    Orientation orientation() const { return mOrientation; }
    double scale() const { return mScale; }
    double labelOriginPixels() const { return mLabelOrigin; }
    int scrollValue() const { return mScrollValue; }
    QString units() const { return mUnits; }

    // Each setter repaints only on a real change (doubles compared with a relative tolerance).
    void setScale(double pixelsPerPoint);
    void setLabelOriginPixels(double pixels);
    void setScrollValue(int value);
    // "in" counts in inches, "pt" in points on the metric table, anything else in millimetres.
    void setUnits(const QString &unitId);

    TickConfig chooseTickConfig() const;
    QString formatValue(double points) const;
    double toDisplayUnits(double points) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Orientation mOrientation;
    double mScale = 1.0;
    double mLabelOrigin = 0.0;
    int mScrollValue = 0;
    QString mUnits = QStringLiteral("mm");
};

} // namespace quorvel
