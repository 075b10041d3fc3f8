#pragma once

// The common ground of the pages that size one label item (rectangle, round, ellipse, CD).

#include "templates/Distance.h"

#include <QList>
#include <QWizardPage>

class QDoubleSpinBox;

namespace quorvel::designerpage {

// One length box of an item page: its wizard field, the page length that bounds it (the page's
// width, height, or the smaller of the two) divided by `divisor`, and a new design's value.
struct LengthBox
{
    enum Bound { PageWidth, PageHeight, PageSide };

    QDoubleSpinBox *spin;
    const char *field;
    Bound bound;
    double divisor;
    model::Distance start;
};

// The ranges follow the page size at every visit; a new design gets the start values at its first
// visit, a copied product keeps its own.
class ItemSizePage : public QWizardPage
{
public:
    void initializePage() override;
    void cleanupPage() override { }

protected:
    explicit ItemSizePage(QWidget *parent);

    // Puts the boxes in the display unit with an open range and registers their fields.
    void setLengthBoxes(const QList<LengthBox> &boxes);

private:
    QList<LengthBox> mBoxes;
    bool mDefaultsApplied = false;
};

} // namespace quorvel::designerpage
