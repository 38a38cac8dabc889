#pragma once
// A clipping viewport: everything below the object is drawn and hit only inside
// the object's screen bounds (the object's own graphic is not clipped). Nested
// masks intersect.
#include "Engine/Scene/Component.hpp"

namespace Engine {

class RectMask : public Component {};

}  // namespace Engine
