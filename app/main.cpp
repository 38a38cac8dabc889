// The quenlock executable: reads its options, boots the runtime and runs the game.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.hpp"
#include "Engine/Input/Input.hpp"
#include "Engine/Input/InputScript.hpp"
#include "Engine/Input/ScriptedInput.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace {

struct Options {
  bool headless = false;
  long long frames = -1;
  unsigned seed = 1;
  std::string saveDir;
  std::string script;
};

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
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    cli.exit(e);
    return 2;
  }

  std::vector<Engine::ScriptStep> script;
  std::string scriptError;
  if (!options.script.empty() && !Engine::InputScript::TryLoad(options.script, script, scriptError)) {
    std::fprintf(stderr, "%s\n", scriptError.c_str());
    return 2;
  }

  Engine::RuntimeOptions runtimeOptions;
  runtimeOptions.headless = options.headless;
  runtimeOptions.seed = options.seed;
  runtimeOptions.assetsDir = QUENLOCK_ASSETS_DIR;
  runtimeOptions.saveDir = options.saveDir;
  Engine::Runtime runtime(runtimeOptions);
  if (options.headless) Engine::Debug::Log("Running headless");
  if (!options.script.empty())
    Engine::Input::Current()->SetBackend(std::make_unique<Engine::ScriptedInput>(std::move(script)));
  const long long frames = runtime.Run(options.frames);
  Engine::Debug::Log("Ran " + std::to_string(frames) + " frames");
  return 0;
}
