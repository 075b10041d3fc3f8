#pragma once

#include <QString>
#include <QStringList>

namespace talv {
namespace plugins {

// For hosts: the error lines that plug-ins log on this thread while a capture lives, so that a
// caller can give the plug-in's own reason with the failure of a call ("could not read" alone
// does not say what to do). The host's logger hands every error line to note(); captures nest,
// the innermost one collects.
class PluginErrorCapture
{
public:
    PluginErrorCapture()
        : m_outer(current())
    {
        current() = this;
    }
    ~PluginErrorCapture() { current() = m_outer; }
    PluginErrorCapture(const PluginErrorCapture &) = delete;
    PluginErrorCapture &operator=(const PluginErrorCapture &) = delete;

    const QStringList &errors() const { return m_errors; }

    static void note(const QString &message)
    {
        if (PluginErrorCapture *capture = current())
            capture->m_errors.append(message);
    }

private:
    static PluginErrorCapture *&current()
    {
        static thread_local PluginErrorCapture *capture = nullptr;
        return capture;
    }

    PluginErrorCapture *m_outer;
    QStringList m_errors;
};

} // namespace plugins
} // namespace talv
