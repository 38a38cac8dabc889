/*
 * Parses text with the nlohmann parser while a Walk, called back at each parse event, keeps a
 * stack of the arrays and objects currently open. The stack gives errors a JSON pointer and
 * reveals repeated keys and excess depth, which the finished value could no longer show or would
 * be costly to build.
 */
#include "Engine/Data/JsonParse.hpp"

#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

#include "Engine/Data/JsonPointer.hpp"

namespace Engine {
namespace {
using json = nlohmann::json;
using Event = json::parse_event_t;

// Thrown from the callback to abandon the parse. It does not derive from std::exception, so it
// needs its own handler in Text.
struct TooDeep {};

// Follows the parser through the text: where it is (as a JSON pointer), and
// the keys of every object it is inside.
class Walk {
 public:
  explicit Walk(DataErrors& errors) : _errors(errors) {}

  bool Step(Event event, const json& parsed) {
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        // Counted before the depth test, so the pointer in the error names the element that goes
        // too deep. With 64 levels open, the 65th opening bracket throws.
        StartElement();
        if (_frames.size() >= JsonParse::kMaxNesting) throw TooDeep{};
        _frames.push_back({event == Event::array_start, 0, {}, {}});
        break;
      case Event::object_end:
      case Event::array_end: _frames.pop_back(); break;
      case Event::key: Key(parsed.get<std::string>()); break;
      case Event::value: StartElement(); break;
    }
    // Returning false would make the parser discard the value.
    return true;
  }

  // Joins one step per open frame, leaving out those where nothing has begun. Inside the second
  // element of {"a": [1, {"b": 2}]}, the steps a, 1 and b give /a/1/b.
  std::string Pointer() const {
    std::string pointer;
    for (const Frame& frame : _frames)
      if (frame.array ? frame.elements > 0 : !frame.keys.empty())
        pointer = frame.array ? JsonPointer::Append(pointer, frame.elements - 1) : JsonPointer::Append(pointer, frame.key);
    return pointer;
  }

 private:
  struct Frame {
    bool array;
    std::size_t elements;  // arrays: elements begun so far
    std::string key;       // objects: the key being read
    std::unordered_set<std::string> keys;
  };

  void StartElement() {
    // Only arrays count elements; within an object the current key already names the value.
    if (!_frames.empty() && _frames.back().array) ++_frames.back().elements;
  }

  void Key(const std::string& key) {
    Frame& frame = _frames.back();
    // Set before the duplicate test, because Pointer reads it to name the repeated key.
    frame.key = key;
    if (!frame.keys.insert(key).second) _errors.Add(Pointer(), "duplicate id: the key " + Quoted(key) + " is given twice");
  }

  DataErrors& _errors;
  std::vector<Frame> _frames;
};

}  // namespace

std::optional<json> JsonParse::Text(const std::string& text, DataErrors& errors) {
  // The caller's list may already hold errors, so only a rise in the count marks this text as bad.
  // Repeated keys do not stop the parse, so several can be reported before the value is dropped.
  const std::size_t errorsBefore = errors.Count();
  Walk walk(errors);
  try {
    json parsed = json::parse(text, [&](int, Event event, json& value) { return walk.Step(event, value); });
    if (errors.Count() != errorsBefore) return std::nullopt;
    return parsed;
  } catch (const TooDeep&) {
    errors.Add(walk.Pointer(), "nested too deep: at most " + std::to_string(kMaxNesting) +
                                   " levels of arrays and objects");
  } catch (const json::out_of_range& e) {
    errors.Add(walk.Pointer(), std::string("a number too large: ") + e.what());
  } catch (const std::exception& e) {
    errors.Add("", std::string("malformed JSON: ") + e.what());  // the message says the line and column
  }
  return std::nullopt;
}

}  // namespace Engine
