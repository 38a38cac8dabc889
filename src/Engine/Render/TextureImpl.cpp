#include "Engine/Render/TextureImpl.hpp"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "Engine/Render/RenderTargetImpl.hpp"

namespace Engine {
namespace {

constexpr std::size_t kMaxForms = 8;  // drawn sizes kept per texture; the least used goes first

std::unordered_set<Texture::Impl*>& LiveTextures() {
  static std::unordered_set<Texture::Impl*> live;
  return live;
}

RectInt Unite(RectInt a, RectInt b) {
  if (a.w <= 0 || a.h <= 0) return b;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The run [begin, end) of drawn pixels (of `drawn`) that sample source texels [from, to) of `source`.
std::pair<int, int> DrawnSpan(int from, int to, int source, int drawn, bool flip) {
  if (flip) std::tie(from, to) = std::pair(source - to, source - from);
  const int begin = int((long long)from * drawn / source) - 1;
  const int end = int(((long long)to * drawn + source - 1) / source) + 1;
  return {std::max(begin, 0), std::min(end, drawn)};
}

// The source texel that drawn pixel i samples (nearest, centre of the pixel).
int SourceIndex(int i, int source, int drawn, bool flip) {
  const int s = std::min(int(((long long)i * 2 + 1) * source / (2LL * drawn)), source - 1);
  return flip ? source - 1 - s : s;
}

}  // namespace

Texture::Impl::Impl(int w, int h) : width(w), height(h), pixels(std::size_t(w) * h * 4, 0) {
  LiveTextures().insert(this);
}

Texture::Impl::~Impl() {
  ReleaseDevice();
  LiveTextures().erase(this);
}

void Texture::Impl::ReleaseAllFor(SDL_Renderer* renderer) {
  for (Texture::Impl* texture : LiveTextures())
    if (texture->_owner == renderer) texture->ReleaseDevice();
}

void Texture::Impl::ReleaseDevice() {
  // A texture may go while geometry drawn with it still waits in a batch.
  for (const Form& form : _forms) RenderTarget::Impl::FlushBatchesUsing(form.texture.get());
  _forms.clear();
  _owner = nullptr;
}

void Texture::Impl::MarkDirty(RectInt texels) {
  for (Form& form : _forms) form.dirty = Unite(form.dirty, texels);
}

SDL_Texture* Texture::Impl::Get(SDL_Renderer* renderer, int w, int h, bool flipX, bool flipY) {
  if (w <= 0 || h <= 0) return nullptr;
  if (renderer != _owner) {
    ReleaseDevice();
    _owner = renderer;
  }
  Form* form = Find(w, h, flipX, flipY);
  if (!form) form = Make(w, h, flipX, flipY);
  if (!form) return nullptr;
  form->lastUse = ++_useClock;
  if (form->dirty.w > 0 && form->dirty.h > 0) Upload(*form);
  return form->texture.get();
}

Texture::Impl::Form* Texture::Impl::Find(int w, int h, bool flipX, bool flipY) {
  for (Form& form : _forms)
    if (form.width == w && form.height == h && form.flipX == flipX && form.flipY == flipY) return &form;
  return nullptr;
}

Texture::Impl::Form* Texture::Impl::Make(int w, int h, bool flipX, bool flipY) {
  Sdl::TexturePtr texture(SDL_CreateTexture(_owner, Sdl::PixelFormat, SDL_TEXTUREACCESS_STATIC, w, h));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  if (_forms.size() >= kMaxForms) {
    auto oldest = std::min_element(_forms.begin(), _forms.end(),
                                   [](const Form& a, const Form& b) { return a.lastUse < b.lastUse; });
    RenderTarget::Impl::FlushBatchesUsing(oldest->texture.get());
    _forms.erase(oldest);
  }
  _forms.push_back(Form{w, h, flipX, flipY, std::move(texture), {0, 0, width, height}, 0});
  return &_forms.back();
}

void Texture::Impl::Upload(Form& form) {
  const auto [x0, x1] = DrawnSpan(form.dirty.x, form.dirty.x + form.dirty.w, width, form.width, form.flipX);
  const auto [y0, y1] = DrawnSpan(form.dirty.y, form.dirty.y + form.dirty.h, height, form.height, form.flipY);
  form.dirty = {};
  if (x0 >= x1 || y0 >= y1) return;
  const int w = x1 - x0;
  std::vector<Uint32> region(std::size_t(w) * (y1 - y0));
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* row = &pixels[std::size_t(SourceIndex(y, height, form.height, form.flipY)) * width * 4];
    Uint32* out = &region[std::size_t(y - y0) * w];
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* p = row + std::size_t(SourceIndex(x, width, form.width, form.flipX)) * 4;
      out[x - x0] = (Uint32(p[3]) << 24) | (Uint32(p[0]) << 16) | (Uint32(p[1]) << 8) | Uint32(p[2]);
    }
  }
  const SDL_Rect rect{x0, y0, w, y1 - y0};
  SDL_UpdateTexture(form.texture.get(), &rect, region.data(), w * 4);
}

}  // namespace Engine
