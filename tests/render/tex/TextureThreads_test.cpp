// Textures made on the model loader thread while the main thread makes, uploads and reloads its own
// (the ThreadSanitizer build runs these too; the sanitizer builds catch a bitmap used after another
// thread freed it).
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/api/Clock.h"
#include "platform/headless/FakeClock.h"
#include "render/Texture.h"
#include "render/TextureMgr.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "res/ResourceCache.h"
#include "support/TempWorkFolder.h"
#include "support/platform/RecordingDevice3D.h"
#include "writers/ImageWriters.h"

namespace {

class TextureThreadsTest : public ::testing::Test {
 protected:
  void SetUp() override { TextureQualityDivisor = 1; }
  void TearDown() override { TextureQualityDivisor = 1; }
  std::vector<std::uint8_t> DeviceLevel0(const CTexture* t) {
    std::vector<std::uint8_t> bytes;
    int pitch = 0;
    EXPECT_TRUE(device_.ReadTexture(t->deviceTexture, 0, bytes, pitch));
    return bytes;
  }
  plat::ScopedRecordingDevice device_;
  plat::ScopedFakeClock clock_{1000};
};

TEST_F(TextureThreadsTest, TexturesMadeOnTwoThreadsAtOnceHaveSerialsOfTheirOwn) {
  constexpr int kEach = 200;
  const std::uint32_t pixel = 0xFF00FF00u;
  std::vector<CTexture*> made[2];
  // The main thread makes its textures (and their device textures) while the loader makes its own.
  std::thread loader([&] {
    for (int i = 0; i < kEach; ++i)
      made[1].push_back(CreateTextureFromPixels(1, 1, &pixel, kTexFormat1555, false));
  });
  for (int i = 0; i < kEach; ++i)
    made[0].push_back(CreateTextureFromPixels(1, 1, &pixel, kTexFormat1555, false));
  loader.join();
  std::vector<std::uint32_t> serials;
  for (const auto& list : made)
    for (const CTexture* t : list) serials.push_back(t->serial);
  std::sort(serials.begin(), serials.end());
  EXPECT_EQ(std::adjacent_find(serials.begin(), serials.end()), serials.end())
      << "two textures share a serial";
  CreatePendingTextures();
  for (const auto& list : made)
    for (CTexture* t : list) delete t;
}

TEST_F(TextureThreadsTest, ATextureMadeOffTheMainThreadReachesItOnlyWithItsPixels) {
  // Made on the loader thread without pixels yet: the main thread has nothing of it to upload, so it
  // never reads texels the loader is still writing.
  CTexture* t = nullptr;
  std::thread make([&] { t = new CTexture(2, 2, kTexFormat1555); });
  make.join();
  CreatePendingTextures();
  EXPECT_EQ(t->deviceTexture, 0u) << "handed to the main thread before its pixels were in";

  // Its pixels, written on the loader thread, hand it over; the main thread then makes and fills the
  // device texture.
  const std::uint32_t green[4] = {0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u};
  std::thread fill([&] { t->UploadPixels(0, 0, 2, 2, green, false, 0); });
  fill.join();
  EXPECT_EQ(t->deviceTexture, 0u) << "no device call from the loader thread";
  CreatePendingTextures();
  ASSERT_NE(t->deviceTexture, 0u);
  const std::vector<std::uint8_t> level0 = DeviceLevel0(t);
  ASSERT_GE(level0.size(), 2u);
  EXPECT_EQ(level0[0] | level0[1] << 8, 0x83E0);
  delete t;
}

// ---- Two threads asking the texture manager for one file ----

// Which of a test's threads runs (the clock and the archive act on it): 0 for any other thread.
thread_local int t_role = 0;
constexpr int kLoaderRole = 1, kOtherRole = 2, kReloadRole = 3;

// The steps the threads of a test have reached, each waited for by another thread.
struct Steps {
  std::mutex lock;
  std::condition_variable changed;
  std::vector<int> reached;
  void Reach(int step) {
    {
      std::lock_guard<std::mutex> hold(lock);
      reached.push_back(step);
    }
    changed.notify_all();
  }
  void WaitFor(int step) {
    std::unique_lock<std::mutex> hold(lock);
    changed.wait(hold, [&] { return std::find(reached.begin(), reached.end(), step) != reached.end(); });
  }
  bool Reached(int step) {
    std::lock_guard<std::mutex> hold(lock);
    return std::find(reached.begin(), reached.end(), step) != reached.end();
  }
};

// A clock that lets the test act at each reading of the time (the cache reads it at each look-up, the
// texture manager when it stamps a texture).
class HookClock : public plat::IClock {
 public:
  HookClock() { plat::SetClock(this); }
  ~HookClock() override { plat::SetClock(nullptr); }
  std::uint32_t NowMs() override {
    if (hook) hook();
    return 5000;
  }
  std::function<void()> hook;  // set before the threads start
};

// An archive whose entry reads on the loader thread wait until the test lets them go.
class GatedArchive : public CMemFile {
 public:
  GatedArchive(std::vector<std::uint8_t> bytes, Steps& steps, int readStep, int goStep)
      : bytes_(std::move(bytes)), steps_(steps), readStep_(readStep), goStep_(goStep) {}
  std::uint32_t GetSize() override { return bytes_.GetSize(); }
  const std::uint8_t* GetBytes(std::uint32_t offset, std::uint32_t length) override {
    if (armed && t_role == kLoaderRole) {
      steps_.Reach(readStep_);
      steps_.WaitFor(goStep_);
    }
    return bytes_.GetBytes(offset, length);
  }
  bool armed = false;

