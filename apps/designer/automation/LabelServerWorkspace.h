#pragma once

#include <QJsonObject>
#include <QString>

namespace quorvel {

// The workspace that the automation dialog, the queue audit and the hot folder manager start
// from: "labelserver" below the shared per-user data folder (talv::plugins::userDataPath).
// Creates nothing.
QString defaultLabelServerWorkspace();

// "config/hotfolders.json" of a workspace.
QString hotfolderConfigurationPath(const QString &workspace);

// The hot folder configuration of a workspace, read as a file that the label server and other
// programs write into: a regular file of a settings file's size that holds a JSON object,
// taken without ever waiting (a FIFO or a device in its place is refused at once).
struct HotfolderConfiguration
{
    bool present = false; // a file (or something else) is there
    QJsonObject object; // what it holds; empty when it is missing or cannot be used
    QString problem; // why it cannot be used, naming the file and what it is; empty when it can
};
HotfolderConfiguration readHotfolderConfiguration(const QString &workspace);

} // namespace quorvel
