#pragma once
// Copies an object tree (a template's prototype or a live object) into a new
// detached tree: names, tags, layers, active flags, transforms, rectangles,
// components with their enabled flags and designer fields. References that
// point inside the original tree point into the copy; the rest stay.
#include <memory>
#include <unordered_map>

#include "Engine/Data/FieldCopier.hpp"

namespace Engine {

class GameObject;

// Field lists kept per component of a tree that is copied often (templates).
using FieldCache = std::unordered_map<const Component*, FieldList>;

class ObjectCopier {
 public:
  static std::unique_ptr<GameObject> Copy(const GameObject& original, const FieldCache* cache = nullptr);
  // Field lists of every component in the tree, for Copy.
  static FieldCache Describe(const GameObject& root);
};

}  // namespace Engine
