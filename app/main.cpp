// The quenlock executable: reads its options, boots the runtime and runs the game.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Application.hpp"
#include "Engine/Core/Log.hpp"
#include "Engine/Core/Quoted.hpp"
#include "Engine/Data/DataCheck.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Data/ProjectSettingsReader.hpp"
#include "Engine/Data/SceneManager.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Input/InputRecorder.hpp"
#include "Engine/Input/InputScript.hpp"
#include "Engine/Input/ScriptedInput.hpp"
#include "Engine/Render/Renderer.hpp"
#include "Engine/Render/Screenshot.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Quenlock/Autoplay.hpp"

namespace {

constexpr int kRecordingFailed = 3;  // exit status: --record could not write the whole run

struct Options {
  bool headless = false;
  long long frames = -1;
  unsigned seed = 1;
  std::string saveDir;
  std::string script;
  std::string record;
  std::string checkData;
  std::string screenshot;
  bool autoplay = false;
  bool debug = false;
  std::string scene;
};

// An installed game keeps its assets beside itself (bin/../share/quenlock/assets);
// a game run from its build tree reads the source tree's.
std::string AssetsFolder() {
  const std::filesystem::path folder = Engine::Application::ExecutableFolder();
  const std::filesystem::path installed = (folder / QUENLOCK_INSTALLED_ASSETS).lexically_normal();
  std::error_code error;
  if (!folder.empty() && std::filesystem::is_regular_file(installed / "project.json", error)) return installed.string();
  return QUENLOCK_ASSETS_DIR;
}

// Wraps the input's backend in a recorder (owned by the input); null when the file cannot be written.
Engine::InputRecorder* StartRecording(const std::string& path, const Options& options) {
  Engine::Input& input = *Engine::Input::Current();
  std::string header = "recorded with --seed " + std::to_string(options.seed);
  if (!options.scene.empty()) header += " --scene " + options.scene;
  if (options.debug) header += " --debug";
  auto recorder = std::make_unique<Engine::InputRecorder>(input.ReleaseBackend(), path, header);
  Engine::InputRecorder* recording = recorder->IsOpen() ? recorder.get() : nullptr;
  input.SetBackend(std::move(recorder));
  if (!recording) std::fprintf(stderr, "--record: cannot write %s\n", path.c_str());
  return recording;
}

// Lists every error of the designer data under dir; 1 when there is any.
int CheckData(const std::string& dir) {
  Engine::Debug::SetConsoleEnabled(false);  // the report below says it all
  Engine::RuntimeOptions options;
  options.assetsDir = dir;
  options.saveDir = ":memory:";
  Engine::Runtime runtime(options);
  const Engine::DataCheckReport report = Engine::DataCheck::Run(dir);
  for (const Engine::DataError& error : report.errors) std::fprintf(stderr, "%s\n", error.ToString().c_str());
  std::printf("%s: %s\n", dir.c_str(), report.Summary().c_str());
  return report.errors.empty() ? 0 : 1;
}

bool LoadProjectSettings(const std::string& dir) {
  Engine::DataErrors errors(Engine::ProjectSettingsReader::kFileName);
  if (Engine::ProjectSettingsReader::Load(dir, Engine::ProjectSettings::Current(), errors)) return true;
  errors.Log();
  return false;
}

// A scene asked for with --scene must be in the build list; else says which are.
bool IsBuildScene(const std::string& scene) {
  const std::vector<std::string>& scenes = Engine::ProjectSettings::Current().scenes;
  if (std::find(scenes.begin(), scenes.end(), scene) != scenes.end()) return true;
  std::string list;
  for (const std::string& name : scenes) list += (list.empty() ? "" : ", ") + name;
  std::fprintf(stderr, "--scene: %s is not in the build list (%s)\n", Engine::Quoted(scene).c_str(), list.c_str());
  return false;
}

// Build scene 0 always loads first: its root object boots the kit. A named
// scene then replaces it before the first frame, so the splash never starts.
bool LoadFirstScenes(const std::string& scene) {
  Engine::SceneManager& scenes = Engine::SceneManager::Get();
  if (!scenes.LoadScene(0)) return false;
  return scene.empty() || scene == Engine::ProjectSettings::Current().scenes.front() || scenes.LoadScene(scene);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Quenlock: a brick-breaker"};
  Options options;
  cli.add_flag("--headless", options.headless, "Run offscreen with a fixed frame time");
  cli.add_option("--frames", options.frames, "Stop after this many frames")
      ->check(CLI::Validator(
          [](const std::string& value) {
            return !value.empty() && value[0] != '-' ? std::string() : "must be 0 or more";
          },
          "N >= 0"));
  cli.add_option("--seed", options.seed, "Seed of the random generator");
  cli.add_option("--save-dir", options.saveDir, "Folder of the save database (default: the player's data folder)");
  cli.add_option("--script", options.script, "Drive the input from this script (docs/script-format.md)");
  cli.add_option("--record", options.record, "Write the input of this run to FILE as a script that --script replays");
  CLI::Option* checkData = cli.add_option("--check-data", options.checkData,
                                          "Check every designer file under DIR (default: assets) and exit")
                               ->expected(0, 1);
  cli.add_flag("--autoplay", options.autoplay, "Let a bot drive the paddle (demos and tests)");
  cli.add_flag("--debug", options.debug, "Turn on the kit's debug lines, debug keys and debug card for this run");
  cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame to this file at the end");
  cli.add_option("--scene", options.scene, "Start on this scene of the build list, once the first scene has booted the kit");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    cli.exit(e);
    return 2;
  }

