/*
 * Small helpers with which the designer's pages find their wizard and prepare their number boxes.
 */
#include "templatesui/TemplateDesignerPageUtil_p.h"

#include "templatesui/TemplateDesigner.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

#include <limits>

namespace quorvel::designerpage {

TemplateDesigner *designer(QWizard *wizard)
{
    // qobject_cast accepts null and returns null for it, so callers need a single test.
    return qobject_cast<TemplateDesigner *>(wizard);
}

void setLengthUnits(QDoubleSpinBox *spin, const model::Units &units)
{
    spin->setSuffix(QStringLiteral(" ") + units.toTrName());
    spin->setDecimals(units.resolutionDigits());
    spin->setSingleStep(units.resolution());
}

void resetLength(QDoubleSpinBox *spin)
{
    spin->setRange(0, unlimitedLength);
    spin->setValue(0);
}

void resetCount(QSpinBox *spin, int minimum)
{
    // Sets no value: Qt only raises a current one that lies below the minimum, so a box at 0
    // becomes 1 for a minimum of 1.
    spin->setRange(minimum, std::numeric_limits<int>::max());
}

} // namespace quorvel::designerpage
