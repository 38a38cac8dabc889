/*
 * Resolves a name or path to a screen point by walking the canvases of the current event system
 * and raycasting at the centre of each match. The index is split off the name before the walk, so
 * matching sees only the bare name. The walk sorts matches into two lists, and the target is
 * picked from them once all canvases are done.
 */
#include "Engine/UI/UITapFinder.hpp"

#include <charconv>
#include <memory>
#include <vector>

#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"
#include "Engine/UI/Canvas.hpp"
#include "Engine/UI/EventSystem.hpp"
#include "Engine/UI/UILayout.hpp"
#include "Engine/UI/UIWalk.hpp"

namespace Engine {
namespace {

// Kept only for its initialiser, which registers the factory during static initialisation.
[[maybe_unused]] const bool registered = RegisterSystem(151, [](Runtime&) { return std::make_unique<UITapFinder>(); });

// Accepts the root itself or anything below it; a null object, as from a ray that hits nothing,
// gives false.
bool IsWithin(const GameObject* object, const GameObject& root) {
  for (; object; object = object->Parent())
    if (object == &root) return true;
  return false;
}

glm::vec2 Centre(const GameObject& object) { return UILayout::ScreenBounds(object).Center(); }

}  // namespace

bool UITapFinder::IsNamed(const GameObject& object, std::string_view nameOrPath) {
  std::string_view rest = nameOrPath;
  // Matches from the leaf upwards: for "Pause/Card/Settings", Settings leaves "Pause/Card", its
  // parent Card leaves "Pause", and the next parent must equal that. The '/' check stops "BigCard"
  // from matching an object named Card.
  for (const GameObject* at = &object; at; at = at->Parent()) {
    const std::string& name = at->Name();
    if (rest == name) return true;
    if (rest.size() <= name.size() || !rest.ends_with(name) || rest[rest.size() - name.size() - 1] != '/')
      return false;
    rest.remove_suffix(name.size() + 1);
  }
  return false;
}

std::size_t UITapFinder::TakeIndex(std::string_view& nameOrPath) {
  const std::size_t open = nameOrPath.rfind('[');
  // Without a well-formed index from 1 up, as in "Slot[0]" or "Slot[x]", the text stays whole and
  // the brackets count as part of the name.
  if (open == std::string_view::npos || !nameOrPath.ends_with(']')) return 0;
  std::size_t index = 0;
  const char* first = nameOrPath.data() + open + 1;
  const char* last = nameOrPath.data() + nameOrPath.size() - 1;
  const auto [end, error] = std::from_chars(first, last, index);
  if (error != std::errc() || end != last || index == 0) return 0;
  nameOrPath = nameOrPath.substr(0, open);
  return index;
}

bool UITapFinder::TryFindTapTarget(std::string_view nameOrPath, glm::vec2& point, std::string& problem) const {
  const EventSystem* events = EventSystem::Current();
  if (!events) {
    problem = "no UI runs";
    return false;
  }
  const std::size_t index = TakeIndex(nameOrPath);
  std::vector<const GameObject*> showing;    // in draw order: the topmost last
  std::vector<const GameObject*> reachable;  // the ones a pointer at the centre reaches, seen or not
  for (Canvas* canvas : events->Canvases())
    WalkCanvas(canvas->GameObject(), [&](const UIElement& element) {
      if (!IsNamed(element.object, nameOrPath)) return;
      if (element.group.alpha > 0.0f) showing.push_back(&element.object);
      // Independent of the alpha test above, so an object can be in either list, both or neither.
      if (IsWithin(events->Raycast(Centre(element.object)), element.object)) reachable.push_back(&element.object);
    });
  const GameObject* target = nullptr;
  // An index past the end gives no target, with no fallback to covered objects.
  if (index > 0)
    target = index <= reachable.size() ? reachable[index - 1] : nullptr;
  else if (!reachable.empty())
    target = reachable.back();
  else if (!showing.empty())
    target = showing.back();
  if (target) {
    point = Centre(*target);
    return true;
  }
  problem = index > 0 ? std::to_string(reachable.size()) + " of that name can be tapped, not " + std::to_string(index)
                      : "no UI object of that name is showing";
  return false;
}

}  // namespace Engine
