#pragma once

namespace talv {
namespace plugins {

// How a long export tells its host how far it has come, and learns that the user cancelled.
// The host owns it and hands it in ExportSettings::progress; an exporter calls it from the
// thread that called exportDocument(), between its steps.
class ExportProgress
{
public:
    virtual ~ExportProgress() = default;

    // done of total steps (pages or sheets). False when the user cancelled: the export then
    // stops, writes nothing and returns false.
    virtual bool advance(int done, int total) = 0;
};

} // namespace plugins
} // namespace talv
