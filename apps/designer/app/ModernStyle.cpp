/*
 * Gives the whole application one fixed light look in three layers: the Fusion style, a palette
 * built from a table, and a style sheet that refines individual widget classes. apply() sets them
 * in that order on the QApplication, so widgets inherit them without code of their own. The
 * palette and the sheet hold their colours separately, and several values appear in both, so a
 * change of colour usually has to be made in each.
 */
#include "ModernStyle.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace quorvel {

namespace {

// One palette assignment: the colour goes to this role in this group, or in every group when the
// group is All. The colour is "#rrggbb" text that is parsed only at run time, so a misspelt value
// still compiles and yields an invalid QColor.
struct PaletteEntry
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    const char *color;
};

// Rows are applied from top to bottom and a later row overrides an earlier one, so the Disabled
// rows must follow the All rows. Text, for example, first becomes #17202a in all groups, then
// #7a8694 in the Disabled group alone; in the opposite order the All row would wipe out the grey.
// WindowText has no Disabled row, so the palette keeps it dark there and the grey of disabled
// widgets comes from the style sheet.
const PaletteEntry kPalette[] = {
    { QPalette::All, QPalette::Window, "#f3f5f7" },
    { QPalette::All, QPalette::WindowText, "#17202a" },
    { QPalette::All, QPalette::Base, "#ffffff" },
    { QPalette::All, QPalette::AlternateBase, "#eef3f6" },
    { QPalette::All, QPalette::ToolTipBase, "#17202a" },
    { QPalette::All, QPalette::ToolTipText, "#ffffff" },
    { QPalette::All, QPalette::Text, "#17202a" },
    { QPalette::All, QPalette::Button, "#ffffff" },
    { QPalette::All, QPalette::ButtonText, "#17202a" },
    { QPalette::All, QPalette::BrightText, "#ffffff" },
    { QPalette::All, QPalette::Highlight, "#2563eb" },
    { QPalette::All, QPalette::HighlightedText, "#ffffff" },
    { QPalette::All, QPalette::Link, "#2563eb" },
    { QPalette::Disabled, QPalette::Text, "#7a8694" },
    { QPalette::Disabled, QPalette::ButtonText, "#7a8694" },
};

