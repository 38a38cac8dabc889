#pragma once
// The designer data of one run: templates (templates/<Name>.json) and
// designer assets (data/<Name>.json), each read once, on first use, and kept
// for the whole run. Names may have folders ("Wallets/Coins") but stay inside
// the assets folder. A file with errors is reported once and stays unusable.
//
// Templates that name each other are judged alike whichever is read first: a
// template that named one while it was still being read, and that one then
// proves broken, is broken too (with an error where it names it).
//
// Each runtime owns one (DataLibrary::Current()); checks and tools may make
// their own. Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Data/DataErrors.hpp"
#include "Engine/Data/IdTable.hpp"
#include "Engine/Scene/RuntimeSystem.hpp"

namespace Engine {

class Asset;
class Template;

class DataLibrary : public RuntimeSystem {
 public:
  using ErrorSink = std::function<void(const DataErrors&)>;

  explicit DataLibrary(std::filesystem::path root);
  ~DataLibrary() override;

  // The running runtime's library, or nullptr.
  static DataLibrary* Current();
  const std::filesystem::path& Root() const { return _root; }
  // Where the errors of each file go; by default to the debug log.
  void SetErrorSink(ErrorSink sink) { _sink = std::move(sink); }
  void Report(const DataErrors& errors) const;
  // Whether a file field must name a file that exists; on for the data check.
  // At run time the component that opens the file says when it is missing,
  // and the rest of the file is used. A name escaping assets/ is always an error.
  void SetChecksFiles(bool on) { _checksFiles = on; }
  bool ChecksFiles() const { return _checksFiles; }
  // The identifiers the files read so far give and name.
  IdTable& Ids() { return _ids; }

  // A template or asset by name; nullptr when missing or broken. A referrer
  // (the file that names it) gets an error at pointer when the name escapes
  // the assets folder or names nothing usable.
  std::shared_ptr<const Template> FindTemplate(std::string_view name, DataErrors* referrer = nullptr,
                                               const std::string& pointer = "");
  Asset* FindAsset(std::string_view name, DataErrors* referrer = nullptr, const std::string& pointer = "");

 private:
  // The entry for name: cached, else read from folder/name.json (nullptr when missing or broken).
  template <typename Entry, typename Load>
  Entry Find(std::unordered_map<std::string, Entry>& loaded, const char* folder, const char* kind,
             std::string_view name, DataErrors* referrer, const std::string& pointer, Load load);
  std::shared_ptr<Template> LoadTemplate(const std::string& name, const std::filesystem::path& file);
  Asset* LoadAsset(const std::string& name, const std::filesystem::path& file);
  // The file for name, or nothing (with the referrer's error) when it cannot be used.
  std::optional<std::filesystem::path> Locate(std::string_view folder, std::string_view name, DataErrors* referrer,
                                              const std::string& pointer) const;

  // A template reference made while templates are being read: kept until the
  // outermost read ends, then a broken target breaks its referrer.
  struct Reference {
    std::string from, to, file, pointer;
  };
  struct Reading {
    std::string name;
    const DataErrors* errors;
  };
  void NoteReference(const std::string& to, const DataErrors* referrer, const std::string& pointer);
  void BreakReferrersOfBroken();

  std::filesystem::path _root;
  ErrorSink _sink;
  std::vector<Reading> _reading;  // the templates being read, outermost first
  std::vector<Reference> _references;
  bool _checksFiles = false;
  IdTable _ids;
  // An entry is null once its file proved broken.
  std::unordered_map<std::string, std::shared_ptr<Template>> _templates;
  std::unordered_map<std::string, Asset*> _assets;
  // Every asset made, broken ones too: others may have taken its address while it was read.
  std::vector<std::unique_ptr<Asset>> _ownedAssets;
};

}  // namespace Engine
