#include "res/WaveRes.h"

#include <algorithm>
#include <string>

#include "platform/api/Sound.h"
#include "res/ErrorSink.h"
#include "res/File.h"
#include "res/ResourceTypes.h"

namespace {

CWave g_wavePrototype;
CResTypeRegistration g_waveType("wav", &g_wavePrototype);

enum : std::uint16_t {
  kFormatPcm = 1,
  kFormatMsAdpcm = 2,
  kFormatImaAdpcm = 0x11,
  kFormatMpeg = 0x50,
  kFormatMp3 = 0x55
};

// Longest decoded wave accepted: ten minutes of stereo at 48 kHz. Keeps a forged header from asking
// for an absurd allocation.
constexpr std::size_t kMaxDecodedFrames = 48000u * 600u;

std::int16_t Read16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}
std::int16_t Clamp16(int v) {
  return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

constexpr int kImaIndex[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
constexpr int kImaStep[89] = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

struct ImaChannel {
  int predictor = 0;
  int index = 0;
  std::int16_t Next(int nibble) {
    int step = kImaStep[index];
    int diff = step >> 3;
    if (nibble & 1) diff += step >> 2;
    if (nibble & 2) diff += step >> 1;
    if (nibble & 4) diff += step;
    predictor = std::clamp((nibble & 8) ? predictor - diff : predictor + diff, -32768, 32767);
    index = std::clamp(index + kImaIndex[nibble], 0, 88);
    return static_cast<std::int16_t>(predictor);
  }
};

// Blocks: per channel a 4-byte header (first sample, step index, reserved), then groups of 4 bytes
// per channel in turn, each holding 8 samples, low nibble first.
bool DecodeIma(const plat::WaveImageInfo& w, std::vector<std::int16_t>& out) {
  const std::size_t ch = w.channels;
  if ((ch != 1 && ch != 2) || w.bitsPerSample != 4 || w.blockAlign <= 4 * ch ||
      (w.blockAlign % (4 * ch)) != 0)
    return false;
  const std::size_t maxPerBlock = 1 + (w.blockAlign - 4 * ch) / (4 * ch) * 8;
  std::size_t perBlock = maxPerBlock;
  if (w.formatExtraSize >= 2) {
    std::size_t given = static_cast<std::uint16_t>(Read16(w.formatExtra));
    if (given == 0 || given > maxPerBlock) return false;
    perBlock = given;
  }
  const std::uint8_t* p = w.data;
  std::size_t left = w.dataSize;
  while (left >= 4 * ch) {
    std::size_t blockBytes = std::min<std::size_t>(left, w.blockAlign);
    std::size_t frames = std::min(perBlock, 1 + (blockBytes - 4 * ch) / (4 * ch) * 8);
    if (out.size() / ch + frames > kMaxDecodedFrames) return false;
    ImaChannel state[2];
    std::size_t base = out.size();
    out.resize(base + frames * ch);
    for (std::size_t c = 0; c < ch; ++c) {
      state[c].predictor = Read16(p + 4 * c);
      int index = p[4 * c + 2];
      if (index > 88) return false;
      state[c].index = index;
      out[base + c] = static_cast<std::int16_t>(state[c].predictor);
    }
    const std::uint8_t* body = p + 4 * ch;
    for (std::size_t f = 1; f < frames; ++f) {
      std::size_t n = f - 1;  // sample number after the header one
      std::size_t group = n / 8, inGroup = n % 8;
      for (std::size_t c = 0; c < ch; ++c) {
        std::uint8_t byte = body[(group * ch + c) * 4 + inGroup / 2];
        int nibble = (inGroup & 1) ? byte >> 4 : byte & 0x0F;
        out[base + f * ch + c] = state[c].Next(nibble);
      }
    }
    p += blockBytes;
    left -= blockBytes;
  }
  return true;
}

constexpr int kMaxMsDelta = 0x7FFFFFFF / 768;
constexpr int kMsAdapt[16] = {230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230};

// The format's extra bytes: samples per block, the coefficient count and the coefficient pairs.
// Blocks: per channel the predictor number, then per channel the delta, the newer and the older
// sample; the two header samples come out oldest first; then nibbles, high first, channels in turn.
bool DecodeMs(const plat::WaveImageInfo& w, std::vector<std::int16_t>& out) {
  const std::size_t ch = w.channels;
  if ((ch != 1 && ch != 2) || w.bitsPerSample != 4 || w.blockAlign < 7 * ch || w.formatExtraSize < 4)
    return false;
  const std::size_t maxPerBlock = 2 + (w.blockAlign - 7 * ch) * 2 / ch;
  std::size_t perBlock = static_cast<std::uint16_t>(Read16(w.formatExtra));
  std::size_t coefCount = static_cast<std::uint16_t>(Read16(w.formatExtra + 2));
  if (perBlock < 2 || perBlock > maxPerBlock || coefCount == 0 || w.formatExtraSize < 4 + 4 * coefCount)
    return false;
  std::vector<int> coef1(coefCount), coef2(coefCount);
  for (std::size_t i = 0; i < coefCount; ++i) {
    coef1[i] = Read16(w.formatExtra + 4 + 4 * i);
    coef2[i] = Read16(w.formatExtra + 6 + 4 * i);
  }
  const std::uint8_t* p = w.data;
  std::size_t left = w.dataSize;
  while (left >= 7 * ch) {
    std::size_t blockBytes = std::min<std::size_t>(left, w.blockAlign);
    std::size_t frames = std::min(perBlock, 2 + (blockBytes - 7 * ch) * 2 / ch);
    if (out.size() / ch + frames > kMaxDecodedFrames) return false;
    int c1[2], c2[2], delta[2], s1[2], s2[2];
    for (std::size_t c = 0; c < ch; ++c) {
      std::size_t predictor = p[c];
      if (predictor >= coefCount) return false;
      c1[c] = coef1[predictor];
      c2[c] = coef2[predictor];
      delta[c] = Read16(p + ch + 2 * c);
      s1[c] = Read16(p + 3 * ch + 2 * c);
      s2[c] = Read16(p + 5 * ch + 2 * c);
    }
    std::size_t base = out.size();
    out.resize(base + frames * ch);
    for (std::size_t c = 0; c < ch; ++c) {
      out[base + c] = static_cast<std::int16_t>(s2[c]);
      if (frames > 1) out[base + ch + c] = static_cast<std::int16_t>(s1[c]);
    }
    const std::uint8_t* body = p + 7 * ch;
    std::size_t nibbleCount = (frames - std::min<std::size_t>(frames, 2)) * ch;
    for (std::size_t i = 0; i < nibbleCount; ++i) {
      std::uint8_t byte = body[i / 2];
      int nibble = (i & 1) ? byte & 0x0F : byte >> 4;
      int signedNibble = nibble >= 8 ? nibble - 16 : nibble;
      std::size_t c = i % ch;
      const std::int64_t predicted =
          (static_cast<std::int64_t>(s1[c]) * c1[c] + static_cast<std::int64_t>(s2[c]) * c2[c]) / 256 +
          static_cast<std::int64_t>(signedNibble) * delta[c];
      std::int16_t sample = Clamp16(static_cast<int>(std::clamp<std::int64_t>(predicted, -32768, 32767)));
      s2[c] = s1[c];
      s1[c] = sample;
      // A forged stream could grow the step without bound: hold it where the product still fits.
      delta[c] = std::clamp(kMsAdapt[nibble] * std::min(delta[c], kMaxMsDelta) / 256, 16, kMaxMsDelta);
      out[base + 2 * ch + i] = sample;
    }
    p += blockBytes;
    left -= blockBytes;
  }
  return true;
}

}  // namespace

CWave::~CWave() {
  Reset();
}

void CWave::Reset() {
  std::vector<std::uint8_t>().swap(data_);
  decoded_ = 0;
}

bool CWave::DecodeAdpcm(const void* image, std::size_t size, std::vector<std::uint8_t>& pcmImage) {
  plat::WaveImageInfo w;
  if (plat::ParseWaveImage(image, size, w) != plat::WaveParse::kOk || w.sampleRate == 0) return false;
  std::vector<std::int16_t> samples;
  bool ok = false;
  if (w.formatTag == kFormatImaAdpcm)
    ok = DecodeIma(w, samples);
  else if (w.formatTag == kFormatMsAdpcm)
    ok = DecodeMs(w, samples);
  if (!ok) return false;
  pcmImage = plat::MakePcm16WaveImage(w.channels, w.sampleRate, samples.data(), samples.size() / w.channels);
  return true;
}

bool CWave::Load(const char* path) {
  CFile file;
  if (!file.Open(path)) {
    std::string text = std::string("Wave :: Cannot find File : ") + (path ? path : "");
    ShowErrorBox(text.c_str());
    return false;
  }
  Reset();
  std::vector<std::uint8_t> bytes(file.Data(), file.Data() + file.GetSize());
  file.Close();

  plat::WaveImageInfo info;
  switch (plat::ParseWaveImage(bytes.data(), bytes.size(), info)) {
    case plat::WaveParse::kNotWave:
      // MPEG audio without a wave header is decoded; anything else (and MPEG-like bytes that do not
      // decode) is handed to the sound port as it is.
      if (plat::LooksLikeMp3(bytes.data(), bytes.size()) && DecodeMpeg(bytes.data(), bytes.size(), data_)) {
        decoded_ = 1;
        return true;
      }
      data_ = std::move(bytes);
      return true;
    case plat::WaveParse::kMalformed:
      return false;
    case plat::WaveParse::kOk:
      break;
  }
  if (info.formatTag == kFormatPcm) {
    data_ = std::move(bytes);
    return true;
  }
  // Compressed: decoded into a PCM image; a stream that does not decode leaves the wave without data.
  decoded_ = 1;
  const bool ok = info.formatTag == kFormatMp3 || info.formatTag == kFormatMpeg
                      ? DecodeMpeg(info.data, info.dataSize, data_)
                      : DecodeAdpcm(bytes.data(), bytes.size(), data_);
  if (!ok) data_.clear();
  return true;
}

bool CWave::DecodeMpeg(const void* stream, std::size_t size, std::vector<std::uint8_t>& pcmImage) {
  int channels = 0;
  std::uint32_t rate = 0;
  std::vector<std::int16_t> samples;
  if (!plat::DecodeMp3(stream, size, kMaxDecodedFrames, channels, rate, samples)) return false;
  pcmImage = plat::MakePcm16WaveImage(channels, rate, samples.data(), samples.size() / channels);
  return true;
}
