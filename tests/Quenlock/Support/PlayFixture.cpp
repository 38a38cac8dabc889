/*
 * Builds the pieces of a play field in one headless runtime, either from the project's named
 * templates or from objects put together in code. Template lookups and layer numbers rely on
 * project data loaded while the fixture is constructed. The made objects live in the runtime, so
 * the references handed back are borrowed and must not outlive the fixture's host.
 */
#include "PlayFixture.hpp"

#include "Engine/Data/DataLibrary.hpp"
#include "Engine/Data/Template.hpp"
#include "Engine/Data/TemplateRef.hpp"
#include "Engine/Pixels/DestructibleSprite.hpp"
#include "Engine/Pixels/PixelPicture.hpp"
#include "Engine/Pool/ObjectPool.hpp"
#include "Engine/Physics/CircleCollider2D.hpp"
#include "Engine/Physics/Rigidbody2D.hpp"
#include "Quenlock/BallSystem/Ball.hpp"
#include "Quenlock/BallSystem/BallManager.hpp"
#include "Quenlock/DestructibleSystem/DestructibleObject.hpp"
#include "Tessel/Core/TesselManager.hpp"

namespace PlayTest {

namespace {
Engine::TemplateRef TemplateNamed(const std::string& name) {
  return Engine::TemplateRef(Engine::DataLibrary::Current()->FindTemplate(name));
}
}  // namespace

// The settings guard is declared before host, so it copies the settings before GameOptions reads
// the project's, and puts them back after the host is gone.
PlayFixture::PlayFixture() : host(Engine::Testing::TestHost::GameOptions()) {}

Engine::GameObject& PlayFixture::Make(const std::string& templateName, glm::vec3 position) {
  Engine::GameObject* made = TemplateNamed(templateName).Instantiate(position, glm::quat(1, 0, 0, 0));
  EXPECT_NE(made, nullptr) << templateName;
  return *made;
}

// A failed ASSERT_TRUE leaves only this function; the calling test goes on.
void PlayFixture::BootDebugKit() {
  host.Create("Tessel")->AddComponent<Tessel::Core::TesselManager>();
  ASSERT_TRUE(Tessel::Core::TesselManager::DebugMode());
}

Engine::ObjectPool& PlayFixture::MakePool(const std::string& templateName) {
  auto* pool = host.Create(templateName + " Pool")->AddComponent<Engine::ObjectPool>();
  pool->SetPoolTemplate(TemplateNamed(templateName));
  return *pool;
}

Engine::DestructibleSprite& PlayFixture::MakePicture(glm::vec3 position, float side) {
  auto object = std::make_unique<Engine::GameObject>("Picture");
  object->SetTag("Destructible");
  object->SetLayer(Engine::ProjectSettings::Current().LayerIndex("Destructible"));
  object->Transform().SetLocalPosition(position);
  auto* sprite = object->AddComponent<Engine::DestructibleSprite>();
  sprite->pixelsPerUnit = 10.0f;
  sprite->cellPixels = 32;
  sprite->blockPixels = 2;
  // The default side of 2 units gives 20 by 20 pixels; a fraction of a pixel is cut off.
  const int pixels = static_cast<int>(side * 10.0f);
  sprite->SetPicture(Engine::PixelPicture(pixels, pixels, Engine::Color::White()));
  object->AddComponent<Quenlock::DestructibleSystem::DestructibleObject>()->destructibleSprite = sprite;
  // Adopt takes over the object; sprite stays valid because moving the unique_ptr does not move
  // what it points to.
  host.runtime().Adopt(std::move(object));
  return *sprite;
}

Quenlock::BallSystem::BallManager& PlayFixture::MakeBallManager() {
  auto prototype = std::make_unique<Engine::GameObject>("Ball");
  prototype->SetTag("Ball");
  prototype->SetLayer(Engine::ProjectSettings::Current().LayerIndex("Ball"));
  prototype->AddComponent<Engine::Rigidbody2D>()->gravityScale = 0.0f;
  prototype->AddComponent<Engine::CircleCollider2D>()->radius = 0.2f;
  prototype->AddComponent<Quenlock::BallSystem::Ball>();
  auto ballTemplate = std::make_shared<Engine::Template>("Test Ball");
  ballTemplate->SetPrototype(std::move(prototype));
  auto* balls = host.Create("Ball Manager")->AddComponent<Quenlock::BallSystem::BallManager>();
  balls->ballTemplate = Engine::TemplateRef(ballTemplate);
  return *balls;
}

int PlayFixture::LogCount(const std::string& line) const {
  int count = 0;
  // The whole message must match: asking for "0.4" does not count a line "0.42".
  for (const Engine::LogEntry& entry : const_cast<Engine::Testing::TestHost&>(host).log().Entries())
    count += entry.message == line;
  return count;
}

// Goes in index order and passes over pixels already below OpaqueAlpha, so n counts real erasures;
// with fewer than n left, it erases those.
void PlayFixture::ErasePixels(Engine::DestructibleSprite& sprite, int n) {
  auto& picture = const_cast<Engine::PixelPicture&>(sprite.Picture());
  int erased = 0;
  for (int i = 0; i < picture.PixelCount() && erased < n; ++i) {
    if (picture.Alpha()[i] < Engine::PixelPicture::OpaqueAlpha) continue;
    picture.Alpha()[i] = 0;
    ++erased;
  }
  // Writing through Alpha() leaves the picture's opaque count to be corrected here, by the number
  // really erased rather than by n.
  picture.AddOpaque(-erased);
}

}  // namespace PlayTest
