/*
 * Turns the JSON values of one object into designer fields and reports what does not fit at its
 * JSON pointer. Describe drives it: each field arrives at Visit, which claims the key and hands
 * the value to ReadValue, and that picks a reader by the field's kind. Readers return false after
 * a failure, while the errors collect in the shared LoadContext, so one pass can report several.
 * References between objects are only queued there as paths, and identifiers go to the library's
 * IdTable to be matched later.
 */
#include "Engine/Core/Quoted.hpp"
#include "Engine/Data/JsonFieldReader.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Engine/Data/AssetFileCheck.hpp"
#include "Engine/Data/DataLibrary.hpp"
#include "Engine/Data/JsonPointer.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Data/Template.hpp"

namespace Engine {
namespace {
using json = nlohmann::json;
using Kind = FieldRef::Kind;

std::string Found(const json& value) {
  if (value.is_string()) return "found the string " + Quoted(value.get<std::string>());
  if (value.is_number()) return "found the number " + value.dump();
  return std::string("found ") + (value.is_boolean() ? "a boolean"
                                  : value.is_null()  ? "null"
                                  : value.is_array() ? "an array"
                                                     : "an object");
}

// A whole number that fits an int (larger ones would wrap silently).
bool IsInt(const json& value) {
  // The JSON library counts non-negative whole numbers as unsigned, so they are compared as such
  // first: 2147483647 passes and 2147483648 does not. A number written 1.0 is a float and is
  // refused below.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
  if (!value.is_number_integer()) return false;
  const std::int64_t number = value.get<std::int64_t>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// Returns false whatever it is given, so a reader can report and fail in a single return
// statement.
bool Mismatch(LoadContext& context, const std::string& pointer, std::string_view expected, const json& value) {
  context.errors.Add(pointer, "wrong kind: expected " + std::string(expected) + ", " + Found(value));
  return false;
}

// A number inside the range of the field's kind and the field's own; false (with an error) when not.
bool InRange(double number, const FieldRef& field, const std::string& pointer, LoadContext& context,
             const json& value) {
  // The kind's own limits come first and the declared range second, so a number gets one error at
  // most. An int has no kind limits here: only its declared range can refuse it.
  const Range kind = KindRange(field.kind);
  if (!kind.Contains(number)) {
    // Describe would print the float limits as raw numbers (from -3.40282e+38 to 3.40282e+38), so
    // the float kinds get a sentence instead.
    const bool isFloat = field.kind != Kind::Color && field.kind != Kind::Int;
    context.errors.Add(pointer, "out of range: expected a number " +
                                    (isFloat ? std::string("that fits a float (at most 3.4e38 either way)")
                                             : kind.Describe()) +
                                    ", " + Found(value));
    return false;
  }
  if (field.range.Contains(number)) return true;
  context.errors.Add(pointer, "out of range: expected a number " + field.range.Describe() + ", " + Found(value));
  return false;
}

// Writes straight into out, element by element. An element out of range is reported and skipped
// while the others are still stored: with a limit of 1e6, [5, 2e6] sets x to 5 and leaves y as it
// was. An element that is no number ends the reading at once.
bool ReadFloats(const json& value, float* out, std::size_t count, const std::string& pointer, LoadContext& context,
                std::string_view expected, const FieldRef& field) {
  if (!value.is_array() || value.size() != count) return Mismatch(context, pointer, expected, value);
  bool ok = true;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string at = JsonPointer::Append(pointer, i);
    if (!value[i].is_number()) return Mismatch(context, at, "a number", value[i]);
    const double number = value[i].get<double>();
    if (InRange(number, field, at, context, value[i])) out[i] = static_cast<float>(number);
    else ok = false;
  }
  return ok;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ReadHexColor(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 1; i < text.size(); i += 2) {
    const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
  }
  out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

bool ReadColor(const json& value, const FieldRef& field, const std::string& pointer, LoadContext& context) {
  constexpr std::string_view expected = "a colour ([r, g, b], [r, g, b, a] or \"#RRGGBB\")";
  Color& out = *static_cast<Color*>(field.value);
  if (value.is_string())
    return ReadHexColor(value.get<std::string>(), out) || Mismatch(context, pointer, expected, value);
  // Channels are gathered here first, so a colour with one bad channel leaves the field untouched.
  // Alpha starts at 1 for the form with three numbers.
  float channels[4] = {0, 0, 0, 1};
  // Anything but an array of three is tried as four, and ReadFloats then reports a wrong length or
  // kind with the text above.
  const std::size_t count = value.is_array() && value.size() == 3 ? 3 : 4;
  if (!ReadFloats(value, channels, count, pointer, context, expected, field)) return false;
  out = Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

// A list of the project's layer names.
bool ReadLayerMask(const json& value, LayerMask& out, const std::string& pointer, LoadContext& context) {
  if (!value.is_array()) return Mismatch(context, pointer, "a list of layer names", value);
  LayerMask mask;
  bool ok = true;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string element = JsonPointer::Append(pointer, i);
    if (!value[i].is_string()) {
      ok = Mismatch(context, element, "a layer name", value[i]);
      continue;
    }
    const int layer = ProjectSettings::Current().LayerIndex(value[i].get<std::string>());
    // Each layer sets the bit of its index: layers 0 and 3 give 1 + 8 = 9. An unknown name is
    // reported and the loop goes on, but the field takes the mask only when all names were found.
    if (layer >= 0) mask.bits |= 1u << layer;
    else
      ok = false, context.errors.Add(element, "unknown layer \"" + value[i].get<std::string>() +
                                                  "\"; layers are listed in project.json");
  }
  if (ok) out = mask;
  return ok;
}

bool ReadEnum(const json& value, const FieldRef& field, const std::string& pointer, LoadContext& context) {
  if (!value.is_string()) return Mismatch(context, pointer, "an enum member name", value);
  const std::string name = value.get<std::string>();
  for (std::size_t i = 0; i < field.enumNames.size(); ++i) {
    if (field.enumNames[i] != name) continue;
    // i is a position among the names, not the enum's value. enumValue translates it: with values
    // {0, 5} the second name stores 5, and an enum without a values list stores i itself.
    field.setEnum(field.value, field.enumValue(i));
    return true;
  }
  std::string members;
  for (std::string_view member : field.enumNames) members += (members.empty() ? "" : ", ") + std::string(member);
  context.errors.Add(pointer, "unknown enum member " + Quoted(name) + "; expected one of: " + members);
  return false;
}

// What the list demands as a whole: elements at all, none null, none twice.
bool ListKeepsItsRule(const json& value, const ListRule& rule, const std::string& pointer, LoadContext& context) {
  if (rule.notEmpty && value.empty()) {
    context.errors.Add(pointer, "out of range: expected a list of at least one element, found an empty list");
    return false;
  }
  bool ok = true;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string at = JsonPointer::Append(pointer, i);
    // Has to be caught here, because the readers of single references accept null as an empty one.
    if (rule.noNull && value[i].is_null()) ok = Mismatch(context, at, "a reference", value[i]);
    if (!rule.distinct) continue;
    // Compares the JSON values as written, before any reference is resolved. In ["a", "b", "a"]
    // the error stands at element 2 and points to element 0; the break keeps it to one error per
    // repeated element.
    for (std::size_t j = 0; j < i; ++j) {
      if (value[j] != value[i]) continue;
      context.errors.Add(at, "duplicate id " + (value[i].is_string() ? Quoted(value[i].get<std::string>()) : value[i].dump()) +
                                 ", also at " + JsonPointer::Append(pointer, j));
      ok = false;
      break;
    }
  }
  return ok;
}

bool ReadList(const json& value, const FieldRef& field, const std::string& pointer, LoadContext& context) {
  if (!value.is_array()) return Mismatch(context, pointer, "an array", value);
  bool ok = ListKeepsItsRule(value, field.list, pointer, context);
  // Must come before listElement, which hands out addresses inside the vector. A reference element
  // keeps such an address in context.references, so the list must not be resized again until those
  // are resolved.
  field.listResize(field.value, value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    // The list rule itself is not handed down: in a list of lists it binds the outer one only.
    FieldRef element = field.listElement(field.value, i);
    element.range = field.range;  // what the list declares holds for each element
    element.file = field.file;
    element.names = field.names;
    element.templateRule = field.templateRule;
    // &= rather than && lets the elements after a bad one be read and reported too.
    ok &= JsonFieldReader::ReadValue(value[i], element, JsonPointer::Append(pointer, i), context);
  }
  return ok;
}

bool IsWebAddress(const std::string& text) {
  for (std::string_view scheme : {"http://", "https://"})
    if (text.size() > scheme.size() && text.compare(0, scheme.size(), scheme) == 0) return true;
  return false;
}

// A string that names a layer, a build scene, a web address or an identifier; false (with an error) when it does not.
bool ReadName(const std::string& text, const Names& names, const std::string& pointer, LoadContext& context) {
  using NameKind = Names::Kind;
  if (text.empty() || names.kind == NameKind::None) return true;
  const ProjectSettings& project = ProjectSettings::Current();
  switch (names.kind) {
    case NameKind::Layer:
      if (project.LayerIndex(text) >= 0) return true;
      context.errors.Add(pointer, "unknown layer " + Quoted(text) + "; layers are listed in project.json");
      return false;
    case NameKind::Scene:
      if (std::find(project.scenes.begin(), project.scenes.end(), text) != project.scenes.end()) return true;
      context.errors.Add(pointer, "dangling reference " + Quoted(text) + ": no scene of that name in the build list of project.json");
      return false;
    case NameKind::WebAddress:
      if (IsWebAddress(text)) return true;
      context.errors.Add(pointer, "out of range: expected an http:// or https:// address, found the string " + Quoted(text));
      return false;
    case NameKind::Id: {
      // Without a library there is no table to record identifiers in, so they pass unchecked.
      if (!context.library) return true;
      IdTable& ids = context.library->Ids();
      // Naming an identifier cannot fail here, since the file that gives it may be read later.
      // IdTable::Dangling settles it.
      if (!names.defines) return ids.Name(names.space, text, context.errors.File(), pointer), true;
      std::string first;
      if (ids.Give(names.space, text, context.errors.File(), pointer, first)) return true;
      context.errors.Add(pointer, "duplicate id " + Quoted(text) + ", also in " + first);
      return false;
    }
    case NameKind::None: break;
  }
  return true;
}

// "template:Name" / "asset:Name": the name after the prefix, or nothing.
std::optional<std::string> AfterPrefix(const json& value, std::string_view prefix) {
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  // rfind from position 0 can match only at the start. "template:Ball" yields "Ball", while
  // "template:" alone yields an empty name, which is not the same as nothing.
  if (text.rfind(prefix, 0) != 0) return std::nullopt;
  return text.substr(prefix.size());
}

// Called after the null and prefix tests, so an empty reference loads without a library too.
bool NeedsLibrary(LoadContext& context, const std::string& pointer) {
  if (context.library) return true;
  context.errors.Add(pointer, "asset and template references cannot be resolved here");
  return false;
}

bool ReadTemplate(const json& value, const FieldRef& field, const std::string& pointer, LoadContext& context) {
  auto& target = *static_cast<TemplateRef*>(field.value);
  if (value.is_null()) return target = TemplateRef(), true;
  const auto name = AfterPrefix(value, "template:");
  if (!name) return Mismatch(context, pointer, "\"template:Name\" or null", value);
  if (!NeedsLibrary(context, pointer)) return false;
  auto found = context.library->FindTemplate(*name, &context.errors, pointer);
  // Adds no error of its own: FindTemplate was handed the error list and the pointer.
  if (!found) return false;
  const TemplateRule& rule = field.templateRule;
  // The rule is tried only when there is a prototype to search, and before the assignment below,
  // so a template that does not fit leaves the field as it was.
  if (rule.fits && found->Prototype() && !rule.fits(*found->Prototype())) {
    context.errors.Add(pointer, "wrong kind: the template " + Quoted(*name) + " is not " + rule.what);
    return false;
  }
  target = TemplateRef(std::move(found));
  return true;
}

bool ReadAsset(const json& value, const FieldRef& field, const std::string& pointer, LoadContext& context) {
  if (value.is_null()) return field.setAsset(field.value, nullptr);
  const auto name = AfterPrefix(value, "asset:");
  if (!name) return Mismatch(context, pointer, "\"asset:Name\" or null", value);
  if (!NeedsLibrary(context, pointer)) return false;
  Asset* asset = context.library->FindAsset(*name, &context.errors, pointer);
  if (!asset) return false;
  // setAsset casts to the field's own asset type and returns false, changing nothing, when the
  // cast fails.
  if (field.setAsset(field.value, asset)) return true;
  context.errors.Add(pointer, "wrong kind: the asset " + Quoted(*name) + " is not of this field's type");
  return false;
}

bool ReadReference(const json& value, const FieldRef& field, const std::string& pointer, LoadContext& context) {
  if (value.is_null()) return true;  // stays empty
  if (!value.is_string()) return Mismatch(context, pointer, "a path like \"Parent/Child\" or null", value);
  // The object at the end of the path may not exist yet, so only the path is kept. The entry
  // carries the field's raw address, so its owner must stay in place until the references are
  // resolved.
  context.references.push_back({field, value.get<std::string>(), pointer});
  return true;
}
}  // namespace

JsonFieldReader::JsonFieldReader(const json& object, std::string pointer, LoadContext& context,
                                 std::initializer_list<std::string_view> reserved)
    : _object(object), _pointer(std::move(pointer)), _context(context) {
  // Reserved keys count as claimed from the start, so ReportUnknownKeys passes over them.
  for (std::string_view key : reserved) _claimed.emplace(key);
}

void JsonFieldReader::Visit(std::string_view name, const FieldRef& field) {
  const std::string key(name);
  // Claimed before the value is looked at, so a key with a bad value is not reported as unknown as
  // well.
  _claimed.insert(key);
  // A missing key leaves the field at the value it already has; only a required file field is then
  // checked, as an empty name.
  auto it = _object.find(key);
  if (it != _object.end()) ReadValue(*it, field, JsonPointer::Append(_pointer, key), _context);
  else if (field.file.required) AssetFileCheck::Check("", field.file, JsonPointer::Append(_pointer, key), _context);
}

// ok was worked out inside Describe, after the fields before it were visited. Where one of those
// failed to read, it was judged on the value the field still held.
void JsonFieldReader::VisitCheck(std::string_view name, bool ok, std::string_view message) {
  if (!ok) _context.errors.Add(JsonPointer::Append(_pointer, std::string(name)), "out of range: " + std::string(message));
}

// Call it after Describe has run: until then only the reserved keys are claimed and every other
// key would be reported.
void JsonFieldReader::ReportUnknownKeys(std::string_view owner) {
  for (auto it = _object.begin(); it != _object.end(); ++it)
    if (!_claimed.count(it.key()))
      _context.errors.Add(JsonPointer::Append(_pointer, it.key()),
                          "unknown field " + Quoted(it.key()) + " on " + std::string(owner));
}

// The result points into node, so it lasts only as long as node is alive and unchanged. Null
// covers a node that is no object, a missing key and a value that is no string.
const std::string* JsonFieldReader::StringAt(const json& node, const char* key) {
  if (!node.is_object()) return nullptr;
  auto it = node.find(key);
  return it != node.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

bool JsonFieldReader::ReadValue(const json& value, const FieldRef& field, const std::string& pointer,
                                LoadContext& context) {
  switch (field.kind) {
    case Kind::Bool:
      if (!value.is_boolean()) return Mismatch(context, pointer, "true or false", value);
      return *static_cast<bool*>(field.value) = value.get<bool>(), true;
    case Kind::Int:
      if (!IsInt(value)) return Mismatch(context, pointer, "a whole number", value);
      if (!InRange(value.get<double>(), field, pointer, context, value)) return false;
      return *static_cast<int*>(field.value) = value.get<int>(), true;
    case Kind::Float:
      if (!value.is_number()) return Mismatch(context, pointer, "a number", value);
      // Checked as a double, before the cast: 1e39 must be refused while it is still
      // representable.
      if (!InRange(value.get<double>(), field, pointer, context, value)) return false;
      return *static_cast<float*>(field.value) = static_cast<float>(value.get<double>()), true;
    case Kind::String:
      if (!value.is_string()) return Mismatch(context, pointer, "a string", value);
      *static_cast<std::string*>(field.value) = value.get<std::string>();
      // The string is already stored, so a refused name stays in the field. When the file check
      // fails, ReadName is not run and no identifier is recorded.
      return AssetFileCheck::Check(*static_cast<std::string*>(field.value), field.file, pointer, context) &&
             ReadName(*static_cast<std::string*>(field.value), field.names, pointer, context);
    case Kind::Vec2:
      // Passes the address of x and relies on the components lying one after another in memory.
      return ReadFloats(value, &static_cast<glm::vec2*>(field.value)->x, 2, pointer, context, "[x, y]", field);
    case Kind::Vec3:
      return ReadFloats(value, &static_cast<glm::vec3*>(field.value)->x, 3, pointer, context, "[x, y, z]", field);
    case Kind::Color: return ReadColor(value, field, pointer, context);
    case Kind::LayerMask: return ReadLayerMask(value, *static_cast<LayerMask*>(field.value), pointer, context);
    case Kind::Enum: return ReadEnum(value, field, pointer, context);
    case Kind::List: return ReadList(value, field, pointer, context);
    case Kind::Object:
    case Kind::Component: return ReadReference(value, field, pointer, context);
    case Kind::Template: return ReadTemplate(value, field, pointer, context);
    case Kind::Asset: return ReadAsset(value, field, pointer, context);
  }
  // Reached only by a kind that none of the cases names, as each case returns.
  return false;
}

}  // namespace Engine
