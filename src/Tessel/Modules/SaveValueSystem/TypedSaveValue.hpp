#pragma once
// What the saved bool, int and float share: load at set-up (default when the
// store has none), write the current value (limited, then announced, changed
// or not), mark it changed on SetValue and store it at once when it differs
// from the stored one, and save only when changed.
#include <string>

#include "Engine/Core/Event.hpp"
#include "Engine/Core/Log.hpp"
#include "Engine/Store/SaveStore.hpp"
#include "Tessel/Modules/SaveValueSystem/BaseSaveValue.hpp"

namespace Tessel::Modules::SaveValueSystem {

namespace detail {
inline bool Read(const std::string& key, bool fallback) { return Engine::SaveStore::GetBool(key, fallback); }
inline int Read(const std::string& key, int fallback) { return Engine::SaveStore::GetInt(key, fallback); }
inline float Read(const std::string& key, float fallback) { return Engine::SaveStore::GetFloat(key, fallback); }
inline void Write(const std::string& key, bool value) { Engine::SaveStore::SetBool(key, value); }
inline void Write(const std::string& key, int value) { Engine::SaveStore::SetInt(key, value); }
inline void Write(const std::string& key, float value) { Engine::SaveStore::SetFloat(key, value); }
}  // namespace detail

template <typename T>
class TypedSaveValue : public BaseSaveValue {
 public:
  // Told the (limited) value on every write, changed or not.
  Engine::Event<T> OnValueChanged;

  T CurrentValue() const { return _currentValue; }

  // A stored value outside the limits (an edited or damaged save) is used
  // limited, with a warning; the store keeps it until the value next changes.
  void Setup() override {
    _storedValue = detail::Read(GetStoreKey(), DefaultValue());
    WriteCurrentValue(_storedValue);
    if (_currentValue != _storedValue)
      Engine::Debug::LogWarning("Saved value " + Name() + ": the stored " + std::to_string(_storedValue) +
                                " is outside its limits, using " + std::to_string(_currentValue));
    _hasChanged = false;
  }

  void Save() override {
    if (!_hasChanged) return;
    detail::Write(GetStoreKey(), _currentValue);
    _storedValue = _currentValue;
    _hasChanged = false;
  }

  // A setting reaches the store as soon as it changes: a game killed right
  // after the player turned the music off keeps it off.
  void SetValue(T value) {
    WriteCurrentValue(value);
    _hasChanged = true;
    if (_currentValue == _storedValue) return;
    detail::Write(GetStoreKey(), _currentValue);
    _storedValue = _currentValue;
  }

 protected:
  // "SaveItemKeyBool", "SaveItemKeyInt", "SaveItemKeyFloat".
  virtual const char* KeyPrefix() const = 0;
  // The value when the store has none.
  virtual T DefaultValue() const = 0;
  virtual T Limit(T value) const { return value; }
  std::string GetStoreKey() const override { return KeyPrefix() + itemID; }
  // Limits the other way round are a designer's slip the limiting would hide.
  void ReportCrossedLimits(T low, T high) const {
    if (low > high)
      Engine::Debug::LogError("Saved value " + Name() + ": its lower limit " + std::to_string(low) +
                              " is above its upper limit " + std::to_string(high));
  }

 private:
  void WriteCurrentValue(T value) {
    _currentValue = Limit(value);
    OnValueChanged.Invoke(_currentValue);
  }

  T _currentValue{};
  T _storedValue{};  // what the store holds, as far as this value knows
};

// Below the minimum gives the minimum, otherwise above the maximum the maximum.
template <typename T>
T LimitTo(T value, T low, T high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

}  // namespace Tessel::Modules::SaveValueSystem
