/*
 * Looks assets up in the current DataLibrary, giving nullptr when there is none, and logs the
 * error for Load when an asset has another type.
 */
#include "Engine/Core/Quoted.hpp"
#include "Engine/Data/Assets.hpp"

#include <string>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/DataLibrary.hpp"

namespace Engine {

Asset* Assets::Find(std::string_view name) {
  DataLibrary* library = DataLibrary::Current();
  return library ? library->FindAsset(name) : nullptr;
}

void Assets::ReportWrongType(std::string_view name) {
  Debug::LogError("The asset " + Quoted(std::string(name)) + " is not of the type asked for");
}

}  // namespace Engine
