#pragma once

#include <QString>
#include <QStringList>

namespace talv {
namespace plugins {

// The intake plug-ins that can share one workspace, and so one "incoming" folder: the hot
// folder ("hotfolder"), the REST request intake ("rest_api") and the webhook intake ("webhook").
// Each claims only what is its own there: a file whose top-level "format" is one it takes in.
// A file of a format that another of them takes in, and that the other one lists, is left where
// it is for that one. A file that holds no format any of them knows (unreadable, not JSON, no or
// an unknown format) is claimed, so that it is filed under "error" with its reason instead of
// lying unseen.

// The top-level "format" text of a JSON file; empty when the file cannot be read, is not a JSON
// object or has no text "format".
QString automationFileFormat(const QString &path);

// Whether the intake plug-in of automation type `intakeType` claims the file at `path` from the
// shared "incoming" folder. A type that is none of the three claims everything.
bool intakeClaimsFile(const QString &intakeType, const QString &path);

// The refusal of a file that another intake claims: names the file and its format.
QString leftForAnotherIntakeMessage(const QString &path);

} // namespace plugins
} // namespace talv
