/*
 * Judges a file name from designer data in steps: empty name, path inside the assets folder, file
 * present, image size, and last the content check for its kind. The first step that fails adds one
 * error at the pointer and ends the check. Content checks sit in one table that SetContentCheck
 * fills and Check reads.
 */
#include "Engine/Data/AssetFileCheck.hpp"

#include <filesystem>

#include "Engine/Core/ImageFileSize.hpp"
#include "Engine/Data/AssetPath.hpp"
#include "Engine/Data/DataLibrary.hpp"

namespace Engine {
namespace {
const char* Noun(AssetFile kind) {
  switch (kind) {
    case AssetFile::Image: return "image";
    case AssetFile::Sound: return "sound";
    case AssetFile::Font: return "font";
    case AssetFile::None: break;
  }
  return "file";
}
}  // namespace

bool AssetFileCheck::Check(const std::string& name, AssetFileRule rule, const std::string& pointer,
                           LoadContext& context) {
  if (rule.kind == AssetFile::None) return true;
  const std::string noun = Noun(rule.kind);
  if (name.empty()) {
    if (!rule.required) return true;
    context.errors.Add(pointer, "missing " + noun + ": expected the path of a file under assets/");
    return false;
  }
  if (!context.library) return true;
  const auto file = AssetPath::Resolve(context.library->Root(), name);
  if (!file) {
    context.errors.Add(pointer, "the " + noun + " " + Quoted(name) + " escapes assets/");
    return false;
  }
  // With an error_code, a lookup that fails counts as a missing file instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*file, ec)) {
    if (!context.library->ChecksFiles()) return true;
    context.errors.Add(pointer, "dangling reference " + Quoted(name) + ": there is no such " + noun + " under assets/");
    return false;
  }
  if (rule.kind == AssetFile::Image) {
    if (const std::string tooLarge = ImageFileSizeError(file->string()); !tooLarge.empty()) {
      context.errors.Add(pointer, "out of range: " + tooLarge);
      return false;
    }
  }
  const ContentCheck content = ContentCheckOf(rule.kind);
  // A kind for which no content check was set has a null pointer here and passes.
  if (!context.library->ChecksFiles() || !content) return true;
  const std::string unreadable = content(file->string());
  if (unreadable.empty()) return true;
  context.errors.Add(pointer, "wrong kind: " + Quoted(name) + " is not a readable " + noun + " (" + Quoted(unreadable) + ")");
  return false;
}

// The enum value is the index, so it must stay below 4. As a local static, the table is ready even
// for calls made during static initialisation.
AssetFileCheck::ContentCheck& AssetFileCheck::ContentCheckOf(AssetFile kind) {
  static ContentCheck checks[4] = {};
  return checks[static_cast<int>(kind)];
}

bool AssetFileCheck::SetContentCheck(AssetFile kind, ContentCheck check) {
  ContentCheckOf(kind) = check;
  return true;
}

}  // namespace Engine
