#pragma once
// The identifiers that designer files give and name (Names::UniqueId and
// Names::IdOf in FieldRange.hpp), across every file one data library reads.
// A place that gives an identifier again (a scene read a second time) is the
// same place, not a second one.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Data/DataErrors.hpp"

namespace Engine {

class IdTable {
 public:
  // Records that file gives value at pointer. False when another file or
  // pointer gave it first; `first` then names that file.
  bool Give(std::string_view space, const std::string& value, const std::string& file, const std::string& pointer,
            std::string& first);
  // Records that file names value at pointer.
  void Name(std::string_view space, const std::string& value, const std::string& file, const std::string& pointer);
  bool IsGiven(std::string_view space, const std::string& value) const;
  // A "dangling reference" error for each name that nothing gives, by file and pointer.
  std::vector<DataError> Dangling() const;

 private:
  using Key = std::pair<std::string, std::string>;  // space, value
  struct Place {
    std::string file, pointer;
    bool operator<(const Place& other) const {
      return file != other.file ? file < other.file : pointer < other.pointer;
    }
  };
  std::map<Key, Place> _given;
  std::map<Place, Key> _named;
};

}  // namespace Engine
