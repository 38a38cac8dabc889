/*
 * Loads the project file into a copy of the settings and hands the copy over once it proves free
 * of errors. The keys first go into a flat struct seeded from the current settings, where scenes,
 * names and values are checked. After that the layers are copied, and then the collision pairs are
 * applied, because the pairs are looked up by layer name. Errors are collected along the way, so
 * one run can report several of them.
 */
#include "Engine/Core/Quoted.hpp"
#include "Engine/Data/ProjectSettingsReader.hpp"

#include <algorithm>
#include <unordered_set>

#include "Engine/Data/DataFiles.hpp"
#include "Engine/Data/JsonFieldReader.hpp"
#include "Engine/Data/JsonPointer.hpp"
#include "Engine/Tween/Ease.hpp"

namespace Engine {
namespace fs = std::filesystem;
namespace {

// The file's keys, read like designer fields.
struct ProjectFile {
  std::vector<std::string> scenes, layers, tags;
  std::vector<std::vector<std::string>> ignoredCollisions;
  float fixedDeltaTime;
  glm::vec2 gravity, referenceResolution;
  std::string defaultEase, fontPath;

  // Seeds the fields with the values in force, and cuts the 32 layer slots after the last named
  // one: the defaults give a single entry, "Default".
  explicit ProjectFile(const ProjectSettings& s)
      : scenes(s.scenes),
        layers(s.layers.begin(), s.layers.end()),
        tags(s.tags),
        fixedDeltaTime(s.fixedDeltaTime),
        gravity(s.gravity),
        referenceResolution(s.referenceResolution),
        defaultEase(s.defaultEase),
        fontPath(s.fontPath) {
    while (!layers.empty() && layers.back().empty()) layers.pop_back();
  }
  void Describe(Fields& f) {
    f.Field("scenes", scenes);
    f.Field("layers", layers);
    f.Field("tags", tags);
    f.Field("ignoredCollisions", ignoredCollisions);
    f.Field("fixedDeltaTime", fixedDeltaTime, Range{0.0, 1.0, true});  // seconds
    f.Field("gravity", gravity);
    f.Field("referenceResolution", referenceResolution, Range::Above(0));
    f.Field("defaultEase", defaultEase);
    f.Field("fontPath", fontPath);
  }
};

// Names of one list must differ; empty names (unused layers) may repeat.
void CheckUnique(const std::vector<std::string>& names, const char* key, DataErrors& errors) {
  // The first use of a name is accepted and each repeat is reported at its own index, so three
  // equal names give two errors.
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty() && !seen.insert(names[i]).second)
      errors.Add(JsonPointer::Append(JsonPointer::Append("", key), i), "duplicate id " + Quoted(names[i]));
}

// A name that Resolve rejects has no path and so skips the file check. The error code keeps a
// failing file query from throwing; it counts as a missing file.
void CheckScenes(const fs::path& root, const ProjectFile& file, DataErrors& errors) {
  CheckUnique(file.scenes, "scenes", errors);
  for (std::size_t i = 0; i < file.scenes.size(); ++i) {
    const std::string at = JsonPointer::Append("/scenes", i);
    const auto path = DataFiles::Resolve(root, DataFiles::kSceneFolder, file.scenes[i], errors, at);
    std::error_code ec;
    if (path && !fs::is_regular_file(*path, ec))
      errors.Add(at, "dangling reference " + Quoted(file.scenes[i]) + ": there is no scenes/" + file.scenes[i] + ".json");
  }
}

// Looks names up in the settings being filled, so their layers must be in place. With "Ball" as
// layer 2, the pair ["Ball", "Ball"] clears bit 2 of row 2, turning 0xFFFFFFFF into 0xFFFFFFFB. An
// empty name counts as unknown, and when both names are unknown only the first is reported.
void ApplyCollisions(const ProjectFile& file, ProjectSettings& settings, DataErrors& errors) {
  for (std::size_t i = 0; i < file.ignoredCollisions.size(); ++i) {
    const auto& pair = file.ignoredCollisions[i];
    const std::string at = JsonPointer::Append("/ignoredCollisions", i);
    if (pair.size() != 2) {
      errors.Add(at, "wrong kind: expected a pair of layer names [\"A\", \"B\"]");
      continue;
    }
    const int a = settings.LayerIndex(pair[0]), b = settings.LayerIndex(pair[1]);
    if (a < 0 || b < 0) errors.Add(at, "unknown layer " + Quoted(pair[a < 0 ? 0 : 1]));
    else settings.SetLayersCollide(a, b, false);
  }
}

// The tweens keep their own copy of the project's ease: they are made by the thousand.
void HandDefaultEase(const std::string& name) {
  Ease ease = Ease::OutQuad;
  TryParseEase(name, ease);  // checked before the settings were taken
  SetDefaultEase(ease);
}

void CheckValues(const ProjectFile& file, DataErrors& errors) {
  Ease ease;
  if (!TryParseEase(file.defaultEase, ease))
    errors.Add("/defaultEase", "unknown enum member " + Quoted(file.defaultEase) + "; expected an ease name");
  if (file.layers.size() > 32) errors.Add("/layers", "wrong kind: expected at most 32 layer names");
}
}  // namespace

bool ProjectSettingsReader::Load(const fs::path& root, ProjectSettings& settings, DataErrors& errors) {
  // The caller's list may already hold errors, so success is judged by growth of the count, not by
  // an empty list.
  const std::size_t errorsBefore = errors.Count();
  const std::optional<nlohmann::json> json = DataFiles::ReadJson(root / kFileName, errors);
  if (!json) return false;
  if (!json->is_object()) {
    errors.Add("", "wrong kind: expected an object of project settings");
    return false;
  }
  ProjectSettings read = settings;
  ProjectFile file(read);
  LoadContext context{errors, nullptr, {}};
  JsonFieldReader reader(*json, "", context);
  file.Describe(reader);
  reader.ReportUnknownKeys("the project settings");
  CheckScenes(root, file, errors);
  CheckUnique(file.layers, "layers", errors);
  CheckUnique(file.tags, "tags", errors);
  CheckValues(file, errors);
  // Must come before the layers are copied: a list of 33 names would run past the 32 slots.
  if (errors.Count() != errorsBefore) return false;
  read.scenes = file.scenes;
  read.layers = {};
  std::copy(file.layers.begin(), file.layers.end(), read.layers.begin());
  read.tags = file.tags;
  // Starts again from all layers colliding, so pairs ignored by an earlier load do not linger.
  read.collides = ProjectSettings().collides;
  ApplyCollisions(file, read, errors);
  read.fixedDeltaTime = file.fixedDeltaTime;
  read.gravity = file.gravity;
  read.referenceResolution = file.referenceResolution;
  read.defaultEase = file.defaultEase;
  read.fontPath = file.fontPath;
  // Catches what the collision pairs added after the first check.
  if (errors.Count() != errorsBefore) return false;
  settings = std::move(read);
  // Compared by address, so loading into a separate settings object leaves the tweens' ease alone.
  if (&settings == &ProjectSettings::Current()) HandDefaultEase(settings.defaultEase);
  return true;
}

}  // namespace Engine
