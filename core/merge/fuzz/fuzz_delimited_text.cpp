// Feeds bytes to a delimited-text merge source as a project's merge file (the first byte picks
// the kind: comma, tab, colon or semicolon, numbered keys or keys on line 1), and checks what
// output relies on: every record is non-empty and holds only keys the source lists, and a file
// that is not valid text, or whose quote never closes, is refused whole.
#include "FuzzSupport.h"

#include "merge/Factory.h"
#include "merge/Merge.h"
#include "merge/TextKinds.h"

#include <QSet>

#include <iterator>
#include <memory>

using namespace quorvel::merge;
using talv::fuzz::check;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    talv::fuzz::application<QCoreApplication>();
    Factory::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TextKindRow &kind = kTextKinds[talv::fuzz::takeChoice(data, size, int(std::size(kTextKinds)))];
    const QString path
        = talv::fuzz::writeScratch(QStringLiteral("input.csv"), talv::fuzz::bytesOf(data, size));
    {
        const std::unique_ptr<Merge> merge(Factory::createMerge(QLatin1String(kind.id)));
        check(merge != nullptr, "every text kind is registered");
        merge->setSource(path);
        // Text that is not valid in its encoding, or a quote that never closes, is refused,
        // naming the line, and gives nothing.
        if (!merge->lastError().isEmpty()) {
            check(merge->lastError().contains(QLatin1String("Cannot read the merge source")),
                "the only errors of a readable file are its encoding and an open quote");
            check(merge->recordList().isEmpty(), "a refused file gives no records");
            return 0;
        }
        const QStringList keys = merge->keys();
        const QSet<QString> known(keys.begin(), keys.end());
        for (const Record &record : merge->recordList()) {
            check(!record.isEmpty(), "no record is empty");
            for (auto it = record.constBegin(); it != record.constEnd(); ++it)
                check(known.contains(it.key()), "a record holds only listed keys");
        }
        check(merge->selectedRecords().size() == merge->recordList().size(), "every record starts selected");
    }
    return 0;
}
