/*
 * Puts an OutputProblem into words, the place first and then the message. How much of the place is
 * told depends on which of its fields are set.
 */
#include "model/OutputProblem.h"

#include <QCoreApplication>

namespace quorvel::model {

QString outputProblemPlace(const OutputProblem &problem)
{
    // Both are needed: page 0 with item -1 still counts as the whole run.
    if (problem.page < 0 || problem.item < 0)
        return QString();
    const QString page = QString::number(problem.page + 1);
    const QString label = QString::number(problem.item + 1);
    if (problem.objectIndex < 0)
        return QCoreApplication::translate("quorvel::model::OutputProblem", "Page %1, label %2")
            .arg(page, label);
    // Indexes are shown counted from 1, but the id as it is: index 1 with id 5 reads "object 2
    // (... #5)".
    const QString object = QString::number(problem.objectIndex + 1);
    const QString id = QString::number(problem.objectId);
    const QString kind = problem.objectKind.isEmpty()
        ? QCoreApplication::translate("quorvel::model::OutputProblem", "object")
        : problem.objectKind;
    // One substitution pass each, so that nothing substituted is read as a marker again.
    if (problem.recordNumber < 1)
        return QCoreApplication::translate(
            "quorvel::model::OutputProblem", "Object %1 (%2 #%3), page %4, label %5")
            .arg(object, kind, id, page, label);
    return QCoreApplication::translate(
        "quorvel::model::OutputProblem", "Record %1, object %2 (%3 #%4), page %5, label %6")
        .arg(QString::number(problem.recordNumber), object, kind, id, page, label);
}

QString outputProblemText(const OutputProblem &problem)
{
    const QString place = outputProblemPlace(problem);
    // Without a place there is no leading colon either.
    return place.isEmpty() ? problem.message : place + QStringLiteral(": ") + problem.message;
}

} // namespace quorvel::model
