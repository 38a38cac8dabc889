/*
 * Both Instantiate overloads copy the original into a detached tree and hand it to AdoptCopy,
 * which fixes the pose and passes ownership to the Runtime. The pointer returned is the one Adopt
 * gives back, or nullptr when there was no copy.
 */
#include "Engine/Data/Instantiate.hpp"

#include "Engine/Data/ObjectCopier.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {

GameObject* AdoptCopy(std::unique_ptr<GameObject> copy, GameObject* parent, const glm::vec3* position,
                      const glm::quat* rotation) {
  if (!copy) return nullptr;
  // The copy is detached, so its local pose is set from the parent's world pose.
  Transform& transform = copy->Transform();
  if (position) transform.SetLocalPosition(parent ? parent->Transform().InverseTransformPoint(*position) : *position);
  // Undoing the parent's rotation first makes parent times local equal the requested world
  // rotation; if both are the same 90 degree turn, the local rotation is the identity.
  if (rotation)
    transform.SetLocalRotation(parent ? glm::inverse(parent->Transform().Rotation()) * *rotation : *rotation);
  return Runtime::Get().Adopt(std::move(copy), parent);
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
  return AdoptCopy(ObjectCopier::Copy(original), parent);
}

GameObject* Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation, GameObject* parent) {
  // The addresses are those of this call's own parameters, so they are valid only until it
  // returns.
  return AdoptCopy(ObjectCopier::Copy(original), parent, &position, &rotation);
}

}  // namespace Engine
