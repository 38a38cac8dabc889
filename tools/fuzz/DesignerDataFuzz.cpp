// A libFuzzer target for the designer-data readers: each input is the text of
// a designer file, read the way the game and --check-data read one, as a
// template, a scene, a designer asset and the project settings. Any crash,
// sanitizer report, leak or hang is a fault; errors in the text are not.
// Build and run: ./dev fuzz [seconds] (README, developer section).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <cstdio>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Asset.hpp"
#include "Engine/Data/AssetReader.hpp"
#include "Engine/Data/DataLibrary.hpp"
#include "Engine/Data/JsonParse.hpp"
#include "Engine/Data/ObjectReader.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Data/ProjectSettingsReader.hpp"
#include "Engine/Data/SceneReader.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/Scene.hpp"

namespace {

// One headless runtime for the whole run, on the project's own assets, so
// names of templates, assets and files resolve as in the game.
Engine::Runtime& Runtime() {
  static Engine::Runtime* runtime = [] {
    Engine::Debug::SetConsoleEnabled(false);
    Engine::RuntimeOptions options;
    options.assetsDir = QUENLOCK_ASSETS_DIR;
    options.saveDir = ":memory:";
    return new Engine::Runtime(options);  // lives until the process ends
  }();
  return *runtime;
}

void ReadAsEveryKindOfFile(const nlohmann::json& json) {
  Engine::DataLibrary* library = Engine::DataLibrary::Current();
  {
    Engine::DataErrors errors("fuzz/templates/Input.json");
    Engine::LoadContext context{errors, library, {}};
    Engine::ObjectReader(context).ReadTemplate(json, "Input");
  }
  {
    Engine::DataErrors errors("fuzz/scenes/Input.json");
    Engine::LoadContext context{errors, library, {}};
    Engine::SceneReader::Read(json, "Input", -1, context);
  }
  {
    Engine::DataErrors errors("fuzz/data/Input.json");
    Engine::LoadContext context{errors, library, {}};
    if (std::unique_ptr<Engine::Asset> asset = Engine::AssetReader::Make(json, "Input", context))
      Engine::AssetReader::ReadFields(*asset, json, context);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Runtime();
  const std::string text(reinterpret_cast<const char*>(data), size);
  Engine::DataErrors errors("fuzz/Input.json");
  const std::optional<nlohmann::json> json = Engine::JsonParse::Text(text, errors);
  if (!json) return 0;
  Engine::LogCapture log;  // hooks of assets may log; nothing reaches the console
  ReadAsEveryKindOfFile(*json);
  // The project settings reader reads a folder: give it the text as project.json of a scratch one.
  static const std::filesystem::path scratch = [] {
    auto path = std::filesystem::temp_directory_path() / ("quenlock-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                      ("quenlock-fuzz-" + std::to_string(::getpid())),
                                  ec);
    });
    return path;
  }();
  {
    std::FILE* file = std::fopen((scratch / "project.json").c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    Engine::ProjectSettings settings;
    Engine::DataErrors projectErrors("project.json");
    Engine::ProjectSettingsReader::Load(scratch, settings, projectErrors);
  }
  return 0;
}
