/*
 * Turns a JSON record into an asset through the type registry. Make must succeed before ReadFields
 * is called on the same record, because ReadFields takes "type" as a present string without
 * testing it again.
 */
#include "Engine/Data/AssetReader.hpp"

#include "Engine/Data/Asset.hpp"
#include "Engine/Data/JsonFieldReader.hpp"

namespace Engine {

std::unique_ptr<Asset> AssetReader::Make(const nlohmann::json& record, std::string name, LoadContext& context) {
  const std::string* type = JsonFieldReader::StringAt(record, "type");
  if (!type) {
    context.errors.Add("", "wrong kind: expected an asset record { \"type\": \"Dotted.Name\", fields... }");
    return nullptr;
  }
  const AssetType* registered = FindAssetType(*type);
  if (!registered) {
    context.errors.Add("/type", "unknown type " + Quoted(*type));
    return nullptr;
  }
  std::unique_ptr<Asset> asset = registered->factory();
  asset->_name = std::move(name);
  return asset;
}

void AssetReader::ReadFields(Asset& asset, const nlohmann::json& record, LoadContext& context) {
  // The context may already hold errors from elsewhere, so only an increase counts against this
  // record.
  const std::size_t errorsBefore = context.errors.Count();
  JsonFieldReader reader(record, "", context, {"type"});
  asset.Describe(reader);
  reader.ReportUnknownKeys(record["type"].get<std::string>());
  // References gathered while reading become errors here, before the count is compared, so they
  // also hold back OnLoaded.
  for (const PendingReference& reference : context.references)
    context.errors.Add(reference.pointer, "wrong kind: an asset cannot refer to scene objects or components");
  context.references.clear();
  if (context.errors.Count() == errorsBefore) asset.OnLoaded();
}

}  // namespace Engine
