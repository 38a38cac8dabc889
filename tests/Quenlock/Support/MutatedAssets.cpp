#include "MutatedAssets.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Engine/Data/ProjectSettings.hpp"
#include "ProjectSettingsGuard.hpp"
#include "TestHost.hpp"

namespace Mutations {
namespace fs = std::filesystem;

MutatedAssets::MutatedAssets() : _root(_folder.Path() / "assets") {
  fs::copy(QUENLOCK_ASSETS_DIR, _root, fs::copy_options::recursive);
}

void MutatedAssets::Apply(const Mutation& mutation) {
  const fs::path file = _root / mutation.file;
  std::ifstream in(file);
  nlohmann::json json = nlohmann::json::parse(in);
  const nlohmann::json::json_pointer pointer(mutation.pointer);
  // Fails loudly when the real file changed under the table: the case would test nothing.
  if (!json.contains(pointer) && !json.contains(pointer.parent_pointer()))
    throw std::runtime_error(mutation.file + " has nothing at " + mutation.pointer);
  json[pointer] = mutation.value;
  std::ofstream(file) << json.dump(2);
}

void MutatedAssets::WriteFile(const std::string& file, const std::string& bytes) {
  fs::create_directories((_root / file).parent_path());
  std::ofstream(_root / file, std::ios::binary) << bytes;
}

Engine::DataCheckReport MutatedAssets::Check() const {
  // As `quenlock --check-data DIR` runs it: in a runtime on that folder.
  Engine::RuntimeOptions options = Engine::Testing::TestHost::DefaultOptions();
  options.assetsDir = _root.string();
  Engine::Testing::TestHost host(options);
  const Engine::Testing::ProjectSettingsGuard settings;
  return Engine::DataCheck::Run(_root);
}

}  // namespace Mutations
