// Asks FileUtil for one folder and prints "<what>=<path>". The folder-search tests copy this
// program into temporary trees and run it there.
#include "templates/FileUtil.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace quorvel::model;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3)
        QCoreApplication::setOrganizationName(args.at(2));
    if (args.size() >= 4)
        QCoreApplication::setApplicationName(args.at(3));

    const QString what = args.value(1);
    QDir dir;
    if (what == QLatin1String("system"))
        dir = FileUtil::systemTemplatesDir();
    else if (what == QLatin1String("translations"))
        dir = FileUtil::translationsDir();
    else if (what == QLatin1String("user"))
        dir = FileUtil::userTemplatesDir();
    else if (what == QLatin1String("manual"))
        dir = FileUtil::manualUserTemplatesDir();
    else
        return 2;

    QTextStream(stdout) << what << '=' << dir.absolutePath() << '\n';
    return 0;
}
