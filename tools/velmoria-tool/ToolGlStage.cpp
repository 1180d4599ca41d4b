#include "ToolGlStage.h"

#include <cstdio>

#include "platform/api/Device3D.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "res/ResourceCache.h"
#include "res/TextureFactory.h"

ToolGlStage::~ToolGlStage() {
  if (renderer_) renderer_->ResetRenderLists();
  GetResourceCache().UnloadAll();
  ShutdownSpriteAtlas();
  g_texMgr.ReleaseAll();
  SetTextureFactory(nullptr);
  if (renderer_) DestroyRenderer(renderer_);
  if (open_) display_.Destroy();
  plat::SetDevice3DPort(nullptr);
  if (device_) plat::DestroySurfacelessGlDevice(device_);
}

bool ToolGlStage::Open(int width, int height) {
  std::string error;
  if (!OpenDevice(width, height, error)) {
    std::fprintf(stderr, "velmoria-tool: no OpenGL device: %s\n", error.c_str());
    return false;
  }
  InstallDeviceTextureFactory();
  return true;
}

bool ToolGlStage::OpenDevice(int width, int height, std::string& error) {
  device_ = plat::CreateSurfacelessGlDevice(error);
  if (!device_) return false;
  plat::SetDevice3DPort(device_);
  DisplayMode mode;
  mode.width = width;
  mode.height = height;
  mode.bitsPerPixel = 32;
  if (display_.Create(1, nullptr, kHalDeviceGuid, &mode, 6) != kDisplayOk) {
    error = "the display does not open on the device";
    return false;
  }
  open_ = true;
  renderer_ = display_.CreateRenderer();
  return renderer_ != nullptr;
}

bool ReadOpaqueBackBuffer(std::vector<std::uint32_t>& pixels, int& width, int& height) {
  if (!ReadBackBufferArgb(pixels, width, height)) return false;
  for (std::uint32_t& p : pixels) p |= 0xFF000000u;
  return true;
}
