/*
 * Hands out instances of a template and takes them back once they go inactive. Spawn first tries
 * the free list through Reuse and falls back to MakeNew, which ties the new instance to this pool
 * and to the current generation. Deactivating the instance leads through PooledInstance::OnDisable
 * to Free, which queues it for a later spawn. A change of template or factory raises the
 * generation, so instances of the old source are refused when they come back.
 */
#include "Engine/Pool/ObjectPool.hpp"

#include <algorithm>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
#include "Engine/Pool/PooledInstance.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

ENGINE_REGISTER_COMPONENT(Engine::ObjectPool, "Engine.ObjectPool", 0)

namespace Engine {

void ObjectPool::Describe(Fields& fields) { fields.Field("poolTemplate", poolTemplate); }

void ObjectPool::SetPoolTemplate(TemplateRef source) {
  poolTemplate = std::move(source);
  ChangeSource();
}

void ObjectPool::SetFactory(Factory factory) {
  _factory = std::move(factory);
  ChangeSource();
}

Engine::GameObject* ObjectPool::Spawn(glm::vec3 position, glm::quat rotation, Engine::GameObject* parent) {
  FollowTemplateField();
  if (Engine::GameObject* reused = Reuse(position, rotation, parent)) return reused;
  return MakeNew(position, rotation, parent);
}

void ObjectPool::Prefill(std::size_t count) {
  FollowTemplateField();
  // Live instances in use count too: with 4 alive and a count of 10, six are made.
  for (std::size_t held = InstanceCount(); held < count; ++held) {
    Engine::GameObject* made = MakeNew(Transform().Position(), glm::quat(1, 0, 0, 0), nullptr);
    // Stops at the first failure, so a missing template logs one warning instead of one per
    // instance.
    if (!made) return;
    Despawn(*made);
  }
}

void ObjectPool::FollowTemplateField() {
  // The designer field may have been written directly since the last spawn.
  if (!(poolTemplate == _instancesTemplate)) SetPoolTemplate(poolTemplate);
}

void ObjectPool::Free(PooledInstance& instance) {
  // Refuses an instance of an earlier source, and one already listed, so going inactive repeatedly
  // adds no second entry.
  if (instance._generation != _generation || instance._queued) return;
  instance._queued = true;
  _free.emplace_back(&instance);
}

Engine::GameObject* ObjectPool::Reuse(glm::vec3 position, glm::quat rotation, Engine::GameObject* parent) {
  while (!_free.empty()) {
    PooledInstance* member = _free.back().Get();
    _free.pop_back();
    if (!member) continue;  // destroyed since it was given back
    // Cleared even if the instance is skipped below, so that its next deactivation can queue it
    // again.
    member->_queued = false;
    Engine::GameObject* instance = &member->GameObject();
    // Activated again by someone else, or only hidden under an inactive parent: not free.
    if (instance->ActiveSelf() || instance->IsDestroyed()) continue;
    if (instance->Parent() != parent) instance->SetParent(parent, false);
    // Set after the parent, so the final pose is the requested one whatever reparenting did to it.
    instance->Transform().SetPosition(position);
    instance->Transform().SetRotation(rotation);
    instance->SetActive(true);
    return instance;
  }
  return nullptr;
}

Engine::GameObject* ObjectPool::MakeNew(glm::vec3 position, glm::quat rotation, Engine::GameObject* parent) {
  Engine::GameObject* made = nullptr;
  if (_factory) made = _factory(position, rotation, parent);
  else made = poolTemplate.Instantiate(position, rotation, parent);
  if (!made) {
    Debug::LogWarning("Object pool on " + GameObject().Name() + " has no template to spawn from");
    return nullptr;
  }
  if (!made->ActiveSelf()) made->SetActive(true);
  PooledInstance* member = made->GetComponent<PooledInstance>();
  if (!member) member = made->AddComponent<PooledInstance>();
  member->_pool.Reset(this);
  member->_generation = _generation;
  member->_queued = false;
  _instances.emplace_back(made);
  // Forget destroyed instances now and then, so the list stays as long as the pool.
  if (_instances.size() >= 2 * _prunedSize + 16) Prune();
  return made;
}

void ObjectPool::ChangeSource() {
  // Remembered so that FollowTemplateField sees no difference on the next spawn and does not empty
  // the pool again.
  _instancesTemplate = poolTemplate;
  ++_generation;
  _free.clear();
  for (const Ref<Engine::GameObject>& ref : _instances)
    if (Engine::GameObject* instance = ref.Get(); instance && !instance->ActiveSelf())
      Engine::GameObject::Destroy(instance);
  _instances.clear();
  _prunedSize = 0;
}

void ObjectPool::Prune() {
  std::erase_if(_instances, [](const Ref<Engine::GameObject>& ref) { return !ref || ref->IsDestroyed(); });
  // The next prune comes at twice this size plus 16: after one that leaves 16, at 48 entries.
  _prunedSize = _instances.size();
}

std::size_t ObjectPool::InstanceCount() const {
  return static_cast<std::size_t>(
      std::count_if(_instances.begin(), _instances.end(),
                    [](const Ref<Engine::GameObject>& ref) { return ref && !ref->IsDestroyed(); }));
}

std::size_t ObjectPool::InactiveCount() const {
  return static_cast<std::size_t>(std::count_if(
      _instances.begin(), _instances.end(),
      [](const Ref<Engine::GameObject>& ref) { return ref && !ref->IsDestroyed() && !ref->ActiveSelf(); }));
}

}  // namespace Engine
