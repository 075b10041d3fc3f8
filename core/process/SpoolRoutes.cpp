/*
 * Answers the questions about output routes from one table, kRoutes, so that listing the routes,
 * recognising one and telling whether it prints through lp cannot disagree. A new route takes one
 * row there.
 */
#include "SpoolRoutes.h"

namespace talv::process {

namespace {

struct SpoolRoute
{
    const char *route;
    bool printsThroughLp;
};

const SpoolRoute kRoutes[] = {
    { "official-driver", true },
    { "talv-rip", false },
    { "korvax-hotfolder", false },
};

} // namespace

QStringList handedOffRoutes()
{
    QStringList routes;
    for (const SpoolRoute &entry : kRoutes)
        routes.append(QLatin1String(entry.route));
    return routes;
}

bool isHandedOffRoute(const QString &route)
{
    for (const SpoolRoute &entry : kRoutes) {
        if (route == QLatin1String(entry.route))
            return true;
    }
    return false;
}

// False also for a route not in the table, so false alone does not mean that the route is handed
// off.
bool routePrintsThroughLp(const QString &route)
{
    for (const SpoolRoute &entry : kRoutes) {
        if (route == QLatin1String(entry.route))
            return entry.printsThroughLp;
    }
    return false;
}

} // namespace talv::process
