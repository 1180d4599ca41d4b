// The sound manager over the recording sound port: start-up from the registry values, 2D and 3D
// playing, music, and the fades on the fake clock.
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "SoundTestSupport.h"
#include "core/ClientInfo.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/Trace.h"
#include "math/AngleTables.h"
#include "support/core/CoreLinkDoubles.h"
#include "support/platform/RecordingSoundPort.h"
#include "support/platform/RefusingThreadStarter.h"
#include "support/platform/ScopedMemoryRegistry.h"

namespace {

using plat::RecordingSoundPort;

TEST_F(SoundTest, StartupTable) {
  struct Case {
    const char* what;
    int soundMode, numSampleType, rateType, bitsType;
    void (*script)(RecordingSoundPort&);
    bool ok;
    int rate, bits, channels, handles2d, handles3d;
    bool provider, listener;
  } cases[] = {
      {"mode 0 plays nothing", 0, -1, -1, -1, nullptr, true, 0, 0, 0, 0, 0, false, false},
      {"mode absent is 0", -1, 0, -1, -1, nullptr, true, 0, 0, 0, 0, 0, false, false},
      {"mode 1, sample type absent", 1, -1, -1, -1, nullptr, true, 22050, 16, 1, 16, 0, false, false},
      {"mode 1, sample type 0", 1, 0, -1, -1, nullptr, true, 22050, 16, 1, 48, 0, false, false},
      {"mode 1, sample type 1", 1, 1, -1, -1, nullptr, true, 22050, 16, 1, 32, 0, false, false},
      {"mode 1, sample type 7", 1, 7, -1, -1, nullptr, true, 22050, 16, 1, 16, 0, false, false},
      {"rate 1, bits 1", 1, 0, 1, 1, nullptr, true, 11025, 8, 1, 48, 0, false, false},
      {"rate 2, bits 0", 1, 0, 2, 0, nullptr, true, 8000, 16, 1, 48, 0, false, false},
      {"allocation stops at the first failure", 1, 0, -1, -1,
       [](RecordingSoundPort& p) { p.sampleLimit = 5; }, true, 22050, 16, 1, 5, 0, false, false},
      {"no driver", 1, 0, -1, -1, [](RecordingSoundPort& p) { p.failDriver = true; }, false, 0, 0, 0, 0, 0,
       false, false},
      {"mode 2 with the provider", 2, 1, -1, -1, nullptr, true, 22050, 16, 2, 0, 32, true, true},
      {"mode 2 without the provider", 2, 1, -1, -1,
       [](RecordingSoundPort& p) {
         p.providers = {"Other 3D", "Miles Fast 2D Positional Audio (old)"};
       },
       true, 22050, 16, 2, 0, 0, false, false},
      {"mode 2, provider found after others", 2, 1, -1, -1,
       [](RecordingSoundPort& p) {
         p.providers = {"A", "B", plat::kPositionalProviderName};
       },
       true, 22050, 16, 2, 0, 32, true, true},
      {"mode 2, provider does not open", 2, 1, -1, -1,
       [](RecordingSoundPort& p) { p.failProviderOpen = true; }, false, 0, 0, 0, 0, 0, false, false},
      {"mode 2, no listener", 2, 1, -1, -1, [](RecordingSoundPort& p) { p.failListener = true; }, false, 0, 0,
       0, 0, 0, false, false},
      {"mode 3", 3, 1, -1, -1, nullptr, true, 22050, 16, 2, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::ScopedMemoryRegistry freshRegistry;
    plat::ScopedSoundRecorder port;
    g_setupRegistry = SetupRegistryValues();
    if (c.script) c.script(port);
    plat::RegistryPort().CreateKey(plat::RegRoot::kLocalMachine, kSetupMarkerKey);
    plat::RegistryPort().CreateKey(plat::RegRoot::kLocalMachine, kProgramRegistryKey);
    if (c.soundMode >= 0) SetReg("SOUNDMODE", static_cast<std::uint32_t>(c.soundMode));
    if (c.numSampleType >= 0) SetReg("NUMSAMPLETYPE", static_cast<std::uint32_t>(c.numSampleType));
    if (c.rateType >= 0) SetReg("DIGITALRATETYPE", static_cast<std::uint32_t>(c.rateType));
    if (c.bitsType >= 0) SetReg("DIGITALBITSTYPE", static_cast<std::uint32_t>(c.bitsType));
    ASSERT_TRUE(ReadSetupRegistry());
    ASSERT_EQ(CreateSoundMgr(), c.ok);
    if (!c.ok) {
      EXPECT_EQ(GetSoundMgr(), nullptr);
      // What the failed start-up opened is given back.
      EXPECT_EQ(port.driver, 0u);
      EXPECT_EQ(port.provider, 0u);
      EXPECT_TRUE(port.voices.empty());
      continue;
    }
    CSoundMgr* mgr = GetSoundMgr();
    ASSERT_NE(mgr, nullptr);
    EXPECT_TRUE(mgr->IsInitOk());
    if (c.soundMode <= 0) {
      EXPECT_TRUE(port.calls.empty());
    } else {
      EXPECT_EQ(port.CountCalls("SetPreference 15 0"), 1);
      EXPECT_EQ(port.driverRate, c.rate);
      EXPECT_EQ(port.driverBits, c.bits);
      EXPECT_EQ(port.driverChannels, c.channels);
    }
    EXPECT_EQ(mgr->GetAllocated2d(), c.handles2d);
    EXPECT_EQ(mgr->GetAllocated3d(), c.handles3d);
    EXPECT_EQ(mgr->Has3dProvider(), c.provider);
    EXPECT_EQ(mgr->HasListener(), c.listener);
    EXPECT_FALSE(CreateSoundMgr());  // the singleton exists already
    DestroySoundMgr();
    EXPECT_EQ(GetSoundMgr(), nullptr);
    EXPECT_EQ(port.driver, 0u);  // shut-down closes everything
    EXPECT_EQ(port.provider, 0u);
    EXPECT_EQ(port.listener, 0u);
    EXPECT_TRUE(port.voices.empty());
  }
}

TEST_F(SoundTest, SpeakerTypeGoesToAProviderThatHasOne) {
  ASSERT_TRUE(Start(2, 1, -1, -1, 3));
  EXPECT_EQ(sound.providerSpeakerTypeSet, 3);
  DestroySoundMgr();
  sound.speakerType = -1;
  sound.providerSpeakerTypeSet = -1;
  ASSERT_TRUE(CreateSoundMgr());
  EXPECT_EQ(sound.providerSpeakerTypeSet, -1);
}

TEST_F(SoundTest, TwoDimensionalAttenuation) {
  WriteWave("hit.wav", PcmWave(100));
  ASSERT_TRUE(Start(1, 0));
  CSoundMgr* mgr = GetSoundMgr();
  struct Case {
    float x, y, z;
    int effectVolume;
    float factor;
    int expected;  // -1: not played
  } cases[] = {
      {30, 0, 0, 100, 1.0f, 100}, {0, 120, 0, 100, 1.0f, 33},      {72, 0, 96, 100, 1.0f, 33},
      {0, 0, 250, 100, 1.0f, -1}, {0, 0, 400, 100, 1.0f, -1},      {40, 0, 0, 100, 1.0f, 100},
      {0, 30, 0, 100, 0.5f, 50},  {80, 0, 0, 100, 1.0f, 50},       {30, 0, 0, 127, 3.0f, 127},
      {10, 0, 0, 100, -1.0f, 0},  {0, 0, 0, 64, 1.0f, 64},         {10, 0, 0, 100, 1e20f, 127},
      {NAN, 0, 0, 100, 1.0f, -1}, {0, INFINITY, 0, 100, 1.0f, -1}, {10, 0, 0, 100, NAN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << "," << c.z << " factor " << c.factor);
    mgr->SetEffectVolume(c.effectVolume);
    int before = sound.CountCalls("StartSample");
    bool played = mgr->PlayWave("hit.wav", c.x, c.y, c.z, 250, 40, c.factor);
    EXPECT_EQ(played, c.expected >= 0);
    if (c.expected < 0) {
      EXPECT_EQ(sound.CountCalls("StartSample"), before);
      continue;
    }
    ASSERT_EQ(sound.CountCalls("StartSample"), before + 1);
    // The volume given to the handle just started.
    std::string last;
    for (const std::string& call : sound.calls)
      if (call.rfind("SetSampleVolume", 0) == 0) last = call;
    EXPECT_EQ(last.substr(last.rfind(' ') + 1), std::to_string(c.expected));
    clock.Advance(1000);  // the sample has ended
  }
}

TEST_F(SoundTest, HandlesAreReusedWhenTheirSoundHasEnded) {
  WriteWave("long.wav", PcmWave(500));
  ASSERT_TRUE(Start(1, -1));  // 16 handles
  CSoundMgr* mgr = GetSoundMgr();
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(mgr->PlayWave("long.wav", 1, 0, 0, 250, 40, 1.0f)) << i;
  EXPECT_FALSE(mgr->PlayWave("long.wav", 1, 0, 0, 250, 40, 1.0f));  // every handle is busy
  clock.Advance(499);
  EXPECT_FALSE(mgr->PlayWave("long.wav", 1, 0, 0, 250, 40, 1.0f));
  clock.Advance(1);
  EXPECT_TRUE(mgr->PlayWave("long.wav", 1, 0, 0, 250, 40, 1.0f));
  mgr->StopAllSamples();
  EXPECT_EQ(sound.CountCalls("EndSample"), 16);
  EXPECT_TRUE(mgr->PlayWave("long.wav", 1, 0, 0, 250, 40, 1.0f));
}

TEST_F(SoundTest, EffectSwitchesAndMissingWaves) {
  WriteWave("hit.wav", PcmWave(10));
  WriteWave("\xEB\xB2\x84\xED\x8A\xBC\xEC\x86\x8C\xEB\xA6\xAC.wav", PcmWave(10));  // UTF-8 on the host
  std::vector<std::uint8_t> cut = PcmWave(10);
  cut.resize(cut.size() - 4);  // the data chunk runs past the end
  WriteWave("cut.wav", cut);
  ASSERT_TRUE(Start(1, 0));
  CSoundMgr* mgr = GetSoundMgr();
  EXPECT_FALSE(mgr->PlayWave("missing.wav", 1, 0, 0, 250, 40, 1.0f));
  EXPECT_FALSE(mgr->PlayWave("cut.wav", 1, 0, 0, 250, 40, 1.0f));
  EXPECT_FALSE(mgr->PlayWave(nullptr, 1, 0, 0, 250, 40, 1.0f));
  EXPECT_EQ(boxes.shown.size(), 1u);  // the missing file's box
  EXPECT_EQ(boxes.shown[0].text, "Wave :: Cannot find File : wav\\missing.wav");

  mgr->SetClickOnly(1);
  EXPECT_FALSE(mgr->PlayWave("hit.wav", 1, 0, 0, 250, 40, 1.0f));
  EXPECT_TRUE(mgr->PlayWave(kClickWaveName, 1, 0, 0, 250, 40, 1.0f));
  mgr->SetEffectsOn(0);
  EXPECT_FALSE(mgr->PlayWave(kClickWaveName, 1, 0, 0, 250, 40, 1.0f));
  mgr->SetEffectsOn(1);  // also ends click-only
  EXPECT_EQ(mgr->IsClickOnly(), 0);
  EXPECT_TRUE(mgr->PlayWave("hit.wav", 1, 0, 0, 250, 40, 1.0f));
}

TEST_F(SoundTest, NothingPlaysInModeZero) {
  WriteWave("hit.wav", PcmWave(10));
  ASSERT_TRUE(dir.Write("bgm/a.mp3", "x"));
  ASSERT_TRUE(Start(0));
  CSoundMgr* mgr = GetSoundMgr();
  EXPECT_FALSE(mgr->PlayWave("hit.wav", 1, 0, 0, 250, 40, 1.0f));
  mgr->PlayBgm("bgm\\a.mp3", 0);
  EXPECT_FALSE(mgr->IsBgmFinished());
  EXPECT_TRUE(sound.calls.empty());
}

TEST_F(SoundTest, VolumeSettersClamp) {
  ASSERT_TRUE(Start(1, 0));
  CSoundMgr* mgr = GetSoundMgr();
  for (auto [in, out] : {std::pair{200, 127}, {128, 127}, {127, 127}, {64, 64}, {0, 0}, {-5, 0}}) {
    mgr->SetEffectVolume(in);
    mgr->Set3dEffectVolume(in);
    mgr->SetBgmVolume(in);
    mgr->SetStreamVolume(in);
    EXPECT_EQ(mgr->GetEffectVolume(), out);
    EXPECT_EQ(mgr->Get3dEffectVolume(), out);
    EXPECT_EQ(mgr->GetBgmVolume(), out);
    EXPECT_EQ(mgr->GetStreamVolume(), out);
  }
}

TEST_F(SoundTest, ThreeDimensionalPlaying) {
  WriteWave("hit.wav", PcmWave(100));
  ASSERT_TRUE(Start(2, 1));
  CSoundMgr* mgr = GetSoundMgr();
  mgr->Set3dEffectVolume(100);
  ASSERT_TRUE(mgr->PlayWave("hit.wav", 10, 2, -30, 300, 25, 0.5f));
  const RecordingSoundPort::Voice* v = nullptr;
  for (auto& [h, voice] : sound.voices)
    if (voice.playing) v = &voice;
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->is3d);
  EXPECT_EQ(v->volume, 50);
  EXPECT_FLOAT_EQ(v->position.x, 10);
  EXPECT_FLOAT_EQ(v->position.y, 2);
  EXPECT_FLOAT_EQ(v->position.z, -30);
  EXPECT_FLOAT_EQ(v->face.x, -10);  // facing the listener
  EXPECT_FLOAT_EQ(v->face.z, 30);
  EXPECT_FLOAT_EQ(v->up.y, 1);
  EXPECT_FLOAT_EQ(v->maxDistance, 300);
  EXPECT_FLOAT_EQ(v->minDistance, 25);
  EXPECT_EQ(sound.CountCalls("StartSample"), 0);  // no 2D handle in this mode
  mgr->StopAllSamples();
  EXPECT_EQ(sound.CountCalls("End3dSample"), 32);
}

TEST_F(SoundTest, ThreeDimensionalPlacesThatAreNoNumbersPlayNothing) {
  WriteWave("hit.wav", PcmWave(100));
  ASSERT_TRUE(Start(2, 1));
  CSoundMgr* mgr = GetSoundMgr();
  const float nan = std::nanf(""), inf = HUGE_VALF;
  const struct {
    float x, y, z;
  } cases[] = {{nan, 0, 0}, {0, nan, 0}, {0, 0, nan}, {inf, 0, 0}, {0, -inf, 0}, {0, 0, inf}};
  for (const auto& c : cases) {
    EXPECT_FALSE(mgr->PlayWave("hit.wav", c.x, c.y, c.z, 250, 40, 1.0f)) << c.x << " " << c.y << " " << c.z;
  }
  EXPECT_EQ(sound.CountCalls("Set3dSampleFile"), 0);
  EXPECT_EQ(sound.CountCalls("Set3dPosition"), 0);
  EXPECT_EQ(sound.CountCalls("Start3dSample"), 0);
  EXPECT_TRUE(mgr->PlayWave("hit.wav", 10, 0, 0, 250, 40, 1.0f));  // a place that is one still plays
}

TEST_F(SoundTest, ThreeDimensionalModeWithoutProviderFallsBackToUnallocated2d) {
  WriteWave("hit.wav", PcmWave(100));
  sound.providers.clear();
  ASSERT_TRUE(Start(2, 1));
  EXPECT_FALSE(GetSoundMgr()->PlayWave("hit.wav", 10, 0, 0, 300, 25, 1.0f));
  EXPECT_EQ(sound.CountCalls("SetSampleFile"), 0);
}

TEST_F(SoundTest, ListenerFollowsTheCamera) {
  BuildTrigTables();
  ASSERT_TRUE(Start(2, 1));
  CSoundMgr* mgr = GetSoundMgr();
  struct Case {
    float angle, faceX, faceZ;
  } cases[] = {{0, 0, 1},
               {90, 1, 0},
               {180, 0, -1},
               {270, -1, 0},
               {90.7f, 0.99985f, -0.017452f}};  // whole degrees of 180 - angle
  for (const Case& c : cases) {
    mgr->SetListenerDirection(c.angle);
    EXPECT_NEAR(sound.listenerFace.x, c.faceX, 1e-3) << c.angle;
    EXPECT_NEAR(sound.listenerFace.z, c.faceZ, 1e-3) << c.angle;
    EXPECT_FLOAT_EQ(sound.listenerFace.y, 0);
    EXPECT_FLOAT_EQ(sound.listenerUp.y, 1);
  }
}

TEST_F(SoundTest, BackgroundMusic) {
  ASSERT_TRUE(dir.Write("bgm/01.mp3", "not decoded here"));
  ASSERT_TRUE(dir.Write("bgm/02.mp3", "not decoded here"));
  sound.streamLengthMs["bgm\\01.mp3"] = 1000;
  FakeClientStateLink account;
  account.accountId = 30;
  ResetClientInfo();
  ASSERT_TRUE(Start(1, 0));
  CSoundMgr* mgr = GetSoundMgr();

  mgr->PlayBgm("bgm\\01.mp3", 1);
  EXPECT_EQ(sound.CountCalls("OpenStream"), 1);
  EXPECT_EQ(mgr->GetBgmName(), "bgm\\01.mp3");
  EXPECT_EQ(sound.CountCalls("SetStreamVolume"), 1);
  EXPECT_EQ(sound.CountCalls("SetStreamLoopCount " + std::to_string(mgr->GetStream()) + " 1"), 1);
  mgr->PlayBgm("bgm\\01.mp3", 1);  // the same music goes on
  EXPECT_EQ(sound.CountCalls("OpenStream"), 1);
  EXPECT_EQ(sound.CountCalls("StartStream"), 1);

  clock.Advance(999);
  EXPECT_FALSE(mgr->IsBgmFinished());
  mgr->PauseBgm(1);
  clock.Advance(500);
  EXPECT_FALSE(mgr->IsBgmFinished());  // paused time does not count
  mgr->PauseBgm(0);
  clock.Advance(1);
  EXPECT_TRUE(mgr->IsBgmFinished());

  // A missing file: silent for players, a box for staff accounts.
  mgr->PlayBgm("bgm\\none.mp3", 0);
  EXPECT_EQ(mgr->GetStream(), 0u);
  EXPECT_FALSE(mgr->IsBgmFinished());
  EXPECT_TRUE(boxes.shown.empty());
  ClientInfo().adminList = {10, 30};  // the player's account is a staff account
  mgr->PlayBgm("bgm\\gone.mp3", 0);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "Error Message");
  EXPECT_EQ(boxes.shown[0].text,
            "can't find bgm\\gone.mp3 file(this meessage showed only if you are gm character)");
  mgr->PlayBgm("bgm\\gone.mp3", 0);  // the name is kept: no second try, no second box
  EXPECT_EQ(boxes.shown.size(), 1u);

