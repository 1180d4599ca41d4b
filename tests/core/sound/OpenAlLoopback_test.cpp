// The sound manager over the OpenAL backend on a loopback device (no sound card needed): what comes
// out of the two channels.
#include <cmath>
#include <memory>

#include "SoundTestSupport.h"
#include "math/AngleTables.h"

namespace {

std::vector<std::uint8_t> Tone(std::uint32_t ms, int rate = 22050) {
  std::size_t frames = static_cast<std::size_t>(rate) * ms / 1000;
  std::vector<std::int16_t> s(frames);
  for (std::size_t i = 0; i < frames; ++i)
    s[i] = static_cast<std::int16_t>(10000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(i) / rate));
  return plat::MakePcm16WaveImage(1, rate, s.data(), frames);
}

struct Levels {
  double left = 0, right = 0;
};

class LoopbackTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    std::string error;
    port = plat::MakeOpenAlLoopbackPort(error);
    if (!port) GTEST_SKIP() << error;
    plat::SetSoundPort(port.get());
    BuildTrigTables();
    WriteWave("tone.wav", Tone(1000));
  }
  void TearDown() override {
    DestroySoundMgr();
    plat::SetSoundPort(&sound);
    port.reset();
    SoundTest::TearDown();
  }
  // RMS of each channel over `ms` of output.
  Levels Render(std::uint32_t ms) {
    std::size_t frames = 22050u * ms / 1000;
    std::vector<float> out(frames * 2);
    EXPECT_TRUE(port->Render(out.data(), frames));
    Levels l;
    for (std::size_t i = 0; i < frames; ++i) {
      l.left += out[2 * i] * out[2 * i];
      l.right += out[2 * i + 1] * out[2 * i + 1];
    }
    l.left = std::sqrt(l.left / static_cast<double>(frames));
    l.right = std::sqrt(l.right / static_cast<double>(frames));
    return l;
  }
  std::unique_ptr<plat::ILoopbackSoundPort> port;
};

TEST_F(LoopbackTest, ThreeDimensionalSamplesArePlacedAroundTheListener) {
  ASSERT_TRUE(Start(2, 1));
  CSoundMgr* mgr = GetSoundMgr();
  ASSERT_TRUE(mgr->Has3dProvider());
  ASSERT_TRUE(mgr->HasListener());

  ASSERT_TRUE(mgr->PlayWave("tone.wav", 60, 0, 0, 250, 40, 1.0f));  // to the right
  Levels right = Render(200);
  EXPECT_GT(right.right, 0.02);
  EXPECT_GT(right.right, 2 * right.left) << right.left << " " << right.right;
  mgr->StopAllSamples();
  Render(20);

  mgr->SetListenerDirection(180);  // turned round: the same place is now on the left
  ASSERT_TRUE(mgr->PlayWave("tone.wav", 60, 0, 0, 250, 40, 1.0f));
  Levels turned = Render(200);
  EXPECT_GT(turned.left, 2 * turned.right) << turned.left << " " << turned.right;
  mgr->StopAllSamples();
  Render(20);

  // Nearer is louder; beyond the maximum distance nothing is heard.
  mgr->SetListenerDirection(0);
  ASSERT_TRUE(mgr->PlayWave("tone.wav", 200, 0, 0, 250, 40, 1.0f));
  Levels far = Render(200);
  EXPECT_LT(far.right, right.right * 0.5);
  EXPECT_GT(far.right, 0.0);
  mgr->StopAllSamples();
  Render(20);
  ASSERT_TRUE(mgr->PlayWave("tone.wav", 0, 0, 300, 250, 40, 1.0f));
  Levels beyond = Render(200);
  EXPECT_LT(beyond.left, 1e-6);
  EXPECT_LT(beyond.right, 1e-6);
}

TEST_F(LoopbackTest, TwoDimensionalSamplesEndAfterTheirLength) {
  WriteWave("short.wav", Tone(100));
  ASSERT_TRUE(Start(1, 1));
  CSoundMgr* mgr = GetSoundMgr();
  ASSERT_TRUE(mgr->PlayWave("short.wav", 10, 0, 0, 250, 40, 1.0f));
  Levels l = Render(50);
  EXPECT_GT(l.left, 0.02);
  EXPECT_NEAR(l.left, l.right, 0.01);  // centred
  Render(100);
  Levels after = Render(50);
  EXPECT_LT(after.left, 1e-6);
  // All 32 handles are free again: 32 sounds start at once, the 33rd does not.
  for (int i = 0; i < 32; ++i) EXPECT_TRUE(mgr->PlayWave("short.wav", 10, 0, 0, 250, 40, 1.0f)) << i;
  EXPECT_FALSE(mgr->PlayWave("short.wav", 10, 0, 0, 250, 40, 1.0f));
}

