#include "LabelServerWorkspace.h"

#include <talv/plugins/UserDataPaths.h>

namespace quorvel {

QString defaultLabelServerWorkspace()
{
    return talv::plugins::userDataPath(QStringLiteral("labelserver"));
}

} // namespace quorvel
