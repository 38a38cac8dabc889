/*
 * Loads templates and assets by name and caches the outcome, a broken file as a null entry. Find
 * tries the cache, then Locate finds the file and LoadTemplate or LoadAsset reads it. Both list
 * their entry before the fields are read, so files may name each other in a circle. Template
 * references made during a read are noted, and the end of the outermost read breaks templates that
 * rest on a broken one.
 */
#include "Engine/Data/DataLibrary.hpp"

#include <nlohmann/json.hpp>

#include "Engine/Data/Asset.hpp"
#include "Engine/Data/AssetReader.hpp"
#include "Engine/Data/DataFiles.hpp"
#include "Engine/Data/ObjectReader.hpp"
#include "Engine/Data/ReferenceResolver.hpp"
#include "Engine/Data/Template.hpp"
#include "Engine/Scene/GameObject.hpp"
#include "Engine/Scene/Runtime.hpp"

namespace Engine {
namespace fs = std::filesystem;
namespace {
// Made first and so destroyed last: scene objects and other systems may hold its assets.
const bool registered =
    RegisterSystem(10, [](Runtime& runtime) { return std::make_unique<DataLibrary>(runtime.Options().assetsDir); });

std::string LastSegment(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}
}  // namespace

DataLibrary::DataLibrary(fs::path root) : _root(std::move(root)) {}

// Others may still share a template, so dropping the map's pointer need not end it; Release is
// called first. Null entries are broken templates.
DataLibrary::~DataLibrary() {
  for (auto& [name, loaded] : _templates)
    if (loaded) loaded->Release();
}

DataLibrary* DataLibrary::Current() {
  return Runtime::CurrentSystem<DataLibrary>();
}

void DataLibrary::Report(const DataErrors& errors) const {
  if (errors.Empty()) return;
  if (_sink) _sink(errors);
  else errors.Log();
}

std::optional<fs::path> DataLibrary::Locate(std::string_view folder, std::string_view name, DataErrors* referrer,
                                            const std::string& pointer) const {
  DataErrors ignored("");
  DataErrors& errors = referrer ? *referrer : ignored;
  std::optional<fs::path> file = DataFiles::Resolve(_root, folder, name, errors, pointer);
  if (!file) return std::nullopt;
  std::error_code ec;
  if (fs::is_regular_file(*file, ec)) return file;
  errors.Add(pointer, "dangling reference " + Quoted(name) + ": there is no " + std::string(folder) + "/" +
                          std::string(name) + ".json");
  return std::nullopt;
}

// The cached entry is copied out at once, and no iterator is used after load, which adds to the
// same map. A broken file reports its own errors when loaded, while each referrer gets one "has
// errors" line. A missing file is not cached, so the next lookup goes to disk again.
template <typename Entry, typename Load>
Entry DataLibrary::Find(std::unordered_map<std::string, Entry>& loaded, const char* folder, const char* kind,
                        std::string_view name, DataErrors* referrer, const std::string& pointer, Load load) {
  const std::string key(name);
  auto it = loaded.find(key);
  Entry found{};
  if (it != loaded.end()) found = it->second;
  else if (auto file = Locate(folder, name, referrer, pointer)) found = load(key, *file);
  else return found;  // the referrer was told
  if (!found && referrer) referrer->Add(pointer, std::string("the ") + kind + " " + Quoted(name) + " has errors");
  return found;
}

std::shared_ptr<const Template> DataLibrary::FindTemplate(std::string_view name, DataErrors* referrer,
                                                          const std::string& pointer) {
  std::shared_ptr<const Template> found =
      Find(_templates, DataFiles::kTemplateFolder, "template", name, referrer, pointer,
           [this](const std::string& key, const fs::path& file) { return LoadTemplate(key, file); });
  // A null result has already put an error in the referrer. A found target may still be mid-read
  // and fail later, so it is noted.
  if (found) NoteReference(std::string(name), referrer, pointer);
  return found;
}

// Matches the referrer by address against the templates being read. Null, or the error list of an
// asset, matches no entry, so referrer is dereferenced only after a match.
void DataLibrary::NoteReference(const std::string& to, const DataErrors* referrer, const std::string& pointer) {
  for (const Reading& reading : _reading)
    if (reading.errors == referrer) _references.push_back({reading.name, to, referrer->File(), pointer});
}

// Repeats until a pass changes nothing, as a break can reach a reference already passed. Say the
// references are C to B, then B to A, and A is broken: pass one skips the first and breaks B, pass
// two breaks C, pass three ends the loop.
void DataLibrary::BreakReferrersOfBroken() {
  for (bool changed = true; changed;) {
    changed = false;
    for (const Reference& reference : _references) {
      auto from = _templates.find(reference.from);
      auto to = _templates.find(reference.to);
      if (from == _templates.end() || !from->second || (to != _templates.end() && to->second)) continue;
      from->second->Release();
      from->second = nullptr;
      DataErrors errors(reference.file);
      errors.Add(reference.pointer, "the template " + Quoted(reference.to) + " has errors");
      Report(errors);
      changed = true;
    }
  }
  _references.clear();
}

Asset* DataLibrary::FindAsset(std::string_view name, DataErrors* referrer, const std::string& pointer) {
  return Find(_assets, DataFiles::kAssetFolder, "asset", name, referrer, pointer,
              [this](const std::string& key, const fs::path& file) { return LoadAsset(key, file); });
}

std::shared_ptr<Template> DataLibrary::LoadTemplate(const std::string& name, const fs::path& file) {
  // Listed before it is read: a template naming itself finds this entry.
  auto loaded = std::make_shared<Template>(name);
  _templates[name] = loaded;
  DataErrors errors(DataFiles::Relative(_root, file));
  LoadContext context{errors, this, {}};
  std::unique_ptr<GameObject> root;
  _reading.push_back({name, &errors});
  const std::optional<nlohmann::json> json = DataFiles::ReadJson(file, errors);
  if (json) root = ObjectReader(context).ReadTemplate(*json, LastSegment(name));
  _reading.pop_back();
  // The reader may return an object and still have added errors, so both are tested.
  const bool good = root && errors.Empty();
  if (good) loaded->SetPrototype(std::move(root));
  else _templates[name] = nullptr;
  Report(errors);
  if (_reading.empty()) BreakReferrersOfBroken();
  // Looked up again, since a template that read well may just have been broken: if A names C, C
  // names B while B is being read, and B fails, then C breaks and A after it.
  return _templates[name] ? loaded : nullptr;
}

Asset* DataLibrary::LoadAsset(const std::string& name, const fs::path& file) {
  DataErrors errors(DataFiles::Relative(_root, file));
  LoadContext context{errors, this, {}};
  // Until the asset is made, a lookup of the same name finds this null instead of starting a
  // second read.
  _assets[name] = nullptr;
  const std::optional<nlohmann::json> json = DataFiles::ReadJson(file, errors);
  std::unique_ptr<Asset> made = json ? AssetReader::Make(*json, name, context) : nullptr;
  if (made) {
    Asset* asset = _ownedAssets.emplace_back(std::move(made)).get();
    // Listed before its fields are read: assets may name each other.
    _assets[name] = asset;
    AssetReader::ReadFields(*asset, *json, context);
  }
  if (errors.Empty()) return _assets[name];
  // Only the listing is cleared; the object stays in _ownedAssets, so addresses taken during the
  // read remain valid.
  _assets[name] = nullptr;
  Report(errors);
  return nullptr;
}

}  // namespace Engine