TEST_F(LoopbackTest, MusicStreamsPlayLoopPauseAndFinish) {
  ASSERT_TRUE(dir.Write("bgm/tone.wav", Tone(300)));
  ASSERT_TRUE(dir.Write("bgm/noise.mp3", std::string(5000, 'x')));
  ASSERT_TRUE(Start(1, 1));
  CSoundMgr* mgr = GetSoundMgr();

  mgr->PlayBgm("bgm\\noise.mp3", 0);  // not decodable: no stream
  EXPECT_EQ(mgr->GetStream(), 0u);

  mgr->PlayBgm("bgm\\tone.wav", 2);
  ASSERT_NE(mgr->GetStream(), 0u);
  EXPECT_GT(Render(100).left, 0.02);
  mgr->PauseBgm(1);
  EXPECT_LT(Render(100).left, 1e-6);
  EXPECT_FALSE(mgr->IsBgmFinished());
  mgr->PauseBgm(0);
  mgr->SetStreamVolume(0);
  Render(20);  // the mixer ramps a gain change
  EXPECT_LT(Render(50).left, 1e-6);
  mgr->SetStreamVolume(100);
  for (int i = 0; i < 4; ++i) EXPECT_GT(Render(100).left, 0.02) << i;  // the second pass plays on
  for (int i = 0; i < 10 && !mgr->IsBgmFinished(); ++i) Render(100);
  EXPECT_TRUE(mgr->IsBgmFinished());
  Render(50);  // the mixer's tail
  EXPECT_LT(Render(50).left, 1e-6);
}

TEST_F(LoopbackTest, MusicOpensAfterAnEarlierCallWasRefused) {
  // A sample given a place that is not a number is refused by OpenAL, which keeps the error until it
  // is asked for: the next music stream must not take that error for its own.
  ASSERT_TRUE(dir.Write("bgm/tone.wav", Tone(300)));
  const plat::SoundHandle driver = port->OpenDigitalDriver(22050, 16, 2, 1);
  ASSERT_NE(driver, 0u);
  const plat::SoundHandle sample = port->AllocateSample(driver);
  ASSERT_NE(sample, 0u);
  port->Set3dPosition(sample, {std::nanf(""), 0, 0});
  const plat::SoundHandle stream = port->OpenStream(driver, "bgm\\tone.wav");
  ASSERT_NE(stream, 0u);
  port->StartStream(stream);
  EXPECT_GT(Render(100).left, 0.02);
  port->CloseStream(stream);
  port->ReleaseSample(sample);
  port->CloseDigitalDriver(driver);
}

// MPEG-1 layer III frames of silence: 128 kbit/s, 44100 Hz, mono, no CRC; 417 bytes each, all side
// information zero.
std::string SilentMp3(int frames) {
  std::string one(417, '\0');
  one[0] = '\xFF';
  one[1] = '\xFB';
  one[2] = '\x90';
  one[3] = '\xC0';
  std::string all;
  for (int i = 0; i < frames; ++i) all += one;
  return all;
}

TEST_F(LoopbackTest, Mp3MusicIsDecodedAndFinishes) {
  ASSERT_TRUE(dir.Write("bgm/quiet.mp3", SilentMp3(20)));  // 20 x 1152 samples: about 0.52 s
  ASSERT_TRUE(Start(1, 1));
  CSoundMgr* mgr = GetSoundMgr();
  mgr->PlayBgm("bgm\\quiet.mp3", 1);
  ASSERT_NE(mgr->GetStream(), 0u);
  Render(300);
  EXPECT_FALSE(mgr->IsBgmFinished());
  for (int i = 0; i < 10 && !mgr->IsBgmFinished(); ++i) Render(100);
  EXPECT_TRUE(mgr->IsBgmFinished());
}

}  // namespace
