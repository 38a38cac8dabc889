#pragma once
// Designer assets by name: Assets::Load<TesselSettings>("Settings") reads
// data/Settings.json on first use and gives the same asset every time after,
// for the whole run, to every scene. A missing asset is empty and logs
// nothing (the caller decides what to say); a broken one logs its errors once.
#include <string_view>

#include "Engine/Data/Asset.hpp"

namespace Engine {

class Assets {
 public:
  template <typename T>
  static T* Load(std::string_view name) {
    Asset* asset = Find(name);
    T* typed = dynamic_cast<T*>(asset);
    if (asset && !typed) ReportWrongType(name);
    return typed;
  }
  // The asset of any type, or nullptr.
  static Asset* Find(std::string_view name);

 private:
  static void ReportWrongType(std::string_view name);
};

}  // namespace Engine
