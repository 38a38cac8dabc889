#pragma once
// A scene UI built in code for the menu tests: a registry on a detached root
// with menus below it, adopted in one go so the registry's creation sees them.
#include <memory>
#include <string>

#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/UI/CanvasGroup.hpp"
#include "Tessel/Modules/AnimationSystem/FadeAnimationItem.hpp"
#include "Tessel/UI/MenuSystem/Menu.hpp"
#include "Tessel/UI/MenuSystem/MenuAnimation.hpp"
#include "Tessel/UI/MenuSystem/MenuManager.hpp"

namespace Tessel::Testing {

class MenuTestScene {
 public:
  MenuTestScene() : _root(std::make_unique<Engine::GameObject>("UI")) {
    registry = _root->AddComponent<UI::MenuSystem::MenuManager>();
  }

  UI::MenuSystem::Menu* AddMenu(const std::string& name) {
    auto object = std::make_unique<Engine::GameObject>(name);
    object->AddRect().anchoredPosition = {30.0f, 40.0f};
    object->AddComponent<Engine::CanvasGroup>();
    auto* menu = object->AddComponent<UI::MenuSystem::Menu>();
    menu->menuName = name;
    _root->AddChild(std::move(object));
    return menu;
  }

  // A fade of the menu's group, in for `openSeconds` and out for `closeSeconds` (0: no way out).
  static void Animate(UI::MenuSystem::Menu& menu, float openSeconds, float closeSeconds) {
    Engine::GameObject& object = menu.GameObject();
    auto* animation = object.AddComponent<UI::MenuSystem::MenuAnimation>();
    auto* in = object.AddComponent<Modules::AnimationSystem::FadeAnimationItem>();
    in->duration = openSeconds;
    animation->openAnimation = {in};
    if (closeSeconds <= 0.0f) return;
    auto* out = object.AddComponent<Modules::AnimationSystem::FadeAnimationItem>();
    out->duration = closeSeconds;
    animation->closeAnimation = {out};
  }

  Engine::GameObject* Adopt() { return Engine::Runtime::Get().Adopt(std::move(_root)); }

  UI::MenuSystem::MenuManager* registry;

 private:
  std::unique_ptr<Engine::GameObject> _root;
};

}  // namespace Tessel::Testing
