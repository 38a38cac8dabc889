#pragma once
// A number as log lines print it: the shortest decimal that reads back as the
// same float ("0.42", "1", "-3.5"), never the six fixed digits of to_string.
#include <string>

namespace Engine {

std::string DecimalText(float value);

}  // namespace Engine
