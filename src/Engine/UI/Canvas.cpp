#include "Engine/UI/Canvas.hpp"

#include "Engine/Data/Fields.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/TypeRegistry.hpp"
#include "Engine/UI/EventSystem.hpp"
#include "Engine/UI/UILayout.hpp"

ENGINE_REGISTER_COMPONENT(Engine::Canvas, "Engine.Canvas", 0)

namespace Engine {

void Canvas::Apply(glm::vec2 screenSize) {
  _scaleFactor = UILayout::ScaleFactor(screenSize, ProjectSettings::Current().referenceResolution, matchWidthOrHeight);
  UILayout::Apply(GameObject(), screenSize, _scaleFactor);
}

void Canvas::Describe(Fields& fields) {
  fields.Field("sortingOrder", sortingOrder);
  fields.Field("matchWidthOrHeight", matchWidthOrHeight);
}

void Canvas::OnEnable() {
  if (EventSystem* events = EventSystem::Current()) events->Register(*this);
}

void Canvas::OnDisable() {
  if (EventSystem* events = EventSystem::Current()) events->Unregister(*this);
}

}  // namespace Engine
