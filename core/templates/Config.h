#pragma once

namespace quorvel::model {

// Build-time facts of the label core.
class Config
{
public:
    Config() = delete;

    // Absolute source and build folders of the machine that built the program.
    static const char *const PROJECT_SOURCE_DIR;
    static const char *const PROJECT_BUILD_DIR;

    // True only in development builds configured with TALV_SOURCE_TREE_FALLBACK: only those may
    // read templates and translations from the two folders above. An installed program never
    // does, so files planted there later cannot reach it.
    static const bool SOURCE_TREE_FALLBACK;
};

} // namespace quorvel::model
