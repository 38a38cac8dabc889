/*
 * Turns draws from one seeded generator into input script text. Script alternates quiet spells
 * with bursts, and a burst strings together gestures that each release what they press. Gestures
 * add their waits to _frames, which Burst resets and Script reads afterwards to know how much has
 * been played. An added or removed draw changes all that follows for a seed.
 */
#include "ChaosScript.hpp"

#include <algorithm>
#include <cstdlib>

namespace Engine::Testing {

namespace {
constexpr int kWidth = 540, kHeight = 960;

// Unset, non-numeric, zero and negative values all fall back to otherwise.
int FromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value && std::atoi(value) > 0 ? std::atoi(value) : otherwise;
}
constexpr const char* kPauseButton = "483 872";  // the start menu's settings button in the same place
}  // namespace

std::string ChaosScript::Point() { return std::to_string(Between(0, kWidth - 1)) + " " + std::to_string(Between(0, kHeight - 1)); }

std::string ChaosScript::Drag() {
  std::string lines = "finger down 7 " + Point() + "\n";
  for (int moves = Between(1, 12); moves > 0; --moves) {
    const int wait = Between(1, 6);
    _frames += wait;
    lines += "wait " + std::to_string(wait) + "\nfinger move 7 " + Point() + "\n";
  }
  return lines + "finger up 7\n";
}

std::string ChaosScript::Tap() {
  const int held = Between(1, 4);
  _frames += held;
  // One tap in five goes to the pause button, which random points would rarely hit.
  return "mouse down " + (Between(0, 4) == 0 ? std::string(kPauseButton) : Point()) + "\nwait " +
         std::to_string(held) + "\nmouse up\n";
}

std::string ChaosScript::Key(const char* name) {
  _frames += 1;
  return std::string("key press ") + name + "\nwait 1\n";
}

std::string ChaosScript::FocusLostAndBack() {
  const int away = Between(1, 90);
  _frames += away;
  return "focus lost\nwait " + std::to_string(away) + "\nfocus gained\n";
}

std::string ChaosScript::Burst() {
  _frames = 0;
  const int length = Between(20, 150);
  std::string lines;
  // The length is checked only between gestures, so a burst may overrun it: 149 frames, then 90
  // out of focus and a pause of 8, make 247.
  while (_frames < length) {
    switch (Between(0, 9)) {
      case 0: case 1: case 2: lines += Drag(); break;
      case 3: case 4: case 5: lines += Tap(); break;
      case 6: lines += Key("Space"); break;
      case 7: lines += Key("Escape"); break;
      case 8: lines += FocusLostAndBack(); break;
      default: break;  // a frame of nothing
    }
    // At least one frame, so the loop advances even when no gesture was drawn.
    const int pause = Between(1, 8);
    _frames += pause;
    lines += "wait " + std::to_string(pause) + "\n";
  }
  return lines;
}

std::string ChaosScript::Script(int frames) {
  std::string script;
  for (int played = 0; played < frames;) {
    const int quiet = QuietFrames();
    script += "wait " + std::to_string(quiet) + "\n" + Burst();
    played += quiet + _frames;
  }
  return script + "quit\n";
}

// Keeps found in front and in order: {7, 40} with a count of 8 gives 7, 40, 1, 2, 3, 4, 5, 6, 8.
std::vector<std::uint32_t> ChaosScript::Seeds(std::vector<std::uint32_t> found, int count) {
  const auto last = static_cast<std::uint32_t>(FromEnvironment("QUENLOCK_CHAOS_SEEDS", count));
  for (std::uint32_t seed = 1; seed <= last; ++seed)
    if (std::find(found.begin(), found.end(), seed) == found.end()) found.push_back(seed);
  return found;
}

int ChaosScript::Frames(int otherwise) { return FromEnvironment("QUENLOCK_CHAOS_FRAMES", otherwise); }

}  // namespace Engine::Testing
