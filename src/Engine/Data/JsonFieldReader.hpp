#pragma once
// Loads designer fields from one JSON object through Describe. Fields the
// object leaves out keep their defaults; a key that names no field, a value of
// the wrong kind and an unknown enum member are errors at their JSON pointer.
// Object and component references are queued in the context and resolved once
// the file's objects exist; asset and template references resolve at once.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_set>

#include "Engine/Data/Fields.hpp"
#include "Engine/Data/LoadContext.hpp"

namespace Engine {

class JsonFieldReader : public Fields {
 public:
  // reserved: keys of the object that are not fields ("type", "enabled", ...).
  JsonFieldReader(const nlohmann::json& object, std::string pointer, LoadContext& context,
                  std::initializer_list<std::string_view> reserved = {});

  // Marks a key as read elsewhere.
  void Claim(std::string_view key) { _claimed.emplace(key); }
  // Errors for every key that no Visit claimed; owner names what was read ("Engine.Foo").
  void ReportUnknownKeys(std::string_view owner);

  // The string under key when node is an object that has one, else nullptr.
  static const std::string* StringAt(const nlohmann::json& node, const char* key);
  // Reads one value of any field kind; false (with an error) when it does not fit.
  static bool ReadValue(const nlohmann::json& value, const FieldRef& field, const std::string& pointer,
                        LoadContext& context);

 protected:
  void Visit(std::string_view name, const FieldRef& field) override;
  void VisitCheck(std::string_view name, bool ok, std::string_view message) override;

 private:
  const nlohmann::json& _object;
  std::string _pointer;
  LoadContext& _context;
  std::unordered_set<std::string> _claimed;
};

}  // namespace Engine
