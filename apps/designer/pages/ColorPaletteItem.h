#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace quorvel {

// One clickable colour cell of the colour popup. Every mouse press emits activated() with the
// cell's id; a disabled cell ignores presses.
class ColorPaletteItem : public QWidget
{
    Q_OBJECT

public:
    ColorPaletteItem(int id, const QColor &color, const QString &tip, QWidget *parent = nullptr);

    void setColor(int id, const QColor &color, const QString &tip);

    int id() const { return mId; }
    QColor color() const { return mColor; }

signals:
    void activated(int id);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int mId;
    QColor mColor;
    QString mTip;
    bool mHover = false;
};

} // namespace quorvel