  const std::string assets = AssetsFolder();
  if (checkData->count() > 0) return CheckData(options.checkData.empty() ? assets : options.checkData);

  std::vector<Engine::ScriptStep> script;
  std::string scriptError;
  if (!options.script.empty() && !Engine::InputScript::TryLoad(options.script, script, scriptError)) {
    std::fprintf(stderr, "%s\n", scriptError.c_str());
    return 2;
  }

  if (!LoadProjectSettings(assets)) return 1;
  if (!options.scene.empty() && !IsBuildScene(options.scene)) return 2;
  Engine::RuntimeOptions runtimeOptions;
  runtimeOptions.fixedDeltaTime = Engine::ProjectSettings::Current().fixedDeltaTime;
  runtimeOptions.headless = options.headless;
  runtimeOptions.seed = options.seed;
  runtimeOptions.assetsDir = assets;
  runtimeOptions.fixedFrameTime = !options.record.empty();  // so a headless replay takes the same steps
  runtimeOptions.saveDir = options.saveDir;
  runtimeOptions.debug = options.debug;
  Engine::Runtime runtime(runtimeOptions);
  if (options.headless) Engine::Debug::Log("Running headless");
  if (Engine::Renderer* renderer = Engine::Renderer::Current()) renderer->SetWindowTitle("Quenlock");
  if (!options.script.empty())
    Engine::Input::Current()->SetBackend(std::make_unique<Engine::ScriptedInput>(std::move(script)));
  Engine::InputRecorder* recording = nullptr;
  if (!options.record.empty() && !(recording = StartRecording(options.record, options))) return 2;
  // A script's "screenshot FILE" is served by the renderer, with the frame it runs in.
  if (!LoadFirstScenes(options.scene)) return 1;
  if (options.autoplay) Quenlock::Autoplay::Start();
  const long long frames = runtime.Run(options.frames);
  Engine::Debug::Log("Ran " + std::to_string(frames) + " frames");
  if (!options.screenshot.empty()) Engine::Screenshot::Save(options.screenshot);  // prints its path
  // A recording cut short (a full disk) is no replay of this run.
  if (recording && !recording->Finish()) return kRecordingFailed;
  return 0;
}
