#pragma once

#include "AutomationIntakePlugin.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

// CSV files dropped into a workspace's "incoming" folder become automation jobs: each file is
// claimed into "processing", read (the header and its control columns steer the job, the other
// columns become the records), the generated job is written under "done", and only then is the
// CSV archived beside it. A file that cannot be converted, or whose job cannot be written, is
// filed under "error" with the reason; a CSV that cannot reach "done" stays claimed and its job
// is taken back. Hands the job to nobody.
class CsvWatchAutomationPlugin : public talv::plugins::AutomationIntakePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    CsvWatchAutomationPlugin();

    // True only when the CSV file lies in "done" and its job file has been written.
    bool processJob(
        const talv::plugins::AutomationJob &job, talv::plugins::AutomationResult &result) override;

    static QList<QStringList> parseCsv(const QString &text);
    static bool buildAutomationJobJson(const QList<QStringList> &rows, const QString &jobId, QJsonObject &job,
        talv::plugins::AutomationResult &result);
    static QString automationJsonFileName(const QString &csvFileName);
};