 private:
  CMemBufferFile bytes_;
  Steps& steps_;
  int readStep_, goStep_;
};

class TextureMgrThreadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GetFileStore().Clear();
    GetResourceCache().UnloadAll();
    TextureQualityDivisor = 1;
  }
  void TearDown() override {
    g_texMgr.ReleaseAll();
    GetResourceCache().UnloadAll();
    GetFileStore().Clear();
  }
  static std::vector<std::uint8_t> GreenBitmap() {
    return fixtures::WriteBmp24(4, 2, std::vector<std::uint32_t>(8, 0xFF00FF00u));
  }
  TempWorkFolder dir_;
  plat::ScopedRecordingDevice device_;
  HookClock clock_;
  Steps steps_;
};

// The loader thread loads a bitmap for a texture while the main thread asks for the same texture and
// finds the bitmap loaded: both hold it, and the one that finishes first must not unload it under the
// other.
TEST_F(TextureMgrThreadsTest, TwoThreadsMakingOneTextureDoNotUnloadTheBitmapUnderEachOther) {
  enum { kLoaderReads = 1, kLetLoaderRead, kOtherLooksUp, kOtherFindsTheBitmap };
  CQPakWriter writer;
  writer.Add("data\\texture\\grass.bmp", GreenBitmap());
  auto archive = std::make_unique<GatedArchive>(writer.Build(), steps_, kLoaderReads, kLetLoaderRead);
  GatedArchive* gated = archive.get();
  ASSERT_TRUE(GetFileStore().AddArchiveFile(std::move(archive)));
  gated->armed = true;

  int otherReadings = 0;
  bool loaderHeld = false;
  clock_.hook = [&] {
    if (t_role == kOtherRole) {
      // Its first look-up in the cache, then the second once the loader's load is stored.
      ++otherReadings;
      steps_.Reach(otherReadings == 1 ? kOtherLooksUp : kOtherFindsTheBitmap);
    } else if (t_role == kLoaderRole && !loaderHeld && g_texMgr.FindTexture("grass.bmp")) {
      // The loader made the texture: it lets go of the bitmap only once the other thread holds it too.
      loaderHeld = true;
      steps_.WaitFor(kOtherFindsTheBitmap);
    }
  };

  CTexture* got[2] = {nullptr, nullptr};
  std::thread loader([&] {
    t_role = kLoaderRole;
    got[0] = g_texMgr.GetTexture("grass.bmp");
  });
  steps_.WaitFor(kLoaderReads);
  std::thread other([&] {
    t_role = kOtherRole;
    got[1] = g_texMgr.GetTexture("grass.bmp");
  });
  steps_.WaitFor(kOtherLooksUp);
  steps_.Reach(kLetLoaderRead);
  loader.join();
  other.join();

  ASSERT_NE(got[0], nullptr);
  EXPECT_EQ(got[0], got[1]) << "one texture per file";
  EXPECT_EQ(got[0]->imageWidth, 4);
  EXPECT_EQ(g_texMgr.Count(), 1u);
  EXPECT_EQ(GetResourceCache().GetLoadedCount(), 0u) << "the bitmap is unloaded once both let go of it";
  CreatePendingTextures();
  std::vector<std::uint8_t> level0;
  int pitch = 0;
  ASSERT_TRUE(device_.ReadTexture(got[0]->deviceTexture, 0, level0, pitch));
  EXPECT_EQ(level0[0] | level0[1] << 8, 0x83E0);
}

