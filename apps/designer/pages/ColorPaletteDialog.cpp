/*
 * Builds the colour popup once and turns each kind of pick into a ColorNode. Standard, custom and
 * spot picks go through reportIfChanged(), which compares the new node with mColorNode, stores it,
 * adds it to the shared history and calls report(). Recent, default and field picks edit
 * mColorNode in place and call report() directly, leaving the history alone. report() emits the
 * node and then accepts the popup. The recent cells are a copy of ColorHistory, filled at
 * construction and again on each changed() signal, also when another popup caused it.
 */
#include "pages/ColorPaletteDialog.h"

#include "pages/ColorHistory.h"
#include "pages/ColorPaletteItem.h"
#include "pages/FieldButton.h"

#include "model/SpotColor.h"

#include "widgets/DecimalSpinBox.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// One table entry, kept as plain C strings. The table is static while the language is known only
// at run time, so the names are just marked here and translated by tr() at the point of use.
struct StandardColor
{
    const char *color;
    const char *name;
};

// Shown row by row, 9 to a row. The grey row repeats some aluminium colours under other names.
const StandardColor kColorTable[ColorPaletteDialog::kStandardColorCount] = {
    { "#ef2929", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Light Scarlet Red") },
    { "#fcaf3e", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Light Orange") },
    { "#fce94f", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Light Butter") },
    { "#8ae234", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Light Chameleon") },
    { "#729fcf", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Light Sky Blue") },
    { "#ad7fa8", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Light Plum") },
    { "#e9b96e", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Light Chocolate") },
    { "#888a85", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Light Aluminum 1") },
    { "#eeeeec", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Light Aluminum 2") },
    { "#cc0000", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Scarlet Red") },
    { "#f57900", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Orange") },
    { "#edd400", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Butter") },
    { "#73d216", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Chameleon") },
    { "#3465a4", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Sky Blue") },
    { "#75507b", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Plum") },
    { "#c17d11", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Chocolate") },
    { "#555753", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Aluminum 1") },
    { "#d3d7cf", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Aluminum 2") },
    { "#a40000", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Dark Scarlet Red") },
    { "#ce5c00", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Dark Orange") },
    { "#c4a000", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Dark Butter") },
    { "#4e9a06", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Dark Chameleon") },
    { "#204a87", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Dark Sky Blue") },
    { "#5c3566", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Dark Plum") },
    { "#8f5902", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Dark Chocolate") },
    { "#2e3436", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Dark Aluminum 1") },
    { "#babdb6", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Dark Aluminum 2") },
    { "#000000", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Black") },
    { "#2e3436", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Very Dark Gray") },
    { "#555753", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Darker Gray") },
    { "#888a85", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Dark Gray") },
    { "#babdb6", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Medium Gray") },
    { "#d3d7cf", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Light Gray") },
    { "#eeeeec", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Lighter Gray") },
    { "#f3f3f3", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "Very Light Gray") },
    { "#ffffff", QT_TRANSLATE_NOOP("quorvel::ColorPaletteDialog", "White") },
};

// With 36 entries this gives 4 full rows. The table order relies on it: light, normal and dark
// shades of one hue stand above each other.
const int kColumns = 9;

// The fixed colour a merge-field node carries beside its key.
const QColor kFieldPlaceholderColor(0xee, 0xee, 0xec);

// The button has no parent at first; the layout hands it to the dialog. Buttons in a QDialog are
// auto-default unless told otherwise, so both flags are cleared to keep Enter from clicking one.
QPushButton *addPlainButton(QVBoxLayout *layout, const QString &text)
{
    auto *button = new QPushButton(text);
    button->setAutoDefault(false);
    button->setDefault(false);
    layout->addWidget(button);
    return button;
}

} // namespace

// The table is indexed directly, so i must be from 0 to kStandardColorCount - 1.
QColor ColorPaletteDialog::standardColor(int i)
{
    return QColor::fromString(QLatin1String(kColorTable[i].color));
}

// Takes the same range of i as standardColor(). The result points to a string literal, so the
// caller must not free it.
const char *ColorPaletteDialog::standardColorName(int i)
{
    return kColorTable[i].name;
}

ColorPaletteDialog::ColorPaletteDialog(const QString &defaultLabel, const QColor &defaultColor,
    const QColor &color, bool showUseFieldButton, QWidget *parent)
    : QDialog(parent)
    , mDefaultColor(defaultColor)
    , mColorNode(color)
{
    mColorHistory = ColorHistory::instance();
    // The history object lives as long as the process; Qt drops this connection when the popup is
    // destroyed.
    connect(mColorHistory, &ColorHistory::changed, this, &ColorPaletteDialog::onColorHistoryChanged);

    // Style sheets write the "::" of a namespaced class as "--"; the leading dot limits the rule
    // to exactly this class.
    setStyleSheet(
        QStringLiteral(".quorvel--ColorPaletteDialog {background: white; border: 1px solid black}"));
    // A Qt::Popup window closes on a press outside it, which is how the user leaves without
    // choosing.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *standardGroup = new QGroupBox(tr("Standard Colors"));
    standardGroup->setAlignment(Qt::AlignHCenter);
    auto *standardGrid = new QGridLayout(standardGroup);
    standardGrid->setSpacing(0);
    for (int i = 0; i < kStandardColorCount; ++i) {
        auto *item = new ColorPaletteItem(i, standardColor(i), tr(kColorTable[i].name));
        // Entry 13 goes to row 13 / 9 = 1, column 13 % 9 = 4: "Sky Blue", right below "Light Sky
        // Blue", which is entry 4.
        standardGrid->addWidget(item, i / kColumns, i % kColumns);
        connect(item, &ColorPaletteItem::activated, this, &ColorPaletteDialog::onPaletteItemActivated);
        mStandardItem[i] = item;
    }
    layout->addWidget(standardGroup);

    auto *historyGroup = new QGroupBox(tr("Recent Colors"));
    historyGroup->setAlignment(Qt::AlignHCenter);
    auto *historyRow = new QHBoxLayout(historyGroup);
    historyRow->setSpacing(0);
    for (int j = 0; j < kHistoryCount; ++j) {
        // The cells start transparent and disabled; loadCustomColorHistory() gives them their
        // colours.
        auto *item = new ColorPaletteItem(j, QColor(0, 0, 0, 0), QString());
        item->setEnabled(false);
        historyRow->addWidget(item);
        connect(item, &ColorPaletteItem::activated, this, &ColorPaletteDialog::onHistoryItemActivated);
        mHistoryItem[j] = item;
    }
    layout->addWidget(historyGroup);

    connect(addPlainButton(layout, defaultLabel), &QPushButton::clicked, this,
        &ColorPaletteDialog::onDefaultButtonClicked);
    connect(addPlainButton(layout, tr("Custom color...")), &QPushButton::clicked, this,
        &ColorPaletteDialog::onCustomColorButtonClicked);
    connect(addPlainButton(layout, tr("Spot / Pantone...")), &QPushButton::clicked, this,
        &ColorPaletteDialog::onSpotColorButtonClicked);

    // Without this button mFieldButton stays null, which setKeys() checks for.
    if (showUseFieldButton) {
        mFieldButton = new FieldButton;
        mFieldButton->setText(tr("Use substitution field"));
        mFieldButton->setAutoDefault(false);
        layout->addWidget(mFieldButton);
        connect(mFieldButton, &FieldButton::keySelected, this, &ColorPaletteDialog::onKeySelected);
    }

    // Must come after the loop that creates the cells, because it writes through mHistoryItem.
    loadCustomColorHistory();
}

// Emits nothing. The node becomes the one that new picks are compared with and the starting value
// of the custom and spot dialogs.
void ColorPaletteDialog::setColorNode(const model::ColorNode &node)
{
    mColorNode = node;
}

void ColorPaletteDialog::setKeys(const merge::Merge *merge, const model::Variables &variables)
{
    if (mFieldButton)
        mFieldButton->setKeys(merge, variables);
}

void ColorPaletteDialog::onPaletteItemActivated(int id)
{
    if (id < 0 || id >= kStandardColorCount)
        return;
    // The history gets the untranslated name, so the same colour makes an equal entry in every
    // interface language and is moved instead of listed twice.
    reportIfChanged(model::ColorNode(standardColor(id)), QString::fromLatin1(kColorTable[id].name));
}

void ColorPaletteDialog::onHistoryItemActivated(int id)
{
    // The store may have been rewritten by another program since the cells were filled.
    const QList<QColor> colors = mColorHistory->getColors();
    // If cell 5 is pressed but the store now holds 3 entries, the cells are refilled and the popup
    // stays open with nothing reported.
    if (id < 0 || id >= colors.size()) {
        loadCustomColorHistory();
        return;
    }
    // Field state, key and spot colour are all reset, since the node may have held any of them.
    // There is no comparison, so picking the current colour again still reports and closes.
    mColorNode.setField(false);
    mColorNode.setColor(colors[id]);
    mColorNode.setKey(QString());
    mColorNode.clearSpotColor();
    report(false);
}

// Reports even when the node already has the default colour, because the true flag tells the
// receiver something the colour alone does not.
void ColorPaletteDialog::onDefaultButtonClicked()
{
    mColorNode.setField(false);
    mColorNode.setColor(mDefaultColor);
    mColorNode.setKey(QString());
    mColorNode.clearSpotColor();
    report(true);
}

void ColorPaletteDialog::onCustomColorButtonClicked()
{
    const QColor color = QColorDialog::getColor(mColorNode.color(), this, tr("Custom Color"));
    // Cancelling the colour dialog returns an invalid colour; the node and the popup then stay as
    // they were.
    if (!color.isValid())
        return;
    reportIfChanged(model::ColorNode(color), tr("Custom Color %1").arg(color.name()));
}

// Asks for name, alternate colour and tint in turn. The answers are kept in locals until the end,
// so cancelling at any step leaves mColorNode untouched.
void ColorPaletteDialog::onSpotColorButtonClicked()
{
    const bool hasSpot = mColorNode.hasSpotColor();
    const model::SpotColor current = mColorNode.spotColor();

    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Spot / Pantone"), tr("Spot color name:"),
        QLineEdit::Normal, hasSpot ? current.name : QStringLiteral("PANTONE "), &ok)
                             .trimmed();
    if (!ok || name.isEmpty())
        return;

    const QColor alternate = QColorDialog::getColor(hasSpot ? current.alternateColor : mColorNode.color(),
        this, tr("Spot alternate color"), QColorDialog::ShowAlphaChannel);
    if (!alternate.isValid())
        return;

    const double tint = askDecimal(this, tr("Spot / Pantone"), tr("Tint percent:"),
        hasSpot ? current.tintPercent : 100.0, 0.0, 100.0, 1, 1.0, &ok);
    if (!ok)
        return;

    model::SpotColor spot;
    spot.name = name;
    // The prefix test ignores case: "pantone 185 C" goes to "Pantone", "House Red" to "User".
    spot.library = name.startsWith(QLatin1String("PANTONE"), Qt::CaseInsensitive) ? QStringLiteral("Pantone")
                                                                                  : QStringLiteral("User");
    spot.alternateColor = alternate;
    spot.tintPercent = tint;
    spot.overprint = true;

    // The alternate is also the node's ordinary colour, which is what the history stores beside
    // the spot name.
    model::ColorNode node(alternate);
    node.setSpotColor(spot);
    reportIfChanged(node, spot.name);
}

// The key carries the meaning here and the colour is only a placeholder, so nothing is added to
// the history.
void ColorPaletteDialog::onKeySelected(QString key)
{
    mColorNode.setField(true);
    mColorNode.setColor(kFieldPlaceholderColor);
    mColorNode.setKey(key);
    mColorNode.clearSpotColor();
    report(false);
}

void ColorPaletteDialog::onColorHistoryChanged()
{
    loadCustomColorHistory();
}

// The history is oldest first, so cell 0 shows the oldest entry. With 4 entries, cells 0 to 3 are
// filled and enabled and cells 4 to 8 disabled.
void ColorPaletteDialog::loadCustomColorHistory()
{
    const QList<QString> names = mColorHistory->getNames();
    const QList<QColor> colors = mColorHistory->getColors();

    int j = 0;
    for (; j < colors.size() && j < kHistoryCount; ++j) {
        // Names and colours come from two separate reads of the store; value(j) yields an empty
        // name should the first list be shorter.
        mHistoryItem[j]->setColor(j, colors[j], names.value(j));
        mHistoryItem[j]->setEnabled(true);
    }
    for (; j < kHistoryCount; ++j)
        mHistoryItem[j]->setEnabled(false);
}

void ColorPaletteDialog::reportIfChanged(const model::ColorNode &node, const QString &historyName)
{
    if (!(node != mColorNode))
        return;
    // Stored before addColor(), whose changed() signal runs slots, this popup's own reload among
    // them, before the call returns.
    mColorNode = node;
    mColorHistory->addColor(node.color(), historyName);
    report(false);
}

void ColorPaletteDialog::report(bool isDefault)
{
    // Emitted before accept(), so that a directly connected receiver has the node by the time
    // accepted() arrives.
    emit colorChanged(mColorNode, isDefault);
    accept();
}

} // namespace quorvel
