/*
 * Makes and keeps forms of a texture: its pixels at one drawn size, flip and tint, held as an SDL
 * texture, an ARGB copy in memory, or both. Get and GetTinted find or make a form, and Use brings
 * it up to date before it is handed out. MarkDirty only records changed texels, so the conversion
 * waits for the next draw. Forms and request counts belong to one SDL renderer at a time, and a
 * form handed out lasts only until it is evicted or released.
 */
#include "Engine/Render/TextureImpl.hpp"

#include <algorithm>
#include <atomic>
#include <tuple>
#include <unordered_set>

#include "Engine/Render/RenderTargetImpl.hpp"

namespace Engine {
namespace {

constexpr std::size_t kMaxForms = 12;  // drawn forms kept per texture; the least used goes first
constexpr int kBakeAfter = 3;  // draws with one tint at one size before it is baked
constexpr int kMakeAfter = 2;  // draws at one size before a form of that size is made, when it may be sampled
constexpr std::size_t kMaxRequests = 16;  // of each kind, the least recent going first
constexpr int kMinSampledTexels = 48 * 48;  // smaller sizes get their forms at once: cheap to make
constexpr std::size_t kMaxDirtyRects = 16;  // beyond this many, one box around them all

// Every Impl enters itself on construction and leaves on destruction, so that ReleaseAllFor can
// reach them all.
std::unordered_set<Texture::Impl*>& LiveTextures() {
  static std::unordered_set<Texture::Impl*> live;
  return live;
}

RectInt Unite(RectInt a, RectInt b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(RectInt a, RectInt b) {
  // Rectangles that merely touch do not overlap.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Adds texels to the list: into a rectangle it overlaps, else as a new one.
void AddDirty(std::vector<RectInt>& dirty, RectInt texels) {
  for (RectInt& rect : dirty)
    if (Overlap(rect, texels)) {
      // The grown rectangle may now overlap others in the list; that costs some texels converted
      // twice, but loses none.
      rect = Unite(rect, texels);
      return;
    }
  dirty.push_back(texels);
  if (dirty.size() <= kMaxDirtyRects) return;
  RectInt all = dirty.front();
  for (const RectInt& rect : dirty) all = Unite(all, rect);
  dirty.assign(1, all);
}

// The run [begin, end) of drawn pixels (of `drawn`) that sample source texels [from, to) of `source`.
std::pair<int, int> DrawnSpan(int from, int to, int source, int drawn, bool flip) {
  // Flipping mirrors the run: texels [2, 4) of 10 become [6, 8).
  if (flip) std::tie(from, to) = std::pair(source - to, source - from);
  // One spare pixel on each side covers the rounding in SourceIndex. Texels [10, 20) of 100 drawn
  // at 50 give [4, 11), while pixels 5 to 9 really sample them.
  const int begin = int((long long)from * drawn / source) - 1;
  const int end = int(((long long)to * drawn + source - 1) / source) + 1;
  return {std::max(begin, 0), std::min(end, drawn)};
}

std::uint64_t NextId() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

int Texture::Impl::SourceIndex(int i, int source, int drawn, bool flip) {
  // Samples at the pixel's centre, (i + 0.5) * source / drawn: 4 texels drawn as 2 pixels use
  // texels 1 and 3, or 2 and 0 when flipped. The wide type keeps the product from overflowing.
  const int s = std::min(int(((long long)i * 2 + 1) * source / (2LL * drawn)), source - 1);
  return flip ? source - 1 - s : s;
}

Texture::Impl::Impl(int w, int h) : width(w), height(h), pixels(std::size_t(w) * h * 4, 0), id(NextId()) {
  LiveTextures().insert(this);
}

Texture::Impl::~Impl() {
  ReleaseDevice();
  LiveTextures().erase(this);
}

// Has to run before the renderer is destroyed: SDL destroys a renderer's textures with it, and the
// forms would then destroy them a second time.
void Texture::Impl::ReleaseAllFor(SDL_Renderer* renderer) {
  for (Texture::Impl* texture : LiveTextures())
    if (texture->_owner == renderer) texture->ReleaseDevice();
}

void Texture::Impl::ReleaseDevice() {
  // A texture may go while geometry drawn with it still waits in a batch.
  for (const Form& form : _forms)
    if (form.texture) RenderTarget::Impl::FlushBatchesUsing(form.texture.get());
  _forms.clear();
  _tintRequests.clear();
  _sizeRequests.clear();
  _owner = nullptr;
}

void Texture::Impl::MarkDirty(RectInt texels) {
  if (texels.w <= 0 || texels.h <= 0) return;
  ++version;
  // Every form keeps its own list, in source texels, since each catches up only when it is next
  // used.
  for (Form& form : _forms) AddDirty(form.dirty, texels);
}

SDL_Texture* Texture::Impl::Get(SDL_Renderer* renderer, int w, int h, bool flipX, bool flipY) {
  if (w <= 0 || h <= 0) return nullptr;
  TakeOwner(renderer);
  Form* form = Find(w, h, flipX, flipY, Tint{});
  if (!form) form = Make(w, h, flipX, flipY, Tint{}, false);
  // A form made for the surface has only a copy in memory; its SDL texture is added here when
  // first needed.
  if (!form || !(form->texture || MakeTexture(*form))) return nullptr;
  return Use(*form)->texture.get();
}

// Prefers a form with the tint baked in, else the untinted one, so the caller must look at the
// returned form's tint to know whether tinting is left to do. With intoSurface, null can also mean
// that the size is too new to deserve a form.
const Texture::Impl::Form* Texture::Impl::GetTinted(SDL_Renderer* renderer, int w, int h, bool flipX, bool flipY,
                                                    Tint tint, bool intoSurface) {
  if (w <= 0 || h <= 0) return nullptr;
  TakeOwner(renderer);
  Form* form = Find(w, h, flipX, flipY, tint);
  // Asked runs only when no baked form was found, so the third such request for one tint and size
  // bakes it.
  if (!form && !tint.IsWhite() && Asked(_tintRequests, w, h, flipX, flipY, tint) >= kBakeAfter)
    form = Make(w, h, flipX, flipY, tint, intoSurface);
  if (!form) form = Find(w, h, flipX, flipY, Tint{});
  // A size asked for once so far may last a frame (a pop, a pulse, a cover growing).
  if (!form && intoSurface && w * h > kMinSampledTexels && Asked(_sizeRequests, w, h, flipX, flipY, Tint{}) < kMakeAfter)
    return nullptr;
  if (!form) form = Make(w, h, flipX, flipY, Tint{}, intoSurface);
  if (!form) return nullptr;
  if (intoSurface && form->copy.empty()) KeepCopy(*form);
  if (!intoSurface && !form->texture && !MakeTexture(*form)) return nullptr;
  return Use(*form);
}

void Texture::Impl::TakeOwner(SDL_Renderer* renderer) {
  if (renderer == _owner) return;
  ReleaseDevice();
  _owner = renderer;
}

void Texture::Impl::KeepCopy(Form& form) {
  form.copy.resize(std::size_t(form.width) * form.height);
  // The new copy is blank, so all source texels are marked for the next Use to fill it.
  form.dirty.assign(1, RectInt{0, 0, width, height});
}

bool Texture::Impl::MakeTexture(Form& form) {
  form.texture.reset(SDL_CreateTexture(_owner, Sdl::PixelFormat, SDL_TEXTUREACCESS_STATIC, form.width, form.height));
  if (!form.texture) return false;
  SDL_SetTextureBlendMode(form.texture.get(), SDL_BLENDMODE_BLEND);
  form.dirty.assign(1, RectInt{0, 0, width, height});
  return true;
}

Texture::Impl::Form* Texture::Impl::Use(Form& form) {
  // Forms and requests share this clock; the smallest lastUse is the one evicted.
  form.lastUse = ++_useClock;
  if (!form.dirty.empty()) Upload(form);
  return &form;
}

// Counts a request and returns the count including this one. A request pushed out of the full list
// starts again at 1.
int Texture::Impl::Asked(std::vector<Request>& requests, int w, int h, bool flipX, bool flipY, Tint tint) {
  const unsigned long long now = ++_useClock;
  for (Request& request : requests) {
    if (request.width != w || request.height != h || request.flipX != flipX || request.flipY != flipY ||
        !(request.tint == tint))
      continue;
    request.lastUse = now;
    return ++request.count;
  }
  if (requests.size() >= kMaxRequests) {
    auto oldest = std::min_element(requests.begin(), requests.end(),
                                   [](const Request& a, const Request& b) { return a.lastUse < b.lastUse; });
    requests.erase(oldest);
  }
  requests.push_back({w, h, flipX, flipY, tint, 1, now});
  return 1;
}

Texture::Impl::Form* Texture::Impl::Find(int w, int h, bool flipX, bool flipY, Tint tint) {
  for (Form& form : _forms)
    if (form.width == w && form.height == h && form.flipX == flipX && form.flipY == flipY && form.tint == tint)
      return &form;
  return nullptr;
}

Texture::Impl::Form* Texture::Impl::Make(int w, int h, bool flipX, bool flipY, Tint tint, bool copyOnly) {
  if (_forms.size() >= kMaxForms) {
    auto oldest = std::min_element(_forms.begin(), _forms.end(),
                                   [](const Form& a, const Form& b) { return a.lastUse < b.lastUse; });
    // Waiting geometry may still refer to this texture, so it is drawn before the texture is
    // destroyed.
    if (oldest->texture) RenderTarget::Impl::FlushBatchesUsing(oldest->texture.get());
    _forms.erase(oldest);
  }
  // Starts wholly dirty, so its first Use fills it from the pixels.
  _forms.push_back(Form{w, h, flipX, flipY, tint, nullptr, {{0, 0, width, height}}, {}, 0});
  Form& form = _forms.back();
  if (copyOnly) form.copy.resize(std::size_t(w) * h);
  else if (!MakeTexture(form)) {
    _forms.pop_back();
    return nullptr;
  }
  return &form;
}

void Texture::Impl::Upload(Form& form) {
  for (const RectInt& texels : form.dirty) UploadRect(form, texels);
  form.dirty.clear();
}

void Texture::Impl::UploadRect(Form& form, RectInt texels) {
  // From changed source texels to the drawn pixels that sample them; only those are converted.
  const auto [x0, x1] = DrawnSpan(texels.x, texels.x + texels.w, width, form.width, form.flipX);
  const auto [y0, y1] = DrawnSpan(texels.y, texels.y + texels.h, height, form.height, form.flipY);
  if (x0 >= x1 || y0 >= y1) return;
  const int w = x1 - x0;
  _region.resize(std::size_t(w) * (y1 - y0));
  // Each column's source texel once, not once a row: the index costs a division.
  _columns.resize(std::size_t(w));
  for (int x = x0; x < x1; ++x) _columns[std::size_t(x - x0)] = SourceIndex(x, width, form.width, form.flipX) * 4;
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* row = &pixels[std::size_t(SourceIndex(y, height, form.height, form.flipY)) * width * 4];
    Uint32* out = &_region[std::size_t(y - y0) * w];
    for (int x = x0; x < x1; ++x) out[x - x0] = ToArgb(row + _columns[std::size_t(x - x0)]);
    // Tinted in place, after conversion, because TintRow works on ARGB values.
    if (!form.tint.IsWhite()) RenderTarget::Impl::TintRow(out, out, w, form.tint);
  }
  const SDL_Rect rect{x0, y0, w, y1 - y0};
  if (form.texture) SDL_UpdateTexture(form.texture.get(), &rect, _region.data(), w * 4);
  // A form can hold both kinds, and both take the same converted region, so they cannot drift
  // apart.
  if (!form.copy.empty())
    for (int y = y0; y < y1; ++y)
      std::copy_n(&_region[std::size_t(y - y0) * w], w, &form.copy[std::size_t(y) * form.width + x0]);
  _uploadedTexels += (long long)w * (y1 - y0);
}

}  // namespace Engine
