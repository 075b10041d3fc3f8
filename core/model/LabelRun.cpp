/*
 * Works out how many labels to print, from which position and in what order, and carries that to a
 * PageRenderer or through an option map. forDocument() builds the run from a request, applyTo()
 * sets it on the renderer, and toOptions() and fromOptions() must agree on keys and meaning.
 */
#include "model/LabelRun.h"

#include "merge/Merge.h"
#include "model/Model.h"
#include "model/PageRenderer.h"
#include "templates/Frame.h"

#include <algorithm>

namespace quorvel::model {

bool LabelRun::hasMergeFields(const Model &model)
{
    const merge::Merge *source = model.merge();
    return source && !source->keys().isEmpty();
}

LabelRun LabelRun::forDocument(const Model &model, const LabelRunRequest &request)
{
    const Frame *frame = model.frame(QStringLiteral("0"));
    const int labelsPerSheet = frame ? frame->nLabels() : 0;
    LabelRun run;
    // Merge fields take precedence: a sheet count in the request is then not looked at.
    if (hasMergeFields(model)) {
        run.nCopies = request.copies;
        // The request counts from 1 and the run from 0, so first 3 gives start item 2.
        run.startItem = request.first - 1;
        run.collated = request.collate;
        run.groupsContiguous = !request.group;
    } else if (request.sheetsGiven) {
        // Sheets are turned into labels: 3 sheets of 10 give 30.
        run.nCopies = request.sheets * labelsPerSheet;
    } else if (request.copiesGiven) {
        run.nCopies = request.copies;
        run.startItem = request.first - 1;
    } else {
        run.nCopies = labelsPerSheet;
    }
    return run;
}

void LabelRun::applyTo(PageRenderer &renderer) const
{
    renderer.setNCopies(nCopies);
    renderer.setStartItem(startItem);
    renderer.setIsCollated(collated);
    renderer.setAreGroupsContiguous(groupsContiguous);
}

QVariantMap LabelRun::toOptions() const
{
    // "group" is stored as the opposite of groupsContiguous, and fromOptions() turns it back.
    return { { QStringLiteral("nCopies"), nCopies }, { QStringLiteral("startItem"), startItem },
        { QStringLiteral("collate"), collated }, { QStringLiteral("group"), !groupsContiguous } };
}

LabelRun LabelRun::fromOptions(const QVariantMap &options)
{
    LabelRun run;
    // A missing, non-numeric or too small count becomes 1; the start item is likewise kept from
    // going below 0.
    run.nCopies = std::max(1, options.value(QStringLiteral("nCopies"), 1).toInt());
    run.startItem = std::max(0, options.value(QStringLiteral("startItem"), 0).toInt());
    run.collated = options.value(QStringLiteral("collate"), false).toBool();
    run.groupsContiguous = !options.value(QStringLiteral("group"), false).toBool();
    return run;
}

} // namespace quorvel::model
