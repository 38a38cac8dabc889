#pragma once
// The shape of a stamp: a texture of alpha (row 0 at the top). A stamp samples
// it bilinearly; texels outside the texture read 0, so a shape's border fades
// over one texel.
//
// The shape also keeps masks already resampled for a rotation, a size and a
// half-pixel phase (StampMask), made on first use or ahead with Prepare. A mask
// is the shape as it lands on picture pixels, so stamping is a subtraction of
// bytes. Sizes are kept to 1/8 pixel and positions to 1/2 pixel: the centre
// lands within a quarter pixel of exact on each axis. Angles are kept to 1/512
// of a turn (the rim of a 64-pixel stamp turns at most 0.3 pixel away), or to
// fewer steps for a size at which turning the shape changes no mask pixel by
// more than RotationTolerance: a disc needs four, not 512.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

class PixelPicture;

// A shape resampled onto the pixel grid, kept compact: each row covers the
// columns [begin, end) and its bytes start at alpha[offset]. A row runs on over
// zeros to a whole number of RowPadding bytes so a stamp can read whole vectors.
struct StampMask {
  static constexpr int RowPadding = 32;
  struct Span {
    int begin = 0, end = 0, offset = 0;
  };
  int width = 0, height = 0;
  glm::ivec2 centre{0};  // the mask pixel that lands on the stamp's (rounded) pixel
  std::vector<Span> rows;
  std::vector<std::uint8_t> alpha;

  const std::uint8_t* Row(int r) const { return alpha.data() + rows[r].offset; }  // column rows[r].begin
  // The byte at column x of row y; 0 outside the mask.
  std::uint8_t At(int x, int y) const {
    if (y < 0 || y >= height || x < rows[y].begin || x >= rows[y].end) return 0;
    return Row(y)[x - rows[y].begin];
  }
};

class StampShape {
 public:
  static constexpr int AngleSteps = 512;
  static constexpr int SizeSteps = 8;   // per pixel
  static constexpr int PhaseSteps = 2;  // per pixel
  // Bilinear sampling of a disc's soft rim alone differs by about ten levels
  // from one angle to another; a difference this small does not show.
  static constexpr int RotationTolerance = 16;

  StampShape() = default;
  StampShape(int width, int height, std::vector<std::uint8_t> alpha);
  // Takes the alpha of a picture.
  static StampShape FromPicture(const PixelPicture& picture);
  // The alpha of an image under assets/, read once and shared (masks and all)
  // for the whole run: every stamp with that image shares its masks. Null,
  // with one error, when it cannot be read.
  static std::shared_ptr<const StampShape> Load(const std::string& name);
  // A filled disc of the given diameter in texels (soft edge one texel wide).
  static StampShape Disc(int diameter);
  // A filled square: every texel opaque.
  static StampShape Square(int side);

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool Empty() const { return _width == 0 || _height == 0; }
  std::uint8_t TexelAt(int x, int y) const;

  // Bilinear alpha in [0, 255] at texture coordinates (0, 0) top-left, (1, 1) bottom-right.
  float Sample(glm::vec2 uv) const;

  // The mask for a stamp of `sizeEighths` turned by `angleStep` (of AngleSteps
  // to a turn, from the picture's x axis towards its y axis) whose centre has
  // the given half-pixel phase; the angle is rounded to the size's own steps.
  const StampMask& Mask(int angleStep, glm::ivec2 sizeEighths, glm::ivec2 phase) const;
  // Makes every mask of one size now (all angles and phases), so play never waits.
  void Prepare(glm::vec2 sizePixels) const;
  // How many angles a turn has for masks of that size: a multiple of four up to AngleSteps.
  int AngleStepsOf(glm::ivec2 sizeEighths) const;
  std::size_t CachedBytes() const { return _cachedBytes; }

  // Resamples the shape for any footprint, uncached: the shape's width runs along
  // axisU and its height along axisV (picture pixels), and its centre lies
  // `subPixel` (each in [0, 1)) past the corner of the mask's centre pixel.
  StampMask Resample(glm::vec2 axisU, glm::vec2 axisV, glm::vec2 subPixel) const;

 private:
  // The masks of one size: a slot for every angle step and phase.
  struct SizeMasks {
    int angleSteps = AngleSteps;
    std::vector<std::unique_ptr<StampMask>> masks;
  };
  SizeMasks& MasksOf(glm::ivec2 sizeEighths) const;
  int FewestAngleSteps(glm::ivec2 sizeEighths) const;
  // The shape turned by `turns` of a whole turn.
  StampMask MakeMask(float turns, glm::ivec2 sizeEighths, glm::ivec2 phase) const;

  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _alpha;
  // The masks of each size, every angle and phase, made on first use.
  mutable std::unordered_map<std::uint64_t, SizeMasks> _masks;
  mutable std::size_t _cachedBytes = 0;
};

}  // namespace Engine
