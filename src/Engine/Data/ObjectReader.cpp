#include "Engine/Core/Quoted.hpp"
#include "Engine/Data/ObjectReader.hpp"

#include <algorithm>

#include "Engine/Data/DataLibrary.hpp"
#include "Engine/Data/JsonFieldReader.hpp"
#include "Engine/Data/JsonPointer.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Data/ReferenceResolver.hpp"
#include "Engine/Data/Template.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/TypeRegistry.hpp"

namespace Engine {
namespace {
using json = nlohmann::json;

// The keys of an object node other than components and children, read like designer fields.
struct ObjectProperties {
  std::string name, tag, layer;
  bool active = true;
  glm::vec3 position{0.0f}, rotation{0.0f}, scale{1.0f};
  void Describe(Fields& f) {
    f.Field("name", name);
    f.Field("tag", tag);
    f.Field("layer", layer);
    f.Field("active", active);
    f.Field("position", position, kWorldCoordinate);
    f.Field("rotation", rotation);
    f.Field("scale", scale, kWorldCoordinate);
  }
};

struct RectProperties {
  RectTransform& rect;
  void Describe(Fields& f) {
    f.Field("anchorMin", rect.anchorMin);
    f.Field("anchorMax", rect.anchorMax);
    f.Field("pivot", rect.pivot);
    f.Field("anchoredPosition", rect.anchoredPosition, kWorldCoordinate);
    f.Field("sizeDelta", rect.sizeDelta, kWorldCoordinate);
  }
};

bool IsKnownTag(const std::string& tag) {
  const auto& tags = ProjectSettings::Current().tags;
  // "Untagged" is accepted without being listed in the project.
  return tag == "Untagged" || std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool ExpectArray(const json& node, const char* key, const std::string& pointer, LoadContext& context) {
  // The key has to exist, because indexing a const JSON object with an absent key is undefined;
  // callers test contains first.
  if (node[key].is_array()) return true;
  context.errors.Add(JsonPointer::Append(pointer, key), "wrong kind: expected an array");
  return false;
}
}  // namespace

std::unique_ptr<GameObject> ObjectReader::ReadTemplate(const json& node, const std::string& defaultName) {
  std::unique_ptr<GameObject> root = Read(node, "");
  // Null comes back only when the node is not an object. Other mistakes still yield a tree, so the
  // caller has to look at the errors as well.
  if (!root) return nullptr;
  if (!node.contains("name")) root->SetName(defaultName);
  // References may point forward to objects read later, so they are resolved only after the whole
  // tree has been read.
  ReferenceResolver(*root, _context).ResolveAll();
  return root;
}

std::unique_ptr<GameObject> ObjectReader::Read(const json& node, const std::string& pointer) {
  if (!node.is_object()) {
    _context.errors.Add(pointer, "wrong kind: expected an object node");
    return nullptr;
  }
  std::unique_ptr<GameObject> object = Start(node, pointer);
  const bool instance = node.contains("template");
  // The reserved keys are those handled by other steps. "template" and "overrides" are reserved
  // only for an instance, so "overrides" on a plain node is reported as an unknown field.
  if (instance) ReadProperties(*object, node, pointer, {"template", "overrides", "components", "children"});
  else ReadProperties(*object, node, pointer, {"components", "children"});
  if (node.contains("components") && ExpectArray(node, "components", pointer, _context))
    ReadComponents(*object, node["components"], JsonPointer::Append(pointer, "components"));
  if (node.contains("children") && ExpectArray(node, "children", pointer, _context))
    ReadChildren(*object, node["children"], JsonPointer::Append(pointer, "children"));
  // Overrides come last, so their paths can reach the children this node adds as well as those
  // from the template.
  if (instance && node.contains("overrides") && ExpectArray(node, "overrides", pointer, _context))
    ReadOverrides(*object, node["overrides"], JsonPointer::Append(pointer, "overrides"));
  return object;
}

// A copy of the named template for an instance node, otherwise a new object.
std::unique_ptr<GameObject> ObjectReader::Start(const json& node, const std::string& pointer) {
  auto it = node.find("template");
  if (it == node.end()) return std::make_unique<GameObject>("GameObject");
  const std::string at = JsonPointer::Append(pointer, "template");
  if (!it->is_string()) {
    _context.errors.Add(at, "wrong kind: expected a template name");
  } else if (!_context.library) {
    _context.errors.Add(at, "templates cannot be resolved here");
  } else if (auto found = _context.library->FindTemplate(it->get<std::string>(), &_context.errors, at)) {
    // A template without a prototype is taken as one still being read, which happens when it names
    // itself directly or through another template.
    if (found->Prototype()) return found->MakeCopy();
    _context.errors.Add(at, "template " + Quoted(found->Name()) + " contains itself");
  }
  // Each failure above ends here with a plain object, so the rest of the node is still read and
  // its errors are found too.
  return std::make_unique<GameObject>("GameObject");
}

// Serves both object nodes and overrides without a type. All keys are read into a temporary first,
// then applied to the object, so that tags and layer names can be checked in between.
void ObjectReader::ReadProperties(GameObject& object, const json& node, const std::string& pointer,
                                  std::initializer_list<std::string_view> reserved) {
  ProjectSettings& project = ProjectSettings::Current();
  ObjectProperties p{object.Name(),
                     object.Tag(),
                     project.layers[static_cast<std::size_t>(object.Layer())],
                     object.ActiveSelf(),
                     object.Transform().LocalPosition(),
                     object.Transform().LocalEulerAngles(),
                     object.Transform().LocalScale()};
  // "rect" is a nested object that ReadRect handles below, so it is claimed here rather than
  // visited as a field.
  JsonFieldReader reader(node, pointer, _context, {"rect"});
  for (std::string_view key : reserved) reader.Claim(key);
  p.Describe(reader);
  reader.ReportUnknownKeys("an object node");
  if (node.contains("name")) object.SetName(p.name);
  if (node.contains("tag")) {
    if (IsKnownTag(p.tag)) object.SetTag(p.tag);
    else
      _context.errors.Add(JsonPointer::Append(pointer, "tag"),
                          "unknown tag " + Quoted(p.tag) + "; tags are listed in project.json");
  }
  // A layer of the wrong kind was already reported by the reader, so only strings are looked up.
  if (node.contains("layer") && node["layer"].is_string()) {
    const int layer = project.LayerIndex(p.layer);
    if (layer >= 0) object.SetLayer(layer);
    else
      _context.errors.Add(JsonPointer::Append(pointer, "layer"),
                          "unknown layer " + Quoted(p.layer) + "; layers are listed in project.json");
  }
  // Needs no test for the key, since p.active started as the object's own flag.
  object.SetActive(p.active);
  if (node.contains("position")) object.Transform().SetLocalPosition(p.position);
  // Applied only when given: turning a rotation into Euler angles and back can shift it slightly.
  if (node.contains("rotation")) object.Transform().SetLocalEulerAngles(p.rotation);
  if (node.contains("scale")) object.Transform().SetLocalScale(p.scale);
  if (node.contains("rect")) ReadRect(object, node["rect"], JsonPointer::Append(pointer, "rect"));
}

void ObjectReader::ReadRect(GameObject& object, const json& node, const std::string& pointer) {
  if (!node.is_object()) {
    _context.errors.Add(pointer,
                        "wrong kind: expected an object with anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta");
    return;
  }
  // Comes after the kind check, so a malformed node adds no rectangle. Keys left out keep the
  // values AddRect returned.
  RectProperties rect{object.AddRect()};
  JsonFieldReader reader(node, pointer, _context);
  rect.Describe(reader);
  reader.ReportUnknownKeys("a rect");
}

// Adds a component for each entry with a registered type, without looking for one already there;
// changing a component that came from a template is the job of overrides. A bad entry is reported
// and skipped, and the others are still read.
void ObjectReader::ReadComponents(GameObject& object, const json& list, const std::string& pointer) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = JsonPointer::Append(pointer, i);
    // Null covers an entry that is no object, one without a type and one whose type is not a
    // string.
    const std::string* type = JsonFieldReader::StringAt(list[i], "type");
    if (!type) {
      _context.errors.Add(at, "wrong kind: expected a component { \"type\": \"Dotted.Name\", fields... }");
      continue;
    }
    const ComponentType* registered = TypeRegistry::Instance().FindComponent(*type);
    if (!registered) {
      _context.errors.Add(JsonPointer::Append(at, "type"), "unknown type " + Quoted(*type));
      continue;
    }
    // The object owns the component before its fields are read, so references queued from it refer
    // to a component that stays in the tree.
    ReadFields(*object.AddComponent(registered->factory()), list[i], at);
  }
}

