#pragma once

#include "templates/Paper.h"
#include "templates/Template.h"

#include <QString>

namespace quorvel::model {

// Ready-made templates of whole, half and quarter pages for every sheet paper, and of the whole
// envelope for every envelope paper. Brand "Generic" (translated), part "<paper id>-<nx>x<ny>" or
// "<paper id>-ENV"; the labels tile the page without margins or gaps.
namespace GenericTemplate {

Template fullPage(const Paper &paper);
Template halfPage1x2(const Paper &paper);
Template halfPage2x1(const Paper &paper);
Template quarterPage2x2(const Paper &paper);
Template envelope(const Paper &paper);

Template sheetTemplate(const Paper &paper, int nx, int ny, const QString &description);

} // namespace GenericTemplate

} // namespace quorvel::model
