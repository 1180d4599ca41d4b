#pragma once
// The recording 3D device: the null device (states, surfaces and textures in memory) that also keeps
// one small record per call, in order, and fails the steps a test names. Draw records keep the vertex
// and index counts and the first vertex's position, so a trace shows what was drawn without storing it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/api/Device3D.h"

namespace plat {

struct DeviceRecord {
  enum Kind : std::uint8_t {
    kOpen,
    kClose,
    kClear,
    kPresent,
    kStep,
    kBeginScene,
    kEndScene,
    kClearViewport,
    kRenderState,
    kStageState,
    kSetTexture,
    kTransform,
    kLight,
    kLightEnable,
    kDraw,
    kDrawIndexed,
    kCreateTexture,
    kDestroyTexture,
    kUpdateTexture
  };
  Kind kind;
  std::uint8_t stage = 0;
  std::uint32_t a = 0, b = 0, c = 0, d = 0;
  float x = 0, y = 0;
};

class RecordingDevice3D : public NullDevice3D {
 public:
  RecordingDevice3D() { records.reserve(4096); }
  bool Open(WindowHandle window, const DeviceMode& mode) override;
  void Close() override;
  void Clear(std::uint32_t argb) override;
  bool Present() override;

  DeviceResult SetCooperativeLevel(std::uint32_t level) override;
  DeviceResult SetDisplayMode(int width, int height, int bitsPerPixel, int refreshRate,
                              std::uint32_t flags) override;
  DeviceResult CreateSurface(SurfaceKind kind, std::uint32_t caps, int width, int height) override;
  void ReleaseSurface(SurfaceKind kind) override;
  DeviceResult CreateClipper() override;
  DeviceResult CreateDirect3D() override;
  DeviceResult CreateDevice(const std::uint8_t guid[16]) override;
  DeviceResult SetViewport(int x, int y, int width, int height, float minZ, float maxZ) override;
  bool GetCaps(DeviceCaps& out) override;
  DeviceResult AttachZBuffer() override;
  DeviceResult SetRenderTarget() override;
  void ReleaseDevice() override;
  int OutstandingReferences() const override { return extraReferences; }
  bool IsLost() const override { return lost; }
  DeviceResult RestoreAllSurfaces() override;

  bool BeginScene() override;
  void EndScene() override;
  void ClearViewport(std::uint32_t flags, std::uint32_t argb, float z) override;
  void SetRenderState(std::uint32_t state, std::uint32_t value) override;
  void SetTextureStageState(int stage, std::uint32_t state, std::uint32_t value) override;
  void SetTexture(int stage, TextureHandle texture) override;
  void SetTransform(std::uint32_t kind, const float matrix[16]) override;
  void SetLight(int index, const LightDesc& light) override;
  void LightEnable(int index, bool on) override;
  void DrawPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices, int vertexCount) override;
  void DrawIndexedPrimitive(std::uint32_t type, std::uint32_t fvf, const void* vertices, int vertexCount,
                            const std::uint16_t* indices, int indexCount) override;

  TextureHandle CreateTexture(const TextureDesc& desc) override;
  void DestroyTexture(TextureHandle texture) override;
  bool UpdateTexture(TextureHandle texture, int level, const void* pixels, int pitch) override;

  // The records as text lines, one per call ("rs ZENABLE 1", "draw strip 1c4 v4 ...").
  std::vector<std::string> Lines(std::size_t from = 0) const;
  static std::string Line(const DeviceRecord& record);
  // Forgets the records (states, surfaces and textures stay).
  void ClearRecords() { records.clear(); }
  bool HasRecord(const std::string& line) const;

  // What the test can set: a creation step to fail (by the names Lines() prints for steps, such as
  // "primary" or "create-device") and with what, whether Open, BeginScene or GetCaps fail, the
  // capabilities, the z-buffer formats, the pixel format, references held elsewhere and a lost device.
  std::string failStep;
  DeviceResult failResult = DeviceResult::kFailed;
  bool failOpen = false;
  bool failBeginScene = false;
  bool failCaps = false;
  bool lost = false;
  int extraReferences = 0;
  using NullDevice3D::caps;
  using NullDevice3D::primaryFormat;
  using NullDevice3D::zFormats;
  bool recordDraws = true;  // off: draws are counted only (benchmarks)

  // What the device holds.
  using NullDevice3D::bound;
  using NullDevice3D::hasDevice;
  using NullDevice3D::inScene;
  using NullDevice3D::mode;
  using NullDevice3D::open;
  using NullDevice3D::states;
  using NullDevice3D::surfaces;
  int presents = 0;
  std::uint64_t drawCount = 0;
  std::vector<DeviceRecord> records;

 private:
  DeviceResult Step(const char* name, std::uint32_t a = 0, std::uint32_t b = 0, std::uint32_t c = 0);
};

// Installs a fresh recording device for the lifetime of a scope.
class ScopedRecordingDevice : public RecordingDevice3D {
 public:
  ScopedRecordingDevice() { SetDevice3DPort(this); }
  ~ScopedRecordingDevice() override { SetDevice3DPort(nullptr); }
  ScopedRecordingDevice(const ScopedRecordingDevice&) = delete;
  ScopedRecordingDevice& operator=(const ScopedRecordingDevice&) = delete;
};

}  // namespace plat
