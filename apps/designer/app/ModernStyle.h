#pragma once

class QApplication;

namespace quorvel {

// The designer's one visual style: Fusion, a light palette and an application style sheet.
class ModernStyle
{
public:
    ModernStyle() = delete;

    // Call once at start-up, before any window is built.
    static void apply(QApplication &application);

    // The style sheet apply() sets; exposed so that tests can compare it.
    static const char *styleSheet();
};

} // namespace quorvel
