#pragma once
// A label that shows one number of the kit (a wallet amount, a score, a level
// number) framed by a fixed prefix and suffix. Subclasses decide which value
// they show and when; they hand it over as text through UpdateText, which
// only stores the label's text: the label lays out and draws it when the
// frame is rendered, so many changes in one frame cost one layout.
#include <string>

#include "Engine/Scene/Component.hpp"
#include "Engine/Scene/Ref.hpp"
#include "Engine/UI/Label.hpp"
#include "Engine/UI/UIImage.hpp"

namespace Tessel::Modules::Shared {

class BaseDisplay : public Engine::Component {
 public:
  std::string prefix;
  std::string suffix;
  Engine::Ref<Engine::Label> text;

  void Describe(Engine::Fields& fields) override;
  // Takes the label on the same object when none is assigned.
  void OnCreate() override;
  virtual std::string GetDisplayName() const = 0;

 protected:
  // The label shows prefix + txt + suffix; without a label nothing happens.
  virtual void UpdateText(const std::string& txt);
  // Plain decimal digits, a minus sign for negative values, no grouping.
  void UpdateValue(int value);
  // The image shows the picture under assets/ (a wallet's or score's sprite); none when empty.
  static void ShowPicture(Engine::UIImage& image, const std::string& sprite);
};

}  // namespace Tessel::Modules::Shared
