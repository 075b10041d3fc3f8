#pragma once

#include <QString>

namespace talv {
namespace server {

// The worker passes run on threads of their own, beside the REST requests. Two passes over the
// same jobs must still never overlap: the hot-folder claim, the passes over the automation
// jobs in processing (validation-only, render) and the print-spool dispatch each take their
// lock; the validation-only pass and the operator's complete and fail, which file every
// processing job of both queues, take the last two, and a queue action by job id takes all
// three, as it would have waited for any pass before.
// Queries and submissions take none.
class PassLocks
{
public:
    enum Kind { Claim = 1, Processing = 2, Dispatch = 4, All = Claim | Processing | Dispatch };

    // Waits for the locks of the kinds given, always in one order, and holds them while it
    // lives.
    explicit PassLocks(int kinds);
    ~PassLocks();
    PassLocks(const PassLocks &) = delete;
    PassLocks &operator=(const PassLocks &) = delete;

private:
    int m_kinds;
};

// The outputs of the renders under way in this server, each from before its batch renderer
// starts until its job is filed. A render spools its copy before its pass has filed the job;
// the claim leaves such a copy for a later pass, so that nothing of a job cancelled while it
// rendered can be sent before the render pass has taken it back.
class RenderUnderWay
{
public:
    explicit RenderUnderWay(const QString &outputPath);
    ~RenderUnderWay();
    RenderUnderWay(const RenderUnderWay &) = delete;
    RenderUnderWay &operator=(const RenderUnderWay &) = delete;

    static bool any();
    static bool contains(const QString &outputPath);

private:
    QString m_path;
};

} // namespace server
} // namespace talv
