#include "Engine/UI/GraphicsPreload.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Engine/Render/Image.hpp"
#include "Engine/Render/Texture.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/UI/Font.hpp"
#include "Engine/UI/Label.hpp"
#include "Engine/UI/UIImage.hpp"
#include "TempFolder.hpp"
#include "TestHost.hpp"
#include "UITestScene.hpp"

namespace Engine {
namespace {

// The pictures of hidden images are read while preloading: once their files
// are gone, showing them still finds the pictures; an image not preloaded does not.
TEST(GraphicsPreload, HiddenImagesFindTheirPicturesWhenFirstShown) {
  Testing::TempFolder folder;
  for (const char* name : {"popup.png", "icon.png", "later.png"})
    ASSERT_TRUE((Image{2, 1, {0, 0, 255, 255, 0, 255, 0, 255}}.SavePng(folder.File(name))));
  RuntimeOptions options = Testing::TestHost::DefaultOptions();
  options.assetsDir = folder.Path().string();
  Testing::TestHost host(options);

  auto popup = std::make_unique<GameObject>("Popup");
  popup->AddComponent<UIImage>()->sprite = "popup.png";
  auto icon = std::make_unique<GameObject>("Icon");
  auto* iconImage = icon->AddComponent<UIImage>();
  iconImage->sprite = "icon.png";
  popup->AddChild(std::move(icon));
  popup->SetActive(false);
  GameObject& hidden = *host.runtime().Adopt(std::move(popup));

  auto other = std::make_unique<GameObject>("Other");
  auto* otherImage = other->AddComponent<UIImage>();
  otherImage->sprite = "later.png";
  other->SetActive(false);
  GameObject& notPreloaded = *host.runtime().Adopt(std::move(other));

  PreloadGraphics(hidden);
  for (const char* name : {"popup.png", "icon.png", "later.png"}) std::filesystem::remove(folder.File(name));
  hidden.SetActive(true);
  notPreloaded.SetActive(true);

  ASSERT_NE(hidden.GetComponent<UIImage>()->Sprite(), nullptr);
  ASSERT_NE(iconImage->Sprite(), nullptr);
  EXPECT_EQ(iconImage->Sprite()->Width(), 2);
  EXPECT_EQ(otherImage->Sprite(), nullptr) << "its file was read only when shown, and it was gone";
}

// A popup's label is prepared before any frame has placed its canvas over the
// screen; its font must be opened at the size the label will be drawn at.
TEST(GraphicsPreload, HiddenLabelsOpenTheirFontAtTheSizeTheyWillShowAt) {
  Testing::UITestScene ui;  // one canvas unit is half a pixel
  GameObject* popup = ui.Box("Popup", {0, 0}, {800, 200});
  Label* label = ui.Box("Text", {0, 0}, {800, 200}, popup)->AddComponent<Label>();
  label->fontSize = 78;  // 39 pixels, a size no other test here uses
  popup->SetActive(false);
  const std::string font = ProjectSettings::Current().fontPath;
  ASSERT_FALSE(Font::IsOpen(font, 39));

  PreloadGraphics(*popup);
  EXPECT_TRUE(Font::IsOpen(font, 39));
  EXPECT_FALSE(Font::IsOpen(font, 78)) << "the canvas's scale decides the size";
  popup->SetActive(true);
  label->SetText("Ball storm!");
  ui.host.Frames(1);
  ASSERT_NE(label->DrawnTexture(), nullptr);
  EXPECT_FALSE(Font::IsOpen(font, 78));
}

}  // namespace
}  // namespace Engine
