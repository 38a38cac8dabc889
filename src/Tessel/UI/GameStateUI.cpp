/*
 * Turns game state changes and pause actions into open and close calls on the menu registry,
 * listening only while the component is enabled. The event handlers go through TryOpen and
 * TryClose, which ask Registry() for the registry to use and do nothing when there is none. Beside
 * that, a routine begun in OnStart reads menu pictures ahead of time. It shares the counter
 * _menusPreloaded with the InGame case, so whichever comes first takes the next menu and none is
 * taken twice.
 */
#include "Tessel/UI/GameStateUI.hpp"

#include <iterator>

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Quoted.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/UI/GraphicsPreload.hpp"
#include "Tessel/Core/GameActionEvent.hpp"
#include "Tessel/Core/GameStateEvent.hpp"

ENGINE_REGISTER_COMPONENT(Tessel::UI::GameStateUI, "Tessel.UI.GameStateUI", 0)

namespace Tessel::UI {

using Core::GameAction;
using Core::GameState;

void GameStateUI::OnEnable() {
  Core::GameStateEvent::AddListener(this);
  Core::GameActionEvent::AddListener(this);
}

void GameStateUI::OnDisable() {
  Core::GameStateEvent::RemoveListener(this);
  Core::GameActionEvent::RemoveListener(this);
}

void GameStateUI::OnStart() {
  _menuManager = IMenuRegistry::Instance();
  // Set only after _menuManager is filled: from here on Registry() trusts the stored reference
  // instead of looking the registry up.
  _started = true;
  WarnAboutMissingMenus();
  StartRoutine(PreloadMenuPictures());
}

// The menus that open in the middle of play find their pictures read: one
// menu a frame once the scene's first frames are shown, while the level
// waits for the player, and what is left when the game starts.
Engine::Routine GameStateUI::PreloadMenuPictures() {
  co_await Engine::NextFrame();
  while (_menusPreloaded < std::size(kPreloadedMenus)) {
    co_await Engine::NextFrame();
    PreloadNextMenu();
  }
}

void GameStateUI::PreloadNextMenu() {
  // The routine checks the counter before its wait, and the InGame case may use up the list during
  // that wait, so the check is needed again here.
  if (_menusPreloaded >= std::size(kPreloadedMenus)) return;
  // The counter moves on even when the menu is missing, which is what lets both loops over it end.
  const std::string_view name = kPreloadedMenus[_menusPreloaded++];
  if (Engine::GameObject* menu = _menuManager ? _menuManager->MenuObject(name) : nullptr)
    Engine::PreloadPictures(*menu);
}

// A state change can arrive before OnStart, when _menuManager is still empty. After OnStart a
// registry created later is not picked up.
IMenuRegistry* GameStateUI::Registry() const { return _started ? _menuManager.Get() : IMenuRegistry::Instance(); }

void GameStateUI::TryOpen(std::string_view menuName) const {
  if (IMenuRegistry* registry = Registry()) registry->TryOpen(menuName);
}

void GameStateUI::TryClose(std::string_view menuName) const {
  if (IMenuRegistry* registry = Registry()) registry->TryClose(menuName);
}

// Once, at load: the follower would otherwise fail silently every time.
void GameStateUI::WarnAboutMissingMenus() const {
  if (!_menuManager) {
    Engine::Debug::LogWarning("GameStateUI: the scene has no MenuManager; menus will not follow the game", &GameObject());
    return;
  }
  std::string missing;
  for (std::string_view name : kMenuNames)
    if (!_menuManager->MenuObject(name)) missing += (missing.empty() ? "" : ", ") + Engine::Quoted(name);
  if (!missing.empty())
    Engine::Debug::LogWarning("GameStateUI: the scene has no menu named " + missing + "; those screens will not show",
                              &GameObject());
}

void GameStateUI::OnGameStateChanged(GameState newState, GameState) {
  switch (newState) {
    case GameState::None: return;
    case GameState::PreGame: return TryOpen("Start");
    case GameState::InGame:
      // Before OnStart the stored registry is empty, and the loop would count the menus off
      // without reading a picture; the routine then does the work later.
      if (_started)
        while (_menusPreloaded < std::size(kPreloadedMenus)) PreloadNextMenu();
      TryClose("Start");
      return TryOpen("Game");
    case GameState::Win:
      TryClose("Game");
      StartRoutine(OpenMenuAfter("Win"));
      return;
    case GameState::Lose:
      TryClose("Game");
      StartRoutine(OpenMenuAfter("Lose"));
      return;
  }
}

void GameStateUI::OnGameAction(GameAction action) {
  if (action == GameAction::Pause) TryOpen("Pause");
  else if (action == GameAction::UnPause) TryClose("Pause");
}

// The name is taken by value because the routine outlives the call that starts it; a view of the
// caller's temporary string would dangle after the wait.
Engine::Routine GameStateUI::OpenMenuAfter(std::string menuName, float delay) {
  co_await Engine::WaitRealSeconds(delay);
  TryOpen(menuName);
}

}  // namespace Tessel::UI
