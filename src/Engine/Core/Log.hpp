#pragma once
// The debug log: three levels, lines stored exactly as written (rich-text tags
// included). Sinks decide how a line is shown; tests install a LogCapture.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A log line's context object. The log keeps only its address; the layer that
// defines it gives it a name (Debug::SetContextNamer).
class GameObject;

enum class LogLevel { Info, Warning, Error };
const char* ToString(LogLevel level);

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
  const GameObject* context = nullptr;  // identity only; may be gone by the time it is read
  std::string contextName;
};

class ILogSink {
 public:
  virtual ~ILogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

class Debug {
 public:
  static void Log(std::string_view message, const GameObject* context = nullptr);
  static void LogWarning(std::string_view message, const GameObject* context = nullptr);
  static void LogError(std::string_view message, const GameObject* context = nullptr);
  static void Write(LogLevel level, std::string_view message, const GameObject* context = nullptr);

  // How an entry's context is named; installed once by the layer of GameObject.
  using ContextNamer = std::string (*)(const GameObject& context);
  static void SetContextNamer(ContextNamer namer);

  // Sinks are not owned. With no sink installed, lines go to the console.
  static void AddSink(ILogSink* sink);
  static void RemoveSink(ILogSink* sink);
  // Turns console output off while other sinks are installed (tests keep output quiet).
  static void SetConsoleEnabled(bool enabled);
  static bool ConsoleEnabled();
};

// Rewrites "<color=X>" ... "</color>" (closing tag in any case) as ANSI colours,
// or strips the tags when ansi is false. Unknown colour names keep the text plain.
std::string FormatRichText(std::string_view text, bool ansi);

// Records every entry; installs itself for its lifetime.
class LogCapture : public ILogSink {
 public:
  LogCapture();
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Write(const LogEntry& entry) override;
  const std::vector<LogEntry>& Entries() const { return _entries; }
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { _entries.clear(); }

 private:
  std::vector<LogEntry> _entries;
};

}  // namespace Engine
