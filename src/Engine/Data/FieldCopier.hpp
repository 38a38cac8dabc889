#pragma once
// Copies designer fields between two components of the same type through
// Describe. Object and component references found in the copy map (original
// -> copy) are pointed at the copy; every other reference is kept as it is.
#include <unordered_map>
#include <vector>

#include "Engine/Data/Fields.hpp"

namespace Engine {

// Original object or component address -> its copy.
using CopyMap = std::unordered_map<const void*, void*>;

// The fields of one component in Describe order.
class FieldList : public Fields {
 public:
  FieldList() = default;
  explicit FieldList(Component& component) { component.Describe(*this); }
  const std::vector<FieldRef>& Items() const { return _items; }

 protected:
  void Visit(std::string_view, const FieldRef& field) override { _items.push_back(field); }

 private:
  std::vector<FieldRef> _items;
};

class FieldCopier : public Fields {
 public:
  FieldCopier(const FieldList& source, const CopyMap& map) : _source(source), _map(map) {}
  // Copies source's fields into target (a component of the source's type).
  void CopyInto(Component& target) { target.Describe(*this); }
  static void CopyValue(const FieldRef& from, const FieldRef& to, const CopyMap& map);

 protected:
  void Visit(std::string_view name, const FieldRef& field) override;

 private:
  const FieldList& _source;
  const CopyMap& _map;
  std::size_t _next = 0;
};

}  // namespace Engine
