#pragma once
// A runtime on one folder of tests/data ("good" or "broken"), with that
// folder's project settings current and the errors of every file its data
// library reads kept in `errors`. Inline JSON can be read as a template or a
// scene of that folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/DataErrors.hpp"
#include "Engine/Data/DataLibrary.hpp"
#include "Engine/Data/ProjectSettings.hpp"
#include "Engine/Scene/Scene.hpp"
#include "ProjectSettingsGuard.hpp"
#include "TestHost.hpp"

namespace DataTest {

std::filesystem::path TestData(const std::string& folder);

class DataFixture : public ::testing::Test {
 protected:
  explicit DataFixture(const std::string& folder = "good");

  Engine::DataLibrary& Library() { return *Engine::DataLibrary::Current(); }
  // Inline files; their own errors join `errors` too.
  std::unique_ptr<Engine::GameObject> ReadTemplate(const std::string& json);
  std::unique_ptr<Engine::Scene> ReadScene(const std::string& json);
  // Whether an error of file at pointer says something containing text.
  bool HasError(const std::string& file, const std::string& pointer, const std::string& text) const;
  std::string ErrorList() const;

  Engine::Testing::ProjectSettingsGuard settings;  // the fixture loads its folder's
  Engine::Testing::TestHost host;
  std::vector<Engine::DataError> errors;
};

}  // namespace DataTest