// Shared by new components and overrides, which is why "path" is reserved beside "type". The
// component's own Describe drives the reader, so only keys present in the node change its fields.
void ObjectReader::ReadFields(Component& component, const json& node, const std::string& pointer) {
  bool enabled = component.Enabled();
  JsonFieldReader reader(node, pointer, _context, {"type", "path"});
  // Read like a field, which also claims the key before unknown ones are reported. The flag is
  // applied last, when the fields are already set.
  reader.Field("enabled", enabled);
  component.Describe(reader);
  reader.ReportUnknownKeys(component.TypeName());
  component.SetEnabled(enabled);
}

void ObjectReader::ReadChildren(GameObject& object, const json& list, const std::string& pointer) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = JsonPointer::Append(pointer, i);
    // A child that could not be read is left out, while i still counts it, so later error pointers
    // match the file.
    if (std::unique_ptr<GameObject> child = Read(list[i], at)) object.AddChild(std::move(child));
  }
}

void ObjectReader::ReadOverrides(GameObject& instance, const json& list, const std::string& pointer) {
  // Entries are applied in file order, so when two set the same value the later one wins.
  for (std::size_t i = 0; i < list.size(); ++i) ReadOverride(instance, list[i], JsonPointer::Append(pointer, i));
}

void ObjectReader::ReadOverride(GameObject& instance, const json& entry, const std::string& pointer) {
  const std::string* path = JsonFieldReader::StringAt(entry, "path");
  if (!path) {
    _context.errors.Add(pointer, "wrong kind: expected an override { \"path\": \"Child\", ... }");
    return;
  }
  // The path is looked up at once, starting from the instance, unlike references in fields, which
  // wait in the queue. Find is given the context and pointer for its errors, so a null result just
  // ends this entry.
  GameObject* target = ReferenceResolver(instance, _context).Find(*path, JsonPointer::Append(pointer, "path"));
  if (!target) return;
  // Without a type the entry changes the object itself; with one it changes a component of that
  // type.
  if (!entry.contains("type")) return ReadProperties(*target, entry, pointer, {"path"});
  const std::string* type = JsonFieldReader::StringAt(entry, "type");
  const std::string typeAt = JsonPointer::Append(pointer, "type");
  if (!type) return _context.errors.Add(typeAt, "wrong kind: expected a component type name");
  // The first component with a matching type name is taken, so a second one of the same type on
  // the object cannot be reached by an override.
  for (const auto& component : target->Components())
    if (component->TypeName() == *type) return ReadFields(*component, entry, pointer);
  _context.errors.Add(typeAt, "dangling reference: no component " + Quoted(*type) + " at " + Quoted(*path));
}

}  // namespace Engine