// The colour of the first rule would apply to disabled widgets too: the rules after it give
// disabled widgets and menu entries the disabled text colour of the palette.
const char kStyleSheet[] = R"(QMainWindow, QDialog, QWidget { background: #f3f5f7; color: #17202a; }
QWidget:disabled { color: #7a8694; }
QMenu::item:disabled { color: #7a8694; }
QMenuBar { background: #ffffff; border-bottom: 1px solid #d6dde5; }
QMenuBar::item { padding: 6px 10px; background: transparent; }
QMenuBar::item:selected { background: #e8f0ff; }
QMenu { background: #ffffff; border: 1px solid #cfd8e3; }
QMenu::item:selected { background: #e8f0ff; }
QToolTip { background: #17202a; color: #ffffff; border: 1px solid #2f3b48; border-radius: 4px; padding: 5px 7px; }
QToolBar { background: #ffffff; border: 0; border-bottom: 1px solid #d6dde5; spacing: 4px; padding: 4px; }
QToolButton, QPushButton { background: #ffffff; border: 1px solid #cfd8e3; border-radius: 6px; padding: 6px 10px; }
QToolButton:hover, QPushButton:hover { background: #edf4ff; border-color: #82a8f6; }
QToolButton:pressed, QPushButton:pressed { background: #dce9ff; }
QToolButton:checked, QPushButton:checked { background: #dce9ff; border-color: #2563eb; color: #0f3ca8; }
QToolButton:checked:disabled, QPushButton:checked:disabled { color: #7a8694; }
QCommandLinkButton { background: #ffffff; border: 1px solid #d6dde5; border-radius: 8px; padding: 10px 12px; }
QCommandLinkButton:hover { background: #edf4ff; border-color: #82a8f6; }
QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QSpinBox, QDoubleSpinBox { background: #ffffff; border: 1px solid #cfd8e3; border-radius: 6px; padding: 4px 6px; }
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus, QSpinBox:focus, QDoubleSpinBox:focus { border-color: #2563eb; }
QComboBox::drop-down { border: 0; width: 22px; }
QSpinBox, QDoubleSpinBox { padding-right: 22px; }
QSpinBox::up-button, QDoubleSpinBox::up-button { subcontrol-origin: border; subcontrol-position: top right; width: 18px; border-left: 1px solid #cfd8e3; border-bottom: 1px solid #e3e8ee; border-top-right-radius: 6px; background: #f7f9fb; }
QSpinBox::down-button, QDoubleSpinBox::down-button { subcontrol-origin: border; subcontrol-position: bottom right; width: 18px; border-left: 1px solid #cfd8e3; border-bottom-right-radius: 6px; background: #f7f9fb; }
QSpinBox::up-button:hover, QDoubleSpinBox::up-button:hover, QSpinBox::down-button:hover, QDoubleSpinBox::down-button:hover { background: #edf4ff; }
QSpinBox::up-button:pressed, QDoubleSpinBox::up-button:pressed, QSpinBox::down-button:pressed, QDoubleSpinBox::down-button:pressed { background: #dce9ff; }
QSpinBox::up-arrow, QDoubleSpinBox::up-arrow { image: url(:/images/spin-up.svg); width: 10px; height: 10px; }
QSpinBox::down-arrow, QDoubleSpinBox::down-arrow { image: url(:/images/spin-down.svg); width: 10px; height: 10px; }
QSpinBox::up-arrow:disabled, QDoubleSpinBox::up-arrow:disabled, QSpinBox::up-arrow:off, QDoubleSpinBox::up-arrow:off { image: url(:/images/spin-up-disabled.svg); }
QSpinBox::down-arrow:disabled, QDoubleSpinBox::down-arrow:disabled, QSpinBox::down-arrow:off, QDoubleSpinBox::down-arrow:off { image: url(:/images/spin-down-disabled.svg); }
QTabWidget::pane { border: 1px solid #d6dde5; background: #ffffff; }
QTabBar::tab { background: #edf1f5; border: 1px solid #d6dde5; padding: 7px 12px; }
QTabBar::tab:selected { background: #ffffff; border-bottom-color: #ffffff; color: #0f3ca8; }
QHeaderView::section { background: #edf1f5; border: 0; border-bottom: 1px solid #d6dde5; padding: 6px; }
QTableView, QTreeView, QListView { background: #ffffff; alternate-background-color: #f7fafc; border: 1px solid #d6dde5; }
QTableView::item:selected, QTreeView::item:selected, QListView::item:selected { background: #dce9ff; color: #0f3ca8; }
QScrollBar:vertical, QScrollBar:horizontal { background: #edf1f5; border: 0; margin: 0; }
QScrollBar::handle:vertical, QScrollBar::handle:horizontal { background: #aeb9c7; border-radius: 4px; min-height: 24px; min-width: 24px; }
QScrollBar::handle:vertical:hover, QScrollBar::handle:horizontal:hover { background: #7f8fa3; }
QStatusBar { background: #ffffff; border-top: 1px solid #d6dde5; }
QFrame#startupPanel { background: #ffffff; border: 1px solid #d6dde5; border-radius: 8px; }
)";

} // namespace

// The pointer refers to a static array, so it stays valid for the whole run and the caller must
// not free it. It can be read without calling apply() first.
const char *ModernStyle::styleSheet()
{
    return kStyleSheet;
}

void ModernStyle::apply(QApplication &application)
{
    // create() returns null when no style has that name; the current style then stays, and the
    // palette and sheet are still applied over it. The application takes ownership of the style
    // passed to setStyle(), so it is not deleted here.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        application.setStyle(fusion);

    // Roles that the table does not name, such as Mid or Shadow, keep what the default-constructed
    // palette gives them.
    QPalette palette;
    for (const PaletteEntry &entry : kPalette)
        palette.setBrush(entry.group, entry.role, QBrush(QColor(QLatin1String(entry.color))));
    // This has to come after setStyle(), because switching the application style can put the
    // palette back to default colours.
    application.setPalette(palette);

    // Where a sheet rule sets a colour it wins over the palette: selected rows in item views are
    // #dce9ff, while selected text in a line edit still uses the palette's Highlight, #2563eb.
    // fromLatin1() turns each byte into one character, so the sheet must stay within ASCII; a
    // UTF-8 character in it would come out as several wrong ones.
    application.setStyleSheet(QString::fromLatin1(kStyleSheet));
}

} // namespace quorvel