  // Map music: played when music is on, remembered when it is off, null means the map music.
  mgr->SetMusicOn(0);
  mgr->SetMapBgm("bgm\\02.mp3");
  EXPECT_EQ(mgr->GetBgmName(), "bgm\\gone.mp3");
  mgr->SetMusicOn(1);
  mgr->PlayBgm(nullptr, 0);
  EXPECT_EQ(mgr->GetBgmName(), "bgm\\02.mp3");
  EXPECT_NE(mgr->GetStream(), 0u);
  clock.Advance(600000);
  EXPECT_FALSE(mgr->IsBgmFinished());  // loop count 0 plays for ever
  mgr->StopBgm();
  EXPECT_EQ(mgr->GetBgmName(), "");
  EXPECT_TRUE(sound.streams.empty());
  ResetClientInfo();
}

TEST_F(SoundTest, MapMusicSetsTheRoomTypeOfAProviderThatHasThem) {
  ASSERT_TRUE(dir.Write("bgm/02.mp3", "x"));
  sound.roomTypes = true;
  ASSERT_TRUE(Start(2, 1));
  GetSoundMgr()->SetMapBgm("bgm\\02.mp3");
  EXPECT_EQ(GetSoundMgr()->GetRoomTypeFlag(), 1);
  EXPECT_EQ(sound.roomTypeSet, 0);
  EXPECT_EQ(GetSoundMgr()->GetBgmName(), "bgm\\02.mp3");
}

