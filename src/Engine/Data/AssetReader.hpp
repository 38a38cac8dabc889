#pragma once
// Reads one designer asset record: { "type": "Dotted.Name", fields... }.
// Making the asset and reading its fields are two steps, so the asset can be
// found by name while its own fields are read (assets that name each other).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Data/LoadContext.hpp"

namespace Engine {

class Asset;

class AssetReader {
 public:
  // A new asset of the record's type named name, or nullptr with an error.
  static std::unique_ptr<Asset> Make(const nlohmann::json& record, std::string name, LoadContext& context);
  // Reads the fields; an asset holds no scene objects, so object and component
  // references are errors. OnLoaded runs when the record had no errors.
  static void ReadFields(Asset& asset, const nlohmann::json& record, LoadContext& context);
};

}  // namespace Engine
