#pragma once
// The OpenGL 3D device, independent of where its context comes from (the SDL2 window or an EGL
// surfaceless context). It draws into an off-screen back buffer (a framebuffer object of the mode's
// size) and batches draws: consecutive draws with the same states become one GL draw call, and a state
// change that alters nothing does not break the batch. Textures of one size share GL array textures
// and every vertex carries the layers of its textures, so a change of texture within one array does
// not break the batch either: the draws still reach the back buffer in the order they were made. A
// window backend copies the back buffer to the window when presenting.
//
// Pre-transformed vertices follow the fixed-function convention: pixel centres at whole coordinates
// (a vertex at x lies at GL window x + 0.5), y growing downwards (the window origin is put at the top,
// or y is flipped, with the cull faces chosen to match), z in 0..1, rhw for perspective-correct
// interpolation. The fragment shader evaluates the two texture stages, the colour key, the alpha test
// and the vertex fog (the specular alpha), specialised to the current states (GlPrograms.h).
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/api/Device3D.h"
#include "platform/gl/GlPrograms.h"
#include "platform/gl/GlTextureArrays.h"

namespace plat {

// Marks the GL drivers loaded so far as never to be unloaded.
void KeepGlDriversLoaded();

// How the device draws; both on is the normal device. With both off it draws as a device without
// them would (a GL draw call whenever a texture changes, the generic program): pixel tests compare the
// two, and benchmarks measure what they gain.
struct GlDeviceOptions {
  bool shareTextureArrays = true;   // textures of one size share array textures, so draws batch across them
  bool specialisedPrograms = true;  // programs specialised by state instead of the generic one
};

class GlDeviceCore : public IDevice3DPort {
 public:
  GlDeviceCore();
  ~GlDeviceCore() override;

  const DeviceMode& Mode() const override { return mode_; }
  std::uint64_t ContentVersion() override { return contentVersion_; }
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
  // Drawn as a quad of its own small program: nothing is read back and the frame's draws are not waited
  // for; every state is applied again at the next draw.
  bool DrawImageOverBackBuffer(int x, int y, int width, int height, const std::uint32_t* argb) override;
  // The driver rasterises on its own threads (or a GPU): a frame's first lists are handed over early,
  // so that the ground is drawn while this thread files the actors. On Mesa's software rasteriser
  // sharing two cores with this thread the overlap is small: its workers begin each scene together,
  // and while this thread keeps one core, one of them mostly waits for it, so the ground is drawn once
  // this thread waits for the frame. It still pays there: in alternating runs of bench/actor_bench.cpp
  // the frame with 200 players took about 0.4-1 ms less with it.
  bool RasterisesAside() const override { return true; }
  // Draws the batch and tells the driver to start on everything queued.
  void SubmitQueued() override;

  // GL draw calls issued so far (benchmarks and tests of the batching).
  std::uint64_t GlDrawCalls() const { return glDraws_; }
  // Takes effect at the next open.
  void SetOptions(const GlDeviceOptions& options) { nextOptions_ = options; }
  const GlDeviceOptions& Options() const { return options_; }
  // Specialised programs made so far, and textures' arrays in use (tests).
  std::size_t SpecialisedPrograms() const { return programs_.SpecialisedCount(); }
  std::size_t TextureArrays() const { return textures_.ArrayCount(); }

 protected:
  // With the context current: builds the programs (once per context), the rings, the vertex layouts
  // and the back buffer of the mode's size.
  bool StartGl(const DeviceMode& mode, std::string& error);
  // With the context current: deletes every GL object but the programs, which stay with the context
  // for the next start.
  void StopGl();
  // With the context current, before it goes: deletes the programs.
  void ReleasePrograms();
  bool GlStarted() const { return started_; }
  // Draws what is batched.
  void FlushBatch();
  // Copies the back buffer to the default framebuffer of a window of that size.
  void BlitToWindow(int width, int height);

