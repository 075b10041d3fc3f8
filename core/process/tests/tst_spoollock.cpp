#include "process/SpoolLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

using talv::process::SpoolLock;

namespace {

QString makeSpool(const QTemporaryDir &dir)
{
    QDir().mkpath(dir.filePath(QStringLiteral("print-spool")));
    return dir.path();
}

} // namespace

// Each lock opens the files anew, as another process does: flock keeps them apart alike.
class SpoolLockTest : public QObject
{
    Q_OBJECT

private slots:
    // The claim and the dispatch hold it at once; a queue action holds it alone.
    void sharedHoldersAndExclusiveOnes()
    {
        QTemporaryDir dir;
        const QString ws = makeSpool(dir);
        QVERIFY(SpoolLock::createLockFile(ws));
        SpoolLock claim(ws, SpoolLock::Mode::Open, SpoolLock::Access::Shared);
        SpoolLock dispatch(ws, SpoolLock::Mode::Open, SpoolLock::Access::Shared);
        SpoolLock action(ws);
        QVERIFY(claim.lock(0));
        QVERIFY(dispatch.lock(0));
        QString error;
        QVERIFY(!action.lock(0, &error));
        QCOMPARE(error, QStringLiteral("the print spool is busy: another program holds '%1'.")
                            .arg(QDir(ws).filePath(QStringLiteral("print-spool/.spool.lock"))));
        QVERIFY(!action.isLocked());
        claim.unlock();
        QVERIFY(!action.lock(0));
        dispatch.unlock();
        QVERIFY(action.lock(0));
        QVERIFY(!claim.lock(0));
        SpoolLock other(ws);
        QVERIFY(!other.lock(0));
        action.unlock();
        QVERIFY(claim.lock(0));
    }

    // Once a queue action waits, no new shared holder comes before it, however many follow.
    void aWaitingActionComesBeforeNewSharedHolders()
    {
        QTemporaryDir dir;
        const QString ws = makeSpool(dir);
        QVERIFY(SpoolLock::createLockFile(ws));
        SpoolLock first(ws, SpoolLock::Mode::Open, SpoolLock::Access::Shared);
        QVERIFY(first.lock(0));
        std::atomic<bool> actionLocked{false};
        std::atomic<bool> actionDone{false};
        std::thread action([&] {
            SpoolLock lock(ws);
            actionLocked = lock.lock(10000);
            while (!actionDone)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        // Ended however the test ends.
        const std::shared_ptr<void> joined(nullptr, [&](void *) {
            actionDone = true;
            action.join();
        });
        // The action is waiting for the first holder; the next one must not overtake it.
        QTest::qWait(100);
        SpoolLock next(ws, SpoolLock::Mode::Open, SpoolLock::Access::Shared);
        QVERIFY(!next.lock(50));
        QVERIFY(!actionLocked);
        first.unlock();
        QTRY_VERIFY_WITH_TIMEOUT(actionLocked, 5000);
        QVERIFY(!next.lock(0));
        actionDone = true;
        QTRY_VERIFY_WITH_TIMEOUT(next.lock(0), 5000);
    }

    // A workspace that an older run prepared has the lock file alone: it still keeps holders
    // apart; a workspace without a lock file has nothing to keep apart in Open mode.
    void olderWorkspaces()
    {
        QTemporaryDir dir;
        const QString ws = makeSpool(dir);
        SpoolLock none(ws, SpoolLock::Mode::Open, SpoolLock::Access::Shared);
        QVERIFY(none.lock(0));
        QVERIFY(!QFile::exists(QDir(ws).filePath(QStringLiteral("print-spool/.spool.lock"))));

        QFile lockFile(QDir(ws).filePath(QStringLiteral("print-spool/.spool.lock")));
        QVERIFY(lockFile.open(QIODevice::WriteOnly));
        lockFile.close();
        SpoolLock shared(ws, SpoolLock::Mode::Open, SpoolLock::Access::Shared);
        SpoolLock exclusive(ws, SpoolLock::Mode::Open);
        QVERIFY(shared.lock(0));
        QVERIFY(!exclusive.lock(0));
        shared.unlock();
        QVERIFY(exclusive.lock(0));
        QVERIFY(!shared.lock(0));
        QVERIFY(!QFile::exists(QDir(ws).filePath(QStringLiteral("print-spool/.spool.turn"))));
    }
};

QTEST_GUILESS_MAIN(SpoolLockTest)
#include "tst_spoollock.moc"
