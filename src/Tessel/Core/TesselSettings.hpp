#pragma once
// The kit settings asset, loaded by the name "Settings" (data/Settings.json):
// the game's name, its privacy-policy address and two social links. The links
// default to the privacy-policy address when the asset leaves them out.
#include <string>

#include "Engine/Data/Asset.hpp"

namespace Tessel::Core {

class TesselSettings : public Engine::Asset {
 public:
  static constexpr const char* kDefaultPrivacyPolicy = "https://quenlock.example/privacy";

  std::string gameName = "Game Name";
  std::string privacyPolicy = kDefaultPrivacyPolicy;
  std::string instagramLink;
  std::string facebookLink;

  const std::string& GameName() const { return gameName; }
  const std::string& PrivacyPolicy() const { return privacyPolicy; }
  // Empty links fall back on the privacy-policy address.
  const std::string& InstagramLink() const { return instagramLink.empty() ? privacyPolicy : instagramLink; }
  const std::string& FacebookLink() const { return facebookLink.empty() ? privacyPolicy : facebookLink; }

  void Describe(Engine::Fields& fields) override;
};

}  // namespace Tessel::Core
