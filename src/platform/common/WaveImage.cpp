// Wave file images: the RIFF chunk walk shared by the sound backends and the wave resource.
#include <cstring>

#include "platform/api/Sound.h"

namespace plat {
namespace {

std::uint16_t U16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void Put16(std::vector<std::uint8_t>& v, std::uint32_t x) {
  v.push_back(static_cast<std::uint8_t>(x));
  v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}

}  // namespace

WaveParse ParseWaveImage(const void* image, std::size_t size, WaveImageInfo& info) {
  info = WaveImageInfo();
  const auto* p = static_cast<const std::uint8_t*>(image);
  if (!p || size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
    return WaveParse::kNotWave;
  // The RIFF size is not trusted: writers often get it wrong. Chunks are walked to the image's end.
  bool haveFormat = false, haveData = false;
  std::size_t pos = 12;
  while (pos + 8 <= size && !(haveFormat && haveData)) {
    const std::uint8_t* chunk = p + pos;
    std::uint32_t chunkSize = U32(chunk + 4);
    std::size_t body = pos + 8;
    if (chunkSize > size - body) return WaveParse::kMalformed;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && !haveFormat) {
      if (chunkSize < 16) return WaveParse::kMalformed;
      const std::uint8_t* f = p + body;
      info.formatTag = U16(f);
      info.channels = U16(f + 2);
      info.sampleRate = U32(f + 4);
      info.blockAlign = U16(f + 12);
      info.bitsPerSample = U16(f + 14);
      if (chunkSize >= 18) {
        std::size_t extra = U16(f + 16);
        if (extra > chunkSize - 18) return WaveParse::kMalformed;
        info.formatExtra = f + 18;
        info.formatExtraSize = extra;
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0 && !haveData) {
      info.data = p + body;
      info.dataSize = chunkSize;
      haveData = true;
    }
    pos = body + chunkSize + (chunkSize & 1u);  // chunks are padded to an even size
  }
  if (!haveFormat || !haveData) return WaveParse::kMalformed;
  return WaveParse::kOk;
}

bool IsPlayablePcm(const WaveImageInfo& info) {
  return info.formatTag == 1 && (info.bitsPerSample == 8 || info.bitsPerSample == 16) &&
         (info.channels == 1 || info.channels == 2) && info.sampleRate > 0 && info.sampleRate <= 384000;
}

std::uint32_t PcmDurationMs(const WaveImageInfo& info) {
  if (!IsPlayablePcm(info)) return 0;
  std::uint64_t frameBytes = static_cast<std::uint64_t>(info.channels) * (info.bitsPerSample / 8);
  std::uint64_t frames = info.dataSize / frameBytes;
  return static_cast<std::uint32_t>(frames * 1000 / info.sampleRate);
}

std::vector<std::uint8_t> MakePcm16WaveImage(int channels, std::uint32_t sampleRate,
                                             const std::int16_t* samples, std::size_t frames) {
  std::vector<std::uint8_t> v;
  std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
  v.reserve(44 + dataBytes);
  v.insert(v.end(), {'R', 'I', 'F', 'F'});
  Put32(v, 36 + dataBytes);
  v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(v, 16);
  Put16(v, 1);
  Put16(v, static_cast<std::uint32_t>(channels));
  Put32(v, sampleRate);
  Put32(v, sampleRate * static_cast<std::uint32_t>(channels) * 2u);  // wraps like the field
  Put16(v, static_cast<std::uint32_t>(channels * 2));
  Put16(v, 16);
  v.insert(v.end(), {'d', 'a', 't', 'a'});
  Put32(v, dataBytes);
  for (std::size_t i = 0; i < frames * static_cast<std::size_t>(channels); ++i)
    Put16(v, static_cast<std::uint16_t>(samples[i]));
  return v;
}

}  // namespace plat
