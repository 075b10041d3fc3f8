/*
 * Declares the widgets of the Print page as plain pointers, which setupUi() creates and
 * retranslateUi() labels. A page class inherits it, passes itself to setupUi() in its constructor
 * and then uses the members directly.
 */
#pragma once

#include "output/Preview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

namespace quorvel {

// The form of the Print page: widgets and layout, texts set by retranslateUi().
class Ui_PrintView
{
public:
    // The pointers have no initial value, so none may be read before setupUi() has run.
    QLabel *titleLabel;
    QGroupBox *groupBox;
    QVBoxLayout *destinationLayout;
    QComboBox *destinationCombo;
    QGroupBox *printRangeBox;
    QButtonGroup *buttonGroup;
    QRadioButton *printRangePagesRadio;
    QSpinBox *printRangePagesSpin;
    QRadioButton *printRangePositionsRadio;
    QSpinBox *printRangeStartPositionSpin;
    QLabel *label_4;
    QSpinBox *printRangeLastPositionSpin;
    QGroupBox *mergeBox;
    QLabel *label;
    QSpinBox *mergeCopiesSpin;
    QComboBox *mergeCollateCombo;
    QComboBox *mergeGroupCombo;
    QGroupBox *groupBox_4;
    QCheckBox *printOutlinesCheck;
    QCheckBox *printCropMarksCheck;
    QCheckBox *printReverseCheck;
    QWidget *mergeOnlyOptions;
    QLabel *label_2;
    QSpinBox *mergeStartPositionSpin;
    QPushButton *printButton;
    QLabel *printDescriptionLabel;
    QPushButton *systemDialogButton;
    QFrame *line;
    Preview *preview;
    QLabel *label_5;
    QSpinBox *pageSpin;
    QLabel *label_6;
    QLabel *nPagesLabel;

    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

private:
    // Returns the widget with its own type, so that creating, naming and assigning it fit in one
    // statement without a cast. The name must be Latin-1 text.
    template<typename W> W *named(W *widget, const char *name)
    {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }
};

} // namespace quorvel
