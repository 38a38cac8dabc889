#pragma once
// A player who does not play by the rules, as input script lines
// (docs/script-format.md) on the 540 x 960 screen, drawn from a seed: bursts
// of drags and taps anywhere (buttons included), Space, Escape, focus lost
// and gained and the pause button, with quiet spells between them in which
// the bot (--autoplay) has the paddle. The same seed gives the same lines.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace Engine::Testing {

class ChaosScript {
 public:
  explicit ChaosScript(std::uint32_t seed) : _random(seed) {}

  // One burst of input, about 20 to 150 frames long, that ends with no finger,
  // button or key held and the application in focus.
  std::string Burst();
  // Frames to leave to the bot before the next burst.
  int QuietFrames() { return Between(240, 900); }
  // Bursts and quiet spells, then `quit`, for a run of about `frames` frames.
  std::string Script(int frames);

  // The seeds to play: `found` (seeds that once found a fault), then 1 to
  // QUENLOCK_CHAOS_SEEDS (by default 1 to `count`), each once.
  static std::vector<std::uint32_t> Seeds(std::vector<std::uint32_t> found, int count);
  // QUENLOCK_CHAOS_FRAMES, or `otherwise`.
  static int Frames(int otherwise);

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
  std::string Point();
  std::string Drag();
  std::string Tap();
  std::string Key(const char* name);
  std::string FocusLostAndBack();

  std::mt19937 _random;
  int _frames = 0;  // of the burst being drawn
};

}  // namespace Engine::Testing
