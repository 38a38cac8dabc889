/*
 * Turns the textual references gathered while reading a file into pointers stored in the objects'
 * fields. Each text is split into a path and an optional type, the path is walked one sibling list
 * at a time, and the object or a fitting component is then written through the field's stored
 * pointer. The objects that own those fields must therefore still be alive when this runs. A
 * failure adds an error and leaves the remaining references to be tried.
 */
#include "Engine/Data/ReferenceResolver.hpp"

#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {
namespace {}  // namespace

ReferenceResolver::ReferenceResolver(std::span<const std::unique_ptr<GameObject>> roots, LoadContext& context)
    : _roots(roots), _context(context) {}

ReferenceResolver::ReferenceResolver(GameObject& root, LoadContext& context) : _root(&root), _context(context) {}

void ReferenceResolver::ResolveAll() {
  // Swapping empties the context's list first, so a second call does not resolve the same
  // references again.
  std::vector<PendingReference> pending;
  pending.swap(_context.references);
  for (const PendingReference& reference : pending) Resolve(reference);
}

// Scans on after a match, because a second sibling of the same name makes the path ambiguous.
GameObject* ReferenceResolver::Step(std::span<const std::unique_ptr<GameObject>> siblings, std::string_view name,
                                    std::string_view path, const std::string& pointer) {
  GameObject* found = nullptr;
  for (const auto& sibling : siblings) {
    if (sibling->Name() != name) continue;
    if (found) {
      _context.errors.Add(pointer, "duplicate id " + Quoted(name) + ": two siblings have this name, so the path " +
                                       Quoted(path) + " is ambiguous");
      return nullptr;
    }
    found = sibling.get();
  }
  if (!found) _context.errors.Add(pointer, "dangling reference " + Quoted(path) + ": no object named " + Quoted(name));
  return found;
}

GameObject* ReferenceResolver::Find(std::string_view path, const std::string& pointer) {
  // Only a single template root can be named by "."; with scene roots it falls through to the
  // error below.
  if (_root && path == ".") return _root;
  if (path.empty() || path == ".") {
    _context.errors.Add(pointer, "dangling reference: an empty path names no object");
    return nullptr;
  }
  std::span<const std::unique_ptr<GameObject>> siblings = _root ? std::span(_root->Children()) : _roots;
  GameObject* current = nullptr;
  std::size_t start = 0;
  // For "Paddle/Gun" the first pass takes 0 to 6, "Paddle", and the second 7 to 10, "Gun"; start
  // is then 11 and the loop ends. The comparison includes the size, so a trailing slash yields one
  // more, empty name instead of being ignored.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    current = Step(siblings, path.substr(start, end - start), path, pointer);
    if (!current) return nullptr;
    siblings = current->Children();
    start = end + 1;
  }
  return current;
}

void ReferenceResolver::Resolve(const PendingReference& reference) {
  // Splits at the last colon. Without one, or with nothing after it, the type is empty and any
  // component may fit.
  const std::size_t colon = reference.text.rfind(':');
  const std::string_view text = reference.text;
  const std::string_view path = colon == std::string::npos ? text : text.substr(0, colon);
  const std::string_view type = colon == std::string::npos ? std::string_view() : text.substr(colon + 1);
  const FieldRef& field = reference.field;
  if (field.kind == FieldRef::Kind::Object && !type.empty()) {
    _context.errors.Add(reference.pointer, "wrong kind: an object reference is a path without \":Type\"");
    return;
  }
  // Checked before the path is walked, so an unregistered type is reported as such even if the
  // path is wrong too.
  if (!type.empty() && !TypeRegistry::Instance().FindComponent(type)) {
    _context.errors.Add(reference.pointer, "unknown type " + Quoted(type));
    return;
  }
  GameObject* object = Find(path, reference.pointer);
  if (!object) return;
  if (field.kind == FieldRef::Kind::Object) {
    static_cast<Ref<GameObject>*>(field.value)->Reset(object);
    return;
  }
  bool typeFound = false;
  // The first component the field accepts wins. One that is refused does not end the search, and
  // typeFound remembers it so the error can tell a misfit from a missing component.
  for (const auto& component : object->Components()) {
    if (!type.empty() && component->TypeName() != type) continue;
    typeFound = true;
    if (field.setComponent(field.value, component.get())) return;
  }
  if (typeFound && !type.empty())
    _context.errors.Add(reference.pointer, "wrong kind: the component " + Quoted(type) + " does not fit this field");
  else if (type.empty())
    _context.errors.Add(reference.pointer,
                        "dangling reference " + Quoted(text) + ": no component there fits this field");
  else
    _context.errors.Add(reference.pointer,
                        "dangling reference " + Quoted(text) + ": no " + Quoted(type) + " on that object");
}

}  // namespace Engine
