#pragma once
// What a test of the mode base's drawing needs besides the core fixture: an 800 x 600 display device
// with its scene renderer on a recording device that journals the frames, the texture manager, the
// sprite atlas and the device texture factory, a sound manager, the fixed-metric font, a fake clock, a
// fake wall clock read in UTC, and a fresh working folder whose files the resource cache reads.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/Mode.h"
#include "core/SetupRegistry.h"
#include "core/SoundMgr.h"
#include "math/AngleTables.h"
#include "platform/api/Clock.h"
#include "platform/api/FileSystem.h"
#include "platform/api/LocalTime.h"
#include "platform/api/Text.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/ScopedFixedTextPort.h"
#include "render/DisplayDevice.h"
#include "render/SceneRenderer.h"
#include "render/SpriteCache.h"
#include "render/TextDC.h"
#include "render/TextureMgr.h"
#include "res/ResourceCache.h"
#include "res/TextureFactory.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/platform/FakeWallClock.h"
#include "support/platform/RecordingDevice3D.h"
#include "support/res/ScopedEmptyResources.h"

// A recording device that journals the frames of the drawing code: each scene begun, with the alpha of
// every screen quad the frame queued ("scene alpha 60"), each present, and each read and write of the
// whole back buffer (the display device's copy of the render target). A scene can be made to take
// frameMs of the clock, and the back buffer can be made unreadable.
class FrameDevice : public plat::RecordingDevice3D {
 public:
  FrameDevice() { plat::SetDevice3DPort(this); }
  ~FrameDevice() override { plat::SetDevice3DPort(nullptr); }
  FrameDevice(const FrameDevice&) = delete;
  FrameDevice& operator=(const FrameDevice&) = delete;

  bool BeginScene() override {
    std::string frame = "scene";
    if (g_renderer)
      for (const RenderPrimitive* p : g_renderer->ListPrimitives(kListScreen))
        frame += " alpha " + std::to_string(p->vertices[0].diffuse >> 24);
    journal.push_back(frame);
    if (clock) clock->Advance(frameMs);
    return RecordingDevice3D::BeginScene();
  }
  bool Present() override {
    journal.push_back("present");
    return RecordingDevice3D::Present();
  }
  bool ReadBackBuffer(std::vector<std::uint8_t>& pixels, int& pitch) override {
    if (journalBackBuffer) journal.push_back("read back buffer");
    return !failRead && RecordingDevice3D::ReadBackBuffer(pixels, pitch);
  }
  bool WriteBackBuffer(const std::uint8_t* pixels, int pitch) override {
    if (journalBackBuffer) journal.push_back("write back buffer");
    return RecordingDevice3D::WriteBackBuffer(pixels, pitch);
  }

  // The back buffer as it is now, and filled with one byte value.
  std::vector<std::uint8_t> BackBuffer() {
    std::vector<std::uint8_t> pixels;
    int pitch = 0;
    RecordingDevice3D::ReadBackBuffer(pixels, pitch);
    return pixels;
  }
  void FillBackBuffer(std::uint8_t value) {
    std::vector<std::uint8_t> pixels = BackBuffer();
    std::fill(pixels.begin(), pixels.end(), value);
    RecordingDevice3D::WriteBackBuffer(pixels.data(), mode.width * plat::BytesPerPixel(PrimaryFormat()));
  }

  std::vector<std::string> journal;
  bool journalBackBuffer = false;
  bool failRead = false;
  plat::FakeClock* clock = nullptr;
  std::uint32_t frameMs = 0;
};

struct DrawFixture : CoreFixture {
  DrawFixture() {
    plat::SetTimeZone("UTC0");
    BuildTrigTables();
    g_texMgr.ReleaseAll();
    GetResourceCache().UnloadAll();
    DisplayMode mode;
    mode.width = 800;
    mode.height = 600;
    created = g_displayDevice.Create(1, nullptr, kHalDeviceGuid, &mode, 6);
    g_renderer = g_displayDevice.CreateRenderer();
    InstallDeviceTextureFactory();
    InitSpriteAtlas();
    g_setupRegistry = SetupRegistryValues();  // sound off: the manager runs without a driver
    CreateSoundMgr();
    CMode::fadeStartTime = 0;
    CMode::screenshotCounter = 0;
    display.clock = &clock;
  }
  ~DrawFixture() {
    GetResourceCache().UnloadAll();
    ShutdownSpriteAtlas();
    g_texMgr.ReleaseAll();
    ReleaseFontCache();
    SetTextureFactory(nullptr);
    if (g_renderer) DestroyRenderer(g_renderer);
    g_displayDevice.Destroy();
    DestroySoundMgr();
    plat::SetTimeZone("");
  }
  DrawFixture(const DrawFixture&) = delete;
  DrawFixture& operator=(const DrawFixture&) = delete;

  // Writes a file at a game path (folders separated by "\\", names in code page 949), making its
  // folders on the way.
  static bool WriteGameFile(const std::string& gamePath, const std::vector<std::uint8_t>& bytes) {
    for (std::size_t at = gamePath.find('\\'); at != std::string::npos; at = gamePath.find('\\', at + 1)) {
      const std::string folder = gamePath.substr(0, at);
      if (!plat::IsFolder(folder) && !plat::CreateFolder(folder)) return false;
    }
    std::unique_ptr<plat::IFile> file = plat::CreateForWrite(gamePath);
    return file && file->Write(bytes.data(), bytes.size());
  }
  // The wall clock at a local date and time (UTC).
  void SetLocalTime(int year, int month, int day, int hour, int minute, int second) {
    wallClock.SetSeconds(plat::FromLocal(year, month, day, hour, minute, second));
  }
  std::vector<const RenderPrimitive*> Screen() const { return g_renderer->ListPrimitives(kListScreen); }

  TempWorkFolder dir;
  ScopedEmptyResources resources;
  ScopedValue<bool> fadesByHand{BgmFadeThread, false};  // the tests step the fades on the fake clock
  plat::ScopedFakeClock clock{1000};
  plat::ScopedFakeWallClock wallClock;
  plat::ScopedFixedTextPort text;
  FrameDevice display;  // in front of the core fixture's recording device
  std::int32_t created = -1;
};
