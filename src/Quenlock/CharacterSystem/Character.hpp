#pragma once
// A marker for a game character; it has no fields and no behaviour.
#include "Engine/Scene/Component.hpp"

namespace Quenlock::CharacterSystem {

class Character : public Engine::Component {};

}  // namespace Quenlock::CharacterSystem