 private:
  // The vertices GL reads: a single-texture vertex (its second coordinate set is read from the first)
  // and a two-texture one, each followed by the layers of the stages' textures (stage 0's in the low
  // half, stage 1's in the high half).
  struct Vertex1 {
    float x, y, z, rhw;
    std::uint32_t diffuse, specular;
    float u0, v0;
    std::uint32_t layers;
  };
  struct Vertex2 {
    float x, y, z, rhw;
    std::uint32_t diffuse, specular;
    float u0, v0, u1, v1;
    std::uint32_t layers;
  };
  void Append(std::uint32_t type, std::uint32_t fvf, const void* vertices, int vertexCount,
              const std::uint16_t* indices, int indexCount);
  // Maps room for a batch of one vertex format (two: two coordinate sets) of at least this many
  // vertices and indices at the rings' free ends.
  bool MapBatch(bool two, std::size_t vertices, std::size_t indices);
  // Writes the indices of the quads batched so far, before a primitive of another kind joins them.
  void WriteQuadIndices();
  // Returns once the draws of that frame are done.
  void WaitForFrame(std::uint64_t frame);
  void ApplyStates();
  void BindTextures();
  void Dirty();

  DeviceMode mode_;
  bool started_ = false;
  bool inScene_ = false;
  bool statesDirty_ = true;
  bool texturesDirty_ = false;
  DeviceStates states_;
  GlDeviceOptions options_, nextOptions_;
  GlProgramCache programs_;
  GlProgram* program_ = nullptr;
  GlTextureArrays textures_;
  // Counts what changes the picture besides the frames' draws (ContentVersion).
  std::uint64_t contentVersion_ = 0;
  // Per stage: the bound texture, its layer and the array the stage's GL units hold (-1: the white
  // stand-in of a stage without a texture).
  TextureHandle bound_[2] = {};
  std::uint16_t layer_[2] = {};
  int array_[2] = {-1, -1};
  // What the applied program and samplers assumed of the stages' arrays.
  bool appliedKey_[2] = {}, appliedMips_[2] = {};
  // The batch being written, straight into the mapped rings.
  bool mapped_ = false;
  bool batchTwo_ = false;  // the batch's vertices are Vertex2
  // The batch holds 4-vertex strips alone, drawn with the fixed quad indices; its ring indices are not
  // written until another kind of primitive joins it.
  bool batchQuads_ = false;
  std::uint8_t* mappedVertices_ = nullptr;
  std::uint32_t* mappedIndices_ = nullptr;
  std::size_t vertexRoom_ = 0, indexRoom_ = 0, batchVertices_ = 0, batchIndices_ = 0;
  // DrawImageOverBackBuffer's program, vertex array and textures. The textures are taken in turn: an
  // image never goes into a texture that a draw still waiting to be rasterised reads, which would make
  // the driver finish the frame first.
  bool StartOverlay();
  void StopOverlay();
  static constexpr int kOverlayTextures = 8;
  unsigned overlayProgram_ = 0, overlayVao_ = 0, overlayTextures_[kOverlayTextures] = {};
  int overlayRect_ = -1, overlayScreen_ = -1, overlayYSign_ = -1, overlayImage_ = -1;
  int nextOverlay_ = 0;
  std::uint64_t glDraws_ = 0;
  std::size_t trianglesQueued_ = 0;  // drawn since the driver was last told to start on the queue
  int maxTextureSize_ = 2048;
  bool clipControl_ = false;
  std::size_t vboUsed_ = 0, eboUsed_ = 0;  // where the next batch goes in the rings (bytes, indices)
  unsigned half_ = 0;                      // the half of the rings being written
  // Frames are counted at EndScene, which sets a fence after the frame's draws; the last few are kept.
  static constexpr std::uint64_t kNoFrame = ~std::uint64_t{0};
  struct FrameFence {
    std::uint64_t frame;
    void* fence;
  };
  std::uint64_t frame_ = 0;
  std::uint64_t mappedFrame_ = kNoFrame;                 // the frame of the last batch mapped
  std::uint64_t lastFrameOf_[2] = {kNoFrame, kNoFrame};  // per half: the frame that last wrote it
  std::deque<FrameFence> frameFences_;

  unsigned vao_[4] = {}, vbo_ = 0, ebo_ = 0, quadEbo_ = 0, fbo_ = 0, colour_ = 0, depth_ = 0;
  int boundVao_ = 0;
  unsigned samplers_[2] = {};
};

}  // namespace plat
