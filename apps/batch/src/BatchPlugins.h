#pragma once

#include <QStringList>

#include <memory>

namespace talv::batch {

// The data-source plug-ins of this installation, loaded through the designer's plug-in host and
// registered as the merge kinds "plugin:<id>", so that a project reads its records here as it
// does in the designer. Keep the object until no merge source is used any more: the kinds call
// into the loaded libraries.
class BatchPlugins
{
public:
    BatchPlugins();
    ~BatchPlugins();
    BatchPlugins(const BatchPlugins &) = delete;
    BatchPlugins &operator=(const BatchPlugins &) = delete;

    // The folders searched, as the designer searches them outside an application bundle:
    // "plugins" and "lib/talv-quillmark/plugins" beside the program's folder, and "plugins" in
    // the per-user data folder.
    static QStringList searchFolders();

private:
    struct Host;
    std::unique_ptr<Host> mHost;
};

} // namespace talv::batch
