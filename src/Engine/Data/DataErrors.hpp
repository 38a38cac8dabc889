#pragma once
// Errors found in designer data: the file (relative to the assets folder), the
// JSON pointer of the bad value (/objects/3/components/1/mainSpeed) and what
// was expected. Loaders collect every error of a file instead of stopping at
// the first, so a check lists them all.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Quoted.hpp"

namespace Engine {

struct DataError {
  std::string file;
  std::string pointer;
  std::string message;
  // "file: pointer: message" (the pointer is left out when empty).
  std::string ToString() const;
};

class DataErrors {
 public:
  explicit DataErrors(std::string file) : _file(std::move(file)) {}

  const std::string& File() const { return _file; }
  void Add(const std::string& pointer, std::string message);
  bool Empty() const { return _items.empty(); }
  std::size_t Count() const { return _items.size(); }
  const std::vector<DataError>& Items() const { return _items; }
  // Writes every error to the debug log.
  void Log() const;

 private:
  std::string _file;
  std::vector<DataError> _items;
};

}  // namespace Engine
