// Frames of small quads filed with AddPrimitive and drawn with DrawScene on the OpenGL device of an EGL
// surfaceless context (Mesa's software rasteriser here), each beside a plain OpenGL program that draws
// the same frame's geometry with the same states, blending and order in the same run, so that the
// ratio of the two is measured, not guessed.
//
// A frame: the depth buffer and the back buffer cleared, N quads of 8 x 8 pixels over an 800 x 600
// target filed into the lists a game frame uses (opaque, blended, additive, alpha-tested, depth-writing,
// screen, custom-blend and ground), fog on, textures of 8 x 8 texels with alpha (half of them opaque,
// half with graded alpha, so the alpha test drops some texels and blending shows), drawn and finished.
// Frames are warmed up before timing. Each iteration draws a block of frames with the project's device,
// then one with the plain program with all textures in one array texture (its draws break only where
// the states change), then one with a texture per draw; the first frame of each block is not timed.
// The benchmark's time is the project's frame.
//
// Counters: fps (project), ref_fps and ref_array_fps (the plain program), ratio and ratio_array
// (project / plain), draws, ref_draws and ref_array_draws (GL draw calls per frame), diff_pixels
// (pixels where the project's picture differs from the plain program's).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GlBench.h"
#include "platform/api/Device3D.h"
#include "platform/egl/PlainGlReference.h"
#include "platform/gl/GlDeviceCore.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "support/platform/RecordingDevice3D.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;
const unsigned kFlags[] = {0x0, 0x1, 0x3, 0x11, 0x101, 0x201, 0x5, 0x800};

// Forwards every call to the device it wraps (none: a device that draws nothing) and, while capturing,
// records each draw with the states in force as the plain program's frame.
class CaptureDevice : public plat::IDevice3DPort {
 public:
  explicit CaptureDevice(plat::IDevice3DPort* inner) : inner_(inner) {}

