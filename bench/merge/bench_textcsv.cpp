// Reads a generated 100,000-line CSV file (keys on line 1) into merge records.
#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/TextKinds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace quorvel::merge;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Counts the key line too, so the file holds 99,999 records.
    constexpr int kLines = 100000;
    constexpr int kRuns = 5;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records.csv"));
    {
        // The inner block closes the file, which flushes it, before its size is taken and the
        // merge reads it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        file.write("sku,name,qty,price,note\n");
        // For i = 41 the row starts SKU-000041,"Widget, size 1",41,41.95. The comma inside the
        // quotes means that splitting at commas alone would find six fields instead of five.
        for (int i = 1; i < kLines; ++i) {
            // A mix of plain, quoted and multibyte fields, as a shop export has.
            file.write(QStringLiteral("SKU-%1,\"Widget, size %2\",%3,%4.95,Grüße \"\"%5\"\"\n")
                           .arg(i, 6, 10, QLatin1Char('0'))
                           .arg(i % 40)
                           .arg(i % 250)
                           .arg(i % 100)
                           .arg(i)
                           .toUtf8());
        }
    }
    const qint64 bytes = QFile(path).size();

    Factory::init();
    std::vector<double> times;
    qsizetype records = 0;
    for (int run = 0; run < kRuns; ++run) {
        // A new merge for each run starts without records from the last one, and creating it stays
        // outside the timer.
        std::unique_ptr<Merge> merge(Factory::createMerge(TextCsvKeys::id()));
        QElapsedTimer timer;
        timer.start();
        merge->setSource(path);
        times.push_back(timer.nsecsElapsed() / 1e6);
        records = merge->recordList().size();
        // Both tests are needed: a short read might set no error, and the count alone would not
        // give the reason.
        if (!merge->lastError().isEmpty() || records != kLines - 1) {
            std::fprintf(stderr, "read failed: %lld records, %s\n", static_cast<long long>(records),
                         qPrintable(merge->lastError()));
            return 1;
        }
    }
    // Sorting serves both figures: index 2 of 5 is the median and the front is the best time.
    std::sort(times.begin(), times.end());
    std::printf("csv_read_100k_lines: %lld records, %.1f MB, median %.1f ms, best %.1f ms (%d runs)\n",
                static_cast<long long>(records), bytes / 1e6, times[times.size() / 2], times.front(), kRuns);
    return 0;
}
