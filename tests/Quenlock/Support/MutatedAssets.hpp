#pragma once
// A copy of the project's assets folder with some designer values changed, as
// a designer's slip would change them: the value at a JSON pointer of one
// file set to another, or a file's bytes replaced. The copy is checked as
// `--check-data` checks it, or played from.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Data/DataCheck.hpp"
#include "TempFolder.hpp"

namespace Mutations {

struct Mutation {
  std::string file;     // inside assets/: "data/Items/Balls/Ruby.json"
  std::string pointer;  // "/cost"; a pointer one past a list's end adds to it
  nlohmann::json value;
};

class MutatedAssets {
 public:
  MutatedAssets();
  const std::filesystem::path& Root() const { return _root; }

  void Apply(const Mutation& mutation);
  void WriteFile(const std::string& file, const std::string& bytes);
  // The data check of the copy in a runtime of its own, with the project
  // settings as they were before. Call it with no other runtime alive.
  Engine::DataCheckReport Check() const;

 private:
  Engine::Testing::TempFolder _folder;
  std::filesystem::path _root;
};

}  // namespace Mutations
