#pragma once

// Helpers shared by the automation tool tests: private plug-in folders with copies of the real
// plug-ins, stand-in programs written as shell scripts, and small file helpers.

#include "automation/AutomationPrompts.h"

#include "pluginhost/MainWindowExportLogger.h"
#include "pluginhost/MainWindowPluginContext.h"
#include "pluginhost/PluginManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMessageBox>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace automationtest {

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline bool writeJson(const QString &path, const QJsonObject &object)
{
    return writeFile(path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QJsonObject readJson(const QString &path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

inline QStringList readLines(const QString &path)
{
    return QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// An executable shell script.
inline bool writeScript(const QString &path, const QByteArray &body)
{
    if (!writeFile(path, "#!/bin/sh\n" + body))
        return false;
    return QFile::setPermissions(path,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::ExeGroup);
}

// A plug-in folder holding copies of the named real plug-ins ("production_queue", ...).
inline bool installPlugins(const QString &folder, const QStringList &names)
{
    for (const QString &name : names) {
        const QString sourceFolder = QStringLiteral(TALV_PLUGINS_DIR "/libtalv_plugin_") + name;
        const QString target = folder + QLatin1String("/libtalv_plugin_") + name;
        const QString library = QLatin1String("libtalv_plugin_") + name + QLatin1String(".so");
        if (!QDir().mkpath(target)
            || !QFile::copy(
                sourceFolder + QLatin1String("/plugin.json"), target + QLatin1String("/plugin.json"))
            || !QFile::copy(sourceFolder + QLatin1Char('/') + library, target + QLatin1Char('/') + library))
            return false;
    }
    return true;
}

// The named real plug-ins, copied into a folder of their own and loaded by a manager.
struct LoadedPlugins
{
    QTemporaryDir folder;
    quorvel::MainWindowExportLogger logger;
    quorvel::MainWindowPluginContext context { &logger };
    std::unique_ptr<talv::plugins::PluginManager> manager;

    explicit LoadedPlugins(const QStringList &names)
    {
        installPlugins(folder.path(), names);
        manager = std::make_unique<talv::plugins::PluginManager>(&context);
        QList<talv::plugins::PluginManager::PluginInfo> entries = manager->scanDirectory(QDir(folder.path()));
        manager->loadPlugins(entries);
    }

    talv::plugins::IPlugin *plugin(const QString &id) const { return manager->loadedPlugin(id); }
};

// A child widget by object name; the test ends when there is none.
template<typename T> T *child(QObject *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// Sets an environment variable for the scope.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_previous(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_previous;
};

// Per-user data and settings in folders of this test program alone, so that test programs
// running side by side never share a default workspace.
struct PrivateUserFolders
{
    QTemporaryDir data;
    QTemporaryDir config;
    ScopedEnvironment dataHome { "XDG_DATA_HOME", QFile::encodeName(data.path()) };
    ScopedEnvironment configHome { "XDG_CONFIG_HOME", QFile::encodeName(config.path()) };
};

// What the prompts were asked, and the answers they give.
struct PromptRecorder
{
    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };
    QList<Message> messages;
    QStringList askedTitles;
    // The answers of the text prompts, in order; a missing answer cancels.
    QList<QString> textAnswers;
    // The questions asked (title, text) and their answers, in order; a missing answer is No.
    QList<QPair<QString, QString>> questions;
    QList<bool> confirmAnswers;
    QStringList folderCaptions;
    QStringList folderStarts;
    QString folderAnswer;
    QList<QUrl> openedUrls;

    void install()
    {
        quorvel::AutomationPrompts prompts;
        prompts.message
            = [this](QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text) {
                  messages.append({ icon, title, text });
              };
        prompts.confirm = [this](QWidget *, const QString &title, const QString &text) {
            questions.append({ title, text });
            return !confirmAnswers.isEmpty() && confirmAnswers.takeFirst();
        };
        prompts.askText = [this](QWidget *, const QString &title, const QString &, QString *text) {
            askedTitles.append(title);
            if (textAnswers.isEmpty())
                return false;
            *text = textAnswers.takeFirst();
            return true;
        };
        prompts.chooseFolder
            = [this](QWidget *, const QString &caption, const QString &start, QFileDialog::Options) {
                  folderCaptions.append(caption);
                  folderStarts.append(start);
                  return folderAnswer;
              };
        prompts.openUrl = [this](const QUrl &url) {
            openedUrls.append(url);
            return true;
        };
        quorvel::setAutomationPrompts(prompts);
    }

    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
};

} // namespace automationtest
