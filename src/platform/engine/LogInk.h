#pragma once

#include <QString>

namespace Log {

// The values are the terminal's colour codes.
enum class Ink { Red = 31, Green = 32 };

// A debug line that stands out on a terminal. A pipe, a file and the listeners get the plain text.
void Debug(Ink ink, const QString& text);

}  // namespace Log
