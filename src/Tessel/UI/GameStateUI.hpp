#pragma once
// Opens and closes the standard menus of a level as the game goes: "Start" in
// pre-game, "Game" while playing, "Win" or "Lose" 0.5 s of real time after
// the result, "Pause" while paused. It takes the scene's menu registry on its
// first frame (a change heard before that uses the registry there is) and
// warns once, then, about any of the five menus the scene lacks. The menus
// that open in the middle of play have their pictures read in the frames
// after the scene's first, one a frame, or when the game starts if sooner.
#include <string>
#include <string_view>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Tessel/Core/IGameActionListener.hpp"
#include "Tessel/Core/IGameStateListener.hpp"
#include "Tessel/UI/IMenuRegistry.hpp"

namespace Tessel::UI {

class GameStateUI : public Engine::Component, public Core::IGameStateListener, public Core::IGameActionListener {
 public:
  static constexpr std::string_view kMenuNames[] = {"Start", "Game", "Win", "Lose", "Pause"};
  // The menus that open in the middle of play: their pictures are read before.
  static constexpr std::string_view kPreloadedMenus[] = {"Win", "Lose", "Pause"};

  void OnGameStateChanged(Core::GameState newState, Core::GameState oldState) override;
  void OnGameAction(Core::GameAction action) override;
  // Opens the menu after delay real seconds, unless this follower goes away first.
  Engine::Routine OpenMenuAfter(std::string menuName, float delay = 0.5f);

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  IMenuRegistry* Registry() const;
  void TryOpen(std::string_view menuName) const;
  void TryClose(std::string_view menuName) const;
  void WarnAboutMissingMenus() const;
  Engine::Routine PreloadMenuPictures();
  void PreloadNextMenu();

  Engine::Ref<IMenuRegistry> _menuManager;
  bool _started = false;
  std::size_t _menusPreloaded = 0;  // of kPreloadedMenus
};

}  // namespace Tessel::UI
