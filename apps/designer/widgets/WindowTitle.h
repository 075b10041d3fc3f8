#pragma once

class QString;

namespace quorvel {

// The title to set on a window whose (translated) title names the program. A platform that names
// the application in window titles adds " — <name>" to every title that does not end with the
// name, so a title with the name first or in the middle would show it twice: there the name moves
// to the end, after that dash. Other titles come back unchanged.
QString windowTitleNamingProgramOnce(const QString &title);

} // namespace quorvel
