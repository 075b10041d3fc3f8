#pragma once

#include <QString>

namespace talv::batch {

// The file a render writes. A regular file is written as a ".tmp" sibling and renamed over
// the output only after a good render, so a failed run leaves no file that looks good and
// an older output survives. Standard output and devices are written directly.
class OutputFile
{
public:
    explicit OutputFile(const QString &outputName);
    ~OutputFile(); // discards what was not committed
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    QString outputName() const { return mOutputName; }
    // Where the printer is to write.
    QString writePath() const { return mWritePath; }
    bool isDirect() const { return mWritePath == mOutputName; }

    // Checks that something was written and puts it in place; the error names the file.
    bool commit(QString *error);
    void discard();

private:
    QString mOutputName;
    QString mWritePath;
    bool mDone = false;
};

} // namespace talv::batch
