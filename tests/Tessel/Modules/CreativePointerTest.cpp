// The creative pointer: it follows and fades with the primary pointer, each
// press leaves a growing marker, markers are reused in turn; its switch shows
// it only while the saved setting is on.
#include "Tessel/Modules/CreativeSystem/CreativePointer.hpp"

#include <gtest/gtest.h>

#include "Engine/Input/Input.hpp"
#include "Engine/Input/ScriptedInput.hpp"
#include "Engine/UI/UILayout.hpp"
#include "../Support/PagesTestScene.hpp"
#include "TestHost.hpp"
#include "Tessel/Modules/CreativeSystem/CreativePointerSwitch.hpp"

namespace Tessel::Modules::CreativeSystem {
namespace {

using Type = Engine::InputEvent::Type;

class CreativePointerTest : public ::testing::Test {
 protected:
  // The host and the scene are members, so both exist before this body uses the input and the
  // runtime. The pointer, its hand and both markers are wired up before Adopt puts the overlay
  // under the canvas.
  CreativePointerTest() {
    auto backend = std::make_unique<Engine::ScriptedInput>();
    // Input takes ownership of the backend below, so this raw pointer is kept for queuing events.
    input = backend.get();
    Engine::Input::Current()->SetBackend(std::move(backend));
    auto overlay = Testing::PagesTestScene::Box("Overlay", {1080, 1920});
    creative = overlay->AddComponent<CreativePointer>();
    auto hand = Testing::PagesTestScene::Box("Pointer", {80, 80});
    hand->AddComponent<Engine::UIImage>();
    creative->pointer.Reset(hand->AddComponent<Engine::CanvasGroup>());
    overlay->AddChild(std::move(hand));
    for (const char* name : {"Click 1", "Click 2"}) {
      auto marker = Testing::PagesTestScene::Box(name, {40, 40});
      marker->SetActive(false);
      creative->clicks.emplace_back(marker->AddComponent<Engine::UIImage>());
      overlay->AddChild(std::move(marker));
    }
    creative->fadeOutColor = {1.0f, 0.5f, 0.0f, 0.0f};
    Engine::Runtime::Get().Adopt(std::move(overlay), ui.canvasObject);
  }
  // Queues one event and runs one frame to have it handled, so a Press takes two frames, with the
  // button down in the first.
  void Mouse(Type type, glm::vec2 at) {
    Engine::InputEvent event{type};
    event.position = at;
    input->Queue(event);
    host.Frames(1);
  }
  void Press(glm::vec2 at) {
    Mouse(Type::MouseDown, at);
    Mouse(Type::MouseUp, at);
  }
  Engine::UIImage& Marker(int i) { return *creative->clicks[static_cast<std::size_t>(i)]; }
  // The layout is brought up to date first, since bounds read straight after a move could still be
  // the old ones.
  glm::vec2 ScreenOf(Engine::GameObject& object) {
    ui.events.UpdateLayout();
    return Engine::UILayout::ScreenBounds(object).Center();
  }
  float Alpha() { return creative->pointer->alpha; }

  Engine::Testing::TestHost host;
  Testing::PagesTestScene ui;
  Engine::ScriptedInput* input = nullptr;
  CreativePointer* creative = nullptr;
};

TEST_F(CreativePointerTest, APressLeavesAGrowingMarkerAndMarkersAreReusedInTurn) {
  Mouse(Type::MouseDown, {100, 200});
  Engine::GameObject& first = Marker(0).GameObject();
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_NEAR(ScreenOf(first).x, 100.0f, 0.5f);
  EXPECT_NEAR(ScreenOf(first).y, 200.0f, 0.5f);
  EXPECT_LT(first.Transform().LocalScale().x, 1.0f) << "grows from nothing";
  Mouse(Type::MouseUp, {100, 200});
  // 70 frames at 60 Hz are about 1.17 s, enough for the marker to reach its full scale of 5 and
  // its end colour.
  host.Frames(70);
  EXPECT_NEAR(first.Transform().LocalScale().x, 5.0f, 1e-3f);
  EXPECT_EQ(Marker(0).color, creative->fadeOutColor);
  EXPECT_TRUE(first.ActiveSelf()) << "rests at its largest, in its end colour";

  Press({300, 400});
  EXPECT_TRUE(Marker(1).GameObject().ActiveSelf());
  // The third press with two markers wraps round to the first, which moves to the new place and
  // grows again although it was still showing.
  Press({50, 60});
  EXPECT_LT(first.Transform().LocalScale().x, 1.0f) << "the oldest marker starts again from scale 0";
  EXPECT_NEAR(ScreenOf(first).x, 50.0f, 0.5f);
}

TEST_F(CreativePointerTest, ThePointerFollowsScaledAndFadesWithTheButton) {
  // The axis scales the pointer's position but not the marker's: a press at (400, 600) puts the
  // pointer at (200, 300) and the marker at x = 400.
  creative->axis = {0.5f, 0.5f};
  creative->fadeSpeed = 60.0f;  // times the 1/60 s step: shows and hides at once
  creative->moveSpeed = 60.0f;
  Mouse(Type::MouseDown, {400, 600});
  host.Frames(2);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_NEAR(ScreenOf(creative->pointer->GameObject()).x, 200.0f, 0.5f) << "half the screen position";
  EXPECT_NEAR(ScreenOf(creative->pointer->GameObject()).y, 300.0f, 0.5f);
  EXPECT_NEAR(ScreenOf(Marker(0).GameObject()).x, 400.0f, 0.5f) << "the marker sits under the real press";
  Mouse(Type::MouseUp, {400, 600});
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);

  creative->fadeSpeed = 6.0f;  // a tenth of the way each frame
  // Alpha starts at 0 after the release above, and Mouse runs exactly one frame: 6 * 1/60 = 0.1.
  Mouse(Type::MouseDown, {400, 600});
  EXPECT_NEAR(Alpha(), 0.1f, 1e-4f);
}

TEST_F(CreativePointerTest, TheSwitchShowsThePointerOnlyWhileTheSettingIsOn) {
  SaveValueSystem::SaveValueBool setting;
  setting.initValue = false;
  setting.Setup();
  auto* toggle = ui.canvasObject->AddComponent<CreativePointerSwitch>();
  // Switched off while its references are filled in, so that enabling it below is what first
  // applies the setting, with both references set.
  toggle->SetEnabled(false);
  toggle->saveValue = Engine::AssetRef<SaveValueSystem::SaveValueBool>(&setting);
  toggle->pointerObject.Reset(&creative->GameObject());
  toggle->SetEnabled(true);
  EXPECT_FALSE(creative->GameObject().ActiveSelf()) << "off by default";
  // The change reaches the pointer at once, with no frame in between, so the switch listens to the
  // setting rather than checking it each frame.
  setting.SetValue(true);
  EXPECT_TRUE(creative->GameObject().ActiveSelf());
  toggle->SetEnabled(false);
  // Nothing listens any more, so the pointer keeps the state it had when the switch was disabled.
  setting.SetValue(false);
  EXPECT_TRUE(creative->GameObject().ActiveSelf()) << "a disabled switch follows nothing";
}

}  // namespace
}  // namespace Tessel::Modules::CreativeSystem
