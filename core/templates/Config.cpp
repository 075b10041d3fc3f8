/*
 * Turns build settings into the constants of Config. The empty defaults let it compile when the
 * build passes no folders; the flag depends only on whether TALV_SOURCE_TREE_FALLBACK is defined.
 */
#include "templates/Config.h"

#ifndef TALV_PROJECT_SOURCE_DIR
#define TALV_PROJECT_SOURCE_DIR ""
#endif
#ifndef TALV_PROJECT_BUILD_DIR
#define TALV_PROJECT_BUILD_DIR ""
#endif

namespace quorvel::model {

const char *const Config::PROJECT_SOURCE_DIR = TALV_PROJECT_SOURCE_DIR;
const char *const Config::PROJECT_BUILD_DIR = TALV_PROJECT_BUILD_DIR;

#ifdef TALV_SOURCE_TREE_FALLBACK
const bool Config::SOURCE_TREE_FALLBACK = true;
#else
const bool Config::SOURCE_TREE_FALLBACK = false;
#endif

} // namespace quorvel::model
