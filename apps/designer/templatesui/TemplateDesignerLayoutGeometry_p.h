#pragma once

namespace quorvel {

class TemplateDesigner;

namespace designerpage {

// The ranges and the proposed grid of the layout pages, from the page size and the designer's
// label item (display unit).
struct LayoutGeometry
{
    explicit LayoutGeometry(const TemplateDesigner *designer);

    double w = 0;     // item width and height
    double h = 0;
    double xw = 0;    // item waste on each side
    double yw = 0;
    double dxMin = 0; // pitch of touching items
    double dyMin = 0;
    int nxMax = 1;    // as many touching items as fit
    int nyMax = 1;
    double xMax = 0;  // largest position or pitch
    double yMax = 0;
    // Position of the first item of the proposed grid, centred on the page.
    double x0 = 0;
    double y0 = 0;
};

} // namespace designerpage

} // namespace quorvel