// The loader thread takes and lets go of a texture's uses (a model's skins) while the main thread does
// the same with the same texture (an effect's): no use is lost or counted twice.
TEST_F(TextureMgrThreadsTest, UsesTakenOnTwoThreadsAtOnceAreAllCounted) {
  dir_.Write("data/texture/grass.bmp", GreenBitmap());
  DeviceTextureFactory factory;
  TexturePtr kept = factory.AcquireNamed("grass.bmp");
  CTexture* texture = TextureOf(kept);
  ASSERT_NE(texture, nullptr);
  auto work = [&] {
    std::vector<TexturePtr> held;
    for (int round = 0; round < 50; ++round) {
      for (int i = 0; i < 20; ++i) held.push_back(factory.AcquireNamed("grass.bmp"));
      held.clear();
    }
  };
  std::thread loader([&] {
    t_role = kLoaderRole;
    work();
  });
  work();
  loader.join();
  EXPECT_EQ(texture->users, 1) << "the one use still held";
  kept.reset();
  EXPECT_EQ(texture->users, 0);
}

// A resource whose load names a texture, as a model's does, once the test lets it go: the load holds
// the cache's load lock all the while.
Steps* g_modelSteps = nullptr;
constexpr int kModelLoads = 101, kLetModelGo = 102;

class CTextureNamingRes : public CRes {
 public:
  CRes* Clone() override { return new CTextureNamingRes; }
  bool Load(const char*) override {
    g_modelSteps->Reach(kModelLoads);
    g_modelSteps->WaitFor(kLetModelGo);
    texture = g_texMgr.GetTexture("leaf.bmp");
    return texture != nullptr;
  }
  CTexture* texture = nullptr;
};

// The detail window reloads every texture while the loader thread loads a model that asks for a
// texture: the reload must not hold the texture manager while it waits for that load.
TEST_F(TextureMgrThreadsTest, ReloadingWhileTheLoaderLoadsAModelEndsForBoth) {
  dir_.Write("data/texture/grass.bmp", GreenBitmap());
  dir_.Write("data/texture/leaf.bmp", GreenBitmap());
  static CTextureNamingRes prototype;
  GetResourceCache().RegisterType("texmodel", "", &prototype);
  g_modelSteps = &steps_;
  CTexture* grass = g_texMgr.GetTexture("grass.bmp");
  ASSERT_NE(grass, nullptr);

  // The model's texture is asked for once the reload has begun reading the time (its first look-up).
  clock_.hook = [&] {
    if (t_role == kReloadRole && !steps_.Reached(kLetModelGo)) steps_.Reach(kLetModelGo);
  };
  CRes* model = nullptr;
  std::thread loader([&] {
    t_role = kLoaderRole;
    model = GetResourceCache().GetRes("tree.texmodel");
  });
  steps_.WaitFor(kModelLoads);
  t_role = kReloadRole;
  TextureQualityDivisor = 2;
  g_texMgr.ReloadAll();
  t_role = 0;
  loader.join();
  g_modelSteps = nullptr;

  ASSERT_NE(model, nullptr);
  EXPECT_NE(static_cast<CTextureNamingRes*>(model)->texture, nullptr);
  EXPECT_EQ(g_texMgr.FindTexture("grass.bmp"), grass);
  EXPECT_EQ(grass->width, 2) << "reloaded at the new divisor";
  EXPECT_EQ(g_texMgr.Count(), 2u);
  TextureQualityDivisor = 1;
}

}  // namespace
