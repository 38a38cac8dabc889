#pragma once
// Stamps a shape into a picture: cut lowers alpha by shape alpha x colour
// alpha, paint lays the colour over the pixels with that alpha. The opaque
// count of the picture is kept exact, and the result lists every pixel whose
// bytes changed and the rectangle that holds them.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Core/Color.hpp"
#include "Engine/Pixels/PixelPicture.hpp"

namespace Engine {

class StampShape;
struct StampMask;

enum class PaintMode { Cut = 0, Paint = 1 };
const char* ToString(PaintMode mode);

// Designer fields name the mode ("Cut", "Paint").
template <typename E>
struct EnumNames;
template <>
struct EnumNames<PaintMode> {
  static constexpr std::string_view names[] = {"Cut", "Paint"};
};

// Where a stamp lands, in picture pixels (x right, y down). The shape's width
// runs along axisU and its height along axisV; a stamp of 64 x 64 pixels turned
// by a has axisU = 64 (cos a, sin a) and axisV = 64 (-sin a, cos a).
struct StampPlacement {
  glm::vec2 centre{0.0f};
  glm::vec2 axisU{1.0f, 0.0f};
  glm::vec2 axisV{0.0f, 1.0f};
};

// What one stamp changed. Reused from stamp to stamp so play allocates nothing.
class StampResult {
 public:
  std::span<const int> Changed() const { return {_changed.get(), static_cast<std::size_t>(_count)}; }
  bool AnyChanged() const { return _count > 0; }
  const PixelRect& Dirty() const { return _dirty; }
  int OpaqueDelta() const { return _opaqueDelta; }

 private:
  friend class PixelStamp;
  void Begin(int capacity);

  std::unique_ptr<int[]> _changed;
  int _capacity = 0;
  int _count = 0;
  PixelRect _dirty;
  int _opaqueDelta = 0;
};

class PixelStamp {
 public:
  // Applies the stamp; parts past the picture's edge are dropped. Turned and
  // scaled stamps use the shape's cached masks (StampShape says how close);
  // sheared or mirrored ones are resampled exactly. Returns true when a pixel changed.
  static bool Apply(PixelPicture& picture, const StampPlacement& placement, const StampShape& shape, Color colour,
                    PaintMode mode, StampResult& result);
  // The same with an exactly resampled mask, whatever the placement.
  static bool ApplyExact(PixelPicture& picture, const StampPlacement& placement, const StampShape& shape,
                         Color colour, PaintMode mode, StampResult& result);

 private:
  static bool ApplyMask(PixelPicture& picture, const StampMask& mask, glm::ivec2 origin, Color colour, PaintMode mode,
                        StampResult& result);
};

}  // namespace Engine
