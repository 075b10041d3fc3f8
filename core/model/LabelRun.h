#pragma once

#include <QVariantMap>

namespace quorvel::model {

class Model;
class PageRenderer;

// What a print run asks for, in the terms of the batch renderer's options: sheets and copies
// (each counts only when given), the 1-based first position, collation and merge groups on
// fresh pages. A request with nothing given asks for what the batch renderer prints without
// options; the designer's export and print commands ask for exactly that.
struct LabelRunRequest
{
    bool sheetsGiven = false;
    int sheets = 1;
    bool copiesGiven = false;
    int copies = 1;
    int first = 1;
    bool collate = false;
    bool group = false;
};

// The page renderer's counts for a run: with merge data (a source with at least one field),
// copies of each record from the first position; without, sheets times the labels of a sheet
// from the first label, or the copies from the first position, or one full sheet.
struct LabelRun
{
    int nCopies = 1;
    int startItem = 0; // 0-based
    bool collated = false;
    bool groupsContiguous = true;

    static LabelRun forDocument(const Model &model, const LabelRunRequest &request = LabelRunRequest());
    // True when the document's merge source names at least one field.
    static bool hasMergeFields(const Model &model);

    void applyTo(PageRenderer &renderer) const;

    // The export options that carry a run to a page exporter: "nCopies", "startItem", "collate"
    // and "group" (each merge group on a fresh page).
    QVariantMap toOptions() const;
    // The run of such options, each key that is absent at its default and each value converted
    // as Qt converts variants; fewer than 1 copy and positions below the first count as 1 and
    // the first.
    static LabelRun fromOptions(const QVariantMap &options);
};

} // namespace quorvel::model
