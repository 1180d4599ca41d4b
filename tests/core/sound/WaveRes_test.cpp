// The wave resource: PCM kept as stored, IMA and MS ADPCM decoded against hand-worked samples, MP3
// decoded (silent frames made here), and malformed files refused.
#include "res/WaveRes.h"

#include <cstring>

#include "SoundTestSupport.h"

namespace {

void Put16(std::vector<std::uint8_t>& v, int x) {
  v.push_back(static_cast<std::uint8_t>(x));
  v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  Put16(v, static_cast<int>(x & 0xFFFF));
  Put16(v, static_cast<int>(x >> 16));
}

// MPEG-1 Layer III frames of silence: a header (128 kbit/s, 44100 Hz, mono) and side information and
// main data of zeros, which decode to 1152 zero samples each.
std::vector<std::uint8_t> SilentMp3Bytes(int frames) {
  std::vector<std::uint8_t> out;
  for (int i = 0; i < frames; ++i) {
    const std::size_t at = out.size();
    out.resize(at + 417, 0);  // 144 * 128000 / 44100 bytes, no padding
    out[at] = 0xFF;
    out[at + 1] = 0xFB;  // MPEG-1, Layer III, no CRC
    out[at + 2] = 0x90;  // 128 kbit/s, 44100 Hz
    out[at + 3] = 0xC0;  // mono
  }
  return out;
}

std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> v, std::size_t n) {
  v.resize(n);
  return v;
}