  bool capturing = false;
  plat::ReferenceFrame frame;
  std::string unsupported;  // why a captured draw cannot be drawn by the plain program
  // The texels each texture was given, as ARGB.
  struct Texels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
  };
  std::map<plat::TextureHandle, Texels> texels;
  std::map<plat::TextureHandle, int> referenceIndex;  // filled by the caller

  bool Open(plat::WindowHandle window, const plat::DeviceMode& mode) override {
    mode_ = mode;
    return inner_ ? inner_->Open(window, mode) : true;
  }
  void Close() override {
    if (inner_) inner_->Close();
  }
  bool IsOpen() const override { return inner_ ? inner_->IsOpen() : true; }
  const plat::DeviceMode& Mode() const override { return inner_ ? inner_->Mode() : mode_; }
  void Clear(std::uint32_t argb) override {
    if (inner_) inner_->Clear(argb);
  }
  bool Present() override { return inner_ ? inner_->Present() : true; }

  plat::DeviceResult SetCooperativeLevel(std::uint32_t level) override {
    return inner_ ? inner_->SetCooperativeLevel(level) : plat::DeviceResult::kOk;
  }
  plat::DeviceResult SetDisplayMode(int w, int h, int bpp, int rate, std::uint32_t flags) override {
    return inner_ ? inner_->SetDisplayMode(w, h, bpp, rate, flags) : plat::DeviceResult::kOk;
  }
  plat::DeviceResult CreateSurface(plat::SurfaceKind kind, std::uint32_t caps, int w, int h) override {
    return inner_ ? inner_->CreateSurface(kind, caps, w, h) : plat::DeviceResult::kOk;
  }
  void ReleaseSurface(plat::SurfaceKind kind) override {
    if (inner_) inner_->ReleaseSurface(kind);
  }
  plat::DeviceResult CreateClipper() override {
    return inner_ ? inner_->CreateClipper() : plat::DeviceResult::kOk;
  }
  plat::PixelFormat PrimaryFormat() const override {
    return inner_ ? inner_->PrimaryFormat() : plat::PixelFormat::kXrgb8888;
  }
  plat::DeviceResult CreateDirect3D() override {
    return inner_ ? inner_->CreateDirect3D() : plat::DeviceResult::kOk;
  }
  plat::DeviceResult CreateDevice(const std::uint8_t guid[16]) override {
    return inner_ ? inner_->CreateDevice(guid) : plat::DeviceResult::kOk;
  }
  plat::DeviceResult SetViewport(int x, int y, int w, int h, float minZ, float maxZ) override {
    return inner_ ? inner_->SetViewport(x, y, w, h, minZ, maxZ) : plat::DeviceResult::kOk;
  }
  std::vector<plat::ZBufferFormat> ZBufferFormats() override {
    return inner_ ? inner_->ZBufferFormats() : IDevice3DPort::ZBufferFormats();
  }
  bool GetCaps(plat::DeviceCaps& caps) override {
    if (inner_) return inner_->GetCaps(caps);
    caps = plat::DeviceCaps{};
    caps.rasterCaps = plat::kRasterFogVertex;
    caps.maxTextureWidth = caps.maxTextureHeight = 2048;
    caps.maxTextureBlendStages = 2;
    caps.textureOpCaps = plat::kTexOpCapModulateAlphaAddColor;
    return true;
  }
  plat::DeviceResult AttachZBuffer() override {
    return inner_ ? inner_->AttachZBuffer() : plat::DeviceResult::kOk;
  }
  plat::DeviceResult SetRenderTarget() override {
    return inner_ ? inner_->SetRenderTarget() : plat::DeviceResult::kOk;
  }
  void ReleaseDevice() override {
    if (inner_) inner_->ReleaseDevice();
  }

  bool BeginScene() override { return inner_ ? inner_->BeginScene() : true; }
  void EndScene() override {
    if (inner_) inner_->EndScene();
  }
  void ClearViewport(std::uint32_t flags, std::uint32_t argb, float z) override {
    if (capturing && (flags & plat::kClearTarget)) frame.clearColour = argb;
    if (inner_) inner_->ClearViewport(flags, argb, z);
  }
  void SetRenderState(std::uint32_t state, std::uint32_t value) override {
    if (state < plat::kRenderStateCount) states_.render[state] = value;
    if (inner_) inner_->SetRenderState(state, value);
  }
  std::uint32_t GetRenderState(std::uint32_t state) const override {
    return state < plat::kRenderStateCount ? states_.render[state] : 0;
  }
  void SetTextureStageState(int stage, std::uint32_t state, std::uint32_t value) override {
    if (stage >= 0 && stage < plat::kTextureStages && state < plat::kStageStateCount) {
      states_.stage[stage][state] = value;
      if (state == plat::kTssAddress)
        states_.stage[stage][plat::kTssAddressU] = states_.stage[stage][plat::kTssAddressV] = value;
    }
    if (inner_) inner_->SetTextureStageState(stage, state, value);
  }
  void SetTexture(int stage, plat::TextureHandle texture) override {
    if (stage >= 0 && stage < 2) bound_[stage] = texture;
    if (inner_) inner_->SetTexture(stage, texture);
  }
  void SetTransform(std::uint32_t kind, const float matrix[16]) override {
    if (inner_) inner_->SetTransform(kind, matrix);
  }
  void SetLight(int index, const plat::LightDesc& light) override {
    if (inner_) inner_->SetLight(index, light);
  }
  void LightEnable(int index, bool on) override {
    if (inner_) inner_->LightEnable(index, on);
  }
  void DrawPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices, int count) override {
    if (capturing) Capture(type, fvf, vertices, count, nullptr, 0);
    if (inner_) inner_->DrawPrimitive(type, fvf, vertices, count);
  }
  void DrawIndexedPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices, int count,
                            const std::uint16_t* indices, int indexCount) override {
    if (capturing) Capture(type, fvf, vertices, count, indices, indexCount);
    if (inner_) inner_->DrawIndexedPrimitive(type, fvf, vertices, count, indices, indexCount);
  }

  plat::TextureHandle CreateTexture(const plat::TextureDesc& desc) override {
    const plat::TextureHandle h = inner_ ? inner_->CreateTexture(desc) : ++lastHandle_;
    if (h)
      texels[h] = {desc.width, desc.height,
                   std::vector<std::uint32_t>(static_cast<std::size_t>(desc.width) * desc.height)};
    formats_[h] = desc.format;
    return h;
  }
  void DestroyTexture(plat::TextureHandle texture) override {
    texels.erase(texture);
    if (inner_) inner_->DestroyTexture(texture);
  }
  bool UpdateTexture(plat::TextureHandle texture, int level, const void* pixels, int pitch) override {
    auto it = texels.find(texture);
    if (it != texels.end() && level == 0 && pixels) {
      const plat::PixelFormat f = formats_[texture];
      const int bpp = plat::BytesPerPixel(f);
      for (int y = 0; y < it->second.height; ++y)
        for (int x = 0; x < it->second.width; ++x) {
          std::uint32_t p = 0;
          std::memcpy(
              &p, static_cast<const std::uint8_t*>(pixels) + static_cast<std::size_t>(y) * pitch + x * bpp,
              bpp);
          it->second.argb[static_cast<std::size_t>(y) * it->second.width + x] = plat::PixelToArgb(f, p);
        }
    }
    return inner_ ? inner_->UpdateTexture(texture, level, pixels, pitch) : true;
  }
  bool ReadTexture(plat::TextureHandle texture, int level, std::vector<std::uint8_t>& pixels,
                   int& pitch) override {
    return inner_ && inner_->ReadTexture(texture, level, pixels, pitch);
  }
  bool ReadBackBuffer(std::vector<std::uint8_t>& pixels, int& pitch) override {
    return inner_ && inner_->ReadBackBuffer(pixels, pitch);
  }
  bool WriteBackBuffer(const std::uint8_t* pixels, int pitch) override {
    return inner_ && inner_->WriteBackBuffer(pixels, pitch);
  }

 private:
  // The states of a draw as the plain program sets them; false when it has no such states.
  bool ReferenceStatesNow(plat::ReferenceStates& s) {
    using namespace plat;
    const std::uint32_t* rs = states_.render;
    const std::uint32_t* s0 = states_.stage[0];
    s.zEnable = rs[kRsZEnable];
    s.zFunc = rs[kRsZFunc];
    s.zWrite = rs[kRsZWriteEnable];
    s.blend = rs[kRsAlphaBlendEnable];
    s.srcBlend = s.blend ? rs[kRsSrcBlend] : 0;
    s.destBlend = s.blend ? rs[kRsDestBlend] : 0;
    s.cull = rs[kRsCullMode];
    s.alphaTest = rs[kRsAlphaTestEnable] && rs[kRsAlphaFunc] != kCmpAlways;
    s.alphaRef = s.alphaTest ? rs[kRsAlphaRef] & 0xFF : 0;
    s.fog = rs[kRsFogEnable];
    s.fogColour = s.fog ? rs[kRsFogColor] : 0;
    s.minLinear = s0[kTssMinFilter] >= kTexfLinear;
    s.magLinear = s0[kTssMagFilter] >= kTexfLinear;
    s.addressU = s0[kTssAddressU];
    s.addressV = s0[kTssAddressV];
    if (s.alphaTest && rs[kRsAlphaFunc] != kCmpGreaterEqual)
      return Unsupported("an alpha test other than >=");
    if (states_.stage[1][kTssColorOp] != kTopDisable) return Unsupported("a second texture stage");
    if (s0[kTssColorOp] != kTopModulate || s0[kTssColorArg1] != kTaTexture ||
        s0[kTssColorArg2] != kTaDiffuse || s0[kTssTexCoordIndex] != 0)
      return Unsupported("a colour operation other than texture x diffuse");
    const std::uint32_t op = s0[kTssAlphaOp], a1 = s0[kTssAlphaArg1], a2 = s0[kTssAlphaArg2];
    if (op == kTopModulate && a1 == kTaTexture && a2 == kTaDiffuse)
      s.alphaSource = ReferenceStates::kModulate;
    else if (op == kTopSelectArg1 && a1 == kTaTexture)
      s.alphaSource = ReferenceStates::kTexture;
    else if (op == kTopSelectArg2 && a2 == kTaDiffuse)
      s.alphaSource = ReferenceStates::kDiffuse;
    else
      return Unsupported("an alpha operation other than texture, diffuse or their product");
    return true;
  }
  bool Unsupported(const char* what) {
    unsupported = what;
    return false;
  }

  void Capture(std::uint32_t type, std::uint32_t fvf, const void* vertices, int count,
               const std::uint16_t* indices, int indexCount) {
    using plat::ReferenceFrame;
    if (!vertices || count <= 0 || fvf != plat::kFvfTLVertex) {
      if (count > 0) unsupported = "a vertex format other than the 32-byte one";
      return;
    }
    ReferenceFrame::Draw d;
    if (!ReferenceStatesNow(d.states)) return;
    auto it = referenceIndex.find(bound_[0]);
    d.texture = bound_[0] == 0 ? -1 : it == referenceIndex.end() ? -2 : it->second;
    if (d.texture == -2) {
      unsupported = "a texture the plain program does not have";
      return;
    }
    const std::uint32_t base = static_cast<std::uint32_t>(frame.vertices.size());
    const auto* v = static_cast<const plat::ReferenceVertex*>(vertices);
    frame.vertices.insert(frame.vertices.end(), v, v + count);
    d.firstIndex = static_cast<std::uint32_t>(frame.indices.size());
    const int n = indices ? indexCount : count;
    auto at = [&](int i) { return base + (indices ? indices[i] : static_cast<std::uint32_t>(i)); };
    for (int i = 0; i + 2 < n; i += type == plat::kPrimTriangleList ? 3 : 1) {
      if (type == plat::kPrimTriangleFan)
        frame.indices.insert(frame.indices.end(), {at(0), at(i + 1), at(i + 2)});
      else if (type == plat::kPrimTriangleStrip && (i & 1))
        frame.indices.insert(frame.indices.end(), {at(i + 1), at(i), at(i + 2)});
      else
        frame.indices.insert(frame.indices.end(), {at(i), at(i + 1), at(i + 2)});
      if (type == plat::kPrimTriangleFan && i + 3 >= n) break;
    }
    d.indexCount = static_cast<std::uint32_t>(frame.indices.size()) - d.firstIndex;
    frame.draws.push_back(d);
  }

  plat::IDevice3DPort* inner_;
  plat::DeviceMode mode_;
  plat::DeviceStates states_;
  plat::TextureHandle bound_[2] = {};
  plat::TextureHandle lastHandle_ = 0;
  std::map<plat::TextureHandle, plat::PixelFormat> formats_;
};

