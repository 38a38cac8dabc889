#include "Engine/Data/FieldRange.hpp"

#include <cmath>
#include <sstream>

#include "Engine/Data/Fields.hpp"

namespace Engine {
namespace {
std::string Number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}
}  // namespace

Range KindRange(FieldRef::Kind kind) {
  using Kind = FieldRef::Kind;
  constexpr double kFloatMax = std::numeric_limits<float>::max();
  switch (kind) {
    case Kind::Float:
    case Kind::Vec2:
    case Kind::Vec3: return Range::Between(-kFloatMax, kFloatMax);
    case Kind::Color: return Range::Between(0.0, 1.0);
    default: return {};
  }
}

double Range::Clamp(double value) const {
  // Fields are ints and floats: the least value above min is the float after it.
  const double lowest = aboveMin ? double(std::nextafter(float(min), INFINITY)) : min;
  if (std::isnan(value)) value = 0.0;  // no nearest value: the one nearest to nothing
  if (value > max) return max;
  if (aboveMin ? value <= min : value < min) return lowest;
  return value;
}

std::string Range::Describe() const {
  const bool low = std::isfinite(min), high = std::isfinite(max);
  if (low && high) return (aboveMin ? "above " + Number(min) + " and at most " : "from " + Number(min) + " to ") + Number(max);
  if (low) return (aboveMin ? "above " : "at least ") + Number(min);
  if (high) return "at most " + Number(max);
  return {};
}

}  // namespace Engine
