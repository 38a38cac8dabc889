/*
 * Keeps the object tree: who owns whom, which scene a node belongs to and whether it is active.
 * Changes that can switch a live object on or off compare ActiveInHierarchy before and after, and
 * call Lifecycle only when the answer differs. Detached trees just store their state, so no hooks
 * run while they are built. Destroy hands over to the runtime, and DeleteTrees does the actual
 * deleting for a whole batch.
 */
#include "Engine/Scene/GameObject.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Log.hpp"
#include "Engine/Scene/Lifecycle.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/Scene/Scene.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {

namespace {
// Log lines about an object carry its name.
const bool namesLogContexts =
    (Debug::SetContextNamer([](const GameObject& object) -> std::string { return object.Name(); }), true);
}  // namespace

namespace detail {
const LifeToken& LifeOf(const GameObject& object) { return object._life; }
}  // namespace detail

GameObject::GameObject(std::string name)
    : _name(std::move(name)), _life(std::make_shared<char>(0)), _transform(*this) {}

GameObject::~GameObject() {
  // Children first, then components: a component's destructor may still look at its object.
  _children.clear();
  _components.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  // The object is built detached and the runtime takes ownership; callers get a plain pointer that
  // does not own it.
  return Runtime::Get().Adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

void GameObject::Destroy(GameObject* object) {
  if (object) Runtime::Get().Destroy(*object);
}

void GameObject::Destroy(Component* component) {
  if (component) Runtime::Get().Destroy(*component);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Debug::LogWarning("Layer " + std::to_string(layer) + " is outside 0-31", this);
    return;
  }
  _layer = layer;
}

bool GameObject::IsLive() const { return _scene && _scene->IsLoaded(); }

bool GameObject::ActiveInHierarchy() const {
  // A node waiting for deletion counts as inactive, which switches off its whole subtree before
  // the memory goes.
  for (const GameObject* o = this; o; o = o->_parent)
    if (!o->_activeSelf || o->_destroyPending) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Under an inactive ancestor both answers are false, so flipping the flag there runs no hooks;
  // it takes effect when the ancestor is activated.
  const bool was = ActiveInHierarchy();
  _activeSelf = active;
  if (!IsLive()) return;
  const bool now = ActiveInHierarchy();
  if (was && !now) Lifecycle::DeactivateTree(*this);
  else if (!was && now) Lifecycle::ActivateTree(*this);
}

RectTransform& GameObject::AddRect() {
  if (!_rect) _rect = std::make_unique<RectTransform>();
  return *_rect;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& child : _children)
    if (child->_name == name) return child.get();
  return nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = this; o; o = o->_parent)
    if (o == &ancestor) return true;
  return false;
}

GameObject& GameObject::Root() {
  GameObject* o = this;
  while (o->_parent) o = o->_parent;
  return *o;
}

// Each node holds its own scene pointer, which IsLive reads, so a moved tree must be updated down
// to its leaves.
void GameObject::SetSceneRecursive(Engine::Scene* scene) {
  _scene = scene;
  for (const auto& child : _children) child->SetSceneRecursive(scene);
}

// Passes ownership to the caller, who must place it somewhere: dropping the result deletes the
// tree. Null for an object with neither parent nor scene.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  std::unique_ptr<GameObject> owned;
  if (_parent) {
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    owned = std::move(*it);
    siblings.erase(it);
  } else if (_scene) {
    owned = _scene->RemoveRoot(*this);
  }
  _parent = nullptr;
  return owned;
}

// Works in three passes: mark the batch and pick its topmost objects, move those out of their
// lists, then delete them. _deleteSlot is first a mark and later 1 + the index in tops, so each
// list member finds its place in owned without a search.
void GameObject::DeleteTrees(const std::vector<GameObject*>& objects) {
  constexpr std::size_t kMarked = 1, kTop = 2;
  for (GameObject* o : objects) o->_deleteSlot = kMarked;
  // An object inside another one of the batch goes with that one.
  std::vector<GameObject*> tops;
  for (GameObject* o : objects) {
    if (o->_deleteSlot != kMarked) continue;  // listed twice
    bool inside = false;
    for (const GameObject* up = o->_parent; up && !inside; up = up->_parent) inside = up->_deleteSlot != 0;
    if (inside || (!o->_parent && !o->_scene)) continue;  // a detached tree belongs to its builder
    o->_deleteSlot = kTop;
    tops.push_back(o);
  }
  // Objects that are not tops must not keep a mark, or a later batch would take them for its own
  // members.
  for (GameObject* o : objects) o->_deleteSlot = 0;
  for (std::size_t i = 0; i < tops.size(); ++i) tops[i]->_deleteSlot = i + 1;

  std::vector<std::unique_ptr<GameObject>> owned(tops.size());
  for (GameObject* o : tops) {
    // With siblings A and C in the batch, the walk for A fills owned[0] and owned[1], and C is
    // skipped here.
    if (owned[o->_deleteSlot - 1]) continue;  // its list was walked for an earlier sibling
    auto& list = o->_parent ? o->_parent->_children : o->_scene->_roots;
    for (std::unique_ptr<GameObject>& member : list)
      if (member->_deleteSlot != 0) owned[member->_deleteSlot - 1] = std::move(member);
    std::erase(list, nullptr);
  }
  // Deleting starts only after the nulls are erased from the lists, so destructors find no empty
  // entries there. It follows the batch order, not the sibling order.
  for (std::unique_ptr<GameObject>& o : owned) {
    o->_deleteSlot = 0;
    o->_parent = nullptr;
    o.reset();
  }
}

