#pragma once

#include <QStringList>

#include <memory>

namespace talv::batch {

// The data-source plug-ins of this installation, found through the designer's plug-in host and
// registered as the merge kinds "plugin:<id>", so that a project reads its records here as it
// does in the designer. A plug-in's code is loaded only when a project names its kind: a plug-in
// that hangs or ends the process in its initialize() touches no run that does not use it. Keep
// the object until no merge source is used any more: the kinds call into the loaded libraries.
//
// As in the designer, a crash inside a plug-in's loading is noted in the user's load journal,
// and the next run disables that plug-in for this user (saying so on standard error); without
// user plug-ins, the user plug-in folder is not searched at all.
class BatchPlugins
{
public:
    enum class UserPlugins { Load, Skip };

    explicit BatchPlugins(UserPlugins userPlugins = UserPlugins::Load);
    ~BatchPlugins();
    BatchPlugins(const BatchPlugins &) = delete;
    BatchPlugins &operator=(const BatchPlugins &) = delete;

    // The folders searched, as the designer searches them outside an application bundle:
    // "plugins" and "lib/talv-quillmark/plugins" beside the program's folder, and "plugins" in
    // the per-user data folder (left out with UserPlugins::Skip).
    static QStringList searchFolders(UserPlugins userPlugins = UserPlugins::Load);

private:
    struct Host;
    std::unique_ptr<Host> mHost;
};

} // namespace talv::batch
