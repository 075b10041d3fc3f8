#pragma once

// What the fuzz targets share: a quiet Qt (readers warn about bad input, and writing those
// lines would only slow a run), one application object on the offscreen platform with its own
// settings and data folders, a scratch folder for readers that take a path, and a check that
// aborts with a message so that libFuzzer keeps the input.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Caches the system's font library keeps for the life of the process are not leaks of ours.
// (Each target includes this header from its one source file.)
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace talv {
namespace fuzz {

inline void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

// In memory where the system offers it: readers that take a path get a file per input.
inline QTemporaryDir &scratchFolder()
{
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/talv-fuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/talv-fuzz-XXXXXX"));
    return folder;
}

// The path of a file in the scratch folder, holding exactly the bytes given.
inline QString writeScratch(const QString &name, const QByteArray &bytes)
{
    const QString path = scratchFolder().filePath(name);
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
        "the scratch file is written");
    return path;
}

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Targets that read one input in several ways take the way from the first byte and the rest as
// the input, so that each run does one reading and the fuzzer learns which byte picks which.
inline int takeChoice(const uint8_t *&data, size_t &size, int choices)
{
    if (size == 0)
        return 0;
    const int choice = data[0] % choices;
    ++data;
    --size;
    return choice;
}

// Builds the application object once (App: QCoreApplication or QGuiApplication), with
// settings, data and runtime folders inside the scratch folder. It is never destroyed: at exit
// Qt's own globals may already be gone.
template<class App> App *application()
{
    static App *app = nullptr;
    if (!app) {
        check(scratchFolder().isValid(), "a scratch folder exists");
        const QByteArray root = QFile::encodeName(scratchFolder().path());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", root + "/config");
        qputenv("XDG_DATA_HOME", root + "/data");
        qputenv("XDG_CACHE_HOME", root + "/cache");
        qputenv("XDG_RUNTIME_DIR", root);
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = { name, nullptr };
        app = new App(argc, argv);
    }
    return app;
}

} // namespace fuzz
} // namespace talv