// 8 x 8 texels in 4-4-4-4: even textures opaque, odd ones with alpha graded over the texels.
std::vector<std::uint16_t> TextureTexels(int index) {
  std::vector<std::uint16_t> texels(64);
  for (int i = 0; i < 64; ++i) {
    const int r = (index * 5 + i) & 15, g = (index * 3 + i / 8 * 2) & 15, b = (15 - index - i % 8) & 15;
    const int a = index % 2 ? (i * 15 / 63 + index) % 16 : 15;
    texels[i] = static_cast<std::uint16_t>(a << 12 | r << 8 | g << 4 | b);
  }
  return texels;
}

void FileFrame(CSceneRenderer& r, int count, const std::vector<std::unique_ptr<CTexture>>& textures) {
  for (int i = 0; i < count; ++i) {
    RenderQuad* q = r.NewQuad();
    const float x = static_cast<float>((i * 7) % (kWidth - 8)),
                y = static_cast<float>((i * 13) % (kHeight - 8));
    const float rhw = 0.001f + static_cast<float>(i % 97) * 0.001f;
    const unsigned flags = kFlags[i % 8];
    const std::uint32_t alpha = flags & 1 ? 0xC0u : 0xFFu;
    for (int k = 0; k < 4; ++k) {
      TLVertex& v = q->quad[k];
      v.x = x + (k & 1) * 8;
      v.y = y + (k >> 1) * 8;
      v.z = RhwToDepth(rhw);
      v.rhw = rhw;
      v.diffuse = alpha << 24 | (0xFFFFFFu ^ (static_cast<std::uint32_t>(i) * 0x010307u & 0x3F3F3Fu));
      v.u = static_cast<float>(k & 1);
      v.v = static_cast<float>(k >> 1);
    }
    q->texture = textures[static_cast<std::size_t>(i) % textures.size()].get();
    q->blendMode = 1;
    q->srcBlend = plat::kBlendSrcAlpha;
    q->destBlend = plat::kBlendInvSrcAlpha;
    r.AddPrimitive(q, flags);
  }
}

