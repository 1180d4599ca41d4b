#pragma once
// The OpenGL 3D device, independent of where its context comes from (the SDL2 window or an EGL
// surfaceless context). It draws into an off-screen back buffer (a framebuffer object of the mode's
// size) and batches draws: consecutive draws with the same states become one GL draw call, and a state
// change that alters nothing does not break the batch. A window backend copies the back buffer to the
// window when presenting.
//
// Pre-transformed vertices follow the fixed-function convention: pixel centres at whole coordinates
// (a vertex at x lies at GL window x + 0.5), y growing downwards (the window origin is put at the top,
// or y is flipped, with the cull faces chosen to match), z in 0..1, rhw for perspective-correct interpolation. One small shader evaluates
// the two texture stages, the colour key, the alpha test and the vertex fog (the specular alpha).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/Device3D.h"

namespace plat {

// Marks the GL drivers loaded so far as never to be unloaded.
void KeepGlDriversLoaded();

class GlDeviceCore : public IDevice3DPort {
 public:
  GlDeviceCore();
  ~GlDeviceCore() override;

  const DeviceMode& Mode() const override { return mode_; }
  void Clear(std::uint32_t argb) override;
  PixelFormat PrimaryFormat() const override;
  bool GetCaps(DeviceCaps& caps) override;

  bool BeginScene() override;
  void EndScene() override;
  void ClearViewport(std::uint32_t flags, std::uint32_t argb, float z) override;
  void SetRenderState(std::uint32_t state, std::uint32_t value) override;
  std::uint32_t GetRenderState(std::uint32_t state) const override;
  void SetTextureStageState(int stage, std::uint32_t state, std::uint32_t value) override;
  void SetTexture(int stage, TextureHandle texture) override;
  void SetTransform(std::uint32_t, const float*) override {}
  void SetLight(int, const LightDesc&) override {}
  void LightEnable(int, bool) override {}
  void DrawPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices, int vertexCount) override;
  void DrawIndexedPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices, int vertexCount,
                            const std::uint16_t* indices, int indexCount) override;

  TextureHandle CreateTexture(const TextureDesc& desc) override;
  void DestroyTexture(TextureHandle texture) override;
  bool UpdateTexture(TextureHandle texture, int level, const void* pixels, int pitch) override;
  bool ReadTexture(TextureHandle texture, int level, std::vector<std::uint8_t>& pixels, int& pitch) override;
  bool ReadBackBuffer(std::vector<std::uint8_t>& pixels, int& pitch) override;
  bool WriteBackBuffer(const std::uint8_t* pixels, int pitch) override;
  // Drawn as a textured quad: nothing is read back and the frame's draws are not waited for.
  bool DrawImageOverBackBuffer(int x, int y, int width, int height, const std::uint32_t* argb) override;

  // GL draw calls issued so far (benchmarks and tests of the batching).
  std::uint64_t GlDrawCalls() const { return glDraws_; }

 protected:
  // With the context current: builds the shader, the buffers and the back buffer of the mode's size.
  bool StartGl(const DeviceMode& mode, std::string& error);
  // With the context current: deletes every GL object.
  void StopGl();
  bool GlStarted() const { return started_; }
  // Draws what is batched.
  void FlushBatch();
  // Copies the back buffer to the default framebuffer of a window of that size.
  void BlitToWindow(int width, int height);

 private:
  struct Texture;
  struct Vertex {
    float x, y, z, rhw;
    std::uint32_t diffuse, specular;
    float u0, v0, u1, v1;
  };
  void Append(std::uint32_t type, std::uint32_t fvf, const void* vertices, int vertexCount,
              const std::uint16_t* indices, int indexCount);
  void ApplyStates();
  void Dirty();
  Texture* Find(TextureHandle handle);

  DeviceMode mode_;
  bool started_ = false;
  bool inScene_ = false;
  bool statesDirty_ = true;
  bool texturesDirty_ = false;
  bool samplerMips_[2] = {};
  DeviceStates states_;
  TextureHandle bound_[2] = {};
  // The textures of DrawImageOverBackBuffer, taken in turn: an image never goes into a texture that a
  // draw still waiting to be rasterised reads, which would make the driver finish the frame first.
  static constexpr int kOverlayTextures = 8;
  TextureHandle overlays_[kOverlayTextures] = {};
  int nextOverlay_ = 0;
  std::vector<std::unique_ptr<Texture>> textures_;  // handle - 1
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::uint64_t glDraws_ = 0;
  int maxTextureSize_ = 2048;
  bool clipControl_ = false;
  std::size_t vboUsed_ = 0, eboUsed_ = 0;  // vertices and indices written into the rings

  unsigned program_ = 0, vao_ = 0, vbo_ = 0, ebo_ = 0, fbo_ = 0, colour_ = 0, depth_ = 0;
  unsigned white_ = 0, noKey_ = 0, samplers_[2] = {};
  int uScreen_ = -1, uColorOp_ = -1, uColorArg1_ = -1, uColorArg2_ = -1, uAlphaOp_ = -1, uAlphaArg1_ = -1,
      uAlphaArg2_ = -1, uCoord_ = -1, uKeyOn_ = -1, uAlphaTest_ = -1, uFog_ = -1, uFogColor_ = -1;
};

}  // namespace plat