// ---------------------------------------------------------------------------------------------------
// Fades.

class FadeTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    ASSERT_TRUE(dir.Write("bgm/01.mp3", "x"));
    ASSERT_TRUE(Start(1, 0));
    mgr = GetSoundMgr();
    mgr->PlayBgm("bgm\\01.mp3", 0);
    stream = mgr->GetStream();
    ASSERT_NE(stream, 0u);
    sound.calls.clear();
  }
  void Run(std::uint32_t ms) {
    for (std::uint32_t t = 0; t < ms; t += 16) {  // frame by frame
      std::uint32_t step = std::min<std::uint32_t>(16, ms - t);
      clock.Advance(step);
      ProcessBgmFades();
    }
  }
  std::vector<int> VolumesSet() const {
    std::vector<int> v;
    for (const std::string& c : sound.calls)
      if (c.rfind("SetStreamVolume", 0) == 0) v.push_back(std::stoi(c.substr(c.rfind(' ') + 1)));
    return v;
  }
  CSoundMgr* mgr = nullptr;
  plat::SoundHandle stream = 0;
};

TEST_F(FadeTest, FadeInReaches99) {
  StartBgmFade(100);
  EXPECT_EQ(sound.CountCalls("PauseStream " + std::to_string(stream) + " 0"), 1);
  EXPECT_EQ(mgr->GetStreamVolume(), 0);
  Run(500);
  EXPECT_NEAR(mgr->GetStreamVolume(), 50, 1);
  Run(500);
  EXPECT_EQ(mgr->GetStreamVolume(), 99);
  EXPECT_EQ(mgr->GetFadeCount(), 0);
  std::vector<int> v = VolumesSet();
  ASSERT_EQ(v.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], i);
}

