// Appends as many events to the users audit trail as asked, as fast as it can: the second
// program of the concurrent-append test.
#include "operators/UsersStore.h"

#include <QCoreApplication>
#include <QJsonObject>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TALV"));
    QCoreApplication::setApplicationName(QStringLiteral("talv-quillmark"));
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3)
        return 2;
    const int count = arguments.at(1).toInt();
    for (int n = 0; n < count; ++n) {
        const QJsonObject details { { QStringLiteral("writer"), arguments.at(2) }, { QStringLiteral("n"), n } };
        if (!quorvel::operators::appendAuditEvent(QStringLiteral("concurrent-test"), details))
            return 1;
    }
    return 0;
}
