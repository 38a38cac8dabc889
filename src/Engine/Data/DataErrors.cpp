#include "Engine/Data/DataErrors.hpp"

#include "Engine/Core/Log.hpp"

namespace Engine {

std::string DataError::ToString() const {
  return pointer.empty() ? file + ": " + message : file + ": " + pointer + ": " + message;
}

void DataErrors::Add(const std::string& pointer, std::string message) {
  _items.push_back({_file, pointer, std::move(message)});
}

void DataErrors::Log() const {
  for (const DataError& error : _items) Debug::LogError(error.ToString());
}

}  // namespace Engine