TEST_F(FadeTest, FadeOutEndsAt1AndPauses) {
  StartBgmFade(0);
  EXPECT_EQ(mgr->GetStreamVolume(), 100);
  Run(990);
  EXPECT_EQ(mgr->GetStreamVolume(), 1);
  EXPECT_EQ(sound.CountCalls("PauseStream"), 0);
  Run(10);
  EXPECT_EQ(sound.CountCalls("PauseStream " + std::to_string(stream) + " 1"), 1);
  EXPECT_EQ(sound.streams[stream].paused, true);
  EXPECT_EQ(mgr->GetFadeCount(), 0);
  EXPECT_EQ(VolumesSet().size(), 100u);
}

TEST_F(FadeTest, TwoFadeOutsBackToBack) {
  StartBgmFade(0);
  Run(48);  // volumes 100..96 set
  const int left = mgr->GetStreamVolume();
  StartBgmFade(0);
  EXPECT_EQ(mgr->GetFadeCount(), 2);
  Run(2000);
  EXPECT_EQ(mgr->GetFadeCount(), 0);
  EXPECT_EQ(mgr->GetStreamVolume(), 1);
  EXPECT_EQ(sound.CountCalls("PauseStream"), 1);  // only the second one ran to its end
  // The first stopped at its next step; the second ran from the volume it left, one step a time.
  std::vector<int> v = VolumesSet();
  std::size_t restart = 0;
  for (std::size_t i = 1; i < v.size(); ++i)
    if (v[i] >= v[i - 1]) restart = i;
  ASSERT_NE(restart, 0u);
  EXPECT_EQ(v[restart - 1], left);
  EXPECT_EQ(v[restart], left);
  for (std::size_t i = restart + 1; i < v.size(); ++i) EXPECT_EQ(v[i], v[i - 1] - 1);
  EXPECT_EQ(v.back(), 1);
}

