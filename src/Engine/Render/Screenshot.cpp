/*
 * Passes the path on to the running renderer, or warns and returns false when there is none.
 */
#include "Engine/Render/Screenshot.hpp"

#include "Engine/Core/Log.hpp"
#include "Engine/Render/Renderer.hpp"

namespace Engine {

bool Screenshot::Save(const std::string& path) {
  Renderer* renderer = Renderer::Current();
  if (!renderer) {
    Debug::LogWarning("No renderer to take the screenshot " + path);
    return false;
  }
  return renderer->SaveScreenshot(path);
}

}  // namespace Engine
