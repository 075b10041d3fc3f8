#pragma once

#include "templates/Template.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>

class QCheckBox;

namespace Ui {
class SelectProductDialog;
}

namespace quorvel {

// The modal dialog in which the user picks a product template: a search over the whole
// database with paper-size and category filters, or the recently used products. Run it with
// exec(), then ask tmplate(); only the Select button yields a template.
class SelectProductDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectProductDialog(QWidget *parent = nullptr);
    ~SelectProductDialog() override;

    // The chosen template, or a null template when the dialog was left without Select.
    model::Template tmplate() const;

private slots:
    void onModeTabChanged();
    void onSearchEntryTextChanged();
    void onPageSizeCheckClicked();
    void onCategoryRadioClicked();
    void onCategoryCheckClicked();
    void onViewModeButtonClicked();
    void onTemplatePickerSelectionChanged();
    void onSelectButtonClicked();
    void onCancelButtonClicked();

private:
    void loadCategoryList();
    void applySearchFilter();

    std::unique_ptr<Ui::SelectProductDialog> mUi;
    QMap<QCheckBox *, QString> mCheckToCategoryMap;
    QList<QCheckBox *> mCheckList;
    QList<QString> mCategoryIdList;
    bool mIsSelected = false;
};

} // namespace quorvel