TEST_F(FadeTest, FadeOutThenFadeIn) {
  StartBgmFade(0);
  Run(300);
  StartBgmFade(100);
  Run(2000);
  EXPECT_EQ(mgr->GetStreamVolume(), 99);
  EXPECT_EQ(mgr->GetFadeCount(), 0);
  EXPECT_EQ(sound.CountCalls("PauseStream " + std::to_string(stream) + " 1"), 0);
  EXPECT_FALSE(sound.streams[stream].paused);
}

TEST_F(FadeTest, ManyFadesAtOnceEndWithTheNewest) {
  StartBgmFade(0);
  Run(100);
  StartBgmFade(0);
  StartBgmFade(0);
  StartBgmFade(100);
  Run(3000);
  EXPECT_EQ(mgr->GetFadeCount(), 0);  // none waits for ever
  EXPECT_EQ(mgr->GetStreamVolume(), 99);
}

namespace {

// Two modes as the login and the game mode use the music: the first fades it out when its loop ends;
// the second draws its frames, each calling the base's fade-in, while the fades are stepped.
struct FadingMode : CMode {
  static std::function<void(std::uint32_t)> run;
  static std::vector<int> volumesAtInit;
  int type;
  explicit FadingMode(int t) : type(t) {}
  void OnInit(const char*) override { volumesAtInit.push_back(GetSoundMgr()->GetStreamVolume()); }
  int Run() override {
    if (type == 0) {
      g_modeController.SwitchMode(1, "sample.rsw");
      StartBgmFade(0);  // what the fade-out at the end of the loop does to the music
      run(1100);
    } else {
      for (int frame = 0; frame < 80; ++frame) {
        FadeIn();
        run(16);
      }
      SendMsg(kModeMsgQuit);
    }
    return 1;
  }
};
std::function<void(std::uint32_t)> FadingMode::run;
std::vector<int> FadingMode::volumesAtInit;

CMode* FadingModeFactory(int type) {
  return type == 0 || type == 1 ? new FadingMode(type) : nullptr;
}

}  // namespace

