/*
 * Keeps two maps: who gave each identifier, and which identifier each place names. Dangling
 * compares them, so it is meaningful only once every file has been read.
 */
#include "Engine/Data/IdTable.hpp"

#include "Engine/Core/Quoted.hpp"

namespace Engine {

bool IdTable::Give(std::string_view space, const std::string& value, const std::string& file,
                   const std::string& pointer, std::string& first) {
  // emplace leaves an existing entry alone, so the first giver keeps the identifier and later ones
  // are measured against it.
  const auto [it, added] = _given.emplace(Key{std::string(space), value}, Place{file, pointer});
  if (added || (it->second.file == file && it->second.pointer == pointer)) return true;
  first = it->second.file;
  return false;
}

void IdTable::Name(std::string_view space, const std::string& value, const std::string& file,
                   const std::string& pointer) {
  // Keyed by place, so reading a file again replaces its entry instead of adding a second.
  _named[Place{file, pointer}] = Key{std::string(space), value};
}

bool IdTable::IsGiven(std::string_view space, const std::string& value) const {
  return _given.count(Key{std::string(space), value}) > 0;
}

std::vector<DataError> IdTable::Dangling() const {
  std::vector<DataError> errors;
  for (const auto& [place, key] : _named) {
    if (_given.count(key)) continue;
    std::string message = "dangling reference ";
    message += Quoted(key.second);
    message += ": there is no ";
    message += key.first;
    message += " with this id";
    errors.push_back({place.file, place.pointer, std::move(message)});
  }
  return errors;
}

}  // namespace Engine
