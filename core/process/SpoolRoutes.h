#pragma once

#include <QString>
#include <QStringList>

namespace talv::process {

// The output routes that the label server hands a rendered job off to, as its print-spool
// dispatch knows them: "official-driver" (lp), "talv-rip" and "korvax-hotfolder" (marked ready
// for the RIP). Routes compare exactly. A job of any other route is never rendered by the
// server, and the designer queues none: it would be filed as done with nothing handed off.
QStringList handedOffRoutes();
bool isHandedOffRoute(const QString &route);
// Whether the route prints through lp.
bool routePrintsThroughLp(const QString &route);

} // namespace talv::process
