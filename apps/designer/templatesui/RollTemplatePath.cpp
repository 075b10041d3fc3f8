/*
 * Builds the closed outline of a roll, running along the top wave from left to right and back
 * along the bottom one.
 */
#include "templatesui/RollTemplatePath.h"

#include "templates/Template.h"

#include <QDebug>
#include <QtMath>

namespace quorvel {

namespace {
// One full sine period across the roll's width.
constexpr int nWaveSteps = 18;
}

RollTemplatePath::RollTemplatePath(const model::Template &tmplate)
{
    if (!tmplate.isRoll())
        qWarning() << "Not a \"Roll\" template type.";

    const double w = tmplate.pageWidth().pt();
    const double r = tmplate.rollWidth().pt();
    const double h = tmplate.pageHeight().pt();

    const double x0 = (w - r) / 2;
    // For a page height of 100 this gives e = 7 and a = 3, so the ends stay within -10 and 110.
    // Both previews reserve that much room.
    const double e = 0.07 * h;
    const double a = 0.03 * h;
    const double dx = r / nWaveSteps;

    moveTo(x0, -e);
    for (int i = 1; i <= nWaveSteps; ++i)
        lineTo(x0 + i * dx, a * qSin(i * M_PI / 9) - e);
    lineTo(x0 + r, h + e);
    // Starts at 17 because the line before already reached point 18, where the sine is zero.
    for (int i = nWaveSteps - 1; i >= 0; --i)
        lineTo(x0 + i * dx, h + e + a * qSin(i * M_PI / 9));
    closeSubpath();
}

} // namespace quorvel
