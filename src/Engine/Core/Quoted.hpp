#pragma once
// Text in double quotes, as log lines and error messages quote names and values.
// Designer text may hold anything: control characters come out escaped ("\\n",
// "\\t", "\\x1b"), so a quoted newline never starts what looks like a line of its own.
#include <string>
#include <string_view>

namespace Engine {

std::string Quoted(std::string_view text);
// The text with its control characters escaped as Quoted does, without the quotes.
std::string Printable(std::string_view text);

}  // namespace Engine