double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// One case: args textures, quads, batched (the device's batching and specialised programs on or off).
void BM_GlFrame(benchmark::State& state) {
  const int textureCount = static_cast<int>(state.range(0));
  const int quads = static_cast<int>(state.range(1));
  const bool batched = state.range(2) != 0;
  std::string error;
  plat::IDevice3DPort* gl = plat::CreateSurfacelessGlDevice(error);
  if (!gl) {
    state.SkipWithError(("no EGL surfaceless device: " + error).c_str());
    return;
  }
  auto* core = dynamic_cast<plat::GlDeviceCore*>(gl);
  core->SetOptions({batched, batched});
  std::unique_ptr<plat::PlainGlReference> reference = plat::PlainGlReference::Create(kWidth, kHeight, error);
  if (!reference) {
    plat::DestroySurfacelessGlDevice(gl);
    state.SkipWithError(("no plain GL program: " + error).c_str());
    return;
  }
  CaptureDevice capture(gl);
  plat::SetDevice3DPort(&capture);
  {
    CDisplayDevice display;
    if (benchgl::OpenGlDisplay(display, state, kWidth, kHeight)) {
      CSceneRenderer* r = display.CreateRenderer();
      FogColor = 0xFF8090A0u;
      r->SetFogEnabled(true);
      r->backgroundColour = 0xFF203040u;
      std::vector<std::unique_ptr<CTexture>> textures;
      for (int i = 0; i < textureCount; ++i) {
        textures.push_back(std::make_unique<CTexture>(8, 8, plat::PixelFormat::kArgb4444));
        const std::vector<std::uint16_t> texels = TextureTexels(i);
        textures.back()->Update(texels.data(), 16);
        const CaptureDevice::Texels& t = capture.texels[textures.back()->deviceTexture];
        capture.referenceIndex[textures.back()->deviceTexture] =
            reference->AddTexture(t.width, t.height, t.argb.data());
      }
      auto projectFrame = [&] {
        // Every frame here files the same quads: without this the renderer would take each one as
        // unchanged and draw nothing, and the bench would time the filing alone.
        r->RedrawNextFrame();
        r->ClearToBackground();
        FileFrame(*r, quads, textures);
        r->DrawScene();
        gl->Present();  // finishes the frame
      };
      // The frame the plain program draws: the second (the first starts from the display's states).
      projectFrame();
      capture.capturing = true;
      projectFrame();
      capture.capturing = false;
      std::string loadError;
      if (!capture.unsupported.empty() || !reference->Load(capture.frame, loadError)) {
        state.SkipWithError(
            ("the plain program cannot draw the frame: " + capture.unsupported + loadError).c_str());
      } else {
        // Timed frames go straight to the device.
        r->SetDevice(gl);
        plat::SetDevice3DPort(gl);
        for (int i = 0; i < 8; ++i) {
          projectFrame();
          reference->DrawFrame(plat::PlainGlReference::Textures::kSeparate);
          reference->DrawFrame(plat::PlainGlReference::Textures::kArray);
        }
        // The plain program draws what the project draws.
        reference->DrawFrame(plat::PlainGlReference::Textures::kSeparate);
        projectFrame();
        std::vector<std::uint8_t> picture;
        std::vector<std::uint32_t> plain;
        int pitch = 0;
        gl->ReadBackBuffer(picture, pitch);
        reference->ReadBack(plain);
        int differing = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
          std::uint32_t p = 0;
          std::memcpy(&p, &picture[i * 4], 4);
          differing += (p & 0xFFFFFF) != (plain[i] & 0xFFFFFF);
        }

        // Blocks of frames per context, so that each side is measured as it runs alone (a switch of
        // context costs both sides) while both see the same load of the machine: the first frame of
        // each block is not timed.
        constexpr int kBlock = 4, kSeparateBlock = 2;
        const std::uint64_t drawsBefore = core->GlDrawCalls();
        double project = 0, separate = 0, array = 0;
        auto block = [](int frames, const auto& frame) {
          double seconds = 0;
          for (int i = 0; i < frames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            frame();
            if (i > 0) seconds += Seconds(start);
          }
          return seconds;
        };
        for (auto _ : state) {
          const double seconds = block(kBlock, projectFrame);
          state.SetIterationTime(seconds / (kBlock - 1));
          project += seconds;
          array += block(kBlock, [&] { reference->DrawFrame(plat::PlainGlReference::Textures::kArray); });
          separate += block(kSeparateBlock,
                            [&] { reference->DrawFrame(plat::PlainGlReference::Textures::kSeparate); });
        }
        const double iterations = static_cast<double>(state.iterations());
        const double projectFps = iterations * (kBlock - 1) / project;
        const double separateFps = iterations * (kSeparateBlock - 1) / separate;
        const double arrayFps = iterations * (kBlock - 1) / array;
        state.counters["fps"] = projectFps;
        state.counters["ref_fps"] = separateFps;
        state.counters["ref_array_fps"] = arrayFps;
        state.counters["ratio"] = projectFps / separateFps;
        state.counters["ratio_array"] = projectFps / arrayFps;
        state.counters["draws"] =
            static_cast<double>(core->GlDrawCalls() - drawsBefore) / (iterations * kBlock);
        state.counters["ref_draws"] = reference->DrawCalls(plat::PlainGlReference::Textures::kSeparate);
        state.counters["ref_array_draws"] = reference->DrawCalls(plat::PlainGlReference::Textures::kArray);
        state.counters["diff_pixels"] = differing;
        state.SetItemsProcessed(state.iterations() * (kBlock - 1) * quads);
      }
      textures.clear();
      DestroyRenderer(r);
      FogColor = 0;
    }
    display.Destroy();
  }
  plat::SetDevice3DPort(nullptr);
  reference.reset();
  plat::DestroySurfacelessGlDevice(gl);
}
BENCHMARK(BM_GlFrame)
    ->ArgNames({"textures", "quads", "batched"})
    ->ArgsProduct({{1, 16, 64}, {10000, 50000}, {1}})
    ->ArgsProduct({{1, 16, 64}, {10000}, {0}})
    ->UseManualTime()
    ->MinTime(0.5)
    ->Unit(benchmark::kMillisecond);

