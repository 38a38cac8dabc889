/*
 * Sets up a runtime on one test folder and gathers into one list the errors that its data library
 * and inline JSON produce. The constructor starts the host on the folder, loads the project
 * settings and then installs the sink, so only files the library reads after that are recorded.
 * The two inline readers collect errors of their own under the name inline.json and append them
 * before returning.
 */
#include "DataFixture.hpp"

#include <nlohmann/json.hpp>

#include "Engine/Data/ObjectReader.hpp"
#include "Engine/Data/ProjectSettingsReader.hpp"
#include "Engine/Data/SceneReader.hpp"
#include "Engine/Scene/GameObject.hpp"

namespace DataTest {
namespace {
// Keeps the test host's default options and changes only the assets folder; it is a function
// because the host is built in the constructor's initialiser list.
Engine::RuntimeOptions OptionsFor(const std::string& folder) {
  Engine::RuntimeOptions options = Engine::Testing::TestHost::DefaultOptions();
  options.assetsDir = TestData(folder).string();
  return options;
}

void Keep(std::vector<Engine::DataError>& to, const Engine::DataErrors& from) {
  to.insert(to.end(), from.Items().begin(), from.Items().end());
}
}  // namespace

std::filesystem::path TestData(const std::string& folder) { return std::filesystem::path(QUENLOCK_TEST_DATA) / folder; }

DataFixture::DataFixture(const std::string& folder) : host(OptionsFor(folder)) {
  Engine::DataErrors project(Engine::ProjectSettingsReader::kFileName);
  // Errors of project.json fail the test here and do not enter `errors`, so even the broken folder
  // needs a good project file.
  EXPECT_TRUE(Engine::ProjectSettingsReader::Load(TestData(folder), Engine::ProjectSettings::Current(), project));
  Library().SetErrorSink([this](const Engine::DataErrors& file) { Keep(errors, file); });
}

// The text must be well-formed JSON, as parse throws otherwise; faults of content end up in
// `errors`.
std::unique_ptr<Engine::GameObject> DataFixture::ReadTemplate(const std::string& json) {
  Engine::DataErrors own("inline.json");
  Engine::LoadContext context{own, &Library(), {}};
  std::unique_ptr<Engine::GameObject> root =
      Engine::ObjectReader(context).ReadTemplate(nlohmann::json::parse(json), "Inline");
  Keep(errors, own);
  return root;
}

std::unique_ptr<Engine::Scene> DataFixture::ReadScene(const std::string& json) {
  Engine::DataErrors own("inline.json");
  Engine::LoadContext context{own, &Library(), {}};
  std::unique_ptr<Engine::Scene> scene = Engine::SceneReader::Read(nlohmann::json::parse(json), "Inline", -1, context);
  Keep(errors, own);
  return scene;
}

// File and pointer must be equal, the message only has to contain the text; an empty text matches
// any message.
bool DataFixture::HasError(const std::string& file, const std::string& pointer, const std::string& text) const {
  for (const Engine::DataError& error : errors)
    if (error.file == file && error.pointer == pointer && error.message.find(text) != std::string::npos) return true;
  return false;
}

std::string DataFixture::ErrorList() const {
  std::string list;
  for (const Engine::DataError& error : errors) list += error.ToString() + "\n";
  // Never empty, so a failed assertion that prints it shows plainly that nothing was reported.
  return list.empty() ? "no errors\n" : list;
}

}  // namespace DataTest
