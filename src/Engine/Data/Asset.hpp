#pragma once
// Designer assets (wallets, scores, shops, sounds, palettes, settings, ...):
// typed records loaded once by name from assets/, alive for the whole run and
// shared by every scene. Each type registers with ENGINE_REGISTER_ASSET.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "Engine/Core/Macros.hpp"

namespace Engine {

class Fields;

class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& Name() const { return _name; }
  // The designer fields, read from the asset's JSON file.
  virtual void Describe(Fields&) {}
  // Called once after the fields were loaded.
  virtual void OnLoaded() {}

 private:
  friend class AssetReader;
  std::string _name;
};

struct AssetType {
  std::string name;
  std::type_index type;
  std::function<std::unique_ptr<Asset>()> factory;
};

bool RegisterAssetType(AssetType type);
const AssetType* FindAssetType(std::string_view name);

// A designer reference to an asset; assets outlive every scene, so a plain pointer is safe.
template <typename T>
class AssetRef {
 public:
  AssetRef() = default;
  AssetRef(T* asset) : _asset(asset) {}  // NOLINT: converts like a pointer
  T* Get() const { return _asset; }
  T* operator->() const { return _asset; }
  T& operator*() const { return *_asset; }
  explicit operator bool() const { return _asset != nullptr; }
  bool operator==(const AssetRef&) const = default;

 private:
  T* _asset = nullptr;
};

}  // namespace Engine

#define ENGINE_REGISTER_ASSET(Type, Name)                                                           \
  namespace {                                                                                       \
  [[maybe_unused]] const bool ENGINE_CONCAT(registeredAsset, __LINE__) = ::Engine::RegisterAssetType( \
      ::Engine::AssetType{Name, std::type_index(typeid(Type)),                                      \
                          [] { return std::unique_ptr<::Engine::Asset>(std::make_unique<Type>()); }});  \
  }
