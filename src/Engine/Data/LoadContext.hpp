#pragma once
// State shared while one designer file is read: its errors, the reference
// fields waiting for the file's objects to exist, and the library that finds
// the assets and templates the file names.
#include <string>
#include <vector>

#include "Engine/Data/DataErrors.hpp"
#include "Engine/Data/Fields.hpp"

namespace Engine {

class DataLibrary;

struct PendingReference {
  FieldRef field;       // an Object or Component field inside the file's tree
  std::string text;     // "Paddle/Gun" or "Paddle/Gun:Quenlock.Player.PlayerShooter"
  std::string pointer;  // where the reference was written
};

struct LoadContext {
  DataErrors& errors;
  DataLibrary* library = nullptr;  // nullptr: asset and template references are errors
  std::vector<PendingReference> references;
};

}  // namespace Engine
