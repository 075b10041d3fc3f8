#pragma once

#include <QString>

namespace talv::print {

// A new, empty file beside target that no one else has: "<target>.<random>.tmp", created here
// and now (never an existing file or link of any name, never followed through a link). What is
// written there is renamed over the target once complete, so that a failed write leaves neither
// a file that looks good nor a changed target, and no other file is touched on the way. Empty,
// with the reason, when the folder does not exist or no such file can be made.
// With heldFd, the file stays open and locked there until the caller closes it: a writer that
// cleans up what killed runs left beside the target (talv-label-batch -o) leaves it alone.
QString createSiblingTemporary(const QString &target, QString *reason = nullptr, int *heldFd = nullptr);

} // namespace talv::print
