#include "Engine/UI/Label.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Log.hpp"
#include "Engine/Core/Quoted.hpp"
#include "Engine/Data/AssetPath.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Render/RenderTarget.hpp"
#include "Engine/Render/Texture.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/UI/Font.hpp"
#include "Engine/UI/TextLayout.hpp"
#include "Engine/UI/UILayout.hpp"

ENGINE_REGISTER_COMPONENT(Engine::Label, "Engine.Label", 0)

namespace Engine {

namespace {

Color Opaque(Color c) { return {c.r, c.g, c.b, 1.0f}; }

// The text up to kMaxTextLength bytes, cut before a UTF-8 character that would not fit whole.
std::string ShownText(const std::string& text) {
  if (text.size() <= Label::kMaxTextLength) return text;
  std::size_t end = Label::kMaxTextLength;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

constexpr const char* kPrintableCharacters =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

}  // namespace

std::vector<TextSpan> Label::SpansOver(Color base) const {
  const std::string text = ShownText(_text);
  if (!richText) return text.empty() ? std::vector<TextSpan>{} : std::vector<TextSpan>{{text, base}};
  return ParseRichText(text, base);
}

const std::shared_ptr<Texture>& Label::TextTexture(float pixelsPerUnit) {
  const Shown shown = WhatShows(pixelsPerUnit);
  if (!(shown == _made.shown)) Remake(shown, pixelsPerUnit);
  return _made.texture;
}

float Label::ReadyToDraw(float pixelsPerUnit) {
  const Shown wanted = WhatShows(pixelsPerUnit);
  const bool held = wanted == _asked;
  if (!held) _asked = wanted;
  if (wanted == _made.shown) return pixelsPerUnit;
  if (wanted == _before.shown) {
    std::swap(_made, _before);
    return pixelsPerUnit;
  }
  // Only the size on screen changed when the texture's own scale would still show the same. Glyphs
  // of the size asked for (only the wrap width differs) are drawn as they are, else scaled.
  if (!held && _made.texture && WhatShows(_made.pixelsPerUnit) == _made.shown)
    return wanted.pixelSize == _made.shown.pixelSize ? pixelsPerUnit : _made.pixelsPerUnit;
  Remake(wanted, pixelsPerUnit);
  return pixelsPerUnit;
}

Label::Shown Label::WhatShows(float pixelsPerUnit) const {
  // Clamped as floats: a huge or broken size must not reach an int conversion.
  const float width = std::clamp(UILayout::Size(GameObject()).x * pixelsPerUnit, 1.0f, float(kMaxTextImageSide));
  const float pixelSize = std::clamp(fontSize * pixelsPerUnit, 0.0f, float(kMaxPixelSize));
  return {ShownText(_text),
          richText,
          Opaque(color),
          _fontFile.empty() ? ProjectSettings::Current().fontPath : _fontFile,
          int(std::lround(pixelSize)),
          int(std::floor(width + 0.01f)),  // the 0.01 keeps 99.999... from losing a pixel
          alignment};
}

void Label::Remake(const Shown& shown, float pixelsPerUnit) {
  if (_made.texture) _before = std::move(_made);
  _made = {shown, pixelsPerUnit, nullptr};
  const std::vector<TextSpan> spans = SpansOver(shown.opaqueColor);
  if (spans.empty() || shown.pixelSize < 1) return;
  _font = Font::Get(shown.fontPath, shown.pixelSize);
  if (!_font) return;
  const TextBlock block = LayoutText(spans, *_font, shown.wrapWidth, AlignmentFraction(alignment).x);
  const Image image = DrawTextBlock(block, *_font);
  _made.texture = std::make_shared<Texture>(image.width, image.height, image.rgba.data(), image.width * 4);
}

void Label::Prepare() {
  // A screen canvas draws with its own units scaled to pixels and no view on top.
  const float pixelsPerUnit = glm::length(glm::vec3(Transform().LocalToWorldMatrix()[0]));
  const Shown shown = WhatShows(pixelsPerUnit);
  if (shown.pixelSize < 1) return;
  _font = Font::Get(shown.fontPath, shown.pixelSize);
  if (_font) _font->Prepare(kPrintableCharacters);
}

void Label::Draw(RenderTarget& target, float groupAlpha) {
  // The text's colours are in the texture; the state tint and the alphas go on top.
  Color tint = StateTint();
  tint.a *= color.a * groupAlpha;
  if (tint.a <= 0.0f) return;
  const glm::mat4 toScreen = target.View() * Transform().LocalToWorldMatrix();
  const float pixelsPerUnit = glm::length(glm::vec3(toScreen[0]));
  if (pixelsPerUnit <= 0.0f) return;
  const float madeAt = ReadyToDraw(pixelsPerUnit);
  const std::shared_ptr<Texture>& texture = _made.texture;
  if (!texture) return;
  const UIRect local = UILayout::LocalRect(GameObject());
  const glm::vec2 size = glm::vec2(texture->Width(), texture->Height()) / madeAt;
  glm::vec2 corner = local.min + (local.Size() - size) * AlignmentFraction(alignment);
  // On whole screen pixels, so an upright label at its texture's size is a plain copy of it.
  const glm::vec4 onScreen = toScreen * glm::vec4(corner, 0.0f, 1.0f);
  corner += (glm::round(glm::vec2(onScreen)) - glm::vec2(onScreen)) / pixelsPerUnit;
  Quad quad;
  quad.texture = texture.get();
  quad.model = glm::translate(Transform().LocalToWorldMatrix(), glm::vec3(corner, 0.0f));
  quad.size = size;
  quad.pivot = {0.0f, 0.0f};
  quad.color = tint;
  target.DrawQuad(quad);
}

void Label::OnCreate() {
  _fontFile.clear();
  if (font.empty()) return;
  const Runtime* runtime = Runtime::Current();
  const std::optional<std::filesystem::path> file =
      runtime ? AssetPath::Resolve(runtime->Options().assetsDir, font) : std::nullopt;
  if (file) _fontFile = file->string();
  else Debug::LogWarning("Font " + Quoted(font) + " is not inside the assets folder; the label keeps the project's font");
}

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Field("text", _text);
  fields.Field("fontSize", fontSize, Range::Between(0, kMaxFontSize));
  fields.Field("alignment", alignment);
  fields.Field("richText", richText);
  fields.Field("font", font, AssetFile::Font);
}

}  // namespace Engine
