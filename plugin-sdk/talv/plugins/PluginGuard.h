#pragma once

#include "ILogger.h"

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <utility>

namespace talv {
namespace plugins {

// The text of the exception being handled, for use inside a catch block.
inline QString pluginExceptionText(const std::exception &exception)
{
    const QString text = QString::fromUtf8(exception.what());
    return text.isEmpty() ? QCoreApplication::translate("talv::plugins::PluginGuard", "exception without a message")
                          : text;
}

inline QString unknownPluginExceptionText()
{
    return QCoreApplication::translate("talv::plugins::PluginGuard", "unknown exception");
}

// Every call a host makes into plug-in code goes through here. A plug-in is a library of
// unknown quality: whatever it throws must end that one call, never the program. Runs call()
// and answers true when it returned; when it threw, false with the exception's text in *error.
// Results travel out through what call() captures.
template<typename Call> bool guardPluginCall(Call &&call, QString *error = nullptr)
{
    try {
        std::forward<Call>(call)();
        return true;
    } catch (const std::exception &exception) {
        if (error)
            *error = pluginExceptionText(exception);
    } catch (...) {
        if (error)
            *error = unknownPluginExceptionText();
    }
    return false;
}

// The same, for the hosts that collect a command's plug-in messages: a throw becomes an error
// line "The plug-in failed: <text>" in the logger, where the command's failure report finds it.
template<typename Call> bool guardPluginCall(ILogger &logger, Call &&call)
{
    QString error;
    if (guardPluginCall(std::forward<Call>(call), &error))
        return true;
    logger.error(QCoreApplication::translate("talv::plugins::PluginGuard", "The plug-in failed: %1").arg(error));
    return false;
}

} // namespace plugins
} // namespace talv