// The music a mode faded out comes back in the next mode, up to the player's music volume (the saved
// setting, not the volume the fade-out left).
TEST_F(FadeTest, TheNextModeFadesTheMusicBackToTheSetting) {
  mgr->SetBgmVolume(80);
  FadingMode::run = [this](std::uint32_t ms) { Run(ms); };
  FadingMode::volumesAtInit.clear();
  SetModeFactory(&FadingModeFactory);
  g_modeController = CModeController();
  g_modeController.Run(0, "login.rsw");
  SetModeFactory(nullptr);
  g_modeController = CModeController();
  EXPECT_EQ(FadingMode::volumesAtInit, (std::vector<int>{100, 1})) << "faded out between the modes";
  EXPECT_EQ(mgr->GetStreamVolume(), 79);
  EXPECT_FALSE(sound.streams[stream].paused);
  EXPECT_EQ(mgr->GetBgmVolume(), 80);
}

TEST_F(FadeTest, AFadeAtVolumeZeroEndsAtOnceAndBlocksNothing) {
  mgr->SetStreamVolume(0);
  sound.calls.clear();
  StartBgmFade(100);
  EXPECT_EQ(mgr->GetFadeCount(), 0);
  EXPECT_TRUE(sound.calls.empty());
  mgr->SetStreamVolume(50);
  StartBgmFade(0);
  Run(1000);
  EXPECT_EQ(mgr->GetStreamVolume(), 1);
  EXPECT_EQ(mgr->GetFadeCount(), 0);
}