// A RIFF wave with the given "fmt " fields (plus extra bytes) and data.
std::vector<std::uint8_t> WaveFile(int tag, int channels, int rate, int blockAlign, int bits,
                                   const std::vector<std::uint8_t>& extra,
                                   const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> fmt;
  Put16(fmt, tag);
  Put16(fmt, channels);
  Put32(fmt, static_cast<std::uint32_t>(rate));
  Put32(fmt, static_cast<std::uint32_t>(rate * blockAlign));
  Put16(fmt, blockAlign);
  Put16(fmt, bits);
  if (tag != 1) {
    Put16(fmt, static_cast<int>(extra.size()));
    fmt.insert(fmt.end(), extra.begin(), extra.end());
  }
  std::vector<std::uint8_t> v{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  Put32(v, static_cast<std::uint32_t>(fmt.size()));
  v.insert(v.end(), fmt.begin(), fmt.end());
  if (fmt.size() & 1) v.push_back(0);
  v.insert(v.end(), {'d', 'a', 't', 'a'});
  Put32(v, static_cast<std::uint32_t>(data.size()));
  v.insert(v.end(), data.begin(), data.end());
  std::uint32_t riff = static_cast<std::uint32_t>(v.size() - 8);
  std::memcpy(v.data() + 4, &riff, 4);
  return v;
}

std::vector<std::int16_t> Samples(const CWave& w, int& channels) {
  plat::WaveImageInfo info;
  EXPECT_EQ(plat::ParseWaveImage(w.GetData(), w.GetSize(), info), plat::WaveParse::kOk);
  EXPECT_TRUE(plat::IsPlayablePcm(info));
  EXPECT_EQ(info.bitsPerSample, 16);
  channels = info.channels;
  std::vector<std::int16_t> s(info.dataSize / 2);
  std::memcpy(s.data(), info.data, s.size() * 2);
  return s;
}

std::vector<std::uint8_t> MsExtra(int samplesPerBlock) {
  const int coefs[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
  std::vector<std::uint8_t> e;
  Put16(e, samplesPerBlock);
  Put16(e, 7);
  for (auto& c : coefs) {
    Put16(e, c[0]);
    Put16(e, c[1]);
  }
  return e;
}

class WaveTest : public SoundTest {
 protected:
  CWave* Get(const char* name) { return dynamic_cast<CWave*>(GetResourceCache().GetRes(name)); }
};

TEST_F(WaveTest, DecodesAndRefuses) {
  // IMA mono: two blocks of 9 samples and a cut third block holding its header sample only.
  std::vector<std::uint8_t> imaMono = {0x00, 0x00, 0x00, 0x00, 0x44, 0x7C, 0x80, 0x21, 0xF8, 0x7F,
                                       88,   0x00, 0xF7, 0x00, 0x00, 0x00, 0x10, 0x00, 0x05, 0x00};
  // IMA stereo: left as the first mono block, right holding 100 with zero nibbles.
  std::vector<std::uint8_t> imaStereo = {0x00, 0x00, 0x00, 0x00, 100, 0, 0, 0,
                                         0x44, 0x7C, 0x80, 0x21, 0,   0, 0, 0};
  // MS mono: predictor 0 with nibbles 1, -1, 7, -8; then predictor 1 with zero nibbles.
  std::vector<std::uint8_t> msMono = {0, 16, 0, 100, 0, 50, 0, 0x1F, 0x78,
                                      1, 16, 0, 100, 0, 50, 0, 0x00, 0x00};
  // MS stereo: one block, left as the first mono block, right predictor 0 with zero nibbles.
  std::vector<std::uint8_t> msStereo = {0, 0,  16, 0,  16, 0,    100,  0,    10,
                                        0, 50, 0,  20, 0,  0x10, 0xF0, 0x70, 0x80};
  std::vector<std::uint8_t> pcm = PcmWave(20, 2);

  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
    bool loads;
    bool hasData;
    int channels;
    std::vector<std::int16_t> samples;  // empty: not compared (or the bytes are compared)
  } cases[] = {
      {"ima mono",
       WaveFile(0x11, 1, 22050, 8, 4, {9, 0}, imaMono),
       true,
       true,
       1,
       {0, 7, 17, 5, 28, 31, 28, 35, 47, 32760, 32767, -28669, -24574, -20850, -17465, -14388, -11590, -9047,
        16}},
      {"ima stereo",
       WaveFile(0x11, 2, 22050, 16, 4, {9, 0}, imaStereo),
       true,
       true,
       2,
       {0, 100, 7, 100, 17, 100, 5, 100, 28, 100, 31, 100, 28, 100, 35, 100, 47, 100}},
      {"ima without samples per block", WaveFile(0x11, 1, 22050, 8, 4, {}, imaMono), true, true, 1, {}},
      {"ms mono",
       WaveFile(2, 1, 22050, 9, 4, MsExtra(6), msMono),
       true,
       true,
       1,
       {50, 100, 116, 100, 212, -92, 50, 100, 150, 200, 250, 300}},
      {"ms stereo",
       WaveFile(2, 2, 22050, 18, 4, MsExtra(4), msStereo),
       true,
       true,
       2,
       {50, 20, 100, 10, 116, 10, 100, 10}},
      {"ms predictor out of range",
       WaveFile(2, 1, 22050, 9, 4, MsExtra(6), {7, 16, 0, 1, 0, 1, 0, 0, 0}),
       true,
       false,
       0,
       {}},
      {"ms without coefficients", WaveFile(2, 1, 22050, 9, 4, {}, msMono), true, false, 0, {}},
      {"ima step index out of range",
       WaveFile(0x11, 1, 22050, 8, 4, {9, 0}, {0, 0, 89, 0, 0, 0, 0, 0}),
       true,
       false,
       0,
       {}},
      {"ima block too small", WaveFile(0x11, 1, 22050, 4, 4, {}, imaMono), true, false, 0, {}},
      {"mp3 in a wave",
       WaveFile(0x55, 2, 44100, 1, 0, {1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4}),
       true,
       false,
       0,
       {}},
      {"float samples", WaveFile(3, 1, 44100, 4, 32, {}, {0, 0, 0, 0}), true, false, 0, {}},
      {"mp3 stream in a wave", WaveFile(0x55, 1, 44100, 1, 0, {}, SilentMp3Bytes(8)), true, true, 1, {}},
      {"mp3 without a wave header", SilentMp3Bytes(8), true, true, 1, {}},
      {"mp3 stream cut short in a wave",
       WaveFile(0x55, 1, 44100, 1, 0, {}, Cut(SilentMp3Bytes(1), 40)),
       true,
       false,
       0,
       {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string name = "w" + std::to_string(n++) + ".wav";
    WriteWave(name, c.file);
    CWave* w = Get(name.c_str());
    ASSERT_EQ(w != nullptr, c.loads);
    if (!w) continue;
    ASSERT_EQ(w->GetData() != nullptr, c.hasData);
    EXPECT_EQ(w->IsDecoded(), 1);
    if (!c.hasData) continue;
    int channels = 0;
    std::vector<std::int16_t> s = Samples(*w, channels);
    EXPECT_EQ(channels, c.channels);
    if (!c.samples.empty()) {
      EXPECT_EQ(s, c.samples);
    }
    if (std::strstr(c.what, "mp3")) {  // the silent MP3 frames: whole frames of 1152 zero samples
      EXPECT_FALSE(s.empty());
      EXPECT_EQ(s.size() % 1152, 0u);
      for (std::int16_t v : s) ASSERT_EQ(v, 0);
    }
  }
}

TEST_F(WaveTest, StoredFormsStayByteForByte) {
  std::vector<std::uint8_t> pcm = PcmWave(20, 2);
  std::vector<std::uint8_t> pcm8 = WaveFile(1, 1, 8000, 1, 8, {}, {128, 130, 120});  // odd data size
  std::vector<std::uint8_t> other = {'I', 'D', '3', 0, 1, 2, 3};  // looks like MP3, does not decode
  std::vector<std::uint8_t> riffNotWave = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '};
  for (const auto* file : {&pcm, &pcm8, &other, &riffNotWave}) {
    std::string name = "s" + std::to_string(file->size()) + ".wav";
    WriteWave(name, *file);
    CWave* w = Get(name.c_str());
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(w->IsDecoded(), 0);
    ASSERT_EQ(w->GetSize(), file->size());
    EXPECT_EQ(std::memcmp(w->GetData(), file->data(), file->size()), 0);
  }
}

TEST_F(WaveTest, ChunksPastTheEndAreRefused) {
  std::vector<std::uint8_t> good = WaveFile(1, 1, 8000, 2, 16, {}, {1, 0, 2, 0, 3, 0, 4, 0});
  struct Case {
    const char* what;
    std::size_t offset;  // where a 32-bit size is overwritten (0: cut the file instead)
    std::uint32_t value;
    std::size_t cut;
  } cases[] = {
      {"data size one past the end", 40, 9, 0}, {"data size huge", 40, 0xFFFFFFF0u, 0},
      {"fmt size past the end", 16, 1000, 0},   {"fmt shorter than its fields", 16, 8, 0},
      {"file cut inside the data", 0, 0, 3},    {"file cut inside fmt", 0, 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> bad = good;
    if (c.offset) std::memcpy(bad.data() + c.offset, &c.value, 4);
    if (c.cut) bad.resize(bad.size() - c.cut);
    WriteWave("bad.wav", bad);
    EXPECT_EQ(Get("bad.wav"), nullptr);
    GetResourceCache().UnloadAll();
  }
  // A chunk the reader does not know is skipped, padding included.
  std::vector<std::uint8_t> withList = good;
  std::vector<std::uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  withList.insert(withList.begin() + 36, list.begin(), list.end());
  WriteWave("list.wav", withList);
  ASSERT_NE(Get("list.wav"), nullptr);
  plat::WaveImageInfo info;
  CWave* w = Get("list.wav");
  ASSERT_EQ(plat::ParseWaveImage(w->GetData(), w->GetSize(), info), plat::WaveParse::kOk);
  EXPECT_EQ(info.dataSize, 8u);
  EXPECT_EQ(plat::PcmDurationMs(info), 0u);  // 4 frames at 8000 Hz
}

TEST_F(WaveTest, ReloadingReplacesTheFirstData) {
  std::vector<std::uint8_t> a = PcmWave(10), b = PcmWave(30, 2);
  WriteWave("a.wav", a);
  WriteWave("b.wav", b);
  CWave w;
  ASSERT_TRUE(w.Load("wav\\a.wav"));
  ASSERT_EQ(w.GetSize(), a.size());
  ASSERT_TRUE(w.Load("wav\\b.wav"));
  ASSERT_EQ(w.GetSize(), b.size());
  EXPECT_EQ(std::memcmp(w.GetData(), b.data(), b.size()), 0);
  EXPECT_FALSE(w.Load("wav\\none.wav"));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, "Error");
  EXPECT_EQ(boxes.shown[0].text, "Wave :: Cannot find File : wav\\none.wav");
  w.Reset();
  EXPECT_EQ(w.GetData(), nullptr);
  EXPECT_EQ(w.IsDecoded(), 0);
}

}  // namespace
