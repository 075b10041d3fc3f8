/*
 * Creates templates straight from a paper's size instead of from stored label data. The page
 * functions choose a grid and a description and pass both to sheetTemplate, which divides the page
 * evenly; envelope builds its single label itself. Both builders give the frame its layout before
 * adding it to the template, then set the categories.
 */
#include "templates/GenericTemplate.h"

#include "templates/FrameRect.h"
#include "templates/Layout.h"

#include <QCoreApplication>

namespace quorvel::model::GenericTemplate {

Template fullPage(const Paper &paper)
{
    return sheetTemplate(
        paper, 1, 1, QCoreApplication::translate("GenericTemplate", "%1 full-page labels").arg(paper.name()));
}

Template halfPage1x2(const Paper &paper)
{
    // One label across and two down, so each has the full width and half the height.
    return sheetTemplate(
        paper, 1, 2, QCoreApplication::translate("GenericTemplate", "%1 half-page labels").arg(paper.name()));
}

Template halfPage2x1(const Paper &paper)
{
    // Same description as the 1 x 2 template; the part number, ending in "-2x1", tells them apart.
    return sheetTemplate(
        paper, 2, 1, QCoreApplication::translate("GenericTemplate", "%1 half-page labels").arg(paper.name()));
}

Template quarterPage2x2(const Paper &paper)
{
    return sheetTemplate(paper, 2, 2,
        QCoreApplication::translate("GenericTemplate", "%1 quarter-page labels").arg(paper.name()));
}

Template sheetTemplate(const Paper &paper, int nx, int ny, const QString &description)
{
    const Distance w = paper.width();
    const Distance h = paper.height();
    Template tmplate(QCoreApplication::translate("GenericTemplate", "Generic"),
        QStringLiteral("%1-%2x%3").arg(paper.id(), QString::number(nx), QString::number(ny)), description,
        paper.id(), w, h, Distance());

    // nx and ny divide the page size, so both must be at least 1.
    FrameRect frame(w / nx, h / ny, Distance(), Distance(), Distance(), QStringLiteral("0"));
    // The step equals the label size, which leaves no gaps: 2 x 2 on a 600 x 800 page gives 300 x
    // 400 labels at (0, 0), (300, 0), (0, 400) and (300, 400).
    frame.addLayout(Layout(nx, ny, Distance(), Distance(), w / nx, h / ny));
    tmplate.addFrame(frame);

    tmplate.addCategory(QStringLiteral("label"));
    tmplate.addCategory(QStringLiteral("rectangle-label"));
    tmplate.addCategory(QStringLiteral("card"));
    return tmplate;
}

Template envelope(const Paper &paper)
{
    const Distance w = paper.width();
    const Distance h = paper.height();
    Template tmplate(QCoreApplication::translate("GenericTemplate", "Generic"),
        paper.id() + QLatin1String("-ENV"),
        QCoreApplication::translate("GenericTemplate", "%1 envelope").arg(paper.name()), paper.id(), w, h,
        Distance());

    FrameRect frame(w, h, Distance(), Distance(), Distance(), QStringLiteral("0"));
    // With one row and one column the steps are multiplied by 0, so they can be left at 0.
    frame.addLayout(Layout(1, 1, Distance(), Distance(), Distance(), Distance()));
    tmplate.addFrame(frame);

    tmplate.addCategory(QStringLiteral("mail"));
    return tmplate;
}

} // namespace quorvel::model::GenericTemplate
