#pragma once
// A canvas on a 540 x 960 screen (one canvas unit is half a pixel) with a
// masked viewport and a strip of pages built in code: the page template is a
// 960 x 900 grid of 3 columns, the strip's layout puts 40 units between pages,
// so a page is 1000 units (500 pixels) wide. Slots are 280 x 280 buttons.
#include <memory>
#include <string>

#include "Engine/Input/Screen.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/UI/Button.hpp"
#include "Engine/UI/Canvas.hpp"
#include "Engine/UI/EventSystem.hpp"
#include "Engine/UI/GridLayoutGroup.hpp"
#include "Engine/UI/HorizontalLayoutGroup.hpp"
#include "Engine/UI/RectMask.hpp"
#include "Engine/UI/UIImage.hpp"
#include "Engine/UI/UILayout.hpp"
#include "Tessel/UI/PagesLayout/Page.hpp"
#include "Tessel/UI/PagesLayout/PagesLayoutGroup.hpp"

namespace Tessel::Testing {

class PagesTestScene {
 public:
  static constexpr float kPageWidth = 1000.0f;

  PagesTestScene() : events(*Engine::EventSystem::Current()) {
    Engine::Screen::SetSize(540, 960);
    canvasObject = Engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
  }

  // A detached viewport with its strip; Adopt() makes it live, so the group's
  // creation sees its page template.
  std::unique_ptr<Engine::GameObject> MakeViewport(int maxItemsInPage = 9) {
    auto viewport = Box("Viewport", {1000, 1000});
    viewport->AddComponent<Engine::RectMask>();
    auto strip = Box("Strip", {1000, 900});
    strip->Rect()->pivot = {0.0f, 0.5f};
    strip->AddComponent<Engine::HorizontalLayoutGroup>()->spacing = 40.0f;
    group = strip->AddComponent<UI::PagesLayout::PagesLayoutGroup>();
    group->maxItemsInPage = maxItemsInPage;
    auto page = Box("Page", {960, 900});
    page->AddComponent<Engine::UIImage>()->color = Engine::Color::Clear();  // catches swipes between slots
    auto* grid = page->AddComponent<Engine::GridLayoutGroup>();
    grid->cellSize = {300, 300};
    grid->columns = 3;
    group->pageTemplate.Reset(page->AddComponent<UI::PagesLayout::Page>());
    strip->AddChild(std::move(page));
    viewport->AddChild(std::move(strip));
    return viewport;
  }
  UI::PagesLayout::PagesLayoutGroup& Adopt(std::unique_ptr<Engine::GameObject> viewport) {
    Engine::Runtime::Get().Adopt(std::move(viewport), canvasObject);
    return *group;
  }
  UI::PagesLayout::PagesLayoutGroup& AdoptViewport(int maxItemsInPage = 9) {
    return Adopt(MakeViewport(maxItemsInPage));
  }

  // A live 280 x 280 button slot, not yet on a page.
  Engine::GameObject* Slot(const std::string& name = "Slot") {
    Engine::GameObject* slot = Engine::Runtime::Get().Adopt(Box(name, {280, 280}), canvasObject);
    slot->AddComponent<Engine::UIImage>();
    slot->AddComponent<Engine::Button>();
    return slot;
  }
  void AddSlots(int count) {
    for (int i = 0; i < count; ++i) group->AddItem(*Slot("Slot " + std::to_string(i)));
  }

  float StripX() const { return group->GameObject().Rect()->anchoredPosition.x; }

  // A drag of pointer 0 from `from` by `pixels` sideways, in a few moves, then lifted.
  void Swipe(glm::vec2 from, float pixels) {
    Pointer(from, true);
    for (int step = 1; step <= 4; ++step) Pointer(from + glm::vec2(pixels * step / 4.0f, 0.0f), true);
    Pointer(from + glm::vec2(pixels, 0.0f), false);
  }
  void Pointer(glm::vec2 position, bool pressed) {
    events.UpdateLayout();
    events.ProcessPointer(0, position, pressed);
  }

  static std::unique_ptr<Engine::GameObject> Box(const std::string& name, glm::vec2 size) {
    auto box = std::make_unique<Engine::GameObject>(name);
    box->AddRect().sizeDelta = size;
    return box;
  }

  Engine::EventSystem& events;
  Engine::GameObject* canvasObject;
  UI::PagesLayout::PagesLayoutGroup* group = nullptr;
};

}  // namespace Tessel::Testing
