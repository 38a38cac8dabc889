/*
 * Sends each log line to the installed sinks and the console, and turns colour tags into terminal
 * colours. The Debug functions share one LogState: Write builds an entry, then under the mutex
 * hands it to the sinks in the order they were added, and last to the console if that is on. Sinks
 * get the message with its tags intact; WriteConsole passes it through FormatRichText first.
 */
#include "Engine/Core/Log.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <mutex>

namespace Engine {
namespace {

// The mutex guards sinks and console; namer is atomic instead, so Write can read it without the
// lock.
struct LogState {
  std::mutex mutex;
  std::vector<ILogSink*> sinks;
  bool console = true;
  std::atomic<Debug::ContextNamer> namer{nullptr};
};

LogState& State() {
  static LogState state;
  return state;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: tolower is undefined for the negative values that plain
  // char can give for non-ASCII bytes.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Returns the ANSI sequence for a colour name or #RRGGBB, empty if unknown.
std::string AnsiFor(std::string_view colour) {
  if (colour.size() == 7 && colour[0] == '#') {
    unsigned r = 0, g = 0, b = 0;
    if (std::sscanf(std::string(colour).c_str() + 1, "%02x%02x%02x", &r, &g, &b) == 3)
      return "\x1b[38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b) + "m";
    return {};
  }
  static const std::pair<const char*, const char*> names[] = {
      {"black", "30"}, {"red", "31"},    {"green", "32"},  {"yellow", "33"}, {"blue", "34"},
      {"magenta", "35"}, {"cyan", "36"}, {"white", "37"},  {"grey", "90"},   {"gray", "90"},
      {"orange", "38;5;208"}, {"lime", "92"}, {"aqua", "96"}, {"purple", "35"}};
  const std::string lower = Lower(colour);
  for (auto [name, code] : names)
    if (lower == name) return std::string("\x1b[") + code + "m";
  return {};
}

void WriteConsole(const LogEntry& entry) {
  FILE* out = entry.level == LogLevel::Info ? stdout : stderr;
  const bool ansi = isatty(fileno(out)) != 0;
  std::string line = FormatRichText(entry.message, ansi);
  if (entry.level != LogLevel::Info) line = std::string(ToString(entry.level)) + ": " + line;
  std::fprintf(out, "%s\n", line.c_str());
  std::fflush(out);
}

}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
  }
  return "Unknown";
}

std::string FormatRichText(std::string_view text, bool ansi) {
  std::string out;
  out.reserve(text.size());
  std::vector<std::string> open;  // ANSI code of each open tag; empty when unknown
  // Yields the code of the innermost open tag whose colour is known, so text inside an unknown
  // colour keeps the outer one.
  auto current = [&] {
    for (auto it = open.rbegin(); it != open.rend(); ++it)
      if (!it->empty()) return *it;
    return std::string();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
    if (close != std::string_view::npos) {
      const std::string tag = Lower(text.substr(i + 1, close - i - 1));
      if (tag.rfind("color=", 0) == 0) {
        // The 7 is the length of "<color=": for "<color=red>" at i = 0, close is 10 and the value
        // is the 3 characters from 7.
        std::string_view value = text.substr(i + 7, close - i - 7);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // Unknown colours are pushed too, as empty strings, so that each closing tag pops its own
        // opening tag.
        open.push_back(AnsiFor(value));
        if (ansi) out += open.back();
        i = close + 1;
        continue;
      }
      if (tag == "/color") {
        const bool coloured = !current().empty();
        if (!open.empty()) open.pop_back();
        // The reset drops every colour, so the outer one is set again: closing blue inside red
        // writes code 0 and then 31.
        if (ansi && coloured) out += "\x1b[0m" + current();
        i = close + 1;
        continue;
      }
    }
    out += text[i++];
  }
  // A tag left open must not colour the lines that follow.
  if (ansi && !current().empty()) out += "\x1b[0m";
  return out;
}

void Debug::Write(LogLevel level, std::string_view message, const GameObject* context) {
  LogState& state = State();
  const ContextNamer namer = state.namer.load();
  // The name is taken now because the object may be gone when the entry is read, and before the
  // lock so that the namer does not run under it.
  LogEntry entry{level, std::string(message), context, context && namer ? namer(*context) : std::string()};
  std::lock_guard lock(state.mutex);
  // The mutex is held here and is not recursive, so a sink must not log, or add or remove sinks,
  // from its Write.
  for (ILogSink* sink : state.sinks) sink->Write(entry);
  if (state.console) WriteConsole(entry);
}

void Debug::Log(std::string_view message, const GameObject* context) {
  Write(LogLevel::Info, message, context);
}
void Debug::LogWarning(std::string_view message, const GameObject* context) {
  Write(LogLevel::Warning, message, context);
}
void Debug::LogError(std::string_view message, const GameObject* context) {
  Write(LogLevel::Error, message, context);
}

void Debug::SetContextNamer(ContextNamer namer) { State().namer.store(namer); }

void Debug::AddSink(ILogSink* sink) {
  std::lock_guard lock(State().mutex);
  State().sinks.push_back(sink);
}

void Debug::RemoveSink(ILogSink* sink) {
  std::lock_guard lock(State().mutex);
  auto& sinks = State().sinks;
  // Removes every copy of the pointer. The lock waits for a Write in progress, so the sink may be
  // destroyed once this returns.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Debug::SetConsoleEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().console = enabled;
}

bool Debug::ConsoleEnabled() {
  std::lock_guard lock(State().mutex);
  return State().console;
}

LogCapture::LogCapture() { Debug::AddSink(this); }
LogCapture::~LogCapture() { Debug::RemoveSink(this); }

void LogCapture::Write(const LogEntry& entry) { _entries.push_back(entry); }

bool LogCapture::Contains(std::string_view text) const {
  // An empty text is found in every message, so it gives true as soon as there is one entry.
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& e) {
    return e.level == level && e.message.find(text) != std::string::npos;
  });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(
      std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace Engine
