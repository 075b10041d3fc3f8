/*
 * Builds the Print page on a given widget: a column of option groups and print buttons on the
 * left, a vertical line, then the preview with its page navigator. setupUi() creates the widgets
 * without texts, sets their fixed ranges and sizes, and ends by calling retranslateUi(), which
 * fills in the wording. No signals are connected here and no model is read, so limits that depend
 * on the document have to come from the class that uses the form. Widgets are owned through Qt
 * parents, and the raw member pointers only give access to them.
 */
#include "PrintViewForm_p.h"

namespace quorvel {

namespace {

// Shared by the three combo boxes and the print button, so that they keep the same padding and
// left-aligned text.
const char comboStyle[] = "text-align:left; padding:3px;";

} // namespace

// Has to run before any member pointer is used, since it is what assigns them. Each group box is
// created with its parent first and its children after it, because the children take the group box
// as their parent.
void Ui_PrintView::setupUi(QWidget *page)
{
    // A name the caller has already given the page is kept, so style sheets or lookups that use it
    // still work.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("PrintView"));
    auto *root = new QHBoxLayout(page);

    // Created without a parent; root takes it over in addLayout() below. Its widgets are children
    // of the page from the start.
    auto *controls = new QVBoxLayout;
    controls->setContentsMargins(12, 12, 12, 12);
    titleLabel = named(new QLabel(page), "titleLabel");
    controls->addWidget(titleLabel);

    groupBox = named(new QGroupBox(page), "groupBox");
    // Kept as a member, while the other group layouts are locals, so the class using the form can
    // add more widgets under the destination list.
    destinationLayout = new QVBoxLayout(groupBox);
    destinationCombo = named(new QComboBox(groupBox), "destinationCombo");
    destinationCombo->setStyleSheet(QString::fromLatin1(comboStyle));
    destinationCombo->setIconSize(QSize(32, 32));
    destinationLayout->addWidget(destinationCombo);
    controls->addWidget(groupBox);

    printRangeBox = named(new QGroupBox(page), "printRangeBox");
    printRangeBox->setMinimumWidth(300);
    auto *rangeGrid = new QGridLayout(printRangeBox);
    // Parented to the page because a button group is not a widget and no layout would own it. It
    // lets only one of the two range radio buttons be checked.
    buttonGroup = new QButtonGroup(page);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->setExclusive(true);
    printRangePagesRadio = named(new QRadioButton(printRangeBox), "printRangePagesRadio");
    printRangePagesRadio->setChecked(true);
    buttonGroup->addButton(printRangePagesRadio);
    printRangePagesSpin = named(new QSpinBox(printRangeBox), "printRangePagesSpin");
    // A new spin box holds 0, so raising the minimum to 1 also moves its value to 1; no setValue()
    // is needed.
    printRangePagesSpin->setRange(1, 250);
    printRangePagesSpin->setAccelerated(true);
    printRangePositionsRadio = named(new QRadioButton(printRangeBox), "printRangePositionsRadio");
    buttonGroup->addButton(printRangePositionsRadio);
    printRangeStartPositionSpin = named(new QSpinBox(printRangeBox), "printRangeStartPositionSpin");
    // Only the lower bound is fixed here. The upper one stays at Qt's default of 99 until other
    // code sets one.
    printRangeStartPositionSpin->setMinimum(1);
    printRangeStartPositionSpin->setMinimumWidth(60);
    label_4 = named(new QLabel(printRangeBox), "label_4");
    printRangeLastPositionSpin = named(new QSpinBox(printRangeBox), "printRangeLastPositionSpin");
    printRangeLastPositionSpin->setMinimum(1);
    printRangeLastPositionSpin->setMinimumWidth(60);
    rangeGrid->addWidget(printRangePagesRadio, 0, 0);
    rangeGrid->addWidget(printRangePagesSpin, 0, 1);
    rangeGrid->addWidget(printRangePositionsRadio, 1, 0);
    rangeGrid->addWidget(printRangeStartPositionSpin, 1, 1);
    rangeGrid->addWidget(label_4, 1, 2);
    rangeGrid->addWidget(printRangeLastPositionSpin, 1, 3);
    controls->addWidget(printRangeBox);

    mergeBox = named(new QGroupBox(page), "mergeBox");
    auto *mergeGrid = new QGridLayout(mergeBox);
    label = named(new QLabel(mergeBox), "label");
    mergeCopiesSpin = named(new QSpinBox(mergeBox), "mergeCopiesSpin");
    mergeCopiesSpin->setRange(1, 9999);
    mergeCollateCombo = named(new QComboBox(mergeBox), "mergeCollateCombo");
    mergeCollateCombo->setStyleSheet(QString::fromLatin1(comboStyle));
    mergeCollateCombo->setIconSize(QSize(32, 32));
    // The order of the entries is their meaning: index 0 is uncollated and index 1 collated. The
    // texts are empty here and retranslateUi() sets them by the same indexes, so a change of order
    // must be made in both places.
    mergeCollateCombo->addItem(QIcon::fromTheme(QStringLiteral("quorvel-uncollated")), QString());
    mergeCollateCombo->addItem(QIcon::fromTheme(QStringLiteral("quorvel-collated")), QString());
    mergeGroupCombo = named(new QComboBox(mergeBox), "mergeGroupCombo");
    mergeGroupCombo->setStyleSheet(QString::fromLatin1(comboStyle));
    mergeGroupCombo->setIconSize(QSize(32, 32));
    // Index 0 lets merge groups follow each other and index 1 starts each on a new page;
    // retranslateUi() relies on this order too.
    mergeGroupCombo->addItem(QIcon::fromTheme(QStringLiteral("quorvel-merge-group-contiguous")), QString());
    mergeGroupCombo->addItem(QIcon::fromTheme(QStringLiteral("quorvel-merge-group-page")), QString());
    mergeGrid->addWidget(label, 0, 0);
    mergeGrid->addWidget(mergeCopiesSpin, 0, 1);
    // One row high and two columns wide, so the list gets the full width under the label and spin
    // box.
    mergeGrid->addWidget(mergeCollateCombo, 1, 0, 1, 2);
    mergeGrid->addWidget(mergeGroupCombo, 2, 0, 1, 2);
    controls->addWidget(mergeBox);

    groupBox_4 = named(new QGroupBox(page), "groupBox_4");
    groupBox_4->setMinimumWidth(300);
    auto *options = new QVBoxLayout(groupBox_4);
    printOutlinesCheck = named(new QCheckBox(groupBox_4), "printOutlinesCheck");
    printCropMarksCheck = named(new QCheckBox(groupBox_4), "printCropMarksCheck");
    printReverseCheck = named(new QCheckBox(groupBox_4), "printReverseCheck");
    // Wraps the start position label and its spin box in one widget, so both can be shown, hidden
    // or disabled with a single call.
    mergeOnlyOptions = named(new QWidget(groupBox_4), "mergeOnlyOptions");
    auto *mergeOnlyRow = new QHBoxLayout(mergeOnlyOptions);
    // Without its own margins the row lines up with the check boxes above it.
    mergeOnlyRow->setContentsMargins(0, 0, 0, 0);
    label_2 = named(new QLabel(mergeOnlyOptions), "label_2");
    mergeStartPositionSpin = named(new QSpinBox(mergeOnlyOptions), "mergeStartPositionSpin");
    mergeStartPositionSpin->setMinimum(1);
    mergeOnlyRow->addWidget(label_2);
    mergeOnlyRow->addWidget(mergeStartPositionSpin);
    options->addWidget(printOutlinesCheck);
    options->addWidget(printCropMarksCheck);
    options->addWidget(printReverseCheck);
    options->addWidget(mergeOnlyOptions);
    controls->addWidget(groupBox_4);

    controls->addItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Fixed));
    printButton = named(new QPushButton(page), "printButton");
    // If the icon theme lacks this name the icon is null and the button shows its text alone.
    printButton->setIcon(QIcon::fromTheme(QStringLiteral("quorvel-print")));
    printButton->setIconSize(QSize(32, 32));
    printButton->setStyleSheet(QString::fromLatin1(comboStyle));
    // Keeps Enter from pressing the button when the page sits inside a dialog, where a print could
    // otherwise start while a number is being typed.
    printButton->setAutoDefault(false);
    printButton->setDefault(false);
    controls->addWidget(printButton);
    auto *descriptionRow = new QHBoxLayout;
    // Equal expanding spacers on both sides keep the description centred.
    descriptionRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    printDescriptionLabel = named(new QLabel(page), "printDescriptionLabel");
    printDescriptionLabel->setMinimumWidth(330);
    descriptionRow->addWidget(printDescriptionLabel);
    descriptionRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    controls->addLayout(descriptionRow);
    // Takes up the spare height, which pushes the system dialog button to the bottom of the
    // column.
    controls->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    systemDialogButton = named(new QPushButton(page), "systemDialogButton");
    controls->addWidget(systemDialogButton);
    root->addLayout(controls);

    line = named(new QFrame(page), "line");
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    root->addWidget(line);

    auto *previewColumn = new QVBoxLayout;
    preview = named(new Preview(page), "preview");
    preview->setMinimumSize(400, 520);
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    previewColumn->addWidget(preview);
    auto *navigator = new QHBoxLayout;
    navigator->setContentsMargins(0, 0, 0, 16);
    navigator->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    label_5 = named(new QLabel(page), "label_5");
    pageSpin = named(new QSpinBox(page), "pageSpin");
    // Set by hand because the range is left at Qt's default, which starts at 0, so no minimum
    // lifts the value to 1.
    pageSpin->setValue(1);
    label_6 = named(new QLabel(page), "label_6");
    nPagesLabel = named(new QLabel(page), "nPagesLabel");
    navigator->addWidget(label_5);
    navigator->addWidget(pageSpin);
    navigator->addWidget(label_6);
    navigator->addWidget(nPagesLabel);
    navigator->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    previewColumn->addLayout(navigator);
    // The stretch of 1 gives extra width to the preview; the controls and the line have none and
    // keep the width they need.
    root->addLayout(previewColumn, 1);

    // Comes last because it writes to the widgets and combo entries created above.
    retranslateUi(page);
}

