/*
 * Forwards openRegularFile to the function of that name in talv::plugins.
 */
#include "model/RegularFile_p.h"

#include <talv/plugins/RegularFile.h>

namespace quorvel::model {

bool openRegularFile(const QString &path, QFile &file)
{
    return talv::plugins::openRegularFile(path, file);
}

} // namespace quorvel::model