TEST_F(FadeTest, DestroyDuringAFade) {
  StartBgmFade(0);
  Run(300);
  EXPECT_EQ(mgr->GetFadeCount(), 1);
  DestroySoundMgr();
  EXPECT_TRUE(sound.streams.empty());
  sound.calls.clear();
  Run(2000);  // nothing left to step
  StartBgmFade(0);
  EXPECT_TRUE(sound.calls.empty());
  // A new manager starts with no fade pending.
  ASSERT_TRUE(CreateSoundMgr());
  EXPECT_EQ(GetSoundMgr()->GetFadeCount(), 0);
  GetSoundMgr()->PlayBgm("bgm\\01.mp3", 0);
  StartBgmFade(0);
  Run(1000);
  EXPECT_EQ(GetSoundMgr()->GetStreamVolume(), 1);
}

// A clock for two threads: the test moves it, the fade thread reads it.
class SharedFakeClock : public plat::IClock {
 public:
  explicit SharedFakeClock(std::uint32_t start) : now_(start) {}
  std::uint32_t NowMs() override { return now_.load(); }
  void Advance(std::uint32_t ms) { now_ += ms; }

 private:
  std::atomic<std::uint32_t> now_;
};

// Waits (in real time, at most five seconds) until the manager shows what is asked.
template <class F>
bool Eventually(F done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// No frame is drawn and nothing calls ProcessBgmFades: the manager's own thread steps the fade on the
// clock, one volume a 10 ms, down to silence and the pause, and ends with the manager.
TEST_F(FadeTest, AFadeWithoutFramesRunsOnTheClock) {
  SharedFakeClock shared(1000);
  plat::SetClock(&shared);
  fadesByHand.Set(true);  // in this test the fade thread runs the fades
  StartBgmFade(0);
  EXPECT_TRUE(mgr->FadeThreadRunning());
  shared.Advance(495);  // the steps at +0 ms (volume 100) to +490 ms (volume 51) are due
  EXPECT_TRUE(Eventually([&] { return mgr->GetStreamVolume() == 51; })) << mgr->GetStreamVolume();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(mgr->GetStreamVolume(), 51) << "no step before its time";
  shared.Advance(495);  // +990 ms: volume 1
  EXPECT_TRUE(Eventually([&] { return mgr->GetStreamVolume() == 1; })) << mgr->GetStreamVolume();
  EXPECT_EQ(mgr->GetFadeCount(), 1) << "the pause comes a step later";
  shared.Advance(10);
  EXPECT_TRUE(Eventually([&] { return mgr->GetFadeCount() == 0; }));

  // A fade still running when the manager goes ends with it.
  mgr->SetStreamVolume(80);
  StartBgmFade(0);
  shared.Advance(100);
  EXPECT_TRUE(Eventually([&] { return mgr->GetStreamVolume() <= 71; }));
  DestroySoundMgr();  // joins the fade thread
  const std::size_t callsAtEnd = sound.calls.size();
  shared.Advance(2000);
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(sound.calls.size(), callsAtEnd);
  plat::SetClock(&clock);

  std::vector<int> v = VolumesSet();
  ASSERT_GE(v.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], 100 - i);
  EXPECT_EQ(sound.CountCalls("PauseStream " + std::to_string(stream) + " 1"), 1);
}

