/*
 * A button that shows a colour, a spot colour or a merge field and opens a palette popup to change
 * it. init() creates the popup and must come first, since the setters do nothing without it.
 * Checking the button shows the popup, and closing the popup unchecks it. Choices made in the
 * popup update the button and emit colorChanged(), while the setters change the display silently.
 */
#include "pages/ColorButton.h"

#include "pages/ColorPaletteDialog.h"
#include "pages/ColorSwatch.h"

#include "widgets/PlainText.h"
#include "widgets/PopupPlacement.h"

#include <QIcon>

namespace quorvel {

namespace {

const int kSwatchWidth = 64;
const int kSwatchHeight = 24;

} // namespace

ColorButton::ColorButton(QWidget *parent)
    : QPushButton(parent)
{ }

ColorButton::~ColorButton()
{
    // The popup is a parentless top-level window; it lives exactly as long as its button.
    delete mDialog;
}

void ColorButton::init(
    const QString &defaultLabel, const QColor &defaultColor, const QColor &color, bool showUseFieldButton)
{
    // A second call is ignored; it would otherwise replace the popup without deleting it and
    // connect toggled() twice.
    if (mDialog)
        return;

    mDefaultColor = defaultColor;
    mColorNode = model::ColorNode(color);

    setMinimumSize(85, 34);
    setIconSize(QSize(kSwatchWidth, kSwatchHeight));
    setIcon(QIcon(ColorSwatch(kSwatchWidth, kSwatchHeight, color)));
    setText(QString());
    setCheckable(true);

    mDialog = new ColorPaletteDialog(defaultLabel, defaultColor, color, showUseFieldButton);

    connect(this, &QPushButton::toggled, this, &ColorButton::onButtonToggled);
    connect(mDialog, &ColorPaletteDialog::colorChanged, this, &ColorButton::onPaletteDialogChanged);
    connect(mDialog, &QDialog::accepted, this, &ColorButton::onPaletteDialogAccepted);
    connect(mDialog, &QDialog::rejected, this, &ColorButton::onPaletteDialogRejected);
}

void ColorButton::setColorNode(model::ColorNode node)
{
    if (!mDialog)
        return;
    mColorNode = node;
    showColorNode();
    mDialog->setColorNode(node);
}

void ColorButton::setColor(QColor color)
{
    if (!mDialog)
        return;
    mColorNode = model::ColorNode(color);
    showFixedColor();
}

void ColorButton::setToDefault()
{
    setColor(mDefaultColor);
}

void ColorButton::setKeys(const merge::Merge *merge, const model::Variables &variables)
{
    if (mDialog)
        mDialog->setKeys(merge, variables);
}

void ColorButton::onButtonToggled(bool checked)
{
    if (!checked || !mDialog)
        return;
    // Near the bottom of the screen the popup opens above the button, never off the screen.
    placePopup(mDialog, this);
    // show() returns at once, so the outcome arrives through the signals connected in init().
    mDialog->show();
}

void ColorButton::onPaletteDialogAccepted()
{
    // The popup opens only when the button becomes checked, so it must be released here for the
    // next click to work.
    setChecked(false);
}

void ColorButton::onPaletteDialogRejected()
{
    setChecked(false);
}

void ColorButton::onPaletteDialogChanged(quorvel::model::ColorNode colorNode, bool)
{
    // The node is stored first, as showColorNode() and the listeners' view of the button depend on
    // it.
    mColorNode = colorNode;
    showColorNode();
    emit colorChanged();
}

void ColorButton::showColorNode()
{
    if (mColorNode.isField()) {
        setIcon(QIcon());
        // A field has no fixed colour to draw, so its key is shown instead: the key name appears
        // as ${name}.
        setText(QStringLiteral("${%1}").arg(mColorNode.key()));
    } else if (mColorNode.hasSpotColor()) {
        setIcon(QIcon(ColorSwatch(kSwatchWidth, kSwatchHeight, mColorNode.color())));
        setText(mColorNode.spotColor().name);
        setToolTip(plainToolTip(mColorNode.spotColor().name));
    } else {
        showFixedColor();
    }
}

void ColorButton::showFixedColor()
{
    setIcon(QIcon(ColorSwatch(kSwatchWidth, kSwatchHeight, mColorNode.color())));
    setText(QString());
    setToolTip(mColorNode.color().name().toUpper());
}

} // namespace quorvel
