#pragma once

#include <QString>

namespace talv {
namespace plugins {

// Where a plug-in writes its messages. The host decides what becomes of them; a plug-in
// reports failures through error() (or its result record) and never throws across the boundary.
class ILogger
{
public:
    virtual ~ILogger() = default;

    virtual void info(const QString &message) = 0;
    virtual void warning(const QString &message) = 0;
    virtual void error(const QString &message) = 0;
};

} // namespace plugins
} // namespace talv
