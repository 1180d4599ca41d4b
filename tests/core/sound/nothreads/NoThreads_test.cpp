// The sound manager over the OpenAL port while the system refuses every new thread: the effects play,
// the music stays off (nothing would feed its stream) with one warning, the fades are done at once with
// a trace line, and all of it comes back once threads start again. OpenAL is told, before its first use
// in this program, to play to its null output (a device that needs no sound card).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/SetupRegistry.h"
#include "core/SoundMgr.h"
#include "core/Trace.h"
#include "platform/api/Sound.h"
#include "res/FileStore.h"
#include "res/ResourceCache.h"
#include "support/TempWorkFolder.h"
#include "support/platform/RefusingThreadStarter.h"
#include "support/platform/ScopedMemoryRegistry.h"

namespace {

const bool g_nullOutput = [] {
  setenv("ALSOFT_DRIVERS", "null", 1);
  return true;
}();

std::vector<std::uint8_t> QuietWave(std::uint32_t ms) {
  const std::size_t frames = 22050u * ms / 1000;
  std::vector<std::int16_t> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) samples[i] = static_cast<std::int16_t>((i % 100) * 20);
  return plat::MakePcm16WaveImage(1, 22050, samples.data(), frames);
}

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

TEST(RefusedSoundThreads, EffectsPlayMusicIsOffAndFadesAreDoneAtOnce) {
  ASSERT_TRUE(g_nullOutput);
  TempWorkFolder dir;
  ASSERT_TRUE(dir.Write("data/wav/tone.wav", QuietWave(200)));
  ASSERT_TRUE(dir.Write("bgm/music.wav", QuietWave(2000)));
  plat::ScopedMemoryRegistry registry;
  plat::ScopedRefusingThreadStarter refusing;
  std::vector<std::string> traced;
  SetTraceCatcher([&](const std::string& line) { traced.push_back(line); });

  testing::internal::CaptureStderr();
  const bool real = plat::InstallRealSound();
  if (!real) {
    testing::internal::GetCapturedStderr();
    SetTraceCatcher({});
    plat::RemoveRealSound();
    GTEST_SKIP() << "OpenAL has no null output here";
  }
  g_setupRegistry = SetupRegistryValues();
  g_setupRegistry.soundMode = 1;
  ASSERT_TRUE(CreateSoundMgr()) << "the driver opens without its feeder";
  CSoundMgr* mgr = GetSoundMgr();
  EXPECT_TRUE(mgr->PlayWave("tone.wav", 0, 0, 0, 250, 40, 1.0f)) << "effects need no feeder";
  mgr->PlayBgm("bgm\\music.wav", 0);
  EXPECT_EQ(mgr->GetStream(), 0u) << "a stream nothing feeds is not opened";
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string warning = "warning: music is off: no thread to feed it (thread refused";
  EXPECT_NE(err.find(warning), std::string::npos) << err;
  EXPECT_EQ(err.find(warning), err.rfind(warning)) << "one warning: " << err;
  EXPECT_EQ(refusing.refusals.load(), 2) << "at the driver and again at the stream";

  StartBgmFade(0);
  EXPECT_EQ(mgr->GetFadeCount(), 0) << "done at once";
  EXPECT_EQ(mgr->GetStreamVolume(), 1);
  EXPECT_TRUE(Contains(traced, "sound: the music fade thread cannot start")) << traced.size();

  // Threads start again: the next piece of music gets its feeder, and the fades their thread.
  refusing.refuse = false;
  mgr->StopBgm();
  mgr->PlayBgm("bgm\\music.wav", 0);
  EXPECT_NE(mgr->GetStream(), 0u);
  StartBgmFade(100);
  EXPECT_TRUE(mgr->FadeThreadRunning());

  DestroySoundMgr();
  plat::RemoveRealSound();
  SetTraceCatcher({});
  g_setupRegistry = SetupRegistryValues();
  GetResourceCache().UnloadAll();
  GetFileStore().Clear();
}

}  // namespace
