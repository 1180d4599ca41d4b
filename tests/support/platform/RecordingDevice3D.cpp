#include "support/platform/RecordingDevice3D.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace plat {
namespace {

const char* const kStepNames[] = {
    "cooperative-level", "display-mode",   "primary",         "back-buffer",         "copy",
    "z-buffer",          "clipper",        "direct3d",        "create-device",       "viewport",
    "attach-z",          "render-target",  "release-primary", "release-back-buffer", "release-copy",
    "release-z-buffer",  "release-device", "restore"};
constexpr int kStepCount = sizeof kStepNames / sizeof kStepNames[0];
const char* const kSurfaceStep[kSurfaceKinds] = {"primary", "back-buffer", "copy", "z-buffer"};
const char* const kReleaseStep[kSurfaceKinds] = {"release-primary", "release-back-buffer", "release-copy",
                                                 "release-z-buffer"};

int StepIndex(const char* name) {
  for (int i = 0; i < kStepCount; ++i)
    if (std::strcmp(kStepNames[i], name) == 0) return i;
  return 0;
}

const char* PrimName(std::uint32_t type) {
  switch (type) {
    case kPrimPointList:
      return "points";
    case kPrimLineList:
      return "lines";
    case kPrimLineStrip:
      return "linestrip";
    case kPrimTriangleList:
      return "list";
    case kPrimTriangleStrip:
      return "strip";
    case kPrimTriangleFan:
      return "fan";
    default:
      return "?";
  }
}

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* fmt, ...) {
  char text[160];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  return text;
}

}  // namespace

bool RecordingDevice3D::Open(WindowHandle window, const DeviceMode& m) {
  records.push_back({DeviceRecord::kOpen, 0, static_cast<std::uint32_t>(m.width),
                     static_cast<std::uint32_t>(m.height), m.fullScreen ? 1u : 0u});
  if (failOpen) return false;
  return NullDevice3D::Open(window, m);
}

void RecordingDevice3D::Close() {
  records.push_back({DeviceRecord::kClose});
  NullDevice3D::Close();
}

void RecordingDevice3D::Clear(std::uint32_t argb) {
  records.push_back({DeviceRecord::kClear, 0, argb});
  NullDevice3D::Clear(argb);
}

bool RecordingDevice3D::Present() {
  if (!NullDevice3D::Present()) return false;
  ++presents;
  records.push_back({DeviceRecord::kPresent});
  return true;
}

DeviceResult RecordingDevice3D::Step(const char* name, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const bool fail = failStep == name;
  DeviceRecord r{DeviceRecord::kStep,
                 fail ? std::uint8_t{1} : std::uint8_t{0},
                 a,
                 b,
                 c,
                 static_cast<std::uint32_t>(StepIndex(name))};
  records.push_back(r);
  return fail ? failResult : DeviceResult::kOk;
}

