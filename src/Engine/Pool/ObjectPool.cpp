#include "Engine/Pool/ObjectPool.hpp"

#include <algorithm>

#include "Engine/Core/Log.hpp"
#include "Engine/Data/Fields.hpp"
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
  // The designer field may have been written directly since the last spawn.
  if (!(poolTemplate == _instancesTemplate)) SetPoolTemplate(poolTemplate);
  Prune();
  if (Engine::GameObject* reused = Reuse(position, rotation, parent)) return reused;
  return MakeNew(position, rotation, parent);
}

Engine::GameObject* ObjectPool::Reuse(glm::vec3 position, glm::quat rotation, Engine::GameObject* parent) {
  for (const Ref<Engine::GameObject>& ref : _instances) {
    Engine::GameObject* instance = ref.Get();
    if (!instance || instance->ActiveSelf()) continue;
    if (instance->Parent() != parent) instance->SetParent(parent, false);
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
  _instances.emplace_back(made);
  return made;
}

void ObjectPool::ChangeSource() {
  _instancesTemplate = poolTemplate;
  for (const Ref<Engine::GameObject>& ref : _instances)
    if (Engine::GameObject* instance = ref.Get(); instance && !instance->ActiveSelf())
      Engine::GameObject::Destroy(instance);
  _instances.clear();
}

void ObjectPool::Prune() {
  std::erase_if(_instances, [](const Ref<Engine::GameObject>& ref) { return !ref || ref->IsDestroyed(); });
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
