#include "ProjectMode.h"

#include <QDebug>

#include <limits>

namespace talv::batch {

bool readCountOption(const char *option, const QString &text, int minimum, int maximum, int *value)
{
    if (parseWholeNumber(text, minimum, maximum, value)) {
        return true;
    }
    const QString range = maximum == std::numeric_limits<int>::max()
        ? QStringLiteral("of at least %1").arg(minimum)
        : QStringLiteral("from %1 to %2").arg(minimum).arg(maximum);
    QDebug line = qWarning();
    line.noquote() << QStringLiteral("Error: --%1 must be a whole number %2, not")
                          .arg(QString::fromLatin1(option), range);
    line.quote() << text;
    return false;
}

int runProjectMode(const BatchOptions &options, const QMap<QString, QString> &definitions)
{
    Q_UNUSED(definitions);
    if (options.positional.size() > 1) {
        qWarning() << "Error: batch mode supports only one quorvel project file.";
        return -1;
    }
    if (options.positional.isEmpty()) {
        qWarning() << "Error: missing quorvel project file.";
        return -1;
    }
    constexpr int maxCount = std::numeric_limits<int>::max();
    int sheets = 1;
    int copies = 1;
    int first = 1;
    if ((options.sheetsSet && !readCountOption("sheets", options.sheets, 1, maxCount, &sheets))
        || (options.copiesSet && !readCountOption("copies", options.copies, 1, maxCount, &copies))
        || (options.firstSet && !readCountOption("first", options.first, 1, maxCount, &first))) {
        return -1;
    }
    qDebug() << "Batch mode.";
    const QString fileName = inputFileName(options.positional.first());
    qDebug() << "Project file =" << fileName;
    // Reading label projects comes with the project file reader, which this build lacks.
    qWarning() << "Error: this build cannot read label project files:" << fileName;
    return -1;
}

} // namespace talv::batch
