#pragma once
// The ball's stamp: cuts (or paints) the destructible pictures under the ball.
// stampShape names an image under assets/ whose alpha is the stamp's shape;
// it is read once and shared by every ball.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Color.hpp"
#include "Engine/Pixels/PixelStamp.hpp"
#include "Engine/Scene/Component.hpp"

namespace Engine {
class StampShape;
}

namespace Quenlock::BallSystem {

class BallDestructible : public Engine::Component {
 public:
  std::vector<std::string> mask;  // layer names of the pictures to stamp; empty: every layer
  bool stamp = true;
  Engine::PaintMode stampPaint = Engine::PaintMode::Cut;
  std::string stampShape;  // image under assets/ ("sprites/stamp_disc.png")
  Engine::Color stampColor = Engine::Color::White();
  // A stamp's side in world units: ten play fields wide is plenty, and every
  // stamp walks the picture's pixels under it.
  static constexpr float kMaxStampSize = 100.0f;
  glm::vec2 stampSize{1.0f, 1.0f};  // world units
  bool stampRandomDirection = true;

  // Stamps the pictures at the object's world x and y.
  void Perform();
  const Engine::StampShape* Shape() const { return _shape.get(); }

  void Describe(Engine::Fields& fields) override;
  void OnCreate() override;

 private:
  std::shared_ptr<const Engine::StampShape> _shape;
  std::uint32_t _layers = 0xFFFFFFFFu;  // mask, as layer bits
};

}  // namespace Quenlock::BallSystem
