#pragma once
// Files that designer data names by a path inside the assets folder
// ("sprites/ball.png", "Wallets/Coins"). A name resolves only inside the
// folder: empty or absolute names, "." or ".." segments and symbolic links
// that lead outside are refused.
#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine::AssetPath {

// The name is relative and has no "." or ".." segment.
bool IsPlainRelative(std::string_view name);

// The file lies under root once symbolic links are followed.
bool IsUnder(const std::filesystem::path& root, const std::filesystem::path& file);

// root/name when the name stays inside root, else nothing.
std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root, std::string_view name);

}  // namespace Engine::AssetPath