// Runs no hooks; SetParent compares the active state itself once the object is in place.
void GameObject::AddChild(std::unique_ptr<GameObject> child) {
  child->_parent = this;
  child->SetSceneRecursive(_scene);
  _children.push_back(std::move(child));
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  // A null parent on a detached object is let through, to reach the warning below.
  if (parent == _parent && (parent || _scene)) return;
  // IsChildOf counts the object itself, so parenting an object to itself is refused here too.
  if (parent && parent->IsChildOf(*this)) {
    Debug::LogWarning("Cannot parent " + _name + " under its own descendant", this);
    return;
  }
  if (!_parent && !_scene) {
    Debug::LogWarning("A detached object is owned by its builder and cannot be reparented", this);
    return;
  }
  // The world pose has to be read before the move, while the old parent still determines it.
  const glm::vec3 position = _transform.Position();
  const glm::quat rotation = _transform.Rotation();
  const glm::vec3 scale = _transform.LossyScale();
  const bool wasActive = ActiveInHierarchy();
  Engine::Scene* scene = _scene;

  std::unique_ptr<GameObject> owned = DetachFromParent();
  if (parent) parent->AddChild(std::move(owned));
  else scene->AddRoot(std::move(owned));

  _transform.MarkChanged();  // a new parent moves the world pose even when the local one stays
  if (worldPositionStays) {
    _transform.SetPosition(position);
    _transform.SetRotation(rotation);
    const glm::vec3 parentScale = parent ? parent->_transform.LossyScale() : glm::vec3(1.0f);
    // Divides by the size of the parent's scale and puts its sign back: world 6 under a parent of
    // -2 gives 6 / 2 * -1 = -3. A parent scale of 0 gives 0 instead of a division by zero.
    _transform.SetLocalScale(scale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale));
  }
  if (!IsLive()) return;
  const bool isActive = ActiveInHierarchy();
  if (wasActive && !isActive) Lifecycle::DeactivateTree(*this);
  else if (!wasActive && isActive) Lifecycle::ActivateTree(*this);
}

int GameObject::SiblingIndex() const {
  // A detached root has no sibling list; its own children stand in, never contain it, and the
  // result is 0.
  const auto& siblings = _parent ? _parent->_children : _scene ? _scene->_roots : _children;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto* siblings = _parent ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
  if (!siblings) return;
  const int from = SiblingIndex();
  const int last = static_cast<int>(siblings->size()) - 1;
  const int to = std::clamp(index, 0, last);
  if (from == to) return;
  std::unique_ptr<GameObject> self = std::move((*siblings)[static_cast<std::size_t>(from)]);
  siblings->erase(siblings->begin() + from);
  // The index is the final place, counted after the removal: moving A to 2 in A B C D leaves B C
  // D, then gives B C A D.
  siblings->insert(siblings->begin() + to, std::move(self));
}

// Any index past the end is clamped to the last place.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  _components.push_back(std::move(component));
  // Attaching comes before Awaken, which sorts by the priority set here and reaches the object
  // through the component. On an inactive or detached object the hooks wait for a later
  // activation.
  AttachComponent(c);
  if (IsLive() && ActiveInHierarchy()) Lifecycle::Awaken({&c});
  return &c;
}

void GameObject::AttachComponent(Component& component) {
  component._object = this;
  // typeid on the reference yields the derived class, not Component. Without a registered type the
  // priority is 0.
  component._type = TypeRegistry::Instance().FindComponent(std::type_index(typeid(component)));
  component._priority = component._type ? component._type->priority : 0;
}

}  // namespace Engine
