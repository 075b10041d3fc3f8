/*
 * Sets up the product chooser from the stored search settings and then lets each control narrow
 * what the template picker shows. The search tab combines text, paper sizes and categories into
 * one filter, while the recent tab filters by the stored list of recent templates. Clicks on the
 * paper-size and category controls are saved at once, so they persist even if the dialog is
 * cancelled. The picker holds the selection throughout, and a flag set by Select decides whether
 * callers get to see it.
 */
#include "templatesui/SelectProductDialog.h"

#include "ui_SelectProductDialog.h"

#include "templatesui/NotebookUtil.h"
#include "templatesui/ProductFacts_p.h"

#include "model/Settings.h"
#include "templates/Db.h"
#include "widgets/VerticalScrollArea.h"
#include "widgets/WindowTitle.h"

#include "widgets/PlainText.h"
#include <QCheckBox>
#include <QDebug>

namespace quorvel {

namespace {
// These indexes have to match the order of the pages in modeNotebook.
constexpr int searchTab = 0;
constexpr int recentTab = 1;

} // namespace

SelectProductDialog::SelectProductDialog(QWidget *parent)
    : QDialog(parent)
    , mUi(new Ui::SelectProductDialog)
{
    mUi->setupUi(this);
    setWindowTitle(windowTitleNamingProgramOnce(windowTitle()));
    mUi->productInfoWidget->setVisible(false);

    mUi->pageSizeIsoCheck->setChecked(model::Settings::searchIsoPaperSizes());
    mUi->pageSizeUsCheck->setChecked(model::Settings::searchUsPaperSizes());
    mUi->pageSizeOtherCheck->setChecked(model::Settings::searchOtherPaperSizes());
    const bool allCategories = model::Settings::searchAllCategories();
    // setChecked() does not emit clicked, so restoring the stored state does not run the click
    // handlers that save it.
    mUi->allCategoriesRadio->setChecked(allCategories);
    mUi->selectedCategoriesRadio->setChecked(!allCategories);
    mUi->categoriesCheckContainer->setEnabled(!allCategories);

    mCategoryIdList = model::Settings::searchCategoryList();

    const QList<model::Category> categories = model::Db::categories();
    for (const model::Category &category : categories) {
        auto *check = new QCheckBox(category.name(), mUi->categoriesCheckContainer);
        check->setChecked(mCategoryIdList.contains(category.id()));
        mUi->categoriesLayout->addWidget(check);
        mCheckList.append(check);
        // The box shows only the category's name, so the map keeps the id that settings and filter
        // work with.
        mCheckToCategoryMap.insert(check, category.id());
        connect(check, &QCheckBox::clicked, this, &SelectProductDialog::onCategoryCheckClicked);
    }

    // The template database holds many categories: their list scrolls rather than make the dialog
    // taller than the screen.
    scrollVertically(mUi->categoriesCheckContainer, 120);

    // Run after the category boxes exist, so that they are part of the layout being measured.
    NotebookUtil::establishSize(mUi->modeNotebook);

    // The button offers the mode not in use.
    if (mUi->templatePicker->mode() == QListView::IconMode) {
        mUi->viewModeButton->setIcon(QIcon::fromTheme(QStringLiteral("quorvel-view-list")));
        mUi->viewModeButton->setToolTip(tr("List View"));
    } else {
        mUi->viewModeButton->setIcon(QIcon::fromTheme(QStringLiteral("quorvel-view-grid")));
        mUi->viewModeButton->setToolTip(tr("Grid View"));
    }

    // The picker needs its templates before onModeTabChanged() below applies the first filter to
    // them.
    mUi->templatePicker->setTemplates(model::Db::templates());

    if (!model::Settings::recentTemplateList().isEmpty())
        mUi->modeNotebook->setCurrentIndex(recentTab);
    // Called directly because the tab index may not have changed, in which case the tab widget
    // emits no signal and the list would start unfiltered.
    onModeTabChanged();
    // Names and values in it come from records, files and plug-ins.
    showLabelsAsPlainText(this);
}

SelectProductDialog::~SelectProductDialog() = default;

model::Template SelectProductDialog::tmplate() const
{
    // The picker can hold a selection even when the user cancels, so the flag decides and not the
    // selection.
    if (mIsSelected)
        return mUi->templatePicker->selectedTemplate();
    return model::Template();
}

void SelectProductDialog::onModeTabChanged()
{
    switch (mUi->modeNotebook->currentIndex()) {
    case searchTab:
        applySearchFilter();
        break;
    case recentTab:
        mUi->templatePicker->applyFilter(model::Settings::recentTemplateList());
        break;
    default:
        qDebug() << "onModeTabChanged(): unknown tab!";
        break;
    }
}

void SelectProductDialog::onSearchEntryTextChanged()
{
    applySearchFilter();
}

void SelectProductDialog::onPageSizeCheckClicked()
{
    model::Settings::setSearchIsoPaperSizes(mUi->pageSizeIsoCheck->isChecked());
    model::Settings::setSearchUsPaperSizes(mUi->pageSizeUsCheck->isChecked());
    model::Settings::setSearchOtherPaperSizes(mUi->pageSizeOtherCheck->isChecked());
    applySearchFilter();
}

void SelectProductDialog::onCategoryRadioClicked()
{
    mUi->categoriesCheckContainer->setEnabled(mUi->selectedCategoriesRadio->isChecked());
    // The id list is rebuilt before filtering because applySearchFilter() passes on
    // mCategoryIdList as it stands.
    loadCategoryList();
    applySearchFilter();
    model::Settings::setSearchAllCategories(mUi->allCategoriesRadio->isChecked());
}

// The three steps depend on their order: the list is collected from the boxes, then used by the
// filter and saved.
void SelectProductDialog::onCategoryCheckClicked()
{
    loadCategoryList();
    applySearchFilter();
    model::Settings::setSearchCategoryList(mCategoryIdList);
}

void SelectProductDialog::onViewModeButtonClicked()
{
    if (mUi->templatePicker->mode() == QListView::IconMode) {
        mUi->templatePicker->setMode(QListView::ListMode);
        mUi->viewModeButton->setIcon(QIcon::fromTheme(QStringLiteral("quorvel-view-list")));
        mUi->viewModeButton->setToolTip(tr("List View"));
    } else {
        mUi->templatePicker->setMode(QListView::IconMode);
        mUi->viewModeButton->setIcon(QIcon::fromTheme(QStringLiteral("quorvel-view-grid")));
        mUi->viewModeButton->setToolTip(tr("Grid View"));
    }
}

void SelectProductDialog::onTemplatePickerSelectionChanged()
{
    const model::Template tmplate = mUi->templatePicker->selectedTemplate();
    // With nothing selected the Select button is disabled, so the dialog cannot be accepted
    // through it without a template.
    if (tmplate.isNull()) {
        mUi->productInfoWidget->setVisible(false);
        mUi->selectButton->setEnabled(false);
        return;
    }

    mUi->preview->setTemplate(tmplate);
    productfacts::show({ mUi->vendorLabel, mUi->partLabel, mUi->descriptionLabel, mUi->pageSizeLabel,
                           mUi->labelSizeLabel, mUi->layoutLabel },
        tmplate, model::Settings::units());

    mUi->productInfoWidget->setVisible(true);
    mUi->selectButton->setEnabled(true);
}

void SelectProductDialog::onSelectButtonClicked()
{
    // Set before accept(), which ends exec() and lets the caller ask for the template.
    mIsSelected = true;
    accept();
}

void SelectProductDialog::onCancelButtonClicked()
{
    reject();
}

// Rebuilds the list from scratch in the order of the boxes. With the first and third of three
// boxes checked it holds those two ids; with none checked it is empty.
void SelectProductDialog::loadCategoryList()
{
    mCategoryIdList.clear();
    for (QCheckBox *check : std::as_const(mCheckList)) {
        if (check->isChecked())
            mCategoryIdList.append(mCheckToCategoryMap.value(check));
    }
}

void SelectProductDialog::applySearchFilter()
{
    // The category ids are passed even when all categories are wanted; the flag before them tells
    // the picker which case applies.
    mUi->templatePicker->applyFilter(mUi->searchEntry->text(), mUi->pageSizeIsoCheck->isChecked(),
        mUi->pageSizeUsCheck->isChecked(), mUi->pageSizeOtherCheck->isChecked(),
        mUi->allCategoriesRadio->isChecked(), mCategoryIdList);
}

} // namespace quorvel
