// A machine without a sound device: the real backend is replaced by the null port after one
// warning, and the sound manager starts and runs in every mode. OpenAL is told, before its first
// use in this program, to look for an output backend that does not exist.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/SetupRegistry.h"
#include "core/SoundMgr.h"
#include "platform/api/Registry.h"
#include "platform/api/Sound.h"
#include "support/TempWorkFolder.h"
#include "support/platform/ScopedMemoryRegistry.h"

namespace {

const bool g_noDevice = [] {
  setenv("ALSOFT_DRIVERS", "no-such-backend", 1);
  return true;
}();

TEST(NoSoundDevice, FallsBackToTheNullPortAfterOneWarning) {
  ASSERT_TRUE(g_noDevice);
  TempWorkFolder dir;
  ASSERT_TRUE(dir.Write("bgm/a.mp3", "x"));
  plat::ScopedMemoryRegistry registry;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(plat::InstallRealSound());
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("warning: sound is off"), std::string::npos) << err;
  EXPECT_EQ(err.find("warning: sound is off"), err.rfind("warning: sound is off"));

  for (std::uint32_t mode : {0u, 1u, 2u}) {
    g_setupRegistry = SetupRegistryValues();
    g_setupRegistry.soundMode = static_cast<std::int32_t>(mode);
    ASSERT_TRUE(CreateSoundMgr()) << mode;
    CSoundMgr* mgr = GetSoundMgr();
    mgr->PlayBgm("bgm\\a.mp3", 0);
    EXPECT_FALSE(mgr->IsBgmFinished());
    mgr->PlayBgm("bgm\\missing.mp3", 0);
    EXPECT_EQ(mgr->GetStream(), 0u);
    mgr->SetListenerDirection(45);
    mgr->StopAllSamples();
    DestroySoundMgr();
  }
  plat::RemoveRealSound();
  g_setupRegistry = SetupRegistryValues();
  EXPECT_EQ(&plat::SoundPort(), &plat::DefaultNullSoundPort());
}

}  // namespace
