#pragma once
// Finding and reading designer files. Names ("Wallets/Coins") resolve only
// inside the assets folder: absolute names, "." or ".." segments and symbolic
// links that lead outside are errors.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Data/DataErrors.hpp"

namespace Engine::DataFiles {

// Folders of the assets folder that hold each kind of designer file.
constexpr const char* kSceneFolder = "scenes";
constexpr const char* kTemplateFolder = "templates";
constexpr const char* kAssetFolder = "data";

// root/folder/name.json, or nothing (with an error) when the name escapes root.
// The file may not exist; callers decide whether that is an error.
std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root, std::string_view folder,
                                             std::string_view name, DataErrors& errors,
                                             const std::string& pointer = "");

// The longest designer file read: a larger one is an error, not a run out of memory.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

// The file's text, or nothing when it cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& file);

// Reads and parses a file; an unreadable or too large file, or any failure to parse it
// (JsonParse.hpp), is an error.
std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file, DataErrors& errors);

// Path of file relative to root, for error lines.
std::string Relative(const std::filesystem::path& root, const std::filesystem::path& file);

}  // namespace Engine::DataFiles
