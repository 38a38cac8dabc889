/*
 * Reads the designer files below a root in a fixed order and gathers their errors into one report.
 * Checker::Run loads project.json and stops there if that fails; then come assets, templates,
 * scenes and the remaining JSON files, and last the dangling identifiers. Errors reach the report
 * in three ways: through the library's sink, from a DataErrors made for the file at hand, and from
 * error lines caught in the log.
 */
#include "Engine/Data/DataCheck.hpp"

#include <algorithm>
#include <functional>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/DataFiles.hpp"
#include "Engine/Data/DataLibrary.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Data/ProjectSettingsReader.hpp"
#include "Engine/Data/SceneReader.hpp"
#include "Engine/Scene/Scene.hpp"

namespace Engine {
namespace fs = std::filesystem;
namespace {
void Append(std::vector<DataError>& to, const DataErrors& from) {
  to.insert(to.end(), from.Items().begin(), from.Items().end());
}

std::string Counted(int count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Every .json file below root, sorted, so reports read the same on every run.
std::vector<fs::path> JsonFiles(const fs::path& root) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

// "templates/Bricks/Red.json" in folder "templates" -> "Bricks/Red"; empty when elsewhere.
std::string NameIn(const std::string& relative, const std::string& folder) {
  // The slash keeps a folder such as "templates2" from matching "templates".
  const std::string prefix = folder + "/";
  if (relative.rfind(prefix, 0) != 0) return {};
  // The 5 is the length of ".json", which JsonFiles has made sure of: "templates/Bricks/Red.json"
  // has 25 characters, and taking off 10 and 5 leaves the 10 of "Bricks/Red".
  return relative.substr(prefix.size(), relative.size() - prefix.size() - 5);
}

// Good for one Run, which moves the report out. The library lives as long as the Checker, so a
// file already read because another named it is not read again.
class Checker {
 public:
  explicit Checker(const fs::path& root) : _root(root), _library(root) {
    // The sink holds this, so a Checker must not be copied or moved once built.
    _library.SetErrorSink([this](const DataErrors& errors) { Append(_report.errors, errors); });
    _library.SetChecksFiles(true);
  }

  DataCheckReport Run() {
    DataErrors project(ProjectSettingsReader::kFileName);
    // Every other file is judged by the project's tags and layers: without
    // them each would only repeat project.json's fault, once per tag and layer.
    if (!ProjectSettingsReader::Load(_root, ProjectSettings::Current(), project)) {
      Append(_report.errors, project);
      return std::move(_report);
    }
    // The game starts with build scene 0: a project without one cannot start.
    if (ProjectSettings::Current().scenes.empty())
      project.Add("/scenes", "missing scene: the build list needs at least the first scene");
    Append(_report.errors, project);
    const std::vector<fs::path> files = JsonFiles(_root);
    // The folder is the outer loop, so each file is offered three times and CheckIn takes it only
    // for its own folder.
    for (const char* folder : {DataFiles::kAssetFolder, DataFiles::kTemplateFolder, DataFiles::kSceneFolder})
      for (const fs::path& file : files) CheckIn(file, folder);
    for (const fs::path& file : files) CheckOther(file);
    // Only now has every file given its identifiers.
    const std::vector<DataError> dangling = _library.Ids().Dangling();
    _report.errors.insert(_report.errors.end(), dangling.begin(), dangling.end());
    return std::move(_report);
  }

 private:
  void CheckIn(const fs::path& file, const std::string& folder) {
    const std::string relative = DataFiles::Relative(_root, file);
    const std::string name = NameIn(relative, folder);
    if (name.empty()) return;
    WithLogCaught(relative, [&] {
      if (folder == DataFiles::kAssetFolder) {
        ++_report.assets;
        // The returned pointer is not needed, since errors in the file arrive through the sink.
        _library.FindAsset(name);
      } else if (folder == DataFiles::kTemplateFolder) {
        ++_report.templates;
        _library.FindTemplate(name);
      } else {
        ++_report.scenes;
        CheckScene(file, relative, name);
      }
    });
  }

  // Scenes are read straight from their file, not through the library, so their errors are
  // collected here. The context still carries the library, so that names in the scene can be
  // looked up.
  void CheckScene(const fs::path& file, const std::string& relative, const std::string& name) {
    DataErrors errors(relative);
    if (auto json = DataFiles::ReadJson(file, errors)) {
      LoadContext context{errors, &_library, {}};
      SceneReader::Read(*json, name, -1, context);
    }
    Append(_report.errors, errors);
  }

  void CheckOther(const fs::path& file) {
    const std::string relative = DataFiles::Relative(_root, file);
    if (relative == ProjectSettingsReader::kFileName) return;
    for (const char* folder : {DataFiles::kAssetFolder, DataFiles::kTemplateFolder, DataFiles::kSceneFolder})
      if (!NameIn(relative, folder).empty()) return;
    ++_report.otherFiles;
    DataErrors errors(relative);
    DataFiles::ReadJson(file, errors);
    Append(_report.errors, errors);
  }

  // The capture is installed only while check runs. Error lines logged by a file that is first
  // read because this one names it are booked under this one too; warnings are ignored.
  void WithLogCaught(const std::string& relative, const std::function<void()>& check) {
    LogCapture log;
    check();
    for (const LogEntry& entry : log.Entries())
      if (entry.level == LogLevel::Error) _report.errors.push_back({relative, "", entry.message});
  }

  fs::path _root;
  DataLibrary _library;
  DataCheckReport _report;
};
}  // namespace

// When project.json has errors the counts are still 0, as in "checked 0 scenes, 0 templates, 0
// assets, 0 other JSON files and project.json: 2 errors".
std::string DataCheckReport::Summary() const {
  const std::string checked = "checked " + Counted(scenes, "scene") + ", " + Counted(templates, "template") + ", " +
                              Counted(assets, "asset") + ", " + Counted(otherFiles, "other JSON file") +
                              " and project.json: ";
  return checked + (errors.empty() ? "no errors" : Counted(static_cast<int>(errors.size()), "error"));
}

DataCheckReport DataCheck::Run(const fs::path& root) { return Checker(root).Run(); }

}  // namespace Engine
