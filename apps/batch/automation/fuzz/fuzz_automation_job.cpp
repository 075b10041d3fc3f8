// Feeds bytes to talv-label-batch's automation-job reader as --automation-job does: the file
// is read and checked, its records prepared, selected and expanded by quantity, previewed, and
// written as the merge CSV that the render reads. Checks the hand-over that prints the labels:
// the merge source reads back from that CSV exactly the records and values the job gave.
#include "FuzzSupport.h"

#include "automation/AutomationJob.h"
#include "automation/AutomationPreview.h"
#include "automation/AutomationRecords.h"
#include "merge/Factory.h"
#include "merge/Merge.h"

#include <talv/plugins/AutomationJobRules.h>

#include <memory>

using namespace talv::batch;
using talv::fuzz::check;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    talv::fuzz::application<QCoreApplication>();
    quorvel::merge::Factory::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path
        = talv::fuzz::writeScratch(QStringLiteral("job.json"), talv::fuzz::bytesOf(data, size));
    talv::plugins::AutomationJobPatternCache patterns;
    const talv::plugins::AutomationJobVerdict verdict = judgeAutomationJobFile(path, false, patterns);
    if (!verdict.accepted) {
        check(!verdict.message.isEmpty(), "a refused job says why");
        return 0;
    }
    const QJsonObject &job = verdict.job;
    QJsonObject working = job;
    working.insert(QStringLiteral("data"), verdict.prepared);
    working.insert(QStringLiteral("preparedRecordCount"), int(verdict.prepared.size()));
    const QJsonArray &selected = verdict.selected;
    QString error;
    const QJsonArray expanded = expandedAutomationDataByQuantity(selected, job, error);
    check(error.isEmpty(), "an accepted job expands");
    check(expanded.size() <= kAutomationLabelBound, "no run prints more than the label bound");
    check(qint64(expanded.size()) * talv::plugins::automationJobIntValue(job.value("quantity"), 0)
            == verdict.labelCount,
        "the verdict counts the labels the run prints");
    automationPreviewJson(working, selected, expanded, 3);

    const QByteArray csv = automationCsv(expanded, error);
    if (csv.isEmpty())
        return 0;
    const std::unique_ptr<quorvel::merge::Merge> merge(
        quorvel::merge::Factory::createMerge(QStringLiteral("Text/Comma/Line1Keys")));
    merge->setSource(talv::fuzz::writeScratch(QStringLiteral("records.csv"), csv));
    check(merge->recordList().size() == expanded.size(), "the merge CSV holds every label's record");
    for (qsizetype i = 0; i < expanded.size(); ++i) {
        const QJsonObject record = expanded.at(i).toObject();
        const quorvel::merge::Record &read = merge->recordList().at(i);
        for (auto it = record.constBegin(); it != record.constEnd(); ++it)
            check(
                read.value(it.key()) == jsonStringValue(record, it.key()), "the merge CSV keeps every value");
    }
    return 0;
}
