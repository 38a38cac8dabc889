/*
 * Turns a number into label text between a prefix and a suffix. UpdateValue goes through the
 * virtual UpdateText, so a subclass that overrides the latter also receives plain numbers.
 */
#include "Tessel/Modules/Shared/BaseDisplay.hpp"

#include "Engine/Data/Fields.hpp"

namespace Tessel::Modules::Shared {

void BaseDisplay::Describe(Engine::Fields& fields) {
  fields.Field("prefix", prefix);
  fields.Field("suffix", suffix);
  fields.Field("text", text);
}

void BaseDisplay::OnCreate() {
  if (!text) text.Reset(GetComponent<Engine::Label>());
}

void BaseDisplay::UpdateText(const std::string& txt) {
  // With prefix "x" and suffix " pts", the value 25 shows as "x25 pts".
  if (text) text->SetText(prefix + txt + suffix);
}

void BaseDisplay::UpdateValue(int value) { UpdateText(std::to_string(value)); }

void BaseDisplay::ShowPicture(Engine::UIImage& image, const std::string& sprite) {
  image.LoadSprite(sprite);
}

}  // namespace Tessel::Modules::Shared
