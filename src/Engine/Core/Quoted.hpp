#pragma once
// Text in double quotes, as log lines and error messages quote names and values.
#include <string>
#include <string_view>

namespace Engine {

std::string Quoted(std::string_view text);

}  // namespace Engine
