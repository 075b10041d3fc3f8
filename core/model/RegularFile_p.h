#pragma once

class QFile;
class QString;

namespace quorvel::model {

// Opens the path for reading when it names a regular file, and nothing else: reading a FIFO or
// a device named by merge data or a paste could block a render for ever. The one rule of the
// tree (talv/plugins/RegularFile.h).
bool openRegularFile(const QString &path, QFile &file);

} // namespace quorvel::model