// The box about a staff account's missing map music waits for its answer without the manager's lock:
// the fade running meanwhile goes on, stepped by its thread on the clock.
TEST_F(FadeTest, TheBoxOfAMissingMapMusicDoesNotHoldTheFades) {
  SharedFakeClock shared(1000);
  plat::SetClock(&shared);
  fadesByHand.Set(true);  // in this test the fade thread runs the fades
  FakeClientStateLink account;
  account.accountId = 30;
  ResetClientInfo();
  ClientInfo().adminList = {30};
  struct BoxDuringAFade : plat::IMessageBoxPort {
    int Show(const std::string&, const std::string&, unsigned, bool) override {
      ++shown;
      clock->Advance(495);  // the steps down to volume 51 are due
      stepped = Eventually([this] { return mgr->GetStreamVolume() == 51; });
      return plat::kIdOk;
    }
    SharedFakeClock* clock = nullptr;
    CSoundMgr* mgr = nullptr;
    int shown = 0;
    bool stepped = false;
  } box;
  box.clock = &shared;
  box.mgr = mgr;
  plat::SetMessageBoxPort(&box);
  StartBgmFade(0);
  mgr->SetMapBgm("bgm\\gone.mp3");
  plat::SetMessageBoxPort(&boxes);
  EXPECT_EQ(box.shown, 1);
  EXPECT_TRUE(box.stepped) << mgr->GetStreamVolume();
  DestroySoundMgr();  // joins the fade thread
  plat::SetClock(&clock);
  ResetClientInfo();
}

// The system refuses the fade thread: each fade is done at once (the music is not left half-faded while
// no frame steps it), a trace line says why, and the next fade asks for the thread again.
TEST_F(FadeTest, AFadeWithoutItsThreadIsDoneAtOnce) {
  fadesByHand.Set(true);
  plat::ScopedRefusingThreadStarter refusing;
  std::vector<std::string> traced;
  SetTraceCatcher([&](const std::string& line) { traced.push_back(line); });
  struct Row {
    int target;
    int volume;  // the stream's volume once the fade is done
    bool paused;
  } rows[] = {{0, 1, true}, {100, 99, false}, {0, 1, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.target);
    traced.clear();
    const int refusals = refusing.refusals.load();
    StartBgmFade(row.target);
    EXPECT_EQ(refusing.refusals.load(), refusals + 1);
    EXPECT_FALSE(mgr->FadeThreadRunning());
    EXPECT_EQ(mgr->GetFadeCount(), 0);
    EXPECT_EQ(mgr->GetStreamVolume(), row.volume);
    EXPECT_EQ(sound.streams[stream].paused, row.paused);
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_NE(traced[0].find("sound: the music fade thread cannot start (thread refused"), std::string::npos)
        << traced[0];
    EXPECT_NE(traced[0].find("the fade is done at once"), std::string::npos) << traced[0];
  }
  // Once the system gives a thread again, the fades run on it.
  refusing.refuse = false;
  traced.clear();
  StartBgmFade(100);
  EXPECT_TRUE(mgr->FadeThreadRunning());
  EXPECT_TRUE(traced.empty());
  DestroySoundMgr();
  SetTraceCatcher({});
}

}  // namespace
