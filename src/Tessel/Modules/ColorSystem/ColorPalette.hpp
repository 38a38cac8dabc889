#pragma once
// The colours of one visual theme. The kit's own code reads the player and
// background colours; the others (the bottom of the background gradient, an
// accent, text, a dim overlay and five brick colours) are there for the
// game's screens to follow through PaletteTint.
#include <string_view>
#include <vector>

#include "Engine/Core/Color.hpp"
#include "Engine/Data/Asset.hpp"

namespace Engine {
template <typename E>
struct EnumNames;
}

namespace Tessel::Modules::ColorSystem {

enum class PaletteRole { Player, Background, BackgroundBottom, Accent, Text, Dim };

class ColorPalette : public Engine::Asset {
 public:
  Engine::Color playerColor{0.0f, 1.0f, 0.0f, 1.0f};
  Engine::Color backgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
  Engine::Color backgroundBottomColor{1.0f, 1.0f, 1.0f, 1.0f};
  Engine::Color accentColor{0.0f, 1.0f, 0.0f, 1.0f};
  Engine::Color textColor{0.0f, 0.0f, 0.0f, 1.0f};
  Engine::Color dimColor{0.0f, 0.0f, 0.0f, 0.6f};
  std::vector<Engine::Color> brickColors;

  Engine::Color PlayerColor() const { return playerColor; }
  Engine::Color BackgroundColor() const { return backgroundColor; }
  Engine::Color ColorOf(PaletteRole role) const;

  void Describe(Engine::Fields& fields) override;
};

}  // namespace Tessel::Modules::ColorSystem

template <>
struct Engine::EnumNames<Tessel::Modules::ColorSystem::PaletteRole> {
  static constexpr std::string_view names[] = {"Player", "Background", "BackgroundBottom", "Accent", "Text", "Dim"};
};
