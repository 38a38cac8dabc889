/*
 * Queues changed rectangles and copies their pixels into the texture at the next Update, so stamps
 * between two draws share one pass. A whole-picture flag overrides the queue; it starts set and is
 * set again when the picture's size differs from the texture's.
 */
#include "Engine/Pixels/PictureTexture.hpp"

#include "Engine/Render/Texture.hpp"

namespace Engine {

namespace {

// Past this many separate rectangles their union is copied instead.
constexpr std::size_t MaxRectangles = 64;

}  // namespace

// Defined here, where Texture is complete, as the unique_ptr needs to delete it.
PictureTexture::PictureTexture() = default;
PictureTexture::~PictureTexture() = default;

void PictureTexture::MarkChanged(const PixelRect& rect) {
  if (_whole || rect.Empty()) return;
  if (_changed.size() < MaxRectangles) {
    _changed.push_back(rect);
    return;
  }
  // The 65th rectangle folds the queue into one union, which may copy unchanged pixels but bounds
  // the list.
  for (std::size_t i = 1; i < _changed.size(); ++i) _changed[0].Include(_changed[i]);
  _changed.resize(1);
  _changed[0].Include(rect);
}

void PictureTexture::MarkAll() {
  _whole = true;
  _changed.clear();
}

const Texture& PictureTexture::Update(const PixelPicture& picture) {
  _copied = 0;
  if (!_texture || _texture->Width() != picture.Width() || _texture->Height() != picture.Height()) {
    _texture = std::make_unique<Texture>(picture.Width(), picture.Height());
    _whole = true;
  }
  if (_whole) {
    _changed.assign(1, PixelRect{0, 0, picture.Width(), picture.Height()});
    _whole = false;
  }
  for (const PixelRect& rect : _changed) {
    const int width = rect.x1 - rect.x0, height = rect.y1 - rect.y0;
    _rows.resize(static_cast<std::size_t>(width) * height * 4);
    picture.CopyRgba(rect, _rows.data(), width * 4);
    _texture->UpdateRect(rect.x0, rect.y0, width, height, _rows.data(), width * 4);
    _copied += static_cast<long long>(width) * height;
  }
  _changed.clear();
  return *_texture;
}

}  // namespace Engine
