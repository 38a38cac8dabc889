#include "Engine/Data/JsonParse.hpp"

#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

#include "Engine/Data/JsonPointer.hpp"

namespace Engine {
namespace {
using json = nlohmann::json;

// Thrown from the callback to abandon the parse. It does not derive from std::exception, so it
// needs its own handler in Text.
struct TooDeep {};

// Builds the tree from the parser's events, knowing where it is (as a JSON
// pointer) and the keys of every object it is inside. The library's own
// builder with a callback looks through the whole parent after every object,
// which makes a list of many objects quadratic; this one does constant work
// per value.
class Builder : public nlohmann::json_sax<json> {
 public:
  Builder(json& root, DataErrors& errors) : _root(root), _errors(errors) {}

  bool null() override { return Add(json(nullptr)); }
  bool boolean(bool value) override { return Add(json(value)); }
  bool number_integer(number_integer_t value) override { return Add(json(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Add(json(value)); }
  bool number_float(number_float_t value, const string_t&) override { return Add(json(value)); }
  bool string(string_t& value) override { return Add(json(std::move(value))); }
  bool binary(binary_t& value) override { return Add(json::binary(std::move(value))); }
  bool start_object(std::size_t) override { return Open(json::object(), false); }
  bool start_array(std::size_t) override { return Open(json::array(), true); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& key) override {
    Frame& frame = _frames.back();
    frame.key = key;
    if (!frame.keys.insert(key).second) _errors.Add(Pointer(), "duplicate id: the key " + Quoted(key) + " is given twice");
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    _tooLarge = dynamic_cast<const json::out_of_range*>(&error) != nullptr;
    _failure = error.what();
    return false;
  }

  std::string Pointer() const {
    std::string pointer;
    for (const Frame& frame : _frames)
      if (frame.array ? frame.elements > 0 : !frame.keys.empty())
        pointer = frame.array ? JsonPointer::Append(pointer, frame.elements - 1) : JsonPointer::Append(pointer, frame.key);
    return pointer;
  }
  const std::string& Failure() const { return _failure; }
  bool TooLarge() const { return _tooLarge; }

 private:
  struct Frame {
    json* value;
    bool array;
    std::size_t elements;  // arrays: elements begun so far
    std::string key;       // objects: the key being read
    std::unordered_set<std::string> keys;
  };

  // Places a value in the array or object being read; where it now lives.
  json* Place(json&& value) {
    if (_frames.empty()) return &(_root = std::move(value));
    Frame& frame = _frames.back();
    if (!frame.array) return &((*frame.value)[frame.key] = std::move(value));  // a repeated key keeps the last
    ++frame.elements;
    frame.value->push_back(std::move(value));
    return &frame.value->back();
  }
  bool Add(json&& value) {
    Place(std::move(value));
    return true;
  }
  // A container's parent gains nothing while the container is read, so its address holds.
  bool Open(json&& container, bool array) {
    json* placed = Place(std::move(container));
    if (_frames.size() >= JsonParse::kMaxNesting) throw TooDeep{};
    _frames.push_back({placed, array, 0, {}, {}});
    return true;
  }
  bool Close() {
    _frames.pop_back();
    return true;
  }

  json& _root;
  DataErrors& _errors;
  std::vector<Frame> _frames;
  std::string _failure;
  bool _tooLarge = false;
};

}  // namespace

std::optional<json> JsonParse::Text(const std::string& text, DataErrors& errors) {
  const std::size_t errorsBefore = errors.Count();
  json parsed;
  Builder builder(parsed, errors);
  try {
    if (!json::sax_parse(text, &builder)) {
      if (builder.TooLarge()) errors.Add(builder.Pointer(), "a number too large: " + builder.Failure());
      else errors.Add("", "malformed JSON: " + builder.Failure());  // the message says the line and column
      return std::nullopt;
    }
  } catch (const TooDeep&) {
    errors.Add(builder.Pointer(), "nested too deep: at most " + std::to_string(kMaxNesting) +
                                      " levels of arrays and objects");
    return std::nullopt;
  }
  if (errors.Count() != errorsBefore) return std::nullopt;
  return parsed;
}

}  // namespace Engine