// Can be called again after a language change, as it creates nothing. It also puts the placeholder
// texts back into printDescriptionLabel and nPagesLabel, so the caller has to refresh those two
// afterwards.
void Ui_PrintView::retranslateUi(QWidget *)
{
    titleLabel->setText(
        QCoreApplication::translate("PrintView", "<span style=\" font-size:18pt;\">Print</span>"));
    groupBox->setTitle(QCoreApplication::translate("PrintView", "Destination"));
    printRangeBox->setTitle(QCoreApplication::translate("PrintView", "Print range"));
    printRangePagesRadio->setText(QCoreApplication::translate("PrintView", "Pages"));
    printRangePositionsRadio->setText(QCoreApplication::translate("PrintView", "Positions"));
    label_4->setText(QCoreApplication::translate("PrintView", "to"));
    mergeBox->setTitle(QCoreApplication::translate("PrintView", "Merge control"));
    label->setText(QCoreApplication::translate("PrintView", "Copies:"));
    mergeCollateCombo->setItemText(
        0, QCoreApplication::translate("PrintView", "Uncollated (e.g.  1,1,1   2,2,2   3,3,3)"));
    mergeCollateCombo->setItemText(
        1, QCoreApplication::translate("PrintView", "Collated   (e.g.  1,2,3   1,2,3   1,2,3)"));
    mergeGroupCombo->setItemText(0, QCoreApplication::translate("PrintView", "Merge groups are contiguous"));
    mergeGroupCombo->setItemText(
        1, QCoreApplication::translate("PrintView", "Merge groups start on a new page"));
    groupBox_4->setTitle(QCoreApplication::translate("PrintView", "Options"));
    printOutlinesCheck->setText(QCoreApplication::translate("PrintView", "print outlines"));
    printCropMarksCheck->setText(QCoreApplication::translate("PrintView", "print crop marks"));
    printReverseCheck->setText(
        QCoreApplication::translate("PrintView", "print in reverse (i.e. a mirror image)"));
    label_2->setText(QCoreApplication::translate("PrintView", "Start groups at position:"));
    printButton->setText(QCoreApplication::translate("PrintView", "Print"));
    // Placeholder text, shown until the real totals are written over it.
    printDescriptionLabel->setText(
        QCoreApplication::translate("PrintView", "(Will print a total of xxxx items on nnn pages.)"));
    systemDialogButton->setText(QCoreApplication::translate("PrintView", "Use system print dialog..."));
    label_5->setText(QCoreApplication::translate("PrintView", "Page"));
    label_6->setText(QCoreApplication::translate("PrintView", "of"));
    nPagesLabel->setText(QCoreApplication::translate("PrintView", "nn"));
}

} // namespace quorvel