DeviceResult RecordingDevice3D::SetCooperativeLevel(std::uint32_t level) {
  return Step("cooperative-level", level);
}
DeviceResult RecordingDevice3D::SetDisplayMode(int width, int height, int bits, int, std::uint32_t flags) {
  return Step("display-mode", static_cast<std::uint32_t>(bits) << 8 | flags,
              static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
}
DeviceResult RecordingDevice3D::CreateSurface(SurfaceKind kind, std::uint32_t surfaceCaps, int width,
                                              int height) {
  const DeviceResult r = Step(kSurfaceStep[static_cast<int>(kind)], surfaceCaps,
                              static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
  return r == DeviceResult::kOk ? NullDevice3D::CreateSurface(kind, surfaceCaps, width, height) : r;
}
void RecordingDevice3D::ReleaseSurface(SurfaceKind kind) {
  Step(kReleaseStep[static_cast<int>(kind)]);
  NullDevice3D::ReleaseSurface(kind);
}
DeviceResult RecordingDevice3D::CreateClipper() {
  return Step("clipper");
}
DeviceResult RecordingDevice3D::CreateDirect3D() {
  return Step("direct3d");
}
DeviceResult RecordingDevice3D::CreateDevice(const std::uint8_t guid[16]) {
  std::uint32_t first = 0;
  if (guid) std::memcpy(&first, guid, 4);
  const DeviceResult r = Step("create-device", first);
  return r == DeviceResult::kOk ? NullDevice3D::CreateDevice(guid) : r;
}
DeviceResult RecordingDevice3D::SetViewport(int x, int y, int width, int height, float, float) {
  return Step("viewport", static_cast<std::uint32_t>(x) << 16 | static_cast<std::uint32_t>(y),
              static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
}
bool RecordingDevice3D::GetCaps(DeviceCaps& out) {
  return !failCaps && NullDevice3D::GetCaps(out);
}
DeviceResult RecordingDevice3D::AttachZBuffer() {
  return Step("attach-z");
}
DeviceResult RecordingDevice3D::SetRenderTarget() {
  return Step("render-target");
}
void RecordingDevice3D::ReleaseDevice() {
  Step("release-device");
  NullDevice3D::ReleaseDevice();
}
DeviceResult RecordingDevice3D::RestoreAllSurfaces() {
  lost = false;
  return Step("restore");
}

bool RecordingDevice3D::BeginScene() {
  records.push_back({DeviceRecord::kBeginScene, failBeginScene ? std::uint8_t{1} : std::uint8_t{0}});
  return !failBeginScene && NullDevice3D::BeginScene();
}
void RecordingDevice3D::EndScene() {
  records.push_back({DeviceRecord::kEndScene});
  NullDevice3D::EndScene();
}

void RecordingDevice3D::ClearViewport(std::uint32_t flags, std::uint32_t argb, float z) {
  std::uint32_t zBits;
  std::memcpy(&zBits, &z, 4);
  records.push_back({DeviceRecord::kClearViewport, 0, flags, argb, zBits});
  NullDevice3D::ClearViewport(flags, argb, z);
}

void RecordingDevice3D::SetRenderState(std::uint32_t state, std::uint32_t value) {
  records.push_back({DeviceRecord::kRenderState, 0, state, value});
  NullDevice3D::SetRenderState(state, value);
}
void RecordingDevice3D::SetTextureStageState(int stage, std::uint32_t state, std::uint32_t value) {
  records.push_back({DeviceRecord::kStageState, static_cast<std::uint8_t>(stage), state, value});
  NullDevice3D::SetTextureStageState(stage, state, value);
}
void RecordingDevice3D::SetTexture(int stage, TextureHandle texture) {
  records.push_back({DeviceRecord::kSetTexture, static_cast<std::uint8_t>(stage), texture});
  NullDevice3D::SetTexture(stage, texture);
}
void RecordingDevice3D::SetTransform(std::uint32_t kind, const float matrix[16]) {
  DeviceRecord r{DeviceRecord::kTransform, 0, kind};
  r.x = matrix[0];
  r.y = matrix[5];
  records.push_back(r);
}
void RecordingDevice3D::SetLight(int index, const LightDesc& light) {
  DeviceRecord r{DeviceRecord::kLight, static_cast<std::uint8_t>(index)};
  r.x = light.direction[0];
  r.y = light.direction[1];
  records.push_back(r);
}
void RecordingDevice3D::LightEnable(int index, bool on) {
  records.push_back({DeviceRecord::kLightEnable, static_cast<std::uint8_t>(index), on ? 1u : 0u});
}

void RecordingDevice3D::DrawPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices,
                                      int count) {
  ++drawCount;
  if (!recordDraws) return;
  DeviceRecord r{DeviceRecord::kDraw, 0, type, fvf, static_cast<std::uint32_t>(count)};
  if (vertices && count > 0) {
    std::memcpy(&r.x, vertices, 4);
    std::memcpy(&r.y, static_cast<const char*>(vertices) + 4, 4);
  }
  records.push_back(r);
}
void RecordingDevice3D::DrawIndexedPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices,
                                             int vertexCount, const std::uint16_t*, int indexCount) {
  ++drawCount;
  if (!recordDraws) return;
  DeviceRecord r{DeviceRecord::kDrawIndexed,
                 0,
                 type,
                 fvf,
                 static_cast<std::uint32_t>(vertexCount),
                 static_cast<std::uint32_t>(indexCount)};
  if (vertices && vertexCount > 0) {
    std::memcpy(&r.x, vertices, 4);
    std::memcpy(&r.y, static_cast<const char*>(vertices) + 4, 4);
  }
  records.push_back(r);
}

TextureHandle RecordingDevice3D::CreateTexture(const TextureDesc& desc) {
  const TextureHandle handle = NullDevice3D::CreateTexture(desc);
  if (handle)
    records.push_back({DeviceRecord::kCreateTexture, static_cast<std::uint8_t>(desc.format), handle,
                       static_cast<std::uint32_t>(desc.width), static_cast<std::uint32_t>(desc.height)});
  return handle;
}

void RecordingDevice3D::DestroyTexture(TextureHandle texture) {
  records.push_back({DeviceRecord::kDestroyTexture, 0, texture});
  NullDevice3D::DestroyTexture(texture);
}

bool RecordingDevice3D::UpdateTexture(TextureHandle texture, int level, const void* pixels, int pitch) {
  records.push_back({DeviceRecord::kUpdateTexture, 0, texture, static_cast<std::uint32_t>(level)});
  return NullDevice3D::UpdateTexture(texture, level, pixels, pitch);
}

std::string RecordingDevice3D::Line(const DeviceRecord& r) {
  switch (r.kind) {
    case DeviceRecord::kOpen:
      return Format("open %ux%u %s", r.a, r.b, r.c ? "full" : "window");
    case DeviceRecord::kClose:
      return "close";
    case DeviceRecord::kClear:
      return Format("clear %08x", r.a);
    case DeviceRecord::kPresent:
      return "present";
    case DeviceRecord::kStep: {
      std::string s = Format("step %s", kStepNames[r.d < kStepCount ? r.d : 0]);
      if (r.a || r.b || r.c) s += Format(" %x %u %u", r.a, r.b, r.c);
      if (r.stage) s += " failed";
      return s;
    }
    case DeviceRecord::kBeginScene:
      return r.stage ? "begin failed" : "begin";
    case DeviceRecord::kEndScene:
      return "end";
    case DeviceRecord::kClearViewport: {
      float z;
      std::memcpy(&z, &r.c, 4);
      return Format("clearvp %u %08x %g", r.a, r.b, static_cast<double>(z));
    }
    case DeviceRecord::kRenderState:
      if (r.a == kRsFogColor || r.a == kRsAmbient) return Format("rs %s %08x", RenderStateName(r.a), r.b);
      if (r.a == kRsFogStart || r.a == kRsFogEnd || r.a == kRsFogDensity) {
        float f;
        std::memcpy(&f, &r.b, 4);
        return Format("rs %s %g", RenderStateName(r.a), static_cast<double>(f));
      }
      return Format("rs %s %u", RenderStateName(r.a), r.b);
    case DeviceRecord::kStageState:
      if (r.a == kTssBorderColor) return Format("tss %u %s %08x", r.stage, StageStateName(r.a), r.b);
      return Format("tss %u %s %u", r.stage, StageStateName(r.a), r.b);
    case DeviceRecord::kSetTexture:
      return Format("tex %u %u", r.stage, r.a);
    case DeviceRecord::kTransform:
      return Format("transform %u %g %g", r.a, double(r.x), double(r.y));
    case DeviceRecord::kLight:
      return Format("light %u %g %g", r.stage, double(r.x), double(r.y));
    case DeviceRecord::kLightEnable:
      return Format("lightenable %u %u", r.stage, r.a);
    case DeviceRecord::kDraw:
      return Format("draw %s %x v%u (%g,%g)", PrimName(r.a), r.b, r.c, double(r.x), double(r.y));
    case DeviceRecord::kDrawIndexed:
      return Format("drawi %s %x v%u i%u (%g,%g)", PrimName(r.a), r.b, r.c, r.d, double(r.x), double(r.y));
    case DeviceRecord::kCreateTexture:
      return Format("newtex %u %ux%u %s", r.a, r.b, r.c, PixelFormatName(static_cast<PixelFormat>(r.stage)));
    case DeviceRecord::kDestroyTexture:
      return Format("deltex %u", r.a);
    case DeviceRecord::kUpdateTexture:
      return Format("uptex %u %u", r.a, r.b);
  }
  return "?";
}

std::vector<std::string> RecordingDevice3D::Lines(std::size_t from) const {
  std::vector<std::string> out;
  for (std::size_t i = from; i < records.size(); ++i) out.push_back(Line(records[i]));
  return out;
}

bool RecordingDevice3D::HasRecord(const std::string& line) const {
  for (const DeviceRecord& r : records)
    if (Line(r) == line) return true;
  return false;
}

}  // namespace plat
