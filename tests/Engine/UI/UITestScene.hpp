#pragma once
// A canvas on a 540 x 960 screen (half the reference resolution, so one canvas
// unit is half a pixel) and helpers to put boxes on it.
#include <glm/vec2.hpp>
#include <string>

#include "Engine/Input/Screen.hpp"
#include "Engine/UI/Canvas.hpp"
#include "Engine/UI/EventSystem.hpp"
#include "Engine/UI/UIImage.hpp"
#include "TestHost.hpp"

namespace Engine::Testing {

class UITestScene {
 public:
  TestHost host;  // first: everything else lives in its runtime

  UITestScene() : events(*EventSystem::Current()) {
    Screen::SetSize(540, 960);
    canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }

  // A box of `size` canvas units whose centre sits `position` from its parent's centre.
  GameObject* Box(const std::string& name, glm::vec2 position, glm::vec2 size, GameObject* parent = nullptr) {
    GameObject* box = GameObject::Create(name, parent ? parent : canvasObject);
    RectTransform& rect = box->AddRect();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return box;
  }
  GameObject* ImageBox(const std::string& name, glm::vec2 position, glm::vec2 size, GameObject* parent = nullptr) {
    GameObject* box = Box(name, position, size, parent);
    box->AddComponent<UIImage>();
    return box;
  }

  // Lays out, then steps pointer 0 through the given screen positions.
  void Pointer(glm::vec2 position, bool pressed) {
    events.UpdateLayout();
    events.ProcessPointer(0, position, pressed);
  }
  void Tap(glm::vec2 position) {
    Pointer(position, true);
    Pointer(position, false);
  }

  EventSystem& events;
  GameObject* canvasObject;
  Canvas* canvas;
};

}  // namespace Engine::Testing
