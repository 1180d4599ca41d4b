// Frames of N primitives filed with AddPrimitive and drawn with DrawScene, into the recording device
// (the renderer's own CPU cost) and into the OpenGL device on an EGL surfaceless context.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/api/Device3D.h"
#include "render/SceneRenderer.h"
#include "render/Texture.h"
#include "support/platform/RecordingDevice3D.h"

namespace {

const unsigned kFlags[] = {0x0, 0x1, 0x3, 0x11, 0x101, 0x201, 0x5, 0x800};

void FileFrame(CSceneRenderer& r, int count, std::vector<CTexture*>& textures, int width, int height) {
  for (int i = 0; i < count; ++i) {
    RenderQuad* q = r.NewQuad();
    const float x = static_cast<float>((i * 7) % (width - 8)), y = static_cast<float>((i * 13) % (height - 8));
    const float rhw = 0.001f + static_cast<float>(i % 97) * 0.001f;
    for (int k = 0; k < 4; ++k) {
      TLVertex& v = q->quad[k];
      v.x = x + (k & 1) * 8;
      v.y = y + (k >> 1) * 8;
      v.z = 0.5f;
      v.rhw = rhw;
      v.diffuse = 0x80FFFFFF;
      v.u = static_cast<float>(k & 1);
      v.v = static_cast<float>(k >> 1);
    }
    q->texture = textures[static_cast<std::size_t>(i) % textures.size()];
    q->blendMode = 1;
    q->srcBlend = plat::kBlendSrcAlpha;
    q->destBlend = plat::kBlendInvSrcAlpha;
    r.AddPrimitive(q, kFlags[i % 8]);
  }
}

void RunFrames(benchmark::State& state, plat::IDevice3DPort& device, int textureCount = 16) {
  const int count = static_cast<int>(state.range(0));
  plat::SetDevice3DPort(&device);
  CSceneRenderer r;
  r.SetDevice(&device);
  r.SetScreenSize(device.Mode().width, device.Mode().height);
  std::vector<CTexture*> textures;
  for (int i = 0; i < textureCount; ++i) textures.push_back(new CTexture(8, 8, plat::PixelFormat::kArgb4444));
  for (auto _ : state) {
    FileFrame(r, count, textures, device.Mode().width, device.Mode().height);
    r.DrawScene();
    device.Present();
    if (auto* recording = dynamic_cast<plat::RecordingDevice3D*>(&device)) recording->ClearRecords();
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["ns_per_primitive"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  for (CTexture* t : textures) delete t;
  plat::SetDevice3DPort(nullptr);
}

void BM_RecordingDevice(benchmark::State& state) {
  plat::RecordingDevice3D device;
  plat::DeviceMode mode;
  mode.width = 800;
  mode.height = 600;
  device.Open(1, mode);
  device.recordDraws = false;  // draws are counted; states and bindings are still recorded
  RunFrames(state, device);
}
BENCHMARK(BM_RecordingDevice)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void GlFrames(benchmark::State& state, int textureCount) {
  std::string error;
  plat::IDevice3DPort* device = plat::CreateSurfacelessGlDevice(error);
  if (!device) {
    state.SkipWithError(("no EGL surfaceless device: " + error).c_str());
    return;
  }
  plat::DeviceMode mode;
  mode.width = 800;
  mode.height = 600;
  mode.bitsPerPixel = 32;
  device->Open(1, mode);
  device->SetRenderState(plat::kRsAlphaFunc, plat::kCmpGreaterEqual);
  RunFrames(state, *device, textureCount);
  plat::DestroySurfacelessGlDevice(device);
}

// Sixteen textures: depth order interleaves them, so nearly every primitive changes the binding.
void BM_GlSurfaceless(benchmark::State& state) { GlFrames(state, 16); }
// One texture (an atlas): only the list changes break the batches.
void BM_GlSurfacelessOneTexture(benchmark::State& state) { GlFrames(state, 1); }
BENCHMARK(BM_GlSurfacelessOneTexture)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GlSurfaceless)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
