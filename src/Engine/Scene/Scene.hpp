#pragma once
// A set of root objects loaded together. The runtime keeps the active scene
// and a persistent scene for objects that survive scene loads.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return _name; }
  int BuildIndex() const { return _buildIndex; }  // -1 when not in the build list
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
  GameObject* FindRoot(std::string_view name) const;
  // Loaded scenes run hooks; a scene being built does not until it is activated.
  bool IsLoaded() const { return _loaded; }

  // Builds a scene before activation (Runtime::ActivateScene). Objects join a
  // loaded scene through Runtime::Adopt instead, so their hooks run.
  GameObject& AddRoot(std::unique_ptr<GameObject> object, int index = -1);

 private:
  friend class GameObject;
  friend class Runtime;
  std::unique_ptr<GameObject> RemoveRoot(GameObject& object);

  std::string _name;
  int _buildIndex;
  bool _loaded = false;
  std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace Engine
