#pragma once

// Helpers shared by the pages of the product template designer.

#include "templates/Distance.h"
#include "templates/Units.h"

#include <QVBoxLayout>
#include <QWidget>
#include <QWizardPage>

class QDoubleSpinBox;
class QSpinBox;

namespace quorvel {

class TemplateDesigner;

namespace designerpage {

// The top of a range that is not limited yet: boxes filled from a copied product must keep the
// value whole until their page sets its own range.
constexpr double unlimitedLength = 1e9;

// Starting sizes of a new design's label item.
constexpr model::Distance defaultMargin = model::Distance::pt(9);
constexpr model::Distance defaultWaste = model::Distance::pt(0);
constexpr model::Distance defaultRectW = model::Distance::pt(252);
constexpr model::Distance defaultRectH = model::Distance::pt(144);
constexpr model::Distance defaultRectR = model::Distance::pt(0);
constexpr model::Distance defaultRoundR = model::Distance::pt(54);
constexpr model::Distance defaultEllipseW = model::Distance::pt(252);
constexpr model::Distance defaultEllipseH = model::Distance::pt(144);
constexpr model::Distance defaultCdR1 = model::Distance::pt(166.5);
constexpr model::Distance defaultCdR2 = model::Distance::pt(58.5);
constexpr model::Distance defaultCdClip = model::Distance::pt(0);

// The designer running a page (from QWizardPage::wizard()), or null for another wizard or none.
TemplateDesigner *designer(QWizard *wizard);

// Suffix " <unit name>", the unit's decimals and single step.
void setLengthUnits(QDoubleSpinBox *spin, const model::Units &units);
// Minimum 0, value 0, no upper limit.
void resetLength(QDoubleSpinBox *spin);
void resetCount(QSpinBox *spin, int minimum);

// Sets the page's form up on an inner widget that becomes the page's only layout item.
template<class Form>
void setupInnerForm(QWizardPage *page, Form *form)
{
    auto *widget = new QWidget(page);
    form->setupUi(widget);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(widget);
}

} // namespace designerpage

} // namespace quorvel
