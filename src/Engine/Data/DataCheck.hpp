#pragma once
// Loads every designer file under an assets folder and gathers every error:
// project.json first (its settings become current, since objects are checked
// against its tags and layers; a project.json with errors is all the report
// holds), then data/, templates/ and scenes/, and any other JSON file for
// well-formedness. Identifiers that files name are looked up at the end. Error lines that asset hooks write to
// the log while a file is read count as errors of that file.
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Data/DataErrors.hpp"

namespace Engine {

struct DataCheckReport {
  std::vector<DataError> errors;
  int scenes = 0, templates = 0, assets = 0, otherFiles = 0;
  // "checked 2 scenes, 3 templates, 1 asset, 0 other JSON files and project.json: no errors"
  std::string Summary() const;
};

class DataCheck {
 public:
  static DataCheckReport Run(const std::filesystem::path& root);
};

}  // namespace Engine
