// A stand-in for the external RIP programs in tests. What it does depends on the name it is run
// under (a link named korvax-render, korvax-pcl-info or anything else for a generic engine):
//   - it appends one line to the file named by STANDIN_LOG: its name and its arguments,
//     separated by tabs;
//   - korvax-render writes a small PCL file to its last argument; a generic engine writes the
//     "expectedOutputPath" of the job file that is its only argument;
//   - it fails on request through variables named after it, for korvax-render
//     STANDIN_KORVAX_RENDER_EXIT (exit code), _SLEEP_MS (hang first), _CRASH (abort),
//     _NO_OUTPUT (write nothing), _STDOUT and _STDERR (texts to print).
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

QByteArray setting(const QByteArray &role, const char *what)
{
    const QByteArray name = QByteArray("STANDIN_") + role + '_' + what;
    return qgetenv(name.constData());
}

void appendLog(const QStringList &arguments)
{
    const QByteArray path = qgetenv("STANDIN_LOG");
    if (path.isEmpty())
        return;
    QFile log(QFile::decodeName(path));
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write(arguments.join(QLatin1Char('\t')).toUtf8() + '\n');
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments();
    const QString name = QFileInfo(arguments.first()).fileName();
    arguments[0] = name;
    appendLog(arguments);

    QByteArray role = name.toUpper().toLatin1();
    for (char &c : role) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }

    const int sleepMs = setting(role, "SLEEP_MS").toInt();
    if (sleepMs > 0)
        QThread::msleep(sleepMs);
    std::fputs(setting(role, "STDOUT").constData(), stdout);
    std::fputs(setting(role, "STDERR").constData(), stderr);
    std::fflush(stdout);
    std::fflush(stderr);
    if (!setting(role, "CRASH").isEmpty())
        std::abort();

    if (setting(role, "NO_OUTPUT").isEmpty()) {
        if (name == QLatin1String("korvax-render")) {
            if (arguments.size() < 3 || !writeFile(arguments.last(), "\x1b%-12345X@PJL stand-in\n"))
                return 90;
        } else if (name != QLatin1String("korvax-pcl-info")) {
            QFile job(arguments.value(1));
            if (arguments.size() != 2 || !job.open(QIODevice::ReadOnly))
                return 91;
            const QJsonObject calibration = QJsonDocument::fromJson(job.readAll())
                                                .object()
                                                .value(QLatin1String("calibration"))
                                                .toObject();
            const QString output = calibration.value(QLatin1String("expectedOutputPath")).toString();
            if (!output.isEmpty() && !writeFile(output, "II*\0stand-in"))
                return 92;
        }
    }
    return setting(role, "EXIT").toInt();
}
