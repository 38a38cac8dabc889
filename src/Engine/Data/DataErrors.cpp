#include "Engine/Data/DataErrors.hpp"

#include "Engine/Core/Log.hpp"

namespace Engine {

// Pointers and messages echo designer keys and values: whatever control characters
// they hold come out escaped, so one error is always one line.
std::string DataError::ToString() const {
  const std::string where = Printable(file) + ": ";
  return pointer.empty() ? where + Printable(message) : where + Printable(pointer) + ": " + Printable(message);
}

void DataErrors::Add(const std::string& pointer, std::string message) {
  _items.push_back({_file, pointer, std::move(message)});
}

void DataErrors::Log() const {
  for (const DataError& error : _items) Debug::LogError(error.ToString());
}

}  // namespace Engine