// The renderer's own work for a frame (filing, sorting, state changes) on a device that draws nothing.
void BM_RendererCpu(benchmark::State& state) {
  const int textureCount = static_cast<int>(state.range(0));
  const int quads = static_cast<int>(state.range(1));
  CaptureDevice device(nullptr);
  plat::SetDevice3DPort(&device);
  {
    CDisplayDevice display;
    if (benchgl::OpenGlDisplay(display, state, kWidth, kHeight)) {
      CSceneRenderer* r = display.CreateRenderer();
      r->SetFogEnabled(true);
      std::vector<std::unique_ptr<CTexture>> textures;
      for (int i = 0; i < textureCount; ++i)
        textures.push_back(std::make_unique<CTexture>(8, 8, plat::PixelFormat::kArgb4444));
      for (auto _ : state) {
        r->ClearToBackground();
        FileFrame(*r, quads, textures);
        r->DrawScene();
      }
      state.SetItemsProcessed(state.iterations() * quads);
      textures.clear();
      DestroyRenderer(r);
    }
    display.Destroy();
  }
  plat::SetDevice3DPort(nullptr);
}
BENCHMARK(BM_RendererCpu)
    ->ArgNames({"textures", "quads"})
    ->ArgsProduct({{16}, {10000, 50000}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
