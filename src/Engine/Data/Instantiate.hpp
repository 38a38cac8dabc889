#pragma once
// Live copies of objects. The copy takes the original's current designer
// state (names, tags, layers, active flags, local transforms, rectangles,
// components with their enabled flags and Describe fields); references that
// point inside the original tree point into the copy, the rest stay. The copy
// joins the active scene (or parent) and its create and enable hooks run
// inside the call.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

namespace Engine {

class GameObject;

GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
// Placed at a world position and rotation.
GameObject* Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                        GameObject* parent = nullptr);

// Adopts a detached copy under parent (nullptr: the scene root), first moving
// it to the world pose when one is given, so its enable hooks see the pose.
GameObject* AdoptCopy(std::unique_ptr<GameObject> copy, GameObject* parent, const glm::vec3* position = nullptr,
                      const glm::quat* rotation = nullptr);

}  // namespace Engine
