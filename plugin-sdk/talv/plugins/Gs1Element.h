#pragma once

#include <QString>

namespace talv {
namespace plugins {

// One element of bracketed GS1 data such as "[01]09501101530003".
struct Gs1Element
{
    // The digits between the brackets.
    QString ai;
    // The text up to the next opening bracket or the end; may be empty.
    QString value;
};

} // namespace plugins
} // namespace talv
