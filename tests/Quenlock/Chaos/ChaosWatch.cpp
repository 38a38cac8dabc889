/*
 * Checks the running game from two sources: state events, which arrive whenever the game changes
 * state, and a poll in Check(), called after each frame. OnGameStateChanged() can't report by
 * itself, so it stores the first bad change in _stateBroken for Check() to return. It also keeps
 * the manager and state seen last, which decide whether LevelTooLong() counts the frame. The log
 * is read forward from _logRead, and its level lines feed the counters.
 */
#include "ChaosWatch.hpp"

#include <glm/vec3.hpp>

#include "Engine/Core/Time.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Tessel/Core/GameManager.hpp"
#include "Tessel/Core/GameStateEvent.hpp"
#include "Tessel/Modules/AskSystem/AskManager.hpp"
#include "Tessel/UI/MenuSystem/Menu.hpp"
#include "Tessel/UI/MenuSystem/MenuManager.hpp"

namespace Chaos {

using Tessel::Core::GameManager;
using Tessel::Core::GameState;

namespace {
std::string Name(GameState state) { return std::string(Tessel::Core::ToString(state)); }
}  // namespace

// Reading starts at the log's present end, so lines written before the watch was made, errors
// included, are not judged.
ChaosWatch::ChaosWatch(const Engine::LogCapture& log) : _log(log), _logRead(log.Entries().size()) {
  Tessel::Core::GameStateEvent::AddListener(this);
  _game = GameManager::Instance();
  if (_game) _state = _game->CurrentState();
}

ChaosWatch::~ChaosWatch() { Tessel::Core::GameStateEvent::RemoveListener(this); }

// PreGame must come from a manager other than the last one seen; InGame must follow PreGame, and a
// result must follow InGame, under the same manager. Win followed by InGame is therefore broken
// even if the manager stays the same. The order is judged against _state, not the old state passed
// in.
void ChaosWatch::OnGameStateChanged(GameState newState, GameState) {
  const GameManager* game = GameManager::Instance();
  const bool newScene = game != _game;
  const bool follows = newState == GameState::PreGame ? newScene
                       : newState == GameState::InGame ? !newScene && _state == GameState::PreGame
                                                       : !newScene && _state == GameState::InGame;
  // Only the first break is kept, since later ones may just follow from it; it is never cleared.
  if (!follows && _stateBroken.empty())
    _stateBroken = "state " + Name(newState) + " after " + Name(_state) + (newScene ? " of another scene" : "");
  _game = game;
  _state = newState;
  if (newState == GameState::PreGame) _levelSeconds = 0.0f;
}

std::string ChaosWatch::Check() {
  // The braced list runs all five checks before the loop looks at any, so the log position and the
  // level's clock move on even when an earlier rule is broken. The order of the list decides which
  // break is named.
  for (std::string broken : {std::string(_stateBroken), LogBroken(), BallOutside(), LevelTooLong(), TimeScaleWrong()})
    if (!broken.empty()) return broken;
  return "";
}

std::string ChaosWatch::BallOutside() const {
  const auto* balls = Quenlock::BallSystem::BallManager::Instance();
  if (!balls) return "";
  for (const Quenlock::BallSystem::Ball* ball : balls->AllBallsInScene()) {
    const glm::vec3 at = ball->Transform().Position();
    if (!balls->IsInsideField({at.x, at.y}))
      return "a ball in play at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + "), outside the field";
  }
  return "";
}

std::string ChaosWatch::LevelTooLong() {
  // A manager that differs from _game means the scene has changed and its PreGame has not been
  // heard yet, so the old level's clock must stand still.
  if (_state != GameState::InGame || GameManager::Instance() != _game) return "";
  _levelSeconds += Engine::Time::DeltaTime();
  if (_levelSeconds <= kMostLevelSeconds) return "";
  return "a level in play for " + std::to_string(_levelSeconds) + " s of game time without a result";
}

std::string ChaosWatch::TimeScaleWrong() const {
  const GameManager* game = GameManager::Instance();
  if (!game) return "";
  const auto* ask = Tessel::Modules::AskSystem::AskManager::Instance();
  const bool frozen = game->IsPaused() || (ask && ask->HoldsTime());
  const float expected = frozen ? 0.0f : 1.0f;
  // An exact comparison works because the scale is expected to be precisely 0 or 1.
  if (Engine::Time::TimeScale() != expected)
    return "time scale " + std::to_string(Engine::Time::TimeScale()) + (frozen ? " while frozen" : " with nothing holding it");
  if (game->IsPaused() && !AMenuIsOpen()) return "paused with no menu open";
  return "";
}

bool ChaosWatch::AMenuIsOpen() {
  auto* menus = Tessel::UI::MenuSystem::MenuManager::Instance();
  // With no menu manager there is nothing to ask, so a pause is not reported as lacking its menu.
  if (!menus) return true;
  for (const char* name : {"Pause", "Settings", "Privacy"}) {
    Tessel::UI::MenuSystem::Menu* menu = nullptr;
    if (menus->TryGetMenu(name, menu) && menu->IsOpen()) return true;
  }
  return false;
}

std::string ChaosWatch::LogBroken() {
  const auto& entries = _log.Entries();
  // A return inside the loop leaves _logRead on the offending line, so another Check() would meet
  // it again.
  for (; _logRead < entries.size(); ++_logRead) {
    const Engine::LogEntry& entry = entries[_logRead];
    if (entry.level == Engine::LogLevel::Error) return "error line: " + entry.message;
    const std::string& line = entry.message;
    if (line.starts_with("Start Level ")) {
      ++_started;
      _resultsOfLevel = 0;
      continue;
    }
    const bool win = line.starts_with("Win Level "), loss = line.starts_with("Lose Level ");
    if (!win && !loss) continue;
    _wins += win ? 1 : 0;
    _losses += loss ? 1 : 0;
    // The first result makes this 1 and passes; a win and then a loss with no "Start Level "
    // between them makes it 2 and is reported.
    if (++_resultsOfLevel > 1) return "a second result for one level: " + line;
  }
  return "";
}

}  // namespace Chaos
