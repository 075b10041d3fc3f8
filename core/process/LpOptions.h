#pragma once

#include <QString>

namespace talv::process {

// C0 and C1 controls, DEL, and the Unicode line and paragraph separators: any of them could
// break the line that lp or the scheduler reads a value in.
bool hasControlCharacter(const QString &text);

// One "-o" argument of lp: "key=value", the key as given, the value as given but quoted when it
// holds blanks, quotes or backslashes or starts with "{", since lp would otherwise split it into
// several options. An option whose name (trimmed) holds a blank, "=", a quote or a backslash, or
// whose name or value holds a control character, could turn into other options: it is false, with
// the reason naming the option in *error. The caller passes over blank keys and values itself.
bool lpOptionArgument(const QString &key, const QString &value, QString *argument, QString *error);

} // namespace talv::process
