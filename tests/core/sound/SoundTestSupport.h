#pragma once
// Shared fixture of the sound tests: a temporary working folder with wave files under data\wav\, a
// fresh registry, fake clock, box recorder and sound recorder, fades stepped by hand (no fade thread),
// and no sound manager left behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/SetupRegistry.h"
#include "core/SoundMgr.h"
#include "platform/api/Clock.h"
#include "platform/api/MessageBox.h"
#include "platform/api/Registry.h"
#include "platform/api/Sound.h"
#include "platform/headless/FakeClock.h"
#include "platform/headless/RecordingMessageBoxPort.h"
#include "res/FileStore.h"
#include "res/ResourceCache.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "support/platform/RecordingSoundPort.h"
#include "support/platform/ScopedMemoryRegistry.h"

// A mono 16-bit PCM wave of the given length at 22050 Hz (a quiet ramp).
inline std::vector<std::uint8_t> PcmWave(std::uint32_t ms, int channels = 1, int rate = 22050) {
  std::size_t frames = static_cast<std::size_t>(rate) * ms / 1000;
  std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 200) * 10);
  return plat::MakePcm16WaveImage(channels, rate, samples.data(), frames);
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GetFileStore().Clear();
    GetResourceCache().UnloadAll();
    g_setupRegistry = SetupRegistryValues();
    DestroySoundMgr();
  }
  void TearDown() override {
    DestroySoundMgr();
    GetResourceCache().UnloadAll();
    GetFileStore().Clear();
    g_setupRegistry = SetupRegistryValues();
  }

  void SetReg(const char* name, std::uint32_t value) {
    plat::RegSetDword(plat::RegRoot::kLocalMachine, kProgramRegistryKey, name, value);
  }
  // Writes the registry values (negative: absent), reads them back as start-up does and creates the
  // manager.
  bool Start(int soundMode, int numSampleType = -1, int rateType = -1, int bitsType = -1, int speaker = -1) {
    plat::RegistryPort().CreateKey(plat::RegRoot::kLocalMachine, kSetupMarkerKey);
    plat::RegistryPort().CreateKey(plat::RegRoot::kLocalMachine, kProgramRegistryKey);
    if (soundMode >= 0) SetReg("SOUNDMODE", static_cast<std::uint32_t>(soundMode));
    if (numSampleType >= 0) SetReg("NUMSAMPLETYPE", static_cast<std::uint32_t>(numSampleType));
    if (rateType >= 0) SetReg("DIGITALRATETYPE", static_cast<std::uint32_t>(rateType));
    if (bitsType >= 0) SetReg("DIGITALBITSTYPE", static_cast<std::uint32_t>(bitsType));
    if (speaker >= 0) SetReg("SPEAKERTYPE", static_cast<std::uint32_t>(speaker));
    EXPECT_TRUE(ReadSetupRegistry());
    return CreateSoundMgr();
  }
  void WriteWave(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    ASSERT_TRUE(dir.Write("data/wav/" + name, bytes));
  }

  TempWorkFolder dir;
  ScopedValue<bool> fadesByHand{BgmFadeThread, false};  // the tests step the fades on the fake clock
  plat::ScopedMemoryRegistry registry;
  plat::ScopedFakeClock clock{1000};
  plat::ScopedMessageBoxRecorder boxes;
  plat::ScopedSoundRecorder sound;
};
