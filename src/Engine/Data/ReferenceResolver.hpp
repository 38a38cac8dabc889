#pragma once
// Resolves the object and component references of one file once its objects
// exist. A reference is a path of object names from the file's root:
//   "Paddle/Gun"                        an object
//   "Paddle/Gun:Quenlock.Player.Gun"    the component of that registered type on it
//   "Paddle/Gun" in a component field   the first component there that fits the field
// In a scene the first name is a root object; in a template the path starts
// below the template's root and "." is the root itself. A name a path passes
// through must be unique among its siblings (else "duplicate id").
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Data/LoadContext.hpp"

namespace Engine {

class GameObject;

class ReferenceResolver {
 public:
  // Objects a path may start from: the scene's roots, or one template root
  // (whose own name is not part of the path).
  ReferenceResolver(std::span<const std::unique_ptr<GameObject>> roots, LoadContext& context);
  ReferenceResolver(GameObject& root, LoadContext& context);

  // Resolves and clears every pending reference of the context; each failure is an error.
  void ResolveAll();
  // The object at path, or nullptr with an error at pointer.
  GameObject* Find(std::string_view path, const std::string& pointer);

 private:
  void Resolve(const PendingReference& reference);
  GameObject* Step(std::span<const std::unique_ptr<GameObject>> siblings, std::string_view name, std::string_view path,
                   const std::string& pointer);

  std::span<const std::unique_ptr<GameObject>> _roots;
  GameObject* _root = nullptr;
  LoadContext& _context;
};

}  // namespace Engine
