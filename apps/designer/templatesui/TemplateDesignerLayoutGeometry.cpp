#include "templatesui/TemplateDesignerLayoutGeometry_p.h"

#include "templatesui/TemplateDesigner.h"

#include <QtGlobal>

namespace quorvel::designerpage {

namespace {

// Items without size (the size pages allow 0) would fit without end: counts stop at a number
// that no label sheet comes near.
constexpr int maxCount = 1000;

int countThatFits(double length, double pitch)
{
    if (pitch <= 0)
        return 1;
    const double n = qMax(1.0, length / pitch);
    return n >= maxCount ? maxCount : int(n);
}

} // namespace

LayoutGeometry::LayoutGeometry(const TemplateDesigner *designer)
{
    const double pageW = designer->field(QStringLiteral("pageSize.w")).toDouble();
    const double pageH = designer->field(QStringLiteral("pageSize.h")).toDouble();

    w = designer->itemWidth();
    h = designer->itemHeight();
    xw = designer->itemXWaste();
    yw = designer->itemYWaste();

    dxMin = w + 2 * xw;
    dyMin = h + 2 * yw;
    nxMax = countThatFits(pageW, dxMin);
    nyMax = countThatFits(pageH, dyMin);
    xMax = pageW - w - 2 * xw;
    yMax = pageH - h - 2 * yw;

    x0 = (pageW - (nxMax - 1) * dxMin - w) / 2;
    y0 = (pageH - (nyMax - 1) * dyMin - h) / 2;
}

} // namespace quorvel::designerpage
