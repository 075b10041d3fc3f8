#pragma once

#include <QString>

#include <map>
#include <memory>
#include <mutex>

namespace talv {
namespace server {

// The one T of a key (a workspace's, a file's) for the life of the process: the meeting point
// of the threads that work on that key.
template<typename T>
T &entryOf(const QString &key)
{
    static std::mutex mutex;
    static std::map<QString, std::unique_ptr<T>> entries;
    const std::lock_guard<std::mutex> lock(mutex);
    std::unique_ptr<T> &entry = entries[key];
    if (!entry)
        entry = std::make_unique<T>();
    return *entry;
}

} // namespace server
} // namespace talv
