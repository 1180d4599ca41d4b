#pragma once
// The OpenGL stage of the drawing commands (`actor render`, `map render`): the device of an EGL
// surfaceless context, the display on it and its renderer, undone in order; and the drawn frame read
// back as opaque pixels for a PNG file.
#include <cstdint>
#include <string>
#include <vector>

#include "render/DisplayDevice.h"

class CSceneRenderer;
namespace plat {
class IDevice3DPort;
}

class ToolGlStage {
 public:
  ToolGlStage() = default;
  ToolGlStage(const ToolGlStage&) = delete;
  ToolGlStage& operator=(const ToolGlStage&) = delete;
  // Empties the render lists, unloads the resource cache, the sprite atlas and the textures, and
  // then destroys the renderer, the display and the device.
  ~ToolGlStage();
  // Makes the device, opens a 32-bit display of width x height on it and its renderer, and has the
  // resource textures made as device textures; false, with the reason on stderr, when any of them fails.
  bool Open(int width, int height);
  CSceneRenderer* Renderer() const { return renderer_; }

 private:
  // The device, the display and the renderer of Open; false with the reason in error.
  bool OpenDevice(int width, int height, std::string& error);

  plat::IDevice3DPort* device_ = nullptr;
  CDisplayDevice display_;
  bool open_ = false;
  CSceneRenderer* renderer_ = nullptr;
};

// The back buffer as 0xAARRGGBB pixels, top row first, every one opaque (as a PNG file shows them);
// false when it cannot be read.
bool ReadOpaqueBackBuffer(std::vector<std::uint32_t>& pixels, int& width, int& height);
